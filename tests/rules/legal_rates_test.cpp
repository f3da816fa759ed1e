/*
 * Tests the lookups that turn a date into the legal value in force on that day: the hourly minimum
 * wage, the CSG-CRDS threshold, the Alsace-Moselle rate, the daily allowance ceiling and the
 * monthly social security ceiling. The switches table drives the first test. Each row names one
 * routine and one date of effect, and the loop checks that date and the day before it. The other
 * tests check dates inside a row and dates outside every row. The last test also checks that the
 * monthly ceiling depends only on the date passed in, not on the program clock.
 */
#include "rules/legal_rates.h"

#include "platform/clock.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

using DatedRoutine = double (*)(const QDate&);

// One change in one dated table: a label used only in failure messages, the lookup to call, the
// date of effect, the value that holds through the day before it, and the value from that day on.
struct Switch {
    const char* routine;
    DatedRoutine rate;
    QDate from;
    double before;
    double after;
};

// Every change of every table: the day before it keeps the old value, the day itself has the new one.
const Switch switches[] = {
    {"smic", smicHoraireALaDate, {2005, 7, 1}, 7.61, 8.03},
    {"smic", smicHoraireALaDate, {2006, 7, 1}, 8.03, 8.27},
    {"smic", smicHoraireALaDate, {2007, 7, 1}, 8.27, 8.44},
    {"smic", smicHoraireALaDate, {2008, 5, 1}, 8.44, 8.63},
    {"smic", smicHoraireALaDate, {2008, 7, 1}, 8.63, 8.71},
    {"smic", smicHoraireALaDate, {2009, 7, 1}, 8.71, 8.82},
    {"smic", smicHoraireALaDate, {2010, 1, 1}, 8.82, 8.86},
    {"smic", smicHoraireALaDate, {2011, 1, 1}, 8.86, 9.00},
    {"smic", smicHoraireALaDate, {2011, 12, 1}, 9.00, 9.19},
    {"smic", smicHoraireALaDate, {2012, 1, 1}, 9.19, 9.22},
    {"smic", smicHoraireALaDate, {2012, 7, 1}, 9.22, 9.40},
    {"smic", smicHoraireALaDate, {2013, 1, 1}, 9.40, 9.43},
    {"smic", smicHoraireALaDate, {2014, 1, 1}, 9.43, 9.53},
    {"smic", smicHoraireALaDate, {2015, 1, 1}, 9.53, 9.61},
    {"smic", smicHoraireALaDate, {2016, 1, 1}, 9.61, 9.67},
    {"smic", smicHoraireALaDate, {2017, 1, 1}, 9.67, 9.76},
    {"smic", smicHoraireALaDate, {2018, 1, 1}, 9.76, 9.88},
    {"smic", smicHoraireALaDate, {2019, 1, 1}, 9.88, 10.03},
    {"smic", smicHoraireALaDate, {2020, 1, 1}, 10.03, 10.15},
    {"smic", smicHoraireALaDate, {2021, 1, 1}, 10.15, 10.25},
    {"smic", smicHoraireALaDate, {2021, 10, 1}, 10.25, 10.48},
    {"smic", smicHoraireALaDate, {2022, 1, 1}, 10.48, 10.57},
    {"smic", smicHoraireALaDate, {2022, 5, 1}, 10.57, 10.85},
    {"smic", smicHoraireALaDate, {2022, 8, 1}, 10.85, 11.07},
    {"smic", smicHoraireALaDate, {2023, 1, 1}, 11.07, 11.27},
    {"smic", smicHoraireALaDate, {2023, 5, 1}, 11.27, 11.52},
    {"smic", smicHoraireALaDate, {2024, 1, 1}, 11.52, 11.65},
    {"smic", smicHoraireALaDate, {2024, 11, 1}, 11.65, 11.88},
    {"smic", smicHoraireALaDate, {2026, 1, 1}, 11.88, 12.02},
    {"csg", seuilCsgCrdsALaDate, {2007, 7, 1}, 42, 43},
    {"csg", seuilCsgCrdsALaDate, {2008, 7, 1}, 43, 44},
    {"csg", seuilCsgCrdsALaDate, {2009, 7, 1}, 44, 45},
    {"csg", seuilCsgCrdsALaDate, {2012, 1, 1}, 45, 47},
    {"csg", seuilCsgCrdsALaDate, {2013, 1, 1}, 47, 48},
    {"csg", seuilCsgCrdsALaDate, {2015, 1, 1}, 48, 49},
    {"csg", seuilCsgCrdsALaDate, {2018, 1, 1}, 49, 50},
    {"csg", seuilCsgCrdsALaDate, {2019, 1, 1}, 50, 51},
    {"csg", seuilCsgCrdsALaDate, {2021, 1, 1}, 51, 52},
    {"csg", seuilCsgCrdsALaDate, {2021, 10, 1}, 52, 53},
    {"csg", seuilCsgCrdsALaDate, {2022, 5, 1}, 53, 55},
    {"csg", seuilCsgCrdsALaDate, {2022, 8, 1}, 55, 56},
    {"csg", seuilCsgCrdsALaDate, {2023, 1, 1}, 56, 57},
    {"csg", seuilCsgCrdsALaDate, {2023, 5, 1}, 57, 58},
    {"csg", seuilCsgCrdsALaDate, {2024, 1, 1}, 58, 59},
    {"csg", seuilCsgCrdsALaDate, {2024, 11, 1}, 59, 60},
    {"csg", seuilCsgCrdsALaDate, {2026, 1, 1}, 60, 61},
    {"alsace", tauxAlsaceMoselleALaDate, {2012, 1, 1}, 1.8, 1.5},
    {"alsace", tauxAlsaceMoselleALaDate, {2022, 4, 1}, 1.5, 1.3},
    {"plafond", plafondAllocationJournaliereALaDate, {2009, 1, 1}, 121.33, 129.34},
    {"plafond", plafondAllocationJournaliereALaDate, {2010, 1, 1}, 129.34, 130.51},
    {"plafond", plafondAllocationJournaliereALaDate, {2011, 1, 1}, 130.51, 133.27},
    {"plafond", plafondAllocationJournaliereALaDate, {2012, 7, 1}, 133.27, 137.12},
    {"plafond", plafondAllocationJournaliereALaDate, {2013, 7, 1}, 137.12, 139.61},
    {"plafond", plafondAllocationJournaliereALaDate, {2014, 7, 1}, 139.61, 141.55},
    {"plafond", plafondAllocationJournaliereALaDate, {2015, 1, 1}, 141.55, 143.40},
    {"plafond", plafondAllocationJournaliereALaDate, {2016, 1, 1}, 143.40, 145.58},
    {"plafond", plafondAllocationJournaliereALaDate, {2017, 1, 1}, 145.58, 147.88},
    {"plafond", plafondAllocationJournaliereALaDate, {2018, 1, 1}, 147.88, 149.78},
    {"plafond", plafondAllocationJournaliereALaDate, {2019, 1, 1}, 149.78, 152.77},
    {"plafond", plafondAllocationJournaliereALaDate, {2020, 1, 1}, 152.77, 155.08},
    {"plafond", plafondAllocationJournaliereALaDate, {2023, 1, 1}, 155.08, 165.84},
    {"plafond", plafondAllocationJournaliereALaDate, {2024, 1, 1}, 165.84, 174.80},
    {"plafond", plafondAllocationJournaliereALaDate, {2025, 1, 1}, 174.80, 177.56},
    {"plafond", plafondAllocationJournaliereALaDate, {2026, 1, 1}, 177.56, 181.18},
};

