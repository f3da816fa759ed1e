/*
 * Draws the program's small pictures with QPainter and hands them out through four accessors. Each
 * accessor builds its set once, in a function-local static, on the first call. Every picture goes
 * through drawn(), which passes a drawing function to drawnPicture at size 16, so all coordinates
 * below lie in a 16-unit square. Helpers draw single shapes. The build functions name the shapes
 * in PictureContainers or, for the icons, append them in an order that fixes their numbers.
 */
#include "platform/picture_container.h"

#include "platform/picture_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

const QColor outline(0x5A, 0x6B, 0x7D);
const QColor gusoPink(0xD6, 0x51, 0x90);

QImage drawn(const std::function<void(QPainter&)>& draw) {
    return drawnPicture(16, draw);
}

// A check mark through three points: down to the lower middle, then up to the upper right. The
// brush is cleared so the path is not filled.
void tick(QPainter& p, const QColor& color, qreal width = 2.0) {
    p.setPen(roundPen(color, width));
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(4.5, 8.5));
    path.lineTo(7.0, 11.0);
    path.lineTo(11.5, 4.8);
    p.drawPath(path);
}

// The "yes" mark: a white tick on a green disc.
void tickedDisc(QPainter& p) {
    paintDisc(p, pictureGreen);
    tick(p, Qt::white);
}

void checkBox(QPainter& p, const QColor& border) {
    p.setPen(QPen(border, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
}

// A page 9 wide and 13 tall from the offset, with its top-right corner cut by 2.5. The fold is
// drawn as a polyline over the filled shape.
void sheet(QPainter& p, const QPointF& offset, const QColor& fill) {
    const QPolygonF shape({offset + QPointF(0, 0), offset + QPointF(6.5, 0), offset + QPointF(9, 2.5),
                           offset + QPointF(9, 13), offset + QPointF(0, 13)});
    p.setPen(QPen(outline, 1.0));
    p.setBrush(fill);
    p.drawPolygon(shape);
    p.drawPolyline(
        QPolygonF({offset + QPointF(6.5, 0), offset + QPointF(6.5, 2.5), offset + QPointF(9, 2.5)}));
}

// Horizontal strokes from left to right at each y given; the pen stays set for whatever the caller
// draws next.
void textLines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> rows) {
    p.setPen(QPen(QColor(0x8A, 0xA0, 0xB5), 1.0));
    for (const qreal y : rows)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

// A gold disc of radius 3.5 with a vertical stroke 4 units long through its centre.
void coin(QPainter& p, const QPointF& centre) {
    p.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 1.0));
    p.setBrush(pictureGold);
    p.drawEllipse(centre, 3.5, 3.5);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1.0));
    p.drawLine(centre + QPointF(0, -2), centre + QPointF(0, 2));
}

// Four cubic curves run from the bottom point (8, 14) round the left lobe, into the dip at (8,
// 5.3), and round the right lobe back down. The outline is the fill colour darkened.
void heart(QPainter& p, const QColor& fill) {
    QPainterPath path(QPointF(8, 14));
    path.cubicTo(1, 9, 1.5, 2.5, 5, 2.5);
    path.cubicTo(6.8, 2.5, 8, 4, 8, 5.3);
    path.cubicTo(8, 4, 9.2, 2.5, 11, 2.5);
    path.cubicTo(14.5, 2.5, 15, 9, 8, 14);
    p.setPen(QPen(fill.darker(140), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

// A filled triangle with an exclamation mark: a stroke from y 6 to 9.5 and a dot at y 12, both in
// the round pen.
void warningSign(QPainter& p) {
    p.setPen(QPen(QColor(0xB0, 0x6A, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF0, 0xA0, 0x20));
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.8, 14), QPointF(1.2, 14)}));
    p.setPen(roundPen(QColor(0x3A, 0x2A, 0x00), 1.6));
    p.drawLine(QPointF(8, 6), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12));
}

void envelope(QPainter& p) {
    p.setPen(QPen(QColor(0x4A, 0x6F, 0xA5), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xDC, 0xE8, 0xF8));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
}

void invoice(QPainter& p) {
    sheet(p, QPointF(2.5, 1.5), Qt::white);
    textLines(p, 4.5, 9.5, {5.5, 7.5});
    coin(p, QPointF(11, 11.5));
}

