/*
 * Builds the main window: it installs its own work-file context, creates the eleven pages in
 * page-control order, the bars around them and the page show handlers. FormCreate then sets
 * default paths and dialog filters, opens and checks the settings file, counts launches and
 * removes leftovers from interrupted creations. Last, each grid's column widths are tied to the
 * settings. The destructor runs FormDestroy, clears the global reference and puts back the context
 * that was installed before.
 */
#include "mainwindow/main_window.h"

#include "platform/grid.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/settings_defaults.h"
#include "store/settings_paths.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_build.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

// Null before the window's construction and after its destruction.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    // The returned context is kept so the destructor can reinstall it.
    m_previousWorkFile = installWorkFileContext(&workFile);
    // The global reference names the window from the start of its creation, so that the routines its
    // creation runs (the settings defaults) reach it.
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(1024, 800);
    // Order matters: restoreGridWidths needs the grids the page builders create and the settings
    // file that FormCreate opens.
    createPages();
    createPasswordPanel(pageTableauDeBord);
    FormCreate();
    restoreGridWidths();
}

TForm1::~TForm1() {
    FormDestroy();
    // Cleared only if it still names this window.
    if (Form1 == this) Form1 = nullptr;
    // Restored after FormDestroy, so that routine still runs with this window's work file.
    installWorkFileContext(m_previousWorkFile);
}

void TForm1::createPages() {
    pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    // The tab bar is hidden, so pages change only through the bars' commands.
    pageControl->tabBar()->hide();
    // createMainBars later takes the page control back into its own grid.
    setCentralWidget(pageControl);

    // Table order gives the page indexes 0 to 10 that navigationButtonOfPage and pageShowHandlers
    // rely on.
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
        {&TForm1::pagePoleEmploi, "pagePoleEmploi", "France Travail"},
        {&TForm1::pageManager, "pageManager", "Manager"},
        {&TForm1::pageDroitsVoisins, "pageDroitsVoisins", "Droits Voisins"},
    };
    for (const auto& page : pages) {
        QWidget* widget = new QWidget(pageControl);
        widget->setObjectName(QString::fromLatin1(page.name));
        pageControl->addTab(widget, QString::fromUtf8(page.caption));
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
    connectRightsTextMenu(reAssedic);
    createManagerPage(pageManager);
    createNeighbouringRightsPage(pageDroitsVoisins);
    // The bars need the finished page control, and tbPoleEmploi exists only once the bars are
    // built.
    createMainBars(this, pageControl);
    connectPoleEmploiOpeners(tbPoleEmploi);
    connectFilesPageCommands();
    wirePageShowHandlers();
}

void TForm1::FormCreate() {
    db_path = extensionFichierTravail;
    // The desktop's warning beep stays as the user set it: the program changes no system setting.
    setAcceptDrops(true);
    installKeyPreview();
    allongementPeriodeDeReference = 0;

    const QString documents = dossierSpecial(5);
    const QString profile = dossierSpecial(40);
    prepareDataFolder(documents);
    // The last existing candidate wins.
    for (const QString& candidate :
         {profile + QStringLiteral("/Dropbox"), profile + QStringLiteral("/My Dropbox"),
          documents + QStringLiteral("/Dropbox"), documents + QStringLiteral("/My Dropbox")})
        if (QFileInfo(candidate).isDir()) dossierDropboxParDefaut = candidate;
    // Unlike the Dropbox candidates, this path is set without checking that it exists.
    dossierGoogleDriveParDefaut = profile + QStringLiteral("/Google Drive");
    ancienFichierTravailParDefaut = QDir(programFolder()).filePath(QStringLiteral("brenk.bbk"));
    fichierTravailParDefaut = documents + QStringLiteral("/Velmora/Velmora.vl4");

    OpenDialog.filter =
        QStringLiteral("Fichiers Velmora et Brenk (*.vl4 *.bk3 *.bbk);;Fichiers Velmora 4 (*.vl4);;"
                       "Fichiers Brenk 3 (*.bk3);;Fichiers Brenk 2 et 1 (*.bbk)");
    OpenDialog.defaultExtension = QStringLiteral("vl4");
    // Saving and backups offer only the vl4 format; opening also accepts the bk3 and bbk formats.
    for (FileDialogState* dialog : {&SaveDialog, &sdCopieSauvegarde}) {
        dialog->filter = QStringLiteral("Fichiers Velmora 4 (*.vl4)");
        dialog->defaultExtension = QStringLiteral("vl4");
    }
    contratModeleActifNbreJours = 0;
    contratModeleActifNbreHeures = 0;

    openSettingsFile();
    // The program runs on the defaults held in memory, but the user must know nothing will be kept.
    const bool saved = preferencesParDefaut();
    // The size warning takes priority, so only one warning is ever shown.
    if (fichierPreferences->isTooLarge())
        interaction().warning(QStringLiteral("Le fichier de préférences « ") +
                              QDir::toNativeSeparators(fichierPreferences->path()) +
                              QStringLiteral(" » est trop volumineux pour être lu (plus de 1 Mo) : il est "
                                             "laissé tel quel.\r\rVos réglages valent pour cette session "
                                             "mais ne seront pas conservés."));
    else if (!saved)
        interaction().warning(QStringLiteral("Le fichier de préférences « ") +
                              QDir::toNativeSeparators(fichierPreferences->path()) +
                              QStringLiteral(" » ne peut pas être enregistré.\r\rVos réglages valent pour "
                                             "cette session mais ne seront pas conservés."));
    // The counter is 1 during the first run: the grid layouts give their first widths only then.
    SettingsFile& settings = *fichierPreferences;
    // A missing key starts the counter at 1; a stored 4 becomes 5. An unreadable value falls back
    // to 1 and becomes 2.
    const bool counted = settings.valueExists(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"));
    settings.writeInteger(
        QStringLiteral("LAUNCHES"), QStringLiteral("Counter"),
        counted ? settings.readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) + 1 : 1);
    // A creation killed midway left its temporary file in the folder of the file it was making.
    const QString lastFile = lastWorkFile(settings);
    // Leftovers are looked for in three folders: the default data folder, the PROFIL/Stockage
    // folder and the last work file's folder.
    removeCreationLeftovers(documents + QStringLiteral("/Velmora"));
    removeCreationLeftovers(settings.readString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"), {}));
    if (!lastFile.isEmpty()) removeCreationLeftovers(QFileInfo(lastFile).absolutePath());
    checkForUpdate();
}

void TForm1::restoreGridWidths() {
    const QString colGrid = QStringLiteral("ColGrid");
    const QString gridCols = QStringLiteral("GridCols");
    // Sections are held by reference to the two local strings, which outlive the loop.
    const struct {
        Grid* grid;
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
    // Each grid's widths are saved and restored under its section and key in the settings file
    // opened by FormCreate.
    for (const auto& entry : grids)
        entry.grid->persistColumnWidths(fichierPreferences, entry.section, QString::fromUtf8(entry.key));
}

// Indexes match the page order of createPages. The lambdas capture this, and the array is a member
// of the window itself.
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
