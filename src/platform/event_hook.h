#pragma once

#include "platform/handler_guard.h"

#include <QEvent>
#include <QObject>
#include <functional>

// Lets a page handle key and wheel events of a control it does not subclass: the handler sees each
// event of `watched` first and returns true when it used it. The hook lives as long as the control.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> handler)
        : QObject(watched), m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        bool used = false;
        runGuarded([&] { used = m_handler(event); });
        return used;
    }

private:
    std::function<bool(QEvent*)> m_handler;
};
