#pragma once

class QWidget;

// Makes the combo boxes and spin boxes (date pickers included) of `widget` and its children ignore
// the mouse wheel unless they have the keyboard focus, so that scrolling a page never changes a value
// by accident. Widgets created later are not covered: call it once a page is built.
void installWheelGuard(QWidget* widget);
