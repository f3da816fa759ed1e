#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// The cells of a grid, addressed column first, then row, as the program addresses them. Grid row 0 is
// the header row when the grid has fixed rows: the view shows it in its horizontal header, so model
// row = grid row - headerRows(). Out-of-range reads give empty values; out-of-range writes are ignored.
//
// Changes made between beginUpdate() and endUpdate() send no per-cell signal: the views are reset once
// at the end, which keeps large fills quick.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    // Grid rows, the header row included; at least 1.
    int gridRowCount() const { return static_cast<int>(m_rows.size()); }
    // Growing adds empty rows at the end, shrinking drops the last rows. Values below 1 give 1.
    void setGridRowCount(int rows);
    int gridColumnCount() const { return m_columnCount; }
    // Growing adds empty columns at the right, shrinking drops the last ones. Values below 1 give 1.
    void setGridColumnCount(int columns);

    // Rows (from the top) and columns (from the left) painted and clicked as titles. Default 1 and 0.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedColumns() const { return m_fixedColumns; }
    void setFixedColumns(int columns);
    // 1 when grid row 0 is shown as the view's header (the grid has fixed rows), else 0.
    int headerRows() const { return m_fixedRows > 0 ? 1 : 0; }
    // The grid row of a model index, and the model row of a grid row (-1 for the header row).
    int gridRow(const QModelIndex& index) const { return index.row() + headerRows(); }
    int modelRow(int gridRow) const { return gridRow - headerRows(); }

    QString cell(int col, int row) const;
    // The same text without a copy, for reading whole columns; valid until the cells change.
    const QString& cellText(int col, int row) const;
    // The texts of one row, gridColumnCount() of them, for reading every row; `row` must exist.
    const QString* rowTexts(int row) const { return m_texts.data() + textIndex(0, row); }
    // Whether a cell of the row has a look of its own (bold, background, alignment).
    bool rowHasLooks(int row) const { return m_rows[row].looks != nullptr; }
    // A text given as a temporary is moved in, not copied: a long fill writes thousands. True when the
    // cell takes a text new to it: false when it has that text, or had it until a clear of the running
    // batch (the text it had is taken back).
    bool setCell(int col, int row, QString text);
    // Empties every cell, the header row included, with its look and node level; keeps the sizes.
    // Within a batch the texts emptied are kept until it ends, for a fill that writes them again.
    void clearCells();
    // Removes one row; the rows below move up. The only row left is emptied instead.
    void removeGridRow(int row);
    // Inserts an empty row before `row` (gridRowCount() appends).
    void insertGridRow(int row);

    bool cellBold(int col, int row) const;
    void setCellBold(int col, int row, bool bold);
    // Background of one cell; an invalid colour gives back the grid's own.
    QColor cellBackground(int col, int row) const;
    void setCellBackground(int col, int row, const QColor& color);
    // Horizontal alignment of one cell; empty: the column's alignment applies.
    Qt::Alignment cellAlignment(int col, int row) const;
    void setCellAlignment(int col, int row, Qt::Alignment alignment);
    // Horizontal alignment of a column; empty (the default) means left.
    Qt::Alignment columnAlignment(int col) const;
    void setColumnAlignment(int col, Qt::Alignment alignment);

    // Tree levels: a node row has a level >= 0 (0 at the top); any other row has level -1.
    int nodeLevel(int row) const;
    void setNodeLevel(int row, int level);
    // Makes `row` a top-level node whose children are the next span - 1 rows.
    void addNode(int row, int span);
    // The node row a row belongs to: the nearest node row above with a lower level (any level for a
    // row that is no node) whose span, when it has one, covers the row. -1 when there is none.
    int parentRow(int row) const;
    // The rows a node covers, itself included (0 for a row that is no node or has no span).
    int nodeSpan(int row) const;
    // Whether a node row is folded (its other rows hidden); false for any other row.
    bool isNodeCollapsed(int row) const;
    void setNodeCollapsed(int row, bool collapsed);

    // Sorts the rows below the fixed rows by one column (see grid_sort.h); rows keep their look and
    // node levels. Views keep their selection on the same rows.
    void sortRows(int col, Qt::SortOrder order);

    // Batches changes; calls nest. The views are reset once when the outermost batch ends.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_batchDepth > 0; }
    // Shows the views the changes made so far in a batch; the batch goes on.
    void flushUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole gives the raw cell text (markup included).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // How a cell looks beyond its text; most cells keep these defaults.
    struct CellLook {
        QColor background;
        Qt::Alignment alignment;
        bool bold = false;
    };
    struct Row {
        int nodeLevel = -1;
        int nodeSpan = 0;
        bool collapsed = false;
        // The looks of the row's cells, made once one of them is set.
        std::unique_ptr<std::vector<CellLook>> looks;
    };

    bool contains(int col, int row) const;
    qsizetype textIndex(int col, int row) const { return qsizetype(row) * m_columnCount + col; }
    const CellLook& look(int col, int row) const;
    // The look of a cell to change; `col` and `row` must be in range.
    CellLook& lookToChange(int col, int row);
    // Opens the pending reset inside a batch; true when the caller must signal the change itself.
    bool signalsChange();
    void cellChanged(int col, int row);

    // The text a cell had before a clear of the running batch, if any.
    QString* textBeforeClear(int col, int row);

    // The texts row after row in one block: a long fill allocates no row of its own.
    std::vector<QString> m_texts;
    // The texts a clear of the running batch emptied, row after row in the columns they had then.
    std::vector<QString> m_textsBeforeClear;
    int m_columnCountBeforeClear = 0;
    std::vector<Row> m_rows;
    std::vector<Qt::Alignment> m_columnAlignments;
    int m_columnCount = 5;
    int m_fixedRows = 1;
    int m_fixedColumns = 0;
    int m_batchDepth = 0;
    bool m_resetOpen = false;
};
