#include "platform/grid.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cstdint>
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
    if (text.isEmpty()) return 0;
    RowLooks looks;
    return dataCellWidth(text, dataCellBold(col, row, looks));
}

namespace {

// What one column's measuring pass has seen so far.
class ColumnMeasure {
public:
    // Cells with markup are measured whole (their texts recur: a picture, an employer's colour);
    // of the plain ones, only the widest by their quick width, in each font: a bold font the
    // platform makes up may be wider than its advances say.
    template <typename MeasureWhole>
    void see(const QString& text, int row, bool bold, CharAdvances& advances, MeasureWhole&& measureWhole) {
        const std::optional<int> quick = quickWidth(text, bold, advances);
        if (!quick) {
            widest = std::max(widest, markupWidth(text, bold, measureWhole));
            return;
        }
        WidestFirst& candidates = widestPlain[bold ? 1 : 0];
        if (int(candidates.size()) == measuredPlainCells && candidates.top().quickWidth >= *quick) return;
        candidates.push({*quick, row});
        if (int(candidates.size()) > measuredPlainCells) candidates.pop();
    }

    // The widest width seen, once the plain candidates are measured whole.
    template <typename MeasureRow> int finish(MeasureRow&& measureRow) {
        for (const bool bold : {false, true}) {
            for (WidestFirst& candidates = widestPlain[bold ? 1 : 0]; !candidates.empty(); candidates.pop())
                widest = std::max(widest, measureRow(candidates.top().row, bold));
        }
        return widest;
    }

    int widest = 0;

private:
    // A column's plain texts often share one string (a structure's name down its events): its quick
    // width is kept by address, the grid's texts staying as they are during the pass.
    std::optional<int> quickWidth(const QString& text, bool bold, CharAdvances& advances) {
        const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
        KnownQuickWidth& known = m_quickWidths[(address >> 4) % m_quickWidths.size()];
        if (known.data == text.constData() && known.size == text.size() && known.bold == bold)
            return known.width;
        const std::optional<int> width = plainCellWidth(text, bold, advances);
        known = {text.constData(), text.size(), bold, width};
        return width;
    }

    // Markup cells of a column mostly share a few texts (a tick, an employer): those are known by
    // their address, without hashing them, while the grid's texts stay as they are.
    template <typename MeasureWhole>
    int markupWidth(const QString& text, bool bold, MeasureWhole&& measureWhole) {
        for (const SharedText& shared : m_sharedTexts)
            if (shared.data == text.constData() && shared.size == text.size() && shared.bold == bold)
                return shared.width;
        const int width = measureWhole(text, bold);
        m_sharedTexts[m_nextShared++ % m_sharedTexts.size()] = {text.constData(), text.size(), bold, width};
        return width;
    }

    struct Candidate {
        int quickWidth;
        int row;
        bool operator>(const Candidate& other) const { return quickWidth > other.quickWidth; }
    };
    using WidestFirst = std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>>;
    WidestFirst widestPlain[2];
    struct SharedText {
        const QChar* data = nullptr;
        qsizetype size = 0;
        bool bold = false;
        int width = 0;
    };
    std::array<SharedText, 8> m_sharedTexts;
    struct KnownQuickWidth {
        const QChar* data = nullptr;
        qsizetype size = 0;
        bool bold = false;
        std::optional<int> width;
    };
    std::array<KnownQuickWidth, 64> m_quickWidths;
    std::size_t m_nextShared = 0;
};

} // namespace

