/*
 * Tests Grid, a table widget addressed as (column, row) over a QTableView; with the default single
 * fixed row, grid row 0 is the header and grid row r is the model's row r − 1. The tests cover
 * sizing and clearing, header height, row insertion and removal, zero-width hidden columns,
 * sorting by column kind with each row's look and selection moving along, the rule that only user
 * actions emit the user signals, tree nodes and folding, painting, the width floor that keeps
 * shown text visible, saved column widths, and row drag and drop between grids. Many changes run
 * inside a GridUpdateBatch whose deferred work takes effect when it goes out of scope, so checks
 * follow the batch's closing brace.
 */
#include "platform/grid.h"
#include "platform/picture_container.h"
#include "platform/settings_file.h"
#include "support/grid_user_actions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Counts every user signal of a grid.
struct UserSignals {
    // Each handler appends "name(a,b)", with -1 standing for an argument the signal lacks, so a
    // test can look for one call or require the list empty.
    explicit UserSignals(Grid& grid) {
        QObject::connect(&grid, &Grid::cellClicked,
                         [this](int col, int row) { record("cellClicked", col, row); });
        QObject::connect(&grid, &Grid::fixedCellClicked,
                         [this](int col, int row) { record("fixedCellClicked", col, row); });
        QObject::connect(&grid, &Grid::cellDoubleClicked,
                         [this](int col, int row) { record("cellDoubleClicked", col, row); });
        QObject::connect(&grid, &Grid::currentRowChangedByUser,
                         [this](int row) { record("currentRowChangedByUser", -1, row); });
        QObject::connect(&grid, &Grid::selectionChangedByUser,
                         [this] { record("selectionChangedByUser", -1, -1); });
        QObject::connect(&grid, &Grid::columnResizedByUser,
                         [this](int col, int width) { record("columnResizedByUser", col, width); });
    }
    void record(const char* name, int a, int b) {
        calls.append(QString("%1(%2,%3)").arg(name).arg(a).arg(b));
    }
    QStringList calls;
};

// Press then release at the same point, sent synchronously with sendEvent so the grid has handled
// the click when the function returns.
void click(QWidget* target, const QPoint& pos) {
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Grid row to model row by subtracting the one header row, which holds for the grids these tests
// click.
void clickCell(Grid& grid, int col, int row) {
    const QModelIndex index = grid.view()->model()->index(row - 1, col);
    click(grid.view()->viewport(), grid.view()->visualRect(index).center());
}

// Aims at the middle of the section; sectionViewportPosition takes any horizontal scroll into
// account.
void clickHeader(Grid& grid, int col) {
    QHeaderView* header = grid.view()->horizontalHeader();
    click(header->viewport(),
          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2));
}

// Reads through Grid::cell, so row 0, the header, comes first.
QStringList column(const Grid& grid, int col) {
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts.append(grid.cell(col, row));
    return texts;
}

// A list grid: header row and one row per given line of cells.
void fill(Grid& grid, const QStringList& header, const QList<QStringList>& rows) {
    // The batch makes the whole fill one update; the row count adds one row for the header.
    GridUpdateBatch batch(grid);
    grid.setColumnCount(static_cast<int>(header.size()));
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int col = 0; col < header.size(); ++col)
        grid.setCell(col, 0, header[col]);
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            grid.setCell(col, row + 1, rows[row][col]);
}

// A new grid has 2 rows and 5 columns. Growing keeps the cells and adds empty ones; shrinking
// drops those outside, and growing again does not bring them back.
TEST(Grid, GrowsAndShrinksKeepingCells) {
    Grid grid;
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 5);
    grid.setColumnCount(3);
    grid.setRowCount(3);
    grid.setCell(0, 0, "Date");
    grid.setCell(2, 2, "c2");
    grid.setCell(1, 1, "b1");

    grid.setRowCount(6);
    grid.setColumnCount(4);
    EXPECT_EQ(grid.cell(0, 0), "Date");
    EXPECT_EQ(grid.cell(2, 2), "c2");
    EXPECT_EQ(grid.cell(3, 5), "");

    grid.setRowCount(2);
    grid.setColumnCount(2);
    EXPECT_EQ(grid.cell(1, 1), "b1");
    grid.setRowCount(3);
    grid.setColumnCount(3);
    EXPECT_EQ(grid.cell(2, 2), "") << "shrinking drops the cells";

    // Writes outside the grid are ignored and reads outside it give an empty text.
    grid.setCell(7, 1, "lost");
    grid.setCell(1, 9, "lost");
    EXPECT_EQ(grid.cell(7, 1), "");
    EXPECT_EQ(grid.cell(-1, 0), "");
    // Counts never go below one row and one column; a grid of only its header shows no data row in
    // the view.
    grid.setRowCount(0);
    grid.setColumnCount(0);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.view()->model()->rowCount(), 0) << "a header alone shows no data row";
}

// clearCells empties every cell, header included, and removes bold and node marks while keeping
// both counts.
TEST(Grid, ClearCellsEmptiesTheHeaderTooAndKeepsTheSizes) {
    // Within a batch the texts emptied are kept aside until it ends, for a refill to take back.
    for (const bool inBatch : {false, true}) {
        SCOPED_TRACE(inBatch ? "within a batch" : "alone");
        Grid grid;
        fill(grid, {"Nom", "Id"}, {{"<B>A</B>", "1"}, {"B", "2"}});
        grid.setCellBold(0, 2, true);
        grid.addNode(1, 2);
        {
            std::optional<GridUpdateBatch> batch;
            if (inBatch) batch.emplace(grid);
            grid.clearCells();
            EXPECT_EQ(column(grid, 0), (QStringList{"", "", ""}));
            EXPECT_FALSE(grid.cellBold(0, 2));
            EXPECT_EQ(grid.nodeLevel(1), -1);
            grid.setCell(1, 2, "2");
            grid.setCell(1, 1, "3");
        }
        // After the batch, with or without one, only the two cells written again hold text.
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(grid.columnCount(), 2);
        EXPECT_EQ(column(grid, 0), (QStringList{"", "", ""}));
        EXPECT_EQ(column(grid, 1), (QStringList{"", "3", "2"}));
    }
}

