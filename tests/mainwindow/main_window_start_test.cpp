/*
 * Tests the main window's start sequence on the fixture's Form1 and its settings file. Each test
 * arranges files in the test home, usually inside the callback that restartProgram runs before
 * starting again, then checks paths, dialogs, settings, pages and window placement. Each scripted
 * message box is declared with expectWarning, expectQuestion or expectInformation before the step
 * that shows it, and verifyAllAnswered fails if one of them never came. The writeFile and
 * fileContent helpers work on raw bytes, so a settings file can be compared byte for byte with
 * what was written. The LAUNCHES/Counter value rises by one at each start, which lets a test tell
 * a kept settings file from one started anew.
 */
#include "app/application_windows.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/update_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"
#include "pages/window_placement.h"
#include "support/app_fixture.h"
#include "support/loopback_http_server.h"
#include "support/navigation_states.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

namespace {

class MainWindowStartTest : public AppFixture {
protected:
    // Goes through Form1 at each call instead of holding on to one settings object.
    static SettingsFile& settings() { return *Form1->fichierPreferences; }
    // The settings path that the first start is expected to use, under the fixture's home.
    QString settingsPath() const { return homePath(".config/Velmora/preferences.ini"); }

    // Creates missing parent folders first, so a file can be placed where the program has made no
    // folder yet, such as programme/ or Documents/Brenk/. The ASSERT_TRUE inside this void helper
    // returns only from the helper, so a failed open skips the write without stopping the calling
    // test.
    static void writeFile(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one; the failed-move test relies on this when no data folder exists.
    static QByteArray fileContent(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(MainWindowStartTest, TheFirstStartPreparesPathsDialogsAndTheSettingsFile) {
    EXPECT_TRUE(QFileInfo(homePath("Documents/Velmora")).isDir());
    EXPECT_EQ(Form1->fichierPreferences->path(), settingsPath());
    EXPECT_EQ(settings().readString("CONFIGURATION", "VersionBrenk", ""), "4");
    EXPECT_EQ(settings().readInteger("LAUNCHES", "Counter", 0), 1);
    EXPECT_EQ(Form1->fichierTravailParDefaut, homePath("Documents/Velmora/Velmora.vl4"));
    EXPECT_EQ(Form1->ancienFichierTravailParDefaut, homePath("programme/brenk.bbk"));
    EXPECT_EQ(Form1->dossierGoogleDriveParDefaut, homePath("Google Drive"));
    EXPECT_TRUE(Form1->dossierDropboxParDefaut.isEmpty());
    // The open dialog accepts the current format and the earlier ones, while the save and
    // backup-copy dialogs accept only the current format.
    EXPECT_EQ(Form1->OpenDialog.filter,
              "Fichiers Velmora et Brenk (*.vl4 *.bk3 *.bbk);;Fichiers Velmora 4 (*.vl4);;"
              "Fichiers Brenk 3 (*.bk3);;Fichiers Brenk 2 et 1 (*.bbk)");
    for (const FileDialogState* dialog : {&Form1->OpenDialog, &Form1->SaveDialog, &Form1->sdCopieSauvegarde})
        EXPECT_EQ(dialog->defaultExtension, "vl4");
    EXPECT_EQ(Form1->SaveDialog.filter, "Fichiers Velmora 4 (*.vl4)");
    EXPECT_EQ(Form1->sdCopieSauvegarde.filter, "Fichiers Velmora 4 (*.vl4)");
    EXPECT_TRUE(Form1->acceptDrops());

    // The last Dropbox folder found wins.
    QDir().mkpath(homePath("Dropbox"));
    QDir().mkpath(homePath("Documents/My Dropbox"));
    // A restart with no callback, so the second start sees both Dropbox candidates; it also raises
    // the launch counter from 1 to 2.
    restartProgram();
    EXPECT_EQ(Form1->dossierDropboxParDefaut, homePath("Documents/My Dropbox"));
    EXPECT_EQ(settings().readInteger("LAUNCHES", "Counter", 0), 2);
}

// A config.ini beside the program replaces the settings at start and is removed only once its
// content has been copied.
TEST_F(MainWindowStartTest, ConfigIniBesideTheProgramReplacesTheSettingsOnlyOnceCopied) {
    const QString configIni = homePath("programme/config.ini");
    // The callback runs before the new start, so the program finds config.ini while it starts.
    restartProgram([&] { writeFile(configIni, "[CONFIGURATION]\nVersionBrenk=4\n[TEST]\nMarque=ancien\n"); });
    EXPECT_EQ(settings().readString("TEST", "Marque", ""), "ancien");
    EXPECT_FALSE(QFile::exists(configIni));

    // A settings file that cannot be written: the copy fails and config.ini stays for the next start;
    // the user is told the settings will not be kept.
    restartProgram([&] {
        writeFile(configIni, "[TEST]\nMarque=encore\n");
        // Putting a folder at the settings path makes the copy of config.ini fail to write.
        ASSERT_TRUE(QFile::remove(settingsPath()));
        ASSERT_TRUE(QDir().mkpath(settingsPath()));
        scripted.expectWarning("ne peut pas être enregistré");
    });
    scripted.verifyAllAnswered();
    EXPECT_TRUE(QFile::exists(configIni));
    // The leftover config.ini must still hold exactly the bytes that were written, ready for the
    // next start.
    EXPECT_EQ(fileContent(configIni), "[TEST]\nMarque=encore\n");
}

// A settings file of megabytes is left as it is and the session runs on the defaults; integers no
// setting can mean read as their default.
TEST_F(MainWindowStartTest, HostileSettingsLeaveTheStartOnItsDefaults) {
    // The header keeps a valid version 4, so only the size (5 MiB of 'C' after Icons=) stands out.
    QByteArray huge = "[CONFIGURATION]\nVersionBrenk=4\n[MENU]\nIcons=";
    huge.append(5 * 1024 * 1024, 'C');
    restartProgram([&] {
        writeFile(settingsPath(), huge);
        scripted.expectWarning("trop volumineux");
    });
    scripted.verifyAllAnswered();
    // The window is shown and then closed, so both the start and the placement saving on close are
    // checked against the oversized file.
    Form1->show();
    EXPECT_EQ(fileContent(settingsPath()), huge);
    EXPECT_EQ(settings().readString("CONFIGURATION", "VersionBrenk", ""), "4");
    // A counter of 1 means the session started as if no settings file existed.
    EXPECT_EQ(settings().readInteger("LAUNCHES", "Counter", 0), 1);
    Form1->close();
    EXPECT_EQ(fileContent(settingsPath()), huge);

    restartProgram([&] {
        // Every value is the int maximum or minimum, to check that the counter and the placement
        // do not take these extremes as they are.
        writeFile(settingsPath(), "[CONFIGURATION]\nVersionBrenk=4\n[LAUNCHES]\nCounter=2147483647\n"
                                  "[Form1]\nState=Normal\nLeft=2147483647\nTop=-2147483648\n"
                                  "Width=2147483647\nHeight=-2147483648\n");
    });
    Form1->show();
    EXPECT_EQ(settings().readInteger("LAUNCHES", "Counter", 0), 2);
    const QRect available = Form1->screen()->availableGeometry();
    // Despite those values, the window's top-left lands in the screen's free area and its size is
    // no smaller than its minimum.
    EXPECT_TRUE(available.contains(Form1->geometry().topLeft()));
    EXPECT_GE(Form1->width(), Form1->minimumWidth());
    EXPECT_GE(Form1->height(), Form1->minimumHeight());
}

// Only a file whose CONFIGURATION/VersionBrenk is "4" is kept; with version 3 or no version,
// TEST/Marque disappears and Counter restarts at 1 instead of 7 + 1 = 8. In every case the
// resulting file carries version 4 and Demarrage "1".
TEST_F(MainWindowStartTest, ASettingsFileOfAnotherFormatStartsAnew) {
    const struct {
        const char* name;
        QByteArray content;
        bool kept;
    } cases[] = {
        {"version 3", "[CONFIGURATION]\nVersionBrenk=3\n[TEST]\nMarque=1\n[LAUNCHES]\nCounter=7\n", false},
        {"no version", "[TEST]\nMarque=1\n[LAUNCHES]\nCounter=7\n", false},
        {"version 4", "[CONFIGURATION]\nVersionBrenk=4\n[TEST]\nMarque=1\n[LAUNCHES]\nCounter=7\n", true},
    };
    for (const auto& c : cases) {
        // Names the case in any failure message from this iteration.
        SCOPED_TRACE(c.name);
        restartProgram([&] { writeFile(settingsPath(), c.content); });
        EXPECT_EQ(settings().valueExists("TEST", "Marque"), c.kept);
        EXPECT_EQ(settings().readInteger("LAUNCHES", "Counter", 0), c.kept ? 8 : 1);
        EXPECT_EQ(settings().readString("CONFIGURATION", "VersionBrenk", ""), "4");
        EXPECT_EQ(settings().readString("CONFIGURATION", "Demarrage", ""), "1");
    }
}

// The data folder is removed so that only the earlier Brenk folder holds the work file. Answering
// No sets quitRequested and leaves the file where it was; answering Yes moves it into the new
// folder.
TEST_F(MainWindowStartTest, AnEarlierBrenkFolderIsRenamedOnlyWhenTheUserAgrees) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        const bool agreed = answer == MessageAnswer::Yes;
        SCOPED_TRACE(agreed ? "Yes" : "No");
        restartProgram([&] {
            ASSERT_TRUE(QDir(homePath("Documents/Velmora")).removeRecursively());
            writeFile(homePath("Documents/Brenk/Travail.bk3"), "travail");
            scripted.expectQuestion(answer,
                                    "le dossier 'Brenk', pouvant contenir des fichiers de travail, sera "
                                    "renommé en 'Velmora'");
        });
        // The rename question is shown with the information icon, not the question icon.
        EXPECT_EQ(scripted.lastCall()->icon, MessageIcon::Information);
        EXPECT_EQ(Form1->quitRequested, !agreed);
        EXPECT_EQ(QFile::exists(homePath("Documents/Velmora/Travail.bk3")), agreed);
        EXPECT_EQ(QFile::exists(homePath("Documents/Brenk/Travail.bk3")), !agreed);
    }
}

// A local HTTP server answers the update check, and VELMORA_UPDATE_URL points the program at it;
// the served version is high enough for the update window to offer it.
TEST_F(MainWindowStartTest, ANewerVersionIsOfferedUnlessTheCheckIsTurnedOff) {
    LoopbackHttpServer server;
    server.respond("/Appcast_Velmora.inf", 200,
                   "version=999.0\nurl=https://downloads.example/velmora\nnotes=Corrections.\n");
    qputenv("VELMORA_UPDATE_URL", server.url("/Appcast_Velmora.inf").toString().toUtf8());

    restartProgram();
    // Exactly one request per start that checks for updates.
    EXPECT_EQ(server.requests().size(), 1);
    auto* wizard = Form1->findChild<UpdateWindow*>("WebUpdateWizard");
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    // The download button hands the served url to the desktop, which the scripted layer records as
    // an OpenOnDesktop call.
    wizard->downloadButton()->click();
    const auto openings = scripted.calls(InteractionKind::OpenOnDesktop);
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings.first().text, "https://downloads.example/velmora");

