#include "platform/window_stacking.h"

#include <QWidget>
#include <QWindow>

void stackAbove(QWidget* window, QWidget* opener) {
    QWidget* top = opener ? opener->window() : nullptr;
    if (!window || !top || top == window) return;
    const bool onTop = top->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing the flags re-creates the native window: only when they differ, and before the
    // transient parent is set on the window that results.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop && !window->isVisible())
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->winId();
    top->winId();
    // Qt lets a window through a modal one when the modal window is among its transient parents.
    window->windowHandle()->setTransientParent(top->windowHandle());
}
