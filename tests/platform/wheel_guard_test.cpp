/*
 * Checks that installWheelGuard stops the mouse wheel from changing a window's combo box and date
 * edit unless that control has the focus. Each test builds its own Form. The unguarded form first
 * proves that one wheel notch does move a combo, so the guarded results mean something.
 */
#include "platform/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One notch of the wheel turned towards the user over the widget.
void turnWheelDown(QWidget* widget) {
    // One notch is an angle delta of -120, sent directly to the widget at its centre; on a combo
    // it selects the next item.
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

struct Form {
    // The layout, combo and date edit are all children of window, which deletes them with itself.
    Form() {
        auto* layout = new QVBoxLayout(&window);
        combo = new QComboBox(&window);
        combo->addItems({"Tous", "Période de référence", "Année en cours"});
        picker = new QDateEdit(QDate(2024, 5, 17), &window);
        layout->addWidget(combo);
        layout->addWidget(picker);
        window.resize(300, 120);
    }
    QWidget window;
    QComboBox* combo;
    QDateEdit* picker;
};

TEST(WheelGuard, UnfocusedControlsKeepTheirValue) {
    Form unguarded;
    turnWheelDown(unguarded.combo);
    // ASSERT rather than EXPECT: if the wheel left an unguarded combo alone, the guarded checks
    // below would prove nothing.
    ASSERT_EQ(unguarded.combo->currentIndex(), 1) << "the wheel must change an unguarded combo";

    Form guarded;
    installWheelGuard(&guarded.window);
    turnWheelDown(guarded.combo);
    turnWheelDown(guarded.picker);
    EXPECT_EQ(guarded.combo->currentIndex(), 0);
    EXPECT_EQ(guarded.picker->date(), QDate(2024, 5, 17));
    // The wheel no longer gives them the focus either.
    EXPECT_EQ(guarded.combo->focusPolicy(), Qt::StrongFocus);
}

TEST(WheelGuard, FocusedControlStillFollowsTheWheel) {
    Form form;
    installWheelGuard(&form.window);
    form.window.show();
    // Focus only takes in a shown, active window; processEvents delivers the focus change before
    // it is checked.
    QApplication::setActiveWindow(&form.window);
    form.combo->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(form.combo->hasFocus());
    turnWheelDown(form.combo);
    EXPECT_EQ(form.combo->currentIndex(), 1);
}

} // namespace