    // Turned off before the restart; afterwards the request count stays at 1 and no update window
    // exists.
    settings().writeString("CONFIGURATION", "VerifAutoMajEnLigne", "0");
    restartProgram();
    // Emptied after the second start, so the variable does not point later starts at this server.
    qputenv("VELMORA_UPDATE_URL", "");
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(Form1->findChild<UpdateWindow*>("WebUpdateWizard"), nullptr);
}

// The last work file is reopened only when Demarrage is "1" and the file still exists.
TEST_F(MainWindowStartTest, TheLastWorkFileIsReopenedWhenAskedAndPresent) {
    const struct {
        const char* name;
        const char* demarrage;
        bool removeFile;
        bool reopened;
    } cases[] = {
        {"asked", "1", false, true},
        {"not asked", "0", false, false},
        {"missing file", "1", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, so the title suffix identifies the file reopened in
        // that case.
        const QString path = createWorkFile({.fileName = QStringLiteral("%1.vl4").arg(c.name)});
        restartProgram([&] {
            if (c.removeFile) {
                ASSERT_TRUE(QFile::remove(path));
            }
        });
        // Written after the restart but before show(), so it is show() that applies the setting.
        settings().writeString("CONFIGURATION", "Demarrage", c.demarrage);
        Form1->show();

        if (c.reopened) {
            EXPECT_EQ(Form1->db_path, path);
            EXPECT_TRUE(Form1->windowTitle().endsWith(QStringLiteral(" - %1.vl4").arg(c.name)));
            EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
            EXPECT_EQ(highlightedNavigationButtons(), QStringList{"tbTableauDeBord"});
            EXPECT_TRUE(Form1->bttnAddEverything->isHidden());
            // The profile of the file (a woman) shows on the profile button.
            EXPECT_EQ(Form1->tbProfil->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
                      toolbarPictures().picture("FEMALE").convertToFormat(QImage::Format_ARGB32));
        } else {
            // With no file open, db_path holds only the extension.
            EXPECT_EQ(Form1->db_path, ".vl4");
            EXPECT_TRUE(Form1->windowTitle().endsWith(" - Aucun fichier ouvert..."));
            EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
            EXPECT_TRUE(highlightedNavigationButtons().isEmpty());
            // With no navigation button highlighted, the files button picture takes the highlight
            // colour.
            EXPECT_EQ(Form1->bttnFichiersPictureColour, navigationHighlight);
            EXPECT_FALSE(Form1->bttnAddEverything->isHidden());
        }
        // The print button is visible only when a file was reopened.
        EXPECT_TRUE(Form1->bttnImpressions->isHidden() == !c.reopened);
        EXPECT_FALSE(Form1->pnlTB->isHidden());
    }
}

// LastTabUsed values 3 and 7 name valid pages, and 0 is the files page. The values 11, -1 and
// "contrats" are out of range or not numbers, so they fall back to the dashboard.
TEST_F(MainWindowStartTest, TheLastPageUsedOpensWhenAskedAndValid) {
    const struct {
        const char* lastTab;
        // A pointer to a TForm1 page member, read through Form1->*c.page.
        QWidget* TForm1::*page;
        const char* highlightedButton;
        bool newButton;
    } cases[] = {
        {"3", &TForm1::pageContrats, "tbContrats", true},
        {"7", &TForm1::pageFiscalite, "tbFiscalite", false},
        {"0", &TForm1::pageFichiers, nullptr, true},
        {"11", &TForm1::pageTableauDeBord, "tbTableauDeBord", false},
        {"-1", &TForm1::pageTableauDeBord, "tbTableauDeBord", false},
        {"contrats", &TForm1::pageTableauDeBord, "tbTableauDeBord", false},
    };
    // One work file, created once, serves all the restarts.
    createWorkFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastTab);
        restartProgram();
        settings().writeBool("CONFIGURATION", "OpenLastTab", true);
        settings().writeString("CONFIGURATION", "LastTabUsed", c.lastTab);
        Form1->show();
        EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->*c.page);
        EXPECT_EQ(highlightedNavigationButtons(),
                  c.highlightedButton ? QStringList{c.highlightedButton} : QStringList());
        // The files picture is at rest while another button is highlighted, and takes the
        // highlight colour otherwise.
        EXPECT_EQ(Form1->bttnFichiersPictureColour,
                  c.highlightedButton ? filesPictureAtRest : navigationHighlight);
        EXPECT_EQ(Form1->bttnAddEverything->isHidden(), !c.newButton);
    }
}