// The header's height hint is measured again whenever its shown titles or its font change, and not
// otherwise.
TEST(Grid, TheHeaderIsMeasuredAgainWhenItsShownTitlesOrItsFontChange) {
    Grid grid;
    const QHeaderView* header = grid.view()->horizontalHeader();
    fill(grid, {"Nom", "Id"}, {{"a", "1"}});
    const int oneLine = header->sizeHint().height();
    fill(grid, {"Nom", "Id\nde la\nligne"}, {{"a", "1"}});
    const int threeLines = header->sizeHint().height();
    EXPECT_GT(threeLines, oneLine);
    // Same titles with new data: the height stays that of three lines.
    fill(grid, {"Nom", "Id\nde la\nligne"}, {{"b", "2"}});
    EXPECT_EQ(header->sizeHint().height(), threeLines) << "a refill with the same titles";
    // A width of 0 hides the column, and a hidden three-line title no longer counts, so the header
    // is back to one line.
    grid.setColumnWidth(1, 0);
    EXPECT_EQ(header->sizeHint().height(), oneLine) << "a hidden title is not measured";
    QFont larger = grid.view()->horizontalHeader()->font();
    larger.setPointSize(larger.pointSize() * 3);
    // Only the font changes here, which alone must raise the height.
    grid.view()->horizontalHeader()->setFont(larger);
    EXPECT_GT(header->sizeHint().height(), oneLine);
}

// Removing or inserting rows shifts those below, and the bold look moves with its row: bold row 3
// ("c") becomes row 2 once row 2 goes.
TEST(Grid, RemovesAndInsertsRows) {
    Grid grid;
    fill(grid, {"Nom"}, {{"a"}, {"b"}, {"c"}});
    grid.setCellBold(0, 3, true);
    grid.removeRow(2);
    EXPECT_EQ(column(grid, 0), (QStringList{"Nom", "a", "c"}));
    EXPECT_TRUE(grid.cellBold(0, 2)) << "the look moves with its row";
    // insertRow puts an empty row at the given index; the row count as index appends at the end.
    grid.insertRow(1);
    grid.insertRow(grid.rowCount());
    EXPECT_EQ(column(grid, 0), (QStringList{"Nom", "", "a", "c", ""}));
    // With row 0 removed, the former row 1 becomes the header, and the view's header reads from
    // it.
    grid.removeRow(0);
    EXPECT_EQ(column(grid, 0), (QStringList{"", "a", "c", ""}));
    EXPECT_EQ(grid.view()->model()->headerData(0, Qt::Horizontal).toString(), "")
        << "row 1 became the header";
    // An index past the end removes nothing.
    grid.removeRow(9);
    EXPECT_EQ(grid.rowCount(), 4);

    grid.setRowCount(1);
    grid.setCell(0, 0, "seul");
    // Removing the last remaining row leaves one empty row.
    grid.removeRow(0);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cell(0, 0), "");
}

// A width of 0 hides the column but keeps its texts, and the widths set stay through a refill.
TEST(Grid, ZeroWidthColumnsKeepTheirTextAndWidthsSurviveARefill) {
    Grid grid;
    fill(grid, {"Début", "Employeur", ""}, {{"01/03/2021", "A", "42"}});
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(1, 150);
    grid.setColumnWidth(2, 0);
    EXPECT_EQ(grid.columnWidth(2), 0);
    EXPECT_TRUE(grid.view()->isColumnHidden(2));
    EXPECT_EQ(grid.cell(2, 1), "42");

    fill(grid, {"Début", "Employeur", ""}, {{"02/03/2021", "B", "43"}, {"03/03/2021", "C", "44"}});
    EXPECT_EQ(grid.columnWidths(), (QList<int>{100, 150, 0}));
    EXPECT_TRUE(grid.view()->isColumnHidden(2));
    EXPECT_EQ(grid.cell(2, 2), "44");

    // Any width above 0 shows the column again.
    grid.setColumnWidth(2, 40);
    EXPECT_FALSE(grid.view()->isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(2), 40);

    // A layout that adds columns and hides one of them in the same batch.
    {
        GridUpdateBatch batch(grid);
        grid.setColumnCount(5);
        grid.setRowCount(6);
        // A column added in a batch starts 64 wide; hiding it, writing to it and choosing a
        // current row in the same batch all hold after the batch ends.
        EXPECT_EQ(grid.columnWidth(4), 64);
        grid.setColumnWidth(4, 0);
        grid.setCell(4, 5, "id");
        grid.setCurrentRow(5);
    }
    EXPECT_TRUE(grid.view()->isColumnHidden(4));
    EXPECT_EQ(grid.cell(4, 5), "id");
    EXPECT_EQ(grid.currentRow(), 5);
}

