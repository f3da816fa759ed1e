/*
 * Turns proposal records into the list's eight cell texts, fills the Manager page's grid with them
 * and sorts it by the saved column and direction. Proposals start at row 1 under the header, each
 * carrying its id in the last column. Deletion reads that id back before asking the store to
 * delete, and the grid row goes only after the store reports success. The travel-cost sum reads
 * the proposal editor's lines grid instead.
 */
#include "pages/proposal_grids.h"

#include "dialogs/proposal_editor.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/ui_helpers.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/work_file_context.h"

#include <algorithm>

namespace {

// The status pictures' cells are built once: every row of a long list shows one of them.
const QString& statusCell(int status) {
    // Statuses -1 to 3 have pictures; any other status shows the picture of status 0.
    constexpr int lowest = -1;
    constexpr int highest = 3;
    static const std::array<QString, highest - lowest + 1> cells = [] {
        std::array<QString, highest - lowest + 1> built;
        for (int known = lowest; known <= highest; ++known)
            built[known - lowest] = pictureCell(proposalStatusPicture(known));
        return built;
    }();
    if (status < lowest || status > highest) return cells[0 - lowest];
    return cells[status - lowest];
}

} // namespace

// The order must match the list's column constants: the id lands at index 7
// (proposalsListIdColumn), where proposalIdOfListRow reads it.
ProposalRowCells proposalRowCells(const ProposalListRow& row) {
    return {statusCell(row.status),
            escapeCellText(storedDateDisplayText(row.storedDate)),
            QString::number(row.employerId),
            escapeCellText(row.title),
            escapeCellText(row.employerName),
            QString::number(row.status),
            formatMoney(row.total),
            QString::number(row.id)};
}

void rempliGrillePropositions() {
    Grid& grid = *Form1->grilleProposExistantesNew;
    const std::vector<ProposalListRow> rows = litLignesPropositions();
    {
        const GridUpdateBatch batch(grid);
        // Cutting to two rows and blanking row 1 first leaves a single empty row when the store
        // returns nothing; with three proposals the grid then grows to four rows.
        grid.setRowCount(2);
        for (int col = 0; col < proposalsListColumnCount; ++col)
            grid.setCell(col, 1, QString());
        grid.setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
        int r = 1;
        for (const ProposalListRow& row : rows) {
            const ProposalRowCells cells = proposalRowCells(row);
            for (int col = 0; col < proposalsListColumnCount; ++col)
                grid.setCell(col, r, cells[col]);
            ++r;
        }
    }
    const SettingsFile& settings = *workFileContext().fichierPreferences;
    // Sorting runs once the batch is closed; the defaults are column 0, ascending.
    grid.sortByColumn(
        settings.readInteger(QStringLiteral("PROPOSITIONS"), QStringLiteral("Liste_Col"), 0),
        sortOrderFromDirection(settings.readString(QStringLiteral("PROPOSITIONS"),
                                                   QStringLiteral("Liste_Sens"), QStringLiteral("ASC"))));
    grid.clearSelection();
}

int proposalIdOfListRow(const Grid& list, int row) {
    if (row < 1 || row >= list.rowCount()) return 0;
    return parseCellHtml(list.cell(proposalsListIdColumn, row)).plainText.toInt();
}

bool supprimePropositionSelectionnee() {
    if (!workFileIsOpen()) return false;
    Grid& grid = *Form1->grilleProposExistantesNew;
    const QList<int> selected = grid.selectedRows();
    // With no selected row the current row stands in; a row outside the list then yields id 0 and
    // nothing is deleted.
    const int row = selected.isEmpty() ? grid.currentRow() : selected.first();
    // Titles of files written elsewhere may repeat: the row's own id says which proposal it is.
    const int id = proposalIdOfListRow(grid, row);
    if (id == 0) return false;
    QString failure;
    switch (deleteProposal(id, failure)) {
    case ProposalDeleteResult::LinkedToEvent:
        interaction().information(msgPropositionLieeEvenement);
        return false;
    case ProposalDeleteResult::Failed:
        interaction().error(QStringLiteral("La proposition n'a pas pu être supprimée : ") + failure);
        return false;
    case ProposalDeleteResult::Deleted:
        break;
    }
    supprimeLigneGrille(row, &grid);
    grid.clearSelection();
    return true;
}

double fraisDeplacementsProposition() {
    const Grid& grid = *Form14->grillePropos;
    double sum = 0;
    // Rows 1 to rowCount() - 2 are read, so the header and the grid's last row never count; an
    // amount that does not parse adds 0.
    for (int row = 1; row < grid.rowCount() - 1; ++row) {
        if (idPrestationDepuisLibelle(grid.cell(1, row)) != 4) continue;
        sum += parseMoney(grid.cell(5, row)).value_or(0);
    }
    return sum;
}
