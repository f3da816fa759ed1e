/*
 * Looks up a newly saved record by its id in a grid column. When no row holds that id, it offers
 * to clear the list's filters. rowOfId runs once as the test, and again after showAll to select
 * the row the refilled grid now holds.
 */
#include "pages/hidden_record_notice.h"

#include "platform/grid.h"
#include "platform/user_interaction.h"

namespace {

// The scan starts at row 1 because row 0 holds the titles, and it returns -1 when no row matches.
// A cell that is not a number reads as 0, which the caller's id <= 0 check keeps from matching.
int rowOfId(const Grid& grid, int idColumn, int id) {
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cell(idColumn, row).toInt() == id) return row;
    return -1;
}

} // namespace

void offerToShowHiddenRecord(Grid& grid, int idColumn, int id, const QString& record,
                             const std::function<void()>& showAll) {
    // A failed id lookup cannot be told from a hidden row: better silent than a false alarm.
    if (id <= 0 || rowOfId(grid, idColumn, id) >= 0) return;
    const int showAllButton = 0;
    if (interaction().choice(record +
                                 QStringLiteral(" est enregistré, mais les filtres de la liste le masquent."),
                             {QStringLiteral("Afficher tout"), QStringLiteral("OK")}, {},
                             MessageIcon::Information) != showAllButton)
        return;
    showAll();
    grid.setCurrentRow(rowOfId(grid, idColumn, id));
}
