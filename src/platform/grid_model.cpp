/*
 * Keeps a grid's texts in one row-major vector of gridRowCount() × m_columnCount strings, with
 * per-row node data and an optional look vector in m_rows, and shows them to Qt views as a table
 * model whose grid row 0 becomes the horizontal header when there are fixed rows. Each mutator
 * asks signalsChange() first: outside a batch it emits its own precise signals, and inside one a
 * single model reset is opened that endUpdate() or flushUpdate() closes. A clear inside a batch
 * parks the old texts so that setCell() can take identical ones back until the outermost
 * endUpdate() drops them.
 */
#include "platform/grid_model.h"

#include "platform/grid_sort.h"

#include <algorithm>
#include <iterator>

// Starts with two grid rows (the header row and one data row); m_texts must always hold
// gridRowCount() × m_columnCount strings, because textIndex() relies on that stride.
GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
    m_columnAlignments.resize(m_columnCount);
    m_rows.resize(2);
    m_texts.resize(2 * m_columnCount);
}

bool GridModel::contains(int col, int row) const {
    return col >= 0 && col < m_columnCount && row >= 0 && row < gridRowCount();
}

// For example, beginUpdate(), setCell(), setCell(), endUpdate() gives one beginResetModel() here
// and one endResetModel() in flushUpdate(); m_resetOpen keeps later changes of the batch from
// opening another.
bool GridModel::signalsChange() {
    if (m_batchDepth == 0) return true;
    if (!m_resetOpen) {
        beginResetModel();
        m_resetOpen = true;
    }
    return false;
}

void GridModel::cellChanged(int col, int row) {
    if (!signalsChange()) return;
    if (row < headerRows()) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    } else {
        // Data cells are signalled by model row, which is the grid row minus headerRows().
        const QModelIndex changed = index(modelRow(row), col);
        Q_EMIT dataChanged(changed, changed);
    }
}

void GridModel::setGridRowCount(int rows) {
    rows = std::max(rows, 1);
    const int old = gridRowCount();
    if (rows == old) return;
    const bool signal = signalsChange();
    if (rows > old) {
        // The range is in model rows: with a header row, growing from 3 to 5 grid rows inserts
        // model rows 2 to 3.
        if (signal) beginInsertRows({}, modelRow(old), modelRow(rows) - 1);
        m_rows.resize(rows);
        m_texts.resize(textIndex(0, rows));
        if (signal) endInsertRows();
    } else {
        if (signal) beginRemoveRows({}, modelRow(rows), modelRow(old) - 1);
        m_rows.resize(rows);
        m_texts.resize(textIndex(0, rows));
        if (signal) endRemoveRows();
    }
}

void GridModel::setGridColumnCount(int columns) {
    columns = std::max(columns, 1);
    const int old = m_columnCount;
    if (columns == old) return;
    const bool signal = signalsChange();
    if (signal) {
        if (columns > old)
            beginInsertColumns({}, old, columns - 1);
        else
            beginRemoveColumns({}, columns, old - 1);
    }
    // The row stride changes, so the texts are rebuilt: each row's first min(old, new) cells move
    // to the new stride. For example, 5 columns cut to 3 put row 1's cells 5..7 at 3..5 and drop
    // cells 8 and 9.
    std::vector<QString> texts(qsizetype(gridRowCount()) * columns);
    const int kept = std::min(old, columns);
    for (int row = 0; row < gridRowCount(); ++row)
        std::move(m_texts.begin() + textIndex(0, row), m_texts.begin() + textIndex(kept, row),
                  texts.begin() + qsizetype(row) * columns);
    m_texts = std::move(texts);
    m_columnCount = columns;
    m_columnAlignments.resize(columns);
    // Look vectors follow the column count so that lookToChange() can index any column.
    for (Row& row : m_rows)
        if (row.looks) row.looks->resize(columns);
    if (signal) {
        if (columns > old)
            endInsertColumns();
        else
            endRemoveColumns();
    }
}

