#pragma once

class CircularGauge;
class Grid;
class PlannerCalendar;
class QAction;
class QBarSeries;
class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TimelineControl;
class QString;

// The activity list's order stored in LISTE CACHETS/Sens, "ASC" when none is.
QString storedListOrder();
// The sort button's picture for the activity list's order: "DOWN" for "ASC", "UP" for "DESC".
void showListOrderPicture(QToolButton& button, const QString& order);

// The dashboard (page 1): the current reference period at a glance, the detailed activity, the yearly
// financial report and the activity chart.
struct DashboardPage {
    // Inner tabs: "Tableau de bord", "Activité détaillée", "Rapports financiers", "Graphiques".
    QTabWidget* pageTableauDeBordTabs = nullptr;
    QWidget* tabTableauDeBord = nullptr;
    QWidget* tabActivite = nullptr;
    QWidget* tabRapportFinancier = nullptr;
    QWidget* AdvTabSheet31 = nullptr;

    // "Tableau de bord": the worked days, the totals, the gauges, the time line and the status line.
    PlannerCalendar* pcTDB = nullptr;
    QComboBox* cbTDBJourneesEnGras = nullptr;
    Grid* grilleTdbStats = nullptr;
    // The hours and days gauges (values shown followed by "h" and "j").
    CircularGauge* heuresCircularProgress = nullptr;
    CircularGauge* praCircularProgress = nullptr;
    // The time line of the reference period and of the rights.
    TimelineControl* timeLineTDB_ARE = nullptr;
    QLabel* lblDossierValidable = nullptr;
    // The reference-period panel.
    QFrame* AdvSmoothPanel10 = nullptr;
    QComboBox* cbArchivesLibelle = nullptr;
    QLabel* lblTdbPeriodeAllongement = nullptr;
    QCheckBox* cbTDBPeriodeBloquee = nullptr;
    QToolButton* AdvMetroButton7 = nullptr;
    // The alerts button and its menu, one item per alert.
    QToolButton* statutAlertes = nullptr;
    QMenu* popupAlertes = nullptr;
    QAction* Actualisationdevotresituationmensuelle1 = nullptr;
    QAction* DclarationdesCongsSpectacles1 = nullptr;
    QAction* Sauvegardedevosdonnes1 = nullptr;
    QAction* Contratsenattentedepaiment1 = nullptr;
    // The periods button and its menu.
    QPushButton* AdvSmoothButton2 = nullptr;
    QMenu* popUpTbArchives = nullptr;
    QAction* Nouvellepriode1 = nullptr;
    QAction* Gestiondespriodes1 = nullptr;
    QPushButton* bttnAnneeBlanche = nullptr;

    // "Activité détaillée".
    Grid* grilleTDB = nullptr;
    QToolButton* bttnTDBSens = nullptr;

    // "Rapports financiers".
    Grid* tdbGrilleRapportFinancier = nullptr;
    QComboBox* tdbAnneePourCumuls = nullptr;
    QComboBox* tdbRevenusPourCumuls = nullptr;
    QComboBox* tdbRevenusPEPourCumuls = nullptr;

    // "Graphiques": the monthly gross pay as bars.
    QChartView* chartTDB = nullptr;
    QBarSeries* Series13 = nullptr;

    // Builds the page's controls inside `page`.
    void createDashboardPage(QWidget* page);

    // Shown: the periods combo, the calendar on today's month with its worked days, the gauges' ranges,
    // the grids titled and emptied, then, with a work file open and unlocked, the page's fill in the
    // stored order LISTE CACHETS/Sens.
    void pageTableauDeBordShow();

    // Handlers of the page's controls.
    void cbArchivesLibelleClick();
    void pcTDBDaySelect();
    void pcTDBMonthChange();
    void cbTDBJourneesEnGrasChange();
    void cbTDBPeriodeBloqueeClick();
    void bttnTDBSensClick();
    void statutAlertesClick();
    void Actualisationdevotresituationmensuelle1Click();
    // The analysis button: the unemployment-insurance page in mode 1, then with a file open its analysis.
    void AdvMetroButton7Click();
    void DclarationdesCongsSpectacles1Click();
    void Sauvegardedevosdonnes1Click();
    void Contratsenattentedepaiment1Click();
    void AdvGlassButton1Click();
    void Nouvellepriode1Click();
    void Gestiondespriodes1Click();
    void bttnAnneeBlancheClick();

    // "Rapports financiers" shown: the years around the current reference period in its list, the
    // current period's first year chosen, then the report of that year.
    void tabRapportFinancierShow();
    // A choice in one of the sheet's three lists fills the report again.
    void tdbAnneePourCumulsClick();
    void tdbRevenusPourCumulsClick();
    void tdbRevenusPEPourCumulsClick();

    // The count of active alerts shown on statutAlertes.
    QLabel* statutAlertesBadge = nullptr;

private:
    void connectDashboardHandlers();
    void connectFinancialReportHandlers();
    // Evaluates the alerts: each active one enables its item; the button shows with their count.
    void afficheAlertes();
    // Shows the "année blanche" button when the current period is eligible.
    void evalueAnneeBlanche();
    void createDashboardSheet(QWidget* sheet);
    void createActivitySheet(QWidget* sheet);
    void createFinancialReportSheet(QWidget* sheet);
    void createDashboardChartSheet(QWidget* sheet);
};
