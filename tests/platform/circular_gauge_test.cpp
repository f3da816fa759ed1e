/*
 * Tests CircularGauge in three ways: its text formatting through formatWithDigits, its value and
 * range bookkeeping, and its painting. Painting is checked by grabbing the widget as an image and
 * counting pixels of a given colour along rays from the centre.
 */
#include "platform/circular_gauge.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(CircularGauge, FormatsWithDigitFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // From these cases: a "0" always prints a digit, a "#" prints one only when needed, quoted
    // text is copied as it is, and the decimal separator comes out as a comma. An empty format
    // prints the value in full.
    const Case cases[] = {
        {123, "0\"h\"", "123h"},
        {0, "0\"j\"", "0j"},
        {12.5, "0\"j\"", "13j"}, // halves away from zero
        {-4.4, "0\"h\"", "-4h"},
        {-0.2, "0\"h\"", "0h"}, // no minus sign on a zero
        {5, "000", "005"},
        {3.14159, "0.00", "3,14"},
        {2.5, "0.0#' %'", "2,5 %"},
        {2.0, "0.##", "2"},
        {0.75, "#.00", ",75"},
        {1234.5, "'Total : '0.0", "Total : 1234,5"},
        {7, "\"sans chiffre\"", "sans chiffre"},
        {7, "0\"h", "7h"}, // an unclosed quote runs to the end
        {22.5792, "", "22,5792"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatWithDigits(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.format;
}

TEST(CircularGauge, KeepsItsValueAndFillsWithinTheRange) {
    CircularGauge gauge;
    gauge.setRange(0, 507);
    gauge.setDigitFormat(QStringLiteral("0\"h\""));
    gauge.setValue(600);
    // The value is kept outside the range (600 with a maximum of 507) and is shown as it is, while
    // the filled fraction is clamped to 1.0.
    EXPECT_EQ(gauge.value(), 600);
    EXPECT_EQ(gauge.maximum(), 507);
    EXPECT_EQ(gauge.text(), QStringLiteral("600h"));
    EXPECT_EQ(gauge.filledFraction(), 1.0);

    gauge.setValue(-3);
    EXPECT_EQ(gauge.filledFraction(), 0.0);
    gauge.setRange(100, 300);
    gauge.setValue(150);
    // With the range 100 to 300 and the value 150, the fraction is (150 - 100) / (300 - 100) =
    // 0.25.
    EXPECT_DOUBLE_EQ(gauge.filledFraction(), 0.25);

    gauge.setMaximum(50); // below the minimum: the range closes on the maximum
    EXPECT_EQ(gauge.minimum(), 50);
    // With a zero-width range, the fraction is 0 even though the value 150 lies above it, and the
    // widget still paints.
    EXPECT_EQ(gauge.filledFraction(), 0.0);
    EXPECT_FALSE(gauge.grab().isNull());
}

// Pixels of that colour on the ray from the centre at an angle counted clockwise from the top.
int pixelsOnRay(const QImage& image, double degrees, const QColor& colour) {
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double radians = degrees * M_PI / 180;
    int count = 0;
    // Steps one pixel at a time out to just inside the edge. A summed channel difference of up to
    // 12 still counts as a match, which allows for anti-aliased pixels.
    for (double r = 0; r < image.width() / 2.0 - 1; r += 1) {
        // The x offset is sin and the y offset is -cos, so 0 degrees points up and angles grow
        // clockwise, since screen y grows downward.
        const QPoint at = (centre + QPointF(std::sin(radians) * r, -std::cos(radians) * r)).toPoint();
        const QColor pixel = image.pixelColor(at);
        if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                std::abs(pixel.blue() - colour.blue()) <=
            12)
            ++count;
    }
    return count;
}

TEST(CircularGauge, PaintsTheRingFilledClockwiseFromTheTop) {
    CircularGauge gauge;
    gauge.resize(120, 120);
    gauge.setProgressColor(QColor(0x10, 0xA0, 0x40));
    gauge.setRingColor(QColor(0xD0, 0xD0, 0xF0));
    gauge.setRange(0, 318);
    // 159 of 318 is exactly half, so rays from 0 to 180 degrees should cross only the progress
    // colour and rays from 180 to 360 only the ring colour.
    gauge.setValue(159);
    QImage half = gauge.grab().toImage();
    for (double angle : {10.0, 90.0, 170.0}) {
        EXPECT_GT(pixelsOnRay(half, angle, gauge.progressColor()), 4) << angle;
        EXPECT_EQ(pixelsOnRay(half, angle, gauge.ringColor()), 0) << angle;
    }
    for (double angle : {190.0, 270.0, 350.0}) {
        EXPECT_EQ(pixelsOnRay(half, angle, gauge.progressColor()), 0) << angle;
        EXPECT_GT(pixelsOnRay(half, angle, gauge.ringColor()), 4) << angle;
    }

    gauge.setValue(0);
    const QImage empty = gauge.grab().toImage();
    // A value of 0 must draw no progress colour at any of the twelve sampled angles.
    for (double angle = 0; angle < 360; angle += 30)
        EXPECT_EQ(pixelsOnRay(empty, angle, gauge.progressColor()), 0) << angle;
}

} // namespace
