/*
 * Computes, for layout tests, how wide a grid cell is when painted: each line of the cell's parsed
 * text runs is measured in the cell's font, plus any picture and padding. widestCellWidth takes
 * the widest cell over every row of a column, title row included, and expectLaidOutWidths checks
 * each column's laid-out width against the width asked for and that need.
 */
#include "support/grid_widths.h"

#include "platform/grid.h"
#include "platform/grid_cell_html.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

int paintedCellWidth(const Grid& grid, int col, int row) {
    // Row 0 is a title only when the grid has fixed rows; titles are measured in the header's
    // font.
    const bool title = grid.fixedRows() > 0 && row == 0;
    QFont base = title ? grid.view()->horizontalHeader()->font() : grid.view()->font();
    base.setBold(grid.cellBold(col, row));
    // A row look sets the boldness for every column when its column list is empty, otherwise only
    // for the columns listed; title rows never take one.
    if (const std::optional<RowLook> look = title ? std::nullopt : grid.rowLook(row);
        look && (look->columns.isEmpty() || look->columns.contains(col)))
        base.setBold(look->bold);
    const CellHtml cell = parseCellHtml(grid.cell(col, row));
    int widest = 0;
    for (const QList<CellTextRun>& line : cell.lines) {
        int width = 0;
        for (const CellTextRun& run : line) {
            QFont font = base;
            font.setBold(base.bold() || run.bold);
            font.setItalic(run.italic);
            if (run.pointSize > 0) font.setPointSize(run.pointSize);
            width += QFontMetrics(font).horizontalAdvance(run.text);
        }
        widest = std::max(widest, width);
    }
    const QImage picture = grid.cellPicture(col, row);
    // A picture counts at most 20 pixels plus a 2-pixel gap: 50 of text with a 32-pixel picture
    // gives 50 + 20 + 2 = 72.
    if (!picture.isNull()) widest += std::min(picture.width(), 20) + 2;
    // Six pixels of padding are added only to a cell with content; an empty cell needs 0.
    return widest > 0 ? widest + 6 : 0;
}

int widestCellWidth(const Grid& grid, int col) {
    int widest = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        widest = std::max(widest, paintedCellWidth(grid, col, row));
    return widest;
}

void expectLaidOutWidths(const Grid& grid, const QList<int>& asked) {
    // A title may also give room to the sort indicator.
    constexpr int indicatorAndLines = 30;
    ASSERT_EQ(grid.columnCount(), asked.size());
    for (int col = 0; col < asked.size(); ++col) {
        const int width = grid.columnWidth(col);
        // A width asked as 0 means the column must be hidden.
        if (asked[col] == 0) {
            EXPECT_EQ(width, 0) << "column " << col;
            continue;
        }
        const int needed = widestCellWidth(grid, col);
        // A shown column is at least as wide as asked and as its widest cell.
        EXPECT_GE(width, std::max(asked[col], needed)) << "column " << col;
        if (width > asked[col]) {
            // A column grown past the asked width may exceed its widest cell by at most 30 pixels,
            // leaving room for the sort indicator and the grid lines.
            EXPECT_LE(width, needed + indicatorAndLines) << "column " << col;
        }
    }
}
