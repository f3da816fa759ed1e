/*
 * Tests how the unemployment-insurance simulations reach the page. calculeSimulationDroits2016 or
 * calculeSimulationDroitsAvant2016 turns `entrees` into a result, and ecritAffichageDroits writes
 * it into the reAssedic log, the period, hours, amounts and allowance grids, and the allowance
 * panel, using the callbacks passed for the met and missed outcomes. The dossier fixtures fill
 * contracts through dossierArtiste, add and addSocialSecurity, and the expected text is built with
 * ligne and blanche. When the threshold is missed, the allowance grid is hidden and the panel
 * keeps its earlier text, so the tests seed it with "avant". The last test runs each command with
 * no work file.
 */
#include "pages/rights_display.h"

#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "rights_fixture.h"
#include "rules/simulation_2016.h"
#include "rules/simulation_before_2016.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/scripted_interaction.h"

#include <QLabel>

// The simulations' results as the unemployment-insurance page writes them, and the page's commands
// without a work file.

namespace simulation2016 {

using Simulation2016 = Simulation2016Dossier<RightsFixture>;

TEST_F(Simulation2016, MetThresholdTextGridsAndPanel) {
    dossierArtiste();
    // The seed lets the last check prove that the panel was replaced by the net allowance.
    window->pnlNewAllocation->setHtmlText("avant");

    ecritAffichageDroits(calculeSimulationDroits2016(entrees), afficheSimulationDroitsOuverts2016,
                         afficheSimulationHeuresManquantes2016);

    const QList<RichTextLine> attendu{
        ligne("Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 10 (Artistes).",
              rightsTextTeal, 8, RichTextStyle::Bold),
        blanche,
        ligne("Recherche des heures sur une période de référence de 366 jours, du 15/08/2016 au 15/08/2017.",
              rightsTextBlack, 8, RichTextStyle::Bold),
        ligne("ATTENTION: vos droits sont ouverts depuis le 01/09/2016.", rightsTextRed),
        blanche,
        ligne(
            "Vous aurez effectué suffisamment d'heures (720) au cours de cette période pour prétendre à une "
            "réouverture de vos droits.",
            rightsTextGreen),
        ligne("S'ils n'ont pas déjà expiré, la date de réexamen de vos droits pourra être fixée au "
              "30/06/2017 ou à "
              "leur expiration.",
              rightsTextBlack),
        blanche,
        ligne("Votre franchise de Congés Payés est de 7 jour(s). Elle vous sera retenue à raison de 2 jours "
              "maximum "
              "par mois.",
              rightsTextBlack),
        blanche,
        ligne("Votre franchise d'indemnisation est de 0 jour(s).", rightsTextBlack),
        blanche,
        blanche,
        ligne("Votre délai d'attente sera de 7 jours au maximum.", rightsTextBlack),
        blanche,
        ligne("Contactez France Travail au 39 49 !", rightsTextGreen, 10, RichTextStyle::Bold),
    };
    // The comparison covers each line's text, colour, size and style as well as the blank
    // separators.
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // The first two cells are the window bounds and the third is the 366 days named in the log.
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"15/08/2016", "15/08/2017", "366", "63", "0"}));
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"550 h", "100 h", "- 0 h", "80 h", "- 10 h", "0 h", "720 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(8800), formatMoney(8000)}));
    // The abated gross before 1 July 2017; 720 hours pass the hour threshold of part B.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(51.26), "- " + formatMoney(1.03), formatMoney(50.23),
                           "- " + formatMoney(3.37), formatMoney(46.86)}));
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), formatMoney(46.86));
}

