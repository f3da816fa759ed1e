/*
 * Reads the periods of the open work file, ordered by start date and then by id, and turns their
 * stored dates into display text. It then fills the periods window's grid with one row per period
 * below a header row, and it also refills the main window's period combo and reselects the current
 * period in it. litListePeriodes does all the reading and rempliListePeriodes only lays out what
 * it returns, so the grid keeps the query's order.
 */
#include "pages/periods_list.h"

#include "dialogs/periods_window.h"
#include "mainwindow/main_window.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"

namespace {

// A stored date as the list shows it; an unreadable one shows empty rather than stop the list.
QString shownDate(const QString& stored) {
    try {
        return formatDate(dateSqlVersDate(stored));
    } catch (const ConversionError&) {
        return {};
    }
}

} // namespace

std::vector<LignePeriode> litListePeriodes() {
    std::vector<LignePeriode> rows;
    // With no work file open the result stays empty, and the grid then gets its header row alone.
    if (!workFileIsOpen()) return rows;
    SqlStatement query(Form1->DB, QStringLiteral("SELECT p_id, p_date_debut, p_date_fin, p_libelle, p_notes "
                                                 "FROM periodes ORDER BY p_date_debut, p_id;"));
    while (query.next())
        rows.push_back({query.integer(0), shownDate(query.text(1)), shownDate(query.text(2)), query.text(3),
                        query.text(4)});
    return rows;
}

void rempliListePeriodes() {
    Grid& list = *Form10->listePeriodes;
    const std::vector<LignePeriode> rows = litListePeriodes();
    const GridUpdateBatch batch(list);
    list.clearCells();
    // One row per period plus the header row: two periods give three rows, no period gives one.
    list.setRowCount(int(rows.size()) + 1);
    // A width of 0 keeps the id and label columns out of sight while their cells still carry
    // values.
    list.setColumnWidths({0, 80, 80, 0, 260});
    const char* const headers[] = {"Id", "Début", "Fin", "Libellé", "Notes"};
    for (int col = 0; col < 5; ++col)
        list.setCell(col, 0, QString::fromUtf8(headers[col]));
    int row = 1;
    for (const LignePeriode& period : rows) {
        list.setCell(0, row, QString::number(period.id));
        list.setCell(1, row, period.debut);
        list.setCell(2, row, period.fin);
        // Label and notes are user text and go through escapeCellText; the id and the dates come
        // from the program's own formatting.
        list.setCell(3, row, escapeCellText(period.libelle));
        list.setCell(4, row, escapeCellText(period.notes));
        ++row;
    }
}

void refillMainPeriodList() {
    QComboBox* list = Form1->cbArchivesLibelle;
    rempliComboPeriode(list);
    QString current;
    // The profile's current period id is turned into its label, which selectComboLabel then looks
    // for among the combo's items.
    libellePeriodeDepuisId(profilPeriodeEnCours(), current);
    selectComboLabel(list, current);
}
