/*
 * Checks the 2007 rules, first as free functions on tables, then as whole analyses of a work file
 * seeded through RulesFixture. The figures cover the tier chosen from the days elapsed and any
 * extension, the teaching and training caps, how training and teaching share the cap, the two
 * parts of the allowance, and its deductions and deferral. The file tests run
 * calculeAnalyseDroits2007 with a profile and check the window found, the tier, the job chosen and
 * the wages kept.
 */
#include "rules/analysis_2007.h"

#include "platform/french_format.h"
#include "rules/protocol_choice.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"

namespace {

using Issue = ResultatAnalyse2007::Issue;

// ---------------------------------------------------------------------------------------------------
// Figures

TEST(Analysis2007Figures, TiersAndTeachingCapOfThe2007Rules) {
    // palierDesJours gives the tier, its days and its hours. D = 317 stays in tier 1 (319 days),
    // while D = 319 moves to tier 2. Twenty extension days lift tier 1 to 339 days, so D = 330
    // stays in it. The training cap is two thirds of the tier's hours, rounded up: 507 gives 338,
    // and 557 gives 371.33, so 372.
    const struct {
        const std::array<int, 10>& paliers;
        int allongement, joursEcoules;
        PalierDroits palier;
        int plafondFormation;
    } cases[] = {
        {paliersArtistes2007, 0, 317, {1, 319, 507}, 338},
        {paliersArtistes2007, 0, 319, {2, 335, 531}, 354},
        {paliersArtistes2007, 0, 430, {5, 425, 675}, 450},
        {paliersArtistes2007, 20, 330, {1, 339, 507}, 338},
        {paliersTechniciens2007, 0, 304, {2, 335, 557}, 372},
        {paliersTechniciens2007, 0, 400, {5, 425, 707}, 472},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.joursEcoules << " X " << c.allongement);
        const PalierDroits palier = palierDesJours(c.paliers, c.allongement, c.joursEcoules);
        EXPECT_EQ(palier, c.palier);
        EXPECT_EQ(plafondFormationPalier(palier.heures), c.plafondFormation);
    }
    // D = 430: the window starts 424 days before the end.
    const QDate fin(2009, 11, 5);
    // The window is 425 days counted with its end day, so it starts 424 days before the end; the
    // 430 days elapsed reach beyond it.
    EXPECT_EQ(debutFenetrePalier(fin.addDays(-430), fin, 425), fin.addDays(-424));

    const QDate naissance(1960, 3, 20);
    // The teaching cap goes from 55 to 90 on the fiftieth birthday: 90 on 10/06/2010, still 55 the
    // day before 20/03/2010, and 55 whenever no birth date is known.
    EXPECT_EQ(plafondEnseignement(plafondsEnseignement2007, naissance, QDate(2010, 6, 10)), 90);
    EXPECT_EQ(plafondEnseignement(plafondsEnseignement2007, naissance, QDate(2010, 3, 19)), 55);
    EXPECT_EQ(plafondEnseignement(plafondsEnseignement2007, std::nullopt, QDate(2030, 1, 1)), 55);
}

TEST(Analysis2007Figures, TrainingBeyondTheCapWithTheTeachingKept) {
    const auto rang = [](int type, int heures, int jour) {
        return LigneHeures{QDate(2009, 1, jour), heures, type};
    };
    // Training is 300 + 10 = 310 and teaching is 50. Teaching is kept first, so training is cut to
    // 338 - 50 = 288 and the 22 it loses are rejected; the total stops at 338.
    const ComptageHeures c = compteHeures({rang(3, 300, 20), rang(2, 50, 15), rang(3, 10, 10)}, 507, 55, 338);
    EXPECT_EQ(c.formationsRetenues, 288);
    EXPECT_EQ(c.formationsRejetees, 22);
    EXPECT_EQ(c.enseignementsRetenus, 50);
    EXPECT_EQ(c.total, 338);
}

