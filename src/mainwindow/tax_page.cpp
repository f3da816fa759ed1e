/*
 * Builds and drives the tax page, which has three sheets: contracts to declare with their period
 * and sort filters, totals by employer with statistics, neighbouring rights and mileage, and three
 * charts. pageFiscaliteShow rebuilds the period combo from the current year, restores the filters
 * from the settings file's FISCALITE section and ends in cbFiscalitePeriodeChange. That method is
 * the one refill path. Most filter handlers first store their own setting and then call it. Chosen
 * dates live in the open work file (slots 7 and 8), and the other filters live in the settings
 * file. The employers' Contrats button writes the contracts page's filters into the settings and
 * switches to that page.
 */
#include "mainwindow/tax_page.h"

#include "dialogs/portal_addresses.h"
#include "dialogs/portal_window.h"
#include "dialogs/tax_payments_window.h"
#include "mainwindow/grid_display.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/navigation_highlight.h"
#include "pages/page_activation.h"
#include "pages/tax_page_fill.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include <QToolButton>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Puts a heading label above the content, and the content takes all spare height (stretch 1).
QVBoxLayout* titled(QWidget* parent, const QString& title, QWidget* content) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(title, parent));
    column->addWidget(content, 1);
    return column;
}

} // namespace

// Builds the sheets in the order Contrats à déclarer, Cumuls, Graphiques. Only the period combo is
// connected here; connectTaxPage wires everything else and needs every control to exist first.
void TaxPage::createTaxPage(QWidget* page) {
    TabsFiscalite = newInnerTabs(page, "TabsFiscalite");

    QWidget* declare = addSheet(TabsFiscalite, nullptr, QStringLiteral("Contrats à déclarer"));
    auto* periodBox = newGroupBox(declare, nullptr, QStringLiteral("Période"));
    // Its items name the current year and the five before it: the page builds them when shown.
    cbFiscalitePeriode = newComboBox(periodBox, "cbFiscalitePeriode");
    dtpDeclaFiscaleDu = newDatePicker(periodBox, "dtpDeclaFiscaleDu");
    lblFiscaliteAu = newLabel(periodBox, "lblFiscaliteAu", QStringLiteral("au"));
    dtpDeclaFiscaleAu = newDatePicker(periodBox, "dtpDeclaFiscaleAu");
    auto* periodRow = new QHBoxLayout(periodBox);
    periodRow->addWidget(cbFiscalitePeriode);
    periodRow->addWidget(dtpDeclaFiscaleDu);
    periodRow->addWidget(lblFiscaliteAu);
    periodRow->addWidget(dtpDeclaFiscaleAu);

    auto* sortBox = newGroupBox(declare, nullptr, QStringLiteral("Options de tri"));
    cbFiscaliteAE = newCheckBox(sortBox, "cbFiscaliteAE", QStringLiteral("Auto Entrepreneur seulement"));
    cbFiscaliteArrondis =
        newCheckBox(sortBox, "cbFiscaliteArrondis", QStringLiteral("Arrondir les montants"));
    cbFiscalitePrimeEmploi = newCheckBox(sortBox, "cbFiscalitePrimeEmploi",
                                         QStringLiteral("Calculer au cachet (Prime pour l'emploi)"));
    auto* sortColumn = new QVBoxLayout(sortBox);
    sortColumn->addWidget(cbFiscaliteAE);
    sortColumn->addWidget(cbFiscaliteArrondis);
    sortColumn->addWidget(cbFiscalitePrimeEmploi);

    bttnFiscaliteHistorique =
        newButton(declare, "bttnFiscaliteHistorique", QStringLiteral("Historique des versements"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(periodBox);
    topRow->addWidget(sortBox);
    topRow->addStretch(1);
    topRow->addWidget(bttnFiscaliteHistorique, 0, Qt::AlignTop);

    auto* aeBox = newGroupBox(declare, nullptr, QStringLiteral("Revenus non salariés :"));
    cbFiscaliteAELimiter =
        newCheckBox(aeBox, "cbFiscaliteAELimiter", QStringLiteral("Limiter :"),
                    QStringLiteral("Calcul des charges à payer sur la période sélectionnée uniquement"));
    cbFiscaliteAEPeriode = newComboBox(aeBox, "cbFiscaliteAEPeriode",
                                       {QStringLiteral("Mois précédent"), QStringLiteral("Mois en cours"),
                                        QStringLiteral("1er Trimestre"), QStringLiteral("2e Trimestre"),
                                        QStringLiteral("3e Trimestre"), QStringLiteral("4e Trimestre")});
    grilleFiscaliteAE = newGrid(aeBox, "grilleFiscaliteAE", 2, 3, 0);
    pnlFiscaliteChargesAE = newCaptionPanel(aeBox, "pnlFiscaliteChargesAE");
    AdvGlassButton7 = newButton(aeBox, "AdvGlassButton7", QStringLiteral("Déclaration en ligne des AE"));
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(cbFiscaliteAELimiter);
    limitRow->addWidget(cbFiscaliteAEPeriode, 1);
    auto* aeColumn = new QVBoxLayout(aeBox);
    aeColumn->addLayout(limitRow);
    aeColumn->addWidget(grilleFiscaliteAE, 1);
    aeColumn->addWidget(pnlFiscaliteChargesAE);
    aeColumn->addWidget(AdvGlassButton7);
    // The fixed width keeps the column narrow while the contracts list to its left takes the rest
    // (stretch 1).
    aeBox->setFixedWidth(260);

    grilleFiscalite = newGrid(declare, "grilleFiscalite", 8, 2);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(grilleFiscalite, 1);
    listRow->addWidget(aeBox);
    auto* declareLayout = new QVBoxLayout(declare);
    declareLayout->addLayout(topRow);
    declareLayout->addLayout(listRow, 1);

    QWidget* totals = addSheet(TabsFiscalite, nullptr, QStringLiteral("Cumuls"));
    advGrilleFiscaliteTotauxParEmployeurs = newGrid(totals, "advGrilleFiscaliteTotauxParEmployeurs", 4, 2);
    bttnFiscaliteEmployeursContrats =
        newButton(totals, "bttnFiscaliteEmployeursContrats", QStringLiteral("Contrats"));
    grilleFiscaliteStatistiques = newGrid(totals, "grilleFiscaliteStatistiques", 2, 10, 0);
    grilleFiscaliteDroitsVoisins = newGrid(totals, "grilleFiscaliteDroitsVoisins", 2, 10, 0);
    // The mileage allowance is no neighbouring right: it shows under a heading of its own.
    grilleFiscaliteDroitsVoisins->keepRowOutOfView(mileageAllowanceRow);
    fitGridHeight(grilleFiscaliteDroitsVoisins);
    grilleFiscaliteFraisReels = newGrid(totals, "grilleFiscaliteFraisReels", 2, 1, 0);
    fitGridHeight(grilleFiscaliteFraisReels);
    auto* employers =
        titled(totals, QStringLiteral("Cumuls par employeurs"), advGrilleFiscaliteTotauxParEmployeurs);
    employers->addWidget(bttnFiscaliteEmployeursContrats, 0, Qt::AlignLeft);
    auto* totalsLayout = new QHBoxLayout(totals);
    totalsLayout->addLayout(employers, 2);
    totalsLayout->addLayout(titled(totals, QStringLiteral("Statistiques"), grilleFiscaliteStatistiques), 1);
    auto* rightsAndMileage = new QVBoxLayout;
    rightsAndMileage->addWidget(new QLabel(QStringLiteral("Droits voisins"), totals));
    rightsAndMileage->addWidget(grilleFiscaliteDroitsVoisins);
    // Twice the layout's spacing separates the neighbouring rights block from the mileage block.
    rightsAndMileage->addSpacing(rightsAndMileage->spacing() * 2);
    rightsAndMileage->addWidget(new QLabel(QStringLiteral("Frais kilométriques"), totals));
    rightsAndMileage->addWidget(grilleFiscaliteFraisReels);
    rightsAndMileage->addStretch(1);
    totalsLayout->addLayout(rightsAndMileage, 1);

    QWidget* charts = addSheet(TabsFiscalite, nullptr, QStringLiteral("Graphiques"));
    Series1 = new QBarSeries;
    Series1->setName(QStringLiteral("Nets imposables"));
    Series2 = new QPieSeries;
    Series2->setName(QStringLiteral("Cumuls par employeurs"));
    Series4 = new QPieSeries;
    Series4->setName(QStringLiteral("Auto Entrepreneur"));
    chartFiscalite = newChartView(charts, "chartFiscalite", {}, Qt::AlignBottom);
    chartFiscalite->chart()->addSeries(Series1);
    auto* contractAxis = new QBarCategoryAxis;
    // Upright and whole: a month's name may reach over the unnamed bars beside it.
    contractAxis->setLabelsAngle(-90);
    contractAxis->setTruncateLabels(false);
    auto* netAxis = new QValueAxis;
    chartFiscalite->chart()->addAxis(contractAxis, Qt::AlignBottom);
    chartFiscalite->chart()->addAxis(netAxis, Qt::AlignLeft);
    // The bars are attached to both axes only after the axes were added to the chart, which Qt
    // Charts requires.
    Series1->attachAxis(contractAxis);
    Series1->attachAxis(netAxis);
    chartFiscaliteEmployeurs = newChartView(charts, "chartFiscaliteEmployeurs", {}, Qt::AlignRight);
    chartFiscaliteEmployeurs->chart()->addSeries(Series2);
    chartFiscaliteAE = newChartView(charts, "chartFiscaliteAE", {}, Qt::AlignRight);
    chartFiscaliteAE->chart()->addSeries(Series4);
    // The bar chart spans both columns of the top row, and the two pies share the bottom row. The
    // row stretches 3 and 2 give the bottom row two fifths of the height.
    auto* chartsLayout = new QGridLayout(charts);
    chartsLayout->addWidget(chartFiscalite, 0, 0, 1, 2);
    chartsLayout->addWidget(chartFiscaliteEmployeurs, 1, 0);
    chartsLayout->addWidget(chartFiscaliteAE, 1, 1);
    chartsLayout->setRowStretch(0, 3);
    chartsLayout->setRowStretch(1, 2);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(TabsFiscalite);
    installWheelGuard(page);

    // activated fires only on a user choice, so setting the index during the show does not refill
    // the page by itself.
    QObject::connect(cbFiscalitePeriode, &QComboBox::activated, cbFiscalitePeriode,
                     guarded([this] { cbFiscalitePeriodeChange(); }));
    connectTaxPage();
}

namespace {

const QString section = QStringLiteral("FISCALITE");
// Items 0 to 5 are the current year and the five years before it, and item 6 is Période définie.
// The work file keeps the chosen start in slot 7 and the chosen end in slot 8.
constexpr int taxYears = 6;
constexpr int chosenDatesItem = taxYears;
constexpr int chosenStartSlot = 7;
constexpr int chosenEndSlot = 8;

// Sets the value with the widget's signals blocked, so no connected handler reacts to a restored
// value.
void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void setDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

// Without an open work file both pickers show today. With one, they show the dates stored in slots
// 7 and 8.
void reloadChosenDates(TaxPage& page) {
    const bool open = workFileIsOpen();
    setDate(page.dtpDeclaFiscaleDu, open ? litDatePeriodePreferee(chosenStartSlot).date() : currentDate());
    setDate(page.dtpDeclaFiscaleAu, open ? litDatePeriodePreferee(chosenEndSlot).date() : currentDate());
}

} // namespace

void TaxPage::pageFiscaliteShow() {
    prepareGrillesFiscalite();
    const SettingsFile& settings = *Form1->fichierPreferences;
    // The online declaration button is offered only when the autoentrepreneur portal is configured
    // in the settings.
    AdvGlassButton7->setVisible(portalConfigured(QStringLiteral("autoentrepreneur"), &settings));
    {
        // Signals are blocked while the combo is cleared, refilled and reset, because each of
        // those steps changes its current index.
        const QSignalBlocker periodBlocker(cbFiscalitePeriode);
        const QSignalBlocker limitBlocker(cbFiscaliteAEPeriode);
        cbFiscalitePeriode->clear();
        const int year = currentDate().year();
        for (int item = 0; item < taxYears; ++item)
            cbFiscalitePeriode->addItem(taxIncomeYearItem(year - item));
        cbFiscalitePeriode->addItem(QStringLiteral("Période définie"));
        cbFiscalitePeriode->setCurrentIndex(settings.readInteger(section, QStringLiteral("DatesTri"), 0));
        cbFiscaliteAEPeriode->setCurrentIndex(settings.readInteger(section, QStringLiteral("AE_Periode"), 0));
    }
    // Rounding is stored as the string "1" or "0", unlike the booleans beside it, and only "1"
    // counts as checked.
    setChecked(cbFiscaliteArrondis, settings.readString(section, QStringLiteral("ToutArrondir"),
                                                        QStringLiteral("0")) == QLatin1String("1"));
    setChecked(cbFiscaliteAE, settings.readBool(section, QStringLiteral("AutoEntrepreneur"), false));
    setChecked(cbFiscaliteAELimiter, settings.readBool(section, QStringLiteral("AE_Limiter"), false));
    offerEmploymentBonusByJob();
    reloadChosenDates(*this);
    // Ends in the refill path, which also sets the pickers' visibility and writes DatesTri back.
    cbFiscalitePeriodeChange();
}

void TaxPage::offerEmploymentBonusByJob() {
    // With no work file the box stays enabled with its state untouched. With one open, only the
    // Artiste job enables it, restored from PrimeEmploi. Any other job disables it and leaves its
    // check as it was.
    if (!workFileIsOpen()) {
        cbFiscalitePrimeEmploi->setEnabled(true);
    } else if (profilEmploi() == QLatin1String("Artiste")) {
        cbFiscalitePrimeEmploi->setEnabled(true);
        setChecked(cbFiscalitePrimeEmploi,
                   Form1->fichierPreferences->readBool(section, QStringLiteral("PrimeEmploi"), false));
    } else {
        cbFiscalitePrimeEmploi->setEnabled(false);
    }
}

// A profile change may change whether the bonus box applies, so that is settled before the refill.
void TaxPage::followProfileChange() {
    offerEmploymentBonusByJob();
    cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscalitePeriodeChange() {
    prepareGrillesFiscalite();
    const int item = cbFiscalitePeriode->currentIndex();
    // Only item 6 shows the pickers and fills in PERIODE mode. For example, item 2 hides them and
    // fills in COMPLET mode.
    const bool chosenDates = item == chosenDatesItem;
    dtpDeclaFiscaleDu->setVisible(chosenDates);
    lblFiscaliteAu->setVisible(chosenDates);
    dtpDeclaFiscaleAu->setVisible(chosenDates);
    if (chosenDates) {
        // In chosen-dates mode the pickers are reloaded from the work file on each refill; without
        // a file they keep what they show.
        if (workFileIsOpen()) reloadChosenDates(*this);
        rempliPageFiscalite(QStringLiteral("PERIODE"));
    } else {
        rempliPageFiscalite(QStringLiteral("COMPLET"));
    }
    // The index is written on every refill, even when it has not changed, so the next show
    // restores the last choice.
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("DatesTri"), item);
}

namespace {

// Dates are written only while a work file is open. A failed write shows a French error, but the
// caller still refills.
void rememberDate(int slot, const QDate& date) {
    if (workFileIsOpen() && !ecritDatePeriodePreferee(slot, date))
        interaction().error(QStringLiteral("La date n'a pas pu être enregistrée dans le fichier."));
}

// Stores the clicked column with the opposite of the grid's reported order: DescendingOrder is
// stored as ASC, any other order as DESC.
void rememberSort(const Grid& grid, const QString& columnKey, const QString& directionKey, int col) {
    Form1->fichierPreferences->writeInteger(section, columnKey, col);
    Form1->fichierPreferences->writeString(section, directionKey,
                                           grid.sortOrder() == Qt::DescendingOrder ? QStringLiteral("ASC")
                                                                                   : QStringLiteral("DESC"));
}

} // namespace

void TaxPage::dtpDeclaFiscaleDuChange() {
    rememberDate(chosenStartSlot, dtpDeclaFiscaleDu->date());
    cbFiscalitePeriodeChange();
}

void TaxPage::dtpDeclaFiscaleAuChange() {
    rememberDate(chosenEndSlot, dtpDeclaFiscaleAu->date());
    cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscaliteAEClick() {
    Form1->fichierPreferences->writeBool(section, QStringLiteral("AutoEntrepreneur"),
                                         cbFiscaliteAE->isChecked());
    cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscaliteAELimiterClick() {
    Form1->fichierPreferences->writeBool(section, QStringLiteral("AE_Limiter"),
                                         cbFiscaliteAELimiter->isChecked());
    cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscaliteAEPeriodeChange() {
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("AE_Periode"),
                                            cbFiscaliteAEPeriode->currentIndex());
    cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscaliteArrondisClick() {
    Form1->fichierPreferences->writeString(section, QStringLiteral("ToutArrondir"),
                                           cbFiscaliteArrondis->isChecked() ? QStringLiteral("1")
                                                                            : QStringLiteral("0"));
    // Without a work file the rounding choice is only stored and the page is not refilled.
    if (workFileIsOpen()) cbFiscalitePeriodeChange();
}

void TaxPage::cbFiscalitePrimeEmploiClick() {
    Form1->fichierPreferences->writeBool(section, QStringLiteral("PrimeEmploi"),
                                         cbFiscalitePrimeEmploi->isChecked());
    cbFiscalitePeriodeChange();
}

void TaxPage::AdvGlassButton7Click() {
    // Opens the portal window on the autoentrepreneur destination, without waiting for it.
    Form16->destination = QStringLiteral("autoentrepreneur");
    Form16->show();
}

void TaxPage::bttnFiscaliteHistoriqueClick() {
    // exec is modal, so this returns only when the history window closes.
    formFiscaliteHistorique->exec();
}

void TaxPage::bttnFiscaliteEmployeursContratsClick() {
    const Grid& totals = *advGrilleFiscaliteTotauxParEmployeurs;
    const int row = totals.currentRow();
    // Row 0 is the header, so nothing is done unless a data row is current.
    if (row < 1) return;
    // The employer id comes from the plain text of the row's first cell, with its cell markup
    // stripped first.
    const int employer = idEmployeurDepuisLibelle(parseCellHtml(totals.cell(0, row)).plainText);
    SettingsFile& settings = *Form1->fichierPreferences;
    const QString contracts = QStringLiteral("CONTRATS");
    // Sets the contracts page's filters: this employer only with its filter switched on, DatesTri
    // 3, and the Emplois, Types, EffectueOuNon and PayesOuNon filters reset to 0.
    settings.writeInteger(contracts, QStringLiteral("EmployeursTri"), employer);
    settings.writeInteger(contracts, QStringLiteral("EmployeursTriActif"), 1);
    settings.writeInteger(contracts, QStringLiteral("DatesTri"), 3);
    for (const char* key : {"Emplois", "Types", "EffectueOuNon", "PayesOuNon"})
        settings.writeInteger(contracts, QString::fromLatin1(key), 0);
    const int item = cbFiscalitePeriode->currentIndex();
    // A year item sends the whole year to slots 1 and 2; for example, item 1 gives 1 January and
    // 31 December of the year before the current one. With Période définie the contracts dates
    // stay as they were.
    if (item >= 0 && item < taxYears) {
        const int year = currentDate().year() - item;
        rememberDate(1, QDate(year, 1, 1));
        rememberDate(2, QDate(year, 12, 31));
    }
    // The filters are written before the contracts page is activated and its navigation button
    // highlighted.
    activeOnglet(Form1->pageContrats);
    surligneBoutonNavigation(Form1->tbContrats);
}

void TaxPage::advGrilleFiscaliteTotauxParEmployeursClick() {
    const Grid& totals = *advGrilleFiscaliteTotauxParEmployeurs;
    // The Contrats button is shown only when the current row's first cell has text.
    bttnFiscaliteEmployeursContrats->setVisible(!totals.cell(0, totals.currentRow()).isEmpty());
}

void TaxPage::connectTaxPage() {
    // Right-aligns columns 2, 3, 5 and 6 of the list and columns 2 and 3 of the employer totals.
    alignColumns(*grilleFiscalite, {2, 3, 5, 6}, Qt::AlignRight);
    alignColumns(*advGrilleFiscaliteTotauxParEmployeurs, {2, 3}, Qt::AlignRight);
    for (Grid* sortable : {grilleFiscalite, advGrilleFiscaliteTotauxParEmployeurs})
        sortable->setSortOnHeaderClick(true);
    for (Grid* summary : {grilleFiscaliteAE, grilleFiscaliteStatistiques, grilleFiscaliteDroitsVoisins,
                          grilleFiscaliteFraisReels})
        presentSummaryGrid(*summary);

    // Each handler is connected in its sender's context and wrapped by guarded, so the connection
    // ends with the sender.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    // userDateChanged fires only for user edits, so setDate during a reload does not come back
    // here.
    on(dtpDeclaFiscaleDu, &QDateEdit::userDateChanged, [this] { dtpDeclaFiscaleDuChange(); });
    on(dtpDeclaFiscaleAu, &QDateEdit::userDateChanged, [this] { dtpDeclaFiscaleAuChange(); });
    on(cbFiscaliteAE, &QCheckBox::clicked, [this] { cbFiscaliteAEClick(); });
    on(cbFiscaliteAELimiter, &QCheckBox::clicked, [this] { cbFiscaliteAELimiterClick(); });
    on(cbFiscaliteAEPeriode, &QComboBox::activated, [this] { cbFiscaliteAEPeriodeChange(); });
    on(cbFiscaliteArrondis, &QCheckBox::clicked, [this] { cbFiscaliteArrondisClick(); });
    on(cbFiscalitePrimeEmploi, &QCheckBox::clicked, [this] { cbFiscalitePrimeEmploiClick(); });
    on(AdvGlassButton7, &QPushButton::clicked, [this] { AdvGlassButton7Click(); });
    on(bttnFiscaliteHistorique, &QPushButton::clicked, [this] { bttnFiscaliteHistoriqueClick(); });
    on(bttnFiscaliteEmployeursContrats, &QPushButton::clicked,
       [this] { bttnFiscaliteEmployeursContratsClick(); });
    // A row change by the user and a cell click both update the Contrats button.
    on(advGrilleFiscaliteTotauxParEmployeurs, &Grid::currentRowChangedByUser,
       [this] { advGrilleFiscaliteTotauxParEmployeursClick(); });
    on(advGrilleFiscaliteTotauxParEmployeurs, &Grid::cellClicked,
       [this] { advGrilleFiscaliteTotauxParEmployeursClick(); });
    // Only header clicks (row 0) store the sort column and order.
    on(grilleFiscalite, &Grid::fixedCellClicked, [this](int col, int row) {
        if (row == 0)
            rememberSort(*grilleFiscalite, QStringLiteral("Liste_Col"), QStringLiteral("Liste_Sens"), col);
    });
    on(advGrilleFiscaliteTotauxParEmployeurs, &Grid::fixedCellClicked, [this](int col, int row) {
        if (row == 0)
            rememberSort(*advGrilleFiscaliteTotauxParEmployeurs, QStringLiteral("Totaux_Par_Employeurs_Col"),
                         QStringLiteral("Totaux_Par_Employeurs_Sens"), col);
    });
}
