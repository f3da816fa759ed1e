#pragma once

#include "platform/grid_model.h"
#include "platform/grid_painting.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QTableView;
class ImageList;
class PictureContainer;
class SettingsFile;

// The program's string grid: cells addressed column first, then row, holding the small HTML-like
// texts of grid_cell_html.h, which it renders. Row 0 is the header row while the grid has fixed rows.
// Changes made from code never emit the user signals below.
class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Rows, the header row included (at least 1; a new grid has 2). Growing keeps the cells and
    // adds empty rows at the end; shrinking drops the last rows.
    int rowCount() const;
    void setRowCount(int rows);
    // Columns (at least 1; a new grid has 5). Growing keeps the cells; shrinking drops the last ones.
    int columnCount() const;
    void setColumnCount(int columns);
    // Rows from the top painted and clicked as titles (default 1). Grid row 0 stays in view as the
    // header while there is at least one; 0 makes row 0 an ordinary row.
    int fixedRows() const;
    void setFixedRows(int rows);
    // Columns from the left painted and clicked as titles (default 0).
    int fixedColumns() const;
    void setFixedColumns(int columns);

    // The text of a cell; empty out of range.
    QString cell(int col, int row) const;
    // Writes a cell; ignored out of range.
    void setCell(int col, int row, QString text);
    // Empties every cell, the header row included, with its look and node level; keeps the sizes.
    void clearCells();
    // Removes one row; the rows below move up. The only row left is emptied instead.
    void removeRow(int row);
    // Inserts an empty row before `row` (rowCount() appends one).
    void insertRow(int row);

    // Starts a batch of changes: no per-cell refresh until the matching endUpdate(). Calls nest.
    // Setting a column width (other than hiding a hidden column) or the selection inside a batch shows
    // the changes made so far first.
    void beginUpdate();
    void endUpdate();

    // Look of single cells and columns (markup in the cell text wins over these).
    bool cellBold(int col, int row) const;
    void setCellBold(int col, int row, bool bold);
    QColor cellBackground(int col, int row) const;
    // An invalid colour gives back the grid's own background.
    void setCellBackground(int col, int row, const QColor& color);
    Qt::Alignment cellAlignment(int col, int row) const;
    void setCellAlignment(int col, int row, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int col) const;
    void setColumnAlignment(int col, Qt::Alignment alignment);

    // Column widths in pixels; a width of 0 hides the column, whose cells keep their text. A width is
    // the one asked by code or left by the user, raised to the column's floor: a shown column is never
    // narrower than its widest cell, title included, so that no figure shows cut (widths set from
    // code, widths given back from the memory and the cells a fill writes raise the floor; inside a
    // batch, at its end). Only a user's drag may narrow a column further, until the next fill; a text
    // that does not fit then ends with "…". When the grid is wider than its columns, the shown columns
    // share the spare room in proportion to their widths, so that the grid fills the place its window
    // gives it, and come back to these widths when the room shrinks.
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    QList<int> columnWidths() const;
    // Sets the widths of the first columns.size() columns.
    void setColumnWidths(const QList<int>& widths);

    // Remembers the column widths between runs in `settings`, under `section` and `key`: widths saved
    // there are given back at once, and each resize by the user saves every width again, as
    // comma-separated pixels ("30,40,0", 0 for a hidden column). Widths set from code are never
    // saved. Giving back neither shows a hidden column nor hides a shown one; a saved value that is not
    // one width from 0 to 10000 per column is ignored. `settings` must stay valid while the grid is used.
    void persistColumnWidths(SettingsFile* settings, const QString& section, const QString& key);
    // Whether persistColumnWidths switched the memory on.
    bool persistsColumnWidths() const;
    // Whether the memory holds widths this grid can take (false when it is off).
    bool hasSavedColumnWidths() const;

    // Pictures for <IMG src="NAME"> (containers are searched in the order added) and for
    // <IMG src="idx:N">. The grid does not own them; they must outlive it.
    void addPictureContainer(const PictureContainer* container);
    void setImageList(const ImageList* icons);
    // The picture a cell shows; a null image when it names none or one the grid cannot find.
    QImage cellPicture(int col, int row) const;
    // Paints whole data rows by a rule asked at paint time (see RowLook); an empty rule paints each
    // cell by its own settings.
    void setRowLook(RowLookRule rule);
    // The look the rule gives a row now; nothing without a rule or for a row it leaves alone.
    std::optional<RowLook> rowLook(int row) const { return m_rowLook ? m_rowLook(row) : std::nullopt; }

    // The current row (the whole row is selected), -1 when there is none.
    int currentRow() const;
    // Makes `row` the current and only selected row and scrolls to it; a fixed or out-of-range row
    // clears the selection.
    void setCurrentRow(int row);
    // The selected rows, in ascending order.
    QList<int> selectedRows() const;
    // Clears the selection and the current row.
    void clearSelection();
    // Lets the user select several rows (Shift/Ctrl); default off.
    void setMultiRowSelection(bool multi);

    // Sorts the rows below the fixed rows by a column, dates, numbers and money by value and other
    // texts without case; shows the sort indicator on that column.
    void sortByColumn(int col, Qt::SortOrder order);
    // Shows the sort indicator without sorting; -1 hides it.
    void setSortIndicator(int col, Qt::SortOrder order);
    // The column and order shown by the sort indicator; -1 when none. A new grid shows none with
    // the descending order, so that its first header click sorts ascending.
    int sortColumn() const;
    Qt::SortOrder sortOrder() const;
    // When on, a click on a header cell sorts by its column in the order opposite to the one shown,
    // after fixedCellClicked has been emitted; only the listed columns sort, all when the list is
    // empty. Default off.
    void setSortOnHeaderClick(bool enabled, const QList<int>& sortableColumns = {});

    // Tree levels: node rows have a level >= 0, other rows -1 (the default).
    int nodeLevel(int row) const;
    void setNodeLevel(int row, int level);
    // Makes `row` a top-level node whose children are the next span - 1 rows.
    void addNode(int row, int span);
    bool isNode(int row) const { return nodeLevel(row) >= 0; }
    // The node row above that `row` belongs to; -1 when none.
    int parentRow(int row) const;
    // Folding: a node row shows its fold button in column 0, and a user's click on that cell folds
    // or opens the node (nodeToggledByUser). A folded node hides the other rows it spans.
    void collapseNode(int row);
    void expandNode(int row);
    // Folds every node row.
    void collapseAll();
    bool isNodeCollapsed(int row) const;
    // False for a row hidden inside a folded node or kept out of view (and for rows out of range).
    bool isRowShown(int row) const;
    // Keeps a row out of view for good, whatever the row count becomes; its cells stay readable and
    // writable.
    void keepRowOutOfView(int row);

    // Row drags from one grid onto another. A source grid starts a drag when the user moves the mouse
    // with the button held from one of its data rows (rowDragStarted); releasing the button over a
    // grid that takes the drop selects the row under the mouse there and reports it (rowDropped on the
    // target, dropRow -1 below the last row); the source then reports the end (rowDragEnded, false
    // when nothing took the drop or Escape cancelled). By default a grid is no source and takes no
    // drop; a grid taking drops takes its own rows only when allowed.
    void setRowDragSource(bool enabled);
    bool isRowDragSource() const { return m_dragSource; }
    void setAcceptsRowDrops(bool accepts, bool ownRowsToo = false);
    // Whether a row dragged from `source` may be dropped here.
    bool acceptsRowDropFrom(const Grid* source) const;
    // The grid row under a point of the view's viewport; -1 for the header or below the last row.
    int rowAtViewportPoint(const QPoint& point) const;

    // The table view inside, for what this class does not offer (tests send it mouse events).
    QTableView* view() const { return m_view; }

