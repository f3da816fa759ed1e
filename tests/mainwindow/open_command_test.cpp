/*
 * Tests demandeOuvertureFichier, which opens a file given by path or chosen in the open-file
 * dialog, inside the application fixture with scripted message boxes and dialogs. Each test builds
 * files in the fixture's home folder and scripts the question, information or dialog answer the
 * command should raise. It then checks which file the main window ends with: db_path, an open
 * database and the dashboard as the current page. Cases cover copying an earlier SQLite file to a
 * .vl4 copy, asking before replacing a copy, extension case, refused files, named pipes and dialog
 * cancel.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/open_command.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/legacy_database.h"
#include "support/app_fixture.h"
#include "support/legacy_files.h"
#include "support/named_pipe.h"
#include "support/work_file_reader.h"

#include <QFile>
#include <QTabWidget>

namespace {

class OpenCommandTest : public AppFixture {
protected:
    // The main window's preferences file, read after an open to check which folder was remembered.
    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    // A work file of the SQLite predecessor: a work file without the proposals table.
    QString earlierSqliteFile(const QString& name) {
        // Starts from a current work file so the only difference from today's format is the
        // missing proposals table.
        const QString made = createWorkFile({.fileName = "Modele.vl4"});
        // The main window's connection is closed before the file is altered and renamed underneath
        // it.
        Form1->DB.close();
        {
            // The inner braces end this raw connection before the rename below.
            SqliteConnection file;
            EXPECT_TRUE(file.open(made));
            EXPECT_EQ(file.exec("DROP TABLE propositions;"), SQLITE_OK);
        }
        // The new name carries the earlier extension, e.g. Ancien.bk3, so the command treats the
        // file as coming from the predecessor.
        const QString path = homePath(name);
        EXPECT_TRUE(QFile::rename(made, path));
        return path;
    }

    // Writes a few bytes of plain text that are no database, used as the unrecognised file.
    void writeText(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pas une base");
    }

    // The three signs that path is the file now in use: the remembered path, an open database and
    // the dashboard page shown.
    static void expectDashboardWith(const QString& path) {
        EXPECT_EQ(Form1->db_path, path);
        EXPECT_TRUE(Form1->DB.isOpen());
        EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
    }
};

TEST_F(OpenCommandTest, AnEarlierSqliteFileIsCopiedAndTheCopyOpened) {
    // Each chosen name maps to a .vl4 copy with the same base name in the home folder, e.g.
    // Archive.sqlite opens as Archive.vl4.
    const struct {
        const char* chosen;
        const char* opened;
    } cases[] = {{"Ancien.bk3", "Ancien.vl4"}, {"Archive.sqlite", "Archive.vl4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString earlier = earlierSqliteFile(QString::fromLatin1(c.chosen));
        // Taken before the open so the later comparison proves the source file was left byte for
        // byte unchanged.
        const QByteArray before = fileBytes(earlier);

        EXPECT_TRUE(demandeOuvertureFichier(earlier, false));

        const QString opened = homePath(QString::fromLatin1(c.opened));
        expectDashboardWith(opened);
        EXPECT_EQ(fileBytes(earlier), before);
        // The copy has regained the propositions table dropped from the source, and it is empty.
        EXPECT_EQ(readValue(opened, "SELECT COUNT(*) FROM propositions"), 0);
        // The folder of the opened copy is remembered as the last path.
        EXPECT_EQ(settings().readString("FICHIERS", "LastPath", ""), homePath());
    }
}

// Answering No keeps Ouvert.vl4, the file open before the command, and leaves the existing copy
// with its user Premier. Answering Yes overwrites it, so its user becomes Dupont.
TEST_F(OpenCommandTest, ReplacingAWorkFileWithACopyIsAskedFirst) {
    const QString earlier = earlierSqliteFile("Ancien.BK3");
    const QString existing = createWorkFile({.fileName = "Ancien.vl4", .lastName = "Premier"});
    const QString open = createWorkFile({.fileName = "Ouvert.vl4"});

    scripted.expectQuestion(MessageAnswer::No, "existe déjà");
    EXPECT_TRUE(demandeOuvertureFichier(earlier, false));
    expectDashboardWith(open);
    EXPECT_EQ(readValue(existing, "SELECT u_nom FROM utilisateur"), "Premier");

    scripted.expectQuestion(MessageAnswer::Yes, "existe déjà");
    EXPECT_TRUE(demandeOuvertureFichier(earlier, false));
    expectDashboardWith(existing);
    EXPECT_EQ(readValue(existing, "SELECT u_nom FROM utilisateur"), "Dupont");
}

TEST_F(OpenCommandTest, AWorkFileOpensUnderItsOwnNameWhateverTheCaseOfItsExtension) {
    const QString work = createWorkFile({.fileName = "Majuscules.VL4"});
    // Creating a second file makes it the open one, so opening the first is a visible switch.
    createWorkFile({.fileName = "Autre.vl4"});

    EXPECT_TRUE(demandeOuvertureFichier(work, false));

    expectDashboardWith(work);
    // The upper-case extension is accepted as is: no lower-case copy is made beside it.
    EXPECT_FALSE(QFile::exists(homePath("Majuscules.vl4")));
}

TEST_F(OpenCommandTest, RefusedFilesLeaveTheFormerFileOpen) {
    // Every refused case must end back on this file.
    const QString open = createWorkFile();
    writeText(homePath("Notes.txt"));
    // Two legacy databases, versions 2 and 1; only the second is marked as written by the older
    // engine, which is refused outright.
    ASSERT_EQ(createLegacyDatabase(homePath("Ancien.bbk"), 2, {}), "");
    ASSERT_EQ(createLegacyDatabase(homePath("Vieux.bbk"), 1, {}), "");
    ASSERT_TRUE(markAsOlderEngine(homePath("Vieux.bbk")));
    const struct {
        const char* file;
        bool question;
        QString message;
    } cases[] = {
        {"Notes.txt", false, "Le fichier Notes.txt n'est pas reconnu.\r\rIl ne sera pas ouvert par Velmora."},
        {"absent.vl4", false, "Le fichier absent.vl4 est introuvable."},
        {"Vieux.bbk", false, msgFichierAncienMoteur},
        // The conversion declined.
        {"Ancien.bbk", true,
         "Ce fichier est issu de Brenk 2.\r\rIl peut être sauvegardé, puis converti dans le nouveau "
         "format.\r\rSouhaitez-vous le convertir ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Leaving the files page current lets expectDashboardWith prove that the command returned
        // to the dashboard of the former file even after a refusal.
        Form1->pageControl->setCurrentWidget(Form1->pageFichiers);
        if (c.question)
            scripted.expectQuestion(MessageAnswer::No, c.message);
        else
            scripted.expectInformation(c.message);
        // The command reports true even when it refuses the file, once its message has been shown.
        EXPECT_TRUE(demandeOuvertureFichier(homePath(c.file), false));
        expectDashboardWith(open);
    }
    // Neither the declined conversion nor the older-engine refusal leaves a converted .vl4 behind.
    EXPECT_FALSE(QFile::exists(homePath("Ancien.vl4")));
    EXPECT_FALSE(QFile::exists(homePath("Vieux.vl4")));
}

// A named pipe given as the file to open (the command line, the files page) is refused at once with
// the message of an unknown file: neither the earlier product's probe nor SQLite opens it.
TEST_F(OpenCommandTest, ANamedPipeIsRefusedWithoutBeingOpened) {
    const QString open = createWorkFile();
    // Both the current and the legacy extension are tried, so the refusal cannot depend on the
    // extension.
    for (const char* name : {"Tube.vl4", "Tube.bbk"}) {
        SCOPED_TRACE(name);
        const NamedPipe pipe(homePath(name));
        ASSERT_TRUE(pipe.made());
        Form1->pageControl->setCurrentWidget(Form1->pageFichiers);
        scripted.expectInformation(QStringLiteral("Le fichier %1 n'est pas reconnu.\r\rIl ne sera pas "
                                                  "ouvert par Velmora.")
                                       .arg(QString::fromLatin1(name)));
        EXPECT_TRUE(demandeOuvertureFichier(pipe.path(), false));
        expectDashboardWith(open);
        // The pipe reports it was never opened, so neither the legacy probe nor SQLite touched it.
        EXPECT_FALSE(pipe.wasOpened());
    }
}

TEST_F(OpenCommandTest, TheDialogOpensTheChosenFileAndItsCancelChangesNothing) {
    const QString work = createWorkFile();
    // Closing the work file leaves db_path as the bare extension and the last path empty, the
    // state checked after the cancel.
    Form1->bttnFichiersCloseClick();
    Form1->pageControl->setCurrentWidget(Form1->pageFichiers);

    scripted.expectCancel(InteractionKind::OpenFile);
    // With the dialog cancelled, the command returns false and changes neither the path, the page
    // nor the remembered folder.
    EXPECT_FALSE(demandeOuvertureFichier(QString(), true));
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    EXPECT_EQ(settings().readString("FICHIERS", "LastPath", "?"), "");
    // The dialog starts in the Documents subfolder of the home folder.
    EXPECT_EQ(scripted.calls(InteractionKind::OpenFile).last().fileDialog.initialFolder,
              homePath("Documents/Velmora"));

    scripted.expectOpenFile(work);
    EXPECT_TRUE(demandeOuvertureFichier(QString(), true));
    expectDashboardWith(work);
    // The dialog keeps the chosen file name after it closes.
    EXPECT_EQ(Form1->OpenDialog.fileName, work);
}

} // namespace