// The rows below the header sort by the kind of their column: dates with the empty one first,
// money by value, and text by what is shown, without markup, case or accents. Ascending on the
// dates gives the empty cell (Id 4), 01/12/2020 (2), 02/01/2021 (3), then 15/03/2021 (1).
TEST(Grid, SortsRowsBelowTheHeaderByKindOfColumn) {
    Grid grid;
    fill(grid, {"Début", "Brut", "Employeur", "Id"},
         {{"15/03/2021", "1 234,50 €", "<FONT color=\"#000000\">zénith</FONT>", "1"},
          {"01/12/2020", "99,00 €", "<FONT color=\"#CCCCCC\">Alhambra</FONT>", "2"},
          {"02/01/2021", "-5,00 €", "<FONT color=\"#000000\">Émeraude</FONT>", "3"},
          {"", "1 000,00 €", "bataclan", "4"}});
    // Row 1 (Id 1) is made bold and a node so the test can see both follow the record through each
    // sort.
    grid.setCellBold(1, 1, true);
    grid.addNode(1, 1);

    const QList<std::tuple<int, Qt::SortOrder, QStringList>> cases = {
        {0, Qt::AscendingOrder, {"Id", "4", "2", "3", "1"}},
        {0, Qt::DescendingOrder, {"Id", "1", "3", "2", "4"}},
        {1, Qt::AscendingOrder, {"Id", "3", "2", "4", "1"}},
        {2, Qt::AscendingOrder, {"Id", "2", "4", "3", "1"}},
        {2, Qt::DescendingOrder, {"Id", "1", "3", "4", "2"}},
    };
    for (const auto& [col, order, ids] : cases) {
        grid.sortByColumn(col, order);
        EXPECT_EQ(column(grid, 3), ids) << "column " << col << " order " << order;
        EXPECT_EQ(grid.sortColumn(), col);
        EXPECT_EQ(grid.sortOrder(), order);
    }
    // After the last sort Id 1 is found wherever it went; it must still be bold and still a node
    // of level 0.
    const int rowOfId1 = static_cast<int>(column(grid, 3).indexOf("1"));
    EXPECT_TRUE(grid.cellBold(1, rowOfId1));
    EXPECT_EQ(grid.nodeLevel(rowOfId1), 0);

    // setSortIndicator moves only the header arrow: the rows keep the order of the last sort,
    // column 2 descending.
    grid.setSortIndicator(1, Qt::AscendingOrder);
    EXPECT_EQ(column(grid, 3), (QStringList{"Id", "1", "3", "4", "2"}))
        << "the indicator alone sorts nothing";
    EXPECT_EQ(grid.view()->horizontalHeader()->sortIndicatorSection(), 1);
}

// Without fixed rows the header is hidden and row 0 is data: it sorts with the others, can be
// current, and counts in the view's model.
TEST(Grid, WithoutFixedRowsRowZeroIsData) {
    Grid grid;
    grid.setFixedRows(0);
    grid.setColumnCount(1);
    grid.setRowCount(3);
    grid.setCell(0, 0, "c");
    grid.setCell(0, 1, "a");
    grid.setCell(0, 2, "b");
    EXPECT_TRUE(grid.view()->horizontalHeader()->isHidden());
    grid.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(column(grid, 0), (QStringList{"a", "b", "c"}));
    grid.setCurrentRow(0);
    EXPECT_EQ(grid.currentRow(), 0);
    grid.setRowCount(1);
    EXPECT_EQ(grid.view()->model()->rowCount(), 1);
}

// The current row follows its record through a sort: row 1 held "c", which ascending puts at row
// 3.
TEST(Grid, KeepsTheSelectionOnItsRecord) {
    Grid grid;
    fill(grid, {"Nom"}, {{"c"}, {"a"}, {"b"}});
    grid.setCurrentRow(1);
    grid.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.cell(0, grid.currentRow()), "c");

    // A refill keeps the row number, not the record, since the new texts differ.
    fill(grid, {"Nom"}, {{"x"}, {"y"}, {"z"}});
    EXPECT_EQ(grid.currentRow(), 3) << "a refill keeps the row number";
    EXPECT_EQ(grid.selectedRows(), QList<int>{3});

    // The header row cannot be current, so choosing it leaves no current row.
    grid.setCurrentRow(0);
    EXPECT_EQ(grid.currentRow(), -1) << "the header row cannot be current";
    grid.setCurrentRow(2);
    grid.clearSelection();
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.selectedRows().isEmpty());
}

// Every change made by code, on a shown grid with header sorting on, must leave the record of user
// signals empty.
TEST(Grid, ProgrammaticChangesEmitNoUserSignal) {
    Grid grid;
    grid.resize(400, 200);
    grid.show();
    UserSignals user(grid);
    grid.setSortOnHeaderClick(true);
    fill(grid, {"Nom", "Id"}, {{"b", "1"}, {"a", "2"}, {"c", "3"}});
    grid.setCurrentRow(2);
    grid.setCurrentRow(3);
    grid.sortByColumn(0, Qt::DescendingOrder);
    grid.removeRow(grid.currentRow());
    grid.insertRow(1);
    grid.setColumnWidth(0, 90);
    grid.setColumnWidth(1, 0);
    grid.setFixedRows(0);
    grid.setFixedRows(1);
    fill(grid, {"Nom", "Id"}, {{"d", "4"}});
    grid.clearCells();
    grid.setRowCount(1);
    grid.clearSelection();
    EXPECT_TRUE(user.calls.isEmpty()) << user.calls.join(", ").toStdString();
}

