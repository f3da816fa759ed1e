/*
 * Tests the micro-enterprise contribution calculation, which works through shared state.
 * ecritEntreesAutoEntrepreneur stores one set of inputs, and calculeChargesAutoEntrepreneur
 * computes the charges from them. That computation also leaves the rates it used in the globals
 * aeTauxVentes, aeTauxBIC, aeTauxBNC, aeTauxFormation and aeTauxChambre. So each case must write
 * its inputs and run the calculation before reading any of those rates. The tests cover the total,
 * the social rates by year, month and option, the local training and chamber rates, and the reset
 * of those rates for unknown codes.
 */
#include "rules/micro_enterprise.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr double precision = 1e-9;

// The first case uses rates from the tests below. Sales in 2016 are charged at 13.4%, so 1000
// gives 134. Category 1 training is 0.1%, giving 1, and activity 3 chamber is 0.015%, giving 0.15.
// With no turnover, as in the last case, every part is 0.
TEST(MicroEnterprise, ContributionsAddSocialTrainingAndChamberParts) {
    const struct {
        AutoEntrepreneurInputs inputs;
        double charges;
    } cases[] = {
        // 134 + 1 + 0.15
        {{.annee = 2016, .categoriePro = 1, .activite = 3, .caVentes = 1000}, 135.15},
        // 253 + 2 + 0.44
        {{.annee = 2016, .categoriePro = 3, .activite = 1, .prelevementLiberatoire = true, .caBNC = 1000},
         255.44},
        // Each turnover at its own rate, training and chamber on the total: 120 + 213 + 213 + 3 + 1.32
        {{.annee = 2012, .categoriePro = 1, .activite = 1, .caVentes = 1000, .caBIC = 1000, .caBNC = 1000},
         550.32},
        {{.annee = 2016, .categoriePro = 2, .activite = 2}, 0},
    };
    for (const auto& c : cases) {
        // Each case writes a complete new set of inputs first. The calculation takes no arguments,
        // so it uses whatever was stored last.
        ecritEntreesAutoEntrepreneur(c.inputs);
        EXPECT_NEAR(calculeChargesAutoEntrepreneur(), c.charges, precision) << "year " << c.inputs.annee;
    }
}

TEST(MicroEnterprise, SocialRatesFollowTheYearAndTheFlatRateOption) {
    const struct {
        int year;
        bool option;
        double sales, bic, bnc;
    } cases[] = {
        {2011, false, 12, 21.3, 21.3},   {2012, false, 12, 21.3, 21.3},   {2013, false, 14, 24.6, 24.6},
        {2014, false, 14.1, 24.6, 24.6}, {2015, false, 13.3, 22.9, 22.9}, {2016, false, 13.4, 23.1, 23.1},
        {2016, true, 14.4, 24.8, 25.3},  {2012, true, 13, 23, 23.5},
    };
    for (const auto& c : cases) {
        // The designated initializer leaves every other field at its default, so only the year and
        // the option change between cases. The return value is ignored because only the rates it
        // leaves behind are checked.
        ecritEntreesAutoEntrepreneur({.annee = c.year, .prelevementLiberatoire = c.option});
        calculeChargesAutoEntrepreneur();
        EXPECT_NEAR(aeTauxVentes, c.sales, precision) << c.year << (c.option ? " with option" : "");
        EXPECT_NEAR(aeTauxBIC, c.bic, precision) << c.year;
        EXPECT_NEAR(aeTauxBNC, c.bnc, precision) << c.year;
    }
}

