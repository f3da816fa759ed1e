/*
 * Checks the 2016 rights analysis in two layers. The figure tests call each helper directly with
 * table-driven cases. The helpers cover the job chosen from the hours, the tier and window from
 * the elapsed days, the teaching and training caps, the newest-first hour count, the allowance
 * parts with their deductions, and the waiting days. The dossier tests build rows in the
 * RulesFixture database, set the period and today, run calculeAnalyseDroits2016 and compare every
 * field of ResultatAnalyse2016, down to the formatted strings and text. Several dossier
 * expectations reuse numbers fixed by the figure tables, such as the 45.49 net or 63 days giving
 * 7, so a change to one helper shows in both places.
 */
#include "rules/analysis_2016.h"

#include "platform/french_format.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"
#include "support/time_zone.h"

#include <QLocale>
#include <QScopeGuard>
#include <clocale>
#include <ostream>
#include <string>

namespace {

using Issue = ResultatAnalyse2016::Issue;

// ---------------------------------------------------------------------------------------------------
// Figures

TEST(Analysis2016Figures, JobOfTheHoursAndTiesDecidedByTheProfile) {
    // Hours per job and the expected winner. Every tie for the highest, including all zeros,
    // yields the profile job passed as the second argument, not one of the tied jobs.
    const struct {
        int artiste, ouvrier, technicien;
        const char* emploi;
    } cases[] = {
        {300, 10, 300, "Régime Général"}, // a tie for the highest: the profile's job
        {0, 0, 0, "Régime Général"},      {50, 50, 10, "Régime Général"}, {10, 300, 300, "Régime Général"},
        {301, 10, 300, "Artiste"},        {300, 10, 301, "Technicien"},   {10, 400, 300, "Ouvrier"},
    };
    for (const auto& c : cases) {
        // Each job's hours spread over its kinds.
        TTableauHeures heures{};
        // Odd totals split without loss: 301 artist hours give 150 in slot 0 and 151 in slot 2.
        heures[0] = c.artiste / 2;
        heures[2] = c.artiste - c.artiste / 2;
        heures[4] = c.ouvrier;
        // Same for the technician: 301 gives 100 in slot 7 and 201 in slot 8, so the job total
        // stays exact.
        heures[7] = c.technicien / 3;
        heures[8] = c.technicien - c.technicien / 3;
        // Slot 9 outweighs every job here, yet no expected job changes, so these hours take no
        // part in the comparison.
        heures[9] = 1000; // social-security hours belong to no job
        EXPECT_EQ(emploiDesHeures(heures, "Régime Général"), c.emploi)
            << c.artiste << ' ' << c.ouvrier << ' ' << c.technicien;
    }
}

TEST(Analysis2016Figures, TierWindowAndTrainingCapByElapsedDays) {
    // The tier is the first whose day count, lengthened by the extension, exceeds the elapsed
    // days, and tier 5 holds beyond. So 364 days stay in tier 1 (365), 365 move to tier 2 (395)
    // and 500 stay in tier 5 (485). An extension of 20 turns 365 into 385, so 380 is still tier 1
    // and 385 is tier 2.
    const struct {
        int allongement, joursEcoules;
        Palier2016 palier;
        int plafondFormation;
    } cases[] = {
        {0, 0, {1, 365, 507}, 338},    {0, 364, {1, 365, 507}, 338},  {0, 365, {2, 395, 549}, 366},
        {0, 424, {3, 425, 591}, 394},  {0, 454, {4, 455, 633}, 422},  {0, 484, {5, 485, 675}, 450},
        {0, 500, {5, 485, 675}, 450},  {20, 380, {1, 385, 507}, 338}, {20, 385, {2, 415, 549}, 366},
        {-5, 364, {1, 365, 507}, 338}, // a negative extension lengthens nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.joursEcoules << " X " << c.allongement);
        // With -5 taken as is, the tier 1 limit would be 360 and 364 days would leave it; the
        // expected tier 1 shows the extension is floored at zero.
        const Palier2016 palier = palier2016(paliersArtistes2016, c.allongement, c.joursEcoules);
        EXPECT_EQ(palier, c.palier);
        // Each training cap is two thirds of the tier's hours: 507 gives 338, 549 gives 366, 675
        // gives 450.
        EXPECT_EQ(plafondFormation2016(palier.heures), c.plafondFormation);
    }

    const QDate debut(2016, 9, 1);
    EXPECT_EQ(debut.daysTo(QDate(2017, 8, 31)), 364);
    // The window covers the given number of days ending on the end date itself. Here 365 days
    // ending 364 days after the start begin on the start. Below, 485 days ending 500 days after
    // the start begin 484 days before the end.
    EXPECT_EQ(debutFenetre2016(debut, QDate(2017, 8, 31), 365), debut);
    const QDate fin = debut.addDays(500);
    EXPECT_EQ(debutFenetre2016(debut, fin, 485), fin.addDays(-484));
}

TEST(Analysis2016Figures, TeachingCapFromTheFiftiethBirthday) {
    const QDate naissance(1966, 3, 20);
    // The cap rises from 70 to 120 on the fiftieth birthday itself, 20/03/2016, and stays 70 the
    // day before and whenever no birth date is known.
    const struct {
        std::optional<QDate> naissance;
        QDate aujourdhui;
        int plafond;
    } cases[] = {
        {naissance, QDate(2016, 6, 10), 120},   {naissance, QDate(2016, 3, 20), 120},
        {naissance, QDate(2016, 3, 19), 70},    {naissance, QDate(2016, 2, 28), 70},
        {naissance, QDate(2015, 12, 31), 70},   {naissance, QDate(2017, 1, 1), 120},
        {std::nullopt, QDate(2016, 6, 10), 70},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plafondEnseignement2016(c.naissance, c.aujourdhui), c.plafond)
            << c.aujourdhui.toString().toStdString();
}

// Builds a January 2017 row of one kind. The expectations show kind 1 as work, 2 as teaching and 3
// as training. The last field marks social-security hours and is false here.
LigneHeures2016 contrat(int type, int heures, int jour) {
    return {QDate(2017, 1, jour), heures, type, false};
}

TEST(Analysis2016Figures, HoursCountedNewestFirstWithTheCaps) {
    // Rows come newest first. Work, teaching and social-security hours all add to the total, and
    // teaching is cut to its own cap. Only when a training row arrives is the training kept cut so
    // that teaching plus training fits 338. debutSeuil is the date of the row where the running
    // total first reaches 507, and counting goes on past it.
    const struct {
        const char* cas;
        std::vector<LigneHeures2016> lignes;
        int plafondEnseignement;
        ComptageHeures2016 attendu;
    } cases[] = {
        {"507 hours exactly meet the threshold",
         {contrat(1, 500, 20), contrat(1, 7, 10)},
         70,
         {.prestations = 507, .total = 507, .debutSeuil = QDate(2017, 1, 10)}},
        {"every row counts, the threshold noted at the row that meets it",
         {contrat(1, 400, 20), contrat(1, 200, 15), contrat(1, 100, 10)},
         70,
         {.prestations = 700, .total = 700, .debutSeuil = QDate(2017, 1, 15)}},
        {"80 teaching hours under 50",
         {contrat(2, 80, 10)},
         70,
         {.enseignementsVus = 80, .enseignementsRetenus = 70, .enseignementsRejetes = 10, .total = 70}},
        {"80 teaching hours from 50",
         {contrat(2, 80, 10)},
         120,
         {.enseignementsVus = 80, .enseignementsRetenus = 80, .total = 80}},
        {"training beyond the cap with the teaching kept",
         {contrat(3, 300, 20), contrat(2, 70, 15), contrat(3, 10, 10)},
         70,
         {.enseignementsVus = 70,
          .enseignementsRetenus = 70,
          .formationsVues = 310,
          .formationsRetenues = 268,
          .formationsRejetees = 42,
          .total = 338}},
        {"training beyond the cap alone is rejected too",
         {contrat(3, 400, 10)},
         70,
         {.formationsVues = 400, .formationsRetenues = 338, .formationsRejetees = 62, .total = 338}},
        {"the joint cap is checked only when a training row comes",
         {contrat(3, 300, 20), contrat(2, 70, 10)},
         70,
         {.enseignementsVus = 70,
          .enseignementsRetenus = 70,
          .formationsVues = 300,
          .formationsRetenues = 300,
          .total = 370}},
        {"social-security hours count",
         {{QDate(2017, 1, 20), 50, 1, true}, contrat(1, 460, 10)},
         70,
         {.prestations = 460, .securiteSociale = 50, .total = 510, .debutSeuil = QDate(2017, 1, 10)}},
        {"the caps go on after the threshold",
         {contrat(1, 500, 25), contrat(3, 300, 20), contrat(2, 80, 15), contrat(3, 50, 10)},
         70,
         {.prestations = 500,
          .enseignementsVus = 80,
          .enseignementsRetenus = 70,
          .enseignementsRejetes = 10,
          .formationsVues = 350,
          .formationsRetenues = 268,
          .formationsRejetees = 82,
          .total = 838,
          .debutSeuil = QDate(2017, 1, 20)}},
    };
    // The arguments are the threshold 507, the case's teaching cap and the joint cap 338. In the
    // fifth case, 300 training hours fit and 70 teaching hours fit their cap. Then 10 more
    // training hours make 380 > 338, so training kept falls to 338 - 70 = 268 and 310 - 268 = 42
    // are rejected.
    for (const auto& c : cases)
        EXPECT_EQ(compteHeures2016(c.lignes, 507, c.plafondEnseignement, 338), c.attendu) << c.cas;
}

// Part A applies rate bands to the reference salary and part B to the hours, each scaled by 31.36;
// part C is 21.952 here. The artist's 10000 and 600 hours sit in the first bands: 31.36 × 0.36 ×
// 10000 / 5000 = 22.5792 and 31.36 × 0.26 × 600 / 507. The gross is their sum, 54.1804, rounded to
// cents.
TEST(Analysis2016Figures, PartsOfTheAllowance) {
    const Allocation2016 a = calculeAllocation2016(
        *emploi2016("Artiste"), {.salairesBruts = 10000, .heures = 600, .fin = QDate(2017, 7, 1)});
    EXPECT_DOUBLE_EQ(a.salaireReference, 10000);
    EXPECT_DOUBLE_EQ(a.partieA, 22.5792);
    EXPECT_DOUBLE_EQ(a.partieB, 31.36 * 156 / 507);
    EXPECT_NEAR(a.partieB, 9.6492, 1e-4);
    EXPECT_DOUBLE_EQ(a.partieC, 21.952);
    EXPECT_DOUBLE_EQ(a.allocationBrute, 54.18);

    // Above the salary and hour thresholds the second rates apply.
    const Allocation2016 t = calculeAllocation2016(
        *emploi2016("Technicien"), {.salairesBruts = 20000, .heures = 900, .fin = QDate(2017, 7, 1)});
    // The technician's bands break at 14400 and 720 hours, where the artist's break at 13700 and
    // 690, as the dossier test below shows.
    EXPECT_NEAR(t.partieA, 31.36 * (0.42 * 14400 + 0.05 * 5600) / 5000, 1e-12);
    EXPECT_NEAR(t.partieB, 31.36 * (0.26 * 720 + 0.08 * 180) / 507, 1e-12);
    EXPECT_DOUBLE_EQ(t.allocationBrute, 64.70);
    // 176.99 is 20000 over 113 days: 900 hours at 8 a day give 112.5, counted as 113.
    EXPECT_DOUBLE_EQ(t.salaireJournalierReference, 176.99);
}

TEST(Analysis2016Figures, AllowanceAndDeductions) {
    const QDate avantJuillet(2017, 6, 30), juillet(2017, 7, 1);
    // The expected values are the reference salary, gross daily allowance, daily reference wage,
    // pension deduction, CSG, CRDS, Alsace-Moselle deduction and net. The assiette holds the
    // gross, abated gross, hours, social-security days, end date and postcode. Before 1 July 2017
    // the abated gross replaces the gross (8800 to 8000); from that date the gross stands. The
    // codes 67000, 57000 and 68100 draw the Alsace-Moselle deduction, while 6700 and 670000 do
    // not. An allowance of 49.00 bears no CSG, while 49.01 bears 2.99.
    const struct {
        const char* cas;
        const char* emploi;
        AssietteAllocation2016 assiette;
        double sr, aj, sjr, p, csg, crds, m, n;
    } cases[] = {
        {"Artiste, SR 10000, NH 600",
         "Artiste",
         {10000, 0, 600, 0, juillet, "75011"},
         10000,
         54.18,
         166.67,
         1.55,
         3.30,
         0.27,
         0,
         49.06},
        {"abated gross before 1 July 2017",
         "Artiste",
         {8800, 8000, 620, 0, avantJuillet, ""},
         8000,
         49.99,
         129.03,
         1.20,
         3.05,
         0.25,
         0,
         45.49},
        {"plain gross from 1 July 2017",
         "Artiste",
         {8000, 1, 620, 0, juillet, ""},
         8000,
         49.99,
         129.03,
         1.20,
         3.05,
         0.25,
         0,
         45.49},
        {"postcode 67000",
         "Artiste",
         {8800, 8000, 620, 0, avantJuillet, "67000"},
         8000,
         49.99,
         129.03,
         1.20,
         3.05,
         0.25,
         0.75,
         44.74},
        {"postcode 6700",
         "Artiste",
         {8800, 8000, 620, 0, avantJuillet, "6700"},
         8000,
         49.99,
         129.03,
         1.20,
         3.05,
         0.25,
         0,
         45.49},
        {"postcode 670000",
         "Artiste",
         {8800, 8000, 620, 0, avantJuillet, "670000"},
         8000,
         49.99,
         129.03,
         1.20,
         3.05,
         0.25,
         0,
         45.49},
        {"Alsace-Moselle rounds halves away from zero",
         "Artiste",
         {11025.5, 0, 507, 0, juillet, "57000"},
         11025.5,
         55.00,
         216.19,
         2.01,
         3.35,
         0.27,
         0.83,
         48.54},
        {"raised to the artist's minimum",
         "Artiste",
         {1000, 0, 507, 0, juillet, "68100"},
         1000,
         44,
         19.61,
         0.18,
         0,
         0.22,
         0.66,
         42.94},
        {"raised to the technician's minimum, wage rounded half to even",
         "Technicien",
         {1000, 0, 507, 0, juillet, ""},
         1000,
         38,
         15.62,
         0.15,
         0,
         0.19,
         0,
         37.66},
        {"lowered to the ceiling of 2017",
         "Artiste",
         {1e6, 0, 600, 0, juillet, ""},
         1e6,
         147.88,
         16666.67,
         155.00,
         9.01,
         0.73,
         0,
         21.62},
        {"allowance at the CSG threshold: CRDS only",
         "Artiste",
         {8368, 0, 507, 0, juillet, ""},
         8368,
         49.00,
         164.08,
         1.53,
         0,
         0.24,
         0,
         47.23},
        {"allowance a cent above the CSG threshold",
         "Artiste",
         {8372.5, 0, 507, 0, juillet, ""},
         8372.5,
         49.01,
         164.17,
         1.53,
         2.99,
         0.24,
         0,
         44.25},
        {"pension deduction rounded half to even",
         "Artiste",
         {3000, 0, 600, 0, juillet, ""},
         3000,
         44,
         50,
         0.46,
         0,
         0.22,
         0,
         43.32},
        {"social-security days off bring the salary to a year",
         "Artiste",
         {8300, 7500, 600, 50, QDate(2017, 7, 20), ""},
         8300.0 / 355 * 365,
         50.87,
         142.23,
         1.32,
         3.10,
         0.25,
         0,
         46.20},
        {"a whole year off leaves the salary as it is",
         "Artiste",
         {8300, 7500, 600, 1825, juillet, ""},
         8300,
         50.34,
         138.33,
         1.29,
         3.07,
         0.25,
         0,
         45.73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        const Allocation2016 a = calculeAllocation2016(*emploi2016(c.emploi), c.assiette);
        EXPECT_DOUBLE_EQ(a.salaireReference, c.sr);
        EXPECT_DOUBLE_EQ(a.allocationBrute, c.aj);
        // The daily reference wage is the salary over the hours at 10 a day for an artist, for
        // instance 10000 / 60 = 166.67.
        EXPECT_DOUBLE_EQ(a.salaireJournalierReference, c.sjr);
        EXPECT_DOUBLE_EQ(a.retraiteComplementaire, c.p);
        EXPECT_DOUBLE_EQ(a.csg, c.csg);
        EXPECT_DOUBLE_EQ(a.crds, c.crds);
        EXPECT_DOUBLE_EQ(a.alsaceMoselle, c.m);
        // The net is the gross less every deduction, e.g. 54.18 - 1.55 - 3.30 - 0.27 = 49.06. A
        // difference of cent amounts need not land on the same double, hence the tolerance.
        EXPECT_NEAR(a.allocationNette, c.n, 1e-9);
    }
}

TEST(Analysis2016Figures, Franchises) {
    const QDate fin(2017, 6, 30); // minimum wage 9.76: 1480.30 a month, 48.80 for five hours
    // Expected waiting days from paid leave and from salaries. With no salary only the days
    // matter: 220 give 23, 230 give 24 and 300 give 30.
    const struct {
        int jours;
        double sr, sjr;
        int congesPayes;
        double salaires;
    } cases[] = {
        {230, 0, 0, 24, 0},      {220, 0, 0, 23, 0},       {300, 0, 0, 30, 0},
        {0, 0, 0, 0, 0},         {63, 14803, 292.8, 7, 0}, // the product rounds to 20: 20 - 27 gives 0
        {63, 30000, 300, 7, 15},                           // 41.53 rounds to 42
    };
    for (const auto& c : cases) {
        // Only the reference salary and daily wage are set; every other field keeps its default.
        Allocation2016 allocation;
        allocation.salaireReference = c.sr;
        allocation.salaireJournalierReference = c.sjr;
        const Franchises2016 f = franchises2016(c.jours, allocation, fin);
        EXPECT_EQ(f.congesPayes, c.congesPayes) << c.jours;
        EXPECT_EQ(f.salaires, c.salaires) << c.sr;
    }
}

// ---------------------------------------------------------------------------------------------------
// The analysis of a work file

using Analysis2016 = Analysis2016Dossier<RulesFixture>;

TEST_F(Analysis2016, MetThresholdFiguresOfASmallDossier) {
    // The expectations below meet the table case with gross 8800, abated 8000 and 620 hours, and
    // the 63 days that give 7 waiting days.
    dossierArtiste();
    // Outside the analysis: before the period, not done, general scheme, unapproved teaching.
    add({.debut = QDate(2016, 8, 1), .heures = 500, .jours = 10, .salaireBrut = 9000});
    add({.debut = QDate(2017, 5, 2), .heures = 500, .effectue = 0, .salaireBrut = 9000});
    add({.debut = QDate(2017, 5, 3), .type = 4, .heures = 500, .salaireBrut = 9000});
    // Employer 2 is not approved, so the 50 teaching hours on row 398 stay outside the count.
    sql("INSERT INTO employeurs (e_raison_sociale, e_conventionne) VALUES ('Lycée', 0);");
    add({.debut = QDate(2017, 5, 4), .type = 2, .heures = 50, .employeur = 2, .salaireBrut = 9000});

    // The fields are whether to include social-security periods, the profile job and the postcode.
    // The hours make the job Artiste despite the Ouvrier profile.
    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({false, "Ouvrier", "75011"});
    EXPECT_EQ(r.issue, Issue::SeuilAtteint);
    EXPECT_EQ(r.emploi, "Artiste");
    EXPECT_EQ(r.fin, QDate(2017, 6, 30));
    // From 01/09/2016 to 30/06/2017: 273 days to 1 June plus 29.
    EXPECT_EQ(r.joursEcoules, 302);
    EXPECT_EQ(r.palier, (Palier2016{1, 365, 507}));
    EXPECT_EQ(r.debutFenetre, QDate(2016, 9, 1));
    EXPECT_EQ(r.plafondFormation, 338);
    EXPECT_EQ(r.plafondEnseignement, 70); // no birth date in this profile
    // 620 = 450 work + 70 teaching kept + 100 training, and the threshold is first reached at the
    // 03/10/2016 row.
    EXPECT_EQ(r.comptage, (ComptageHeures2016{.prestations = 450,
                                              .enseignementsVus = 80,
                                              .enseignementsRetenus = 70,
                                              .enseignementsRejetes = 10,
                                              .formationsVues = 100,
                                              .formationsRetenues = 100,
                                              .total = 620,
                                              .debutSeuil = QDate(2016, 10, 3)}));
    EXPECT_EQ(r.joursTravailles, 63);
    EXPECT_DOUBLE_EQ(r.salairesBruts, 8800);
    EXPECT_DOUBLE_EQ(r.salairesBrutsAbattus, 8000);
    // The end falls before 1 July 2017, so the abated 8000 is the reference salary.
    EXPECT_DOUBLE_EQ(r.allocation.salaireReference, 8000);
    EXPECT_DOUBLE_EQ(r.allocation.allocationBrute, 49.99);
    EXPECT_NEAR(r.allocation.allocationNette, 45.49, 1e-9);
    EXPECT_EQ(r.franchises.congesPayes, 7);
    EXPECT_EQ(r.franchises.salaires, 0);
    EXPECT_EQ(r.nouvelleAllocation, formatMoney(45.49));
}

// Work between the window's start and the contract that reaches the threshold counts too, and
// carries the salary and the hours into the formula's upper bands.
TEST_F(Analysis2016, TheAllowanceIsThatOfTheWholeReferencePeriod) {
    setPeriod(QDate(2025, 9, 1), QDate(2026, 8, 31));
    setToday(QDate(2026, 7, 15));
    const struct {
        QDate debut, fin;
        int heures;
        double salaireBrut;
    } contrats[] = {
        {{2025, 10, 6}, {2025, 10, 17}, 120, 4000}, {{2025, 12, 1}, {2025, 12, 12}, 180, 3000},
        {{2026, 3, 2}, {2026, 3, 13}, 200, 3000},   {{2026, 5, 4}, {2026, 5, 15}, 200, 2000},
        {{2026, 6, 1}, {2026, 6, 12}, 200, 2000},
    };
    for (const auto& c : contrats)
        add({.debut = c.debut, .fin = c.fin, .heures = c.heures, .jours = 10, .salaireBrut = c.salaireBrut});

    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({false, "Artiste", "75011"});
    ASSERT_EQ(r.issue, Issue::SeuilAtteint);
    // The end is the last contract's end, not today.
    EXPECT_EQ(r.fin, QDate(2026, 6, 12));
    // 284 days between start and end; the text and periode show 285 because the window counts both
    // ends.
    EXPECT_EQ(r.joursEcoules, 284);
    EXPECT_EQ(r.palier, (Palier2016{1, 365, 507}));
    EXPECT_EQ(r.debutFenetre, QDate(2025, 9, 1));
    EXPECT_EQ(r.comptage.total, 900);
    // Newest first, 200 + 200 + 200 reach 507 at the March contract. The October and December
    // contracts still add their 300 hours and 7000 of pay.
    EXPECT_EQ(r.comptage.debutSeuil, QDate(2026, 3, 2)) << "the threshold is met where it was";
    EXPECT_EQ(r.joursTravailles, 50);
    EXPECT_DOUBLE_EQ(r.salairesBruts, 14000);

    const Allocation2016& a = r.allocation;
    EXPECT_DOUBLE_EQ(a.salaireReference, 14000);
    // 14000 passes the artist's first band at 13700 and 900 hours pass 690, so the second rates
    // apply only to the excess.
    EXPECT_NEAR(a.partieA, 31.36 * (0.36 * 13700 + 0.05 * 300) / 5000, 1e-12);
    EXPECT_NEAR(a.partieA, 31.0276, 1e-4);
    EXPECT_NEAR(a.partieB, 31.36 * (0.26 * 690 + 0.08 * 210) / 507, 1e-12);
    EXPECT_NEAR(a.partieB, 12.1358, 1e-4);
    EXPECT_DOUBLE_EQ(a.partieC, 21.952);
    EXPECT_DOUBLE_EQ(a.allocationBrute, 65.12);
    // 155.56 = 14000 / 90 days, from 900 hours at 10 a day.
    EXPECT_DOUBLE_EQ(a.salaireJournalierReference, 155.56);
    EXPECT_DOUBLE_EQ(a.retraiteComplementaire, 1.45);
    EXPECT_DOUBLE_EQ(a.csg, 3.97);
    EXPECT_DOUBLE_EQ(a.crds, 0.32);
    EXPECT_DOUBLE_EQ(a.alsaceMoselle, 0);
    EXPECT_NEAR(a.allocationNette, 59.38, 1e-9);
    EXPECT_EQ(r.franchises.congesPayes, 6);
    EXPECT_EQ(r.franchises.salaires, 0);

    // The window start, the end, the window's 285 days and the 50 worked days.
    EXPECT_EQ(r.periode, QStringList({"01/09/2025", "12/06/2026", "285", "50", "0"}));
    EXPECT_EQ(r.heures.value(0), "900 h");
    EXPECT_EQ(r.heures.value(6), "900 h");
    EXPECT_EQ(r.montants, QStringList({formatMoney(14000), formatMoney(14000)}));
    EXPECT_EQ(r.nouvelleAllocation, formatMoney(59.38));
    const auto recherche = std::find_if(r.texte.begin(), r.texte.end(), [](const EtapeTexteDroits& e) {
        return e.texte.startsWith("Recherche");
    });
    ASSERT_NE(recherche, r.texte.end());
    EXPECT_EQ(recherche->texte, "Recherche du nombre d'heures minimum sur une période de référence de 285 "
                                "jours, du 01/09/2025 au 12/06/2026.");
}

TEST_F(Analysis2016, LaterTiersWidenTheWindow) {
    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31));
    setToday(QDate(2018, 3, 1));
    // 500 days after the period start: tier 5 (485 days, 675 hours), window from 484 days before.
    const QDate fin = QDate(2016, 9, 1).addDays(500);
    // Before the window start, so neither its 300 hours nor its 9000 count.
    add({.debut = QDate(2016, 9, 5), .heures = 300, .jours = 30, .salaireBrut = 9000});
    // Dated on the window's first day, which is inside: 400 + 300 = 700 reach 675.
    add({.debut = fin.addDays(-484), .heures = 400, .jours = 40, .salaireBrut = 6000});
    add({.debut = fin.addDays(-2), .fin = fin, .heures = 300, .jours = 30, .salaireBrut = 3000});

    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({false, "Artiste", ""});
    EXPECT_EQ(r.joursEcoules, 500);
    EXPECT_EQ(r.palier, (Palier2016{5, 485, 675}));
    EXPECT_EQ(r.plafondFormation, 450);
    EXPECT_EQ(r.debutFenetre, fin.addDays(-484));
    EXPECT_EQ(r.comptage.total, 700);
    EXPECT_EQ(r.periode.value(0), formatDate(fin.addDays(-484)));
    // 70 = 40 + 30 days of the two contracts inside the window.
    EXPECT_EQ(r.joursTravailles, 70);
    EXPECT_DOUBLE_EQ(r.salairesBruts, 9000); // from 1 July 2017 the plain gross
    EXPECT_DOUBLE_EQ(r.allocation.salaireReference, 9000);
}

