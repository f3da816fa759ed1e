/*
 * Tests the monthly ceiling on combining the allowance with pay. plafondCumulMensuel gives the
 * ceiling for a declared month, as seen on a given day. allocationMensuellePlafonnee applies that
 * ceiling to the allowance, given the abated pay.
 */
#include "rules/monthly_allowance_ceiling.h"

#include <gtest/gtest.h>

namespace {

constexpr double cent = 1e-6;

// The day decides whether the rule applies, and the declared month's year decides which ceiling is
// used. For June 2014, the result is 0 on 30 June but 1.4 × 3129, the 2014 monthly ceiling, from 1
// July.
TEST(MonthlyAllowanceCeiling, TheRuleGoesByTodayTheCeilingByTheDeclaredMonth) {
    const struct {
        QDate month, today;
        double ceiling;
    } cases[] = {
        {{2014, 6, 1}, {2014, 6, 30}, 0},
        {{2014, 6, 1}, {2014, 7, 1}, 1.4 * 3129},
        {{2016, 7, 1}, {2016, 7, 31}, 4505.2},
        {{2016, 7, 1}, {2016, 8, 1}, 3797.24},
        {{2017, 5, 1}, {2017, 5, 20}, 3857.42},
        {{2026, 1, 1}, {2026, 1, 10}, 4725.90},
        // December declared in January keeps December's year.
        {{2025, 12, 1}, {2026, 1, 10}, 1.18 * 3925},
        {{2023, 4, 1}, {2023, 5, 2}, 1.18 * 3666},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(plafondCumulMensuel(c.month, c.today), c.ceiling, cent)
            << c.month.toString(Qt::ISODate).toStdString() << " on "
            << c.today.toString(Qt::ISODate).toStdString();
}

// The expected values are the ceiling minus the abated pay, never below 0 and never above the
// allowance. In May 2017, 3857.42 − 3000 gives 857.42. A zero ceiling, as in June 2014, leaves the
// allowance of 1160 whole.
TEST(MonthlyAllowanceCeiling, CapsTheAllowance) {
    const QDate may2017(2017, 5, 1);
    const struct {
        double abated, allowance;
        QDate month, today;
        double capped;
    } cases[] = {
        {3000, 1160, may2017, {2017, 5, 20}, 857.42},
        {4000, 1160, may2017, {2017, 5, 20}, 0},
        {1000, 1160, may2017, {2017, 5, 20}, 1160},
        {3000, 1160, {2016, 7, 1}, {2016, 7, 31}, 1160},
        {4000, 1160, {2016, 7, 1}, {2016, 7, 31}, 505.2},
        {5000, 1160, {2016, 7, 1}, {2016, 7, 31}, 0},
        {9000, 1160, {2014, 6, 1}, {2014, 6, 30}, 1160},
        // 2026: 4,725.90, where today's-year-only 2017 figures gave 3,857.42.
        {4000, 1160, {2026, 1, 1}, {2026, 2, 3}, 725.90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(allocationMensuellePlafonnee(c.abated, c.allowance, c.month, c.today), c.capped, cent)
            << c.abated << " on " << c.today.toString(Qt::ISODate).toStdString();
}

} // namespace