// Each change of the published rates: the month before keeps the old rates, the month of effect has the
// new ones; a month never given counts as January.
TEST(MicroEnterprise, SocialRatesChangeOnTheirMonthOfEffect) {
    const struct {
        int year, month;
        bool option;
        double sales, bic, bnc;
    } cases[] = {
        {2016, 12, false, 13.4, 23.1, 23.1}, {2017, 1, false, 13.1, 22.7, 22.7},
        {2017, 12, false, 13.1, 22.7, 22.7}, {2018, 1, false, 12.8, 22.0, 22.0},
        {2022, 9, false, 12.8, 22.0, 22.0},  {2022, 10, false, 12.3, 21.2, 21.1},
        {2024, 6, false, 12.3, 21.2, 21.1},  {2024, 7, false, 12.3, 21.2, 23.1},
        {2024, 12, false, 12.3, 21.2, 23.1}, {2025, 1, false, 12.3, 21.2, 24.6},
        {2025, 12, false, 12.3, 21.2, 24.6}, {2026, 1, false, 12.3, 21.2, 25.6},
        {2031, 5, false, 12.3, 21.2, 25.6},  {2024, 0, false, 12.3, 21.2, 21.1},
        {2022, 0, false, 12.8, 22.0, 22.0},  {2026, 3, true, 13.3, 22.9, 27.8},
    };
    for (const auto& c : cases) {
        // Month 0 means no month was given and is handled as January. For example, 2024 with month
        // 0 gives the BNC rate 21.1 of early 2024, not July's 23.1.
        ecritEntreesAutoEntrepreneur({.annee = c.year, .mois = c.month, .prelevementLiberatoire = c.option});
        calculeChargesAutoEntrepreneur();
        const std::string at = std::to_string(c.month) + "/" + std::to_string(c.year);
        EXPECT_NEAR(aeTauxVentes, c.sales, precision) << at;
        EXPECT_NEAR(aeTauxBIC, c.bic, precision) << at;
        EXPECT_NEAR(aeTauxBNC, c.bnc, precision) << at;
    }
}

TEST(MicroEnterprise, TrainingAndChamberRatesTakeTheLocalRates) {
    const struct {
        int category, activity;
        bool alsace, moselle;
        double training, chamber;
    } cases[] = {
        {1, 1, false, false, 0.1, 0.044}, {2, 2, false, false, 0.3, 0.48}, {2, 2, true, false, 0.17, 0.65},
        {3, 2, false, true, 0.2, 0.83},   {2, 4, true, true, 0.17, 0.37},  {1, 5, true, false, 0.1, 0.007},
        {3, 3, false, true, 0.2, 0.015},
    };
    for (const auto& c : cases) {
        // The year is fixed at 2016. The category chooses the training rate and the activity
        // chooses the chamber rate, and the alsace and moselle flags change both. For example,
        // category 2 training drops from 0.3 to 0.17 when alsace is set.
        ecritEntreesAutoEntrepreneur({.annee = 2016,
                                      .categoriePro = c.category,
                                      .activite = c.activity,
                                      .alsace = c.alsace,
                                      .moselle = c.moselle});
        calculeChargesAutoEntrepreneur();
        EXPECT_NEAR(aeTauxFormation, c.training, precision) << "category " << c.category;
        EXPECT_NEAR(aeTauxChambre, c.chamber, precision) << "activity " << c.activity;
    }
}

// A category or an activity the tables do not know must not carry the previous call's rate over.
TEST(MicroEnterprise, UnknownCategoryOrActivityGivesNoRate) {
    // A known category and activity first leave nonzero rates behind. A stale value would then
    // show up in the unknown cases below.
    ecritEntreesAutoEntrepreneur({.annee = 2016, .categoriePro = 2, .activite = 2, .caBIC = 1000});
    calculeChargesAutoEntrepreneur();
    ASSERT_GT(aeTauxFormation, 0);
    ASSERT_GT(aeTauxChambre, 0);
    for (const int unknown : {0, 6, -1}) {
        ecritEntreesAutoEntrepreneur(
            {.annee = 2016, .categoriePro = unknown, .activite = unknown, .caBIC = 1000});
        // Only the social part remains: 1000 of BIC turnover at the 2016 rate of 23.1% gives 231,
        // with no training or chamber part added.
        EXPECT_NEAR(calculeChargesAutoEntrepreneur(), 231, precision) << unknown;
        EXPECT_EQ(aeTauxFormation, 0) << unknown;
        EXPECT_EQ(aeTauxChambre, 0) << unknown;
    }
}

} // namespace
