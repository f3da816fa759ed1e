/*
 * Opens and resets the record editors by table name through the `editors` table.
 * ouvrePanneauEdition finds the entry and chooses the mode by comparing the sender with the
 * entry's add control and its list or grid. It records "ajout" or "modif" in etatEditionDonnees
 * and then runs the entry's open step. reinitialisePanneauEdition clears that state and runs the
 * reset step. The add button's tag is set to 1 on open and 0 on reset before the lookup, so it
 * changes even for an unknown table. The shared steps used by the contract editor are defined here
 * too.
 */
#include "pages/edit_panels.h"

#include "dialogs/contract_templates_window.h"
#include "dialogs/new_period_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "pages/add_button_mode.h"
#include "pages/edit_panel_steps.h"
#include "pages/reference_combo_fills.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/edit_panel_state.h"
#include "store/profile_accessors.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace edit_panel {

void showEditMode(CaptionPanel* panel, QWidget* saveButton, EditMode mode, const QString& addHint) {
    // Other leaves the tooltip, caption and caption colour as they are. Add and Modify set all
    // three.
    if (mode == EditMode::Other) return;
    const bool adding = mode == EditMode::Add;
    saveButton->setToolTip(adding ? addHint : QStringLiteral("Modifier"));
    panel->setCaption(adding ? libelleNouveau : libelleModification);
    panel->setCaptionColor(qColorFromPlatform(adding ? couleurModeAjout : couleurModeModification));
}

void showInModifyMode(QWidget* control, EditMode mode) {
    // Other leaves the visibility untouched. Modify shows the control and Add hides it.
    if (mode != EditMode::Other) control->setVisible(mode == EditMode::Modify);
}

// The lookup fills the label through its out-parameter. If it writes nothing, the result is an
// empty text.
QString labelOf(void (*lookup)(int, QString&), int id) {
    QString label;
    lookup(id, label);
    return label;
}

void setToday(QDateEdit* picker) {
    picker->setDate(currentDate());
}

} // namespace edit_panel

