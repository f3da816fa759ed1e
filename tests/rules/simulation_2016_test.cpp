/*
 * Checks the 2016 rights simulation in two ways. The threshold function is tested alone against a
 * table of protocol, extension, window length and fund flag. The full calculation is then run on a
 * dossier that the fixture's helpers (dossierArtiste, sickDays, add) write to the database before
 * calculeSimulationDroits2016 reads it through entrees. The dossier tests show how sick days
 * rescale the reference salary and how a tie between jobs is settled by the profile job.
 */
#include "rules/simulation_2016.h"

#include "platform/french_format.h"
#include "rules/rights_queries.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"

namespace {

using Issue = ResultatSimulation2016::Issue;

// The thresholds rise in steps with the window length. Under the 2016 protocol, 366 days gives 507
// and 367 gives 549, but with the fund flag 367 stays at 507. A window of 486 days yields 0, and
// an extension of 10 brings 376 days back to the same 507 as 366. The 2003 protocol returns 507
// even at 900 days.
TEST(Simulation2016Figures, ThresholdOfTheWindowLength) {
    const struct {
        Protocole protocole;
        int allongement, duree;
        bool fond;
        int seuil;
    } cases[] = {
        {Protocole::Protocole2016, 0, 366, false, 507}, {Protocole::Protocole2016, 0, 367, false, 549},
        {Protocole::Protocole2016, 0, 367, true, 507},  {Protocole::Protocole2016, 0, 485, false, 675},
        {Protocole::Protocole2016, 0, 486, false, 0},   {Protocole::Protocole2016, 10, 376, false, 507},
        {Protocole::Protocole2007, 0, 367, false, 633}, {Protocole::Protocole2007, 0, 400, false, 675},
        {Protocole::Protocole2007, 0, 426, false, 0},   {Protocole::Protocole2003, 0, 900, false, 507},
    };
    // The streamed protocol, length, extension and fund flag name the failing row, since the table
    // cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(seuilSimulation2016(c.protocole, paliersArtistes2016, c.allongement, c.duree, c.fond),
                  c.seuil)
            << int(c.protocole) << ' ' << c.duree << " X " << c.allongement << (c.fond ? " fund" : "");
}

using Simulation2016 = Simulation2016Dossier<RulesFixture>;

// Thirty sick days leave 335 worked days in the 365-day window, so the 8000 of pay is scaled up to
// 8000 / 335 * 365.
TEST_F(Simulation2016, SickDaysBringTheSalaryBackToTheWindow) {
    dossierArtiste();
    entrees.debut = QDate(2016, 9, 1);
    entrees.fin = QDate(2017, 8, 31);
    sickDays(30);
    const ResultatSimulation2016 r = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(r.joursMaladie, 30);
    EXPECT_NEAR(r.allocation.salaireReference, 8000.0 / 335 * 365, 1e-9);

    // A window made only of sick days leaves the salary as it is.
    sql("DELETE FROM securitesociale;");
    // The table is emptied first so the earlier 30 days do not add to these 400. With 400 sick
    // days covering the whole window, no scaling is applied and the salary stays at 8000.
    sickDays(400);
    EXPECT_DOUBLE_EQ(calculeSimulationDroits2016(entrees).allocation.salaireReference, 8000);
}

// Both jobs have 200 h and 20 days, so hours and days cannot pick between them. Only the profile
// job settles the tie, giving annex 8 and the matching second text line.
TEST_F(Simulation2016, TieTakesTheProfileJobAndItsAnnex) {
    add({.debut = QDate(2016, 10, 3), .emploi = 1, .heures = 200, .jours = 20, .salaireBrut = 2000});
    add({.debut = QDate(2016, 11, 7), .emploi = 3, .heures = 200, .jours = 20, .salaireBrut = 2000});
    entrees.emploiProfil = "Technicien";
    const ResultatSimulation2016 r = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(r.annexe, "8");
    EXPECT_EQ(r.texte.at(1).texte,
              "Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 8 (Techniciens).");

    // With a profile job that matches neither contract, the result has no scale, the allowances
    // are hidden and all seven hour labels are empty.
    entrees.emploiProfil = "Régime Général";
    const ResultatSimulation2016 sans = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(sans.issue, Issue::SansBareme);
    EXPECT_TRUE(sans.allocationsMasquees);
    EXPECT_EQ(sans.heures, QStringList(7, QString()));
}

} // namespace
