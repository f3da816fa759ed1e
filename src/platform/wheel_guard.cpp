#include "platform/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && !widget->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

bool takesWheel(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

void guard(QWidget* widget, WheelGuard* filter) {
    // A wheel turn must not give the focus either, or the next turn would change the value.
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(filter);
}

} // namespace

void installWheelGuard(QWidget* widget) {
    if (!widget) return;
    auto* filter = new WheelGuard(widget);
    if (takesWheel(widget)) guard(widget, filter);
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (takesWheel(child)) guard(child, filter);
}
