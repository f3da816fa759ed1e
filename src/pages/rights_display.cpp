/*
 * Runs the unemployment-insurance page's rights analyses and simulations, and writes their
 * results. Inputs are read from Form1 and Form18 controls into EntreesAnalyse or
 * EntreesSimulation, and the rules compute a result. The hour caps that result returns go into the
 * globals plafondHeuresEnseignement and plafondHeuresFormation. ecritAffichageDroits then writes
 * the text, the panel and the grids. In this file only the 2007 and 2016 analyses set
 * plafondHeuresFormation, while the 2003 analysis and every simulation read it, so a simulation's
 * input depends on which analysis ran last.
 */
#include "pages/rights_display.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "pages/rights_text.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/rich_text_log.h"
#include "platform/user_interaction.h"
#include "rules/analysis_2003.h"
#include "rules/analysis_2007.h"
#include "rules/analysis_2016.h"
#include "rules/protocol_choice.h"
#include "rules/rights_lines.h"
#include "rules/rights_queries.h"
#include "rules/simulation_2016.h"
#include "rules/simulation_before_2016.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

// Brace initialisation fills EntreesAnalyse by member order, so these three values must stay in
// the order of its members.
EntreesAnalyse lisEntreesAnalyse() {
    return {Form1->cbAssedicSecuriteSociale->isChecked(), Form18->cbUtilisateurEmploi->currentText(),
            Form18->editUtilisateurCP->text()};
}

EntreesSimulation lisEntreesSimulation() {
    // Going through lisEntreesAnalyse means an analysis and a simulation read the social-security
    // option, job and postcode from the same controls.
    const EntreesAnalyse analyse = lisEntreesAnalyse();
    return {Form1->dtpSimulationDateDebut->date(),
            Form1->dtpSimulationDateFin->date(),
            filtreSimulationContrats(Form1->cbSimulationContrats->currentIndex()),
            analyse.securiteSociale,
            Form1->cbSimulationFondTransitoire->isChecked(),
            analyse.emploiProfil,
            analyse.codePostal,
            plafondHeuresFormation};
}

bool verifieFichierOuvert() {
    if (workFileIsOpen()) return true;
    // The rights text is emptied before the message, so no earlier result stays on screen under
    // it.
    Form1->reAssedic->clearLines();
    interaction().information(msgOuvrezUnFichier);
    return false;
}

void ecritColonneValeurs(Grid* grille, const QStringList& valeurs) {
    // The batch lasts until the function returns. Only rows 0 to size-1 of column 1 are written,
    // so an empty list writes nothing and rows past the list keep their old text.
    GridUpdateBatch batch(*grille);
    for (int ligne = 0; ligne < valeurs.size(); ++ligne)
        grille->setCell(1, ligne, valeurs[ligne]);
}

namespace {

// The label goes with its grid: a missed threshold hides both, a met one shows both again.
void montreAllocations(bool visibles) {
    Form1->lblAllocations->setVisible(visibles);
    Form1->grilleAssedicAllocations->setVisible(visibles);
}

} // namespace

void ecritTexteEtAllocations(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations) {
    ecritTexteDroits(texte);
    // The grid is shown before it is filled, so a met threshold brings back the grid and label
    // that a previous missed threshold had hidden.
    montreAllocations(true);
    ecritColonneValeurs(Form1->grilleAssedicAllocations, allocations);
}

void ecritTexteSansAllocations(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteDroits(texte);
    montreAllocations(false);
}

void ecritAffichageDroits(const AffichageDroits& affichage, EcritureDroitsOuverts droitsOuverts,
                          EcritureHeuresManquantes heuresManquantes) {
    // When effaceTexte is false, the new text is appended under what the rights text already
    // holds.
    if (affichage.effaceTexte) Form1->reAssedic->clearLines();
    // Non-empty allowances take precedence over allocationsMasquees. With neither, the text is
    // written plainly and the allowance grid keeps the visibility the last result left it.
    if (!affichage.allocations.isEmpty())
        droitsOuverts(affichage.texte, affichage.allocations);
    else if (affichage.allocationsMasquees)
        heuresManquantes(affichage.texte);
    else
        ecritTexteDroits(affichage.texte);
    // An empty nouvelleAllocation leaves the panel showing its previous content.
    if (!affichage.nouvelleAllocation.isEmpty())
        Form1->pnlNewAllocation->setHtmlText(affichage.nouvelleAllocation);
    ecritColonneValeurs(Form1->grilleAssedicPeriode, affichage.periode);
    ecritColonneValeurs(Form1->grilleAssedicHeures, affichage.heures);
    ecritColonneValeurs(Form1->grilleAssedicMontants, affichage.montants);
}

