#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class Grid;

// Watches a grid's viewport for the mouse gestures of a row drag (see Grid::setRowDragSource). The
// drag runs inside the program, with the mouse: while it lasts the application's events are watched
// for the release that drops the row and for Escape, which cancels it.
class RowDragTracker : public QObject {
    Q_OBJECT
public:
    explicit RowDragTracker(Grid* grid);
    ~RowDragTracker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(int row);
    // Ends the running drag: drops the row on the grid at `globalPoint` (when `receiver`, the widget
    // the release went to, or the widget under the point is a grid taking it), then reports the end.
    void finish(const QPoint& globalPoint, QObject* receiver, bool cancelled);

    Grid* m_grid;
    QPoint m_pressPoint;
    int m_pressRow = -1;
    bool m_dragging = false;
};
