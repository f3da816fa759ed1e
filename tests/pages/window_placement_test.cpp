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

// A secondary window opens centred on the main window wherever that is, moved as little as it takes
// to lie wholly on the main window's screen, and never larger than that screen's free area.
TEST(WindowPlacementTest, ASecondaryWindowOpensCentredOnTheMainWindowAndWhollyOnItsScreen) {
    const QRect small(0, 0, 1024, 800);
    const QRect large(0, 0, 1920, 1080);
    // A second screen to the right of the large one.
    const QRect right(1920, 0, 1024, 800);
    const QSize information(639, 656);
    const QSize portal(1103, 851);
    const QMargins titleBar(1, 30, 1, 1);
    const struct {
        const char* where;
        QSize size;
        QRect owner;
        QRect available;
        QMargins frame;
        QRect expected;
    } cases[] = {
        {"middle of the large screen",
         information,
         QRect(460, 140, 1000, 800),
         large,
         {},
         QRect(640, 212, 639, 656)},
        {"main window past the top left",
         information,
         QRect(-300, -100, 1000, 800),
         large,
         {},
         QRect(0, 0, 639, 656)},
        {"main window past the bottom right",
         information,
         QRect(1500, 700, 1000, 800),
         large,
         {},
         QRect(1281, 424, 639, 656)},
        {"main window filling the small screen", information, small, small, {}, QRect(192, 72, 639, 656)},
        {"with a title bar", information, small, small, titleBar, QRect(192, 86, 639, 656)},
        {"portal on the small screen", portal, small, small, {}, QRect(0, 0, 1024, 800)},
        {"portal with a title bar", portal, small, small, titleBar, QRect(1, 30, 1022, 769)},
        {"portal on the large screen",
         portal,
         QRect(200, 100, 1400, 900),
         large,
         {},
         QRect(348, 124, 1103, 851)},
        {"main window on the second screen",
         information,
         QRect(2000, 50, 900, 700),
         right,
         {},
         QRect(2130, 72, 639, 656)},
        {"main window astride the screens",
         information,
         QRect(1500, 100, 1000, 700),
         right,
         {},
         QRect(1920, 122, 639, 656)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOnOwner(c.size, c.owner, c.available, QSize(), c.frame), c.expected) << c.where;
}

} // namespace
