#pragma once

#include <functional>

class QWidget;

// Handlers for input that Qt offers no signal for. They run before the widget handles the event,
// which it still gets.

// Runs `handler` with the key (Qt::Key) of each key press the widget receives.
void onKeyPress(QWidget* widget, std::function<void(int key)> handler);
// Runs `handler` for each turn of the mouse wheel over the widget: 1 up, -1 down.
void onWheel(QWidget* widget, std::function<void(int direction)> handler);
// Runs `handler` when the user releases the left mouse button over the widget.
void onLeftClick(QWidget* widget, std::function<void()> handler);
// Runs `handler` when the widget loses the keyboard focus.
void onFocusOut(QWidget* widget, std::function<void()> handler);
