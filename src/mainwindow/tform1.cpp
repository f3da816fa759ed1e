/*
 * Builds the main window and the state every page works on. The constructor first points the
 * global Form1 at the window, then creates the eleven pages on a tab control whose tab bar is
 * hidden, and fills each page through its own builder. FormCreate then opens the settings file and
 * counts the launch, and restoreGridWidths ties the column widths of the main grids to that file.
 * The steps must run in this order: the width step needs both the grids the page builders create
 * and the settings file FormCreate opens.
 */
#include "mainwindow/tform1.h"

#include "platform/grid.h"
#include "platform/settings_file.h"
#include "store/settings_defaults.h"

#include <QDir>
#include <QFrame>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

TForm1* Form1 = nullptr;

// db_path starts as the bare ".vl4", which marks that no work file is open.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), db_path(QStringLiteral(".vl4")) {
    // The global reference names the window from the start of its creation, so that the routines its
    // creation runs (the settings defaults) reach it.
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    // The pages come first because the password panel is built on the dashboard page and the width
    // step reads the grids the pages hold.
    createPages();
    createPasswordPanel(pageTableauDeBord);
    FormCreate();
    restoreGridWidths();
}

TForm1::~TForm1() {
    // The global is cleared only while it still names this window, so another window that took it
    // over keeps it.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::createPages() {
    pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    // The tab bar is hidden, so pages are switched from code and never by clicking a tab.
    pageControl->tabBar()->hide();
    setCentralWidget(pageControl);

    // Each row's member pointer receives the page widget it creates. The row order is the tab
    // index order that wirePageShowHandlers follows, so "Fiscalité" is tab 7 and runs
    // pageShowHandlers[7].
    const struct {
        QWidget* TForm1::*page;
        const char* name;
        const char* caption;
    } pages[] = {
        {&TForm1::pageFichiers, "pageFichiers", "Fichiers"},
        {&TForm1::pageTableauDeBord, "pageTableauDeBord", "Tableau de bord"},
        {&TForm1::pageEmployeurs, "pageEmployeurs", "Employeurs"},
        {&TForm1::pageContrats, "pageContrats", "Contrats"},
        {&TForm1::pageFrais, "pageFrais", "Frais"},
        {&TForm1::pageSecuriteSociale, "pageSecuriteSociale", "Sécurité Sociale"},
        {&TForm1::pageConges, "pageConges", "Congés Spectacles"},
        {&TForm1::pageFiscalite, "pageFiscalite", "Fiscalité"},
        {&TForm1::pagePoleEmploi, "pagePoleEmploi", "Pôle Emploi"},
        {&TForm1::pageManager, "pageManager", "Manager"},
        {&TForm1::pageDroitsVoisins, "pageDroitsVoisins", "Droits Voisins"},
    };
    for (const auto& page : pages) {
        QWidget* widget = new QWidget(pageControl);
        widget->setObjectName(QString::fromLatin1(page.name));
        pageControl->addTab(widget, QString::fromUtf8(page.caption));
        // The widget is stored in the TForm1 member that this row's member pointer names, for
        // example pageFiscalite.
        this->*page.page = widget;
    }

    createFilesPage(pageFichiers);
    createDashboardPage(pageTableauDeBord);
    createEmployersPage(pageEmployeurs);
    createContractsPage(pageContrats);
    createExpensesPage(pageFrais);
    createSocialSecurityPage(pageSecuriteSociale);
    createPaidLeavePage(pageConges);
    createTaxPage(pageFiscalite);
    createUnemploymentPage(pagePoleEmploi);
    createRightsTextPanel(pnlAssedicTexte);
    createManagerPage(pageManager);
    createNeighbouringRightsPage(pageDroitsVoisins);
    createMainBars(this, pageControl);
    wirePageShowHandlers();
}

void TForm1::FormCreate() {
    db_path = QStringLiteral(".vl4");
    allongementPeriodeDeReference = 0;
    contratModeleActifNbreJours = 0;
    contratModeleActifNbreHeures = 0;

    // mkpath also succeeds when the folder already exists, so each launch can run this again.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents + QStringLiteral("/Velmora"));

    const QString settingsFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velmora");
    QDir().mkpath(settingsFolder);
    // m_preferences owns the settings file; fichierPreferences is a plain alias to it for the
    // whole run.
    m_preferences = std::make_unique<SettingsFile>(settingsFolder + QStringLiteral("/preferences.ini"));
    fichierPreferences = m_preferences.get();

    // This needs fichierPreferences, which is set just above.
    preferencesParDefaut();
    // The counter is 1 during the first run: the grid layouts give their first widths only then.
    fichierPreferences->writeInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"),
                                     fichierPreferences->readInteger(QStringLiteral("LAUNCHES"),
                                                                     QStringLiteral("Counter"), 0) + 1);
}

void TForm1::restoreGridWidths() {
    const QString colGrid = QStringLiteral("ColGrid");
    const QString gridCols = QStringLiteral("GridCols");
    const struct {
        Grid* grid;
        // These refer to the two local strings above, which outlive the table because both live
        // only in this function.
        const QString& section;
        const char* key;
    } grids[] = {
        {grilleContrats, colGrid, "Contrats"},
        {grilleEmployeurs, colGrid, "Employeurs"},
        {listeFrais, colGrid, "Frais"},
        {grilleConges, colGrid, "Conges"},
        {grilleTDB, gridCols, "TDB"},
        {tdbGrilleRapportFinancier, gridCols, "RapportsFinanciers"},
        {grilleActualisation, gridCols, "PoleEmploi"},
        {grilleFiscalite, gridCols, "Fiscalité"},
        {grilleSecuriteSociale, gridCols, "Sécurité Sociale"},
        {GrilleEmployes, gridCols, "Employés"},
        {GrilleStructures, gridCols, "Structures"},
        {GrilleEvenements, gridCols, "Evenements"},
    };
    // Each grid keeps its widths in the settings under the section and key of its row; for example
    // grilleFiscalite uses GridCols / "Fiscalité".
    for (const auto& entry : grids)
        entry.grid->persistColumnWidths(fichierPreferences, entry.section, QString::fromUtf8(entry.key));
}

// Index i belongs to the tab at position i in createPages' table, so these indices must change
// whenever that table's order changes.
void TForm1::wirePageShowHandlers() {
    pageShowHandlers[0] = [this] { pageFichiersShow(); };
    pageShowHandlers[1] = [this] { pageTableauDeBordShow(); };
    pageShowHandlers[2] = [this] { pageEmployeursShow(); };
    pageShowHandlers[3] = [this] { pageContratsShow(); };
    pageShowHandlers[4] = [this] { pageFraisShow(); };
    pageShowHandlers[5] = [this] { pageSecuriteSocialeShow(); };
    pageShowHandlers[6] = [this] { pageCongesShow(); };
    pageShowHandlers[7] = [this] { pageFiscaliteShow(); };
    pageShowHandlers[8] = [this] { pagePoleEmploiShow(); };
    pageShowHandlers[9] = [this] { pageManagerShow(); };
    pageShowHandlers[10] = [this] { pageDroitsVoisinsShow(); };
}
