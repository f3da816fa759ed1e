#include "platform/grid.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <queue>

namespace {

// The view draws its grid line inside the column.
constexpr int gridLine = 1;
// A long column's plain cells measured whole: the widest by their quick width. Quick widths miss
// only kerning, so a few suffice.
constexpr int measuredPlainCells = 8;

} // namespace

const std::optional<RowLook>& Grid::rowLookOf(RowLooks& looks, int row) const {
    static const std::optional<RowLook> none;
    if (!m_rowLook || row < 0) return none;
    if (row >= int(looks.asked.size())) {
        looks.asked.resize(rowCount(), false);
        looks.looks.resize(rowCount());
    }
    if (!looks.asked[row]) {
        looks.looks[row] = m_rowLook(row);
        looks.asked[row] = true;
    }
    return looks.looks[row];
}

bool Grid::dataCellBold(int col, int row, RowLooks& looks) const {
    if (row >= fixedRows() && col >= fixedColumns()) {
        const std::optional<RowLook>& look = rowLookOf(looks, row);
        if (look && (look->columns.isEmpty() || look->columns.contains(col))) return look->bold;
    }
    return m_model->cellBold(col, row);
}

int Grid::titleCellWidth(int col, int row) {
    const QString& text = m_model->cellText(col, row);
    if (text.isEmpty()) return 0;
    QFont font = m_header->font();
    font.setBold(m_model->cellBold(col, row));
    const bool sortable =
        m_sortOnHeaderClick && (m_sortableColumns.isEmpty() || m_sortableColumns.contains(col));
    const int room = sortable || col == m_sortColumn ? sortIndicatorRoom() : 0;
    return cellHtmlWidth(m_htmlCache.parsed(text), font, m_pictures, defaultRowHeight) + room + gridLine;
}

int Grid::dataCellWidth(const QString& text, bool bold) {
    if (text.isEmpty()) return 0;
    // Cell texts recur down a long list: each is measured once.
    QHash<QString, int>& known = m_cellTextWidths[bold ? 1 : 0];
    if (const auto found = known.constFind(text); found != known.constEnd()) return *found;
    QFont font = m_view->font();
    font.setBold(bold);
    const int width = cellHtmlWidth(m_htmlCache.parsed(text), font, m_pictures, defaultRowHeight) + gridLine;
    if (known.size() > 50000) known.clear();
    known.insert(text, width);
    return width;
}

int Grid::cellContentWidth(int col, int row) {
    if (row < m_model->headerRows()) return titleCellWidth(col, row);
    const QString& text = m_model->cellText(col, row);
    if (text.isEmpty()) return 0;
    RowLooks looks;
    return dataCellWidth(text, dataCellBold(col, row, looks));
}

int Grid::contentWidth(int col, RowLooks& looks, CharAdvances& advances) {
    int widest = 0;
    const int firstDataRow = std::min(m_model->headerRows(), rowCount());
    for (int row = 0; row < firstDataRow; ++row)
        widest = std::max(widest, titleCellWidth(col, row));
    // Cells with markup are measured whole (their texts recur: a picture, an employer's colour);
    // of the plain ones, only the widest by their quick width, in each font: a bold font the
    // platform makes up may be wider than its advances say.
    struct Candidate {
        int quickWidth;
        int row;
        bool operator>(const Candidate& other) const { return quickWidth > other.quickWidth; }
    };
    using WidestFirst = std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>>;
    WidestFirst widestPlain[2];
    for (int row = firstDataRow; row < rowCount(); ++row) {
        const QString& text = m_model->cellText(col, row);
        if (text.isEmpty()) continue;
        const bool bold = dataCellBold(col, row, looks);
        const std::optional<int> quick = plainCellWidth(text, bold, advances);
        if (!quick) {
            widest = std::max(widest, dataCellWidth(text, bold));
            continue;
        }
        WidestFirst& candidates = widestPlain[bold ? 1 : 0];
        if (int(candidates.size()) == measuredPlainCells && candidates.top().quickWidth >= *quick) continue;
        candidates.push({*quick, row});
        if (int(candidates.size()) > measuredPlainCells) candidates.pop();
    }
    for (const bool bold : {false, true}) {
        for (WidestFirst& candidates = widestPlain[bold ? 1 : 0]; !candidates.empty(); candidates.pop())
            widest = std::max(widest, dataCellWidth(m_model->cellText(col, candidates.top().row), bold));
    }
    return widest;
}

void Grid::widenColumn(int col, int width) {
    if (col >= m_header->count() || m_view->isColumnHidden(col) || floorWidth(col) >= width) return;
    raiseFloor(col, width);
    spreadSpareWidth();
}

void Grid::fitColumnToCell(int col, int row) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) return;
    if (m_model->isUpdating()) {
        if (m_columnsToFit.size() < columnCount()) m_columnsToFit.resize(columnCount(), false);
        m_columnsToFit[col] = true;
        return;
    }
    widenColumn(col, cellContentWidth(col, row));
}

void Grid::fitColumnsToContent(bool allColumns) {
    if (allColumns) {
        // Fonts or pictures changed: every cell is measured again.
        m_cellTextWidths[0].clear();
        m_cellTextWidths[1].clear();
        m_columnsToFit = QList<bool>(columnCount(), true);
    }
    if (m_model->isUpdating()) return;
    // Hidden columns are measured when they are shown (setColumnWidth).
    const int columns = std::min({columnCount(), int(m_columnsToFit.size()), int(m_header->count())});
    RowLooks looks;
    std::optional<CharAdvances> advances;
    for (int col = 0; col < columns; ++col) {
        if (!m_columnsToFit[col] || m_view->isColumnHidden(col)) continue;
        if (!advances) advances.emplace(m_view->font());
        widenColumn(col, contentWidth(col, looks, *advances));
    }
    m_columnsToFit.clear();
}
