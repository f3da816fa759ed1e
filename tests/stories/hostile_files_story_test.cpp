#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/named_pipe.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QFile>
#include <QTabWidget>

namespace {

class HostileFilesStory : public UserStory {};

// The last work file was replaced by another program's database that merely shares table names with a
// work file: the start says it is not recognised, opens nothing and leaves it byte for byte.
TEST_F(HostileFilesStory, AnotherProgramsDatabaseIsRefusedAtStartAndLeftAsItWas) {
    makeDemonstrationFile();
    const QString foreign = homePath("Recettes.vl4");
    {
        SqliteConnection db;
        ASSERT_TRUE(db.open(foreign, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        ASSERT_EQ(db.exec("CREATE TABLE propositions (id INTEGER PRIMARY KEY, texte TEXT);"
                          "CREATE VIEW securitesociale AS SELECT 1 AS ss_id;"
                          "INSERT INTO propositions (texte) VALUES ('Tarte aux pommes');"),
                  SQLITE_OK);
    }
    const QByteArray before = fileBytes(foreign);
    Form1->fichierPreferences->writeString("FICHIER", "Path", foreign);

    scripted.expectWarning("n'est pas reconnu");
    startProgram();
    scripted.verifyAllAnswered();
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    click("tbTableauDeBord");
    EXPECT_EQ(fileBytes(foreign), before);
}

// A named pipe chosen in the open dialog is refused at once with the message of an unknown file:
// nothing waits on it, and the file open before is open again.
TEST_F(HostileFilesStory, ANamedPipeChosenToOpenIsRefusedAtOnce) {
    const QString open = makeDemonstrationFile();
    startProgram();
    const NamedPipe pipe(homePath("Tube.vl4"));
    ASSERT_TRUE(pipe.made());
    showPage("bttnFichiers");
    onNextModal([&](QWidget*) {
        scripted.expectOpenFile(pipe.path());
        scripted.expectInformation("Le fichier Tube.vl4 n'est pas reconnu.");
        click("W7TaskItem2");
    });
    click("bttnFichiersNew");
    scripted.verifyAllAnswered();
    EXPECT_EQ(Form1->db_path, open);
    EXPECT_TRUE(Form1->DB.isOpen());
    EXPECT_FALSE(pipe.wasOpened());
}

// A settings file of megabytes: the start warns and runs on the defaults at once, and the file is left
// as it was while the user goes on.
TEST_F(HostileFilesStory, ASettingsFileOfMegabytesIsLeftAsItWas) {
    makeDemonstrationFile();
    const QString settingsPath = Form1->fichierPreferences->path();
    QByteArray huge = fileBytes(settingsPath) + "[NOTES]\nTexte=";
    huge.append(5 * 1024 * 1024, 'n');
    huge.append('\n');

    scripted.expectWarning("trop volumineux");
    restartProgram([&] {
        QFile file(settingsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(huge), huge.size());
    });
    Form1->show();
    settle();
    scripted.verifyAllAnswered();
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    click("tbTableauDeBord");
    click("bttnFichiers");
    EXPECT_TRUE(fileBytes(settingsPath) == huge);
}

} // namespace
