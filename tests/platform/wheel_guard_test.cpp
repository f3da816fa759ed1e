#include "platform/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One notch of the wheel turned towards the user over the middle of the widget.
void turnWheel(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

struct Page {
    QWidget root;
    QComboBox* combo = new QComboBox(&root);
    QSpinBox* spin = new QSpinBox(&root);
    QDateEdit* date = new QDateEdit(QDate(2026, 5, 10), &root);

    Page() {
        combo->addItems({"a", "b", "c"});
        spin->setRange(0, 10);
        spin->setValue(5);
        auto* layout = new QVBoxLayout(&root);
        layout->addWidget(combo);
        layout->addWidget(spin);
        layout->addWidget(date);
        root.resize(200, 120);
    }
    QList<QVariant> values() const { return {combo->currentIndex(), spin->value(), date->date()}; }
};

TEST(WheelGuardTest, UnfocusedValuesIgnoreTheWheelWhileUnguardedOnesChange) {
    Page unguarded;
    const QList<QVariant> before = unguarded.values();
    for (QWidget* widget : QList<QWidget*>{unguarded.combo, unguarded.spin, unguarded.date})
        turnWheel(widget);
    // Without the guard the wheel changes every value: the case below would not show anything.
    ASSERT_NE(unguarded.values()[0], before[0]);
    ASSERT_NE(unguarded.values()[1], before[1]);
    ASSERT_NE(unguarded.values()[2], before[2]);

    Page guarded;
    installWheelGuard(&guarded.root);
    for (QWidget* widget : QList<QWidget*>{guarded.combo, guarded.spin, guarded.date}) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_FALSE(widget->hasFocus());
        EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
        turnWheel(widget);
    }
    EXPECT_EQ(guarded.values(), before);
}

} // namespace
