#pragma once

class QWidget;

// Makes the combo boxes and spin boxes (date pickers included) inside `root`, and `root` itself when it
// is one, ignore the mouse wheel unless they have the keyboard focus: scrolling over a page never
// changes a value by accident, and the wheel scrolls what lies under the control instead. Controls
// created inside `root` afterwards need another call.
void installWheelGuard(QWidget* root);