// Going between 0 and 1 fixed rows moves grid row 0 in or out of the header and shifts every model
// row, so the whole model is reset.
void GridModel::setFixedRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == m_fixedRows) return;
    const bool signal = signalsChange();
    if (signal) beginResetModel();
    m_fixedRows = rows;
    if (signal) endResetModel();
}

void GridModel::setFixedColumns(int columns) {
    columns = std::max(columns, 0);
    if (columns == m_fixedColumns) return;
    // Fixed columns change only how cells are painted, so one dataChanged over every cell is
    // enough.
    m_fixedColumns = columns;
    if (signalsChange() && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, m_columnCount - 1));
}

QString GridModel::cell(int col, int row) const {
    return cellText(col, row);
}

const QString& GridModel::cellText(int col, int row) const {
    // A static empty string lets out-of-range reads still return a reference.
    static const QString none;
    return contains(col, row) ? m_texts[textIndex(col, row)] : none;
}

const GridModel::CellLook& GridModel::look(int col, int row) const {
    static const CellLook plain;
    // Rows whose looks were never set share one default look and allocate nothing.
    if (!contains(col, row) || !m_rows[row].looks) return plain;
    return (*m_rows[row].looks)[col];
}

GridModel::CellLook& GridModel::lookToChange(int col, int row) {
    std::unique_ptr<std::vector<CellLook>>& looks = m_rows[row].looks;
    if (!looks) looks = std::make_unique<std::vector<CellLook>>(m_columnCount);
    return (*looks)[col];
}

// An unchanged text returns before any signal. A text equal to the one the cell held before a
// batch clear is moved back from the parked texts; the cell is still signalled, but false tells
// the caller that its width need not be measured again.
bool GridModel::setCell(int col, int row, QString text) {
    if (!contains(col, row)) return false;
    QString& current = m_texts[textIndex(col, row)];
    if (current == text) return false;
    QString* before = textBeforeClear(col, row);
    const bool taken = before && *before == text;
    current = taken ? std::move(*before) : std::move(text);
    cellChanged(col, row);
    return !taken;
}

QString* GridModel::textBeforeClear(int col, int row) {
    if (col >= m_columnCountBeforeClear) return nullptr;
    // Parked texts keep the stride they had at the clear: with 4 columns then, cell (2, 3) is at 3
    // × 4 + 2 = 14.
    const std::size_t index = std::size_t(row) * m_columnCountBeforeClear + col;
    return index < m_textsBeforeClear.size() ? &m_textsBeforeClear[index] : nullptr;
}

void GridModel::clearCells() {
    // Only the first clear of a batch parks texts; a later clear in the same batch, or any clear
    // outside a batch, empties them in place.
    if (m_batchDepth > 0 && m_textsBeforeClear.empty()) {
        // A refill writes most texts again: those it writes the same are taken back at no cost, and
        // the grid need not measure their column again (an identical refill of 5,000 rows of 20
        // columns takes 5 ms so, 7 ms measuring every column); the others go when the batch ends.
        m_textsBeforeClear.swap(m_texts);
        m_columnCountBeforeClear = m_columnCount;
        m_texts.resize(m_textsBeforeClear.size());
    } else {
        std::fill(m_texts.begin(), m_texts.end(), QString());
    }
    // Looks, node levels, spans and fold states go as well.
    for (Row& row : m_rows)
        row = Row();
    if (!signalsChange()) return;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, m_columnCount - 1));
}

