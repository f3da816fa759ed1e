/*
 * Checks the 2003 rules in two layers. The figure tests call the free functions directly: the
 * daily allowance from days, wages and hours, the deductions taken from it, and the caps on
 * teaching and training hours. The file tests seed a work file through RulesFixture's add, sql and
 * setToday. They then run calculeAnalyseDroits2003 with a profile and a training cap of 338, and
 * check the end of the window, the hours kept, the job chosen and the outcome.
 */
#include "rules/analysis_2003.h"

#include "platform/french_format.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"

namespace {

using Issue = ResultatAnalyse2003::Issue;

// ---------------------------------------------------------------------------------------------------
// Figures

TEST(Analysis2003Figures, AllowanceAndItsBounds) {
    // The daily reference wage is wages over retained days: 12000 / 108.46 = 110.64 and 7200 /
    // 60.5 = 119.01. Retained days are at least hours / 10, so 605 hours give 60.5. The net is the
    // gross less csg and ret: 47.42 - 3.08 - 1.03 = 43.31. In Alsace-Moselle, am is already inside
    // csg (3.08 + 0.81 = 3.89), which gives 42.50.
    const struct {
        const char* cas;
        int jours;
        double salaires;
        int heures;
        bool alsaceMoselle;
        double joursRetenus, sjr, aj, am, csg, ret, net;
    } cases[] = {
        {"R 319, D 120, TOT 600, AG 12000", 120, 12000, 600, false, 108.46, 110.64, 47.42, 0, 3.08, 1.03,
         43.31},
        {"the same in Alsace-Moselle", 120, 12000, 600, true, 108.46, 110.64, 47.42, 0.81, 3.89, 1.03, 42.50},
        {"SJR 30: 29.28 cut to 75 % of the wage", 100, 2707.5, 507, false, 90.25, 30, 22.50, 0, 0, 0, 22.50},
        {"days at least hours / 10", 40, 7200, 605, false, 60.5, 119.01, 49.19, 0, 3.20, 1.11, 44.88},
        {"the ceiling", 200, 150000, 2000, false, 200, 750, 113.8, 0, 7.40, 6.98, 99.42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        const Allocation2003 a = calculeAllocation2003(c.jours, c.salaires, c.heures, c.alsaceMoselle);
        EXPECT_DOUBLE_EQ(a.joursRetenus, c.joursRetenus);
        EXPECT_DOUBLE_EQ(a.salaireJournalierReference, c.sjr);
        EXPECT_DOUBLE_EQ(a.allocationBrute, c.aj);
        EXPECT_DOUBLE_EQ(a.alsaceMoselle, c.am);
        EXPECT_NEAR(a.csg, c.csg, 1e-9);
        EXPECT_DOUBLE_EQ(a.retraiteComplementaire, c.ret);
        EXPECT_NEAR(a.allocationNette, c.net, 1e-9);
    }
    // 200 days and 520 hours: 190 days retained, not the 52 of hours / 10.
    EXPECT_DOUBLE_EQ(calculeAllocation2003(200, 12000, 520, false).joursRetenus, 190);
}

TEST(Analysis2003Figures, DeductionBands) {
    // The reference wage is fixed at 100. There is no deduction up to 30.44 and the 0.93
    // retirement part applies from 30.45. CSG applies only above 41, and the Alsace-Moselle part
    // only where CSG is taken, so 41 in Alsace-Moselle still owes none. The net is again the gross
    // less both: 41.01 - 3.37 - 0.93 = 36.71.
    const struct {
        double aj;
        bool alsaceMoselle;
        double csg, ret, net;
    } cases[] = {
        {30.44, false, 0, 0, 30.44},       {30.45, false, 0, 0.93, 29.52},
        {41, false, 0, 0.93, 40.07},       {41, true, 0, 0.93, 40.07},
        {41.01, false, 2.67, 0.93, 37.41}, {41.01, true, 2.67 + 0.70, 0.93, 36.71},
    };
    for (const auto& c : cases) {
        Allocation2003 a;
        a.allocationBrute = c.aj;
        a.salaireJournalierReference = 100;
        retenues2003(a, c.alsaceMoselle);
        SCOPED_TRACE(testing::Message() << c.aj << (c.alsaceMoselle ? " Alsace-Moselle" : ""));
        EXPECT_NEAR(a.csg, c.csg, 1e-9);
        EXPECT_DOUBLE_EQ(a.retraiteComplementaire, c.ret);
        EXPECT_NEAR(a.allocationNette, c.net, 1e-9);
    }
}

TEST(Analysis2003Figures, CapsOnTheSumsOfTheWindow) {
    // After the first field, the expected result holds teaching kept, teaching rejected, training
    // kept and training rejected. Training is cut to 338 less the teaching kept. Only the part
    // that teaching pushes out counts as rejected: 50 and 300 keep 288 and reject 300 - 288 = 12,
    // while 50 and 400 reject 50, the cap alone having taken the other 62.
    const struct {
        int enseignements, formations, plafondEnseignement;
        HeuresPlafonnees attendu;
    } cases[] = {
        {80, 0, 55, {0, 55, 25, 0, 0}},     {80, 0, 90, {0, 80, 0, 0, 0}},
        {0, 400, 55, {0, 0, 0, 338, 0}}, // the cut by the cap alone is not counted as rejected
        {50, 300, 55, {0, 50, 0, 288, 12}}, {50, 400, 55, {0, 50, 0, 288, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plafonneHeures(0, c.enseignements, c.formations, c.plafondEnseignement, 338), c.attendu)
            << c.enseignements << ' ' << c.formations;
}

// ---------------------------------------------------------------------------------------------------
// The analysis of a work file

using Analysis2003 = Analysis2003Dossier<RulesFixture>;

TEST_F(Analysis2003, EndOfTheWindowByTheUncappedRunningSum) {
    // 500 hours, then 20 with the contract of 01/06 to 10/06: E = 10/06; the contract starting on 05/06
    // comes after it in start order but still counts.
    add({.debut = QDate(2006, 4, 3), .fin = QDate(2006, 4, 7), .type = 3, .heures = 500, .jours = 5});
    add({.debut = QDate(2006, 6, 1), .fin = QDate(2006, 6, 10), .heures = 20, .jours = 10});
    add({.debut = QDate(2006, 6, 5), .fin = QDate(2006, 6, 6), .heures = 30, .jours = 2});
    add({.debut = QDate(2006, 6, 20), .heures = 30, .jours = 1});

    // The contract of 20/06 ends after E and is left out. Of the rest, the 500 hours land in the
    // training field and are capped to 338, while the 20 + 30 of the other two are kept, so 50 +
    // 338 = 388 gives SeuilManque.
    const ResultatAnalyse2003 r = calculeAnalyseDroits2003({false, "Artiste", ""}, 338);
    EXPECT_EQ(r.fin, QDate(2006, 6, 10));
    EXPECT_EQ(r.heuresRetenues, (HeuresPlafonnees{50, 0, 0, 338, 0}));
    EXPECT_EQ(r.totalHeures, 388);
    EXPECT_EQ(r.issue, Issue::SeuilManque);
}

TEST_F(Analysis2003, TieTakesTheProfileJobAndAgeFiftyRaisesTheTeachingCap) {
    add({.debut = QDate(2006, 4, 3), .emploi = 1, .heures = 200, .jours = 10});
    add({.debut = QDate(2006, 5, 2), .emploi = 3, .heures = 200, .jours = 10});
    add({.debut = QDate(2006, 6, 5), .emploi = 3, .type = 2, .heures = 80, .jours = 5});
    add({.debut = QDate(2006, 6, 12), .emploi = 1, .type = 2, .heures = 80, .jours = 5});

    // Both jobs reach 280 hours (200 + 80), so the tie goes to the profile's job. The type 2 rows
    // count as teaching: 160 hours against a cap of 55 rejects 105.
    const ResultatAnalyse2003 technicien = calculeAnalyseDroits2003({false, "Technicien", ""}, 338);
    EXPECT_EQ(technicien.emploi, "Technicien");
    EXPECT_EQ(technicien.annexe, "8");
    EXPECT_EQ(technicien.joursReference, 304);
    EXPECT_EQ(technicien.heuresRetenues.enseignementsRejetes, 105);

    // Born on 20/03/1957: 50 on 10/06/2007.
    sql("UPDATE utilisateur SET u_naissance = '1957-03-20 00:00:00.000';");
    setToday(QDate(2007, 6, 10));
    // At 50 the teaching cap rises from 55 to 90, with the age taken on the day setToday sets.
    EXPECT_EQ(calculeAnalyseDroits2003({false, "Technicien", ""}, 338).plafondEnseignement, 90);
}

} // namespace