// A click on a data cell emits cellClicked and currentRowChangedByUser; a click on a cell of the
// fixed first column emits fixedCellClicked instead.
TEST(Grid, UserClicksEmitTheirSignals) {
    Grid grid;
    grid.setFixedColumns(1);
    fill(grid, {"Titre", "Nom"}, {{"x", "b"}, {"y", "a"}, {"z", "c"}});
    grid.resize(400, 200);
    grid.show();
    UserSignals user(grid);

    clickCell(grid, 1, 2);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_TRUE(user.calls.contains("cellClicked(1,2)")) << user.calls.join(", ").toStdString();
    EXPECT_TRUE(user.calls.contains("currentRowChangedByUser(-1,2)"));
    user.calls.clear();
    clickCell(grid, 0, 3);
    EXPECT_TRUE(user.calls.contains("fixedCellClicked(0,3)")) << user.calls.join(", ").toStdString();
    EXPECT_FALSE(user.calls.contains("cellClicked(0,3)"));

    // A header click is reported first, while the grid still shows the order the click will reverse.
    QList<Qt::SortOrder> orderSeenByHandler;
    // Records the sort order at the moment each header click is reported, before any sort the
    // click starts.
    QObject::connect(&grid, &Grid::fixedCellClicked,
                     [&](int, int) { orderSeenByHandler.append(grid.sortOrder()); });
    // Sorting on header click is still off, so the click is reported but the rows stay as they
    // are.
    clickHeader(grid, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{"Nom", "b", "a", "c"})) << "no sort unless asked";
    grid.setSortOnHeaderClick(true);
    clickHeader(grid, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{"Nom", "a", "b", "c"}));
    clickHeader(grid, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{"Nom", "c", "b", "a"}));
    // Click by click: before the first the order is descending and nothing sorts; the second sees
    // descending and sorts ascending; the third sees ascending and sorts descending.
    EXPECT_EQ(orderSeenByHandler,
              (QList<Qt::SortOrder>{Qt::DescendingOrder, Qt::DescendingOrder, Qt::AscendingOrder}));
    EXPECT_EQ(grid.sortColumn(), 1);
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(grid.view()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Only the columns allowed to sort do; the others still report their click.
    grid.setSortOnHeaderClick(true, {0});
    user.calls.clear();
    // Column 1 is no longer allowed to sort: its click is still reported as fixedCellClicked(1,0)
    // but the rows do not move.
    clickHeader(grid, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{"Nom", "c", "b", "a"}));
    EXPECT_TRUE(user.calls.contains("fixedCellClicked(1,0)")) << user.calls.join(", ").toStdString();
    // Column 0 may sort; its texts are already in order, and the grid now reports it as the sort
    // column.
    clickHeader(grid, 0);
    EXPECT_EQ(column(grid, 0), (QStringList{"Titre", "x", "y", "z"}));
    EXPECT_EQ(grid.sortColumn(), 0);
}

// addNode(row, count) makes row a node over count rows including itself, while setNodeLevel gives
// one row a level. The expected parents show that a plain row belongs to the node above it, a
// level-1 node to the level-0 node above, and top nodes, the header and rows before any node have
// none.
TEST(Grid, FindsTheParentRowsOfATree) {
    Grid grid;
    grid.setRowCount(10);
    grid.addNode(1, 3); // rows 2 and 3 are its children
    grid.addNode(4, 1); // a node without children
    grid.addNode(5, 2);
    grid.setNodeLevel(7, 0);
    grid.setNodeLevel(8, 1);
    const QList<std::pair<int, int>> parents = {{0, -1}, {1, -1}, {2, 1},  {3, 1}, {4, -1},
                                                {5, -1}, {6, 5},  {7, -1}, {8, 7}, {9, 8}};
    for (const auto& [row, parent] : parents)
        EXPECT_EQ(grid.parentRow(row), parent) << "row " << row;
    // A child row is no node and has level -1.
    EXPECT_EQ(grid.nodeLevel(2), -1);
    EXPECT_TRUE(grid.isNode(4));
    EXPECT_FALSE(grid.isNode(6));
    EXPECT_EQ(grid.nodeLevel(8), 1);
}

// Counts the pixels whose red, green and blue each lie within tolerance of colour; QRect's right
// and bottom are inclusive, hence <=.
int pixelsLike(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 24) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Paints two rows and counts colours in each cell: CHECKED must show green and UNCHECKED none, the
// bgcolor must fill its cell, icon 2 must show gold while the unknown NOWHERE picture shows none,
// and red text must appear only in the FONT cell.
TEST(Grid, PaintsPicturesIconsColoursAndBackgrounds) {
    Grid grid;
    grid.addPictureContainer(&checkedPictures());
    grid.setImageList(&checkIcons());
    fill(grid, {"Payé", "Type", "Employeur"},
         {{"<P align=\"center\"><IMG src=\"CHECKED\"></P>",
           "<P align=\"center\" bgcolor=\"#0080C0\"><IMG src=\"idx:2\"></P>",
           "<FONT color=\"#FF0000\"><B>MMMM</B></FONT>"},
          {"<P align=\"center\"><IMG src=\"UNCHECKED\"></P>", "<P align=\"center\"><IMG src=\"NOWHERE\"></P>",
           "plain"}});
    for (int col = 0; col < 3; ++col)
        grid.setColumnWidth(col, 80);
    grid.resize(300, 150);
    grid.show();
    // Rendering onto a white image leaves only what the grid paints.
    QImage shot(grid.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    grid.render(&shot);

    // The view's rectangle for a grid cell, moved into grid coordinates and shrunk by a pixel on
    // each side to leave out the grid lines.
    const auto cellRect = [&](int col, int row) {
        const QRect rect = grid.view()->visualRect(grid.view()->model()->index(row - 1, col));
        return QRect(grid.view()->viewport()->mapTo(&grid, rect.topLeft()), rect.size())
            .adjusted(1, 1, -1, -1);
    };
    const QColor tickGreen(0x2E, 0x9E, 0x3E);
    const QColor starGold(0xF2, 0xB7, 0x05);
    EXPECT_GT(pixelsLike(shot, cellRect(0, 1), tickGreen), 4);
    EXPECT_EQ(pixelsLike(shot, cellRect(0, 2), tickGreen), 0);
    // A tolerance of 2 and more pixels than four full rows of the cell show the background covers
    // the cell, not only an edge.
    EXPECT_GT(pixelsLike(shot, cellRect(1, 1), QColor(0x00, 0x80, 0xC0), 2), cellRect(1, 1).width() * 4);
    EXPECT_GT(pixelsLike(shot, cellRect(1, 1), starGold), 4);
    EXPECT_EQ(pixelsLike(shot, cellRect(1, 2), starGold), 0);
    // The wider tolerance lets in the red blended with white at the edges of the letters.
    EXPECT_GT(pixelsLike(shot, cellRect(2, 1), QColor(Qt::red), 60), 4);
    EXPECT_EQ(pixelsLike(shot, cellRect(2, 2), QColor(Qt::red), 60), 0);
}

// The width a text needs in a grid column: its advance, the cell's insets and the grid line.
int neededWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text) + 7;
}

