#pragma once

#include <QList>
#include <QStringList>

class Grid;

// Steps shared by the grid layouts of the pages.

// A width that leaves its column as it is.
inline constexpr int keepWidth = -1;

// True while LAUNCHES/Counter (default 1) is 1, that is during the program's first run: the only run
// in which the grids whose widths the user may change get their first widths.
bool isFirstLaunch();

// Sets the widths of the first widths.size() columns, skipping those given as keepWidth.
void setColumnWidthsKeeping(Grid& grid, const QList<int>& widths);

// The empty state of a list grid: titles in row 0 and one empty row 1.
struct ListGridLayout {
    int columns = 0;
    // Empty every cell before the layout.
    bool clearFirst = false;
    // Titles of row 0, one per column.
    QStringList titles;
    // Widths set during the first run only (keepWidth leaves a column alone).
    QList<int> firstLaunchWidths;
    // Widths set at every call, hidden columns' 0 included (keepWidth leaves a column alone).
    QList<int> widths;
};

// Lays the grid out: the column count and 2 rows (after emptying the cells when asked), the first-run
// widths, the widths of every call, the titles, then an empty row 1.
void applyListGridLayout(Grid& grid, const ListGridLayout& layout);