// With a password, LastTabUsed is ignored and the dashboard shows the password panel with the top
// and navigation bars hidden.
TEST_F(MainWindowStartTest, ALockedFileAlwaysStartsOnItsPasswordPanel) {
    createWorkFile({.password = "Secret"});
    restartProgram();
    settings().writeBool("CONFIGURATION", "OpenLastTab", true);
    settings().writeInteger("CONFIGURATION", "LastTabUsed", 3);
    Form1->show();

    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
    EXPECT_FALSE(Form1->pnlPassword->isHidden());
    EXPECT_TRUE(Form1->pnlTop->isHidden());
    EXPECT_TRUE(Form1->pnlTB->isHidden());
    // The panel covers its whole page, whatever the window's size.
    for (const QSize size : {QSize(1000, 700), QSize(1500, 1000)}) {
        Form1->resize(size);
        // Runs the posted resize and layout events before the panel's geometry is read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Form1->pnlPassword->geometry(), Form1->pageTableauDeBord->rect());
    }

    // The right password hides the panel and brings the bars back without leaving the dashboard.
    Form1->editPassword->setText("Secret");
    Form1->bttnPassword->click();
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    EXPECT_FALSE(Form1->pnlTop->isHidden());
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
}

// On show, the earlier default work file is copied to the new default path and removed from the
// install folder, and FICHIER/Path is set to the new path.
TEST_F(MainWindowStartTest, TheEarlierDefaultWorkFileMovesToTheDataFolder) {
    const QString earlier = homePath("programme/brenk.bbk");
    writeFile(earlier, "ancien");
    scripted.expectInformation("Un fichier de travail existe dans le dossier d'installation du logiciel.");
    scripted.expectInformation("La copie est terminée.");
    // The copy keeps the earlier product's format, which the opening refuses with its message.
    scripted.expectWarning("n'est pas reconnu");
    // No restart is needed: the move happens when the window is shown.
    Form1->show();

    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_EQ(fileContent(Form1->fichierTravailParDefaut), "ancien");
    EXPECT_EQ(settings().readString("FICHIER", "Path", ""), Form1->fichierTravailParDefaut);
    // The opening refused the copied file, so nothing stays open.
    EXPECT_EQ(Form1->db_path, ".vl4");
}

