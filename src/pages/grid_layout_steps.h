#pragma once

#include <QList>
#include <QStringList>

class Grid;

// The steps the grid layout routines share. A grid's empty state: its titles, one empty data row
// (list grids, titles in row 0) or emptied values (summary grids, titles in a column), its widths.

// Whether this is the program's first launch (LAUNCHES/Counter, default 1, equals 1): the run in
// which the layouts set the widths the user may change afterwards.
bool isFirstLaunch();
// Whether a layout gives the grid its first widths: during the first launch, and later while a grid
// that remembers its widths has none saved (the user never resized it, or the saved value is damaged).
bool takesFirstLaunchWidths(const Grid& grid);

// Summary grid: titles down `titleColumn` from row 0, then every cell of the column to its right
// emptied.
void writeRowTitles(Grid& grid, const QStringList& titles, int titleColumn = 0);
// Sets the value cells (column 1) of these rows bold.
void setBoldValueRows(Grid& grid, const QList<int>& rows);

// A width that leaves its column as it is.
inline constexpr int keepWidth = -1;

// Sets the widths of the first widths.size() columns, skipping those given as keepWidth.
void setColumnWidthsKeeping(Grid& grid, const QList<int>& widths);

// The empty state of a list grid: titles in row 0 and one empty row 1.
struct ListGridLayout {
    int columns = 0;
    // Empty every cell before the layout.
    bool clearFirst = false;
    // Titles of row 0, one per column.
    QStringList titles;
    // Widths set only when the grid takesFirstLaunchWidths (keepWidth leaves a column alone).
    QList<int> firstLaunchWidths;
    // Widths set at every call, hidden columns' 0 included (keepWidth leaves a column alone).
    QList<int> widths;
};

// Lays the grid out: the column count and 2 rows (after emptying the cells when asked), the first-run
// widths, the widths of every call, the titles, then an empty row 1.
void applyListGridLayout(Grid& grid, const ListGridLayout& layout);
