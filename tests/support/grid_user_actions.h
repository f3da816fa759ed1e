#pragma once

#include "platform/grid.h"

#include <QHeaderView>
#include <QTableView>

// Resizes a column as the user's drag on the header border does: the grid takes it for the user's.
inline void dragColumnWidth(Grid& grid, int col, int width) {
    grid.view()->horizontalHeader()->resizeSection(col, width);
}
