/*
 * Tests the 2003, 2007 and 2016 rights analyses as displayed. Each test builds a dossier through
 * the matching dossier fixture over RightsFixture, runs the analysis, then compares the rich-text
 * lines in reAssedic, the grid columns, the new-allowance panel and the global hour caps. The
 * cases are a met threshold, a missed one, no qualifying contract, and a job with no tier table.
 * Several tests preset a widget or a cap before the run, so the checks show whether the analysis
 * wrote it or left it.
 */
#include "pages/rights_display.h"

#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "rights_fixture.h"
#include "rules/analysis_2003.h"
#include "rules/analysis_2007.h"
#include "rules/analysis_2016.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The analyses as the unemployment-insurance page runs them: the profile window's job and postcode
// read, the rights text, the result grids, the new allowance's panel and the hour caps written.

namespace analysis2003 {

class Analysis2003 : public Analysis2003Dossier<RightsFixture> {
protected:
    void SetUp() override {
        // The base SetUp runs first so that the dossier exists before the job is set.
        Analysis2003Dossier::SetUp();
        setProfileJob("Artiste");
    }

    // The opening line that both 2003 text checks expect, built once here.
    const RichTextLine annexe10 =
        ligne("Compte tenu de la répartition de vos heures, vous dépendez de l'annexe 10 "
              "(Artistes).",
              rightsTextTeal, 8, RichTextStyle::Bold);
};

TEST_F(Analysis2003, ReachedTextGridsAndCap) {
    dossierArtiste();
    // The allocation grid is hidden and an hours cell is preset, so the checks show the analysis
    // makes the grid visible again and overwrites the cell.
    window->grilleAssedicAllocations->setVisible(false);
    window->grilleAssedicHeures->setCell(1, 5, "40 h");

    analyseDroits2003();

    // gras builds the bold black size-8 lines the text uses for its headings.
    const auto gras = [](const QString& texte) {
        return ligne(texte, rightsTextBlack, 8, RichTextStyle::Bold);
    };
    const QList<RichTextLine> attendu{
        annexe10,
        blanche,
        gras("Vos droits Assedic en cours démarrent le 01/03/2006."),
        gras("Votre période de référence se termine le 13/01/2007."),
        blanche,
        gras("Recherche des heures effectuées sur la période du 01/03/2006 au 24/11/2006."),
        blanche,
        ligne("Vous avez effectué suffisamment d'heures, au cours de cette période, pour prétendre à une "
              "réouverture de vos droits.",
              rightsTextGreen),
        ligne("S'ils n'ont pas déjà expiré, leur date de réexamen peut être fixée au 24/11/2006 ou à leur "
              "expiration.",
              rightsTextBlack),
        blanche,
        gras("État de votre situation au 24/11/2006, en application du protocole d'accord du 26/06/2003:"),
        blanche,
        ligne("Estimation du Salaire de Référence Journalier: 119,01 €.", rightsTextBlack),
        blanche,
        ligne("Contactez votre ASSEDIC au 39 49 !", rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // The period column holds the start, the end and the length of 269 days, then two counts.
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"01/03/2006", "24/11/2006", "269", "40", "4"}));
    // Social-security hours do not count here: their row shows none.
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"450 h", "100 h", "- 0 h", "80 h", "- 25 h", "0 h", "605 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(7800), formatMoney(7200)}));
    // 49.19 less 1.11 gives 48.08, and less 3.20 gives 44.88.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(49.19), "- " + formatMoney(1.11), formatMoney(48.08),
                           "- " + formatMoney(3.20), formatMoney(44.88)}));
    EXPECT_FALSE(window->grilleAssedicAllocations->isHidden());
    // The analysis also writes the global teaching-hours cap, 55 under these rules.
    EXPECT_EQ(plafondHeuresEnseignement, 55);
}

