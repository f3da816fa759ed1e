/*
 * Draws the program's top-bar and navigation pictures in code and gathers them, under their lookup
 * names, into one PictureContainer. Each painting function draws in a 16-unit square, and drawn()
 * hands it to drawnPicture with the 32-pixel size. buildToolbarPictures registers the results,
 * registering each drawing of the navigation table twice: once in colour and once as the grey form
 * that monochrome() makes from that same colour image. toolbarPictures builds the container on its
 * first call and returns that same container on every later call.
 */
#include "platform/toolbar_pictures.h"

#include "platform/picture_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// Drawings use a 16-unit square, scaled to the 32-pixel picture.
constexpr int pictureSize = 32;

QImage drawn(const std::function<void(QPainter&)>& draw) {
    // Every picture in this file goes through here, so changing pictureSize resizes them all at
    // once.
    return drawnPicture(pictureSize, draw);
}

const QColor ink(0x3C, 0x4A, 0x5A);
const QColor paper(0xFA, 0xFB, 0xFC);

// The monochrome form of a colour picture: light greys that read on the dark navigation bar.
QImage monochrome(const QImage& colour) {
    // Converting to straight ARGB32 first lets qGray read the true colour of half-transparent
    // pixels, and lets the alpha be written back as it was.
    QImage image = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps grey 0..255 onto 170..255, so even black ink stays light. For example, grey 0
            // gives 170, grey 128 gives 170 + 10880/255 = 212, and grey 255 gives 255.
            const int level = 170 + qGray(line[x]) * 85 / 255;
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    // Returns to the premultiplied format that the drawn pictures use.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Both arms cross at the square's centre (8, 8) and are 7 units long.
void plus(QPainter& p, const QColor& color) {
    p.setPen(roundPen(color, 2.2));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

// The three lines sit at 4, 8 and 12. inRow true draws them across (the "H" picture), and false
// draws them upright (the "V" picture).
void bars(QPainter& p, bool inRow) {
    p.setPen(roundPen(ink, 1.8));
    for (const qreal at : {4.0, 8.0, 12.0}) {
        if (inRow)
            p.drawLine(QPointF(3, at), QPointF(13, at));
        else
            p.drawLine(QPointF(at, 3), QPointF(at, 13));
    }
}

void person(QPainter& p, const QPointF& at, qreal scale, const QColor& color, bool longHair) {
    // save/restore keeps the translate and scale local to this figure, so a second person drawn
    // afterwards (as in team) starts from clean coordinates.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(QPen(color.darker(140), 0.8));
    p.setBrush(color);
    // The hair is painted before the head so the head covers its lower part. Only with long hair
    // is the face drawn in a lighter shade, which sets it apart from hair of the same colour.
    if (longHair) {
        QPainterPath hair(QPointF(-3.8, 0));
        hair.cubicTo(-4.5, -7.5, 4.5, -7.5, 3.8, 0);
        hair.closeSubpath();
        p.drawPath(hair);
        p.setBrush(color.lighter(135));
    }
    p.drawEllipse(QPointF(0, -3.2), 2.9, 2.9);
    // Resets the brush, which long hair left lighter, so the shoulders are drawn in the figure's
    // own colour.
    p.setBrush(color);
    QPainterPath shoulders(QPointF(-6, 7));
    shoulders.cubicTo(-6, 1, 6, 1, 6, 7);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.restore();
}

void gauge(QPainter& p) {
    p.setPen(roundPen(QColor(0x2A, 0x8C, 0xC8), 2.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: from 0 to 180*16 draws the upper half of the circle,
    // centred on (8, 9).
    p.drawArc(QRectF(2, 3, 12, 12), 0, 180 * 16);
    p.setPen(roundPen(pictureRed, 1.6));
    p.drawLine(QPointF(8, 9), QPointF(11.5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The hub is drawn after the needle so it covers the needle's base at the dial's centre (8,
    // 9).
    p.drawEllipse(QPointF(8, 9), 1.4, 1.4);
    p.setPen(roundPen(ink, 1.2));
    p.drawLine(QPointF(3, 13), QPointF(13, 13));
}

void building(QPainter& p) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(0xC8, 0x8A, 0x4A));
    p.drawRect(QRectF(3, 2.5, 10, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF0, 0xB0));
    // Three rows of three windows. Their left edges fall at 4.5, 7.1 and 9.7 and their tops at 4,
    // 6.8 and 9.6, so all nine stay inside the wall that spans 3..13 across and 2.5..14.5 down.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(4.5 + 2.6 * col, 4 + 2.8 * row, 1.6, 1.6));
    p.setBrush(ink);
    p.drawRect(QRectF(7, 12, 2, 2.5));
}

void sheet(QPainter& p) {
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    // The corner from (10, 1.5) to (13, 4.5) is cut off, which gives the sheet its folded corner.
    p.drawPolygon(QPolygonF(
        {QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13, 4.5), QPointF(13, 14.5), QPointF(3, 14.5)}));
    p.setPen(QPen(QColor(0x8A, 0xA0, 0xB5), 0.9));
    for (const qreal y : {5.0, 7.0, 9.0})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

void contract(QPainter& p) {
    // Reuses the lined sheet and adds a signature in the free space below its last line at y 9.
    sheet(p);
    p.setPen(roundPen(pictureBlue, 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath signature(QPointF(5, 12.5));
    signature.cubicTo(6, 10.5, 7, 13.5, 8, 11.5);
    signature.cubicTo(9, 10, 9.5, 13, 11, 11.8);
    p.drawPath(signature);
}

void coins(QPainter& p) {
    p.setPen(QPen(QColor(0xA8, 0x76, 0x00), 0.8));
    p.setBrush(pictureGold);
    // Coin i has its top at 11 - 2.4·i, so the coins go from 11 down to 3.8 in four steps. The
    // lower ones are painted first, and each coin above overlaps the one beneath it.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(3, 11 - 2.4 * i, 10, 3.2));
    p.setPen(roundPen(QColor(0x8A, 0x5A, 0x00), 1.0));
    // The mark lies across the top coin, whose band runs from 3.8 to 7.0.
    p.drawLine(QPointF(6.5, 5.3), QPointF(9.5, 5.3));
}

void sun(QPainter& p) {
    p.setPen(roundPen(QColor(0xF0, 0x90, 0x10), 1.3));
    // Eight rays, one every 45 degrees, running from radius 5 to radius 7 around (8, 8). The disc
    // drawn afterwards, of radius 3.6, leaves a gap between itself and the rays.
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = qDegreesToRadians(45.0 * ray);
        p.drawLine(QPointF(8 + 5 * qCos(angle), 8 + 5 * qSin(angle)),
                   QPointF(8 + 7 * qCos(angle), 8 + 7 * qSin(angle)));
    }
    p.setPen(QPen(QColor(0xE0, 0x80, 0x00), 0.8));
    p.setBrush(pictureGold);
    p.drawEllipse(QPointF(8, 8), 3.6, 3.6);
}

void percent(QPainter& p) {
    const QColor violet(0x7A, 0x4A, 0xB8);
    p.setPen(roundPen(violet, 1.8));
    p.setBrush(Qt::NoBrush);
    // The slash runs from top right to bottom left, and the two rings sit on either side of it.
    p.drawLine(QPointF(12.5, 2.5), QPointF(3.5, 13.5));
    p.drawEllipse(QPointF(4.8, 4.6), 2.1, 2.1);
    p.drawEllipse(QPointF(11.2, 11.4), 2.1, 2.1);
}

void musicNote(QPainter& p) {
    const QColor note(0xC0, 0x39, 0x7B);
    p.setPen(roundPen(note, 1.5));
    p.drawLine(QPointF(6.5, 12), QPointF(6.5, 2.5));
    p.drawLine(QPointF(12.5, 10.5), QPointF(12.5, 1.5));
    p.setPen(roundPen(note, 2.2));
    // The thick beam joins the tops of both stems. Each note head lies just left of the foot of
    // its stem.
    p.drawLine(QPointF(6.5, 2.5), QPointF(12.5, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(note);
    p.drawEllipse(QPointF(4.6, 12.3), 2.3, 1.8);
    p.drawEllipse(QPointF(10.6, 10.8), 2.3, 1.8);
}

void team(QPainter& p) {
    // The second, slightly larger figure is painted last, so it overlaps the first.
    person(p, QPointF(5, 8), 0.8, QColor(0x5A, 0x7F, 0xB5), false);
    person(p, QPointF(11, 9), 0.85, QColor(0x4A, 0xA0, 0x8A), false);
}

void printer(QPainter& p) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 4.5));
    p.setBrush(QColor(0x9A, 0xA8, 0xB6));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pictureGreen);
    p.drawEllipse(QPointF(12.3, 8), 0.8, 0.8);
}

void calculator(QPainter& p) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(0x5A, 0x6B, 0x7D));
    p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 1.2, 1.2);
    p.setBrush(QColor(0xC8, 0xE6, 0xC9));
    p.drawRect(QRectF(4.5, 3, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(4.5 + 2.6 * col, 7.3 + 2.3 * row, 1.8, 1.5));
}

void gear(QPainter& p) {
    QPainterPath wheel;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const qreal angle = qDegreesToRadians(45.0 * tooth);
        // Each tooth is a 2.6-unit square centred 5.2 units from (8, 8), which is just past the
        // rim of the radius-5 disc.
        wheel.addRect(QRectF(8 + 5.2 * qCos(angle) - 1.3, 8 + 5.2 * qSin(angle) - 1.3, 2.6, 2.6));
    }
    wheel.addEllipse(QPointF(8, 8), 5, 5);
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2, 2);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(0x8A, 0x9A, 0xAA));
    // simplified() merges the overlapping teeth and disc into one outline, so the pen strokes no
    // inner edges. Subtracting the hole then leaves it transparent.
    p.drawPath(wheel.simplified().subtracted(hole));
}

