/*
 * Checks the period rules of the current period against contracts and social-security periods
 * inserted into the fixture's work file. The period tests read the start, the end, and the end
 * pushed back by social-security days, with today as the fallback when no period can be read.
 * heuresParEmploiEtType spreads hours over a ten-slot table by job and kind, under a mode and a
 * condition. excedentSalairesPlafondJournalier sums what gross pay exceeds a daily ceiling, per
 * month and employer. Cases that share a table clear it first, so they do not add up.
 */
#include "store/rule_aggregates.h"

#include "support/store_fixture.h"
#include "support/work_file_rows.h"

#include <cmath>
#include <vector>

namespace {

// The fixture's current period runs from 1 March 2023 to 29 February 2024; today is 17 May 2024.
// Employer 1 is approved; employer 3 is made non-approved below.
class RuleAggregatesTest : public StoreFixture {
protected:
    // Both helpers write through the fixture's connection, so the aggregates read these rows.
    void add(const ContractRow& row) { insertContract(db(), row); }
    void addSocialSecurity(const SocialSecurityRow& row) { insertSocialSecurityPeriod(db(), row); }
};

// The extension is the sum of the days of periods starting within the period, both bounds
// included, added to 29 February 2024: 4 + 3 gives 7 March. Periods starting a day before the
// start or after the end count nothing. A negative sum is reported as it is, but it leaves the end
// unchanged and gives "Aucun allongement.".
TEST_F(RuleAggregatesTest, PeriodStartAndExtendedEnd) {
    EXPECT_EQ(debutPeriodeEnCours(), QDate(2023, 3, 1));

    const struct {
        std::vector<SocialSecurityRow> periodes;
        QDate fin;
        int allongement;
        QString libelle;
    } cases[] = {
        {{}, QDate(2024, 2, 29), 0, "Aucun allongement."},
        // Both bounds count: a period starting on the last day extends the end.
        {{{QDate(2024, 2, 29), 10}}, QDate(2024, 3, 10), 10, "Allongement jusqu'au 10/03/2024"},
        {{{QDate(2023, 3, 1), 4}, {QDate(2023, 7, 14), 3}},
         QDate(2024, 3, 7),
         7,
         "Allongement jusqu'au 07/03/2024"},
        {{{QDate(2023, 2, 28), 10}, {QDate(2024, 3, 1), 10}}, QDate(2024, 2, 29), 0, "Aucun allongement."},
        {{{QDate(2023, 5, 2), -3}}, QDate(2024, 2, 29), -3, "Aucun allongement."},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM securitesociale;");
        for (const SocialSecurityRow& periode : c.periodes)
            addSocialSecurity(periode);
        const std::optional<PeriodeAllongee> periode = calculeFinPeriodeEnCoursAllongee();
        ASSERT_TRUE(periode);
        EXPECT_EQ(periode->fin, c.fin);
        EXPECT_EQ(periode->allongement, c.allongement);
        EXPECT_EQ(libelleAllongement(*periode), c.libelle);
        EXPECT_EQ(finPeriodeEnCoursAllongee(), c.fin);
    }
}

TEST_F(RuleAggregatesTest, PeriodBoundsAreTodayWithoutAReadablePeriod) {
    const QDate today = fixedNow.date();
    // 42 names no period: the start falls back to today, and there is no extended period.
    sql("UPDATE utilisateur SET u_periode_en_cours = 42;");
    EXPECT_EQ(debutPeriodeEnCours(), today);
    EXPECT_FALSE(calculeFinPeriodeEnCoursAllongee());

    // Period 2 exists, but with an empty end there is no extended period, and the end falls back
    // to today.
    sql("UPDATE utilisateur SET u_periode_en_cours = 2; UPDATE periodes SET p_date_fin = '' WHERE p_id = 2;");
    EXPECT_FALSE(calculeFinPeriodeEnCoursAllongee());
    EXPECT_EQ(finPeriodeEnCoursAllongee(), today);

    closeWorkFile();
    EXPECT_EQ(debutPeriodeEnCours(), today);
    EXPECT_FALSE(calculeFinPeriodeEnCoursAllongee());
    EXPECT_EQ(finPeriodeEnCoursAllongee(), today);
}

// From the expected tables, for jobs and kinds 1 to 3 the slot is (job − 1) × 3 + (kind − 1): job
// 2, kind 3 lands in slot 5 with 40 hours. Slot 9 holds social-security days at five hours each: 2
// + 1 days in the window give 15. Jobs 4 and 5 and kinds 4 and 100 fill no slot.
TEST_F(RuleAggregatesTest, HoursPerJobAndKind) {
    sql("UPDATE employeurs SET e_conventionne = 0 WHERE e_id = 3;");
    const QDate in(2023, 6, 10);
    const QDate before(2022, 6, 10);
    add({.debut = in, .emploi = 1, .type = 1, .heures = 100});
    add({.debut = in, .emploi = 1, .type = 1, .heures = 20});
    add({.debut = in, .emploi = 1, .type = 2, .heures = 30, .employeur = 2});
    add({.debut = in, .emploi = 1, .type = 2, .heures = 10, .employeur = 3}); // non-approved
    add({.debut = in, .emploi = 1, .type = 3, .heures = 7});
    add({.debut = in, .emploi = 2, .type = 3, .heures = 40});
    add({.debut = in, .emploi = 3, .type = 1, .heures = 12});
    add({.debut = in, .emploi = 3, .type = 2, .heures = 9, .employeur = 3}); // non-approved only
    add({.debut = in, .emploi = 4, .type = 1, .heures = 500});
    add({.debut = in, .emploi = 5, .type = 100, .heures = 500});
    add({.debut = in, .emploi = 1, .type = 4, .heures = 500});
    add({.debut = in, .emploi = 2, .type = 1, .heures = 300, .effectue = 0});
    // Before the window: counted by kind in mode "contrats", never taken off as non-approved teaching.
    add({.debut = before, .emploi = 1, .type = 1, .heures = 50});
    add({.debut = before, .emploi = 1, .type = 2, .heures = 5, .employeur = 3});
    // Social-security days credited at five hours each; the last one is outside the window.
    addSocialSecurity({QDate(2023, 3, 1), 0, 2});
    addSocialSecurity({QDate(2024, 2, 29), 0, 1});
    addSocialSecurity({before, 0, 4});

    const QString done = QStringLiteral("(c_effectue=1)");
    // The window modes drop the 10 teaching hours with non-approved employer 3. "contrats" adds
    // the rows before the window: 120 + 50 = 170, 30 + 5 = 35 (the earlier non-approved 5 hours do
    // count), and 2 + 1 + 4 social-security days give 35. An unknown or empty mode gives all
    // zeros.
    const struct {
        const char* mode;
        TTableauHeures expected;
    } cases[] = {
        {"analyses", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"simulation", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"cumulDesHeures", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"contrats", {170, 35, 7, 0, 0, 40, 12, 0, 0, 35}},
        {"autre", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heuresParEmploiEtType(c.mode, done, QDate(2023, 3, 1), QDate(2024, 2, 29)), c.expected)
            << c.mode;
        TTableauHeures out;
        // Filled with -1, so the test sees that the output overload overwrites every slot,
        // including for modes that give zeros.
        out.fill(-1);
        heuresParEmploiEtType(c.mode, done, out, QDate(2023, 3, 1), QDate(2024, 2, 29));
        EXPECT_EQ(out, c.expected) << c.mode;
    }
    // Under the planned condition only the 300 planned hours of job 2, kind 1 show, in slot 3.
    EXPECT_EQ(heuresParEmploiEtType("analyses", "(c_effectue=0)", QDate(2023, 3, 1), QDate(2024, 2, 29))[3],
              300);

    closeWorkFile();
    EXPECT_EQ(heuresParEmploiEtType("analyses", done, QDate(2023, 3, 1), QDate(2024, 2, 29)),
              TTableauHeures{});
}

// Both ends count: the rows of 1 and 31 March give 5 + 7 = 12, and 1 April is outside. A window
// narrowed by a day at each end catches none.
TEST_F(RuleAggregatesTest, ExtensionDaysOfAWindow) {
    addSocialSecurity({QDate(2023, 3, 1), 5});
    addSocialSecurity({QDate(2023, 3, 31), 7});
    addSocialSecurity({QDate(2023, 4, 1), 100});
    EXPECT_EQ(calculeAllongementEnJours(QDate(2023, 3, 1), QDate(2023, 3, 31)), 12);
    EXPECT_EQ(calculeAllongementEnJours(QDate(2023, 3, 2), QDate(2023, 3, 30)), 0);
}

// The cases put the ceiling at 398.6 a day, since 797.2 over two days is exactly no excess. 1000 −
// 797.2 = 202.8, and the 20 % abatement brings 1250 to 1000 first. One month and one employer pool
// their pay (1100 − 797.2 = 302.8). Separate employers count apart (1000 − 398.6 = 601.4, with 100
// below the ceiling), as do separate months (2 × 601.4). In the kinds case, the 500 of approved
// teaching gives 101.4 and the 400 of kind 3 gives 1.4.
TEST_F(RuleAggregatesTest, SalaryExcessOverTheDailyCeiling) {
    sql("UPDATE employeurs SET e_conventionne = 0 WHERE e_id = 3;");
    const QDate june(2023, 6, 5);
    const QDate july(2023, 7, 5);
    const struct {
        const char* name;
        std::vector<ContractRow> contrats;
        double excedent;
    } cases[] = {
        {"above", {{.debut = june, .jours = 2, .salaireBrut = 1000}}, 202.8},
        {"exactly the ceiling", {{.debut = june, .jours = 2, .salaireBrut = 797.2}}, 0},
        {"below", {{.debut = june, .jours = 2, .salaireBrut = 700}}, 0},
        {"abated by 20 %", {{.debut = june, .jours = 2, .salaireBrut = 1250, .abattement = 2}}, 202.8},
        {"one group per month and employer",
         {{.debut = june, .jours = 1, .salaireBrut = 1000}, {.debut = june, .jours = 1, .salaireBrut = 100}},
         302.8},
        {"two employers",
         {{.debut = june, .jours = 1, .salaireBrut = 1000},
          {.debut = june, .jours = 1, .employeur = 2, .salaireBrut = 100}},
         601.4},
        {"two months",
         {{.debut = june, .jours = 1, .salaireBrut = 1000}, {.debut = july, .jours = 1, .salaireBrut = 1000}},
         1202.8},
        {"kinds", // teaching counts with approved employers only; kind 4 never
         {{.debut = june, .type = 2, .jours = 1, .salaireBrut = 500},
          {.debut = june, .type = 2, .jours = 1, .employeur = 3, .salaireBrut = 5000},
          {.debut = july, .type = 4, .jours = 1, .salaireBrut = 5000},
          {.debut = july, .type = 3, .jours = 1, .employeur = 2, .salaireBrut = 400}},
         102.8},
        {"planned contracts", {{.debut = june, .jours = 1, .effectue = 0, .salaireBrut = 1000}}, 0},
        {"outside the window", {{.debut = QDate(2023, 2, 28), .jours = 1, .salaireBrut = 1000}}, 0},
        {"no days", {{.debut = june, .jours = 0, .salaireBrut = 1000}}, 0},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        const double excedent = excedentSalairesPlafondJournalier({}, QDate(2023, 3, 1), QDate(2024, 2, 29));
        // The no-days case has zero days in its group, and the result must still be a finite
        // number.
        EXPECT_TRUE(std::isfinite(excedent)) << c.name;
        EXPECT_NEAR(excedent, c.excedent, 1e-9) << c.name;
    }

    sql("DELETE FROM contrats;");
    add({.debut = june, .jours = 1, .effectue = 0, .salaireBrut = 1000});
    // With an empty condition the planned contract counted nothing; the explicit condition selects
    // it and gives 1000 − 398.6.
    EXPECT_NEAR(excedentSalairesPlafondJournalier("(c_effectue=0)", QDate(2023, 3, 1), QDate(2024, 2, 29)),
                601.4, 1e-9);
}

} // namespace
