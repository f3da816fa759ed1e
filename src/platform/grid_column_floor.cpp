#include "platform/grid.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <utility>

namespace {

// The view draws its grid line inside the column.
constexpr int gridLine = 1;

// Of a column's plain cells, only the widest few by their quick width are measured exactly, in each
// font: a quick width (the sum of the characters' advances) misses only kerning and rounding, and a
// bold font the platform makes up may be wider than its advances say. Laying out every distinct
// text (about 3 µs each) made the first fill of a five-thousand-contract list three times as long.
class WidestPlainCells {
public:
    void see(int quickWidth, int row) {
        if (int(m_rows.size()) == kept && m_rows.top().quickWidth >= quickWidth) return;
        m_rows.push({quickWidth, row});
        if (int(m_rows.size()) > kept) m_rows.pop();
    }

    // The rows kept, emptied.
    std::vector<int> takeRows() {
        std::vector<int> rows;
        for (; !m_rows.empty(); m_rows.pop())
            rows.push_back(m_rows.top().row);
        return rows;
    }

private:
    static constexpr int kept = 8;
    struct Cell {
        int quickWidth;
        int row;
        bool operator>(const Cell& other) const { return quickWidth > other.quickWidth; }
    };
    // The narrowest kept on top.
    std::priority_queue<Cell, std::vector<Cell>, std::greater<>> m_rows;
};

} // namespace

std::optional<RowLook> Grid::measuredRowLook(int row) const {
    if (!m_rowLook || row < fixedRows()) return std::nullopt;
    return m_rowLook(row);
}

bool Grid::dataCellBold(int col, int row, const std::optional<RowLook>& look) const {
    if (look && col >= fixedColumns() && (look->columns.isEmpty() || look->columns.contains(col)))
        return look->bold;
    return m_model->cellBold(col, row);
}

int Grid::titleCellWidth(int col, int row) {
    const QString& text = m_model->cellText(col, row);
    if (text.isEmpty()) return 0;
    const bool bold = m_model->cellBold(col, row);
    // Each fill writes the same titles again: each is laid out once.
    QHash<QString, int>& known = m_titleTextWidths[bold ? 1 : 0];
    auto found = known.constFind(text);
    if (found == known.constEnd()) {
        QFont font = m_header->font();
        font.setBold(bold);
        found =
            known.insert(text, cellHtmlWidth(m_htmlCache.parsed(text), font, m_pictures, defaultRowHeight));
    }
    const bool sortable =
        m_sortOnHeaderClick && (m_sortableColumns.isEmpty() || m_sortableColumns.contains(col));
    const int room = sortable || col == m_sortColumn ? sortIndicatorRoom() : 0;
    return *found + room + gridLine;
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
    return text.isEmpty() ? 0 : dataCellWidth(text, dataCellBold(col, row, measuredRowLook(row)));
}

std::vector<int> Grid::contentWidths(const std::vector<int>& columns) {
    std::vector<int> widths(columns.size(), 0);
    const int firstDataRow = std::min(m_model->headerRows(), rowCount());
    for (int row = 0; row < firstDataRow; ++row)
        for (std::size_t index = 0; index < columns.size(); ++index)
            widths[index] = std::max(widths[index], titleCellWidth(columns[index], row));
    // Row after row: the texts of a row were made together and lie close together in memory.
    std::vector<std::array<WidestPlainCells, 2>> widestPlain(columns.size());
    CharAdvances advances(m_view->font());
    for (int row = firstDataRow; row < rowCount(); ++row) {
        const QString* texts = m_model->rowTexts(row);
        // The rule is asked once per row, and only for a row with a text to measure.
        std::optional<RowLook> look;
        bool lookAsked = false;
        for (std::size_t index = 0; index < columns.size(); ++index) {
            const int col = columns[index];
            const QString& text = texts[col];
            if (text.isEmpty()) continue;
            if (!std::exchange(lookAsked, true)) look = measuredRowLook(row);
            const bool bold = dataCellBold(col, row, look);
            if (const std::optional<int> quick = plainCellWidth(text, bold, advances))
                widestPlain[index][bold ? 1 : 0].see(*quick, row);
            else
                widths[index] = std::max(widths[index], dataCellWidth(text, bold));
        }
    }
    for (std::size_t index = 0; index < columns.size(); ++index)
        for (const bool bold : {false, true})
            for (const int row : widestPlain[index][bold ? 1 : 0].takeRows())
                widths[index] =
                    std::max(widths[index], dataCellWidth(m_model->cellText(columns[index], row), bold));
    return widths;
}

void Grid::widenColumn(int col, int width) {
    if (col >= m_header->count() || m_view->isColumnHidden(col) || floorWidth(col) >= width) return;
    raiseFloor(col, width);
    spreadSpareWidth();
}

void Grid::fitColumnToCell(int col, int row) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) return;
    if (m_model->isUpdating())
        markColumnToFit(col);
    else
        widenColumn(col, cellContentWidth(col, row));
}

void Grid::markColumnToFit(int col) {
    if (int(m_columnsToFit.size()) < columnCount()) m_columnsToFit.resize(columnCount(), false);
    m_columnsToFit[col] = true;
}

void Grid::fitColumnsToContent(bool allColumns) {
    if (allColumns) {
        // Fonts or pictures changed: every cell is measured again.
        m_cellTextWidths[0].clear();
        m_cellTextWidths[1].clear();
        m_titleTextWidths[0].clear();
        m_titleTextWidths[1].clear();
        for (int col = 0; col < columnCount(); ++col)
            markColumnToFit(col);
    }
    if (m_model->isUpdating()) return;
    // Hidden columns are measured when they are shown (setColumnWidth).
    const int columns = std::min({columnCount(), int(m_columnsToFit.size()), int(m_header->count())});
    std::vector<int> measured;
    for (int col = 0; col < columns; ++col)
        if (m_columnsToFit[col] && !m_view->isColumnHidden(col)) measured.push_back(col);
    m_columnsToFit.clear();
    if (measured.empty()) return;
    const std::vector<int> widths = contentWidths(measured);
    for (std::size_t index = 0; index < measured.size(); ++index)
        widenColumn(measured[index], widths[index]);
}