TEST(Analysis2007Figures, PartsOfTheAllowance) {
    // For the same 12000 of wages, a technician's part A is above an artist's, 6000 against 4800.
    // Part B is the same for every job at equal hours and wages: 180 for 600 hours and 190 for
    // 700.
    const struct {
        const char* emploi;
        int heures;
        double salaires, partieA, partieB;
    } cases[] = {
        {"Artiste", 600, 12000, 4800, 180},
        {"Artiste", 700, 13000, 4850, 190},
        {"Technicien", 600, 12000, 6000, 180},
        {"Ouvrier", 700, 13000, 6050, 190},
    };
    for (const auto& c : cases) {
        const Allocation2007 a = calculeAllocation2007(
            *emploi2007(c.emploi), {c.heures, c.salaires, c.salaires, QDate(2010, 1, 15)});
        EXPECT_DOUBLE_EQ(a.partieA, c.partieA) << c.emploi << ' ' << c.salaires;
        EXPECT_DOUBLE_EQ(a.partieB, c.partieB) << c.heures;
    }
}

TEST(Analysis2007Figures, AllowanceDeductionsAndDeferral) {
    // The net is the gross less retirement, CSG-CRDS and the Alsace-Moselle part: 66.59 - 1.86 -
    // 4.46 = 60.27, and 1.20 less again (59.07) for the postal code 67000. The deferral depends on
    // the end date: the same technician figures give 17 days when ending on 30/06/2014 and none
    // when ending on 15/09/2014.
    const struct {
        const char* cas;
        const char* emploi;
        AssietteAllocation2007 assiette;
        double aj, r, csgCrds, m, n, differe;
    } cases[] = {
        {"artist, 2010",
         "Artiste",
         {600, 12000, 12000, QDate(2010, 1, 15), "75011"},
         66.59,
         1.86,
         4.46,
         0,
         60.27,
         37},
        {"artist in Alsace",
         "Artiste",
         {600, 12000, 12000, QDate(2010, 1, 15), "67000"},
         66.59,
         1.86,
         4.46,
         1.20,
         59.07,
         37},
        {"technician, second deferral",
         "Technicien",
         {700, 13000, 13000, QDate(2014, 9, 15), ""},
         63.56,
         1.38,
         4.26,
         0,
         57.92,
         0},
        {"first deferral to 30/06/2014",
         "Technicien",
         {700, 13000, 13000, QDate(2014, 6, 30), ""},
         63.56,
         1.38,
         4.26,
         0,
         57.92,
         17},
        {"second deferral from 01/07/2014, SJR held at 350",
         "Technicien",
         {507, 50000, 50000, QDate(2014, 7, 1), ""},
         73.22,
         7.34,
         4.91,
         0,
         60.97,
         90},
        {"above the ceiling",
         "Artiste",
         {2000, 300000, 300000, QDate(2010, 1, 15), ""},
         130.51,
         13.95,
         8.74,
         0,
         107.82,
         12569},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        const Allocation2007 a = calculeAllocation2007(*emploi2007(c.emploi), c.assiette);
        EXPECT_DOUBLE_EQ(a.allocationBrute, c.aj);
        EXPECT_DOUBLE_EQ(a.retraiteComplementaire, c.r);
        EXPECT_NEAR(a.csgCrds, c.csgCrds, 1e-9);
        EXPECT_DOUBLE_EQ(a.alsaceMoselle, c.m);
        EXPECT_NEAR(a.allocationNette, c.n, 1e-9);
        EXPECT_EQ(a.differe, c.differe);
    }
}

TEST(Analysis2007Figures, DeductionBands) {
    const QDate fin(2010, 1, 15); // CSG threshold 45, Alsace-Moselle 1.8 %
    // At this end date there is no retirement part up to 31.35, and 0.93 applies from 31.36.
    // CSG-CRDS applies only above 45. The Alsace-Moselle part of 0.81 is taken for 67000 and 57100
    // but not for the four-digit 6700. For example, 45.01 - 0.93 - 3.02 - 0.81 = 40.25.
    const struct {
        double aj;
        const char* codePostal;
        double r, csgCrds, m, n;
    } cases[] = {
        {31.35, "", 0, 0, 0, 31.35},
        {31.36, "", 0.93, 0, 0, 30.43},
        {45, "", 0.93, 0, 0, 44.07},
        {45.01, "", 0.93, 3.02, 0, 41.06},
        {45.01, "67000", 0.93, 3.02, 0.81, 40.25},
        {45.01, "57100", 0.93, 3.02, 0.81, 40.25},
        {45.01, "6700", 0.93, 3.02, 0, 41.06},
    };
    for (const auto& c : cases) {
        Allocation2007 a;
        a.allocationBrute = c.aj;
        a.salaireJournalierReference = 100;
        retenues2007(a, fin, c.codePostal);
        SCOPED_TRACE(testing::Message() << c.aj << ' ' << c.codePostal);
        EXPECT_DOUBLE_EQ(a.retraiteComplementaire, c.r);
        EXPECT_NEAR(a.csgCrds, c.csgCrds, 1e-9);
        EXPECT_DOUBLE_EQ(a.alsaceMoselle, c.m);
        EXPECT_NEAR(a.allocationNette, c.n, 1e-9);
    }
}

