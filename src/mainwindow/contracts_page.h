#pragma once

class CaptionPanel;
class Grid;
class MultiColumnComboBox;
class PlannerCalendar;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QObject;
class QPieSeries;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

// The contracts page (page 3): the filtered list of contracts, its statistics and charts, and the
// contract edit panel.
struct ContractsPage {
    // Inner tabs: "Contrats" (AdvTabSheet24), "Cumuls", "Graphiques".
    QTabWidget* TabsContrats = nullptr;
    QWidget* AdvTabSheet24 = nullptr;

    // Filters of the list.
    QComboBox* cbContratsPeriode = nullptr;
    QDateEdit* dtpContratsPeriodeDu = nullptr;
    QLabel* lblContratsAu = nullptr;
    QDateEdit* dtpContratsPeriodeAu = nullptr;
    QCheckBox* cbContratsEmployeursTri = nullptr;
    QComboBox* comboContratsEmployeursTri = nullptr;
    QCheckBox* cbContratsTypesTri = nullptr;
    QComboBox* comboContratsTypesTri = nullptr;
    QCheckBox* checkContratsEmploisTri = nullptr;
    QComboBox* comboContratsEmploisTri = nullptr;
    // Done and paid filters: two exclusive groups whose button ids are the stored values 0, 1, 2.
    QPushButton* bttnEffectuesTous = nullptr;
    QPushButton* bttnEffectuesOui = nullptr;
    QPushButton* bttnEffectuesNon = nullptr;
    QButtonGroup* doneFilterButtons = nullptr;
    QPushButton* bttnPayesTous = nullptr;
    QPushButton* bttnPayesOui = nullptr;
    QPushButton* bttnPayesNon = nullptr;
    QButtonGroup* paidFilterButtons = nullptr;
    QToolButton* bttnContratsTriReset = nullptr;

    // The list (hidden column 14 holds the contract id) and its commands.
    Grid* grilleContrats = nullptr;
    QPushButton* bttnContratsModeles = nullptr;
    QToolButton* bttnContratsEdit = nullptr;
    QToolButton* bttnContratsDupliquer = nullptr;
    QToolButton* bttnContratsMultiDel = nullptr;

    // "Cumuls" and "Graphiques".
    Grid* grilleContratsStats = nullptr;
    Grid* grilleContratsHeures = nullptr;
    Grid* grilleContratsRevenus = nullptr;
    QPieSeries* Series10 = nullptr;
    QPieSeries* Series11 = nullptr;
    QPieSeries* Series12 = nullptr;

    // The edit panel (its caption shows the mode), its tabs and its save button.
    CaptionPanel* panelContrats = nullptr;
    QTabWidget* TabsPanelContrats = nullptr;
    QToolButton* bttnContratsValider = nullptr;
    // Held without being shown: start, end and worked dates of the contract.
    QDateEdit* dtpDeclaDebut = nullptr;
    QDateEdit* dtpDeclaFin = nullptr;
    QLineEdit* editContratsDatesTravaillees = nullptr;
    // "Général".
    PlannerCalendar* pcContratsCalendrier = nullptr;
    QLabel* lblDeclaJours = nullptr;
    QLabel* label2 = nullptr;
    QLineEdit* editDeclaHeures = nullptr;
    QCheckBox* checkContratsMemoriserEmployeur = nullptr;
    QComboBox* cbContratsEmployeur = nullptr;
    QToolButton* buttonContratsAjoutFournisseur = nullptr;
    QComboBox* cbContratsEmploi = nullptr;
    QComboBox* cbContratsType = nullptr;
    QCheckBox* cbContratsEffectue = nullptr;
    QCheckBox* cbContratsConge = nullptr;
    QCheckBox* cbContratsAemFpRecue = nullptr;
    // "Montants".
    QLabel* Label1 = nullptr;
    QLineEdit* editDeclaBrut = nullptr;
    QLabel* lblCachetAbattement = nullptr;
    QComboBox* cbContratsAbattement = nullptr;
    QLabel* lblContratsPourcentage = nullptr;
    QLabel* lblApresAbattement = nullptr;
    QLabel* lblBrutApresAbattement = nullptr;
    QLineEdit* editDeclaNet = nullptr;
    QLineEdit* editContratNetAPayer = nullptr;
    QCheckBox* cbContratsPaye = nullptr;
    QComboBox* cbContratsAnneeEncaissement = nullptr;
    QLineEdit* editContratPAS = nullptr;
    QLabel* lblContratPASMontant = nullptr;
    // "Détails".
    QLineEdit* editContratsFonction = nullptr;
    QLineEdit* editContratsLieu = nullptr;
    QLineEdit* editContratsNote = nullptr;
    // "Frais liés": the linked expenses (column 0 holds each expense id) and the expenses to link.
    Grid* grilleFraisLies = nullptr;
    MultiColumnComboBox* cbContratsFraisALier = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* bttnFraisAdd = nullptr;
    QToolButton* AdvMetroButton6 = nullptr;

    // Builds the page's controls inside `page`.
    void createContractsPage(QWidget* page);
    // The page's show handler.
    void pageContratsShow();
    // Click on a contract kind in cbContratsType. For a micro-enterprise job (id 5) it computes the
    // micro-enterprise amounts; otherwise it selects the abatement (the profile's for the first kind,
    // abatement 1 for the others) and the job (job 4 for the fourth kind, job 1 for the others).
    void cbContratsTypeClick(QObject* sender = nullptr);
    // The amounts of a micro-enterprise contract.
    void calculsContratAE();

private:
    void createContractsListSheet(QWidget* sheet);
    QWidget* createContractsFilters(QWidget* sheet);
    void createContractsTotalsSheet(QWidget* sheet);
    void createContractsChartSheet(QWidget* sheet);
    void createContractEditPanel(QWidget* page);
    void createContractGeneralSheet(QWidget* sheet);
    void createContractAmountsSheet(QWidget* sheet);
    void createContractDetailsSheet(QWidget* sheet);
    void createContractExpensesSheet(QWidget* sheet);
};