TEST_F(Analysis2003, MissingHoursText) {
    // With false the dossier falls short of the threshold, so the text reports the number of hours
    // missing.
    dossierArtiste(false);

    analyseDroits2003();

    const QList<RichTextLine> attendu{
        annexe10,
        blanche,
        ligne("Vos droits Assedic en cours démarrent le 01/03/2006.", rightsTextBlack, 8,
              RichTextStyle::Bold),
        blanche,
        ligne("Il vous manque à ce jour 52 heure(s) avant de pouvoir prétendre à une réouverture de vos "
              "droits.",
              rightsTextRed),
        blanche,
        ligne("Votre période de référence étant de 319 jours, les contrats réalisés jusqu'au 13/01/2007 "
              "pourront "
              "être pris en compte.",
              rightsTextBlack),
        blanche,
        ligne("Actuellement, votre allocation journalière ne peut être calculée.", rightsTextRed),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // Cell (1,1) still receives the reference period end even when the threshold is missed.
    EXPECT_EQ(window->grilleAssedicPeriode->cell(1, 1), "13/01/2007");
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    // Both the grid and its label are hidden when no allowance can be computed.
    EXPECT_TRUE(window->lblAllocations->isHidden());
}

TEST_F(Analysis2003, JobWithoutReferencePeriodCannotBeComputed) {
    // Two contracts under different jobs, then a profile job with no scale. The third line names
    // that job, and the preset hours cell is emptied.
    add({.debut = QDate(2006, 4, 3), .emploi = 1, .heures = 300, .jours = 10});
    add({.debut = QDate(2006, 5, 2), .emploi = 3, .heures = 300, .jours = 10});
    window->grilleAssedicHeures->setCell(1, 6, "999 h");
    setProfileJob("Régime Général");

    analyseDroits2003();

    EXPECT_EQ(window->reAssedic->lines().value(2).text,
              "Aucun barème ne s'applique à l'emploi « Régime Général » : votre allocation journalière ne "
              "peut être "
              "calculée.");
    EXPECT_EQ(window->grilleAssedicHeures->cell(1, 6), "");
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
}

} // namespace analysis2003

namespace analysis2007 {

using Issue = ResultatAnalyse2007::Issue;

class Analysis2007 : public Analysis2007Dossier<RightsFixture> {
protected:
    void SetUp() override {
        Analysis2007Dossier::SetUp();
        setProfileJob("Artiste");
    }
};

TEST_F(Analysis2007, MetThresholdTextGridsPanelAndCaps) {
    dossierArtiste();
    // Outside: before the period, not done, general scheme.
    add({.debut = QDate(2008, 8, 1), .heures = 500, .jours = 10, .salaireBrut = 9000});
    add({.debut = QDate(2009, 5, 4), .heures = 500, .effectue = 0, .salaireBrut = 9000});
    add({.debut = QDate(2009, 5, 5), .type = 4, .heures = 500, .salaireBrut = 9000});
    // The panel is preset to "avant" so that a met threshold shows it is overwritten with the
    // final allowance.
    window->pnlNewAllocation->setHtmlText("avant");
    window->grilleAssedicAllocations->setVisible(false);

    analyseDroits2007();

    const QList<RichTextLine> attendu{
        ligne("Vos droits en cours démarrent le 01/09/2008.", rightsTextBlack),
        blanche,
        ligne("Recherche du nombre d'heures minimum sur une période de référence de 283 jours, du 06/10/2008 "
              "au "
              "15/07/2009.",
              rightsTextBlack, 8, RichTextStyle::Bold),
        blanche,
        ligne("Vous avez effectué suffisamment d'heures (605) au cours de cette période pour prétendre à une "
              "réouverture de vos droits.",
              rightsTextGreen),
        blanche,
        ligne("S'ils n'ont pas déjà expiré, la date de réexamen de vos droits peut être fixée au 15/07/2009 "
              "ou à "
              "leur expiration.",
              rightsTextBlack),
        blanche,
        ligne("Votre différé d'indemnisation de 1 jour(s) sera pris en compte par l'état.", rightsTextBlack),
        blanche,
        ligne("Vous pouvez contacter France Travail au 39 49.", rightsTextGreen, 10, RichTextStyle::Bold),
        blanche,
        ligne("Vous pouvez également lancer une Simulation pour la prise en compte de plus ou moins de "
              "contrats "
              "afin d'augmenter ou réduire l'allocation journalière.",
              rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // The reference period here is 283 days.
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"06/10/2008", "15/07/2009", "283", "58", "4"}));
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"450 h", "100 h", "- 0 h", "80 h", "- 25 h", "0 h", "605 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(8800), formatMoney(8200)}));
    // SMIC 8.82, A 3280, B 180.5: AJ 56.12; SJR 135.54 gives a pension of 1.26.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(56.12), "- " + formatMoney(1.26), formatMoney(54.86),
                           "- " + formatMoney(3.76), formatMoney(51.10)}));
    EXPECT_FALSE(window->grilleAssedicAllocations->isHidden());
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), formatMoney(51.10));
    // Both global caps are written: training 338 and teaching 55.
    EXPECT_EQ(plafondHeuresFormation, 338);
    EXPECT_EQ(plafondHeuresEnseignement, 55);
}