void GridModel::removeGridRow(int row) {
    if (row < 0 || row >= gridRowCount()) return;
    // The last row is emptied rather than removed, so at least one grid row always remains.
    if (gridRowCount() == 1) {
        m_rows[0] = Row();
        std::fill(m_texts.begin(), m_texts.end(), QString());
        if (!signalsChange()) return;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
        // Model row 0 exists here only when there is no header row.
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(0, m_columnCount - 1));
        return;
    }
    // Removing the header row brings row 1 up into the header: model row 0 goes.
    const int removedModelRow = std::max(modelRow(row), 0);
    const bool signal = signalsChange();
    if (signal) beginRemoveRows({}, removedModelRow, removedModelRow);
    m_rows.erase(m_rows.begin() + row);
    m_texts.erase(m_texts.begin() + textIndex(0, row), m_texts.begin() + textIndex(0, row + 1));
    if (signal) {
        endRemoveRows();
        // When the removed row was the header row, the row below now heads the columns.
        if (row < headerRows()) Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
    }
}

void GridModel::insertGridRow(int row) {
    if (row < 0 || row > gridRowCount()) return;
    // Inserting before the header row moves the old header down into model row 0.
    const int insertedModelRow = std::max(modelRow(row), 0);
    const bool signal = signalsChange();
    if (signal) beginInsertRows({}, insertedModelRow, insertedModelRow);
    m_rows.insert(m_rows.begin() + row, Row());
    // One stride of empty texts, m_columnCount of them, so the invariant on m_texts holds.
    m_texts.insert(m_texts.begin() + textIndex(0, row), m_columnCount, QString());
    if (signal) {
        endInsertRows();
        if (row < headerRows()) Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
    }
}

bool GridModel::cellBold(int col, int row) const {
    return look(col, row).bold;
}

void GridModel::setCellBold(int col, int row, bool bold) {
    if (!contains(col, row) || look(col, row).bold == bold) return;
    lookToChange(col, row).bold = bold;
    cellChanged(col, row);
}

QColor GridModel::cellBackground(int col, int row) const {
    return look(col, row).background;
}

void GridModel::setCellBackground(int col, int row, const QColor& color) {
    if (!contains(col, row) || look(col, row).background == color) return;
    lookToChange(col, row).background = color;
    cellChanged(col, row);
}

Qt::Alignment GridModel::cellAlignment(int col, int row) const {
    return look(col, row).alignment;
}

void GridModel::setCellAlignment(int col, int row, Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (!contains(col, row) || look(col, row).alignment == alignment) return;
    lookToChange(col, row).alignment = alignment;
    cellChanged(col, row);
}

Qt::Alignment GridModel::columnAlignment(int col) const {
    return col >= 0 && col < m_columnCount ? m_columnAlignments[col] : Qt::Alignment();
}

void GridModel::setColumnAlignment(int col, Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (col < 0 || col >= m_columnCount || m_columnAlignments[col] == alignment) return;
    m_columnAlignments[col] = alignment;
    if (signalsChange()) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, col), index(rowCount() - 1, col));
    }
}

int GridModel::nodeLevel(int row) const {
    return row >= 0 && row < gridRowCount() ? m_rows[row].nodeLevel : -1;
}

void GridModel::setNodeLevel(int row, int level) {
    if (row < 0 || row >= gridRowCount()) return;
    // Levels below -1 give -1, and a row leaving the tree also loses its span and fold state.
    m_rows[row].nodeLevel = std::max(level, -1);
    if (level < 0) {
        m_rows[row].nodeSpan = 0;
        m_rows[row].collapsed = false;
    }
}

void GridModel::addNode(int row, int span) {
    if (row < 0 || row >= gridRowCount()) return;
    m_rows[row].nodeLevel = 0;
    m_rows[row].nodeSpan = std::max(span, 1);
}

int GridModel::nodeSpan(int row) const {
    return row >= 0 && row < gridRowCount() && m_rows[row].nodeLevel >= 0 ? m_rows[row].nodeSpan : 0;
}

bool GridModel::isNodeCollapsed(int row) const {
    return row >= 0 && row < gridRowCount() && m_rows[row].nodeLevel >= 0 && m_rows[row].collapsed;
}