// Two sheets, the front one with an arrow going down into a tray.
void backupCopy(QPainter& p) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(paper.darker(108));
    // The back sheet, slightly darker, is painted first, so the front sheet covers its lower right
    // part.
    p.drawRoundedRect(QRectF(2.5, 1.5, 8, 10), 1, 1);
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(5.5, 3.5, 8, 10), 1, 1);
    p.setPen(roundPen(pictureBlue, 1.6));
    p.drawLine(QPointF(9.5, 5.5), QPointF(9.5, 10.5));
    p.drawPolyline(QPolygonF({QPointF(7.5, 8.8), QPointF(9.5, 10.8), QPointF(11.5, 8.8)}));
    p.setPen(roundPen(ink, 1.2));
    // The tray's right side, at x 15, reaches past the front sheet.
    p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(4, 14.5), QPointF(15, 14.5), QPointF(15, 12.5)}));
}

void padlock(QPainter& p) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5, 7.5);
    shackle.lineTo(5, 5.5);
    // Sweeping -180 degrees from the left point (5, 5.5) goes over the top to (11, 5.5), forming
    // the shackle's bow.
    shackle.arcTo(QRectF(5, 2.5, 6, 6), 180, -180);
    shackle.lineTo(11, 7.5);
    p.drawPath(shackle);
    p.setPen(QPen(pictureGold.darker(150), 0.8));
    p.setBrush(pictureGold);
    // The body is painted after the shackle, so it covers the shackle's ends at y 7.5.
    p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The circle and the small bar below it together form the keyhole.
    p.drawEllipse(QPointF(8, 10.5), 1.1, 1.1);
    p.drawRect(QRectF(7.5, 10.5, 1, 2.3));
}