std::vector<int> Grid::contentWidths(const std::vector<int>& columns, const std::vector<bool>& whole,
                                     RowLooks& looks, CharAdvances& advances) {
    std::vector<ColumnMeasure> measures(columns.size());
    const int firstDataRow = std::min(m_model->headerRows(), rowCount());
    for (int row = 0; row < firstDataRow; ++row)
        for (std::size_t index = 0; index < columns.size(); ++index)
            measures[index].widest = std::max(measures[index].widest, titleCellWidth(columns[index], row));
    const auto measureWhole = [this](const QString& text, bool bold) { return dataCellWidth(text, bold); };
    // A rule's look may change with no text changing: its rows are all measured.
    const bool everyRow = m_toFit.everyRow || m_rowLook;
    const bool someWhole = std::find(whole.begin(), whole.end(), true) != whole.end();
    // Row after row: the texts of a row were made together and lie close together in memory.
    for (int row = firstDataRow; row < rowCount(); ++row) {
        const bool newTexts = everyRow || (row < int(m_toFit.rows.size()) && m_toFit.rows[row]);
        if (!newTexts && !someWhole) continue;
        const QString* texts = m_model->rowTexts(row);
        // Most rows have no look of their own nor a rule for one: none of their cells is bold.
        const bool plainRow = !m_rowLook && !m_model->rowHasLooks(row);
        for (std::size_t index = 0; index < columns.size(); ++index) {
            const QString& text = texts[columns[index]];
            if (text.isEmpty() || !(newTexts || whole[index])) continue;
            const bool bold = !plainRow && dataCellBold(columns[index], row, looks);
            measures[index].see(text, row, bold, advances, measureWhole);
        }
    }
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (std::size_t index = 0; index < columns.size(); ++index)
        widths.push_back(measures[index].finish(
            [&](int row, bool bold) { return dataCellWidth(m_model->cellText(columns[index], row), bold); }));
    return widths;
}

void Grid::widenColumn(int col, int width) {
    if (col >= m_header->count() || m_view->isColumnHidden(col) || floorWidth(col) >= width) return;
    raiseFloor(col, width);
    spreadSpareWidth();
}

void Grid::fitColumnToCell(int col, int row) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) return;
    if (!m_model->isUpdating()) {
        widenColumn(col, cellContentWidth(col, row));
        return;
    }
    const bool whole = columnMarkedWhole(col);
    markColumnToFit(col, whole);
    if (whole) return;
    if (int(m_toFit.rows.size()) <= row) m_toFit.rows.resize(rowCount(), false);
    m_toFit.rows[row] = true;
}

void Grid::markColumnToFit(int col, bool whole) {
    if (int(m_toFit.columns.size()) < columnCount()) m_toFit.columns.resize(columnCount(), false);
    m_toFit.columns[col] = true;
    if (whole) markColumnWhole(col);
}

void Grid::markColumnWhole(int col) {
    if (int(m_toFit.wholeColumns.size()) < columnCount()) m_toFit.wholeColumns.resize(columnCount(), false);
    m_toFit.wholeColumns[col] = true;
}

void Grid::rowsMovedInBatch() {
    if (m_model->isUpdating()) m_toFit.everyRow = true;
}

void Grid::fitColumnsToContent(bool allColumns) {
    if (allColumns) {
        // Fonts or pictures changed: every cell is measured again.
        m_cellTextWidths[0].clear();
        m_cellTextWidths[1].clear();
        m_titleTextWidths[0].clear();
        m_titleTextWidths[1].clear();
        for (int col = 0; col < columnCount(); ++col)
            markColumnToFit(col, true);
    }
    if (m_model->isUpdating()) return;
    // Hidden columns are measured when they are shown (setColumnWidth).
    const int columns = std::min({columnCount(), int(m_toFit.columns.size()), int(m_header->count())});
    std::vector<int> measured;
    std::vector<bool> whole;
    for (int col = 0; col < columns; ++col) {
        if (!m_toFit.columns[col] || m_view->isColumnHidden(col)) continue;
        measured.push_back(col);
        whole.push_back(columnMarkedWhole(col));
    }
    if (!measured.empty()) {
        RowLooks looks;
        CharAdvances advances(m_view->font());
        const std::vector<int> widths = contentWidths(measured, whole, looks, advances);
        for (std::size_t index = 0; index < measured.size(); ++index)
            widenColumn(measured[index], widths[index]);
    }
    // Whole marks of shown columns not measured wait for their next writing; a hidden column is
    // measured whole when shown (setColumnWidth).
    for (int col = 0; col < int(m_toFit.wholeColumns.size()); ++col)
        if (col < m_header->count() && (m_view->isColumnHidden(col) ||
                                        std::find(measured.begin(), measured.end(), col) != measured.end()))
            m_toFit.wholeColumns[col] = false;
    m_toFit.columns.clear();
    m_toFit.rows.clear();
    m_toFit.everyRow = false;
}
