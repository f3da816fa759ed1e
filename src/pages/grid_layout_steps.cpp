/*
 * Shared steps that put grids in their empty state. A list grid goes through applyListGridLayout
 * (columns, two rows, widths, titles). A summary grid goes through writeRowTitles and
 * setBoldValueRows. takesFirstLaunchWidths decides when first-launch widths apply.
 */
#include "pages/grid_layout_steps.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"

bool isFirstLaunch() {
    // A missing counter reads as 1, so a preferences file without it counts as a first launch.
    return Form1->fichierPreferences->readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) ==
           1;
}

bool takesFirstLaunchWidths(const Grid& grid) {
    return isFirstLaunch() || (grid.persistsColumnWidths() && !grid.hasSavedColumnWidths());
}

void writeRowTitles(Grid& grid, const QStringList& titles, int titleColumn) {
    for (int row = 0; row < titles.size(); ++row)
        grid.setCell(titleColumn, row, titles[row]);
    // Every row of the value column is emptied, including rows beyond the titles.
    for (int row = 0; row < grid.rowCount(); ++row)
        grid.setCell(titleColumn + 1, row, QString());
}

void setBoldValueRows(Grid& grid, const QList<int>& rows) {
    for (int row : rows)
        grid.setCellBold(1, row, true);
}

void setColumnWidthsKeeping(Grid& grid, const QList<int>& widths) {
    for (int col = 0; col < widths.size(); ++col)
        if (widths.at(col) != keepWidth) grid.setColumnWidth(col, widths.at(col));
}

void applyListGridLayout(Grid& grid, const ListGridLayout& layout) {
    const GridUpdateBatch batch(grid);
    if (layout.clearFirst) {
        // Cleared before the rows go: a fill whose batch holds the layout takes back the texts it
        // writes again (see GridModel::clearCells).
        grid.clearCells();
        // Shrinking to one row before growing to two drops the old data rows.
        grid.setRowCount(1);
    }
    grid.setColumnCount(layout.columns);
    grid.setRowCount(2);
    if (takesFirstLaunchWidths(grid)) setColumnWidthsKeeping(grid, layout.firstLaunchWidths);
    // These are applied after the first-launch widths, so they win wherever both set a column.
    setColumnWidthsKeeping(grid, layout.widths);
    for (int col = 0; col < layout.columns; ++col) {
        grid.setCell(col, 0, layout.titles.value(col));
        grid.setCell(col, 1, QString());
    }
}
