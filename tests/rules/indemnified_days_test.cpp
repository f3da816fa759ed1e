/*
 * Tests the indemnified-days rules. The first test is the pure count of non-indemnifiable days
 * from a job name and hours. The others are queries that read contract and social-security rows
 * from the RulesFixture database: indemnifiable days in one month, the start of the latest done
 * contract, days indemnified since the period start, and the end of rights. The table-driven
 * fixture tests clear the contracts and set the job for each case, because the database keeps its
 * rows across loop iterations.
 */
#include "rules/indemnified_days.h"

#include "support/rules_fixture.h"

#include <vector>

namespace {

// Job numbers given to setJob.
constexpr int artiste = 1, ouvrier = 2, technicien = 3, regimeGeneral = 4;

// Counts round down, so 30 artist hours give 3 and 5 worker hours give 0. A technician's 360 hours
// give 63 although the product falls just below it in binary, so a whole result is not lost to
// rounding. Régime Général and an empty job give 0.
TEST(IndemnifiedDays, NonIndemnifiableDaysRoundDownWholeProductsKept) {
    const struct {
        const char* emploi;
        double heures;
        int jours;
    } cases[] = {
        {"Artiste", 30, 3},    {"Artiste", 100, 13},    {"Artiste", 20.0 / 3 * 2, 1}, {"Artiste", 0, 0},
        {"Technicien", 40, 7}, {"Technicien", 360, 63}, // 62.99999999999999 in binary
        {"Ouvrier", 8, 1},     {"Ouvrier", 5, 0},       {"Régime Général", 300, 0},   {"", 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joursNonIndemnisables(c.emploi, c.heures), c.jours) << c.emploi << ' ' << c.heures;
}

class IndemnifiedDaysTest : public RulesFixture {};

TEST_F(IndemnifiedDaysTest, IndemnifiableDaysOfAMonth) {
    setPeriod(QDate(2021, 1, 1), QDate(2021, 12, 31));
    setToday(QDate(2021, 12, 31));
    const QDate april(2021, 4, 5);
    // Each case expects the month's length less the days lost to the hours dated in it. For
    // example, 30 artist hours in April give 30 - 3 = 27 and 40 technician hours in February give
    // 28 - 7 = 21.
    const struct {
        const char* name;
        int emploi;
        std::vector<ContractRow> contrats;
        int mois;
        int annee;
        int jours;
    } cases[] = {
        {"artist, 30 hours",
         artiste,
         {{.debut = april, .heures = 30, .jours = 3, .datesTravaillees = "5/4/2021,6/4/2021,7/4/2021"}},
         4,
         2021,
         27},
        {"technician, 40 hours",
         technicien,
         {{.debut = QDate(2021, 2, 1),
           .heures = 40,
           .jours = 5,
           .datesTravaillees = "1/2/2021,2/2/2021,3/2/2021,4/2/2021,5/2/2021"}},
         2,
         2021,
         21},
        {"a worker's single day",
         ouvrier,
         {{.debut = april, .heures = 8, .datesTravaillees = "5/4/2021"}},
         4,
         2021,
         29},
        {"no work in January", artiste, {}, 1, 2021, 31},
        {"no work in February", artiste, {}, 2, 2021, 28},
        {"no work in a leap February", artiste, {}, 2, 2020, 29},
        {"hours per day not rounded: two dates of 20 hours over 3 days",
         artiste,
         {{.debut = april, .heures = 20, .jours = 3, .datesTravaillees = "5/4/2021,6/4/2021,5/5/2021"}},
         4,
         2021,
         29},
        {"planned contract",
         artiste,
         {{.debut = april, .heures = 100, .effectue = 0, .datesTravaillees = "5/4/2021"}},
         4,
         2021,
         30},
        {"contract starting before the period",
         artiste,
         {{.debut = QDate(2020, 12, 28), .heures = 100, .datesTravaillees = "4/1/2021"}},
         1,
         2021,
         31},
        {"same month of another year",
         artiste,
         {{.debut = april, .heures = 100, .datesTravaillees = "5/4/2020"}},
         4,
         2021,
         30},
        {"general scheme job",
         regimeGeneral,
         {{.debut = april, .heures = 300, .datesTravaillees = "5/4/2021"}},
         4,
         2021,
         30},
        {"contract without days adds nothing",
         artiste,
         {{.debut = april, .heures = 100, .jours = 0, .datesTravaillees = "5/4/2021"}},
         4,
         2021,
         30},
        {"items that are not day/month/year are skipped",
         artiste,
         {{.debut = april,
           .heures = 40,
           .jours = 4,
           .datesTravaillees = "5/4/2021,6/4,x/4/2021,7/4/2021/1, 8/4/2021"}},
         4,
         2021,
         28},
        {"more hours than the month holds give 0, not a negative count",
         artiste,
         {{.debut = april, .heures = 300, .datesTravaillees = "5/4/2021"}},
         4,
         2021,
         0},
    };
    // In the two-dates case each date carries 20/3 hours, so April holds 13.33 hours and loses one
    // day. In the malformed case only 5/4/2021 and the space-led 8/4/2021 count, 2 × 10 hours
    // losing 2 days.
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        setJob(c.emploi);
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        EXPECT_EQ(joursIndemnisablesDuMois(c.mois, c.annee), c.jours) << c.name;
    }
}

TEST_F(IndemnifiedDaysTest, LatestDoneContractStart) {
    setPeriod(QDate(2021, 1, 1), QDate(2021, 12, 31));
    setToday(QDate(2021, 6, 30));
    // With no contract the start falls back to today.
    EXPECT_EQ(debutDernierContratEffectue(), QDate(2021, 6, 30));

    add({.debut = QDate(2021, 3, 4)});
    add({.debut = QDate(2021, 5, 20)});
    add({.debut = QDate(2021, 2, 1)});
    add({.debut = QDate(2021, 6, 10), .effectue = 0});
    add({.debut = QDate(2021, 7, 1)}); // after today
    // The planned 10/06 row and the 01/07 row after today are passed over, leaving 20/05 as the
    // latest.
    EXPECT_EQ(debutDernierContratEffectue(), QDate(2021, 5, 20));
}

TEST_F(IndemnifiedDaysTest, IndemnifiedDaysAndEndOfRights) {
    // Each case names the expected days indemnified since the period start up to today and the
    // expected end of rights; days before the start and after today are left out, as the first
    // case's sums show.
    const struct {
        const char* name;
        int emploi;
        QDate debutPeriode;
        QDate aujourdhui;
        std::vector<ContractRow> contrats;
        int joursIndemnises;
        QDate finDeDroits;
    } cases[] = {
        {"days before the start and after today left out",
         artiste,
         QDate(2015, 3, 15),
         QDate(2015, 4, 10),
         {{.debut = QDate(2015, 3, 20),
           .fin = QDate(2015, 3, 25),
           .heures = 10,
           .jours = 6,
           .datesTravaillees = "20/3/2015,21/3/2015,22/3/2015,23/3/2015,24/3/2015,25/3/2015"}},
         16 + 10, // March 31 - 1 - 14, April 30 - 20
         QDate(2015, 11, 12)},
        // Deliberate: the end month of the latest contract counts in both passes.
        {"the latest contract's end month counted twice",
         artiste,
         QDate(2015, 5, 1),
         QDate(2015, 7, 15),
         {{.debut = QDate(2015, 5, 28), .fin = QDate(2015, 6, 2), .jours = 6}},
         31 + 30 + 15 + 30,
         QDate(2015, 11, 28)},
        {"months without a contract start or end before the latest one add nothing",
         artiste,
         QDate(2015, 1, 1),
         QDate(2015, 4, 20),
         {{.debut = QDate(2015, 1, 5)}, {.debut = QDate(2015, 4, 3)}},
         31 + 20,
         QDate(2015, 10, 28)},
        {"the period start's month number in another year",
         artiste,
         QDate(2014, 6, 15),
         QDate(2015, 8, 10),
         {{.debut = QDate(2015, 6, 1), .fin = QDate(2015, 6, 3), .jours = 3}},
         30 + 10 + 31,
         QDate(2016, 1, 28)},
        {"a month whose hours exceed the days left in it adds nothing",
         artiste,
         QDate(2015, 3, 20),
         QDate(2015, 4, 10),
         {{.debut = QDate(2015, 3, 20),
           .fin = QDate(2015, 3, 25),
           .heures = 150,
           .jours = 6,
           .datesTravaillees = "20/3/2015,21/3/2015,22/3/2015,23/3/2015,24/3/2015,25/3/2015"}},
         10,
         QDate(2015, 11, 28)},
        {"no done contract",
         artiste,
         QDate(2015, 3, 15),
         QDate(2015, 4, 10),
         {{.debut = QDate(2015, 3, 20), .effectue = 0}},
         0,
         QDate(2015, 12, 8)},
        {"period starting the day before the 2016 rules",
         artiste,
         QDate(2016, 7, 31),
         QDate(2017, 3, 1),
         {},
         0,
         QDate(2017, 10, 29)},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        setJob(c.emploi);
        // The period runs one year less a day, e.g. 15/03/2015 to 14/03/2016.
        setPeriod(c.debutPeriode, c.debutPeriode.addYears(1).addDays(-1));
        setToday(c.aujourdhui);
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        EXPECT_EQ(joursIndemnisesDepuisDebutPeriode(), c.joursIndemnises) << c.name;
        EXPECT_EQ(dateFinDeDroits(), c.finDeDroits) << c.name;
    }
}

TEST_F(IndemnifiedDaysTest, RightsOfA2016PeriodLastToItsExtendedEnd) {
    setPeriod(QDate(2016, 8, 1), QDate(2017, 7, 31));
    setToday(QDate(2017, 3, 1));
    add({.debut = QDate(2016, 9, 1), .heures = 100, .datesTravaillees = "1/9/2016"});
    addSocialSecurity({QDate(2016, 12, 1), 20});
    addSocialSecurity({QDate(2017, 8, 1), 50}); // after the period
    // The 20-day social-security period inside the period pushes its end, 31/07/2017, to
    // 20/08/2017; the one starting after the period adds nothing.
    EXPECT_EQ(dateFinDeDroits(), QDate(2017, 8, 20));
}

} // namespace