// Ten points every 36 degrees, starting straight up at -90, alternate between radius 7 and 3 to
// make a five-pointed star. i = 0 gives the top tip at (8, 1.6); i = 1 gives the inner point at
// about (9.76, 6.17).
void star(QPainter& p) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 7.0 : 3.0;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        points << QPointF(8 + radius * qCos(angle), 8.6 + radius * qSin(angle));
    }
    p.setPen(QPen(QColor(0xB0, 0x7D, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pictureGold);
    p.drawPolygon(points);
}

// The legs are drawn first, so the board drawn after them covers their top ends at y 11.
void blackboard(QPainter& p) {
    p.setPen(QPen(QColor(0x7A, 0x52, 0x30), 1.5));
    p.drawLine(QPointF(4, 11), QPointF(2.5, 15));
    p.drawLine(QPointF(12, 11), QPointF(13.5, 15));
    p.setBrush(QColor(0x2F, 0x5D, 0x3A));
    p.drawRect(QRectF(1.5, 2, 13, 9));
    p.setPen(QPen(Qt::white, 1.0));
    p.drawLine(QPointF(4, 5), QPointF(10, 5));
    p.drawLine(QPointF(4, 7.5), QPointF(8, 7.5));
}

// The crown body comes first, the board over it as a diamond, then a gold tassel stroke on the
// right.
void graduationCap(QPainter& p) {
    const QColor navy(0x2D, 0x3E, 0x6B);
    p.setPen(QPen(navy.darker(130), 1.0));
    p.setBrush(navy);
    QPainterPath body(QPointF(4, 8));
    body.lineTo(4, 11.5);
    body.quadTo(8, 14, 12, 11.5);
    body.lineTo(12, 8);
    p.drawPath(body);
    p.drawPolygon(QPolygonF({QPointF(8, 2.5), QPointF(15, 6.5), QPointF(8, 10), QPointF(1, 6.5)}));
    p.setPen(roundPen(pictureGold, 1.2));
    p.drawLine(QPointF(13.5, 7.2), QPointF(13.5, 11.5));
}

// Two hands from the centre (8, 8): one up to y 4, the shorter one toward the lower right.
void clockFace(QPainter& p) {
    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(roundPen(QColor(0x33, 0x33, 0x33), 1.4));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

// A white page with a red band 3 units high across its top, and six dots in 2 rows by 3 columns,
// at x 4.5, 8, 11.5 and y 8.5, 11.5.
void calendar(QPainter& p) {
    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setBrush(pictureRed);
    p.drawRect(QRectF(1.5, 2.5, 13, 3));
    p.setPen(QPen(outline, 1.5));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawPoint(QPointF(4.5 + 3.5 * col, 8.5 + 3 * row));
}

// A head disc of radius 3 over the shoulders: one cubic curve rises and falls between (2, 15) and
// (14, 15) and is closed along the bottom.
void person(QPainter& p) {
    const QColor blue(0x5A, 0x7F, 0xB5);
    p.setPen(QPen(blue.darker(140), 1.0));
    p.setBrush(blue);
    p.drawEllipse(QPointF(8, 5), 3, 3);
    QPainterPath shoulders(QPointF(2, 15));
    shoulders.cubicTo(2, 9.5, 14, 9.5, 14, 15);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

// Wall and door are drawn first, then the roof triangle, whose base at y 8 overlaps the wall's top
// at 7.5.
void shop(QPainter& p) {
    const QColor brown(0x7A, 0x52, 0x30);
    p.setPen(QPen(brown, 1.0));
    p.setBrush(QColor(0xF5, 0xE6, 0xC8));
    p.drawRect(QRectF(3, 7.5, 10, 7));
    p.setBrush(brown);
    p.drawRect(QRectF(7, 10, 2.5, 4.5));
    p.setPen(QPen(QColor(0x8E, 0x24, 0x1A), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 1.5), QPointF(15, 8)}));
}

// Two rounded links, each 9 by 5.2, overlap between x -1.5 and 1.5 about the picture's centre,
// turned by -45 degrees. The translate and rotate are not undone, so chain is drawn as the whole
// of its picture.
void chain(QPainter& p) {
    p.translate(8, 8);
    p.rotate(-45);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4A, 0x6F, 0xA5), 1.7));
    p.drawRoundedRect(QRectF(-7.5, -2.6, 9, 5.2), 2.6, 2.6);
    p.drawRoundedRect(QRectF(-1.5, -2.6, 9, 5.2), 2.6, 2.6);
}

// The tube is drawn first, then the bulb. A pen-less bar, in the bulb's brush that is still set,
// runs from y 5.5 in the tube down to 11.5 inside the bulb.
void thermometer(QPainter& p) {
    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 1.5, 3, 11), 1.5, 1.5);
    p.setPen(QPen(pictureRed.darker(130), 1.0));
    p.setBrush(pictureRed);
    p.drawEllipse(QPointF(8, 12.5), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7.2, 5.5, 1.6, 6));
}

