/*
 * Draws the top bar's two file-command pictures, a backup copy and a padlock, and gathers them
 * into a PictureContainer under "TB_BACKUP" and "TB_LOCK". drawn() sets up a transparent 32-pixel
 * image scaled from a 16-unit square, each drawing function paints into it, and topBarPictures
 * builds the container once, on its first call.
 */
#include "platform/top_bar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr int pictureSize = 32;

const QColor ink(0x3C, 0x4A, 0x5A);
const QColor blue(0x3A, 0x7B, 0xD5);
const QColor gold(0xF2, 0xB7, 0x05);
const QColor paper(0xFA, 0xFB, 0xFC);

// Drawn in a 16-unit square, scaled to the picture.
QImage drawn(const std::function<void(QPainter&)>& draw) {
    QImage image(pictureSize, pictureSize, QImage::Format_ARGB32_Premultiplied);
    // The pixels start transparent, so whatever the drawing leaves untouched stays see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A scale of 32/16 = 2 maps each drawing unit onto two pixels.
    painter.scale(pictureSize / 16.0, pictureSize / 16.0);
    draw(painter);
    return image;
}

// Two sheets, the front one with an arrow going down into a tray.
void backupCopy(QPainter& p) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(paper.darker(108));
    p.drawRoundedRect(QRectF(2.5, 1.5, 8, 10), 1, 1);
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(5.5, 3.5, 8, 10), 1, 1);
    p.setPen(QPen(blue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9.5, 5.5), QPointF(9.5, 10.5));
    p.drawPolyline(QPolygonF({QPointF(7.5, 8.8), QPointF(9.5, 10.8), QPointF(11.5, 8.8)}));
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(4, 14.5), QPointF(15, 14.5), QPointF(15, 12.5)}));
}

void padlock(QPainter& p) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5, 7.5);
    shackle.lineTo(5, 5.5);
    // Sweeping -180 degrees from the left point (5, 5.5) goes over the top to (11, 5.5).
    shackle.arcTo(QRectF(5, 2.5, 6, 6), 180, -180);
    shackle.lineTo(11, 7.5);
    p.drawPath(shackle);
    p.setPen(QPen(gold.darker(150), 0.8));
    p.setBrush(gold);
    // The body is painted after the shackle, so it hides the shackle's ends.
    p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 10.5), 1.1, 1.1);
    p.drawRect(QRectF(7.5, 10.5, 1, 2.3));
}

PictureContainer makePictures() {
    PictureContainer pictures;
    pictures.addPicture(QStringLiteral("TB_BACKUP"), drawn(backupCopy));
    pictures.addPicture(QStringLiteral("TB_LOCK"), drawn(padlock));
    return pictures;
}

} // namespace

const PictureContainer& topBarPictures() {
    // Built on the first call only; later calls return the same container.
    static const PictureContainer pictures = makePictures();
    return pictures;
}
