#pragma once

#include "dialogs/protection_popup.h"
#include "platform/money_edit.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

class AnchoredPopup;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The popup contents: the small record editors, the file's protection and the deletion confirmation,
// never shown itself.
// Each of its eighteen popups opens against the control the user pressed and shows one panel of
// this form; the popups are modeless and close when they lose activation.
class TForm24 : public QDialog, public ProtectionPopupControls {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    // The popups, each holding the panel named beside it.
    AnchoredPopup* StructurePopup = nullptr;         // Panel1
    AnchoredPopup* EmployePopup = nullptr;           // Panel2
    AnchoredPopup* PaiementsPopup = nullptr;         // Panel3
    AnchoredPopup* ContratAjoutFrais = nullptr;      // Panel4
    AnchoredPopup* ArchivesPopup = nullptr;          // Panel5
    AnchoredPopup* EmployeurPopup = nullptr;         // Panel6
    AnchoredPopup* GroupePrestationsPopup = nullptr; // Panel7
    AnchoredPopup* PrestationPopup = nullptr;        // Panel8
    AnchoredPopup* RemisePopup = nullptr;            // Panel9
    AnchoredPopup* FraisCategoriePopup = nullptr;    // Panel10 (tag 0 new, 1 rename)
    // ProtectionPopup (Panel11) is the file protection's own part.
    AnchoredPopup* HistoriquePEPopup = nullptr;           // Panel12
    AnchoredPopup* HistoriqueCongesPopup = nullptr;       // Panel13
    AnchoredPopup* AjoutDePrestationPopup = nullptr;      // Panel14
    AnchoredPopup* DroitsVoisinsCategoriePopup = nullptr; // Panel15 (tag 1 quick add, 0 categories window)
    AnchoredPopup* FiscaliteHistoriquePopup = nullptr;    // Panel16
    AnchoredPopup* EvenementPopup = nullptr;              // Panel17
    AnchoredPopup* RemovePopup = nullptr;                 // Panel18

    // Ids of the records the openers pass to the saves; 0 for a new record.
    int employeId = 0;
    int structureId = 0;
    int evenementId = 0;
    // The main-window delete button whose deletion RemovePopup confirms.
    QPointer<QWidget> RemoveSender;

