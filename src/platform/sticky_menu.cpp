#include "platform/sticky_menu.h"

#include <QMouseEvent>

StickyMenu::StickyMenu(QWidget* parent) : QMenu(parent) {
    connect(this, &QMenu::triggered, this,
            [this](QAction* action) { Q_EMIT itemClicked(int(actions().indexOf(action))); });
}

void StickyMenu::mouseReleaseEvent(QMouseEvent* event) {
    QAction* action = actionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && action && action->isCheckable() && action->isEnabled() &&
        !action->menu()) {
        // Triggering the item itself, rather than letting the menu do it, keeps the menu open.
        action->trigger();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
