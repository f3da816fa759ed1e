/*
 * Tests the life of a work file as a user sees it: the first-launch wizard creating, generating or
 * converting a file; the files page previewing, opening, closing, backing up and locking one; and
 * the dashboard showing whichever file is open. WorkFileStory adds helpers that read the settings
 * file, build paths in the temporary documents folder, click an entry of the files list and check
 * that the main window shows a given file on its dashboard. Files are prepared through the fixture
 * before startProgram, and each dialog's answer is registered through onNextModal or the scripted
 * interaction before the click that opens it.
 */
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "platform/circular_gauge.h"
#include "platform/grid.h"
#include "platform/html_list_box.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/legacy_files.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QBarSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

// Helpers shared by the work-file stories; all of them go through the global main window, so they
// work only while the program's windows exist.
class WorkFileStory : public UserStory {
protected:
    // The settings file the main window holds; reading and writing it before startProgram sets up
    // what the program finds at start.
    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    QString dataFolder(const QString& name = {}) const {
        // With an empty name this returns the folder itself with no trailing slash, which the
        // sample-path label is compared to; with a name it is a file inside that folder.
        return homePath(QStringLiteral("Documents/Velmora") + (name.isEmpty() ? QString() : u'/' + name));
    }

    // A click on the files page's list item showing that file.
    static void clickListedFile(const QString& path) {
        auto* list = find<HtmlListBox>("listeDesFichiers");
        // rowOfValue gives a negative row when the path is not listed; the ASSERT then leaves this
        // helper before any click.
        const int row = list->rowOfValue(path);
        ASSERT_GE(row, 0) << path.toStdString() << " is not listed";
        // The click lands at the centre of the item's rectangle in viewport coordinates, where a
        // user's mouse would press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
        settle();
    }

    static void expectDashboardWithFile(const QString& path) {
        // A file counts as shown only when it is the open database, the dashboard page is current
        // and the window title ends with its bare file name.
        EXPECT_EQ(Form1->db_path, path);
        EXPECT_TRUE(Form1->DB.isOpen());
        EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
        EXPECT_TRUE(Form1->windowTitle().endsWith(" - " + QFileInfo(path).fileName()));
    }
};

// Fills in the wizard's three new-file pages at first launch and expects the file created in the
// documents folder, its dashboard shown and the wizard hidden.
TEST_F(WorkFileStory, AtTheFirstLaunchTheWizardCreatesANewWorkFileAndShowsItsDashboard) {
    startProgramFirstTime();
    ASSERT_TRUE(find<TForm17>("Form17")->isVisible());

    click("W7TaskItem1");
    typeInto("NewFileFirstName", "Camille");
    typeInto("NewFileLastName", "Dupont");
    chooseItem("NewFileJob", "Technicien");
    // The allowance is typed with a decimal comma, as a French user writes it.
    typeInto("NewFileAllocation", "52,30");
    click("bttnNewEtape2");
    click("bttnNewEtape3");
    // The apostrophe and ampersand are kept as typed: the expected path below uses the same name
    // plus the extension.
    typeInto("NewFileFilename", "Carriere d'Anne & co");
    // "Renseigner le profil" is the answer: the profile window opens on the new file.
    bool profileShown = false;
    // Registered before the click, because the profile window opens modally from inside that
    // click.
    onNextModal([&](QWidget* dialog) {
        profileShown = dialog->objectName() == "Form18";
        dialog->close();
    });
    click("AdvGlowButton2");

    const QString path = dataFolder("Carriere d'Anne & co.vl4");
    expectDashboardWithFile(path);
    EXPECT_TRUE(profileShown);
    EXPECT_FALSE(find<TForm17>("Form17")->isVisible());
    // The stored last and first names are joined with a space, last name first.
    EXPECT_EQ(readValue(path, "SELECT u_nom || ' ' || u_prenom FROM utilisateur WHERE u_id = 1"),
              "Dupont Camille");
    EXPECT_EQ(readValue(path, "SELECT u_emploi_id FROM utilisateur WHERE u_id = 1"), 3);
    // Rights from today: the first period runs one year, both ends included.
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->currentText(), "Période du 12/12/2026 au 11/12/2027");
    // No password was set, so the new file is not locked.
    EXPECT_EQ(readValue(path, "SELECT f_locked FROM file WHERE f_id = 1"), 0);
    // The new file becomes the remembered file for the next start.
    EXPECT_EQ(settings().readString("FICHIER", "Path", ""), path);
}