TEST_F(Analysis2007, MissedThresholdTextGridsAndPanel) {
    dossierArtiste(false);
    window->pnlNewAllocation->setHtmlText("avant");
    // The cap is preset to 450, so the check below shows the analysis resets it to 338 even when
    // the threshold is missed.
    plafondHeuresFormation = 450;

    analyseDroits2007();

    const QList<RichTextLine> attendu{
        ligne("Vos droits en cours démarrent le 01/09/2008.", rightsTextBlack),
        blanche,
        ligne("Malgré un allongement de la période de référence, vous ne totalisez pas un nombre d'heures "
              "suffisant.",
              rightsTextRed, 8, RichTextStyle::Bold),
        blanche,
        ligne("Recherche des heures effectuées sur la période du 01/09/2008 au 15/07/2009.", rightsTextBlack,
              8, RichTextStyle::Bold),
        ligne("Il vous manque à ce jour 152 heure(s) avant de pouvoir prétendre à une réouverture de vos "
              "droits.",
              rightsTextRed),
        blanche,
        ligne("Actuellement, votre allocation journalière ne peut être calculée.", rightsTextRed),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"01/09/2008", "15/07/2009", "318", "33", "3"}));
    // 355 h is 200 + 100 - 0 + 80 - 25 + 0.
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"200 h", "100 h", "- 0 h", "80 h", "- 25 h", "0 h", "355 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(4800), formatMoney(4200)}));
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    EXPECT_TRUE(window->lblAllocations->isHidden());
    // The panel keeps "avant": a missed threshold writes no allowance.
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");
    EXPECT_EQ(plafondHeuresFormation, 338);
}

TEST_F(Analysis2007, NoQualifyingContractWritesTheNoContractLineAndStops) {
    // Done hours since the period start, but none that qualifies.
    add({.debut = QDate(2009, 3, 2),
         .fin = QDate(2009, 3, 2),
         .type = 4,
         .heures = 300,
         .salaireBrut = 3000});
    window->grilleAssedicPeriode->setCell(1, 0, "ancien");
    plafondHeuresFormation = 450;

    // The dispatcher lanceAnalyseDroits is run rather than analyseDroits2007. EXPECT_NO_THROW
    // covers the run where no contract qualifies.
    EXPECT_NO_THROW(lanceAnalyseDroits());

    EXPECT_EQ(window->reAssedic->lines(),
              QList<RichTextLine>({ligne("Vous n'avez pas encore enregistré de contrat...", rightsTextBlack,
                                         8, RichTextStyle::Bold)}));
    // The old grid cell and the preset cap stay as they were: the analysis stops before writing
    // any result.
    EXPECT_EQ(window->grilleAssedicPeriode->cell(1, 0), "ancien");
    EXPECT_EQ(plafondHeuresFormation, 450);

    // With the option on, a social-security period gives the end date and is analysed.
    addSocialSecurity({.debut = QDate(2009, 4, 6), .incidenceHeures = 2});
    window->cbAssedicSecuriteSociale->setChecked(true);
    // The text is emptied before the second run, so the line at index 5 comes from that run alone.
    window->reAssedic->clearLines();
    lanceAnalyseDroits();
    EXPECT_EQ(
        window->reAssedic->lines().value(5).text,
        "Il vous manque à ce jour 497 heure(s) avant de pouvoir prétendre à une réouverture de vos droits.");
    EXPECT_EQ(window->grilleAssedicHeures->cell(1, 5), "10 h");
}

TEST_F(Analysis2007, JobWithoutTierTableCannotBeComputed) {
    add({.debut = QDate(2008, 10, 6), .emploi = 1, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2008, 11, 3), .emploi = 3, .heures = 300, .jours = 30, .salaireBrut = 3000});
    window->pnlNewAllocation->setHtmlText("avant");
    window->grilleAssedicHeures->setCell(1, 6, "999 h");
    setProfileJob("Régime Général");

    analyseDroits2007();

    EXPECT_EQ(
        window->reAssedic->lines(),
        QList<RichTextLine>({ligne("Vos droits en cours démarrent le 01/09/2008.", rightsTextBlack), blanche,
                             ligne("Aucun barème ne s'applique à l'emploi « Régime Général » : votre "
                                   "allocation journalière ne peut être calculée.",
                                   rightsTextRed)}));
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    // The preset hours cell is emptied, while the panel keeps "avant".
    EXPECT_EQ(window->grilleAssedicHeures->cell(1, 6), "");
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");
}

} // namespace analysis2007

