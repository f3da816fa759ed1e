/*
 * Tests how AnchoredPopup places itself beside a control and how it closes when its window is
 * deactivated, and how MoneyEdit and a combo box's list interact with that closing. The fixture
 * shows a plain window with a child widget used as the control, and owns a popup whose label
 * content a test may replace. The placement test calls the static placement directly. The other
 * tests open the popup with popupAtControl and send events synchronously with
 * QApplication::sendEvent, so each state change can be checked right after its event.
 */
#include "platform/anchored_popup.h"
#include "platform/money_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Only a press is sent, and it carries the typed text, which is what the edit inserts.
void typeKey(QWidget* edit, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(edit, &press);
}

using Direction = AnchoredPopup::Direction;

TEST(AnchoredPopupPlacement, BelowOrLeftCentredOnTheControl) {
    const QRect control(100, 200, 40, 20);
    const QSize size(120, 60);
    const QRect below = AnchoredPopup::placement(control, size, Direction::BelowCentre);
    // QRect::bottom is inclusive. For the control (100, 200, 40, 20) the bottom is 219, so the
    // popup's top is 220, touching the control without overlapping it.
    EXPECT_EQ(below.top(), control.bottom() + 1);
    EXPECT_EQ(below.center().x(), control.center().x());
    const QRect left = AnchoredPopup::placement(control, size, Direction::LeftCentre);
    // The left placement ends at control.left() - 1, which is 99, and keeps the requested size.
    EXPECT_EQ(left.right(), control.left() - 1);
    EXPECT_EQ(left.center().y(), control.center().y());
    EXPECT_EQ(left.size(), size);
}

struct AnchoredPopupTest : ::testing::Test {
    AnchoredPopupTest() {
        window.setGeometry(300, 300, 400, 300);
        button = new QWidget(&window);
        // The button's geometry is relative to the window, so its screen position depends on where
        // the window is shown.
        button->setGeometry(150, 20, 60, 24);
        window.show();
        popup.setContent(new QLabel(QStringLiteral("Confirmer la suppression")));
    }

    void deactivate() {
        QEvent deactivation(QEvent::WindowDeactivate);
        QApplication::sendEvent(&popup, &deactivation);
    }

    QWidget window;
    QWidget* button = nullptr;
    AnchoredPopup popup;
};

TEST_F(AnchoredPopupTest, OpensAgainstItsControlAndClosesOnDeactivationUnlessSwitchedOff) {
    popup.popupAtControl(button, Direction::BelowCentre);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.anchor(), button);
    // The popup's geometry is in screen coordinates, so the anchor is mapped to global coordinates
    // before comparing. The tolerance of 1 allows for halving odd widths.
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(popup.geometry().top(), anchor.bottom() + 1);
    EXPECT_NEAR(popup.geometry().center().x(), anchor.center().x(), 1);

    // While closing on deactivation is off, a deactivation leaves the popup open. Switching it
    // back on makes the next deactivation close it.
    popup.setCloseOnDeactivation(false);
    deactivate();
    EXPECT_TRUE(popup.isVisible());
    popup.setCloseOnDeactivation(true);
    deactivate();
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(AnchoredPopupTest, MoneyEditSwitchesItsOwnPopupsClosing) {
    auto* amount = new MoneyEdit;
    popup.setContent(amount);
    amount->setPopup(&popup);
    popup.popupAtControl(button, Direction::LeftCentre);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Focus entering the MoneyEdit switches its popup's close-on-deactivation off, and a mouse
    // move over it switches it back on.
    QApplication::sendEvent(amount, &focusIn);
    EXPECT_FALSE(popup.closesOnDeactivation());
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), amount->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(amount, &move);
    EXPECT_TRUE(popup.closesOnDeactivation());
}

TEST_F(AnchoredPopupTest, TheListOfOneOfItsFieldsDoesNotCloseIt) {
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("Une"), QStringLiteral("Deux")});
    popup.setContent(list);
    popup.popupAtControl(button, Direction::BelowCentre);
    // While the combo box's list is open, a deactivation does not close the popup. Once the list
    // is hidden and the main window is active, the next deactivation does close it.
    list->showPopup();
    deactivate();
    EXPECT_TRUE(popup.isVisible());
    list->hidePopup();
    window.activateWindow();
    deactivate();
    EXPECT_FALSE(popup.isVisible());
}

TEST(MoneyEdit, KeypadDecimalTypesACommaOnceThenItsOwnCharacter) {
    MoneyEdit amount;
    amount.setText(QStringLiteral("12"));
    // With no comma in the text, the keypad's decimal key inserts a comma. Once a comma is
    // present, the same key inserts its own "." character.
    typeKey(&amount, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    EXPECT_EQ(amount.text(), QStringLiteral("12,"));
    typeKey(&amount, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    EXPECT_EQ(amount.text(), QStringLiteral("12,."));
    // The main keyboard's full stop stays itself.
    amount.setText(QStringLiteral("3"));
    typeKey(&amount, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    EXPECT_EQ(amount.text(), QStringLiteral("3."));
}

} // namespace
