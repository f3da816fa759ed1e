#pragma once

#include <QList>
#include <QString>
#include <optional>

class CaptionPanel;
struct ContractDayCount;
struct ContractValues;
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

    // Id of the contract loaded in the panel for a change ("modif"); 0 otherwise.
    int loadedContractId = 0;

    // Builds the page's controls inside `page` and connects their handlers.
    void createContractsPage(QWidget* page);

    // The page's show handler: restores the filters from the settings and fills the list.
    void pageContratsShow();
    // Applies the filters: shows the remembered dates of "Période définie", stores the period choice
    // and refills the list. Every filter handler ends here.
    void cbContratsPeriodeChange();
    // A range picker changed: remembers its date, chooses "Période définie" and refills the list.
    void dtpContratsPeriodeDuChange();
    void dtpContratsPeriodeAuChange();
    // The done and paid buttons store their state (0 all, 1 done/paid, 2 planned/unpaid) and apply it.
    void bttnEffectuesTousClick();
    void bttnEffectuesOuiClick();
    void bttnEffectuesNonClick();
    void bttnPayesTousClick();
    void bttnPayesOuiClick();
    void bttnPayesNonClick();
    // Clears every filter and applies.
    void bttnContratsTriResetClick();
    // The type, job and employer filters: boxes switch their filter on or off, combos choose its value.
    // The micro-enterprise job (5) switches the type filter off; "Régime Général" (4) goes with the fourth
    // type.
    void cbContratsTypesTriClick();
    void comboContratsTypesTriClick();
    void checkContratsEmploisTriClick();
    void comboContratsEmploisTriClick();
    void cbContratsEmployeursTriClick();
    void comboContratsEmployeursTriClick();
    // Stores whether a new contract starts with the last employer used.
    void checkContratsMemoriserEmployeurClick();

    // The list: a click closes the panel (and hides the row buttons while rows are selected); a cell
    // click shows them and toggles the flag of columns 2, 3, 11 and 17 in the work file.
    void grilleContratsClick();
    void grilleContratsClickCell(int col, int row);
    void grilleContratsDblClick();
    // Arrow keys close the panel; Delete deletes the selected contracts (true: the key is used).
    bool grilleContratsKeyDown(int key);
    void grilleContratsMouseWheelDown();
    void grilleContratsMouseWheelUp();
    // A header click stores the opposite direction in CONTRATS/Sens; only "Début" re-sorts at once.
    void grilleContratsFixedCellClick(int col);
    void TabsContratsChange(int index);
    void AdvTabSheet24Show();
    // Closes the panel and pops the templates menu up below the button.
    void bttnContratsModelesClick();
    // The contract id in the hidden column of a list row; 0 for none.
    int contractIdOfRow(int row) const;

    // The edit panel: worked dates picked in the calendar give the start, end, days and hours.
    void pcContratsCalendrierMouseUp();
    // Days and hours from the start and end alone.
    void dtpDeclaFinChange();
    // Loads the contract of the list's current row into the panel ("modif"); refills the statistics.
    void bttnContratsEditClick();
    void cbContratsEmploiClick();
    // Click on a contract kind in cbContratsType. For a micro-enterprise job (id 5) it computes the
    // micro-enterprise amounts; otherwise it selects the abatement (the profile's for the first kind,
    // abatement 1 for the others) and, for the fourth kind, job 4; the other kinds keep the job shown.
    void cbContratsTypeClick(QObject* sender = nullptr);
    // Lists the kinds of the job's mode in cbContratsType (the micro-enterprise activities for job 5,
    // the contract kinds otherwise), selects that kind (an activity id, or a kind id; the first item
    // when none is given), shows the figures of that mode and switches the panel's captions to it.
    void showContractKind(int jobId, std::optional<int> kindId);
    // Applies the template linked to the chosen employer and remembers the employer.
    void cbContratsEmployeurClick();
    void cbContratsAbattementClick();
    void editDeclaBrutChange();
    void editDeclaNetChange();
    void editContratPASChange();
    // The micro-enterprise turnover to declare and the hours it stands for.
    void calculsContratAE();
    // Opens the panel for a new contract from the template of that label (its expense is written at once).
    void applyContractTemplate(const QString& label);
    void buttonContratsAjoutFournisseurClick();
    void bttnFraisAddClick();
    // Unlinks the selected expense (at once for a loaded contract).
    void AdvMetroButton6Click();
    // Links the chosen expense.
    void cbContratsFraisALierSelect(int index);
    // Adds a linked expense at the end of grilleFraisLies, which keeps an empty last row.
    void appendLinkedExpense(const QString& id, const QString& category, const QString& amount);
    QList<int> linkedExpenseIds() const;

    // Saves the panel's contract (new or loaded) with its links.
    void bttnContratsValiderClick();
    // Inserts a copy of the list's current contract.
    void bttnContratsDupliquerClick();
    // Deletes the selected contracts, through the confirmation popup unless CONFIGURATION/DeleteAlerts is
    // off.
    void bttnContratsMultiDelClick();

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
    void connectContractsPage();
    void connectContractEditPanel();

    void applyJobFilterBox();
    void rangeDateChange(int slot, QDateEdit* picker);
    void doneFilterClick(int tag);
    void paidFilterClick(int tag);
    void toggleContractFlag(const QString& column, int col, int row, int id);
    void grilleContratsMouseWheel(int notches);

    bool microEnterpriseShown() const;
    void showDayCount(const ContractDayCount& count);
    void fillCashingYears(int year, const QString& selected);
    void switchPanelMode(bool microEnterprise);
    void fillContractKinds(bool microEnterprise);
    void showAbatedGross();
    void showWithheldAmount();
    void loadContract(int id, const ContractValues& contract);
    void clearLinkedExpenseRows();
    // The panel's contract; throws UserError naming a field that is not a whole number or an amount.
    ContractValues readContractPanel() const;
    void rewriteContractRow(int id, const ContractValues& contract);
};
