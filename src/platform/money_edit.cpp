/*
 * An amount edit that right-aligns its text and turns the keypad's decimal key into a comma while
 * the text holds none. It also switches the popup's close-on-deactivation: off when the edit takes
 * focus, on again when the mouse moves over it. Mouse tracking lets those moves arrive without a
 * pressed button.
 */
#include "platform/money_edit.h"

#include "platform/anchored_popup.h"

#include <QKeyEvent>

MoneyEdit::MoneyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMouseTracking(true);
}

void MoneyEdit::setPopup(AnchoredPopup* popup) {
    m_popup = popup;
}

void MoneyEdit::keyPressEvent(QKeyEvent* event) {
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    // When a comma is already present, the key goes to QLineEdit, which types its own character.
    if (keypadDecimal && !text().contains(QLatin1Char(','))) {
        insert(QStringLiteral(","));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::focusInEvent(QFocusEvent* event) {
    if (m_popup) m_popup->setCloseOnDeactivation(false);
    QLineEdit::focusInEvent(event);
}

void MoneyEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_popup) m_popup->setCloseOnDeactivation(true);
    QLineEdit::mouseMoveEvent(event);
}
