#pragma once

class CaptionPanel;
class Grid;
class QBarSeries;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPieSeries;
class QPushButton;
class QTabWidget;
class QWidget;

// The controls of the tax page: the contracts to declare, the micro-enterprise turnover and charges,
// the totals per employer, the statistics and the charts.
struct TaxPage {
    QTabWidget* TabsFiscalite = nullptr;

    // Sheet "Contrats à déclarer".
    QComboBox* cbFiscalitePeriode = nullptr;
    QDateEdit* dtpDeclaFiscaleDu = nullptr;
    QLabel* lblFiscaliteAu = nullptr;
    QDateEdit* dtpDeclaFiscaleAu = nullptr;
    Grid* grilleFiscalite = nullptr;
    QPushButton* bttnFiscaliteHistorique = nullptr;
    QCheckBox* cbFiscaliteAELimiter = nullptr;
    QComboBox* cbFiscaliteAEPeriode = nullptr;
    Grid* grilleFiscaliteAE = nullptr;
    CaptionPanel* pnlFiscaliteChargesAE = nullptr;
    QPushButton* AdvGlassButton7 = nullptr;
    QCheckBox* cbFiscaliteAE = nullptr;
    QCheckBox* cbFiscaliteArrondis = nullptr;
    QCheckBox* cbFiscalitePrimeEmploi = nullptr;

    // Sheet "Cumuls".
    Grid* advGrilleFiscaliteTotauxParEmployeurs = nullptr;
    QPushButton* bttnFiscaliteEmployeursContrats = nullptr;
    Grid* grilleFiscaliteStatistiques = nullptr;
    // Its last row holds the mileage allowance, shown apart under its own heading.
    Grid* grilleFiscaliteDroitsVoisins = nullptr;
    Grid* grilleFiscaliteFraisReels = nullptr;

    // Sheet "Graphiques": the bars of the taxable nets in chartFiscalite; the two pies beside it.
    QChartView* chartFiscalite = nullptr;
    QChartView* chartFiscaliteEmployeurs = nullptr;
    QChartView* chartFiscaliteAE = nullptr;
    QBarSeries* Series1 = nullptr;
    QPieSeries* Series2 = nullptr;
    QPieSeries* Series4 = nullptr;

    // Builds the controls inside the page widget.
    void createTaxPage(QWidget* page);
    // Show handler of the page: the period items from today's year, the options the settings remember,
    // the chosen dates the work file remembers, then the figures of the chosen period.
    void pageFiscaliteShow();
    // The period combo's handler: empties the grids, shows the pickers for "Période définie" only,
    // fills the figures of the tax year or of the chosen dates and remembers the choice.
    void cbFiscalitePeriodeChange();
    // The profile changed while the page shows: the employment-bonus box follows the job, then the
    // figures are filled again for the period, dates and options chosen.
    void followProfileChange();

    // A picked date is remembered (7 or 8) and the page filled again.
    void dtpDeclaFiscaleDuChange();
    void dtpDeclaFiscaleAuChange();
    // Options: each is remembered and the page filled again.
    void cbFiscaliteAEClick();
    void cbFiscaliteAELimiterClick();
    void cbFiscaliteAEPeriodeChange();
    void cbFiscaliteArrondisClick();
    void cbFiscalitePrimeEmploiClick();
    // The portal window on the micro-enterprise site; the tax payment history.
    void AdvGlassButton7Click();
    void bttnFiscaliteHistoriqueClick();
    // "Contrats": the contracts page filtered on the current row's employer and the tax year.
    void bttnFiscaliteEmployeursContratsClick();
    // Shows "Contrats" only on a row naming an employer.
    void advGrilleFiscaliteTotauxParEmployeursClick();

private:
    void connectTaxPage();
    // The employment-bonus box is offered to an artist only (and to anyone while no file is open); an
    // artist's box shows the remembered choice.
    void offerEmploymentBonusByJob();
};
