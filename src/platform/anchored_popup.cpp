/*
 * Shows a frameless, always-on-top tool window next to a control, shaped as a rounded box with an
 * arrow. popupAtControl reparents it to the control's window, records the anchor and direction,
 * sets margins that leave room for the arrow, then sizes it, keeps it on screen, shows it and
 * emits opened. outline is the single drawing of that shape: refreshShape makes it the window mask
 * after each opening and resize, and paintEvent strokes and fills it. Losing activation goes
 * through event to closePopup, which emits closed only for a visible popup.
 */
#include "platform/anchored_popup.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

AnchoredPopup::AnchoredPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // applyMargins reaches this layout through layout(), so the layout must exist before it is
    // called; the default direction gives the top margin the arrow's room.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    applyMargins();
}

void AnchoredPopup::setContent(QWidget* content) {
    // Setting the same widget again returns here, so it is not removed and re-added. The earlier
    // content only leaves the layout and is hidden: it stays a child of the popup and is not
    // deleted.
    if (m_content == content) return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
    }
    m_content = content;
    // A null content leaves the popup empty.
    if (!content) return;
    content->setParent(this);
    layout()->addWidget(content);
    content->show();
}

void AnchoredPopup::applyMargins() {
    // The side facing the control gets arrowSize more: the top when below (margins 4, 14, 4, 4),
    // the right when the popup stands to the control's left.
    const int side = 4;
    if (m_direction == Direction::BelowCentre)
        layout()->setContentsMargins(side, side + arrowSize, side, side);
    else
        layout()->setContentsMargins(side, side, side + arrowSize, side);
}

QRect AnchoredPopup::placement(const QRect& control, const QSize& size, Direction direction) {
    if (direction == Direction::BelowCentre)
        return QRect(QPoint(control.x() + (control.width() - size.width()) / 2, control.bottom() + 1), size);
    // The popup's right edge ends one pixel left of the control, its middle level with the
    // control's middle.
    return QRect(QPoint(control.left() - size.width(), control.y() + (control.height() - size.height()) / 2),
                 size);
}

void AnchoredPopup::popupAtControl(QWidget* control, Direction direction) {
    // The popup belongs to the control's window, so that a modal window opening it does not block it.
    if (QWidget* owner = control->window(); owner != parentWidget() && owner != this)
        setParent(owner, windowFlags());
    m_anchor = control;
    m_direction = direction;
    // Margins come before adjustSize so the size hint already holds the arrow's room for the new
    // direction.
    applyMargins();
    adjustSize();
    const QRect anchorRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    QRect place = placement(anchorRect, sizeHint().expandedTo(minimumSizeHint()), direction);
    // Kept inside the screen, the arrow still pointing at the control as near as it can.
    if (const QScreen* screen = control->screen()) {
        const QRect free = screen->availableGeometry();
        // Right is tested before left and bottom before top, so a popup larger than the free area
        // ends against its left and top edges.
        if (place.right() > free.right()) place.moveRight(free.right());
        if (place.left() < free.left()) place.moveLeft(free.left());
        if (place.bottom() > free.bottom()) place.moveBottom(free.bottom());
        if (place.top() < free.top()) place.moveTop(free.top());
    }
    setGeometry(place);
    show();
    raise();
    activateWindow();
    // Needed even when the size did not change: a move alone sends no resize, and the arrow's tip
    // depends on where the anchor now lies within the popup.
    refreshShape();
    Q_EMIT opened();
}

void AnchoredPopup::closePopup() {
    if (!isVisible()) return;
    hide();
    Q_EMIT closed();
}

void AnchoredPopup::setCloseOnDeactivation(bool close) {
    m_closeOnDeactivation = close;
}

bool AnchoredPopup::event(QEvent* event) {
    // The event always goes on to QWidget::event; only the close is held back while a drop-down of
    // the popup's own fields took the activation.
    if (event->type() == QEvent::WindowDeactivate && m_closeOnDeactivation && isVisible() && !opensOwnPopup())
        closePopup();
    return QWidget::event(event);
}

bool AnchoredPopup::opensOwnPopup() const {
    // A list or calendar dropped down from one of the fields takes the activation for a moment.
    for (const QWidget* opened : {QApplication::activePopupWidget(), QApplication::activeWindow()})
        for (const QWidget* widget = opened; widget; widget = widget->parentWidget())
            if (widget == this) return true;
    return false;
}

QPainterPath AnchoredPopup::outline() const {
    // The half-pixel inset keeps a one-pixel pen stroke inside the widget.
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPolygonF arrow;
    // The arrow's tip is on the side of the control, at the control's centre when the screen edge
    // moved the popup.
    if (m_direction == Direction::BelowCentre) {
        body.setTop(body.top() + arrowSize);
        qreal tipX = width() / 2.0;
        if (m_anchor)
            tipX = std::clamp<qreal>(mapFromGlobal(m_anchor->mapToGlobal(m_anchor->rect().center())).x(),
                                     arrowSize * 2, std::max(width() - arrowSize * 2, arrowSize * 2));
        arrow << QPointF(tipX - arrowSize, body.top()) << QPointF(tipX, body.top() - arrowSize)
              << QPointF(tipX + arrowSize, body.top());
    } else {
        body.setRight(body.right() - arrowSize);
        qreal tipY = height() / 2.0;
        if (m_anchor)
            tipY = std::clamp<qreal>(mapFromGlobal(m_anchor->mapToGlobal(m_anchor->rect().center())).y(),
                                     arrowSize * 2, std::max(height() - arrowSize * 2, arrowSize * 2));
        arrow << QPointF(body.right(), tipY - arrowSize) << QPointF(body.right() + arrowSize, tipY)
              << QPointF(body.right(), tipY + arrowSize);
    }
    QPainterPath path;
    path.addRoundedRect(body, 6, 6);
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    // The union makes body and arrow one outline, with no seam stroked between them.
    return path.united(tip);
}

void AnchoredPopup::refreshShape() {
    // A mask rather than a translucent window: desktops without compositing draw it right too.
    setMask(QRegion(outline().toFillPolygon().toPolygon(), Qt::WindingFill));
    update();
}

void AnchoredPopup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshShape();
}

void AnchoredPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Border in the palette's Mid colour, inside in its Window colour.
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(outline());
}