// Narrowing the window to 01/09/2016–31/12/2016 leaves 300 hours against the 507 needed: 507 - 300
// = 207 missing. The allowance grid is then hidden and the panel keeps "avant".
TEST_F(Simulation2016, MissedThresholdAndPlannedContracts) {
    dossierArtiste();
    entrees.debut = QDate(2016, 9, 1);
    entrees.fin = QDate(2016, 12, 31);
    window->pnlNewAllocation->setHtmlText("avant");

    ecritAffichageDroits(calculeSimulationDroits2016(entrees), afficheSimulationDroitsOuverts2016,
                         afficheSimulationHeuresManquantes2016);

    const QList<RichTextLine> attendu{
        ligne("Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 10 (Artistes).",
              rightsTextTeal, 8, RichTextStyle::Bold),
        blanche,
        ligne("Recherche des heures effectuées sur la période du 01/09/2016 au 31/12/2016.", rightsTextBlack,
              8, RichTextStyle::Bold),
        blanche,
        ligne("Sur cette période, vous devrez totaliser 507 heures. Au 31/12/2016, il vous manquera 207 "
              "heure(s) avant "
              "de pouvoir prétendre à une réouverture de vos droits.",
              rightsTextRed),
        blanche,
        blanche,
        ligne("Actuellement, votre allocation journalière ne peut être calculée.", rightsTextRed),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");

    // Planned contracts only: the hours, the end date and the pay of those alone.
    add({.debut = QDate(2016, 11, 7),
         .fin = QDate(2016, 11, 18),
         .heures = 120,
         .jours = 10,
         .effectue = 0,
         .salaireBrut = 1500});
    // The added contract is the only one with effectue 0, so under filter 2 the totals are exactly
    // its hours, end date and gross pay.
    entrees.filtre = filtreSimulationContrats(2);
    const ResultatSimulation2016 planifies = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(planifies.totalHeures, 120);
    EXPECT_EQ(planifies.finContrats, QDate(2016, 11, 18));
    EXPECT_DOUBLE_EQ(planifies.salairesBruts, 1500);
}

} // namespace simulation2016

namespace simulationBefore2016 {

using Issue = ResultatSimulationAvant2016::Issue;

// The base SetUp builds the dossier. The profile job is then set to Artiste, which gives the
// annex-10 first line, and plafondHeuresFormation to 338, the figure that appears second in the
// hours column below.
class SimulationBefore2016 : public SimulationBefore2016Dossier<RightsFixture> {
protected:
    void SetUp() override {
        SimulationBefore2016Dossier::SetUp();
        setProfileJob("Artiste");
        plafondHeuresFormation = 338;
    }

    // The opening line of every artist result here, apart from the no-contract and no-tier
    // outcomes.
    const RichTextLine annexe10 =
        ligne("Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 10 "
              "(Artistes).",
              rightsTextTeal, 8, RichTextStyle::Bold);
};

// The old log line is gone from the expectation, so the display replaces the log rather than
// appending to it. The hours add up as 400 + 338 - 50 + 50 - 0 + 0 = 738 over the 319-day window.
// The allowance goes 56.66 - 1.01 = 55.65, then 55.65 - 3.79 = 51.86, the figure the panel shows.
TEST_F(SimulationBefore2016, MetUnderThe2007RulesTextGridsAndPanel) {
    dossierArtiste();
    window->reAssedic->appendLine("ancienne ligne");
    window->pnlNewAllocation->setHtmlText("avant");

    ecritAffichageDroits(calculeSimulationDroitsAvant2016(entrees), afficheSimulationDroitsOuverts2007,
                         afficheSimulationHeuresManquantes2007);

    const QList<RichTextLine> attendu{
        annexe10,
        blanche,
        ligne("Recherche des heures sur une période de référence de 319 jours, du 01/09/2008 au 16/07/2009.",
              rightsTextBlack, 8, RichTextStyle::Bold),
        ligne("ATTENTION: vos droits sont ouverts depuis le 01/10/2008.", rightsTextRed),
        blanche,
        ligne(
            "Vous aurez effectué suffisamment d'heures (738) au cours de cette période pour prétendre à une "
            "réouverture de vos droits.",
            rightsTextGreen),
        ligne("S'ils n'ont pas déjà expiré, la date de réexamen de vos droits pourra être fixée au "
              "12/06/2009 ou à "
              "leur expiration.",
              rightsTextBlack),
        blanche,
        ligne("Votre différé d'indemnisation est de 0 jours.", rightsTextBlack),
        blanche,
        ligne("Contactez France Travail au 39 49 !", rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(8000), formatMoney(8000)}));
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"400 h", "338 h", "- 50 h", "50 h", "- 0 h", "0 h", "738 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"01/09/2008", "12/06/2009", "285", "40", "4"}));
    // SMIC 8.71: A 3200, B 193.8.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(56.66), "- " + formatMoney(1.01), formatMoney(55.65),
                           "- " + formatMoney(3.79), formatMoney(51.86)}));
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), formatMoney(51.86));

    // The planned contracts alone miss the threshold.
    entrees.filtre = filtreSimulationContrats(2);
    const ResultatSimulationAvant2016 planifies = calculeSimulationDroitsAvant2016(entrees);
    EXPECT_EQ(planifies.issue, Issue::SeuilManque);
    EXPECT_EQ(planifies.totalHeures, 100);
    EXPECT_EQ(planifies.finContrats, QDate(2009, 6, 12));
    EXPECT_EQ(planifies.joursTravailles, 10);
}

