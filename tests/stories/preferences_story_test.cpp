/*
 * Checks that choices made in the preferences window take effect at once and hold after a restart,
 * and that each start writes the desktop entries tying the program's file types to it. The
 * captions helper reads the text of the main window's navigation buttons in order, so a test can
 * compare them before, during and after a change. The clock is fixed where the backup name depends
 * on today's date.
 */
#include "mainwindow/main_window.h"
#include "platform/desktop_association.h"
#include "platform/settings_file.h"
#include "support/user_story.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

class PreferencesStory : public UserStory {
protected:
    static SettingsFile& settings() { return *Form1->fichierPreferences; }
    static QStringList captions() {
        QStringList texts;
        for (const QToolButton* button : Form1->navigationButtons())
            texts << button->text();
        return texts;
    }
};

TEST_F(PreferencesStory, TheButtonCaptionsAndTheBackupNameAreSetInThePreferences) {
    // Fixed at 04/01/2023 so the backup name built from the date is known in advance.
    fixedClock.set(QDateTime(QDate(2023, 1, 4), QTime(9, 0)));
    makeDemonstrationFile();
    startProgram();

    QStringList hidden;
    QStringList shown;
    QString nothingTicked;
    QString dateAlone;
    onNextModal([&](QWidget* dialog) {
        chooseTab("pager", "Design");
        // The option is clicked twice, reading the captions after each click: first all blank,
        // then restored.
        click("cbPrefsShowMabelTB");
        hidden = captions();
        click("cbPrefsShowMabelTB");
        shown = captions();

        chooseTab("pager", "Sécurité");
        // After these three clicks no part of the backup name is ticked, and the label falls back
        // to sauvegarde.
        for (const char* part : {"cbPrefsFichierSauvegardePrefixe", "cbPrefsFichierSauvegardeNom",
                                 "cbPrefsFichierSauvegardeDate"})
            click(part);
        nothingTicked = find<QLabel>("lblPrefsSauvegardeFichier")->text();
        click("cbPrefsFichierSauvegardeDate");
        dateAlone = find<QLabel>("lblPrefsSauvegardeFichier")->text();
        dialog->close();
    });
    click("bttnPrefs");

    // Eleven navigation buttons, each with an empty caption while the option is off.
    EXPECT_EQ(hidden, QStringList(11, QString()));
    EXPECT_TRUE(shown.contains("Droits voisins")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("Manager"));
    EXPECT_EQ(nothingTicked, "sauvegarde");
    // With only the date ticked the name is 202314: year 2023, month 1, day 4, with no leading
    // zeros.
    EXPECT_EQ(dateAlone, "202314");

    // What was chosen holds at the next start.
    startProgram();
    // Restarting rebuilds the main window from the settings file: captions and the backup name
    // read back as they were when the dialog closed.
    EXPECT_EQ(captions(), shown);
    EXPECT_TRUE(settings().readBool("CONFIGURATION", "FichierSauvegardeDate", false));
    // The name part was unticked and stays off, read with a default of true so a missing key would
    // fail.
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "FichierSauvegardeNom", true));
    EXPECT_EQ(find<QLabel>("lblPrefsSauvegardeFichier")->text(), "202314");
}

TEST_F(PreferencesStory, TheProgramRegistersItsFilesOnTheDesktopAtEachStart) {
    startProgram();
    const QString applications = homePath(".local/share/applications/");
    // For each extension, a desktop entry in the home's applications folder must run this
    // executable and declare the extension's MIME type, and a MIME package file must exist.
    for (const char* ext : {"vl4", "bbk", "bk3"}) {
        SCOPED_TRACE(ext);
        QFile entry(applications + "velmora-" + ext + "-ouvrir-avec-velmora.desktop");
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(text.contains("Exec=" + desktopExecLine(QCoreApplication::applicationFilePath()) + "\n"));
        EXPECT_TRUE(text.contains(QStringLiteral("MimeType=application/x-velmora-%1;").arg(ext)));
        EXPECT_TRUE(
            QFile::exists(homePath(QStringLiteral(".local/share/mime/packages/velmora-%1.xml").arg(ext))));
    }
    // The settings record that the association was made.
    EXPECT_EQ(settings().readString("CONFIGURATION", "Association_fichiers", ""), "1");
}

} // namespace
