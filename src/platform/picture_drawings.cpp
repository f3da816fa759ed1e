/*
 * Paints the program's small pictures with QPainter on a 16-unit square. drawnPicture makes a
 * transparent image, scales the painter to that square and hands it to a painting function such as
 * the ones below. Each painter sets its own pen and brush, and some build on others: the crossed
 * disc is the disc followed by the cross.
 */
#include "platform/picture_drawings.h"

#include <QPainterPath>

QImage drawnPicture(int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 16 units onto the image: a size of 32 gives a factor of 2, so the centre
    // (8, 8) lands on pixel 16.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return image;
}

QPen roundPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintDisc(QPainter& p, const QColor& fill) {
    p.setPen(QPen(fill.darker(130), 1.0));
    p.setBrush(fill);
    // With a 1-unit pen the rim reaches from 1 to 15, which leaves one unit of margin on each
    // side.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void paintCross(QPainter& p, const QColor& color) {
    p.setPen(roundPen(color, 2.0));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

void paintCrossedDisc(QPainter& p) {
    paintDisc(p, pictureRed);
    paintCross(p, Qt::white);
}

void paintInformation(QPainter& p) {
    paintDisc(p, pictureBlue);
    p.setPen(roundPen(Qt::white, 2.0));
    p.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
    p.drawPoint(QPointF(8, 4.8));
}

void paintBriefcase(QPainter& p) {
    const QColor leather(0x8B, 0x5A, 0x2B);
    p.setPen(QPen(leather.darker(140), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5.5, 2.5, 5, 4), 1.5, 1.5);
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 8.5), 1.5, 1.5);
    p.setPen(QPen(pictureGold, 1.0));
    p.drawLine(QPointF(1.5, 9), QPointF(14.5, 9));
}

void paintFolder(QPainter& p) {
    p.setPen(roundPen(QColor(0xB8, 0x86, 0x0B), 1.0));
    p.setBrush(QColor(0xF7, 0xD0, 0x5E));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
}

void paintMedicalCross(QPainter& p, const QColor& color) {
    QPainterPath plus;
    plus.setFillRule(Qt::WindingFill);
    plus.addRoundedRect(QRectF(5.5, 1.5, 5, 13), 1, 1);
    plus.addRoundedRect(QRectF(1.5, 5.5, 13, 5), 1, 1);
    p.setPen(QPen(color.darker(130), 1.0));
    p.setBrush(color);
    // The two bars overlap in the middle, and simplified() merges them into one outline so the rim
    // is not drawn across the overlap.
    p.drawPath(plus.simplified());
}
