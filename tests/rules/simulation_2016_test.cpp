#include "pages/rights_display.h"
#include "rules/simulation_2016.h"

#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "rights_fixture.h"
#include "rules/rights_queries.h"
#include "store/variables.h"

#include <QLabel>

namespace {

using Issue = ResultatSimulation2016::Issue;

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
    for (const auto& c : cases)
        EXPECT_EQ(seuilSimulation2016(c.protocole, paliersArtistes2016, c.allongement, c.duree, c.fond),
                  c.seuil)
            << int(c.protocole) << ' ' << c.duree << " X " << c.allongement << (c.fond ? " fund" : "");
}

class Simulation2016 : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31));
        setToday(QDate(2017, 10, 2));
        entrees = {QDate(2016, 8, 15),
                   QDate(2017, 8, 15),
                   filtreSimulationContrats(1),
                   false,
                   false,
                   "Artiste",
                   "75011",
                   338};
    }

    // An artist's year: 550 hours of performances, 100 of training, 80 of teaching; the last contract
    // ends on 30/06/2017.
    void dossierArtiste() {
        add({.debut = QDate(2016, 10, 3),
             .fin = QDate(2016, 10, 28),
             .heures = 300,
             .jours = 20,
             .salaireBrut = 3000});
        add({.debut = QDate(2017, 1, 9),
             .fin = QDate(2017, 1, 20),
             .type = 3,
             .heures = 100,
             .jours = 10,
             .salaireBrut = 1000});
        add({.debut = QDate(2017, 3, 6),
             .fin = QDate(2017, 3, 10),
             .type = 2,
             .heures = 80,
             .jours = 8,
             .salaireBrut = 800});
        add({.debut = QDate(2017, 6, 12),
             .fin = QDate(2017, 6, 30),
             .heures = 250,
             .jours = 25,
             .salaireBrut = 4000,
             .abattement = 2});
    }

    void sickDays(int jours) {
        sql(QStringLiteral("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_incidence_periode, "
                           "ss_incidence_heures, ss_total_ij) VALUES ('2017-02-06 00:00:00.000', "
                           "'2017-02-28 00:00:00.000', 2, 0, %1, 0);")
                .arg(jours));
    }

    EntreesSimulation entrees;
};

TEST_F(Simulation2016, MetThresholdTextGridsAndPanel) {
    dossierArtiste();
    window->pnlNewAllocation->setCaption("avant");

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
        ligne("Contactez Pôle Emploi au 39 49 !", rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"15/08/2016", "15/08/2017", "366", "63", "0"}));
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"550 h", "100 h", "- 0 h", "80 h", "- 10 h", "0 h", "720 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(8800), formatMoney(8000)}));
    // The abated gross before 1 July 2017; 720 hours pass the hour threshold of part B.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(51.26), "- " + formatMoney(1.03), formatMoney(50.23),
                           "- " + formatMoney(3.37), formatMoney(46.86)}));
    EXPECT_EQ(window->pnlNewAllocation->caption(), formatMoney(46.86));
}

TEST_F(Simulation2016, MissedThresholdAndPlannedContracts) {
    dossierArtiste();
    entrees.debut = QDate(2016, 9, 1);
    entrees.fin = QDate(2016, 12, 31);
    window->pnlNewAllocation->setCaption("avant");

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
    EXPECT_EQ(window->pnlNewAllocation->caption(), "avant");

    // Planned contracts only: the hours, the end date and the pay of those alone.
    add({.debut = QDate(2016, 11, 7),
         .fin = QDate(2016, 11, 18),
         .heures = 120,
         .jours = 10,
         .effectue = 0,
         .salaireBrut = 1500});
    entrees.filtre = filtreSimulationContrats(2);
    const ResultatSimulation2016 planifies = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(planifies.totalHeures, 120);
    EXPECT_EQ(planifies.finContrats, QDate(2016, 11, 18));
    EXPECT_DOUBLE_EQ(planifies.salairesBruts, 1500);
}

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
    sickDays(400);
    EXPECT_DOUBLE_EQ(calculeSimulationDroits2016(entrees).allocation.salaireReference, 8000);
}

TEST_F(Simulation2016, TieTakesTheProfileJobAndItsAnnex) {
    add({.debut = QDate(2016, 10, 3), .emploi = 1, .heures = 200, .jours = 20, .salaireBrut = 2000});
    add({.debut = QDate(2016, 11, 7), .emploi = 3, .heures = 200, .jours = 20, .salaireBrut = 2000});
    entrees.emploiProfil = "Technicien";
    const ResultatSimulation2016 r = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(r.annexe, "8");
    EXPECT_EQ(r.texte.at(1).texte,
              "Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 8 (Techniciens).");

    entrees.emploiProfil = "Régime Général";
    const ResultatSimulation2016 sans = calculeSimulationDroits2016(entrees);
    EXPECT_EQ(sans.issue, Issue::SansBareme);
    EXPECT_TRUE(sans.allocationsMasquees);
    EXPECT_EQ(sans.heures, QStringList(7, QString()));
}

} // namespace