void GridModel::setNodeCollapsed(int row, bool collapsed) {
    if (row < 0 || row >= gridRowCount() || m_rows[row].nodeLevel < 0) return;
    m_rows[row].collapsed = collapsed;
    // Column 0 is where the node button is painted.
    cellChanged(0, row);
}

// Walks up, skipping rows that are no node, nodes at the row's own level or deeper when the row is
// a node, and nodes whose span ends above it. With row 2 a node of span 3, row 3 gives 2 and row 5
// (5 >= 2 + 3) keeps searching.
int GridModel::parentRow(int row) const {
    if (row <= 0 || row >= gridRowCount()) return -1;
    const int ownLevel = m_rows[row].nodeLevel;
    for (int above = row - 1; above >= 0; --above) {
        const Row& candidate = m_rows[above];
        if (candidate.nodeLevel < 0) continue;
        if (ownLevel >= 0 && candidate.nodeLevel >= ownLevel) continue;
        if (candidate.nodeSpan > 0 && row >= above + candidate.nodeSpan) continue;
        return above;
    }
    return -1;
}

void GridModel::sortRows(int col, Qt::SortOrder order) {
    const int first = std::min(m_fixedRows, gridRowCount());
    if (col < 0 || col >= m_columnCount || gridRowCount() - first < 2) return;
    QList<QString> values;
    values.reserve(gridRowCount() - first);
    for (int row = first; row < gridRowCount(); ++row)
        values.append(gridSortText(m_texts[textIndex(col, row)]));
    // permutation[position] is the offset, counted from the first sortable row, of the row that
    // goes to that position.
    const QList<int> permutation = gridSortOrder(values, order);

    const bool signal = signalsChange();
    if (signal) Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Rows and texts are moved out into buffers and then back, because moving in place would
    // overwrite rows not read yet. newGridRow maps each old grid row to its new one; with first 1
    // and permutation {2, 0, 1}, row 3 goes to 1, row 1 to 2 and row 2 to 3.
    std::vector<Row> sorted;
    sorted.reserve(permutation.size());
    std::vector<QString> sortedTexts;
    sortedTexts.reserve(m_texts.size() - textIndex(0, first));
    std::vector<int> newGridRow(gridRowCount());
    for (int row = 0; row < first; ++row)
        newGridRow[row] = row;
    for (int position = 0; position < permutation.size(); ++position) {
        const int from = first + permutation[position];
        sorted.push_back(std::move(m_rows[from]));
        std::move(m_texts.begin() + textIndex(0, from), m_texts.begin() + textIndex(0, from + 1),
                  std::back_inserter(sortedTexts));
        newGridRow[from] = first + position;
    }
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);
    std::move(sortedTexts.begin(), sortedTexts.end(), m_texts.begin() + textIndex(0, first));
    // Inside a batch the pending reset rebuilds the views, so no persistent index is moved.
    if (!signal) return;
    // Persistent indexes, which hold a selection, are moved through newGridRow so they stay on the
    // same rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(modelRow(newGridRow[gridRow(old)]), old.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridModel::beginUpdate() {
    ++m_batchDepth;
}

void GridModel::endUpdate() {
    // An endUpdate() without a beginUpdate() does nothing; the parked texts live only until the
    // outermost batch ends.
    if (m_batchDepth == 0) return;
    if (--m_batchDepth > 0) return;
    m_textsBeforeClear = {};
    m_columnCountBeforeClear = 0;
    flushUpdate();
}

void GridModel::flushUpdate() {
    // May be called mid-batch: the next change of the batch opens a new reset through
    // signalsChange().
    if (!m_resetOpen) return;
    m_resetOpen = false;
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The header row is no model row.
    return parent.isValid() ? 0 : gridRowCount() - headerRows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return cell(index.column(), gridRow(index));
}

// The header shows grid row 0 only while there is a header row.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || headerRows() == 0) return {};
    return cell(section, 0);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
