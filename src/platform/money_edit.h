#pragma once

#include "platform/anchored_popup.h"

#include <QLineEdit>
#include <QPointer>

// A one-line edit for an amount. The numeric keypad's decimal key types "," while the edit's own
// text holds none yet, and its own character after that. Inside a popup, entering the edit switches
// the popup's closing on deactivation off (so that working in it does not close the popup) and moving
// the mouse over it switches that closing on again.
class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);

    // The popup whose closing the edit switches; none by default.
    void setPopup(AnchoredPopup* popup);
    AnchoredPopup* popup() const { return m_popup; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<AnchoredPopup> m_popup;
};