namespace {

using namespace edit_panel;

void selectFirstItem(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    // An empty combo gets index -1. Signals are blocked so no change handler runs.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void openEmployers(EditMode mode, QObject*) {
    TForm1* f = Form1;
    f->TabsPanelEmployeurs->setCurrentWidget(f->AdvTabSheet4);
    f->TabsPanelEmployeurs->setCurrentWidget(f->AdvTabSheet3);
    showInModifyMode(f->bttnEmployeursSupprimer, mode);
    showInModifyMode(f->EmployeursEditBttn, mode);
    showEditMode(f->pnlEmployeurs, f->bttnEmployeursValider, mode, QStringLiteral("Nouveau"));
    // A new employer has not been located yet.
    if (mode == EditMode::Add)
        for (QLabel* coordinate : {f->lblEmployeursLatitude, f->lblEmployeursLongitude})
            coordinate->setText(QStringLiteral("0"));
    f->bttnEmployeursValider->show();
    f->pnlEmployeurs->show();
    f->TabsPanelEmployeurs->setCurrentIndex(0);
    boutonAjoutModeAnnuler();
}

void resetEmployers() {
    TForm1* f = Form1;
    f->pnlEmployeurs->hide();
    for (QLineEdit* edit : {f->editEmployeursNom, f->editEmployeursAdresse, f->editEmployeursCP,
                            f->editEmployeursCommune, f->editEmployeursEmail, f->editEmployeursInterlocuteur,
                            f->editEmployeursTelephone, f->editEmployeursFax})
        edit->clear();
    f->cbEmployeursAssocierContrat->setChecked(false);
    f->cbEmployeursContratModele->setEnabled(false);
    boutonAjoutModeNouveau();
}

void openExpenses(EditMode mode, QObject* sender) {
    TForm1* f = Form1;
    showInModifyMode(f->bttnFraisDupliquer, mode);
    showEditMode(f->pnlFrais, f->bttnFraisValider, mode, QStringLiteral("Ajouter"));
    // The category id comes from FRAIS/Catégorie_Nouveau, "1" when absent. Text that is not a
    // number gives 0 through toInt.
    const int categorie =
        f->fichierPreferences
            ->readString(QStringLiteral("FRAIS"), QStringLiteral("Catégorie_Nouveau"), QStringLiteral("1"))
            .toInt();
    selectComboLabel(f->cbFraisType, labelOf(libelleFraisTypeDepuisId, categorie));
    f->bttnFraisCategories->hide();
    f->pnlFrais->show();
    // Passes the sender on, so the category's handler sees which control opened the editor.
    f->cbFraisTypeClick(sender);
    boutonAjoutModeAnnuler();
}

void resetExpenses() {
    TForm1* f = Form1;
    f->bttnFraisCategories->show();
    f->pnlFrais->hide();
    setToday(f->dtpFraisDate);
    selectComboLabel(f->cbFraisType, labelOf(libelleFraisTypeDepuisId, 1));
    f->meFraisMontant->setText(QStringLiteral("0"));
    f->editFraisNote->clear();
    f->cbFraisFichierJoint->setChecked(false);
    f->cbFraisFichierJoint->setText(QStringLiteral("Joindre un fichier..."));
    boutonAjoutModeNouveau();
    // Also clears the category edit on Form24, which resetNeighbouringRights clears as well.
    Form24->editFraisCategoriesGestionCategorie->clear();
}

void openSocialSecurity(EditMode mode, QObject*) {
    TForm1* f = Form1;
    showEditMode(f->pnlSecuriteSociale, f->bttnSecuriteSocialeValider, mode, QStringLiteral("Ajouter"));
    f->bttnSecuriteSocialeValider->show();
    f->pnlSecuriteSociale->show();
    // Set to 0 at each opening, whatever the mode.
    f->seSecuriteSocialeJourneesSuspendues->setValue(0);
    boutonAjoutModeAnnuler();
}

void resetSocialSecurity() {
    TForm1* f = Form1;
    f->pnlSecuriteSociale->hide();
    setToday(f->dtpSecuriteSocialeDebut);
    setToday(f->dtpSecuriteSocialeFin);
    // Resets to the social-security type of id 2.
    selectComboLabel(f->cbSecuriteSocialeType, labelOf(libelleSecuriteSocialeTypeDepuisId, 2));
    f->editSecuriteSocialeNote->clear();
    for (QCheckBox* box : {f->cbSecuriteSocialeRembourse, f->cbSSRembourseMutuelle, f->cbSecuriteSocialeALD})
        box->setChecked(false);
    boutonAjoutModeNouveau();
}

void openNeighbouringRights(EditMode mode, QObject*) {
    TForm1* f = Form1;
    showInModifyMode(f->bttnDVDupliquer, mode);
    showEditMode(f->pnlDV, f->bttnDVValider, mode, QStringLiteral("Ajouter"));
    selectFirstItem(f->cbDVType);
    f->bttnDVCategories->hide();
    f->pnlDV->show();
    boutonAjoutModeAnnuler();
}

void resetNeighbouringRights() {
    TForm1* f = Form1;
    f->bttnDVCategories->show();
    f->pnlDV->hide();
    setToday(f->dtpDVDate);
    selectFirstItem(f->cbDVType);
    f->meDVMontant->setText(QStringLiteral("0"));
    f->editDVNote->clear();
    boutonAjoutModeNouveau();
    Form24->editFraisCategoriesGestionCategorie->clear();
}

// The templates window keeps the main window's add button as it is.
void openContractTemplates(EditMode mode, QObject*) {
    TformContratsModeles* w = formContratsModeles;
    showEditMode(w->pnlContratsModeles, w->bttnContratsModelesValider, mode, QStringLiteral("Ajouter"));
    w->bttnContratsModelesValider->show();
    w->pnlContratsModeles->show();
    w->bttnContratsModelesNouveau->hide();
    w->bttnDel->show();
    w->bttnEdit->setVisible(w->pnlContratsModeles->isHidden());
}

void resetContractTemplates() {
    TformContratsModeles* w = formContratsModeles;
    w->pnlContratsModeles->hide();
    w->bttnContratsModelesNouveau->show();
    w->editContratsModelesLibelle->clear();
    selectComboLabel(w->cbContratsModelesEmploi, labelOf(libelleEmploiDepuisId, 1));
    selectComboLabel(w->cbContratsModelesType, labelOf(libelleContratTypeDepuisId, 1));
    // Resets to employer id 1, as the job and kind reset to their id 1.
    selectComboId(w->cbContratsModelesEmployeur, 1);
    w->editContratsModelesJours->setValue(0);
    w->editContratsModelesHeures->setValue(0);
    for (QLineEdit* amount : {w->editContratsModelesBrut, w->editContratsModelesNet,
                              w->editContratsModelesNetAPayer, w->meFraisMontant})
        amount->setText(QStringLiteral("0"));
    w->cbContratsModelesAssocierFrais->setChecked(false);
    w->editContratsModelesFraisNote->clear();
    w->bttnDel->hide();
    w->bttnEdit->hide();
}

void openPeriods(EditMode mode, QObject*) {
    // Only in add mode: the end picker takes the end that changedPeriodEnd gives for the start
    // picker's date and the profile's job id.
    if (mode != EditMode::Add) return;
    Form24->dtpPeriodesGestionFin->setDate(
        changedPeriodEnd(Form24->dtpPeriodesGestionDebut->date(), profilEmploiId()));
}

void resetPeriods() {
    // Resets both the period management fields on Form24 and the new-period fields on Form5.
    Form10->bttnPeriodesGestionNouveau->show();
    setToday(Form24->dtpPeriodesGestionDebut);
    setToday(Form24->dtpPeriodesGestionFin);
    Form24->editPeriodesGestionNotes->clear();
    setToday(Form5->dtpPeriodesNouvelleDebut);
    setToday(Form5->dtpPeriodesNouvelleFin);
    Form5->editPeriodesNouvelleNotes->clear();
    Form5->editArchivageSRJ->clear();
}

void openPaidLeaveHistory(EditMode mode, QObject*) {
    showInModifyMode(formCongesHistorique->bttnCongesHistoriqueSupprimer, mode);
}

void resetPaidLeaveHistory() {
    setToday(Form24->dtpCongesHistoriqueDate);
    Form24->meCongesHistoriqueMontant->clear();
    Form24->cbCongesHhistoriqueEncaisse->setChecked(false);
}

void openTaxHistory(EditMode mode, QObject*) {
    showInModifyMode(formFiscaliteHistorique->bttnFiscaliteHistoriqueSupprimer, mode);
}

void resetTaxHistory() {
    formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau->show();
    setToday(Form24->dtpFiscaliteHistoriqueDate);
    Form24->meFiscaliteHistoriqueMontant->setText(QStringLiteral("0"));
}

void openJobCentreHistory(EditMode mode, QObject*) {
    showInModifyMode(formAssedicHistorique->bttnAssedicHistoriqueSupprimer, mode);
}

void resetJobCentreHistory() {
    setToday(Form24->dtpAssedicHistoriqueDate);
    Form24->meAssedicHistoriqueMontant->setText(QStringLiteral("0"));
}

void openRightsCategories(EditMode mode, QObject*) {
    showInModifyMode(formDVCategories->bttnDVCategoriesGestionSupprimer, mode);
}

void resetRightsCategories() {
    Form24->editDVAjoutRapideCategorie->clear();
}

// An editor: its table key, the two controls whose request chooses the mode, and its two steps.
struct Editor {
    const char* table;
    // Both senders are functions, so the controls are read from their windows at each comparison.
    QObject* (*addSender)();
    QObject* (*modifySender)();
    void (*open)(EditMode mode, QObject* sender);
    void (*reset)();
};

// The shared add button of the first five editors; the other editors have their own add control.
QObject* mainAddButton() {
    return Form1->bttnAddEverything;
}

// editorOf returns the first entry whose key matches. Each key appears once, so each table reaches
// one editor.
const Editor editors[] = {
    {"contrats", mainAddButton, [] { return static_cast<QObject*>(Form1->grilleContrats); }, openContracts,
     resetContracts},
    {"employeurs", mainAddButton, [] { return static_cast<QObject*>(Form1->grilleEmployeurs); },
     openEmployers, resetEmployers},
    {"frais", mainAddButton, [] { return static_cast<QObject*>(Form1->listeFrais); }, openExpenses,
     resetExpenses},
    {"securitesociale", mainAddButton, [] { return static_cast<QObject*>(Form1->grilleSecuriteSociale); },
     openSocialSecurity, resetSocialSecurity},
    {"droitsvoisins", mainAddButton, [] { return static_cast<QObject*>(Form1->grilleDroitsVoisins); },
     openNeighbouringRights, resetNeighbouringRights},
    {"contratsmodeles", [] { return static_cast<QObject*>(formContratsModeles->bttnContratsModelesNouveau); },
     [] { return static_cast<QObject*>(formContratsModeles->grilleContratsModeles); }, openContractTemplates,
     resetContractTemplates},
    {"periodes", [] { return static_cast<QObject*>(Form10->bttnPeriodesGestionNouveau); },
     [] { return static_cast<QObject*>(Form10->listePeriodes); }, openPeriods, resetPeriods},
    {"congeshistorique",
     [] { return static_cast<QObject*>(formCongesHistorique->bttnCongesHistoriqueNouveau); },
     [] { return static_cast<QObject*>(formCongesHistorique->listeCongesHistorique); }, openPaidLeaveHistory,
     resetPaidLeaveHistory},
    {"fiscalitehistorique",
     [] { return static_cast<QObject*>(formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau); },
     [] { return static_cast<QObject*>(formFiscaliteHistorique->listeFiscaliteHistorique); }, openTaxHistory,
     resetTaxHistory},
    {"assedichistorique",
     [] { return static_cast<QObject*>(formAssedicHistorique->bttnAssedicHistoriqueNouveau); },
     [] { return static_cast<QObject*>(formAssedicHistorique->grillePEHistorique); }, openJobCentreHistory,
     resetJobCentreHistory},
    {"droitsvoisinscategoriesgestion",
     [] { return static_cast<QObject*>(formDVCategories->bttnDVCategoriesGestionNouveau); },
     [] { return static_cast<QObject*>(formDVCategories->grilleDVCategories); }, openRightsCategories,
     resetRightsCategories},
};

// Exact, case-sensitive match. An unknown table gives nullptr, and both callers then return.
const Editor* editorOf(const QString& table) {
    for (const Editor& editor : editors)
        if (table == QLatin1String(editor.table)) return &editor;
    return nullptr;
}

} // namespace

void ouvrePanneauEdition(QObject* sender, const QString& table) {
    Form1->bttnAddEverything->setTag(1);
    const Editor* editor = editorOf(table);
    if (!editor) return;
    EditMode mode = EditMode::Other;
    // A null sender, or one that is neither control, leaves the mode at Other. etatEditionDonnees
    // then stays as it was, but the open step still runs.
    if (sender && sender == editor->addSender()) {
        mode = EditMode::Add;
        Form1->etatEditionDonnees = QStringLiteral("ajout");
    } else if (sender && sender == editor->modifySender()) {
        mode = EditMode::Modify;
        Form1->etatEditionDonnees = QStringLiteral("modif");
    }
    editor->open(mode, sender);
}

void reinitialisePanneauEdition(const QString& table) {
    Form1->bttnAddEverything->setTag(0);
    const Editor* editor = editorOf(table);
    if (!editor) return;
    // Cleared only for a known table; the tag above changes for any table.
    Form1->etatEditionDonnees.clear();
    editor->reset();
}
