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
    // Show handler of the page.
    void pagePoleEmploiShow();
    // The check button "Vérifier": every run starts on an empty rights text.
    void bttnAssedicGoClick();
};
