/*
 * Runs an in-program row drag between grids and decides which grid rows folding hides. A left
 * press on a drag-source grid's viewport records the row and point; a move past the start drag
 * distance calls start, which widens the filter to the whole application and sets a drag cursor;
 * the release or Escape then calls finish, which finds the target grid, emits rowDropped on it and
 * rowDragEnded on the source. Grid rows here include the header rows, so view rows are shifted by
 * headerRows. applyNodeFolding recomputes the hidden rows from collapsed nodes and from rows kept
 * out of view.
 */
#include "platform/grid_row_drag.h"

#include "platform/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

// The grid whose viewport holds the widget, if any.
Grid* gridOf(QObject* object) {
    // Walks up to the nearest grid ancestor, then checks that the widget lies inside that grid's
    // viewport; a widget elsewhere in that grid gives nullptr rather than an outer grid.
    for (QObject* current = object; current; current = current->parent()) {
        auto* grid = qobject_cast<Grid*>(current);
        if (grid) {
            QWidget* viewport = grid->view()->viewport();
            for (QObject* inner = object; inner; inner = inner->parent())
                if (inner == viewport) return grid;
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

RowDragTracker::RowDragTracker(Grid* grid) : QObject(grid), m_grid(grid) {}

RowDragTracker::~RowDragTracker() {
    // Only a running drag holds the application-wide filter and the override cursor that must be
    // undone.
    if (m_dragging) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

bool RowDragTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Presses during a drag are ignored so the running drag keeps its source row, and only
        // presses on this grid's own viewport can begin one.
        if (m_dragging || watched != m_grid->view()->viewport()) break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // -1 when the press is not a left one or the grid is not a drag source, so no later move
        // can start a drag.
        m_pressRow = mouse->button() == Qt::LeftButton && m_grid->isRowDragSource()
                         ? m_grid->rowAtViewportPoint(mouse->position().toPoint())
                         : -1;
        m_pressPoint = mouse->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves during a drag are swallowed, so the widgets under the mouse never see them.
        if (m_dragging) return true;
        if (m_pressRow < 0 || !(mouse->buttons() & Qt::LeftButton)) break;
        // Example: with a start drag distance of 10, a move of (4, 5) from the press point
        // (Manhattan length 9) does nothing, while (6, 5) gives 11 and starts the drag.
        if ((mouse->globalPosition().toPoint() - m_pressPoint).manhattanLength() <
            QApplication::startDragDistance())
            break;
        start(m_pressRow);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The release goes on to its widget, so that the press that began the drag is closed there.
        if (m_dragging) finish(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), watched, false);
        // Clearing the row on every release stops a later move from starting a drag from an old
        // press.
        m_pressRow = -1;
        break;
    case QEvent::KeyPress:
        if (m_dragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // A cancelled drag looks up no target, and the Escape key is swallowed.
            finish({}, nullptr, true);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void RowDragTracker::start(int row) {
    m_dragging = true;
    m_pressRow = row;
    // The application-wide filter sees the release wherever it lands, even on another grid.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    Q_EMIT m_grid->rowDragStarted(row);
}

void RowDragTracker::finish(const QPoint& globalPoint, QObject* receiver, bool cancelled) {
    // The tracker is made idle and the filter and cursor are undone before any signal is emitted,
    // so a slot finds no drag running.
    m_dragging = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    const int sourceRow = m_pressRow;
    m_pressRow = -1;
    bool dropped = false;
    if (!cancelled) {
        // The widget under the release point is tried first; the widget that received the release
        // is the fallback.
        Grid* target = gridOf(QApplication::widgetAt(globalPoint));
        if (!target) target = gridOf(receiver);
        if (target && target->acceptsRowDropFrom(m_grid)) {
            const int dropRow =
                target->rowAtViewportPoint(target->view()->viewport()->mapFromGlobal(globalPoint));
            if (dropRow >= 0) target->setCurrentRow(dropRow);
            dropped = true;
            Q_EMIT target->rowDropped(m_grid, sourceRow, dropRow);
        }
    }
    // Emitted once for each drag, whether it dropped, missed or was cancelled.
    Q_EMIT m_grid->rowDragEnded(dropped);
}

int Grid::rowAtViewportPoint(const QPoint& point) const {
    // rowAt gives a view row, -1 outside any row; adding the header rows makes it a grid row, e.g.
    // view row 0 with 1 header row is grid row 1.
    const int modelRow = m_view->rowAt(point.y());
    return modelRow < 0 ? -1 : modelRow + m_model->headerRows();
}

void Grid::setRowDragSource(bool enabled) {
    m_dragSource = enabled;
}

void Grid::setAcceptsRowDrops(bool accepts, bool ownRowsToo) {
    m_acceptsDrops = accepts;
    // Own-row drops need drops to be accepted at all: setAcceptsRowDrops(false, true) leaves both
    // off.
    m_acceptsOwnDrops = accepts && ownRowsToo;
}

bool Grid::acceptsRowDropFrom(const Grid* source) const {
    return m_acceptsDrops && (source != this || m_acceptsOwnDrops);
}

void Grid::collapseNode(int row) {
    if (!isNode(row)) return;
    // Only collapsing sets this flag; once it is set, applyNodeFolding runs its pass on every
    // later call.
    m_foldingUsed = true;
    m_model->setNodeCollapsed(row, true);
    applyNodeFolding();
}

void Grid::expandNode(int row) {
    if (!isNode(row)) return;
    m_model->setNodeCollapsed(row, false);
    applyNodeFolding();
}

void Grid::collapseAll() {
    for (int row = fixedRows(); row < rowCount(); ++row)
        if (isNode(row)) {
            m_foldingUsed = true;
            m_model->setNodeCollapsed(row, true);
        }
    applyNodeFolding();
}

bool Grid::isNodeCollapsed(int row) const {
    return m_model->isNodeCollapsed(row);
}

bool Grid::isRowShown(int row) const {
    if (row < 0 || row >= rowCount()) return false;
    // Fixed rows always count as shown; any other row asks the view about the model row it maps
    // to.
    return row < fixedRows() || !m_view->isRowHidden(m_model->modelRow(row));
}

void Grid::keepRowOutOfView(int row) {
    m_rowsOutOfView.insert(row);
    applyNodeFolding();
}

void Grid::applyNodeFolding() {
    // No row is hidden until a node has been collapsed or a row kept out of view, so the pass is
    // skipped until then, and also while the model is updating.
    if ((!m_foldingUsed && m_rowsOutOfView.isEmpty()) || m_model->isUpdating()) return;
    // m_programmatic stays true for the whole pass and gets its old value back afterwards.
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    int hiddenUntil = -1;
    for (int row = fixedRows(); row < rowCount(); ++row) {
        // Example: a shown node at row 3, collapsed with span 4, sets hiddenUntil to 7 and hides
        // rows 4 to 6; a collapsed node inside that range is itself hidden and does not extend it.
        const bool hide = row < hiddenUntil || m_rowsOutOfView.contains(row);
        const int modelRow = m_model->modelRow(row);
        // Only rows whose hidden state changes are touched.
        if (hide != m_view->isRowHidden(modelRow)) m_view->setRowHidden(modelRow, hide);
        if (!hide && isNodeCollapsed(row)) hiddenUntil = row + m_model->nodeSpan(row);
    }
}
