#include "pages/grid_layout_steps.h"

#include "mainwindow/tform1.h"
#include "platform/grid.h"
#include "platform/settings_file.h"

bool isFirstLaunch() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    return settings.readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) == 1;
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
