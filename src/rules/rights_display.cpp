#include "rules/rights_display.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/rich_text_log.h"
#include "platform/user_interaction.h"
#include "rules/rights_queries.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

EntreesAnalyse lisEntreesAnalyse() {
    return {Form1->cbAssedicSecuriteSociale->isChecked(), Form18->cbUtilisateurEmploi->currentText(),
            Form18->editUtilisateurCP->text()};
}

EntreesSimulation lisEntreesSimulation() {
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

QString heuresTexte(int heures) {
    return QString::number(heures) + QStringLiteral(" h");
}

QStringList cellulesHeures(int prestations, int formationsRetenues, int formationsRejetees,
                           int enseignementsRetenus, int enseignementsRejetes, int securiteSociale) {
    return {heuresTexte(prestations),
            heuresTexte(formationsRetenues + formationsRejetees),
            QStringLiteral("- ") + heuresTexte(formationsRejetees),
            heuresTexte(enseignementsRetenus + enseignementsRejetes),
            QStringLiteral("- ") + heuresTexte(enseignementsRejetes),
            heuresTexte(securiteSociale),
            heuresTexte(prestations + formationsRetenues + enseignementsRetenus + securiteSociale)};
}

QStringList cellulesAllocations(double brute, double retraite, double prelevements, double nette) {
    return {formatMoney(brute), QStringLiteral("- ") + formatMoney(retraite), formatMoney(brute - retraite),
            QStringLiteral("- ") + formatMoney(prelevements), formatMoney(nette)};
}

EtapeTexteDroits ligneSansBareme(const QString& emploi) {
    return ligneAssedic(rightsTextRed, QStringLiteral("Aucun barème ne s'applique à l'emploi « %1 » : votre "
                                                      "allocation journalière ne peut être calculée.")
                                           .arg(emploi));
}

void videFigures(AffichageDroits& affichage) {
    affichage.periode = QStringList(5, QString());
    affichage.heures = QStringList(7, QString());
    affichage.montants = QStringList(2, QString());
    affichage.allocations.clear();
    affichage.allocationsMasquees = true;
}

bool verifieFichierOuvert() {
    if (workFileIsOpen()) return true;
    Form1->reAssedic->clearLines();
    interaction().information(msgOuvrezUnFichier);
    return false;
}

void ecritColonneValeurs(Grid* grille, const QStringList& valeurs) {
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
    montreAllocations(true);
    ecritColonneValeurs(Form1->grilleAssedicAllocations, allocations);
}

void ecritTexteSansAllocations(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteDroits(texte);
    montreAllocations(false);
}

void ecritAffichageDroits(const AffichageDroits& affichage, EcritureDroitsOuverts droitsOuverts,
                          EcritureHeuresManquantes heuresManquantes) {
    if (affichage.effaceTexte) Form1->reAssedic->clearLines();
    if (!affichage.allocations.isEmpty())
        droitsOuverts(affichage.texte, affichage.allocations);
    else if (affichage.allocationsMasquees)
        heuresManquantes(affichage.texte);
    else
        ecritTexteDroits(affichage.texte);
    if (!affichage.nouvelleAllocation.isEmpty())
        Form1->pnlNewAllocation->setCaption(affichage.nouvelleAllocation);
    ecritColonneValeurs(Form1->grilleAssedicPeriode, affichage.periode);
    ecritColonneValeurs(Form1->grilleAssedicHeures, affichage.heures);
    ecritColonneValeurs(Form1->grilleAssedicMontants, affichage.montants);
}