// ---------------------------------------------------------------------------------------------------
// The analysis of a work file

using Analysis2007 = Analysis2007Dossier<RulesFixture>;

TEST_F(Analysis2007, ReachedAtARowAndPayAboveTheDailyCeiling) {
    // 507 hours exactly at the second row (newest first): F is its start. One month pays 500 a day,
    // 101.4 above the ceiling for each of its 10 days.
    add({.debut = QDate(2008, 11, 3),
         .fin = QDate(2008, 11, 14),
         .heures = 307,
         .jours = 10,
         .salaireBrut = 5000});
    add({.debut = QDate(2009, 3, 2),
         .fin = QDate(2009, 3, 20),
         .heures = 200,
         .jours = 15,
         .salaireBrut = 3000});
    add({.debut = QDate(2008, 10, 1), .heures = 50, .jours = 1, .salaireBrut = 100});

    // Counting newest first, the March row gives 200 and the November row adds 307 to reach 507
    // exactly, so the window starts on 03/11/2008 and the October row is left out. Days are 10 +
    // 15 = 25 and wages 5000 + 3000 = 8000. The 1014 abatement comes from the November row alone,
    // since March pays 200 a day.
    const ResultatAnalyse2007 r = calculeAnalyseDroits2007({false, "Artiste", ""});
    EXPECT_EQ(r.issue, Issue::SeuilAtteint);
    EXPECT_EQ(r.fenetre.comptage.total, 507);
    EXPECT_EQ(r.fenetre.debutRetenu, QDate(2008, 11, 3));
    EXPECT_EQ(r.joursTravailles, 25);
    EXPECT_DOUBLE_EQ(r.salairesBruts, 8000);
    EXPECT_NEAR(r.salairesBrutsAbattus, 8000 - 1014, 1e-9);
    EXPECT_EQ(r.periodesGroupees, 2);
}

TEST_F(Analysis2007, TieTakesTheProfileJobAndSocialSecurityExtendsTheTiers) {
    add({.debut = QDate(2008, 10, 6), .emploi = 1, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2008, 11, 3), .emploi = 3, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2009, 7, 27), .emploi = 2, .heures = 10, .jours = 1, .salaireBrut = 100});

    // Jobs 1 and 3 each have 300 hours, a tie the profile decides. The same days land in tier 2
    // for both jobs but with each job's own hours: 557 for a technician and 531 for an artist.
    const ResultatAnalyse2007 technicien = calculeAnalyseDroits2007({false, "Technicien", ""});
    EXPECT_EQ(technicien.emploi, "Technicien");
    // D = 329: a technician's second tier.
    EXPECT_EQ(technicien.fenetre.palier, (PalierDroits{2, 335, 557}));
    EXPECT_EQ(calculeAnalyseDroits2007({false, "Artiste", ""}).fenetre.palier, (PalierDroits{2, 335, 531}));

    // Twenty extension days keep an artist's D = 329 in the first tier.
    sql("INSERT INTO securitesociale (ss_debut, ss_fin, ss_incidence_periode, ss_incidence_heures, "
        "ss_total_ij) "
        "VALUES ('2009-01-05 00:00:00.000', '2009-01-24 00:00:00.000', 20, 0, 0);");
    // With the profile's first field true, the social-security row's 20 extension days count. Tier
    // 1 then grows to 319 + 20 = 339 days, enough to hold D = 329.
    const ResultatAnalyse2007 prolonge = calculeAnalyseDroits2007({true, "Artiste", ""});
    EXPECT_EQ(prolonge.fenetre.allongement, 20);
    EXPECT_EQ(prolonge.fenetre.palier, (PalierDroits{1, 339, 507}));
}

// ---------------------------------------------------------------------------------------------------
// Faults mended

} // namespace
