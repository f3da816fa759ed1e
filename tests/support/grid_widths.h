#pragma once

#include <QList>

class Grid;

// What a user sees of a grid's columns: the room its cells' texts take, measured apart from the grid.

// The width a cell's text takes when painted: its widest line, run by run, beside its picture, with
// the cell's insets; 0 for an empty cell.
int paintedCellWidth(const Grid& grid, int col, int row);
// The widest painted cell of a column, its title included.
int widestCellWidth(const Grid& grid, int col);
// Checks the widths after a layout asked for `asked` (0 hides a column): a shown column has at
// least the asked width, is never narrower than its cells, and is widened no further than they need.
void expectLaidOutWidths(const Grid& grid, const QList<int>& asked);
