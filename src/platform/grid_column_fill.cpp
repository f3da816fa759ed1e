/*
 * Keeps the widths the grid asks for (-1 meaning the header default) and the cell floors apart
 * from the sizes on screen. spreadSpareWidth turns them, through columnWidth, into header sizes
 * stretched to fill the viewport, and eventFilter repeats this on each viewport resize.
 */
#include "platform/grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>
#include <algorithm>

int Grid::askedWidth(int col) const {
    const int asked = col < m_askedWidths.size() ? m_askedWidths.at(col) : -1;
    return asked >= 0 ? asked : m_header->defaultSectionSize();
}

void Grid::rememberAskedWidth(int col, int width) {
    while (m_askedWidths.size() <= col)
        m_askedWidths.append(-1);
    m_askedWidths[col] = width;
}

int Grid::floorWidth(int col) const {
    return col < m_floorWidths.size() ? m_floorWidths.at(col) : 0;
}

void Grid::raiseFloor(int col, int width) {
    while (m_floorWidths.size() <= col)
        m_floorWidths.append(0);
    m_floorWidths[col] = std::max(m_floorWidths.at(col), width);
}

void Grid::adoptShownWidths() {
    // Hidden columns keep their asked width instead of their shown 0.
    for (int col = 0; col < m_header->count(); ++col)
        if (!m_header->isSectionHidden(col)) rememberAskedWidth(col, m_header->sectionSize(col));
    // The user's width holds, even below the cells, until the next fill measures them again.
    m_floorWidths.clear();
}

void Grid::spreadSpareWidth() {
    // Marks the resizes below as made by code, restored on every way out.
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    int asked = 0;
    int lastShown = -1;
    for (int col = 0; col < m_header->count(); ++col) {
        if (m_header->isSectionHidden(col)) continue;
        asked += columnWidth(col);
        lastShown = col;
    }
    if (lastShown < 0 || asked <= 0) return;
    const int room = m_view->viewport()->width();
    // With a room of 400 and widths of 100 and 50, the first column gets 266 and the last 400 -
    // 266 = 134; without spare room, each column keeps its width.
    const double factor = room > asked ? static_cast<double>(room) / asked : 1.0;
    int given = 0;
    for (int col = 0; col <= lastShown; ++col) {
        if (m_header->isSectionHidden(col)) continue;
        // The last column takes what rounding left, so that the columns end at the grid's edge.
        const int width = col == lastShown && factor > 1.0 ? room - given
                                                           : static_cast<int>(columnWidth(col) * factor);
        given += width;
        if (m_header->sectionSize(col) != width) m_header->resizeSection(col, width);
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) spreadSpareWidth();
    return QWidget::eventFilter(watched, event);
}
