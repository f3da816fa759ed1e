/*
 * Tests the startup wizard Form17. It covers creating a new work file with or without a password,
 * refusing unusable file names or a missing folder, generating a sample file, offering an earlier
 * product's file found in the data folder, the backup task, and the box that hides the wizard. The
 * fixture helper takes the wizard to the last new-file step, pointed at the temporary home. Each
 * test then presses the create or generate control and checks the files on disk, whether the
 * wizard is visible, and Form1's db_path.
 */
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Gives each wizard test a helper that fills the new-file steps, plus a colour reader for the
// validation feedback.
class StartupWizardTest : public AppFixture {
protected:
    // The wizard on its last new-file step, the file to be made in the temporary home.
    void fillNewFileSteps(const QString& fileName) {
        // The steps are replayed from the first task item on every call, so loops can reuse the
        // wizard after a refused attempt. The password box is not reset here, which is why the
        // password test sets its state explicitly.
        Form17->show();
        Form17->W7TaskItem1Click();
        Form17->NewFileLastName->setText("Dupont");
        Form17->showWizardPage(Form17->New3);
        Form17->NewFilePath->setText(homePath());
        Form17->NewFileFilename->setText(fileName);
        Form17->radioContrats->setChecked(true);
    }

    // Reads the Base role of the line edit's palette, the colour the wizard changes to flag a
    // field in error.
    static QColor background(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }
};

TEST_F(StartupWizardTest, APasswordLocksTheNewFileOnlyWhenAskedForAndConfirmed) {
    // Each case name is both the trace label and the file name. The created flag says whether the
    // .vl4 file must exist, and locked is the expected f_locked of row 1 in the file table.
    const struct {
        const char* name;
        bool secure;
        const char* password;
        const char* confirmation;
        bool created;
        int locked;
    } cases[] = {
        {"Libre", false, "abc", "xyz", true, 0},
        {"Refuse", true, "abc", "abd", false, 0},
        {"Verrou", true, "abc", "abc", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillNewFileSteps(QString::fromLatin1(c.name));
        // Ticked first in every case: a password typed and then unticked must not lock the file.
        if (!Form17->NewFileSecure->isChecked()) Form17->NewFileSecure->click();
        Form17->NewFilePassword->setText(QString::fromLatin1(c.password));
        // After unticking, the password is typed again into the now disabled field. The expected
        // f_locked of 0 shows that text left in a disabled field is ignored.
        if (!c.secure) Form17->NewFileSecure->click();
        Form17->NewFilePassword->setText(QString::fromLatin1(c.password));
        Form17->NewFileConfirm->setText(QString::fromLatin1(c.confirmation));
        EXPECT_EQ(Form17->NewFilePassword->isEnabled(), c.secure);

        Form17->AdvGlowButton2->click();

        const QString path = homePath(QString::fromLatin1(c.name) + ".vl4");
        EXPECT_EQ(QFile::exists(path), c.created);
        // The wizard closes only when the file was made; a mismatched confirmation keeps it open
        // for correction.
        EXPECT_EQ(Form17->isVisible(), !c.created);
        if (c.created) {
            EXPECT_EQ(readValue(path, "SELECT f_locked FROM file WHERE f_id = 1"), c.locked);
        } else {
            // The refused confirmation field turns red (FF8080), and a click on it restores the
            // white background.
            EXPECT_EQ(background(Form17->NewFileConfirm), QColor(0xFF, 0x80, 0x80));
            QTest::mouseClick(Form17->NewFileConfirm, Qt::LeftButton);
            EXPECT_EQ(background(Form17->NewFileConfirm), QColor(Qt::white));
        }
    }
}

TEST_F(StartupWizardTest, AFileNameNoFileMayBearIsRefusedAndNothingCreated) {
    // The names are empty, blanks only, a name with reserved characters, and one with a path
    // separator. Each must give a warning and leave no file made of the extension alone.
    for (const char* name : {"", "  ", "a<b", "Dupont \"Pro\"", "dossier/fichier"}) {
        SCOPED_TRACE(name);
        fillNewFileSteps(QString::fromUtf8(name));
        scripted.expectWarning("Le fichier n'a pas été créé.");
        Form17->AdvGlowButton2->click();
        EXPECT_TRUE(Form17->isVisible());
        EXPECT_FALSE(QFile::exists(homePath(".vl4")));
    }
    // A folder that does not exist: the creation says so and the wizard shows again.
    fillNewFileSteps("Travail");
    // The folder does not exist under the temporary home, and the creation must report an error
    // rather than create it, as the final check confirms.
    Form17->NewFilePath->setText(homePath("Absent"));
    scripted.expectError("n'a pas pu être créé");
    Form17->AdvGlowButton2->click();
    EXPECT_TRUE(Form17->isVisible());
    // After both failures, not a single .vl4 file exists in the home folder.
    EXPECT_EQ(QDir(homePath()).entryList({"*.vl4"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFileInfo::exists(homePath("Absent")));

    // "Générer" with no name does nothing at all.
    Form17->W7TaskItem3Click();
    Form17->SampleFilename->clear();
    // Both the button and Return with an empty name are tried. The wizard stays on the Sample tab
    // and db_path does not change.
    Form17->generateButton->click();
    QTest::keyClick(Form17->SampleFilename, Qt::Key_Return);
    EXPECT_TRUE(Form17->isVisible());
    EXPECT_EQ(Form17->Tabs->currentWidget(), Form17->Sample);
    EXPECT_EQ(Form1->db_path, ".vl4");
    // Enter on this page generates, as "Générer" does.
    Form17->SampleFilename->setText("Exemple");
    QTest::keyClick(Form17->SampleFilename, Qt::Key_Return);
    EXPECT_FALSE(Form17->isVisible());
    // The sample is generated under Documents in the data folder, with the name typed plus the
    // .vl4 extension.
    EXPECT_EQ(Form1->db_path, homePath("Documents/Velmora/Exemple.vl4"));
}

TEST_F(StartupWizardTest, TheFirstLaunchOffersTheEarlierProductsFileFoundInTheDataFolder) {
    // Two files with earlier extensions are placed in the data folder. The wizard opens on the
    // OldFile tab and offers only the .bk3 one.
    for (const char* name : {"Documents/Velmora/Brenk.bbk", "Documents/Velmora/Brenk.bk3"}) {
        QFile file(homePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Form17->show();
    EXPECT_EQ(Form17->Tabs->currentWidget(), Form17->OldFile);
    // The label shows the file name in lower case, while OldFilePath keeps the path's original
    // case.
    EXPECT_EQ(Form17->OldFileLbl->text(), "brenk.bk3");
    EXPECT_EQ(Form17->OldFilePath, homePath("Documents/Velmora/Brenk.bk3"));
    Form17->bttnSupportActivate->click();
    EXPECT_EQ(Form17->Tabs->currentWidget(), Form17->Main);
}

TEST_F(StartupWizardTest, TheBackupTaskAsksForAFileAndKeepsTheWizardOpen) {
    Form17->show();
    // With no file open, the backup task only shows this information message and leaves the wizard
    // open.
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    Form17->W7TaskItem5->click();
    EXPECT_TRUE(Form17->isVisible());

    Form17->cbAssistantPlusAfficher->click();
    // Clicking the box writes ASSISTANT/Afficher at once, equal to the box's new checked state.
    EXPECT_EQ(Form1->fichierPreferences->readBool("ASSISTANT", "Afficher", false),
              Form17->cbAssistantPlusAfficher->isChecked());
}

} // namespace
