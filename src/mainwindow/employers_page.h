#pragma once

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
class QTabWidget;
class QToolButton;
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
    // The page's show handler.
    void pageEmployeursShow();

private:
    void createEmployersListSheet(QWidget* sheet);
    void createEmployersTotalsSheet(QWidget* sheet);
    void createEmployersChartSheet(QWidget* sheet);
    void createEmployerEditPanel(QWidget* page);
    void createEmployerDetailsSheet(QWidget* sheet);
};
