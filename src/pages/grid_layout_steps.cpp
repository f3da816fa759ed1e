#include "pages/grid_layout_steps.h"

#include "mainwindow/tform1.h"
#include "platform/grid.h"
#include "platform/settings_file.h"

bool isFirstLaunch() {
    return Form1->fichierPreferences->readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) ==
           1;
}

void setWidthsFromFirstColumn(Grid& grid, const QList<int>& widths) {
    for (int col = 0; col < widths.size(); ++col)
        grid.setColumnWidth(col, widths[col]);
}

void setWidths(Grid& grid, const QList<ColumnWidth>& widths) {
    for (const ColumnWidth& width : widths)
        grid.setColumnWidth(width.column, width.width);
}

void setFirstLaunchWidths(Grid& grid, const QList<int>& widths) {
    if (isFirstLaunch()) setWidthsFromFirstColumn(grid, widths);
}

void resetListGrid(Grid& grid, bool clearFirst) {
    if (clearFirst) grid.clearCells();
    grid.setRowCount(2);
}

void writeListTitles(Grid& grid, const QStringList& titles) {
    for (int col = 0; col < titles.size(); ++col)
        grid.setCell(col, 0, titles[col]);
    for (int col = 0; col < grid.columnCount(); ++col)
        grid.setCell(col, 1, QString());
}

void writeRowTitles(Grid& grid, const QStringList& titles, int titleColumn) {
    for (int row = 0; row < titles.size(); ++row)
        grid.setCell(titleColumn, row, titles[row]);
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
    if (layout.clearFirst) grid.clearCells();
    grid.setColumnCount(layout.columns);
    grid.setRowCount(2);
    if (isFirstLaunch()) setColumnWidthsKeeping(grid, layout.firstLaunchWidths);
    setColumnWidthsKeeping(grid, layout.widths);
    for (int col = 0; col < layout.columns; ++col) {
        grid.setCell(col, 0, layout.titles.value(col));
        grid.setCell(col, 1, QString());
    }
}