namespace analysis2016 {

using Issue = ResultatAnalyse2016::Issue;
using Analysis2016 = Analysis2016Dossier<RightsFixture>;

TEST_F(Analysis2016, MetThresholdTextGridsAndPanel) {
    dossierArtiste();
    window->pnlNewAllocation->setHtmlText("avant");
    window->lblAllocations->setVisible(false);
    window->grilleAssedicAllocations->setVisible(false);
    // Postcode 67000 selects the Alsace-Moselle case, which adds the 1.5 % deduction seen in the
    // allocation column.
    profil->cbUtilisateurEmploi->setCurrentText("Artiste");
    profil->editUtilisateurCP->setText("67000");

    analyseDroits2016();

    const QList<RichTextLine> attendu{
        ligne("Vos droits en cours démarrent le 01/09/2016.", rightsTextBlack),
        blanche,
        ligne("Recherche du nombre d'heures minimum sur une période de référence de 303 jours, du 01/09/2016 "
              "au 30/06/2017.",
              rightsTextBlack, 8, RichTextStyle::Bold),
        blanche,
        ligne("Vous avez effectué suffisamment d'heures (620) au cours de cette période pour prétendre à une "
              "réouverture de vos droits.",
              rightsTextGreen),
        blanche,
        ligne("S'ils n'ont pas déjà expiré, la date de réexamen de vos droits peut être fixée au 30/06/2017 "
              "ou à "
              "leur expiration.",
              rightsTextBlack),
        blanche,
        ligne("Votre franchise de Congés Payés est de 7 jour(s). Elle vous sera retenue à raison de 2 jours "
              "par "
              "mois.",
              rightsTextBlack),
        blanche,
        ligne("Votre franchise d'indemnisation est de 0 jour(s).", rightsTextBlack),
        blanche, // no salary franchise to spread
        blanche,
        ligne("Votre délai d'attente sera de 7 jours au maximum.", rightsTextBlack),
        blanche,
        ligne("Vous pouvez contacter France Travail au 39 49.", rightsTextGreen, 10, RichTextStyle::Bold),
        blanche,
        ligne("Vous pouvez également lancer une Simulation pour la prise en compte de plus ou moins de "
              "contrats "
              "afin d'augmenter ou réduire l'allocation journalière.",
              rightsTextGreen, 10, RichTextStyle::Bold),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    // After writing, the selection attributes stay at green, size 8, with no style.
    EXPECT_EQ(window->reAssedic->selectionAttributes(), (RichTextAttributes{rightsTextGreen, 8, {}}));

    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"01/09/2016", "30/06/2017", "303", "63", "0"}));
    // 620 h is 450 + 100 - 0 + 80 - 10 + 0.
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"450 h", "100 h", "- 0 h", "80 h", "- 10 h", "0 h", "620 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(8800), formatMoney(8000)}));
    // Alsace-Moselle: 1.5 % of 49.99 is 0.75.
    EXPECT_EQ(colonne(window->grilleAssedicAllocations),
              QStringList({formatMoney(49.99), "- " + formatMoney(1.20), formatMoney(48.79),
                           "- " + formatMoney(3.05 + 0.25 + 0.75), formatMoney(44.74)}));
    EXPECT_FALSE(window->grilleAssedicAllocations->isHidden());
    EXPECT_FALSE(window->lblAllocations->isHidden());
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), formatMoney(44.74));
    EXPECT_EQ(plafondHeuresFormation, 338);
    // Under these rules the teaching cap becomes 70, not the 55 of the older analyses.
    EXPECT_EQ(plafondHeuresEnseignement, 70);
}

