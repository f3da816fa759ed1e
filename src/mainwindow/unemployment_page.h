#pragma once

class CaptionPanel;
class Grid;
class HeaderedListBox;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QAction;
class QMenu;
class QObject;
class RichTextLog;
class QToolButton;
class QWidget;

// The controls of the unemployment-insurance page: the monthly declaration, the rights analysis and
// the simulation, chosen in the mode list, with the detail grids on a second sheet.
struct UnemploymentPage {
    QTabWidget* TabsPE = nullptr;
    QWidget* AdvTabSheet17 = nullptr;
    QWidget* AdvTabSheet18 = nullptr;
    // On the page itself, below the sheets; shown only for old simulations.
    QCheckBox* cbSimulationFondTransitoire = nullptr;

    // Sheet "Compte-rendus": mode and options.
    CaptionPanel* pnlAssedic = nullptr;
    QCheckBox* cbPEMemoAction = nullptr;
    QComboBox* cbAssedic = nullptr;
    QPushButton* bttnAssedicGo = nullptr;
    QCheckBox* cbAssedicSecuriteSociale = nullptr;
    // Hidden: the estimated next monthly allowance as text.
    QLabel* lblPoleEmploiProchaineAllocation = nullptr;
    CaptionPanel* pnlPEOptions = nullptr;
    QComboBox* cbActualisationMois = nullptr;
    QComboBox* cbSimulationContrats = nullptr;
    QDateEdit* dtpSimulationDateDebut = nullptr;
    QLabel* lblSimulationFin = nullptr;
    QDateEdit* dtpSimulationDateFin = nullptr;

    // Sheet "Compte-rendus": results. pnlAssedicTexte holds the rights text, which shares the result
    // area with grilleActualisation (one of the two shows, by mode); it has an empty box layout that
    // receives the rich-text control.
    QFrame* pnlAssedicTexte = nullptr;
    Grid* grilleActualisation = nullptr;
    CaptionPanel* pnlNewAllocation = nullptr;
    HeaderedListBox* listPETAsk = nullptr;
    // Below the follow-up actions, shown once an estimate of the next allowance shows: records it as
    // a payment after a question.
    QPushButton* bttnAssedicAjouterVersement = nullptr;
    CaptionPanel* pnlFranchises = nullptr;
    QPushButton* bttnAssedicActualiser = nullptr;
    QPushButton* bttnAssedicHistorique = nullptr;

    // Sheet "Détails": labels in column 0, values in column 1.
    Grid* grilleAssedicPeriode = nullptr;
    Grid* grilleAssedicHeures = nullptr;
    Grid* grilleAssedicMontants = nullptr;
    QLabel* lblAllocations = nullptr;
    Grid* grilleAssedicAllocations = nullptr;

    // Builds the controls inside the page widget.
    void createUnemploymentPage(QWidget* page);
    // Show handler of the page: the remembered options, the mode (POLE EMPLOI/ActionMenuIndex while
    // the memory box is ticked, else 0) laid out without being stored, and in mode 2 the remembered
    // simulation dates.
    void pagePoleEmploiShow();
    // The check button "Vérifier": every run starts on an empty rights text.
    void bttnAssedicGoClick();
    // The mode chosen in cbAssedic: stored, print menu rebuilt, page laid out, mode-2 dates preset.
    void cbAssedicChange();
    // Options: each empties the result on screen, then stores its value.
    void cbActualisationMoisChange();
    void cbSimulationContratsChange();
    void dtpSimulationDateDebutChange();
    void dtpSimulationDateFinChange();
    void cbAssedicSecuriteSocialeClick();
    void cbPEMemoActionClick();
    // Fixes the simulation window on the transitional fund's reference year, or frees it.
    void cbSimulationFondTransitoireClick();
    // The follow-up actions of the monthly declaration, by item index.
    void listPETAskItemClick(int index);
    // Asks, then adds the estimated allowance, dated today, to the payment history; the button is then
    // disabled until the declaration is filled again.
    void bttnAssedicAjouterVersementClick();
    // The profile changed while the page shows: the monthly declaration is filled again for the month
    // chosen; an analysis or a simulation computed on the former profile goes, for "Vérifier" or a
    // print to compute it again. The mode and the options stay as they are.
    void followProfileChange();
    // Before the page's report: modes 1 and 2 with no result on screen run their computation as the
    // check button does, so that the report prints figures rather than bare labels.
    void calculeAvantImpression();
    void bttnAssedicActualiserClick();
    void bttnAssedicHistoriqueClick();
    // The commands that open the page in mode 0, 1 or 2.
    void Actualisationmensuelle1Click();
    void Analysesbilanstaux1Click();
    void Simulation1Click();
    // The rights text's context menu "Copier": remembers the control whose menu opens, then copies its
    // selected text.
    void connectRightsTextMenu(RichTextLog* text);
    void reAssedicContextPopup();
    void Copier1Click();
    QMenu* popupCopier = nullptr;
    QAction* Copier1 = nullptr;
    // The control whose context menu was opened last.
    QObject* objetPourPopup = nullptr;
    // Offers the three commands as the context menu of the page's navigation button.
    void connectPoleEmploiOpeners(QToolButton* navigationButton);
    // Activates the page, selects the mode without running its handler, then lays the page out as a
    // choice of the mode does.
    void ouvrePagePoleEmploi(int mode);

private:
    void connectUnemploymentHandlers();
    // A choice in the mode list; the mode already laid out keeps the page as it is.
    void cbAssedicActivated();
    // The mode the page is laid out for (-1 before the first layout).
    int modeDispose = -1;
    // Lays the page out for a mode (print menu, visible controls, captions, mode-2 presets).
    void disposePagePoleEmploi(int mode);
    void presetSimulation();
    // Empties the rights text, the allowance figure and the detail grids.
    void videResultat();
    void montreFondTransitoire();
    // The sworn statement of the micro-enterprise shows only for a micro-enterprise profile.
    void showSwornStatementItem();
};