// The day before comes from addDays(-1). For example, the row for 2008-05-01 expects 8.44 on
// 2008-04-30 and 8.63 on 2008-05-01. EXPECT_EQ compares doubles exactly, so each routine must
// return a value equal to these literals, not a computed approximation.
TEST(LegalRates, EachChangeAppliesFromItsDayOn) {
    for (const Switch& s : switches) {
        const QString at = s.from.toString(Qt::ISODate);
        EXPECT_EQ(s.rate(s.from.addDays(-1)), s.before)
            << s.routine << " the day before " << at.toStdString();
        EXPECT_EQ(s.rate(s.from), s.after) << s.routine << " on " << at.toStdString();
    }
}

// Outside its table, each lookup is expected to clamp. Any date before the first change, down to
// year 1, gets the first row's value. Any date after the last change, up to 9999-12-31, keeps the
// last row's value.
TEST(LegalRates, FirstAndLastRowsCoverEverythingOutsideTheTable) {
    const struct {
        const char* routine;
        DatedRoutine rate;
        double first;
        double last;
    } tables[] = {
        {"smic", smicHoraireALaDate, 7.61, 12.02},
        {"csg", seuilCsgCrdsALaDate, 42, 61},
        {"alsace", tauxAlsaceMoselleALaDate, 1.8, 1.3},
        {"plafond", plafondAllocationJournaliereALaDate, 121.33, 181.18},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(t.rate({1990, 3, 15}), t.first) << t.routine;
        EXPECT_EQ(t.rate({1, 1, 1}), t.first) << t.routine;
        EXPECT_EQ(t.rate({2030, 6, 1}), t.last) << t.routine;
        EXPECT_EQ(t.rate({9999, 12, 31}), t.last) << t.routine;
        // A null QDate is treated like a date before the table, so it gets the first value rather
        // than zero or the last value.
        EXPECT_EQ(t.rate(QDate()), t.first) << t.routine << " of an invalid date";
    }
}