TEST_F(Analysis2016, MissedThresholdTextGridsAndPanel) {
    dossierArtiste(false);
    window->pnlNewAllocation->setHtmlText("avant");
    window->grilleAssedicPeriode->setCell(1, 0, "ancien");
    profil->cbUtilisateurEmploi->setCurrentText("Artiste");
    plafondHeuresFormation = 450;

    analyseDroits2016();

    const QList<RichTextLine> attendu{
        ligne("Vos droits en cours démarrent le 01/09/2016.", rightsTextBlack),
        blanche,
        ligne("Malgré un allongement de la période de référence, vous ne totalisez pas un nombre d'heures "
              "suffisant.",
              rightsTextRed, 8, RichTextStyle::Bold),
        blanche,
        ligne("Recherche des heures effectuées sur la période du 01/09/2016 au 30/06/2017.", rightsTextBlack,
              8, RichTextStyle::Bold),
        ligne("Il vous manque à ce jour 87 heure(s) avant de pouvoir prétendre à une réouverture de vos "
              "droits.",
              rightsTextRed),
        blanche,
        ligne("Actuellement, votre allocation journalière ne peut être calculée.", rightsTextRed),
    };
    EXPECT_EQ(window->reAssedic->lines(), attendu);
    EXPECT_EQ(colonne(window->grilleAssedicPeriode),
              QStringList({"01/09/2016", "30/06/2017", "303", "43", "0"}));
    // 420 h is 250 + 100 - 0 + 80 - 10 + 0.
    EXPECT_EQ(colonne(window->grilleAssedicHeures),
              QStringList({"250 h", "100 h", "- 0 h", "80 h", "- 10 h", "0 h", "420 h"}));
    EXPECT_EQ(colonne(window->grilleAssedicMontants), QStringList({formatMoney(5800), formatMoney(5000)}));
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    EXPECT_TRUE(window->lblAllocations->isHidden());
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");
    EXPECT_EQ(plafondHeuresFormation, 338);
}

TEST_F(Analysis2016, NoQualifyingContractWritesTheNoContractLineAndStops) {
    // Neither contract qualifies: the first is of type 4, and the second starts before the period
    // used by the other 2016 tests.
    add({.debut = QDate(2017, 3, 1), .type = 4, .heures = 300, .salaireBrut = 3000});
    add({.debut = QDate(2016, 8, 1), .heures = 600, .salaireBrut = 3000});
    window->grilleAssedicPeriode->setCell(1, 0, "ancien");
    plafondHeuresFormation = 450;
    profil->cbUtilisateurEmploi->setCurrentText("Artiste");

    EXPECT_NO_THROW(analyseDroits2016());

    EXPECT_EQ(window->reAssedic->lines(),
              QList<RichTextLine>({ligne("Vous n'avez pas encore enregistré de contrat...", rightsTextBlack,
                                         8, RichTextStyle::Bold)}));
    EXPECT_EQ(window->grilleAssedicPeriode->cell(1, 0), "ancien");
    EXPECT_EQ(plafondHeuresFormation, 450);
    // With the option on, a social-security period alone gives the end date.
    addSocialSecurity({.debut = QDate(2017, 4, 3), .incidenceHeures = 2});
    // calculeAnalyseDroits2016 is called directly with the option flag set and the job "Artiste".
    // The social-security period alone makes the result a missed threshold rather than the
    // no-contract case.
    EXPECT_EQ(calculeAnalyseDroits2016({true, "Artiste", ""}).issue, Issue::SeuilManque);
}

TEST_F(Analysis2016, JobWithoutTierTableCannotBeComputed) {
    add({.debut = QDate(2017, 1, 2), .emploi = 1, .heures = 300, .jours = 30, .salaireBrut = 3000});
    add({.debut = QDate(2017, 2, 1), .emploi = 3, .heures = 300, .jours = 30, .salaireBrut = 3000});
    window->pnlNewAllocation->setHtmlText("avant");
    window->grilleAssedicHeures->setCell(1, 6, "999 h");
    plafondHeuresFormation = 450;
    profil->cbUtilisateurEmploi->setCurrentText("Régime Général");

    analyseDroits2016();

    EXPECT_EQ(
        window->reAssedic->lines(),
        QList<RichTextLine>({ligne("Vos droits en cours démarrent le 01/09/2016.", rightsTextBlack), blanche,
                             ligne("Aucun barème ne s'applique à l'emploi « Régime Général » : votre "
                                   "allocation journalière ne peut être calculée.",
                                   rightsTextRed)}));
    EXPECT_TRUE(window->grilleAssedicAllocations->isHidden());
    EXPECT_TRUE(window->lblAllocations->isHidden());
    EXPECT_EQ(window->grilleAssedicHeures->cell(1, 6), "");
    EXPECT_EQ(window->pnlNewAllocation->htmlText(), "avant");
    // The preset cap of 450 stays, unlike in the missed-threshold case where it is reset to 338: a
    // job with no tier table stops before the caps are written.
    EXPECT_EQ(plafondHeuresFormation, 450);
}

} // namespace analysis2016