// The activity list's order: an arrow over a stack of lines that widen (up) or narrow (down).
void sortArrow(QPainter& p, bool up) {
    p.setPen(QPen(pictureBlue, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 4; ++line) {
        // With up, the widths are 2.5, 4, 5.5 and 7, widening downward; with down they are 7, 5.5,
        // 4 and 2.5. The lines lie 3 units apart, from y 4 to 13.
        const double width = up ? 2.5 + 1.5 * line : 7 - 1.5 * line;
        p.drawLine(QPointF(8, 4 + 3 * line), QPointF(8 + width, 4 + 3 * line));
    }
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(4, 3), QPointF(4, 13));
    // With up, the tip is at the top (3) and the wings sit below it (5.5); with down, the tip is
    // at 13 and the wings above it at 10.5.
    const double tip = up ? 3 : 13, wing = up ? 5.5 : 10.5;
    p.drawLine(QPointF(4, tip), QPointF(2, wing));
    p.drawLine(QPointF(4, tip), QPointF(6, wing));
}

PictureContainer buildToolbarPictures() {
    PictureContainer pictures;
    pictures.addPicture("TB_ADD", drawn([](QPainter& p) {
                            paintDisc(p, pictureGreen);
                            plus(p, Qt::white);
                        }));
    pictures.addPicture("TB_CANCEL", drawn(paintCrossedDisc));
    pictures.addPicture("H", drawn([](QPainter& p) { bars(p, true); }));
    pictures.addPicture("V", drawn([](QPainter& p) { bars(p, false); }));
    pictures.addPicture("TB_FICHIERS", drawn(paintFolder));
    pictures.addPicture("TB_PRINT", drawn(printer));
    pictures.addPicture("TB_CALC", drawn(calculator));
    pictures.addPicture("TB_PREFS", drawn(gear));
    pictures.addPicture("TB_INFO", drawn(paintInformation));
    pictures.addPicture("TB_BACKUP", drawn(backupCopy));
    pictures.addPicture("TB_LOCK", drawn(padlock));
    pictures.addPicture("UP", drawn([](QPainter& p) { sortArrow(p, true); }));
    pictures.addPicture("DOWN", drawn([](QPainter& p) { sortArrow(p, false); }));

    const struct {
        const char* name;
        std::function<void(QPainter&)> draw;
    } navigation[] = {
        {"MALE", [](QPainter& p) { person(p, QPointF(8, 8), 1.0, QColor(0x4A, 0x7F, 0xC5), false); }},
        {"FEMALE", [](QPainter& p) { person(p, QPointF(8, 8), 1.0, QColor(0xC8, 0x5A, 0x90), true); }},
        {"TB_TDB", gauge},
        {"TB_Employeurs", building},
        {"TB_Contrats", contract},
        {"TB_Frais", coins},
        {"TB_PE", paintBriefcase},
        {"TB_CS", sun},
        {"TB_FISC", percent},
        {"TB_SS", [](QPainter& p) { paintMedicalCross(p, pictureGreen); }},
        {"TB_CD", musicNote},
        {"TB_MANAGER", team},
    };
    // For example, "TB_TDB" gives "TB_TDB_C" and "TB_TDB_M", while "MALE" gives "MALE" and
    // "MALE_M". The monochrome picture is made from the same colour image, so the two forms always
    // match.
    for (const auto& [name, draw] : navigation) {
        const QString base = QString::fromLatin1(name);
        const QImage colour = drawn(draw);
        // The profile's colour pictures carry no suffix.
        const bool profile = base == QLatin1String("MALE") || base == QLatin1String("FEMALE");
        pictures.addPicture(profile ? base : base + QStringLiteral("_C"), colour);
        pictures.addPicture(base + QStringLiteral("_M"), monochrome(colour));
    }
    return pictures;
}

} // namespace

const PictureContainer& toolbarPictures() {
    // A function-local static is initialised only once, on the first call, and the language makes
    // that initialisation thread-safe. Every caller gets the same container.
    static const PictureContainer pictures = buildToolbarPictures();
    return pictures;
}