// These twelve routines all delegate to the same two writers. They differ only in the address
// passed to ecritAffichageDroits, so one pair can be changed without touching the others.
void afficheDroitsOuverts2003(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheHeuresManquantes2003(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void afficheDroitsOuverts2007(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheHeuresManquantes2007(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void afficheDroitsOuverts2016(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheHeuresManquantes2016(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void afficheSimulationDroitsOuverts2003(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheSimulationHeuresManquantes2003(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void afficheSimulationDroitsOuverts2007(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheSimulationHeuresManquantes2007(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void afficheSimulationDroitsOuverts2016(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheSimulationHeuresManquantes2016(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void ecritResultatAnalyse2016(const ResultatAnalyse2016& resultat) {
    ecritAffichageDroits(resultat, afficheDroitsOuverts2016, afficheHeuresManquantes2016);
}

void analyseDroits2003() {
    const ResultatAnalyse2003 resultat =
        calculeAnalyseDroits2003(lisEntreesAnalyse(), plafondHeuresFormation);
    // The training cap is only an input here. The teaching cap is taken from the result for every
    // issue except SansBareme, which keeps the previous cap.
    if (resultat.issue != ResultatAnalyse2003::Issue::SansBareme)
        plafondHeuresEnseignement = resultat.plafondEnseignement;
    ecritAffichageDroits(resultat, afficheDroitsOuverts2003, afficheHeuresManquantes2003);
}

void analyseDroits2007() {
    const ResultatAnalyse2007 resultat = calculeAnalyseDroits2007(lisEntreesAnalyse());
    // Only a met or missed threshold updates both caps. Any other issue leaves the globals as they
    // were before this run.
    if (resultat.issue == ResultatAnalyse2007::Issue::SeuilAtteint ||
        resultat.issue == ResultatAnalyse2007::Issue::SeuilManque) {
        plafondHeuresEnseignement = resultat.plafondEnseignement;
        // Under 2007 the training cap comes from the result's window; under 2016 it comes from the
        // result itself.
        plafondHeuresFormation = resultat.fenetre.plafondFormation;
    }
    ecritAffichageDroits(resultat, afficheDroitsOuverts2007, afficheHeuresManquantes2007);
}

void analyseDroits2016() {
    const ResultatAnalyse2016 resultat = calculeAnalyseDroits2016(lisEntreesAnalyse());
    if (resultat.issue == ResultatAnalyse2016::Issue::SeuilAtteint ||
        resultat.issue == ResultatAnalyse2016::Issue::SeuilManque) {
        plafondHeuresEnseignement = resultat.plafondEnseignement;
        plafondHeuresFormation = resultat.plafondFormation;
    }
    ecritResultatAnalyse2016(resultat);
}

void simuleDroitsAvant2016() {
    // The check repeats the one in lanceSimulationDroits, so a direct call without a work file
    // also stops here.
    if (!verifieFichierOuvert()) return;
    const ResultatSimulationAvant2016 r = calculeSimulationDroitsAvant2016(lisEntreesSimulation());
    // The teaching cap is stored whatever the outcome, unlike in the analyses.
    plafondHeuresEnseignement = r.plafondEnseignement;
    // The protocol comes back with the result, so a simulation launched as 2007 may still be
    // written through the 2003 routines.
    if (r.protocole == Protocole::Protocole2003)
        ecritAffichageDroits(r, afficheSimulationDroitsOuverts2003, afficheSimulationHeuresManquantes2003);
    else
        ecritAffichageDroits(r, afficheSimulationDroitsOuverts2007, afficheSimulationHeuresManquantes2007);
}

void simuleDroits2016() {
    if (!verifieFichierOuvert()) return;
    const ResultatSimulation2016 r = calculeSimulationDroits2016(lisEntreesSimulation());
    plafondHeuresEnseignement = r.plafondEnseignement;
    ecritAffichageDroits(r, afficheSimulationDroitsOuverts2016, afficheSimulationHeuresManquantes2016);
}

void lanceAnalyseDroits() {
    if (!verifieFichierOuvert()) return;
    switch (choixProtocoleAnalyse()) {
    // The text is emptied and the no-contract lines are written, while the grids and the panel
    // keep their content.
    case Protocole::Aucun:
        Form1->reAssedic->clearLines();
        ecritTexteDroits(texteSansContrat());
        break;
    case Protocole::Protocole2003:
        analyseDroits2003();
        break;
    case Protocole::Protocole2007:
        analyseDroits2007();
        break;
    case Protocole::Protocole2016:
        analyseDroits2016();
        break;
    }
}

void lanceSimulationDroits() {
    if (!verifieFichierOuvert()) return;
    // The contract filter is read the same way lisEntreesSimulation reads it, so the protocol
    // chosen fits the contracts simulated.
    switch (choixProtocoleSimulation(filtreSimulationContrats(Form1->cbSimulationContrats->currentIndex()))) {
    case Protocole::Protocole2007:
        simuleDroitsAvant2016();
        break;
    case Protocole::Protocole2016:
        simuleDroits2016();
        break;
    // Protocole2003 and Aucun end here: nothing is written and no message is shown.
    default:
        break;
    }
}