TEST_F(Analysis2016, SocialSecurityPeriodsCountOnRequest) {
    dossierArtiste();
    // A sick leave after the last contract: its end becomes E, its 20 days extend the tiers, its 10 days
    // give 50 hours and its daily benefits add to the pay.
    addSocialSecurity({.debut = QDate(2017, 7, 10), .incidencePeriode = 20, .incidenceHeures = 10});
    // Ends the leave on 20/07/2017 and gives it 300 of daily benefits.
    sql("UPDATE securitesociale SET ss_fin = '2017-07-20 00:00:00.000', ss_total_ij = 300;");

    // Without the flag the leave changes neither the end, the tiers, the hours nor the pay.
    const ResultatAnalyse2016 sans = calculeAnalyseDroits2016({false, "Artiste", ""});
    EXPECT_EQ(sans.fin, QDate(2017, 6, 30));
    EXPECT_EQ(sans.allongement, 0);
    EXPECT_EQ(sans.comptage.total, 620);
    EXPECT_DOUBLE_EQ(sans.salairesBruts, 8800);

    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({true, "Artiste", ""});
    EXPECT_EQ(r.issue, Issue::SeuilAtteint);
    EXPECT_EQ(r.fin, QDate(2017, 7, 20));
    EXPECT_EQ(r.allongement, 20);
    // 302 + 20 days, while the tier 1 limit becomes 365 + 20 = 385.
    EXPECT_EQ(r.joursEcoules, 322);
    EXPECT_EQ(r.palier, (Palier2016{1, 385, 507}));
    EXPECT_EQ(r.comptage.securiteSociale, 50);
    EXPECT_EQ(r.comptage.total, 50 + 250 + 80 - 10 + 100 + 200);
    EXPECT_DOUBLE_EQ(r.salairesBruts, 8800 + 300);
    EXPECT_DOUBLE_EQ(r.salairesBrutsAbattus, 8000 + 300);
    // With the end after 1 July 2017 the plain gross 8800 plus 300 is taken, then brought to a
    // year: 9100 / 355 × 365.
    EXPECT_DOUBLE_EQ(r.allocation.salaireReference, 9100.0 / 355 * 365);
    // Slot 5 shows the social-security hours and slot 6 the total, 620 + 50.
    EXPECT_EQ(r.heures[5], "50 h");
    EXPECT_EQ(r.heures[6], "670 h");
}