// Whatever way the text or the width arrives, the shown column must be at least as wide as its
// widest cell needs, and less than 30 pixels wider.
TEST(GridColumnFloor, AShownColumnIsNeverNarrowerThanItsWidestCell) {
    const QString figure = "10 030,00 €";
    const QString title = "Net imposable";
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath("preferences.ini"));
    const struct {
        const char* how;
        std::function<void(Grid&)> act;
        QString text;
        // Bold makes the text wider, so the needed width is measured with a bold font where set.
        bool bold = false;
    } cases[] = {
        {"a cell written alone",
         [&](Grid& grid) {
             grid.setColumnWidth(1, 20);
             grid.setCell(1, 1, figure);
         },
         figure},
        {"cells written in a batch",
         [&](Grid& grid) {
             const GridUpdateBatch batch(grid);
             grid.setColumnWidth(1, 20);
             grid.setCell(1, 1, figure);
         },
         figure},
        {"a width set from code after the fill",
         [&](Grid& grid) {
             grid.setCell(1, 1, figure);
             grid.setColumnWidth(1, 20);
         },
         figure},
        {"a title", [&](Grid& grid) { grid.setCell(1, 0, title); }, title},
        {"a cell made bold",
         [&](Grid& grid) {
             grid.setCell(1, 1, figure);
             grid.setCellBold(1, 1, true);
         },
         figure, true},
        {"a width given back from the memory",
         [&](Grid& grid) {
             grid.setCell(1, 1, figure);
             // The saved width of 20 for column 1 is given back, and the floor must still widen
             // it.
             settings.writeString("GridCols", "TDB", "64,20,64");
             grid.persistColumnWidths(&settings, "GridCols", "TDB");
         },
         figure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Grid grid;
        grid.setColumnCount(3);
        // Each case starts from a column too narrow for its text.
        grid.setColumnWidth(1, 20);
        c.act(grid);
        QFont font = grid.view()->font();
        font.setBold(c.bold);
        EXPECT_GE(grid.columnWidth(1), neededWidth(font, c.text));
        EXPECT_LT(grid.columnWidth(1), neededWidth(font, c.text) + 30) << "no wider than needed";
    }
    // The widening by the floor is not written back, so the settings still hold the value written
    // by the test.
    EXPECT_EQ(settings.readString("GridCols", "TDB", ""), "64,20,64") << "the floor is no user's width";
}

