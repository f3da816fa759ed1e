/*
 * Attaches input handlers to a widget through event filters. Each on… function creates an
 * InputHook that is a child of the widget, so the widget owns it and deletes it along with itself;
 * the hook watches for one event type and translates the event into the handler's arguments.
 */
#include "platform/user_input_hooks.h"

#include "platform/handler_guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

class InputHook : public QObject {
public:
    InputHook(QWidget* widget, QEvent::Type type, std::function<void(QEvent*)> handler)
        : QObject(widget), m_type(type), m_handler(std::move(handler)) {
        // The filter is installed in the constructor, so the hook starts watching as soon as it
        // exists.
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type) runGuarded([&] { m_handler(event); });
        // The base filter lets the event through, so the widget still handles it after the handler
        // has run.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_handler;
};

} // namespace

void onKeyPress(QWidget* widget, std::function<void(int key)> handler) {
    new InputHook(widget, QEvent::KeyPress, [handler = std::move(handler)](QEvent* event) {
        handler(static_cast<QKeyEvent*>(event)->key());
    });
}

void onWheel(QWidget* widget, std::function<void(int direction)> handler) {
    new InputHook(widget, QEvent::Wheel, [handler = std::move(handler)](QEvent* event) {
        // A vertical delta of zero, as with a purely sideways scroll, counts as up (1).
        handler(static_cast<QWheelEvent*>(event)->angleDelta().y() >= 0 ? 1 : -1);
    });
}

void onLeftClick(QWidget* widget, std::function<void()> handler) {
    // Fires on the release, not the press, and only for the left button.
    new InputHook(widget, QEvent::MouseButtonRelease, [handler = std::move(handler)](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) handler();
    });
}

void onFocusOut(QWidget* widget, std::function<void()> handler) {
    new InputHook(widget, QEvent::FocusOut, [handler = std::move(handler)](QEvent*) { handler(); });
}
