/*
 * Tests how ouvreFichierTravail updates the main window. A refused file keeps the file opened
 * before named and shown; if the caller had already closed the connection, the window returns to
 * its no-file state instead. An accepted file sets the path, the dialog name, the title and the
 * preferences. It is recorded in the Files section only when the files root reads as the local
 * disk.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

namespace {

using WorkFileWindowTest = AppFixture;

TEST_F(WorkFileWindowTest, ARefusedFileLeavesTheOpenFileNamedAndShown) {
    const QString open = createWorkFile();
    const QString text = homePath("Notes.vl4");
    // A text file with the .vl4 extension, so that the refusal comes from its content and not from
    // its name.
    writeFile(text, "Contrats 2026 : voir le classeur.\n");
    scripted.expectWarning("n'est pas reconnu");

    EXPECT_FALSE(ouvreFichierTravail(text));

    EXPECT_EQ(Form1->db_path, open);
    EXPECT_EQ(Form1->OpenDialog.fileName, open);
    EXPECT_EQ(Form1->windowTitle(), "Velmora 4.3.1.0 - Travail.vl4");
    EXPECT_EQ(Form1->fichierPreferences->readString("FICHIER", "Path", {}), open);
    EXPECT_FALSE(Form1->pnlTB->isHidden());
}

TEST_F(WorkFileWindowTest, ARefusedFileAfterTheConnectionWasClosedLeavesNoFileOpen) {
    // The file closed by the caller was locked: its password panel goes with it.
    createWorkFile({.password = "Secret"});
    // Closing DB by hand stands for a caller that closed the connection before trying another
    // file.
    Form1->DB.close();
    scripted.expectWarning("Le fichier Absent.vl4 est introuvable.");

    EXPECT_FALSE(ouvreFichierTravail(homePath("Absent.vl4")));

    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_TRUE(Form1->OpenDialog.fileName.isEmpty());
    EXPECT_EQ(Form1->windowTitle(), "Velmora 4.3.1.0 - Aucun fichier ouvert...");
    // The password panel of the locked file closed before is hidden, and the top and toolbar
    // panels are shown again.
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    EXPECT_FALSE(Form1->pnlTop->isHidden());
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_FALSE(QFile::exists(homePath("Absent.vl4")));
}

TEST_F(WorkFileWindowTest, OpeningNamesTheFileAndRecordsItFromTheLocalRootOnly) {
    const QString first = createWorkFile({.fileName = "Premier.vl4"});
    const QString second = createWorkFile({.fileName = "Second.vl4"});
    // The Files section is cleared first, so only this test's openings can be found in it.
    Form1->fichierPreferences->eraseSection("Files");

    const struct {
        const char* root;
        QString path;
        const char* recorded;
    } cases[] = {{"Dropbox", first, ""}, {"Disque local", second, "12/12/2026 10:00:00"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.root);
        Form1->lblFichiersRoot->setText(test.root);
        ASSERT_TRUE(ouvreFichierTravail(test.path));
        EXPECT_EQ(Form1->db_path, test.path);
        EXPECT_EQ(Form1->OpenDialog.fileName, test.path);
        EXPECT_EQ(Form1->windowTitle(), "Velmora 4.3.1.0 - " + QFileInfo(test.path).fileName());
        EXPECT_EQ(Form1->fichierPreferences->readString("FICHIER", "Path", {}), test.path);
        EXPECT_EQ(Form1->fichierPreferences->readString("Files", test.path, {}), test.recorded);
        EXPECT_TRUE(Form1->pnlPassword->isHidden());
        EXPECT_FALSE(Form1->pnlTB->isHidden());
    }
}

} // namespace
