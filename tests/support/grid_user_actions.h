#pragma once

#include "platform/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

// Resizes a column as the user's drag on the header border does: the grid takes it for the user's.
inline void dragColumnWidth(Grid& grid, int col, int width) {
    grid.view()->horizontalHeader()->resizeSection(col, width);
}

// The centre of a data row's first shown cell, in the grid's viewport.
inline QPoint gridRowPoint(const Grid& grid, int row) {
    QTableView* view = grid.view();
    int col = 0;
    while (col + 1 < grid.columnCount() && grid.columnWidth(col) == 0)
        ++col;
    return view->visualRect(view->model()->index(row - (grid.fixedRows() > 0 ? 1 : 0), col)).center();
}

// Drags a row of `source` with the mouse and releases it over a row of `target` (the grid's own
// viewport is pressed, moved and released as a user's mouse does).
inline void dragGridRow(Grid& source, int sourceRow, Grid& target, int targetRow) {
    QWidget* from = source.view()->viewport();
    QWidget* to = target.view()->viewport();
    const QPoint start = gridRowPoint(source, sourceRow);
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(from, start + QPoint(0, QApplication::startDragDistance() + 2));
    const QPoint end = gridRowPoint(target, targetRow);
    QTest::mouseMove(to, end);
    QTest::mouseRelease(to, Qt::LeftButton, Qt::NoModifier, end);
}