TEST_F(Analysis2016, TieTakesTheProfileJob) {
    add({.debut = QDate(2017, 1, 2), .emploi = 1, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2017, 2, 1), .emploi = 3, .heures = 300, .jours = 30, .salaireBrut = 3000});
    // Artist and technician hours tie at 300, so the profile job decides and the day count follows
    // that job.
    add({.debut = QDate(2017, 3, 1), .emploi = 2, .heures = 10, .jours = 1, .salaireBrut = 100});

    const ResultatAnalyse2016 technicien = calculeAnalyseDroits2016({false, "Technicien", ""});
    EXPECT_EQ(technicien.emploi, "Technicien");
    EXPECT_EQ(technicien.issue, Issue::SeuilAtteint);
    // 610 hours at 8 a day give 77 days for the daily reference wage, at 10 a day 61.
    EXPECT_DOUBLE_EQ(technicien.allocation.salaireJournalierReference, 79.22);
    EXPECT_DOUBLE_EQ(technicien.allocation.allocationBrute, 38.42);
    const ResultatAnalyse2016 artiste = calculeAnalyseDroits2016({false, "Artiste", ""});
    EXPECT_EQ(artiste.emploi, "Artiste");
    // 6100 / 61 days, 610 hours at 10 a day.
    EXPECT_DOUBLE_EQ(artiste.allocation.salaireJournalierReference, 100);
    EXPECT_DOUBLE_EQ(artiste.allocation.allocationBrute, 45.54);
}

