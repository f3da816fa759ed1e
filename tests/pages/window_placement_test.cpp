#include "pages/window_placement.h"

#include <gtest/gtest.h>

namespace {

// A placement that fits stays as stored; one that does not is shrunk to the free area (not below the
// window's minimum) and moved inside it.
TEST(WindowPlacementTest, ThePlacementIsFittedIntoTheFreeArea) {
    const QRect laptop(0, 0, 1366, 740);
    const QRect secondScreen(1920, 30, 1280, 994);
    const struct {
        QRect wanted;
        QRect available;
        QSize minimum;
        QRect expected;
    } cases[] = {
        {QRect(100, 120, 1200, 600), laptop, QSize(), QRect(100, 120, 1200, 600)},
        {QRect(-17, -60, 1400, 980), laptop, QSize(), QRect(0, 0, 1366, 740)},
        {QRect(400, 300, 1200, 600), laptop, QSize(), QRect(166, 140, 1200, 600)},
        {QRect(2500, 1200, 800, 600), laptop, QSize(), QRect(566, 140, 800, 600)},
        {QRect(100, 120, 1200, 850), secondScreen, QSize(), QRect(1920, 120, 1200, 850)},
        {QRect(100, 120, 1400, 980), laptop, QSize(1024, 800), QRect(0, 0, 1366, 800)},
        {QRect(100, 120, 1200, 850), QRect(), QSize(), QRect(100, 120, 1200, 850)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitIntoArea(c.wanted, c.available, c.minimum), c.expected)
            << c.wanted.x() << "," << c.wanted.y();
}

} // namespace