// A long column's floor measures only its widest-looking cells: the widest one must be among them
// though longer texts, of narrower letters or of the same length, fill the column around it.
TEST(GridColumnFloor, ALongColumnFitsItsWidestCellNotItsLongestText) {
    // 400 rows, the widest at row 233, deep within the column.
    constexpr int rows = 400;
    constexpr int widestRow = 233;
    const struct {
        const char* how;
        QString common;
        QString widest;
        bool boldByRowLook = false;
    } cases[] = {
        {"wide letters among longer texts", QString(24, u'i'), "WWWWWWWWWW"},
        {"a row made bold among texts of the same length", "01/02/2026", "01/02/2026", true},
        {"a text with markup", QString(24, u'i'), "WWWW &amp; <B>WWWW</B>"},
        {"escaped texts, each entity one character", QStringLiteral("&amp;&lt;&gt;&quot;").repeated(3),
         "WWWWWWWWWWWWWW"},
        {"a text of several lines", QString(24, u'i'), "iii\nWWWWWWWWWW\niii"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Grid grid;
        grid.setColumnCount(2);
        if (c.boldByRowLook)
            grid.setRowLook([](int row) -> std::optional<RowLook> {
                if (row != widestRow) return std::nullopt;
                RowLook look;
                look.bold = true;
                return look;
            });
        {
            const GridUpdateBatch batch(grid);
            grid.setRowCount(rows + 1);
            for (int row = 1; row <= rows; ++row)
                grid.setCell(1, row, row == widestRow ? c.widest : c.common);
        }
        // The width a one-cell grid takes for a text, starting from 1 so that the floor alone
        // decides; markup and entities are thus measured as the grid measures them.
        const auto widthAlone = [](const QString& text) {
            Grid alone;
            alone.setColumnCount(2);
            alone.setColumnWidth(1, 1);
            alone.setCell(1, 1, text);
            return alone.columnWidth(1);
        };
        QFont font = grid.view()->font();
        font.setBold(c.boldByRowLook);
        // A row look cannot reach widthAlone, so the bold case measures with the font instead.
        const int widestWidth = c.boldByRowLook ? neededWidth(font, c.widest) : widthAlone(c.widest);
        // Checks that the case is meaningful: the widest cell must need more room than the common
        // ones.
        EXPECT_GT(widestWidth, widthAlone(c.common)) << "the case shows the fault";
        EXPECT_GE(grid.columnWidth(1), widestWidth);
    }
}

// A zero-width column stays hidden whatever text it gets; a narrower width dragged by the user
// holds until the next fill measures the cells again.
TEST(GridColumnFloor, HiddenColumnsStayHiddenAndAUsersNarrowerWidthLastsUntilTheNextFill) {
    const QString figure = "10 030,00 €";
    Grid grid;
    fill(grid, {"Id", "Montant"}, {{"123456789012", figure}});
    grid.setColumnWidth(0, 0);
    grid.setCell(0, 1, "123456789012345678901234567890");
    EXPECT_EQ(grid.columnWidth(0), 0);

    // dragColumnWidth acts as the user would, so the 20 is kept even though the figure needs more.
    dragColumnWidth(grid, 1, 20);
    EXPECT_EQ(grid.columnWidth(1), 20);
    fill(grid, {"Id", "Montant"}, {{"1", figure}});
    EXPECT_GE(grid.columnWidth(1), neededWidth(grid.view()->font(), figure));
}

// A refill (a batch that clears the cells and writes them again) does not measure again the texts
// it writes back where they were: what it moves, shows or adds is measured all the same.
TEST(GridColumnFloor, ARefillMeasuresTheTextsItMovesShowsOrAdds) {
    const QString wide = "WWWWWWWWWWWWWWWWWWWW";
    const QList<QStringList> rows = {{"b", "x", wide}, {"c", "x", wide}, {"a", "x", wide}};
    // Writes every row back in its former place, which the refill does not measure again.
    const auto writeAgain = [&rows](Grid& grid) {
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < 3; ++col)
                grid.setCell(col, row + 1, rows[row][col]);
    };
    const struct {
        const char* how;
        int col;
        std::function<void(Grid&)> refill;
    } cases[] = {
        {"a hidden column shown again", 2,
         [&](Grid& grid) {
             writeAgain(grid);
             // Column 2 held only narrow texts when last measured; shown again, its wide texts
             // must be measured.
             grid.setColumnWidth(2, 20);
         }},
        {"a hidden column dropped and added again", 2,
         [&](Grid& grid) {
             // Dropping column 2 and adding it back makes it a new column.
             grid.setColumnCount(2);
             grid.setColumnWidth(0, 30);
             grid.setColumnCount(3);
             writeAgain(grid);
         }},
        {"a new text moved down by an inserted row", 1,
         [&](Grid& grid) {
             // The wide text now at row 2 of column 1 moves down to row 3 when a row is inserted
             // above.
             writeAgain(grid);
             grid.setCell(1, 2, wide);
             grid.insertRow(1);
         }},
        {"a new text moved up by a removed row", 1,
         [&](Grid& grid) {
             writeAgain(grid);
             grid.setCell(1, 3, wide);
             grid.removeRow(1);
         }},
        {"a new text moved by a sort", 1,
         [&](Grid& grid) {
             writeAgain(grid);
             grid.setCell(1, 2, wide);
             // The keys b, c, a are reordered, so the wide text leaves row 2.
             grid.sortByColumn(0, Qt::AscendingOrder);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Grid grid;
        grid.setColumnCount(3);
        grid.setColumnWidth(1, 20);
        // The last column is measured on narrow texts, then hidden before it gets its wide ones.
        fill(grid, {"Clé", "Texte", "Caché"}, {{"a", "x", "x"}});
        grid.setColumnWidth(2, 0);
        fill(grid, {"Clé", "Texte", "Caché"}, rows);
        // Checks that the case is meaningful: column 1 is still too narrow for the wide text when
        // the refill begins.
        ASSERT_LT(grid.columnWidth(1), neededWidth(grid.view()->font(), wide)) << "the case shows the fault";
        {
            const GridUpdateBatch batch(grid);
            // The refill is a batch that clears the cells, then writes them as the case does.
            grid.clearCells();
            c.refill(grid);
        }
        EXPECT_GE(grid.columnWidth(c.col), neededWidth(grid.view()->font(), wide));
    }

    // Turning on header sorting between two identical fills must widen the title column to leave
    // room for the sort arrow.
    SCOPED_TRACE("titles given the sort indicator's room between two fills");
    Grid grid;
    const QStringList titles = {"Clé", "Montant net imposable"};
    fill(grid, titles, {{"a", "x"}});
    grid.setColumnWidth(1, 20);
    // Taken after the floor widened the 20 to fit the title without the indicator.
    const int withoutRoom = grid.columnWidth(1);
    grid.setSortOnHeaderClick(true);
    {
        const GridUpdateBatch batch(grid);
        grid.clearCells();
        fill(grid, titles, {{"a", "x"}});
    }
    EXPECT_GT(grid.columnWidth(1), withoutRoom);
}

// A text too wide for its cell, whatever its alignment, shows its start and ends with "…".
TEST(GridColumnFloor, ATextTooWideForItsCellEndsWithAnEllipsis) {
    // "170,00 €" does not fit in the 36-pixel cell.
    const QString figure = "170,00 €";
    QFont font;
    const QRect cell(0, 0, 36, 22);
    const auto painted = [&](const QString& text, Qt::Alignment alignment) {
        QImage image(cell.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CellLook look;
        look.font = font;
        look.textColor = Qt::black;
        look.alignment = alignment;
        // An empty GridPictures is enough since no picture is painted.
        paintCellHtml(painter, cell, parseCellHtml(text), look, GridPictures());
        return image;
    };
    // Qt's own right elision to the cell width less 6 pixels; the assertion makes sure the text is
    // really cut.
    const QString elided = QFontMetrics(font).elidedText(figure, Qt::ElideRight, cell.width() - 6);
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    const QImage expected = painted(elided, Qt::AlignLeft);
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        // Each alignment must give exactly the pixels of the elided text painted left-aligned.
        EXPECT_EQ(painted(figure, alignment), expected);
    }
}

// Widths set by code are not saved, a width dragged by the user saves the whole list of widths,
// and a width set by code afterwards leaves the saved value alone, so it holds 100 and not 40 for
// column 3.
TEST(GridColumnWidthMemory, KeepsTheUsersWidthsAcrossARestartButNeverTheOnesSetByCode) {
    QTemporaryDir folder;
    const QString path = folder.filePath("preferences.ini");
    {
        SettingsFile settings(path);
        Grid grid;
        grid.setColumnCount(4);
        grid.persistColumnWidths(&settings, "GridCols", "Sécurité Sociale");
        grid.setColumnWidths({80, 90, 0, 100});
        EXPECT_FALSE(settings.valueExists("GridCols", "Sécurité Sociale"));
        dragColumnWidth(grid, 1, 150);
        grid.setColumnWidth(3, 40);
        EXPECT_EQ(settings.readString("GridCols", "Sécurité Sociale", ""), "80,150,0,100");
    }

    // The next run: a column its layout hides stays hidden, and the saved 0 hides no shown column.
    SettingsFile settings(path);
    Grid grid;
    grid.setColumnCount(4);
    // Traced for the next run: layout {0, 20, 55, 20} and saved {80, 150, 0, 100} give {0, 150,
    // 55, 100}, as column 0 stays hidden and column 2 stays shown at its layout width.
    grid.setColumnWidths({0, 20, 55, 20});
    grid.persistColumnWidths(&settings, "GridCols", "Sécurité Sociale");
    EXPECT_TRUE(grid.hasSavedColumnWidths());
    EXPECT_EQ(grid.columnWidths(), (QList<int>{0, 150, 55, 100}));
}

// A grid wider than its columns shares the spare room out among them, in proportion to their widths,
// and gives it back as it narrows; the widths it reports and saves stay those asked by code or by
// the user.
TEST(GridColumnWidthMemory, ShownColumnsShareTheSpareRoomWithoutChangingTheirWidths) {
    // The window is 800 wide and the columns ask 160 and 80, so the viewport's width is shared in
    // the ratio 2:1 while columnWidths still reports 160 and 80.
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath("preferences.ini"));
    QWidget window;
    // The window owns the grid through its parent, and the layout resizes it with the window.
    auto* grid = new Grid(&window);
    (new QVBoxLayout(&window))->addWidget(grid);
    fill(*grid, {"Catégorie", "Montant", "id"}, {{"Logiciel", "5 002,99 €", "1"}});
    grid->setColumnWidths({160, 80, 0});
    grid->persistColumnWidths(&settings, "ColGrid", "Frais");
    window.resize(800, 300);
    window.show();
    // Waits until the window is on screen so the viewport has its real width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = grid->view()->horizontalHeader();
    const auto shown = [header] { return QList<int>{header->sectionSize(0), header->sectionSize(1)}; };

    const int room = grid->view()->viewport()->width();
    ASSERT_GT(room, 240);
    EXPECT_EQ(shown()[0] + shown()[1], room);
    EXPECT_NEAR(shown()[0], 2 * shown()[1], 2);
    EXPECT_TRUE(header->isSectionHidden(2));
    EXPECT_EQ(grid->columnWidths(), (QList<int>{160, 80, 0}));

    // Narrower than the columns, the grid shows each at the width asked.
    window.resize(100, 300);
    QApplication::processEvents();
    EXPECT_EQ(shown(), (QList<int>{160, 80})) << "never narrower than asked";

    // A drag changes and saves the asked width, not the stretched one.
    dragColumnWidth(*grid, 0, 180);
    EXPECT_EQ(grid->columnWidths(), (QList<int>{180, 80, 0}));
    EXPECT_EQ(settings.readString("ColGrid", "Frais", ""), "180,80,0");

    {
        const GridUpdateBatch batch(*grid);
        grid->setColumnWidths({80, 160, 0});
        grid->setCell(0, 1, "Matériel");
    }
    EXPECT_EQ(shown(), (QList<int>{80, 160})) << "widths set within a fill show when it ends";
    {
        const GridUpdateBatch batch(*grid);
        grid->setColumnWidths({100, 120, 0});
    }
    EXPECT_EQ(shown(), (QList<int>{100, 120})) << "also when the cells are as wide as before";
}

// A saved value is taken only when it has one non-negative integer per column, separated by commas
// with blanks allowed; anything else, 99999 and larger numbers included, leaves the widths set by
// code.
TEST(GridColumnWidthMemory, IgnoresADamagedSavedValue) {
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath("preferences.ini"));
    const struct {
        const char* saved;
        bool taken;
    } cases[] = {
        {"80, 150 ,0,100", true},
        {"", false},
        {"abc", false},
        {"80,150,0", false},
        {"80,150,0,100,5", false},
        {"80,-1,0,100", false},
        {"80,,0,100", false},
        {"80;150;0;100", false},
        {"80,150,0,99999", false},
        {"80,1.5,0,100", false},
        {"80,150,0,9999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ASSERT_TRUE(settings.writeString("ColGrid", "Frais", c.saved));
        Grid grid;
        grid.setColumnCount(4);
        grid.setColumnWidths({70, 70, 70, 70});
        grid.persistColumnWidths(&settings, "ColGrid", "Frais");
        EXPECT_EQ(grid.hasSavedColumnWidths(), c.taken);
        // When taken, the saved 0 for column 2 does not hide that shown column, which keeps its
        // 70.
        EXPECT_EQ(grid.columnWidths(),
                  c.taken ? QList<int>({80, 150, 70, 100}) : QList<int>({70, 70, 70, 70}));
    }
}

} // namespace

