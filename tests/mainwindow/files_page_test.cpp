/*
 * Tests the files page: listing work files from the local disk or a cloud folder, the quick
 * preview, and closing, deleting, removing and backing up files. Tests go through `Form1`'s list
 * and buttons, with the preferences file (`fichierPreferences`) recording the known files and the
 * chosen root. The fixture's scripted interaction answers dialogs in the order they were expected,
 * and its fixed clock dates the backups. A few tests go through the preferences window (`Form19`)
 * instead.
 */
#include "dialogs/preferences_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/files_preview.h"
#include "pages/known_files.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/legacy_database.h"
#include "store/work_file_open.h"
#include "support/app_fixture.h"
#include "support/legacy_files.h"
#include "support/named_pipe.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class FilesPageTest : public AppFixture {
protected:
    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    // Returns the value stored with each list row, which is the file path, in display order.
    static QStringList listedPaths() {
        QStringList paths;
        for (int row = 0; row < Form1->listeDesFichiers->count(); ++row)
            paths << Form1->listeDesFichiers->itemValue(row);
        return paths;
    }

    // Finds the row by its stored path. A missing path fails the assertion and returns early from
    // this helper only, so the caller carries on.
    static void select(const QString& path) {
        const int row = Form1->listeDesFichiers->rowOfValue(path);
        ASSERT_GE(row, 0) << path.toStdString();
        Form1->listeDesFichiers->setCurrentRow(row);
    }

    // Creates any missing parent folders under the test home before writing `content`, so nested
    // paths such as "Drive/Velmora/a.vl4" can be written.
    void writeFile(const QString& relative, const QByteArray& content = "texte") const {
        QDir().mkpath(QFileInfo(homePath(relative)).absolutePath());
        QFile file(homePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// Works with a 30-day period counted from 10 March 2024. The next copy is due 30 days after the
// last one, or after today when there is none: 10 March + 30 = 9 April, and 10 February + 30 = 11
// March in leap-year 2024. A copy 30 or more days old, or an unreadable date, reports the planned
// copy as not done. The unreadable text is shown as it stands.
TEST(FilesPreviewTest, BackupStateFollowsTheLastCopyAndTheDays) {
    const QDate today(2024, 3, 10);
    const struct {
        const char* name;
        std::optional<QString> lastCopy;
        const char* lastLine;
        const char* nextLine;
    } cases[] = {
        {"never", std::nullopt, "Aucune copie sauvegardée.", "Prochaine sauvegarde le 09/04/2024."},
        {"today", "2024-03-10 00:00:00.000", "Copie effectuée le 10/03/2024.",
         "Prochaine sauvegarde le 09/04/2024"},
        {"29 days ago", "2024-02-10 00:00:00.000", "Copie effectuée le 10/02/2024.",
         "Prochaine sauvegarde le 11/03/2024"},
        {"30 days ago", "2024-02-09 00:00:00.000", "Copie effectuée le 09/02/2024.",
         "Dernière copie prévue non effectuée."},
        {"31 days ago", "2024-02-08 00:00:00.000", "Copie effectuée le 08/02/2024.",
         "Dernière copie prévue non effectuée."},
        {"unreadable", "hier", "Copie effectuée le hier.", "Dernière copie prévue non effectuée."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BackupState state = backupState(c.lastCopy, 30, today);
        EXPECT_EQ(state.lastCopy, QString::fromUtf8(c.lastLine));
        EXPECT_EQ(state.nextCopy, QString::fromUtf8(c.nextLine));
    }
}

// Only regular files ending in .vl4 or .BK3, whatever their case, are listed from the Velmora
// folder. The directory named d.vl4 and the named pipe e.vl4 are skipped, and the pipe is never
// opened. `RootPath` 2 selects the Google Drive root.
TEST_F(FilesPageTest, ACloudFolderListsItsWorkFilesOnly) {
    for (const char* name : {"Drive/Velmora/a.vl4", "Drive/Velmora/b.BK3", "Drive/Velmora/c.txt"})
        writeFile(QString::fromLatin1(name));
    QDir().mkpath(homePath("Drive/Velmora/d.vl4"));
    const NamedPipe pipe(homePath("Drive/Velmora/e.vl4"));
    ASSERT_TRUE(pipe.made());
    settings().writeString("FICHIERS", "StockageGoogleDrive", homePath("Drive"));
    settings().writeInteger("FICHIERS", "RootPath", 2);

    Form1->pageFichiersShow();

    EXPECT_EQ(listedPaths(), QStringList({homePath("Drive/Velmora/a.vl4"), homePath("Drive/Velmora/b.BK3")}));
    EXPECT_FALSE(pipe.wasOpened());
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Google Drive");
    EXPECT_EQ(Form1->lblFichiersInfo->text(), "Dossier Google Drive");
    EXPECT_EQ(Form1->AdvMetroButton4->property("pictureName").toString(), "GDRIVE");

    // A cloud root never located lists nothing, even with work files in the current folder.
    settings().writeString("FICHIERS", "StockageGoogleDrive", "");
    Form1->pageFichiersShow();
    EXPECT_EQ(Form1->listeDesFichiers->count(), 0);
}

// A known file that no longer exists is dropped from the list and from the "Files" settings. Names
// are HTML-escaped, the open file is drawn in olive and the others in black. The next backup date
// is 12 December 2026 + 30 days = 11 January 2027.
TEST_F(FilesPageTest, TheLocalDiskListsTheKnownFilesThatStillExist) {
    const QString gone = createWorkFile({.fileName = "Disparu.vl4"});
    const QString kept = createWorkFile({.fileName = "Garde & <fils>.vl4"});
    const QString open = createWorkFile({.fileName = "Ouvert.vl4"});
    ASSERT_TRUE(QFile::remove(gone));

    Form1->pageFichiersShow();

    EXPECT_EQ(listedPaths(), QStringList({kept, open}));
    EXPECT_FALSE(settings().valueExists("Files", gone));
    const QString keptItem = Form1->listeDesFichiers->item(0)->text();
    EXPECT_TRUE(keptItem.contains("color=\"clBlack\"><b>Garde &amp; &lt;fils&gt;.vl4</b>"))
        << keptItem.toStdString();
    EXPECT_TRUE(Form1->listeDesFichiers->item(1)->text().contains("color=\"clOlive\"><b>Ouvert.vl4</b>"));
    EXPECT_EQ(Form1->lblFichiersDateSauvegarde->text(), "Aucune copie sauvegardée.");
    EXPECT_EQ(Form1->lblFichiersDateProchaineSauvegarde->text(), "Prochaine sauvegarde le 11/01/2027.");
    EXPECT_EQ(Form1->pnlFichiersEnCours->title(), "Aperçu rapide de : Ouvert.vl4");
    EXPECT_TRUE(Form1->lblFichiersApercu->text().endsWith("Contrats : 0"));
}

// Files are listed first and `gone` is deleted afterwards, so the preview meets a listed path that
// no longer exists. The cases cover a file in WAL mode, a password-protected file, an ordinary
// file, a non-work file, a missing file, and two legacy databases (one marked as from an older
// engine). Each case checks the preview text, the panel title and which buttons are enabled.
// Afterwards the preview connection must be closed, the locked file's bytes unchanged and no
// "-wal" or "-shm" file created.
TEST_F(FilesPageTest, ThePreviewReadsWithoutWritingAndKeepsALockedFileClosed) {
    // Listed, then taken away before it is previewed.
    const QString gone = createWorkFile({.fileName = "Parti.vl4"});
    const QString locked = createWorkFile({.fileName = "Verrou.vl4", .password = "abc"});
    // A work file an outside tool put in write-ahead mode: reading it in place would leave its
    // "-wal" and "-shm" files beside it.
    const QString logged = createWorkFile({.fileName = "Journal.vl4", .lastName = "Leroy"});
    const QString other = createWorkFile({.fileName = "Autre.vl4", .lastName = "Martin"});
    {
        // The block closes this connection before the page reads the file.
        SqliteConnection db;
        ASSERT_TRUE(db.open(logged));
        ASSERT_EQ(db.exec("PRAGMA journal_mode = WAL;"), SQLITE_OK);
    }
    writeFile("Notes.vl4");
    settings().writeString("Files", homePath("Notes.vl4"), "01/01/2026 10:00:00");
    ASSERT_EQ(createLegacyDatabase(homePath("Ancien.bbk"), 2, {}), "");
    ASSERT_EQ(createLegacyDatabase(homePath("Vieux.bbk"), 1, {}), "");
    ASSERT_TRUE(markAsOlderEngine(homePath("Vieux.bbk")));
    for (const char* name : {"Ancien.bbk", "Vieux.bbk"})
        settings().writeString("Files", homePath(name), "01/01/2026 10:00:00");
    Form1->pageFichiersShow();
    ASSERT_TRUE(QFile::remove(gone));

    const struct {
        QString path;
        QString text;
        bool del, remove, folder;
    } cases[] = {
        {logged, "Camille Leroy", true, true, true},
        {locked, "Ce fichier est protégé par un mot de passe.", true, true, true},
        {other, "Camille Martin", false, false, true},
        {homePath("Notes.vl4"), "Ce fichier n'est pas reconnu par Velmora.", false, false, true},
        {gone, "Le fichier Parti.vl4 est introuvable.", false, false, true},
        {homePath("Ancien.bbk"), "Ce fichier, issu de Brenk 2, ne peut pas être consulté rapidement.", false,
         false, true},
        {homePath("Vieux.bbk"), msgFichierAncienMoteur, false, false, true},
    };
    const QByteArray lockedBefore = fileBytes(locked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        select(c.path);
        Form1->listeDesFichiersClick();
        EXPECT_TRUE(Form1->lblFichiersApercu->text().startsWith(c.text))
            << Form1->lblFichiersApercu->text().toStdString();
        EXPECT_EQ(Form1->pnlFichiersEnCours->title(), "Aperçu rapide de : " + QFileInfo(c.path).fileName());
        EXPECT_EQ(Form1->bttnFichiersDel->isEnabled(), c.del);
        EXPECT_EQ(Form1->bttnFichiersRemove->isEnabled(), c.remove);
        EXPECT_EQ(Form1->bttnFichiersDossier->isEnabled(), c.folder);
        EXPECT_FALSE(Form1->DB_Preview.isOpen());
    }
    EXPECT_EQ(fileBytes(locked), lockedBefore);
    EXPECT_FALSE(QFileInfo::exists(logged + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(logged + "-shm"));
}

TEST_F(FilesPageTest, CloseLeavesNoFileAndAClosedConnection) {
    createWorkFile();
    // Closing twice, the second time with nothing open, gives the same state each time and shows
    // no dialog.
    for (int time = 0; time < 2; ++time) {
        Form1->bttnFichiersClose->click();
        EXPECT_EQ(Form1->db_path, ".vl4");
        EXPECT_FALSE(Form1->DB.isOpen());
        EXPECT_EQ(settings().readString("FICHIER", "Path", "?"), "");
        EXPECT_TRUE(Form1->windowTitle().endsWith(" - Aucun fichier ouvert..."));
        EXPECT_EQ(Form1->lblFichiersDateSauvegarde->text(), "Créer un nouveau fichier");
        EXPECT_TRUE(Form1->BackupPanel->isHidden());
    }
    EXPECT_TRUE(scripted.calls().isEmpty());
}

// Delete refuses when nothing is selected, when the open file is chosen directly or through a
// symbolic link, and when the file no longer exists. The missing file's entry is added back
// explicitly, so it can still be selected. Declining the question keeps `other`. Confirming
// deletes it from disk, from the "Files" settings and from the list.
TEST_F(FilesPageTest, DeleteRefusesTheOpenOrMissingFileAndDeletesAnotherOnConfirmation) {
    const QString other = createWorkFile({.fileName = "Autre.vl4"});
    const QString open = createWorkFile({.fileName = "Ouvert.vl4"});
    const QString gone = createWorkFile({.fileName = "Parti.vl4"});
    ASSERT_TRUE(ouvreFichierTravail(open));
    Form1->pageFichiersShow();
    ASSERT_TRUE(QFile::remove(gone));
    Form1->listeDesFichiers->addHtmlItem(knownFileItemText(gone, "clBlack"), gone);

    Form1->listeDesFichiers->clearSelection();
    scripted.expectInformation("Veuillez sélectionner un fichier.");
    Form1->bttnFichiersDelClick();
    // The open file, named through a link or with "..", is still the open file.
    ASSERT_TRUE(QFile::link(open, homePath("Lien.vl4")));
    Form1->listeDesFichiers->addHtmlItem(knownFileItemText(homePath("Lien.vl4"), "clBlack"),
                                         homePath("Lien.vl4"));
    for (const QString& path : {open, homePath("Lien.vl4")}) {
        select(path);
        scripted.expectInformation("Ce fichier est actuellement ouvert dans Velmora.");
        Form1->bttnFichiersDelClick();
    }
    select(gone);
    scripted.expectInformation("Le fichier n'existe pas.");
    Form1->bttnFichiersDelClick();
    EXPECT_TRUE(QFile::exists(open));

    select(other);
    scripted.expectQuestion(MessageAnswer::No, "va définitivement supprimer le fichier :\r\r" + other);
    Form1->bttnFichiersDelClick();
    EXPECT_TRUE(QFile::exists(other));
    select(other);
    scripted.expectQuestion(MessageAnswer::Yes, "Etes-vous sur ?");
    Form1->bttnFichiersDelClick();
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(settings().valueExists("Files", other));
    EXPECT_EQ(Form1->listeDesFichiers->rowOfValue(other), -1);
}

// Removing only forgets the entry. Without a selection it asks for one, and the Delete key in the
// list does the same as the Remove button, while the file stays on disk.
TEST_F(FilesPageTest, RemovingForgetsTheFileAndKeepsIt) {
    const QString path = createWorkFile({.fileName = "Autre.vl4"});
    createWorkFile();
    Form1->pageFichiersShow();

    scripted.expectInformation("Veuillez sélectionner un fichier.");
    Form1->bttnFichiersRemoveClick();
    select(path);
    // The Delete key in the list removes the selected entry.
    QTest::keyClick(Form1->listeDesFichiers, Qt::Key_Delete);

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(settings().valueExists("Files", path));
    EXPECT_EQ(Form1->listeDesFichiers->rowOfValue(path), -1);
}

// The first backup inserts row 1 dated from the fixed clock (12 December 2026) and suggests
// "Velmora_Dupont_20261212". The second updates that same row to 20 December. Targets naming the
// open file, directly or through "Documents/../", and a target in a missing folder each end in an
// error, leaving the row and the file size as they were. Once the file is closed, backup asks for
// a file to be opened first.
TEST_F(FilesPageTest, BackupInsertsThenUpdatesAndNeverOverwritesTheOpenFile) {
    const QString path = createWorkFile();
    const auto recorded = [&] { return readRows(path, "SELECT fs_id, fs_date FROM fichiersauvegardes"); };

    scripted.expectSaveFile(homePath("Copie1.vl4"));
    scripted.expectInformation("La sauvegarde de votre fichier a été effectuée.");
    Form1->bttnFichiersBackup->click();
    EXPECT_EQ(recorded(), QList<QVariantList>({{1, "2026-12-12 00:00:00.000"}}));
    EXPECT_EQ(scripted.calls(InteractionKind::SaveFile).last().fileDialog.fileName,
              "Velmora_Dupont_20261212");

    fixedClock.set(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    scripted.expectSaveFile(homePath("Copie2.vl4"));
    scripted.expectInformation("La sauvegarde de votre fichier a été effectuée.");
    Form1->bttnFichiersBackup->click();
    EXPECT_EQ(recorded(), QList<QVariantList>({{1, "2026-12-20 00:00:00.000"}}));
    EXPECT_EQ(Form1->lblFichiersDateSauvegarde->text(), "Copie effectuée le 20/12/2026.");

    // The open file itself, however written, and a folder that does not exist: nothing recorded.
    const QByteArray before = fileBytes(path);
    for (const QString& target : {path, homePath("Documents/../") + QFileInfo(path).fileName()}) {
        scripted.expectSaveFile(target);
        scripted.expectError("en écrasant le fichier en cours");
        Form1->bttnFichiersBackup->click();
    }
    fixedClock.set(QDateTime(QDate(2026, 12, 24), QTime(9, 0)));
    scripted.expectSaveFile(homePath("Absent/Copie.vl4"));
    scripted.expectError("n'a pas pu être enregistrée");
    Form1->bttnFichiersBackup->click();
    EXPECT_EQ(recorded(), QList<QVariantList>({{1, "2026-12-20 00:00:00.000"}}));
    EXPECT_EQ(fileBytes(path).size(), before.size());

    Form1->bttnFichiersCloseClick();
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    Form1->bttnFichiersBackup->click();
}

// With no Dropbox folder stored, the scripted choices take three routes. Choice 2 falls back to
// the local disk (`RootPath` 0) without creating a relative "Velmora" folder. Choice 0 opens the
// configured address. Choice 1 stores the picked folder, makes Dropbox the root and creates its
// Velmora subfolder. The fourth click, with the folder now stored, makes it the root (`RootPath`
// 1) without asking.
TEST_F(FilesPageTest, ACloudRootWithoutItsFolderLetsTheUserChoose) {
    settings().writeString("FICHIERS", "StockageDropbox", "");
    settings().writeString("ADRESSES", "Dropbox", "http://127.0.0.1:9/dropbox");
    QDir().mkpath(homePath("Nuage"));

    scripted.expectChoice(2, "Dropbox");
    Form1->Dropbox1Click();
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Disque local");
    EXPECT_EQ(settings().readInteger("FICHIERS", "RootPath", -1), 0);
    EXPECT_FALSE(QFileInfo::exists("Velmora"));

    scripted.expectChoice(0);
    Form1->Dropbox1Click();
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).last().text, "http://127.0.0.1:9/dropbox");
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Disque local");

    scripted.expectChoice(1);
    scripted.expectFolder(homePath("Nuage"));
    Form1->Dropbox1Click();
    EXPECT_EQ(settings().readString("FICHIERS", "StockageDropbox", ""), homePath("Nuage"));
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Dropbox");
    EXPECT_TRUE(QFileInfo(homePath("Nuage/Velmora")).isDir());

    // Now found, the folder becomes the root at once.
    Form1->Dropbox1Click();
    EXPECT_EQ(settings().readInteger("FICHIERS", "RootPath", -1), 1);
    EXPECT_EQ(Form1->AdvMetroButton4->property("pictureName").toString(), "DROPBOX");
}

// Cancelling the folder choice drops the Google Drive root back to the local disk. Choosing a
// folder that holds "Brenk" asks a question. Once it is answered yes, "Velmora" exists there and
// "Brenk" does not.
TEST_F(FilesPageTest, ThePreferencesLocatorTakesOverAnEarlierFolderOrFallsBackToTheLocalDisk) {
    QDir().mkpath(homePath("Drive/Brenk"));
    settings().writeInteger("FICHIERS", "RootPath", 2);

    scripted.expectCancel(InteractionKind::Folder);
    Form19->bttnPrefsGDriveConfig->click();
    EXPECT_EQ(settings().readInteger("FICHIERS", "RootPath", -1), 0);
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Disque local");

    scripted.expectFolder(homePath("Drive"));
    scripted.expectQuestion(MessageAnswer::Yes, "un dossier nommé Brenk");
    Form19->bttnPrefsGDriveConfig->click();
    EXPECT_EQ(Form19->editPrefsGoogleDriveFolder->text(), homePath("Drive"));
    EXPECT_TRUE(QFileInfo(homePath("Drive/Velmora")).isDir());
    EXPECT_FALSE(QFileInfo::exists(homePath("Drive/Brenk")));
}

// The backup name shown in the preferences includes the last name while its box is ticked.
// Unticking it stores false and drops "Dupont" from the shown name.
TEST_F(FilesPageTest, ThePreferencesShowTheBackupNameOfTheTickedParts) {
    createWorkFile();
    Form19->chargeFormulairePreferences();
    EXPECT_EQ(Form19->lblPrefsSauvegardeFichier->text(), "Velmora_Dupont_20261212");

    Form19->cbPrefsFichierSauvegardeNom->click();
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "FichierSauvegardeNom", true));
    EXPECT_EQ(Form19->lblPrefsSauvegardeFichier->text(), "Velmora_20261212");
}

} // namespace