// The move fails either because a work file already sits at the new path or because the data
// folder is missing. The question about deleting the earlier file, and the opening that follows
// it, come only when a work file is in place.
TEST_F(MainWindowStartTest, AFailedMoveOfTheEarlierFileDeletesItOnlyWhenAWorkFileIsInPlace) {
    const struct {
        const char* name;
        bool workFileInPlace;
        MessageAnswer answer;
        bool earlierKept;
    } cases[] = {
        {"in place, Yes", true, MessageAnswer::Yes, false},
        {"in place, No", true, MessageAnswer::No, true},
        {"no data folder", false, MessageAnswer::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartProgram();
        const QString earlier = homePath("programme/brenk.bbk");
        writeFile(earlier, "ancien");
        // A file at the new default path makes the move fail because its target is taken.
        if (c.workFileInPlace)
            writeFile(Form1->fichierTravailParDefaut, "mien");
        else
            ASSERT_TRUE(QDir(homePath("Documents/Velmora")).removeRecursively());
        scripted.expectInformation("Un fichier de travail existe");
        if (c.workFileInPlace) {
            scripted.expectQuestion(c.answer, "Souhaitez-vous supprimer l'ancien fichier ?");
            scripted.expectWarning("n'est pas reconnu");
        }
        Form1->show();

        EXPECT_EQ(QFile::exists(earlier), c.earlierKept);
        // The work file in place keeps its own content; with no data folder, fileContent gives an
        // empty array for the missing file.
        EXPECT_EQ(fileContent(Form1->fichierTravailParDefaut), c.workFileInPlace ? "mien" : "");
        EXPECT_EQ(settings().readString("FICHIER", "Path", ""), Form1->fichierTravailParDefaut);
        scripted.verifyAllAnswered();
        // Both files are removed so that the next case starts with neither.
        QFile::remove(earlier);
        QFile::remove(Form1->fichierTravailParDefaut);
    }
}

// Form17 shows at the very first start, not at the second, and again when ASSISTANT/Afficher is
// true.
TEST_F(MainWindowStartTest, TheWizardShowsAtTheFirstLaunchOrWhenAsked) {
    Form1->show();
    EXPECT_TRUE(Form17->isVisible());

    restartProgram();
    Form1->show();
    EXPECT_FALSE(Form17->isVisible());

    restartProgram();
    settings().writeBool("ASSISTANT", "Afficher", true);
    Form1->show();
    EXPECT_TRUE(Form17->isVisible());
}

TEST_F(MainWindowStartTest, ThePlacementIsSavedOnCloseAndRestoredAtTheNextStart) {
    // No placement yet: 1400 × 980, centred on the screen for the size the window shows with first,
    // as far as the screen's free area and the window's minimum size allow.
    const QSize initial = Form1->size().expandedTo(Form1->minimumSizeHint());
    Form1->show();
    const QSize screen = Form1->screen()->geometry().size();
    const QRect available = Form1->screen()->availableGeometry();
    // Compares the window's size with the wanted rectangle fitted into the free area, never below
    // the minimum size; the position is only required to lie within the free area.
    const auto expectPlacement = [&](const QRect& wanted) {
        const QRect fitted = fitIntoArea(wanted, available, Form1->minimumSize());
        EXPECT_EQ(Form1->size(), fitted.size());
        EXPECT_TRUE(available.contains(Form1->geometry().topLeft()));
    };
    // The origin centres the pre-show size on the whole screen, while the wanted size is 1400 ×
    // 980. For example, with initial 1200 × 800 on a 1920 × 1080 screen, the origin is (360, 140).
    expectPlacement(QRect(screen.width() / 2 - initial.width() / 2,
                          screen.height() / 2 - initial.height() / 2, 1400, 980));

    // A normal close writes State Normal and the exact rectangle.
    Form1->setGeometry(100, 120, 1200, 850);
    Form1->close();
    EXPECT_EQ(settings().readString("Form1", "State", ""), "Normal");
    EXPECT_EQ(settings().readInteger("Form1", "Left", 0), 100);
    EXPECT_EQ(settings().readInteger("Form1", "Top", 0), 120);
    EXPECT_EQ(settings().readInteger("Form1", "Width", 0), 1200);
    EXPECT_EQ(settings().readInteger("Form1", "Height", 0), 850);

    restartProgram();
    Form1->show();
    EXPECT_FALSE(Form1->isMaximized());
    expectPlacement(QRect(100, 120, 1200, 850));

    // Maximised: only the state is written; the next start maximises without the stored rectangle.
    Form1->showMaximized();
    Form1->close();
    EXPECT_EQ(settings().readString("Form1", "State", ""), "Maxi");
    // The width is still the 1200 written by the earlier normal close, which shows that a
    // maximised close leaves the rectangle alone.
    EXPECT_EQ(settings().readInteger("Form1", "Width", 0), 1200);
    restartProgram();
    Form1->show();
    EXPECT_TRUE(Form1->isMaximized());

    // Minimised: the state and the normal rectangle; the next start shows the window normal there.
    Form1->showNormal();
    Form1->setGeometry(140, 90, 1200, 850);
    Form1->showMinimized();
    Form1->close();
    EXPECT_EQ(settings().readString("Form1", "State", ""), "Mini");
    EXPECT_EQ(settings().readInteger("Form1", "Left", 0), 140);
    restartProgram();
    Form1->show();
    EXPECT_FALSE(Form1->isMinimized());
    EXPECT_FALSE(Form1->isMaximized());
    expectPlacement(QRect(140, 90, 1200, 850));
}

} // namespace