namespace {

// Two grids side by side in a shown window, three data rows each.
class GridRowDragTest : public ::testing::Test {
protected:
    // Two grids side by side, each with a header row and "L 1" to "L 3" or "R 1" to "R 3" in
    // column 0; the window is shown so drags go through real widgets.
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        for (Grid* grid : {&left, &right}) {
            layout->addWidget(grid);
            grid->setColumnCount(2);
            grid->setRowCount(4);
            for (int row = 1; row < 4; ++row)
                grid->setCell(0, row, QString("%1 %2").arg(grid == &left ? "L" : "R").arg(row));
        }
        window.resize(600, 300);
        window.show();
        for (Grid* grid : {&left, &right}) {
            // Logs the three drag signals: rowDragStarted on the source, rowDropped on the target
            // with the source and both rows, and rowDragEnded on the source saying whether a drop
            // took place.
            QObject::connect(grid, &Grid::rowDragStarted, [this, grid](int row) {
                log << QString("%1 starts %2").arg(name(grid)).arg(row);
            });
            QObject::connect(grid, &Grid::rowDropped, [this, grid](Grid* source, int from, int to) {
                log << QString("%1 takes %2 %3 on %4").arg(name(grid), name(source)).arg(from).arg(to);
            });
            QObject::connect(grid, &Grid::rowDragEnded, [this, grid](bool dropped) {
                log << QString("%1 ends %2").arg(name(grid)).arg(dropped ? "dropped" : "not dropped");
            });
        }
    }
    QString name(const Grid* grid) const { return grid == &left ? "left" : "right"; }