    // A structure.
    QLineEdit* structureNom = nullptr;
    QPushButton* AdvMetroButton1 = nullptr;
    // An employee.
    QLineEdit* prenom = nullptr;
    QLineEdit* nom = nullptr;
    QLineEdit* adresse = nullptr;
    QLineEdit* cp = nullptr;
    QLineEdit* ville = nullptr;
    QLineEdit* lieuDeNaissance = nullptr;
    QLineEdit* nir = nullptr;
    QLineEdit* fonction = nullptr;
    QDateEdit* dob = nullptr;
    QPushButton* bttnEmployeValider = nullptr;
    // The payments of an event.
    Grid* GrillePaiements = nullptr;
    // An expense of the contract being edited.
    QComboBox* cbContratsFraisType = nullptr;
    QLabel* Label38 = nullptr;
    MoneyEdit* meContratsFraisMontant = nullptr;
    QLineEdit* editContratsFraisNote = nullptr;
    QPushButton* AdvMetroButton3 = nullptr;
    // A reference period (periods window).
    QDateEdit* dtpPeriodesGestionDebut = nullptr;
    QDateEdit* dtpPeriodesGestionFin = nullptr;
    QLineEdit* editPeriodesGestionNotes = nullptr;
    MoneyEdit* dtpPeriodesGestionConges = nullptr;
    MoneyEdit* dtpPeriodesFranchiseSalaires = nullptr;
    MoneyEdit* dtpPeriodesDelaiAttente = nullptr;
    QPushButton* AdvMetroButton4 = nullptr;
    // The quick employer.
    QLineEdit* editEmployeursAjoutRapideNom = nullptr;
    QLineEdit* editEmployeursAjoutRapideEmail = nullptr;
    QLineEdit* editEmployeursAjoutRapideInterlocuteur = nullptr;
    QLineEdit* editEmployeursAjoutRapideAdresse = nullptr;
    QLineEdit* editEmployeursAjoutRapideCP = nullptr;
    QLineEdit* editEmployeursAjoutRapideCommune = nullptr;
    QLineEdit* editEmployeursAjoutRapideTelephone = nullptr;
    QLineEdit* editEmployeursAjoutRapideFax = nullptr;
    QCheckBox* cbEmployeursConventionne = nullptr;
    QPushButton* bttnEmployeursAjoutRapideAjouter = nullptr;
    // A group of services, a service, a discount.
    QLineEdit* editProposPrestation = nullptr;
    QPushButton* AdvMetroButton5 = nullptr;
    QComboBox* cbProposPrestationsPourTypes = nullptr;
    QLineEdit* editProposPrestationType = nullptr;
    MoneyEdit* meProposPrestationMontant = nullptr;
    QCheckBox* cbProposPrestationsParPersonne = nullptr;
    QPlainTextEdit* memoProposNote = nullptr;
    QPushButton* AdvMetroButton6 = nullptr;
    MoneyEdit* meProposRemiseMontant = nullptr;
    QComboBox* cbProposRemiseType = nullptr;
    QPlainTextEdit* memoProposRemiseNote = nullptr;
    QPushButton* AdvMetroButton7 = nullptr;
    // The name of an expense category.
    QLineEdit* editFraisCategoriesGestionCategorie = nullptr;
    QPushButton* AdvMetroButton8 = nullptr;
    // Payments of the job centre, of the paid-leave fund (and whether cashed), of tax.
    QDateEdit* dtpAssedicHistoriqueDate = nullptr;
    MoneyEdit* meAssedicHistoriqueMontant = nullptr;
    QPushButton* AdvMetroButton13 = nullptr;
    QDateEdit* dtpCongesHistoriqueDate = nullptr;
    MoneyEdit* meCongesHistoriqueMontant = nullptr;
    QCheckBox* cbCongesHhistoriqueEncaisse = nullptr;
    QPushButton* AdvMetroButton14 = nullptr;
    QDateEdit* dtpFiscaliteHistoriqueDate = nullptr;
    MoneyEdit* meFiscaliteHistoriqueMontant = nullptr;
    QCheckBox* cbFiscaliteHistoriqueCredit = nullptr;
    QPushButton* AdvMetroButton17 = nullptr;
    // A service added to a proposal.
    QComboBox* cbProposPrestations = nullptr;
    QComboBox* cbProposPrestationsTypes = nullptr;
    QDateEdit* dtpProposDatePrestations = nullptr;
    QLabel* lblPrestasMontant = nullptr;
    QLabel* lblFois = nullptr;
    QLabel* lblEgale = nullptr;
    QLabel* lblMontantTotal = nullptr;
    QLabel* lblProposNote = nullptr;
    QLineEdit* editNombrePersonnes = nullptr;
    MoneyEdit* mePrestaMontant = nullptr;
    MoneyEdit* meMontant = nullptr;
    QPushButton* AdvMetroButton15 = nullptr;
    // A neighbouring-rights category.
    QLineEdit* editDVAjoutRapideCategorie = nullptr;
    QPushButton* AdvMetroButton16 = nullptr;
    // An event.
    QLineEdit* evenementNom = nullptr;
    QDateEdit* evenementDate = nullptr;
    QCheckBox* evenementIsLinked = nullptr;
    QComboBox* evenementPropositions = nullptr;
    QComboBox* evenementStructures = nullptr;
    QComboBox* evenementEmployeurs = nullptr;
    QPushButton* AdvMetroButton2 = nullptr;
    // The deletion confirmation.
    QPushButton* AdvGlowButton2 = nullptr;

    // Deletes the selected contracts of the contracts page with their expense links; their expenses
    // stay, linked to nothing. A refused deletion deletes nothing and says so.
    void RemoveContrats();
    // Deletes the employer of the employers page's current row: never employer 1; with contracts,
    // asks "Tout" (the contracts and the employer), "Rien" or "Annuler"; without, the employer and its
    // contract templates. False when nothing was deleted (refusal, "Rien", "Annuler", failure).
    bool RemoveEmployeurs();
    // Deletes the selected expenses that no contract links; says so when some are kept.
    void RemoveFrais();
    // Deletes the selected social-security periods.
    void RemoveSS();
    // Deletes the selected neighbouring-rights lines.
    void RemoveDV();
    // A page's delete button: with CONFIGURATION/DeleteAlerts off, its removal runs at once; otherwise
    // RemovePopup opens below the button to confirm it.
    void askRemoval(QWidget* deleteButton);
    // The confirmation: runs the removal of RemoveSender's page, then closes RemovePopup (not after
    // a refused employer deletion).
    void AdvGlowButton2Click();