// ---------------------------------------------------------------------------------------------------
// Faults mended

TEST_F(Analysis2016, EmptyBirthDateCountsAsUnderFifty) {
    add({.debut = QDate(2017, 3, 6), .type = 2, .heures = 80, .jours = 8, .salaireBrut = 800});
    // An empty string must read as no birth date: cap 70, so 10 of the 80 teaching hours are
    // rejected.
    sql("UPDATE utilisateur SET u_naissance = '';");
    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({false, "Artiste", ""});
    EXPECT_EQ(r.plafondEnseignement, 70);
    EXPECT_EQ(r.comptage.enseignementsRejetes, 10);

    // A date of 20/03/1966 lifts the cap to 120 and keeps all 80.
    sql("UPDATE utilisateur SET u_naissance = '1966-03-20 00:00:00.000';");
    EXPECT_EQ(calculeAnalyseDroits2016({false, "Artiste", ""}).comptage.enseignementsRetenus, 80);
}

TEST_F(Analysis2016, ContractWithoutDaysAddsNoDaysNorMonthlyHours) {
    // The monthly ceiling is checked for a technician up to 18/02/2009: a contract over two months
    // without days has no hours per day to spread.
    setJob(3);
    setPeriod(QDate(2008, 9, 1), QDate(2009, 8, 31));
    setToday(QDate(2009, 1, 15));
    // 100 hours over five dates, with no days and no salary.
    add({.debut = QDate(2008, 9, 28),
         .fin = QDate(2008, 10, 2),
         .emploi = 3,
         .heures = 100,
         .jours = 0,
         .listeDates = "28,29,30,1,2"});
    add({.debut = QDate(2008, 10, 6),
         .fin = QDate(2008, 10, 31),
         .emploi = 3,
         .heures = 250,
         .jours = 20,
         .salaireBrut = 2500});

    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({false, "Technicien", ""});
    // 350 hours stay below the 507 needed.
    EXPECT_EQ(r.issue, Issue::SeuilManque);
    EXPECT_EQ(r.comptage.total, 350);
    // Only the second contract's 20 days count.
    EXPECT_EQ(r.joursTravailles, 20);
    const auto avertissement = std::find_if(
        r.texte.begin(), r.texte.end(), [](const EtapeTexteDroits& e) { return e.texte.startsWith("En "); });
    ASSERT_NE(avertissement, r.texte.end());
    // October shows only the second contract's 250 hours, so the first adds none of its 100 to the
    // monthly total.
    EXPECT_EQ(
        avertissement->texte,
        "En octobre 2008, vous dépassez le plafond d'heures mensuelles (250 heures au lieu de 208 heures).");
}