    QWidget window;
    // Declared after window, so both grids are destroyed before it and leave its list of children;
    // in the other order the window would delete objects that are members.
    Grid left{&window};
    Grid right{&window};
    QStringList log;
};

// The drop is reported on the target grid, and the row dropped on becomes its current row.
TEST_F(GridRowDragTest, ARowDroppedOnAnAcceptingGridIsReportedThereAndSelected) {
    left.setRowDragSource(true);
    right.setAcceptsRowDrops(true);
    // dragGridRow carries row 2 of the left grid onto row 3 of the right one.
    dragGridRow(left, 2, right, 3);
    EXPECT_EQ(log, (QStringList{"left starts 2", "right takes left 2 on 3", "left ends dropped"}));
    EXPECT_EQ(right.currentRow(), 3);
}

TEST_F(GridRowDragTest, RefusedSourcesOwnDropsAndEscapeDropNothing) {
    // No source: no drag at all.
    right.setAcceptsRowDrops(true);
    dragGridRow(left, 1, right, 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();

    // A grid taking drops but not its own rows.
    left.setRowDragSource(true);
    // The second argument refuses the grid's own rows, so the drag starts and ends with no drop.
    left.setAcceptsRowDrops(true, false);
    dragGridRow(left, 1, left, 3);
    EXPECT_EQ(log, (QStringList{"left starts 1", "left ends not dropped"}));

    // Own rows allowed.
    log.clear();
    left.setAcceptsRowDrops(true, true);
    dragGridRow(left, 1, left, 3);
    EXPECT_EQ(log, (QStringList{"left starts 1", "left takes left 1 on 3", "left ends dropped"}));

    // Escape during the drag cancels it: the release that follows drops nothing.
    log.clear();
    QWidget* from = left.view()->viewport();
    const QPoint start = gridRowPoint(left, 2);
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
    // Moving beyond the start distance begins the drag before Escape cancels it.
    QTest::mouseMove(from, start + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::keyClick(left.view(), Qt::Key_Escape);
    QTest::mouseRelease(right.view()->viewport(), Qt::LeftButton, Qt::NoModifier, gridRowPoint(right, 1));
    EXPECT_EQ(log, (QStringList{"left starts 2", "left ends not dropped"}));
}

// collapseAll folds both nodes by code, leaving rows 1 and 4 shown and emitting nothing; a click
// on a node's cell in column 0 opens it and reports it; a click on another cell of a node row
// changes nothing; clearCells opens every node.
TEST(GridNodeTest, AFoldedNodeHidesItsRowsAndAClickOnItsButtonOpensIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    Grid grid(&window);
    layout->addWidget(&grid);
    grid.setColumnCount(3);
    grid.setRowCount(6);
    grid.addNode(1, 3);
    grid.addNode(4, 2);
    window.resize(400, 300);
    window.show();
    QList<std::pair<int, bool>> toggles;
    QObject::connect(&grid, &Grid::nodeToggledByUser, [&](int row, bool expanded) {
        toggles.append({row, expanded});
    });

    grid.collapseAll();
    const auto shown = [&] {
        QList<int> rows;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.isRowShown(row)) rows << row;
        return rows;
    };
    EXPECT_EQ(shown(), (QList<int>{1, 4}));
    EXPECT_TRUE(toggles.isEmpty()) << "folded by code";

    // Model row 0, column 0 is the first cell of node row 1, where its button is.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.view()->visualRect(grid.view()->model()->index(0, 0)).center());
    EXPECT_EQ(shown(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(toggles, (QList<std::pair<int, bool>>{{1, true}}));

    // A click elsewhere on a node row leaves it as it is; refilling the cells opens every node.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.view()->visualRect(grid.view()->model()->index(3, 1)).center());
    // Model row 3, column 1 was the second cell of node row 4, whose row 5 stays hidden.
    EXPECT_EQ(shown(), (QList<int>{1, 2, 3, 4}));
    grid.clearCells();
    EXPECT_EQ(shown(), (QList<int>{1, 2, 3, 4, 5}));
}

} // namespace
