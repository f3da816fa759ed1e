#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A small modeless window that opens against a control with an arrow pointing at it: below the
// control and centred on it, or to its left and centred vertically. It stays on top of the program's
// windows and closes when it loses activation, unless that closing is switched off (a field inside may
// do so while the user works in it). Its content is one widget that it takes over.
class AnchoredPopup : public QWidget {
    Q_OBJECT
public:
    enum class Direction { BelowCentre, LeftCentre };

    explicit AnchoredPopup(QWidget* parent = nullptr);

    // Takes `content` (reparented into the popup and shown); replaces the earlier content.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    // Opens (or moves) the popup against `control`, its arrow pointing at it. The popup then belongs to
    // the control's window (a modal window's popup stays usable).
    void popupAtControl(QWidget* control, Direction direction);
    // Closes the popup; closing a closed popup does nothing.
    void closePopup();
    // The control the popup was last opened against.
    QWidget* anchor() const { return m_anchor; }
    Direction direction() const { return m_direction; }

    // Whether losing activation closes the popup (on by default).
    bool closesOnDeactivation() const { return m_closeOnDeactivation; }
    void setCloseOnDeactivation(bool close);

    // A free integer the callers use as a mode.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Where a popup of `size` goes for a control at `control` (global coordinates); the arrow's room is
    // part of the size.
    static QRect placement(const QRect& control, const QSize& size, Direction direction);
    // Room the arrow takes on its side, in pixels.
    static constexpr int arrowSize = 10;

Q_SIGNALS:
    // The popup was opened against a control; emitted after it is shown.
    void opened();
    // The popup was closed, by code or by losing activation (not when its window goes away).
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyMargins();
    // True while a drop-down of one of the popup's own fields is open.
    bool opensOwnPopup() const;
    // The rounded body with its arrow toward the control.
    QPainterPath outline() const;
    void refreshShape();

    QWidget* m_content = nullptr;
    QPointer<QWidget> m_anchor;
    Direction m_direction = Direction::BelowCentre;
    bool m_closeOnDeactivation = true;
    int m_tag = 0;
};
