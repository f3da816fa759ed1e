#pragma once

#include "platform/user_interaction.h"

class CaptionPanel;
class Grid;
class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPieSeries;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class MapView;
class QWidget;

// The employers page (page 2): the list of employers, the totals of one employer, the pay charts and
// the employer edit panel.
struct EmployersPage {
    // Inner tabs: "Employeurs", "Cumuls", "Graphiques".
    QTabWidget* TabsEmployeurs = nullptr;
    QWidget* AdvTabSheet27 = nullptr;
    QWidget* AdvTabSheet28 = nullptr;
    QWidget* AdvTabSheet29 = nullptr;

    // "Employeurs": the list (hidden column 13 holds the employer id) and its commands.
    Grid* grilleEmployeurs = nullptr;
    QPushButton* bttnEmployeursImport = nullptr;
    QPushButton* bttnEmployeursMap = nullptr;
    QToolButton* EmployeursEditBttn = nullptr;
    QToolButton* bttnEmployeursSupprimer = nullptr;

    // "Cumuls": the totals of the employer chosen in the selector.
    QComboBox* cbEmployeursCumuls = nullptr;
    Grid* grilleEmployeursCumulsStats = nullptr;

    // "Graphiques": gross, net and net-to-pay per employer, one pie shown at a time.
    QChartView* Chart1 = nullptr;
    QPieSeries* Series7 = nullptr;
    QPieSeries* Series8 = nullptr;
    QPieSeries* Series9 = nullptr;
    // The chart's choice of the pie shown, one button per series.
    QRadioButton* rbEmployeursSalairesBruts = nullptr;
    QRadioButton* rbEmployeursSalairesNets = nullptr;
    QRadioButton* rbEmployeursSalairesNetsAPayer = nullptr;

    // The edit panel (its caption shows the mode) and its tabs "Coordonnées", "Carte", "Détails".
    CaptionPanel* pnlEmployeurs = nullptr;
    QTabWidget* TabsPanelEmployeurs = nullptr;
    QWidget* AdvTabSheet3 = nullptr;
    QWidget* tabCarte = nullptr;
    QWidget* AdvTabSheet4 = nullptr;
    QToolButton* bttnEmployeursValider = nullptr;
    QLabel* lblEmployeursLatitude = nullptr;
    QLabel* lblEmployeursLongitude = nullptr;
    // "Coordonnées".
    QLineEdit* editEmployeursNom = nullptr;
    QLineEdit* editEmployeursAdresse = nullptr;
    QLineEdit* editEmployeursCP = nullptr;
    QLineEdit* editEmployeursCommune = nullptr;
    QLineEdit* editEmployeursEmail = nullptr;
    QLineEdit* editEmployeursTelephone = nullptr;
    QLineEdit* editEmployeursFax = nullptr;
    // The employer's colour swatch (its background colour).
    QFrame* pnlEmployeursCouleur = nullptr;
    QPushButton* AdvGlowButton3 = nullptr;
    // "Carte": the map of the panel's address, its locate button and the deferral of the geocoding
    // until the sheet has been drawn.
    MapView* GMMap = nullptr;
    QPushButton* bttnEmployeursLocaliser = nullptr;
    QTimer* Timer1 = nullptr;
    // "Détails".
    QLineEdit* editEmployeursInterlocuteur = nullptr;
    QComboBox* cbEmployeursQualite = nullptr;
    QLineEdit* editEmployeurSiret = nullptr;
    QLineEdit* editEmployeurAPE = nullptr;
    QLineEdit* editEmployeurLicenceSpectacle = nullptr;
    QCheckBox* cbEmployeursGuso = nullptr;
    QLineEdit* editEmployeurGuso = nullptr;
    QCheckBox* cbEmployeursConventionne = nullptr;
    QCheckBox* cbEmployeursAssocierContrat = nullptr;
    QComboBox* cbEmployeursContratModele = nullptr;
    QToolButton* bttnPrestationAdd = nullptr;

    // Builds the page's controls inside `page`.
    void createEmployersPage(QWidget* page);
    // The page's show handler: closes the panel, fills the panel's lists, the employers list and the
    // totals selector; the map button waits for a click on an employer.
    void pageEmployeursShow();

    // The inner sheets: "Nouveau" only on the list; the totals and the charts fill when shown.
    void TabsEmployeursChange();
    void AdvTabSheet27Show();
    void AdvTabSheet28Show();
    void AdvTabSheet29Show();

    // The list: a click closes the panel; a click on the Guso or agreement picture flips that flag in
    // the work file, on another cell offers the edit and delete buttons and the map; a double click
    // opens the employer; Up, Down and the wheel close the panel; a click on the name title sorts the
    // list and remembers the direction in EMPLOYEURS/Sens.
    void grilleEmployeursClick();
    void grilleEmployeursClickCell(int col, int row);
    void grilleEmployeursDblClick();
    void grilleEmployeursKeyDown(int key);
    void grilleEmployeursFixedCellClick(int col, int row);

    // "Supprimer" (also the Delete key on the list): hands the deletion to the record popups.
    void bttnEmployeursSupprimerClick();
    // "Modifier": loads the selected employer into the panel.
    void EmployeursEditBttnClick();
    // "Enregistrer": adds the new employer (refused when the name or town is empty, or when an
    // employer with the same name, postcode and town exists) or rewrites the one opened.
    void bttnEmployeursValiderClick();
    // The totals of the employer chosen in the selector.
    void cbEmployeursCumulsChange();
    // The template box: the template list follows it; without any template it stays unticked.
    void cbEmployeursAssocierContratClick();
    // The colour swatch: the colour dialog on the swatch's colour.
    void pnlEmployeursCouleurClick();
    // Shows the contract templates window.
    void bttnPrestationAddClick();
    // The "Carte" sheet shown: arms Timer1, whose tick geocodes the address of the selected employer.
    void tabCarteShow();
    void Timer1Timer();
    // Geocodes the panel's address and centres the map on it; the coordinate labels take the position
    // found ("0" when the service finds none; unchanged when it fails).
    void bttnEmployeursLocaliserClick();
    // "Afficher sur la carte": the "Carte" sheet, geocoded at once.
    void AdvGlowButton3Click();
    // "Cartes et Trajets": the map window on the selected employer.
    void bttnEmployeursMapClick();
    // "Importer": copies the employers of another work file chosen in OpenDialogImport.
    void bttnEmployeursImportClick();
    FileDialogState OpenDialogImport;

private:
    void connectEmployersHandlers();
    // The employer id of the list's current row; 0 when none.
    int selectedEmployerId() const;
    // The employer loaded by "Modifier": the save goes to it even when the list's row has moved since.
    int loadedEmployerId = 0;
    // The page menu's item "Cumuls pour la sélection".
    static void enableSelectionTotalsItem(bool enabled);
    // Shows that pie alone.
    void showPieSeries(QPieSeries* shown);
    void createEmployersListSheet(QWidget* sheet);
    void createEmployersTotalsSheet(QWidget* sheet);
    void createEmployersChartSheet(QWidget* sheet);
    void createEmployerEditPanel(QWidget* page);
    void createEmployerDetailsSheet(QWidget* sheet);
    void createEmployerMapSheet(QWidget* sheet);
    // The panel's geocoding; `quietWithoutService` from the timer, which says nothing while no
    // service is configured.
    void geocodePanelAddress(bool quietWithoutService);
};
