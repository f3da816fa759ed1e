#pragma once

#include "mainwindow/contracts_page.h"
#include "mainwindow/dashboard_page.h"
#include "mainwindow/employers_page.h"
#include "mainwindow/expenses_page.h"
#include "mainwindow/files_page.h"
#include "mainwindow/main_bars.h"
#include "mainwindow/manager_page.h"
#include "mainwindow/neighbouring_rights_page.h"
#include "mainwindow/paid_leave_page.h"
#include "mainwindow/password_panel.h"
#include "mainwindow/report_components.h"
#include "mainwindow/rights_text_panel.h"
#include "mainwindow/social_security_page.h"
#include "mainwindow/tax_page.h"
#include "mainwindow/unemployment_page.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/work_file_context.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

class QTabWidget;
class SettingsFile;
struct UpdateOffer;

// The main window: it holds the state every subsystem works on (the open work file, the settings
// file, the editing state of the page panels) and the page control of the eleven pages.
// Each page's and bar's controls live in a part of their own, inherited here, so that every routine
// reaches them as members of the main window.
class TForm1 : public QMainWindow,
               public MainBars,
               public FilesPage,
               public DashboardPage,
               public EmployersPage,
               public ContractsPage,
               public ExpensesPage,
               public SocialSecurityPage,
               public PaidLeavePage,
               public TaxPage,
               public UnemploymentPage,
               public RightsTextPanel,
               public ManagerPage,
               public NeighbouringRightsPage,
               public PasswordPanel,
               public ReportComponents {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs inside the window's creation and touches no other window: sets the initial state and the
    // default paths, prepares the data folder "Velmora" in the documents folder (offering to rename an
    // earlier "Brenk" folder), opens the settings file "preferences.ini" in the "Velmora" folder of the
    // local application data (taking over an earlier "config.ini" beside the program, starting anew
    // from a file of another format), writes the missing defaults, counts the start in
    // LAUNCHES/Counter and, unless CONFIGURATION/VerifAutoMajEnLigne is off, offers a newer version.
    void FormCreate();

    // Start and life of the window.
    // First display: icon set, earlier default work file moved, last work file reopened
    // (CONFIGURATION/Demarrage "1"), first page (the last one used, the dashboard, or the files page
    // without a file), placement restored, start-up wizard at the first launch, navigation bar laid out.
    void FormShow();
    // Close: saves the placement, then with a work file open offers the backup that is due.
    void FormClose();
    // Stops accepting dropped files.
    void FormDestroy();
    // Key preview, before the focused control gets the key: Enter and Escape drive the password panel
    // or the edit panel of the active page.
    void FormKeyDown(int key);
    // Files dropped on the window: work files (".vl4", ".bk3", ".bbk") join the known files of the
    // local disk; other files are refused with a message. Nothing is opened or copied.
    void WMDropFiles(const QStringList& paths);
    // Asks whether a newer version is published (unless CONFIGURATION/VerifAutoMajEnLigne is off) and
    // then shows the update window "WebUpdateWizard".
    void checkForUpdate();
    // The update window "WebUpdateWizard" offering that version (not modal).
    void showUpdateOffer(const UpdateOffer& offer);
    // Set when the user refused to rename the earlier data folder: the program ends after start-up.
    bool quitRequested = false;

    // The open work file, its path and the settings file belong to the store's context, which the
    // window owns and installs while it lives; these names reach them as before.
    WorkFileContext workFile;
    SqliteConnection& DB = workFile.DB;
    SqliteConnection& DB_Preview = workFile.DB_Preview;
    QString& db_path = workFile.db_path;
    SettingsFile*& fichierPreferences = workFile.fichierPreferences;
    // Editing state of the page panels: empty, "ajout" or "modif".
    QString etatEditionDonnees;
    // Days by which the current reference period was extended; written, read by nobody.
    int allongementPeriodeDeReference = 0;
    // Days and hours of the contract template applied to the contract being entered.
    int contratModeleActifNbreJours = 0;
    int contratModeleActifNbreHeures = 0;
    // Id of the employee being dragged from the staff grid; 0 when none.
    int employeIdDnd = 0;
    // Rows of cells that feed the report data sets, and the name of the report being printed.
    QList<QStringList> Master;
    QList<QStringList> Master2;
    QString typeExport;
    // Highlight colours of the themes; nothing assigns them, so they stay black.
    QColor texteSurbrillanceOK = Qt::black;
    QColor texteSurbrillanceHS = Qt::black;

    // The open dialog, whose file name names the open work file; the save dialog; the backup copy's
    // save dialog; the colour dialog.
    FileDialogState OpenDialog;
    FileDialogState SaveDialog;
    FileDialogState sdCopieSauvegarde;
    ColorDialogState ColorDialog;
    // Default places: the cloud folders' candidates, the earlier product's default work file beside the
    // program and the default work file in the data folder.
    QString dossierDropboxParDefaut;
    QString dossierGoogleDriveParDefaut;
    QString ancienFichierTravailParDefaut;
    QString fichierTravailParDefaut;

    // The page control (tabs hidden; pages are switched by code) and its pages, indices 0 to 10.
    QTabWidget* pageControl = nullptr;
    QWidget* pageFichiers = nullptr;
    QWidget* pageTableauDeBord = nullptr;
    QWidget* pageEmployeurs = nullptr;
    QWidget* pageContrats = nullptr;
    QWidget* pageFrais = nullptr;
    QWidget* pageSecuriteSociale = nullptr;
    QWidget* pageConges = nullptr;
    QWidget* pageFiscalite = nullptr;
    QWidget* pagePoleEmploi = nullptr;
    QWidget* pageManager = nullptr;
    QWidget* pageDroitsVoisins = nullptr;

    // Sets the caption: product, version and the file's name; " - Aucun fichier ouvert..." for an empty path.
    void setFileCaption(const QString& path);
    // Show handler of the files page.
    void pageFichiersShow(QObject* sender = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The context installed before this window, given back when it goes.
    WorkFileContext* m_previousWorkFile = nullptr;
    void installKeyPreview();
    void prepareDataFolder(const QString& documents);
    void openSettingsFile();
    void moveEarlierWorkFile();
    void showFirstPage();
    bool m_shown = false;

    void createPages();
    // Each page runs its show handler when page activation makes it visible.
    void wirePageShowHandlers();
    // Gives the page grids that keep their column widths between runs their memory in the settings
    // file, which gives back the widths saved in an earlier run.
    void restoreGridWidths();

    std::unique_ptr<SettingsFile> m_preferences;
};

extern TForm1* Form1;
