/*
 * Tests for TimelineControl, a widget that lays dated, coloured sections and annotations over a
 * date range split into labelled divisions. The fixture spans 2026 on a control 600 pixels wide.
 * The tests read the content back, check section rectangles against day counts, and check the
 * painted pixels.
 */
#include "platform/timeline.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor orange(0xFF, 0xCC, 0x66);
const QColor green(0x73, 0xDF, 0x87);

// Counts the pixels of exactly the given colour inside rect, with both edges included.
int pixelsLike(const QImage& image, const QRect& rect, const QColor& colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// A year from 1 January 2026 with two sections: January to April and July to October.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The width is fixed at 600 so the layout does not depend on a default, and the height
        // comes from the widget's own hint.
        timeline.resize(600, timeline.sizeHint().height());
        timeline.setRange(QDate(2026, 1, 1), QDate(2027, 1, 1));
        timeline.setDivisions(12, 3);
        timeline.addSection(first);
        timeline.addSection(second);
        timeline.addAnnotation(opening);
        timeline.addAnnotation(today);
    }

    TimelineControl timeline;
    // January to April 2026 is 31+28+31+30 = 120 days, so 1 May is the first day not covered.
    const TimelineSection first{QDate(2026, 1, 1), QDate(2026, 5, 1), orange, QStringLiteral("120 jours"),
                                QStringLiteral("120 jours indemnisés")};
    // July to October is 31+31+30+31 = 123 days.
    const TimelineSection second{QDate(2026, 7, 1), QDate(2026, 11, 1), green, QStringLiteral("123 jours"),
                                 QStringLiteral("123 jours d'indemnisation restants")};
    const TimelineAnnotation opening{QDate(2026, 1, 31), QStringLiteral("Ouverture des droits au 31/01/2026"),
                                     TimelineAnnotation::Marker::DownTriangle};
    const TimelineAnnotation today{QDate(2026, 6, 15), QStringLiteral("300 heures effectuées sur 507"),
                                   TimelineAnnotation::Marker::Line, TimelineAnnotation::Place::Below};
};

TEST_F(TimelineTest, ReadsItsContentBack) {
    EXPECT_EQ(timeline.rangeStart(), QDate(2026, 1, 1));
    EXPECT_EQ(timeline.rangeEnd(), QDate(2027, 1, 1));
    EXPECT_EQ(timeline.sections(), QList<TimelineSection>({first, second}));
    EXPECT_EQ(timeline.annotations(), QList<TimelineAnnotation>({opening, today}));
    const QStringList labels = timeline.divisionLabels();
    // Twelve divisions give 13 labels, one at each boundary including both ends.
    ASSERT_EQ(labels.size(), 13);
    EXPECT_EQ(labels.first(), QStringLiteral("01 2026"));
    EXPECT_EQ(labels.last(), QStringLiteral("01 2027"));

    // clear removes sections and annotations but keeps the range and the divisions.
    timeline.clear();
    EXPECT_TRUE(timeline.sections().isEmpty());
    EXPECT_TRUE(timeline.annotations().isEmpty());
    EXPECT_EQ(timeline.divisions(), 12);
    EXPECT_EQ(timeline.rangeEnd(), QDate(2027, 1, 1));

    timeline.setDivisions(0, 0);
    EXPECT_TRUE(timeline.divisionLabels().isEmpty());
}

TEST_F(TimelineTest, PlacesSectionsByTheirDatesWithinTheRange) {
    const QRect january = timeline.sectionRect(0);
    const QRect july = timeline.sectionRect(1);
    ASSERT_FALSE(january.isEmpty());
    ASSERT_FALSE(july.isEmpty());
    EXPECT_NEAR(double(january.width()) / july.width(), 120.0 / 123.0, 0.02);
    // There are 181 days from 1 January to 1 July, so July's left edge lies 181 days' worth of
    // pixels after January's, within 2 pixels.
    EXPECT_NEAR(double(july.left() - january.left()), (january.width() / 120.0) * 181, 2);

    // Parts outside the range are cut off; a section wholly outside it takes no room.
    timeline.addSection({QDate(2025, 6, 1), QDate(2026, 1, 31), green, {}, {}});
    // This section lies wholly after the range.
    timeline.addSection({QDate(2027, 2, 1), QDate(2027, 3, 1), green, {}, {}});
    EXPECT_EQ(timeline.sectionRect(2).left(), january.left());
    EXPECT_LT(timeline.sectionRect(2).width(), january.width() / 3);
    EXPECT_TRUE(timeline.sectionRect(3).isEmpty());
    // An index past the last section also gives an empty rectangle.
    EXPECT_TRUE(timeline.sectionRect(9).isEmpty());

    EXPECT_EQ(timeline.hintAt(july.center()), second.hint);
    // A point between the sections, on the same row, has no hint.
    EXPECT_EQ(timeline.hintAt(QPoint((january.right() + july.left()) / 2, july.center().y())), QString());
}

TEST_F(TimelineTest, PaintsSectionsInTheirColours) {
    const QImage shot = timeline.grab().toImage();
    const QRect january = timeline.sectionRect(0);
    const QRect july = timeline.sectionRect(1);
    // Two pixels are left clear at each end, so the sections' edges are not counted.
    const QRect between(january.right() + 2, january.top(), july.left() - january.right() - 4,
                        january.height());
    // More than half of each section's area must be its own colour.
    EXPECT_GT(pixelsLike(shot, january, orange), january.width() * january.height() / 2);
    EXPECT_GT(pixelsLike(shot, july, green), july.width() * july.height() / 2);
    EXPECT_EQ(pixelsLike(shot, july, orange), 0);
    EXPECT_EQ(pixelsLike(shot, between, orange) + pixelsLike(shot, between, green), 0);

    // With no sections, no orange appears where January was drawn.
    TimelineControl empty;
    empty.resize(timeline.size());
    EXPECT_EQ(pixelsLike(empty.grab().toImage(), january, orange), 0);
}

} // namespace