// No artist dossier is loaded, so this one contract of 506 hours is the whole count: 507 - 506 = 1
// hour short. The blue line reports one period for this single ten-day contract.
TEST_F(SimulationBefore2016, MissedByOneHour) {
    add({.debut = QDate(2009, 2, 2),
         .fin = QDate(2009, 2, 13),
         .heures = 506,
         .jours = 10,
         .salaireBrut = 5000});
    window->pnlNewAllocation->setHtmlText("avant");

    ecritAffichageDroits(calculeSimulationDroitsAvant2016(entrees), afficheSimulationDroitsOuverts2007,
                         afficheSimulationHeuresManquantes2007);

    const QList<RichTextLine> attendu{
        annexe10,
        blanche,
        ligne("Recherche des heures effectuées sur la période du 01/09/2008 au 16/07/2009.", rightsTextBlack,
              8, RichTextStyle::Bold),
        blanche,
        ligne("Sur cette période, vous devrez totaliser 507 heures. Au 16/07/2009, il vous manquera 1 "
              "heure(s) avant "
              "de pouvoir prétendre à une réouverture de vos droits.",
              rightsTextRed),
        blanche,
        ligne("Vous avez déclaré des cachets groupés sur 1 période(s).", rightsTextBlue),
        blanche,
        ligne("Actuellement, votre allocation journalière ne peut être calculée.", rightsTextRed),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");
}

// A contract ending 31/03/2007 puts the simulation under Protocole2003; moving its end to
// 01/04/2007 switches it to Protocole2007. The daily reference figure is 20000 / 190 days retained
// = 105.26, although the days line prints 200. The net is 44.3 - 2.88 - 0.98 = 40.44.
TEST_F(SimulationBefore2016, The2003RulesByTheLastContractsEnd) {
    entrees.debut = QDate(2006, 6, 1);
    entrees.fin = QDate(2007, 4, 14);
    add({.debut = QDate(2006, 7, 3),
         .fin = QDate(2007, 3, 31),
         .heures = 520,
         .jours = 200,
         .salaireBrut = 20000});

    const ResultatSimulationAvant2016 r = calculeSimulationDroitsAvant2016(entrees);
    ASSERT_EQ(r.protocole, Protocole::Protocole2003);
    EXPECT_EQ(r.seuil, 507);
    EXPECT_DOUBLE_EQ(r.allocation2003.joursRetenus, 190);
    ecritAffichageDroits(r, afficheSimulationDroitsOuverts2003, afficheSimulationHeuresManquantes2003);

    const QList<RichTextLine> attendu{
        annexe10,
        blanche,
        ligne("Vous aurez effectué suffisamment d'heures (520) dans votre période de référence, pour "
              "prétendre à une "
              "réouverture de vos droits.",
              rightsTextGreen),
        blanche,
        ligne("S'ils n'ont pas déjà expiré, la date de réexamen de vos droits pourra être fixée au "
              "31/03/2007 ou à "
              "leur expiration.",
              rightsTextBlack),
        blanche,
        ligne("État de votre situation au 14/04/2007, en application du protocole d'accord du 26/06/2003:",
              rightsTextBlack, 8, RichTextStyle::Bold),
        blanche,
        ligne("Total des salaires bruts: 20000 €.", rightsTextBlack),
        ligne("Total des salaires bruts après abattement: 20000 €.", rightsTextBlack),
        ligne("Estimation du Salaire de Référence Journalier: 105,26 €.", rightsTextBlack),
        ligne("Nombre de jours pris en compte pour calculer vos droits: 200.", rightsTextBlack),
        ligne("Vous avez déclaré des cachets groupés sur 1 période(s).", rightsTextBlue),
        blanche,
        ligne("Estimation du montant brut de votre allocation journalière: 44,3 €.", rightsTextBlack, 10,
              RichTextStyle::Bold),
        blanche,
        ligne("Retenue CSG/CRDS: 2,88 €.", rightsTextBlack),
        ligne("Retenue Retraite Complémentaire: 0,98 €.", rightsTextBlack),
        blanche,
        ligne("Estimation du montant net de votre allocation journalière: 40,44 €.", rightsTextGreen, 12,
              RichTextStyle::Bold),
        blanche,
        ligne("Contactez France Travail au 39 49 !", rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // The allowance grid carries the 2003 net (40.44), while the panel takes the 2007 one.
    EXPECT_EQ(window->grilleAssedicAllocations->cell(1, 4), formatMoney(40.44));
    // The panel shows the allowance of the 2007 formula.
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), formatMoney(r.allocation.allocationNette));
    // This proves the two nets differ, so the panel check above really tells the two formulas
    // apart.
    EXPECT_NE(r.allocation.allocationNette, r.allocation2003.allocationNette);

    // Only the end date changes, which isolates that date as the input that selects the protocol.
    sql("UPDATE contrats SET c_fin_contrat = '2007-04-01 00:00:00.000';");
    EXPECT_EQ(calculeSimulationDroitsAvant2016(entrees).protocole, Protocole::Protocole2007);
}

TEST_F(SimulationBefore2016, BeyondTheLastTierAndSocialSecurityOnly) {
    // 430 days: a threshold of 0, met; the single 425-day line, the grid still filled.
    entrees.debut = QDate(2008, 5, 13);
    add({.debut = QDate(2009, 2, 2),
         .fin = QDate(2009, 2, 13),
         .heures = 200,
         .jours = 10,
         .salaireBrut = 2000});
    const ResultatSimulationAvant2016 longue = calculeSimulationDroitsAvant2016(entrees);
    EXPECT_EQ(longue.seuil, 0);
    ecritAffichageDroits(longue, afficheSimulationDroitsOuverts2007, afficheSimulationHeuresManquantes2007);
    EXPECT_EQ(window->reAssedic->lines(),
              QList<RichTextLine>(
                  {annexe10, blanche,
                   ligne("Actuellement, Velmora ne peut calculer vos droits au-delà d'une période de "
                         "référence de 425 jours.",
                         rightsTextRed, 8, RichTextStyle::Bold)}));
    EXPECT_EQ(window->grilleAssedicAllocations->cell(1, 0), formatMoney(longue.allocation.allocationBrute));
    EXPECT_GT(longue.allocation.allocationBrute, 0);

    // Social-security periods only: the end is the window's, no day worked, every amount 0.
    sql("DELETE FROM contrats;");
    // After the contracts are deleted, this social-security period with entrees.securiteSociale
    // set is the only source of hours. It yields 550 hours, an end equal to entrees.fin, no worked
    // day, and zero amounts.
    addSocialSecurity({.debut = QDate(2009, 3, 2), .incidenceHeures = 110});
    entrees.debut = QDate(2008, 9, 1);
    entrees.securiteSociale = true;
    const ResultatSimulationAvant2016 secu = calculeSimulationDroitsAvant2016(entrees);
    EXPECT_EQ(secu.issue, Issue::SeuilAtteint);
    EXPECT_EQ(secu.totalHeures, 550);
    EXPECT_EQ(secu.finContrats, entrees.fin);
    EXPECT_EQ(secu.joursTravailles, 0);
    EXPECT_EQ(secu.allocations, QStringList({formatMoney(0), "- " + formatMoney(0), formatMoney(0),
                                             "- " + formatMoney(0), formatMoney(0)}));
    EXPECT_EQ(secu.heures.value(5), "550 h");
}

// With no contract, the log holds one bold black line and the old line is cleared. Two contracts
// under the "Régime Général" profile then give SansBareme, a single red line naming that job, an
// emptied hours total and a hidden allowance grid.
TEST_F(SimulationBefore2016, NoHoursAndJobsWithoutTierTable) {
    window->reAssedic->appendLine("ancienne ligne");
    ecritAffichageDroits(calculeSimulationDroitsAvant2016(entrees), afficheSimulationDroitsOuverts2007,
                         afficheSimulationHeuresManquantes2007);
    EXPECT_EQ(window->reAssedic->lines(),
              QList<RichTextLine>({ligne("Vous n'avez pas encore enregistré de contrat sur cette période...",
                                         rightsTextBlack, 8, RichTextStyle::Bold)}));

    add({.debut = QDate(2009, 1, 5), .emploi = 1, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2009, 2, 2), .emploi = 3, .heures = 300, .jours = 30, .salaireBrut = 3000});
    entrees.emploiProfil = "Régime Général";
    // The seeded "999 h" lets the check show that the display empties the cell rather than leaving
    // it.
    window->grilleAssedicHeures->setCell(1, 6, "999 h");
    const ResultatSimulationAvant2016 r = calculeSimulationDroitsAvant2016(entrees);
    EXPECT_EQ(r.issue, Issue::SansBareme);
    ecritAffichageDroits(r, afficheSimulationDroitsOuverts2007, afficheSimulationHeuresManquantes2007);
    EXPECT_EQ(window->reAssedic->lines(),
              QList<RichTextLine>(
                  {ligne("Aucun barème ne s'applique à l'emploi « Régime Général » : votre allocation "
                         "journalière ne peut être calculée.",
                         rightsTextRed)}));
    EXPECT_EQ(window->grilleAssedicHeures->cell(1, 6), "");
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
}

} // namespace simulationBefore2016

namespace {

using ProtocolChoice = RightsFixture;

// db_path holding only the work-file extension is the no-file case. A fresh ScriptedInteraction
// per command checks that each command shows exactly the "open a file" message and clears the log.
TEST_F(ProtocolChoice, WithoutAWorkFileEachCommandAsksForOne) {
    const struct {
        const char* commande;
        void (*lance)();
    } commandes[] = {
        {"analysis", lanceAnalyseDroits},
        {"simulation", lanceSimulationDroits},
        {"simulation before 2016", simuleDroitsAvant2016},
        {"simulation 2016", simuleDroits2016},
    };
    window->db_path = extensionFichierTravail;
    for (const auto& c : commandes) {
        SCOPED_TRACE(c.commande);
        ScriptedInteraction scripted;
        scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
        window->reAssedic->appendLine("ancienne ligne");
        c.lance();
        EXPECT_TRUE(window->reAssedic->lines().isEmpty());
        scripted.verifyAllAnswered();
    }
}

} // namespace