// Generates the demonstration file from the wizard's third task, expects it marked as a demo in
// its file table and filled with contracts.
TEST_F(WorkFileStory, AtTheFirstLaunchTheWizardGeneratesTheDemonstrationFile) {
    startProgramFirstTime();

    click("W7TaskItem3");
    EXPECT_EQ(find<QLabel>("SamplePath")->text(), dataFolder());
    chooseItem("cbFichiersDemoType", "Artiste et Technicien");
    typeInto("SampleFilename", "Exemple");
    click("generateButton");

    const QString path = dataFolder("Exemple.vl4");
    expectDashboardWithFile(path);
    EXPECT_EQ(readValue(path, "SELECT f_demo FROM file WHERE f_id = 1"), 1);
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->currentText(), "Période du 16/05/2026 au 15/05/2027");
    EXPECT_GT(readValue(path, "SELECT COUNT(*) FROM contrats").toInt(), 0);
}

// An older work file, renamed to the earlier product's extension, must be found at first launch
// and opened as a converted copy while the original stays byte-for-byte the same.
TEST_F(WorkFileStory, AtTheFirstLaunchTheWizardOffersTheEarlierProductsFileAndOpensItsCopy) {
    // A work file of the earlier SQLite release: no proposals table yet.
    const QString made = createWorkFile({.fileName = "Ancien.vl4", .lastName = "Ancien"});
    // The fixture leaves the new file open, so it is closed before a second connection alters it.
    Form1->DB.close();
    {
        SqliteConnection file;
        ASSERT_TRUE(file.open(made));
        // Dropping the proposals table gives the file the earlier release's schema.
        ASSERT_EQ(file.exec("DROP TABLE propositions;"), SQLITE_OK);
    }
    ASSERT_TRUE(QFile::rename(made, dataFolder("Brenk.bk3")));
    // The original's bytes are kept so the end of the test can prove the conversion wrote only to
    // the copy.
    const QByteArray earlier = fileBytes(dataFolder("Brenk.bk3"));
    startProgramFirstTime();

    // The label shows the found file's name in lower case.
    EXPECT_EQ(find<QLabel>("OldFileLbl")->text(), "brenk.bk3");
    click("AdvGlowButton3");

    // The copy keeps the base name and takes the current extension, beside the original.
    expectDashboardWithFile(dataFolder("Brenk.vl4"));
    EXPECT_EQ(readValue(dataFolder("Brenk.vl4"), "SELECT u_nom FROM utilisateur"), "Ancien");
    EXPECT_EQ(fileBytes(dataFolder("Brenk.bk3")), earlier);
    EXPECT_FALSE(find<TForm17>("Form17")->isVisible());
}

// Two files exist, and the second one created is open at start; the first is previewed and opened
// from the files page, then closed.
TEST_F(WorkFileStory, TheFilesPageOpensAListedFileAndClosesIt) {
    const QString first = createWorkFile({.fileName = "Premier.vl4", .lastName = "Martin"});
    const QString second = createWorkFile({.fileName = "Second.vl4"});
    // Written before start-up; the assertion after startProgram checks that the program then
    // starts on the second file.
    settings().writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    ASSERT_EQ(Form1->db_path, second);

    click("bttnFichiers");
    clickListedFile(first);
    // A single click only previews: the group title and the preview name the clicked file before
    // it is opened.
    EXPECT_EQ(find<QGroupBox>("pnlFichiersEnCours")->title(), "Aperçu rapide de : Premier.vl4");
    EXPECT_TRUE(find<QLabel>("lblFichiersApercu")->text().startsWith("Camille Martin"));
    // This button opens the previewed file.
    click("AdvMetroButton5");
    expectDashboardWithFile(first);
    EXPECT_EQ(settings().readInteger("CONFIGURATION", "LastTabUsed", 0), 1);

    // Closing leaves no open database, clears the remembered path, returns to the files page and
    // titles the window with the no-file text.
    click("bttnFichiers");
    click("bttnFichiersClose");
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_FALSE(Form1->DB.isOpen());
    EXPECT_EQ(settings().readString("FICHIER", "Path", "?"), "");
    EXPECT_TRUE(Form1->windowTitle().endsWith(" - Aucun fichier ouvert..."));
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    // Both files stay known, neither shown as the open one.
    EXPECT_EQ(find<HtmlListBox>("listeDesFichiers")->count(), 2);
}

