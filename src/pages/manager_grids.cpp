/*
 * Fills the Manager page's grids and the event popup's payments grid from the store's lists, and
 * carries out the two removals of the structures grid. Each fill reads its list first, then writes
 * rows 1 to n under the title row inside a GridUpdateBatch. The staff and events grids are sized
 * to n + 2 rows, so a spare empty row trails, and endFill then drops that spare row and clears the
 * selection. In the structures grid each structure is a node row followed by its member rows.
 * structureDeLigne reads the bare name back from the node's column 4, and the two removals turn
 * that name into an id before refilling the grid.
 */
#include "pages/manager_grids.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/grid_layouts_manager.h"
#include "pages/report_frame.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/recurring_texts.h"
#include "platform/user_interaction.h"
#include "store/staff_records.h"

namespace {

// Ends a fill as the grids expect: the spare empty row dropped, nothing selected.
void endFill(Grid& grid) {
    // With n data rows the grid holds n + 2 and keeps n + 1 after this. With no data it stays at 2
    // rows, the title row and one empty row, so it never shrinks to its titles alone.
    if (grid.rowCount() > 2) grid.removeRow(grid.rowCount() - 1);
    grid.clearSelection();
}

// Reports a store write that did not go through, adding the database's last error text.
void refused() {
    interaction().error(QStringLiteral("La modification n'a pas pu être enregistrée : ") +
                        Form1->DB.lastError());
}

// The text is escaped before the tags are added, so a name that contains markup shows as typed, in
// bold.
QString bold(const QString& text) {
    return QStringLiteral("<B>") + escapeCellText(text) + QStringLiteral("</B>");
}

} // namespace

void rempliGrilleEmployes() {
    Grid& grid = *Form1->GrilleEmployes;
    prepareGrilleEmployes();
    const QList<EmployeLigne> staff = lireEmployes();
    {
        const GridUpdateBatch batch(grid);
        // One title row, one row per staff member and the spare row that endFill removes. For
        // example, 3 members give 5 rows and then 4.
        grid.setRowCount(static_cast<int>(staff.size()) + 2);
        for (int index = 0; index < staff.size(); ++index) {
            const EmployeLigne& e = staff[index];
            grid.setCell(0, index + 1, escapeCellText(e.nom));
            grid.setCell(1, index + 1, escapeCellText(e.prenom));
            grid.setCell(2, index + 1, QString::number(e.id));
        }
    }
    endFill(grid);
}

void rempliGrilleStructures() {
    Grid& grid = *Form1->GrilleStructures;
    prepareGrilleStructures();
    const QList<StructureNoeud> structures = lireStructures();
    {
        const GridUpdateBatch batch(grid);
        // The rows are counted before anything is written: 2 for the title and spare rows, then a
        // node row per structure plus one per member. Structures of 2 and 0 members give 2 + 3 + 1
        // = 6.
        int rows = 2;
        for (const StructureNoeud& s : structures)
            rows += 1 + static_cast<int>(s.membres.size());
        grid.setRowCount(rows);
        int row = 1;
        for (const StructureNoeud& s : structures) {
            grid.setCell(1, row, bold(s.nom));
            grid.setCell(2, row, bold(QString::number(s.membres.size())));
            grid.setCell(4, row, escapeCellText(s.nom));
            grid.addNode(row, static_cast<int>(s.membres.size()) + 1);
            ++row;
            for (const EmployeLigne& member : s.membres) {
                grid.setCell(2, row, escapeCellText(member.nom + QLatin1Char(' ') + member.prenom));
                grid.setCell(3, row, QString::number(member.id));
                ++row;
            }
        }
    }
    // Drops the spare row as endFill does. Unlike the other fills, this one leaves the selection
    // as it is.
    if (grid.rowCount() > 2) grid.removeRow(grid.rowCount() - 1);
    if (!structures.isEmpty()) Form1->GrilleStructuresClick();
}