TEST_F(Analysis2016, FiguresDoNotDependOnTheTimeZoneOrTheLocale) {
    dossierArtiste();
    // The reference, computed before the time zone, locales or clock change.
    const ResultatAnalyse2016 ici = calculeAnalyseDroits2016({true, "Artiste", "67000"});
    // Kept alive until the end of the test.
    const TimeZone loin("Pacific/Kiritimati");
    // The machine set to the C locale, and Qt's default locale to one that groups and points otherwise.
    const std::string savedCLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Restores both locales on any exit from the test body, so later tests start from the original
    // settings.
    const auto restoreLocales = qScopeGuard([&] {
        std::setlocale(LC_ALL, savedCLocale.c_str());
        QLocale::setDefault(savedLocale);
    });
    // Just after midnight there, while it is still the day before in UTC and in Paris.
    clock.set(QDateTime(QDate(2017, 10, 2), QTime(0, 30)));
    const ResultatAnalyse2016 r = calculeAnalyseDroits2016({true, "Artiste", "67000"});
    EXPECT_EQ(r.fin, QDate(2017, 6, 30));
    EXPECT_EQ(r.debutFenetre, QDate(2016, 9, 1));
    EXPECT_EQ(r.comptage, ici.comptage);
    EXPECT_DOUBLE_EQ(r.allocation.allocationNette, ici.allocation.allocationNette);
    // The net matches the 67000 table case: 45.49 less 0.75.
    EXPECT_NEAR(r.allocation.allocationNette, 44.74, 1e-9);
    EXPECT_EQ(r.texte, ici.texte);
    EXPECT_EQ(r.periode, ici.periode);
}

} // namespace