// The dashboard on screen is the page the wizard's file lands on: it shows that file at once.
TEST_F(WorkFileStory, OnAFilesDashboardTheWizardOpensOrCreatesAnotherOneShownAtOnce) {
    // This file's own rights start gives a period that differs from the one a new file gets from
    // the fixed clock.
    const QString other = createWorkFile({.fileName = "Autre.vl4", .rightsStart = QDate(2026, 3, 2)});
    const struct {
        const char* task;
        const char* period;
    } cases[] = {
        {"Ouvrir", "Période du 02/03/2026 au 01/03/2027"},
        {"Créer le fichier", "Période du 12/12/2026 au 11/12/2027"},
    };
    // The counter gives each round's demonstration file a name of its own.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        makeDemonstrationFile(QStringLiteral("Exemple%1.vl4").arg(index++));
        // Asks for the wizard at start, so it opens over the dashboard already showing the
        // demonstration file.
        settings().writeBool("ASSISTANT", "Afficher", true);
        startProgram();
        ASSERT_TRUE(find<TForm17>("Form17")->isVisible());
        ASSERT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
        // More than the title row, so the demonstration file's data are on screen before the
        // wizard acts.
        ASSERT_GT(find<Grid>("grilleTDB")->rowCount(), 1);

        if (QString::fromUtf8(c.task) == "Ouvrir") {
            // The open-file answer is registered before the click that asks for a file.
            scripted.expectOpenFile(other);
            click("W7TaskItem2");
            expectDashboardWithFile(other);
        } else {
            click("W7TaskItem1");
            click("bttnNewEtape2");
            click("bttnNewEtape3");
            typeInto("NewFileFilename", "Nouveau");
            // The profile window that opens after creation is closed at once.
            onNextModal([](QWidget* profile) { profile->close(); });
            click("AdvGlowButton2");
            expectDashboardWithFile(dataFolder("Nouveau.vl4"));
        }
        auto* periods = find<QComboBox>("cbArchivesLibelle");
        // A single period and a title-only grid prove the dashboard now shows the new file, with
        // nothing left from the demonstration file.
        EXPECT_EQ(periods->count(), 1);
        EXPECT_EQ(periods->currentText(), QString::fromUtf8(c.period));
        EXPECT_EQ(find<Grid>("grilleTDB")->rowCount(), 1);
    }
}

// Closing the demonstration file must empty the contracts grid and its combos, the dashboard
// calendar, gauge, period list and chart series.
TEST_F(WorkFileStory, AClosedFileLeavesNothingOfItsOwnOnTheContractsPageAndTheDashboard) {
    makeDemonstrationFile();
    startProgram();
    // ASSERTs first confirm there was something to clear, so the checks after closing cannot pass
    // on a page that was always empty.
    ASSERT_FALSE(find<PlannerCalendar>("pcTDB")->markedDates().isEmpty());
    ASSERT_GT(find<CircularGauge>("praCircularProgress")->value(), 0);
    showPage("tbContrats");
    ASSERT_GT(find<Grid>("grilleContrats")->rowCount(), 2);

    click("bttnFichiers");
    click("bttnFichiersClose");

    showPage("tbContrats");
    const Grid& contracts = *find<Grid>("grilleContrats");
    // Two rows remain after closing, and the cell read here must be blank.
    EXPECT_EQ(contracts.rowCount(), 2);
    EXPECT_EQ(contracts.cell(14, 1), "");
    for (const char* combo : {"cbContratsEmployeur", "comboContratsEmployeursTri", "cbContratsEmploi"})
        EXPECT_EQ(find<QComboBox>(combo)->count(), 0) << combo;

    showPage("tbTableauDeBord");
    EXPECT_TRUE(find<PlannerCalendar>("pcTDB")->markedDates().isEmpty());
    EXPECT_EQ(find<CircularGauge>("praCircularProgress")->value(), 0);
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->count(), 0);
    // Series13 belongs to a dashboard chart and must hold no points after closing.
    EXPECT_EQ(Form1->Series13->count(), 0);
}

