/*
 * Formats a value with a digit format and draws it in the middle of a ring whose arc shows where
 * the value lies in the range. formatWithDigits scans the format once, splitting it into text
 * before the number, the digit signs and text after, then rounds the absolute value and rebuilds
 * the number with a comma. Each setter stores its value and asks for a repaint; paintEvent reads
 * filledFraction and text. The range setters keep the maximum never below the minimum.
 */
#include "platform/circular_gauge.h"

#include "platform/french_format.h"

#include <QPainter>
#include <cmath>

QString formatWithDigits(double value, const QString& format) {
    if (format.isEmpty()) return formatNumber(value);
    enum class Reading { BeforeNumber, InNumber, AfterNumber } reading = Reading::BeforeNumber;
    QString before, after;
    int integerZeros = 0, decimals = 0, decimalZeros = 0;
    bool afterPoint = false;
    const auto copy = [&](const QString& text) {
        // Any literal after the digit run ends the number; digit signs met afterwards are dropped,
        // not copied.
        if (reading == Reading::InNumber) reading = Reading::AfterNumber;
        (reading == Reading::BeforeNumber ? before : after) += text;
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote copies the rest of the format and ends the scan.
            copy(format.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? format.size() : end;
        } else if (c == u'0' || c == u'#' || c == u'.') {
            // Only the first run of digit signs places the number.
            if (reading == Reading::AfterNumber) continue;
            reading = Reading::InNumber;
            if (c == u'.') {
                afterPoint = true;
            } else if (afterPoint) {
                ++decimals;
                // decimalZeros is the place of the last "0" after the point: decimals up to it are
                // always written, "#" ones after it only when not zero.
                if (c == u'0') decimalZeros = decimals;
            } else if (c == u'0') {
                ++integerZeros;
            }
        } else {
            copy(QString(c));
        }
    }
    // A format without digit signs gives its text alone, the value not written.
    if (reading == Reading::BeforeNumber) return before;

    const double scale = std::pow(10.0, decimals);
    // Example: 2.5 with 0.0# gives decimals 2, scale 100, digits "2.50"; the trailing zero goes
    // since decimalZeros is 1, giving "2,5".
    const double rounded = std::round(std::abs(value) * scale) / scale;
    const QString digits = QString::number(rounded, 'f', decimals);
    QString integerPart = digits.section(u'.', 0, 0);
    QString decimalPart = digits.section(u'.', 1);
    while (decimalPart.size() > decimalZeros && decimalPart.endsWith(u'0'))
        decimalPart.chop(1);
    // A format with only "#" before the point drops a lone zero: 0.25 with #.## gives ",25".
    // Padding then writes at least integerZeros digits: 5 with 000 gives "005".
    if (integerPart == u"0" && integerZeros == 0) integerPart.clear();
    integerPart = integerPart.rightJustified(integerZeros, u'0');
    // The sign needs a non-zero rounded value, so -0.004 with 0.00 gives "0,00" and not "-0,00".
    const QString sign = value < 0 && rounded != 0 ? QStringLiteral("-") : QString();
    return before + sign + integerPart + (decimalPart.isEmpty() ? QString() : u',' + decimalPart) + after;
}

CircularGauge::CircularGauge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CircularGauge::setValue(double value) {
    m_value = value;
    update();
}

void CircularGauge::setMinimum(double minimum) {
    setRange(minimum, qMax(minimum, m_maximum));
}

void CircularGauge::setMaximum(double maximum) {
    setRange(qMin(m_minimum, maximum), maximum);
}

void CircularGauge::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    update();
}

void CircularGauge::setDigitFormat(const QString& format) {
    m_digitFormat = format;
    update();
}

QString CircularGauge::text() const {
    return formatWithDigits(m_value, m_digitFormat);
}

double CircularGauge::filledFraction() const {
    const double span = m_maximum - m_minimum;
    // An empty range, minimum equal to maximum, shows an empty ring.
    if (span <= 0) return 0;
    return qBound(0.0, (m_value - m_minimum) / span, 1.0);
}

void CircularGauge::setRingColor(const QColor& color) {
    m_ringColor = color;
    update();
}

void CircularGauge::setProgressColor(const QColor& color) {
    m_progressColor = color;
    update();
}

void CircularGauge::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

QSize CircularGauge::sizeHint() const {
    return {110, 110};
}

QSize CircularGauge::minimumSizeHint() const {
    return {60, 60};
}

void CircularGauge::paintEvent(QPaintEvent*) {
    const double side = qMin(width(), height());
    if (side <= 0) return;
    // Thickness is 12 % of the side, at least 4; the ring rectangle is inset by half of it so the
    // pen stays inside the square. For 110 by 110: thickness 13.2, ring from 6.6 with side 96.8.
    const double thickness = qMax(4.0, side * 0.12);
    const QRectF ring((width() - side + thickness) / 2, (height() - side + thickness) / 2, side - thickness,
                      side - thickness);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_ringColor, thickness, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawEllipse(ring);
    if (const double fraction = filledFraction(); fraction > 0) {
        pen.setColor(m_progressColor);
        painter.setPen(pen);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock.
        painter.drawArc(ring, 90 * 16, -qRound(fraction * 360 * 16));
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, int(side * 0.22)));
    const QString caption = text();
    const double room = side - 2.5 * thickness;
    const int wide = QFontMetrics(font).horizontalAdvance(caption);
    // A text wider than the room inside the ring shrinks in proportion, not below 6 pixels; at
    // side 110 the room is 77 and the font starts at 24.
    if (wide > room && wide > 0) font.setPixelSize(qMax(6, int(font.pixelSize() * room / wide)));
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, caption);
}
