#include "platform/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
public:
    static WheelGuard& instance() {
        static WheelGuard guard;
        return guard;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->hasFocus()) return false;
        // Ignored and filtered out: Qt then hands the wheel to the parent, which scrolls.
        event->ignore();
        return true;
    }
};

bool isGuarded(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

void guard(QWidget* widget) {
    // A wheel-focus control would take the focus from the wheel before the filter sees it.
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
    widget->removeEventFilter(&WheelGuard::instance());
    widget->installEventFilter(&WheelGuard::instance());
}

} // namespace

void installWheelGuard(QWidget* root) {
    if (!root) return;
    if (isGuarded(root)) guard(root);
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (isGuarded(child)) guard(child);
}