// Before the demonstration file replaces the open one on screen, a copy of that file is offered.
TEST_F(WorkFileStory, TheDemonstrationFileIsMadeAfterACopyOfTheOpenFile) {
    // Opens the wizard from the files page while a file is open and generates the demonstration
    // file.
    const QString open = createWorkFile({.fileName = "Mien.vl4"});
    settings().writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    click("bttnFichiers");

    bool offered = false;
    onNextModal([&](QWidget*) {
        click("W7TaskItem3");
        // The copy option must be both offered and already ticked.
        offered =
            find<QCheckBox>("cbFichierDemo")->isEnabled() && find<QCheckBox>("cbFichierDemo")->isChecked();
        typeInto("SampleFilename", "Exemple");
        click("generateButton");
    });
    click("bttnFichiersNew");

    EXPECT_TRUE(offered);
    // The copy is named by prefixing the open file's name and must equal it byte for byte.
    EXPECT_EQ(fileBytes(dataFolder("Copie de Mien.vl4")), fileBytes(open));
    expectDashboardWithFile(dataFolder("Exemple.vl4"));
}

// Backs the open file up through the files page's top bar, then locks it with an empty password
// and checks that the next start asks for the password.
TEST_F(WorkFileStory, TheTopBarBacksTheFileUpAndLocksIt) {
    const QString path = createWorkFile();
    settings().writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    click("bttnFichiers");

    // Both answers are registered before the backup click; a registered answer left unused fails
    // the test at TearDown.
    const QString copy = homePath("Copie.vl4");
    scripted.expectSaveFile(copy);
    scripted.expectInformation("La sauvegarde de votre fichier a été effectuée.");
    click("bttnFichiersBackup");
    // Only sizes are compared between the backup and the open file.
    EXPECT_EQ(fileBytes(copy).size(), fileBytes(path).size());
    // The backup date shown comes from the fixed clock.
    EXPECT_EQ(find<QLabel>("lblFichiersDateSauvegarde")->text(), "Copie effectuée le 12/12/2026.");

    click("bttnFichiersPassword");
    EXPECT_EQ(find<QLabel>("Label24")->text(), "Activer le verrouillage...");
    click("AdvMetroButton9");
    // No password was ever set: the empty field is the right one.
    click("bttnSecurityLock");
    // The lock is stored in the file itself, so it survives a restart.
    EXPECT_EQ(readValue(path, "SELECT f_locked FROM file WHERE f_id = 1"), 1);
    EXPECT_FALSE(find<QWidget>("ProtectionPopup")->isVisible());

    // Starting again on the same home shows the password panel first.
    startProgram();
    EXPECT_TRUE(find<QWidget>("pnlPassword")->isVisible());
}

} // namespace

// Opens a database of the earlier product listed in the settings, answers yes to converting and to
// opening the new file, and expects the converted copy on the dashboard with the original left
// untouched.
TEST_F(WorkFileStory, TheFilesPageOpensADatabaseOfTheEarlierProductConvertedOnItsDashboard) {
    createWorkFile({.fileName = "Actuel.vl4"});
    const QString legacy = homePath("travail.bbk");
    ASSERT_EQ(createLegacyDatabase(legacy, 2, legacyFixtureRows(2)), "");
    const QByteArray legacyBytes = fileBytes(legacy);
    // An entry in the Files section is what makes the files page list this path; its value is a
    // date and time.
    settings().writeString("Files", legacy, "01/01/2026 10:00:00");
    settings().writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();

    click("bttnFichiers");
    clickListedFile(legacy);
    EXPECT_TRUE(find<QLabel>("lblFichiersApercu")->text().startsWith("Ce fichier, issu de Brenk 2,"));
    // The two questions are expected in this order, both answered yes.
    scripted.expectQuestion(MessageAnswer::Yes, "Ce fichier est issu de Brenk 2.");
    scripted.expectQuestion(MessageAnswer::Yes, "Souhaitez-vous ouvrir le nouveau fichier maintenant ?");
    click("AdvMetroButton5");

    // The converted file is written beside the original with the current extension.
    const QString converted = homePath("travail.vl4");
    expectDashboardWithFile(converted);
    EXPECT_EQ(fileBytes(legacy), legacyBytes);
    click("bttnFichiers");
    EXPECT_EQ(find<QGroupBox>("pnlFichiersEnCours")->title(), "Aperçu rapide de : travail.vl4");
    const QString preview = find<QLabel>("lblFichiersApercu")->text();
    EXPECT_TRUE(preview.startsWith("Hélène Lefèvre")) << preview.toStdString();
    // The preview of the converted file names the person from the earlier database and ends with
    // its contract count.
    EXPECT_TRUE(preview.endsWith("Contrats : 4")) << preview.toStdString();
}