// These are dates strictly between two changes, where only the earlier change applies. For CSG,
// the value 45 set on 2009-07-01 must still hold at the end of 2010 and in mid-2011, until the
// change of 2012-01-01.
TEST(LegalRates, ValuesInsideARowHoldUntilTheNextChange) {
    EXPECT_EQ(smicHoraireALaDate({2008, 6, 15}), 8.63);  // the two-month row of 2008
    EXPECT_EQ(smicHoraireALaDate({2011, 12, 31}), 9.19); // the one-month row of 2011
    EXPECT_EQ(seuilCsgCrdsALaDate({2010, 12, 31}), 45);
    EXPECT_EQ(seuilCsgCrdsALaDate({2011, 6, 30}), 45);
}

// The ceiling is one value per calendar year. It is 0 before 2014 and for a null date. It stays at
// 3428 from 2020 through 2022, and it keeps the 2026 value of 4005 for later years such as 2100.
TEST(LegalRates, MonthlySocialSecurityCeilingByYear) {
    const struct {
        QDate month;
        double ceiling;
    } cases[] = {
        {{1900, 1, 1}, 0},     {{2013, 12, 31}, 0},  {{2014, 1, 1}, 3129},   {{2015, 6, 1}, 3170},
        {{2016, 12, 1}, 3218}, {{2017, 1, 1}, 3269}, {{2017, 12, 31}, 3269}, {{2018, 1, 1}, 3311},
        {{2019, 3, 1}, 3377},  {{2020, 1, 1}, 3428}, {{2022, 12, 31}, 3428}, {{2023, 1, 1}, 3666},
        {{2024, 7, 1}, 3864},  {{2025, 1, 1}, 3925}, {{2026, 1, 1}, 4005},   {{2100, 1, 1}, 4005},
        {QDate(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plafondMensuelSecuriteSociale(c.month), c.ceiling)
            << c.month.toString(Qt::ISODate).toStdString();

    // A month's ceiling is its own year's, whatever the program's clock says.
    FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    // The fixed clock is set in January 2026. A lookup that used today's year would answer 4005
    // instead of December 2025's 3925, so this expectation catches that mistake.
    installClock(&clock);
    // The guard uninstalls the fixed clock when the test body exits, even after a failed
    // expectation, so later tests do not run with a frozen time.
    const auto restore = qScopeGuard([] { installClock(nullptr); });
    EXPECT_EQ(plafondMensuelSecuriteSociale({2025, 12, 1}), 3925);
}

} // namespace