// Two 2.5-wide red bars crossing at (8, 8) inside a red-ringed white disc.
void doctor(QPainter& p) {
    p.setPen(QPen(pictureRed, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(pictureRed);
    p.drawRect(QRectF(6.75, 4, 2.5, 8));
    p.drawRect(QRectF(4, 6.75, 8, 2.5));
}

// A U-shaped tube from the top ends at x 3.5 and 10.5 meets at (7, 10), a stem runs down to y 12,
// and the chest piece is an ellipse centred at (10, 13).
void stethoscope(QPainter& p) {
    p.setPen(roundPen(QColor(0x4A, 0x4A, 0x6A), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath tube(QPointF(3.5, 1.5));
    tube.lineTo(3.5, 6);
    tube.quadTo(3.5, 10, 7, 10);
    tube.quadTo(10.5, 10, 10.5, 6);
    tube.lineTo(10.5, 1.5);
    p.drawPath(tube);
    p.drawLine(QPointF(7, 10), QPointF(7, 12));
    p.setPen(QPen(QColor(0x2A, 0x5A, 0x9A), 1.0));
    p.setBrush(QColor(0x4A, 0x8A, 0xD8));
    p.drawEllipse(QPointF(10, 13), 2.5, 2.3);
}

// Drawn along its own vertical axis and then turned 45 degrees about the centre: eraser, body,
// wood cone, and a dark tip ending with the cone at y 7. Like chain, the transform is left in
// place, so it is drawn as a picture of its own.
void pencil(QPainter& p) {
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(QPen(QColor(0x6A, 0x4A, 0x10), 0.8));
    p.setBrush(QColor(0xF2, 0x9C, 0xB0));
    p.drawRect(QRectF(-2, -8, 4, 2));
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawRect(QRectF(-2, -6, 4, 8.5));
    p.setBrush(QColor(0xE8, 0xC9, 0xA0));
    p.drawPolygon(QPolygonF({QPointF(-2, 2.5), QPointF(2, 2.5), QPointF(0, 7)}));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawPolygon(QPolygonF({QPointF(-0.7, 5.5), QPointF(0.7, 5.5), QPointF(0, 7)}));
}

// UNCHECKED and CHECKED share the grey box; CHECKED_GUSO draws both the box and the tick in
// gusoPink.
PictureContainer buildCheckedPictures() {
    PictureContainer pictures;
    pictures.addPicture("UNCHECKED", drawn([](QPainter& p) { checkBox(p, QColor(0x8A, 0x8A, 0x8A)); }));
    pictures.addPicture("CHECKED", drawn([](QPainter& p) {
                            checkBox(p, QColor(0x8A, 0x8A, 0x8A));
                            tick(p, pictureGreen);
                        }));
    pictures.addPicture("CHECKED_GUSO", drawn([](QPainter& p) {
                            checkBox(p, gusoPink);
                            tick(p, gusoPink);
                        }));
    // Two sheets, the back one drawn first, with text lines only on the front one, which spans x
    // 5.5 to 14.5.
    pictures.addPicture("DOCUMENTS", drawn([](QPainter& p) {
                            sheet(p, QPointF(1.5, 0.5), QColor(0xEE, 0xF2, 0xF6));
                            sheet(p, QPointF(5.5, 2.5), Qt::white);
                            textLines(p, 7, 12.5, {7.5, 9.5, 11.5});
                        }));
    pictures.addPicture("CHAINED", drawn(chain));
    return pictures;
}

PictureContainer buildSocialSecurityPictures() {
    PictureContainer pictures;
    pictures.addPicture("ACCIDENT", drawn(warningSign));
    pictures.addPicture("MALADIE", drawn(thermometer));
    pictures.addPicture("MATERNITE", drawn([](QPainter& p) { heart(p, QColor(0xE8, 0x6A, 0x9A)); }));
    pictures.addPicture("PATERNITE", drawn([](QPainter& p) { heart(p, QColor(0x4A, 0x8A, 0xD8)); }));
    pictures.addPicture("GENERALISTE", drawn(doctor));
    pictures.addPicture("SPECIALISTE", drawn(stethoscope));
    pictures.addPicture("PHARMACIE",
                        drawn([](QPainter& p) { paintMedicalCross(p, QColor(0x2E, 0xA0, 0x43)); }));
    return pictures;
}

PictureContainer buildProposalPictures() {
    PictureContainer pictures;
    pictures.addPicture("REDIGEE", drawn(pencil));
    pictures.addPicture("ENVOYEE", drawn(envelope));
    pictures.addPicture("ACCEPTEE", drawn(tickedDisc));
    pictures.addPicture("REFUSEE", drawn(paintCrossedDisc));
    pictures.addPicture("FACTUREE", drawn(invoice));
    return pictures;
}

// addIcon() numbers the icons by their place in this array, from 0 for the grey sheet to 15 for
// paintFolder, so the order must match the numbers listed for checkIcons().
ImageList buildCheckIcons() {
    const std::function<void(QPainter&)> drawings[] = {
        [](QPainter& p) { sheet(p, QPointF(3.5, 1.5), QColor(0xD8, 0xDC, 0xE0)); },
        tickedDisc,
        star,
        blackboard,
        graduationCap,
        invoice,
        paintCrossedDisc,
        clockFace,
        paintInformation,
        warningSign,
        calendar,
        paintBriefcase,
        person,
        envelope,
        shop,
        paintFolder,
    };
    ImageList icons;
    for (const auto& draw : drawings)
        icons.addIcon(drawn(draw));
    return icons;
}

} // namespace

// The static is built on the first call and then returned by reference for every later call.
const PictureContainer& checkedPictures() {
    static const PictureContainer pictures = buildCheckedPictures();
    return pictures;
}

const PictureContainer& socialSecurityPictures() {
    static const PictureContainer pictures = buildSocialSecurityPictures();
    return pictures;
}

const PictureContainer& proposalPictures() {
    static const PictureContainer pictures = buildProposalPictures();
    return pictures;
}

const ImageList& checkIcons() {
    static const ImageList icons = buildCheckIcons();
    return icons;
}
