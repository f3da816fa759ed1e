/*
 * Checks that installClock makes currentDateTime and currentDate read from a FixedClock, that
 * changing that clock afterwards shows at once, and that installing nullptr brings back the system
 * clock.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockTest, AnInstalledClockAnswersUntilTheSystemClockIsRestored) {
    const QDateTime moment(QDate(1999, 12, 31), QTime(23, 59, 30));
    FixedClock fixed(moment);
    installClock(&fixed);
    EXPECT_EQ(currentDateTime(), moment);
    EXPECT_EQ(currentDate(), QDate(1999, 12, 31));

    fixed.set(moment.addSecs(60));
    EXPECT_EQ(currentDate(), QDate(2000, 1, 1));

    installClock(nullptr);
    EXPECT_NE(&currentClock(), &fixed);
    EXPECT_GT(currentDate().year(), 2000);
}

} // namespace