void rempliGrilleEvenements() {
    Grid& grid = *Form1->GrilleEvenements;
    QList<EvenementLigne> events = lireEvenements();
    {
        // One batch with the layout: the views are reset once.
        const GridUpdateBatch batch(grid);
        prepareGrilleEvenements();
        grid.setRowCount(static_cast<int>(events.size()) + 2);
        // Structures and employers come back down the list, each name escaped once by its id, as do
        // the proposal ids (mostly 0) and the counts of staff to pay.
        RecurringTexts<int> structures;
        RecurringTexts<int> employers;
        RecurringTexts<int> numbers;
        const auto number = [](int value) { return QString::number(value); };
        for (int index = 0; index < events.size(); ++index) {
            EvenementLigne& e = events[index];
            const int row = index + 1;
            // events is a local copy, so date and nom are moved out of it. structure and employeur
            // are only read, because the lambdas below use them.
            grid.setCell(0, row, escapeCellText(std::move(e.date)));
            grid.setCell(1, row, escapeCellText(std::move(e.nom)));
            // The lambda runs on e, the current row, so the first row with a given id supplies the
            // text that later rows with the same id show.
            grid.setCell(2, row,
                         structures.of(e.structureId, [&e](int) { return escapeCellText(e.structure); }));
            grid.setCell(3, row,
                         employers.of(e.employeurId, [&e](int) { return escapeCellText(e.employeur); }));
            grid.setCell(4, row, QString::number(e.id));
            // Both number columns share one cache, since a value formats the same in either
            // column.
            grid.setCell(5, row, numbers.of(e.propositionId, number));
            grid.setCell(6, row, numbers.of(e.aPayer, number));
        }
    }
    endFill(grid);
}

void prepareGrillePaiements() {
    Grid& grid = *Form24->GrillePaiements;
    grid.clearCells();
    grid.setRowCount(1);
    // The two id columns get width 0, so they stay in the grid but take no room.
    grid.setColumnWidths({40, 200, 200, 0, 0});
    const QString titles[] = {QStringLiteral("Payé"), QStringLiteral("Nom"), QStringLiteral("Prénom"),
                              QStringLiteral("EmployeId"), QStringLiteral("PayeInt")};
    for (int col = 0; col < 5; ++col)
        grid.setCell(col, 0, titles[col]);
}

void rempliGrillePaiementsEvenement() {
    Grid& grid = *Form24->GrillePaiements;
    const QList<PaiementLigne> lines = lirePaiements(Form24->evenementId);
    {
        const GridUpdateBatch batch(grid);
        // No spare row here: n lines give n + 1 rows, and no row is removed afterwards.
        grid.setRowCount(static_cast<int>(lines.size()) + 1);
        for (int index = 0; index < lines.size(); ++index) {
            const PaiementLigne& line = lines[index];
            const int row = index + 1;
            // The tick is a picture named CHECKED or UNCHECKED in column 0. Column 4 holds the
            // same state as the text 1 or 0.
            grid.setCell(0, row,
                         QStringLiteral("<P align=\"center\"><IMG src=\"") +
                             (line.paye ? QStringLiteral("CHECKED") : QStringLiteral("UNCHECKED")) +
                             QStringLiteral("\"></P>"));
            grid.setCell(1, row, escapeCellText(line.nom));
            grid.setCell(2, row, escapeCellText(line.prenom));
            grid.setCell(3, row, QString::number(line.employeId));
            grid.setCell(4, row, line.paye ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    grid.clearSelection();
}

QString structureDeLigne(const Grid& grid, int row) {
    // Row 0 (the titles) and rows past the end give an empty name. A member row goes through
    // parentRow, and a parent below 1 also gives an empty name.
    if (row < 1 || row >= grid.rowCount()) return {};
    const int node = grid.isNode(row) ? row : grid.parentRow(row);
    return node < 1 ? QString() : cellPlainText(grid.cell(4, node));
}

void retireEmployeDeStructure() {
    const Grid& grid = *Form1->GrilleStructures;
    const int row = grid.currentRow();
    // Only member rows qualify. The title row, no current row and structure rows all return with
    // nothing changed.
    if (row < 1 || grid.isNode(row)) return;
    const int employeId = grid.cell(3, row).toInt();
    // The id is looked up from the node's plain name, not from the bold text in column 1.
    const int structureId = idStructureDepuisLibelle(structureDeLigne(grid, row));
    // The grid is refilled even when the store refused, so it shows what the file holds.
    if (!retireMembre(employeId, structureId)) refused();
    rempliGrilleStructures();
}

void supprimeStructureSelectionnee() {
    const Grid& grid = *Form1->GrilleStructures;
    const int row = grid.currentRow();
    // Only structure rows qualify. A member row returns, so a structure is deleted only from its
    // own node row.
    if (row < 1 || !grid.isNode(row)) return;
    if (!supprimeStructure(idStructureDepuisLibelle(structureDeLigne(grid, row)))) refused();
    rempliGrilleStructures();
}
