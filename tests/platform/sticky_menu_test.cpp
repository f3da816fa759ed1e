/*
 * Tests for StickyMenu, whose itemClicked signal reports each triggered item's index among the
 * menu's actions. A checkable item toggles and keeps the menu open, while a command closes it.
 */
#include "platform/sticky_menu.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Sends a press and then a release at the item's centre straight to the menu, as a user's click
// would arrive.
void click(QMenu& menu, QAction* item) {
    const QPointF at = menu.actionGeometry(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, menu.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&menu, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, menu.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&menu, &release);
}

struct StickyMenuTest : ::testing::Test {
    StickyMenuTest() {
        command = menu.addAction("Exporter");
        menu.addSeparator();
        option = menu.addAction("Filtres");
        option->setCheckable(true);
        option->setChecked(true);
    }

    StickyMenu menu;
    QAction* command = nullptr;
    QAction* option = nullptr;
};

TEST_F(StickyMenuTest, EachClickIsReportedOnceWithItsIndex) {
    QList<int> clicked;
    QObject::connect(&menu, &StickyMenu::itemClicked, [&clicked](int index) { clicked << index; });

    option->trigger();
    command->trigger();

    // The separator is an action too, so "Filtres" has index 2 and "Exporter" index 0.
    EXPECT_EQ(clicked, (QList<int>{2, 0}));
    // Triggering toggled the item from checked to unchecked.
    EXPECT_FALSE(option->isChecked());
}

TEST_F(StickyMenuTest, ACheckItemKeepsTheMenuOpenACommandClosesIt) {
    QList<int> clicked;
    QObject::connect(&menu, &StickyMenu::itemClicked, [&clicked](int index) { clicked << index; });
    // The menu must be shown for the clicks and the visibility checks to mean anything.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(menu.isVisible());

    click(menu, option);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(option->isChecked());

    click(menu, command);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(clicked, (QList<int>{2, 0}));
}

} // namespace