    // The amount label of the contract expense: "Km :" for the mileage category, else "Montant :".
    void cbContratsFraisTypeClick();
    // Saves the contract expense and lists it among the contract panel's linked expenses.
    void AdvMetroButton3Click();
    // Saves the quick employer and chooses it in the contract panel.
    void bttnEmployeursAjoutRapideAjouterClick();
    // Empties the employee fields.
    void ClearEmployeForm();

    // Saves a new expense category (tag 0) unless one of that name exists, letter case of A to Z
    // ignored, and chooses it in the expenses page's panel; tag 1 renames the category of the
    // categories window's current row.
    void AdvMetroButton8Click();
    // Saves a neighbouring-rights category: tag 1 adds one from the rights page unless one of that
    // name exists (letter case of A to Z ignored) and chooses it in the page's panel; tag 0 adds or
    // renames one from the categories window, by the state of etatEditionDonnees.
    void AdvMetroButton16Click();
    // A new period's start presets its end: + 318 days for an artist, + 303 otherwise before 1 August
    // 2016, twelve months from then on.
    void dtpPeriodesGestionDebutChange();
    // Saves the reference period in the state its opener set; day counts must be whole numbers, the
    // end not before the start, and a new period not the same as an existing one.
    void AdvMetroButton4Click();
    // Saves a discount unless one of the same amount and kind exists.
    void AdvMetroButton7Click();
    // Save the payments of the job centre, of the paid-leave fund and of tax in their opener's state.
    void AdvMetroButton13Click();
    void AdvMetroButton14Click();
    void AdvMetroButton17Click();

    // The services and proposal popups (record_popup_proposals.cpp).
    // Saves a group of services unless one of that name exists; the services window chooses it.
    void AdvMetroButton5Click();
    // Saves a service in the popup's group unless one of that name exists; the services window
    // shows it.
    void AdvMetroButton6Click();
    // The proposal line: the editor's date, the groups, the first group's services.
    void AjoutDePrestationPopupShow();
    void cbProposPrestationsChange();
    // The chosen service's price and note; the persons are asked for a per-person service.
    void cbProposPrestationsTypesChange();
    // The line's amount from the persons (an empty count counts 1).
    void editNombrePersonnesChange();
    // Digits and backspace only; backspace takes the last digit off. True when the key was used.
    bool editNombrePersonnesKeyPress(int key, const QString& text);
    // Appends the line to the proposal editor's grid and recomputes its totals.
    void AdvMetroButton15Click();

    // --- Staff, structures, events and payments (staff_popups.cpp) ---
    // Saves the employee (employeId, or a new one unless that first and last name exist).
    void bttnEmployeValiderClick();
    // Saves the structure (structureId, or a new one); a name another structure has writes nothing.
    void AdvMetroButton1Click();
    // Prepares the event popup for evenementId (0: a new event) and opens it under `sender`; without
    // structures it says so instead.
    void showEvenementsPopOver(QWidget* sender);
    // Saves the event; a new one gets its structure's staff.
    void AdvMetroButton2Click();
    // A click on a payment line marks that staff member paid or not.
    void GrillePaiementsMouseUp(int row);
    // The stored dates the employee and event popups were loaded with, and the dates they showed:
    // a stored date that is no date is kept when the user leaves the picker alone.
    QString dobCharge, evenementDateCharge;
    QDate dobAffiche, evenementDateAffiche;

private:
    void connectStaffPopups();
    // The rename of AdvMetroButton8Click.
    void renameExpenseCategory();
    void connectProposalPopups();
    // A new discount chosen in the discounts window and listed in the proposal editor.
    void showNewDiscount(int id);
    // A new employer chosen as the proposal editor's customer.
    void showNewEmployerInProposal(int id);
    // Runs the removal of the page whose delete button is given; false when it was refused.
    bool runRemovalOf(QWidget* deleteButton);
    AnchoredPopup* newPopup(const char* name, QFrame* panel);
    void createPopups();
    void connectPopups();
    // The buttons of the windows that open a popup for a new record.
    void connectOpeners();
    void connectSaves();
    // What some popups do when they open or close.
    void connectPopupShowAndClose();
};

extern TForm24* Form24;