Q_SIGNALS:
    // A user's click on a data cell.
    void cellClicked(int col, int row);
    // A user's click on a fixed cell, the header row included.
    void fixedCellClicked(int col, int row);
    // A user's double click on any cell.
    void cellDoubleClicked(int col, int row);
    // The user moved the current row (mouse or keyboard).
    void currentRowChangedByUser(int row);
    // The user changed the selected rows.
    void selectionChangedByUser();
    // The user resized a column by dragging.
    void columnResizedByUser(int col, int width);
    // The user folded (expanded false) or opened a node row.
    void nodeToggledByUser(int row, bool expanded);
    // Row drags (see setRowDragSource).
    void rowDragStarted(int row);
    void rowDropped(Grid* source, int sourceRow, int dropRow);
    void rowDragEnded(bool dropped);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class RowDragTracker;
    void onClicked(const QModelIndex& index);
    // Hides the rows inside folded nodes and shows the others.
    void applyNodeFolding();
    void onHeaderClicked(int col);
    void applyFixedRows();
    std::optional<QList<int>> savedColumnWidths() const;
    void saveColumnWidths();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The width asked for a column (see columnWidth), hidden or not.
    int askedWidth(int col) const;
    void rememberAskedWidth(int col, int width);
    // The user's drag makes the widths on screen the asked ones.
    void adoptShownWidths();
    // Shows each column at its width (asked, raised to its floor), widened in proportion when the view
    // has room to spare.
    void spreadSpareWidth();
    int floorWidth(int col) const;
    void raiseFloor(int col, int width);
    // Column floors (grid_column_floor.cpp). The look the rule gives a row, asked once per measured
    // row; nothing for a fixed row.
    std::optional<RowLook> measuredRowLook(int row) const;
    // Whether a data cell shows in bold, by its row's look or its own setting.
    bool dataCellBold(int col, int row, const std::optional<RowLook>& look) const;
    // The width a cell needs to show whole; data cells in the given boldness.
    int titleCellWidth(int col, int row);
    int dataCellWidth(const QString& text, bool bold);
    int cellContentWidth(int col, int row);
    // The widest cell of each column, title included.
    std::vector<int> contentWidths(const std::vector<int>& columns);
    // Widens a shown column to `width` when it is narrower; hidden columns stay hidden.
    void widenColumn(int col, int width);
    // Widens the column for one changed cell, or marks it to measure when the running batch ends.
    void fitColumnToCell(int col, int row);
    // Marks a column to measure whole when the running batch ends.
    void markColumnToFit(int col);
    // Measures the columns marked; `allColumns` measures every column, its texts again.
    void fitColumnsToContent(bool allColumns);
    // Room the header's sort indicator takes from a title.
    int sortIndicatorRoom() const;

    static constexpr int defaultRowHeight = 22;

    GridModel* m_model;
    QTableView* m_view;
    GridHeader* m_header;
    GridPictures m_pictures;
    CellHtmlCache m_htmlCache;
    RowLookRule m_rowLook;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_sortOnHeaderClick = false;
    QList<int> m_sortableColumns;
    bool m_programmatic = false;
    // Set once a node was folded: grids that never fold skip the folding pass.
    bool m_foldingUsed = false;
    QSet<int> m_rowsOutOfView;
    bool m_dragSource = false;
    bool m_acceptsDrops = false;
    bool m_acceptsOwnDrops = false;
    // The columns the running batch changed: each is measured whole, once, when it ends.
    std::vector<bool> m_columnsToFit;
    // A width was set in the running batch: the spare width is spread again when it ends.
    bool m_spreadWhenUpdated = false;
    // Widths of data cell texts already measured, in the normal and the bold font: markup cells and
    // each column's widest plain ones, met again at each fill.
    QHash<QString, int> m_cellTextWidths[2];
    // Widths of title texts already laid out in the header's font, normal and bold, before the sort
    // indicator's room.
    QHash<QString, int> m_titleTextWidths[2];
    // Selection kept across the reset that ends a batch.
    QList<int> m_rowsBeforeReset;
    int m_currentBeforeReset = -1;
    // Asked widths by column; -1 (or a column past the end) stands for the default width.
    QList<int> m_askedWidths;
    // Floors by column: the widest cell seen since the user last dragged a column (0: none).
    QList<int> m_floorWidths;
    // Where the column widths are remembered; no settings file while the memory is off.
    struct WidthMemory {
        SettingsFile* settings = nullptr;
        QString section;
        QString key;
    } m_widthMemory;
};

// Batches the changes of one scope on a grid (Grid::beginUpdate / endUpdate).
class GridUpdateBatch {
public:
    explicit GridUpdateBatch(Grid& grid) : m_grid(grid) { m_grid.beginUpdate(); }
    ~GridUpdateBatch() { m_grid.endUpdate(); }
    GridUpdateBatch(const GridUpdateBatch&) = delete;
    GridUpdateBatch& operator=(const GridUpdateBatch&) = delete;

private:
    Grid& m_grid;
};
