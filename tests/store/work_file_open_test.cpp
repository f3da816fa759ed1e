#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/employer_import.h"
#include "store/legacy_database.h"
#include "store/settings_paths.h"
#include "store/work_file_open.h"
#include "support/kill_loop.h"
#include "support/scripted_interaction.h"
#include "support/store_fixture.h"
#include "support/work_file_reader.h"
#include "support/write_ahead_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// The store fixture's work file, open, with the scripted interaction answering the refusals.
class WorkFileOpenTest : public StoreFixture {
protected:
    QString workFile() const { return dir.filePath("essai.vl4"); }

    ScriptedInteraction scripted;
};

void makeSqliteFile(const QString& path, const QString& sql) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(db.exec(sql), SQLITE_OK);
}

// A database in write-ahead mode as another program leaves it while it runs.
void makeDatabaseWithItsLog(const QString& path) {
    ASSERT_TRUE(makeWriteAheadDatabase(path, true));
}

// A damaged copy of `workFile` whose header asks for write-ahead logging: SQLite makes "-wal" and
// "-shm" files beside such a file as soon as it reads it.
void makeDamagedFileAskingForALog(const QString& workFile, const QString& path) {
    QByteArray bytes = fileBytes(workFile);
    bytes[18] = 2;
    bytes[19] = 2;
    bytes.replace(4096, 4096, QByteArray(4096, '\x5A'));
    writeFile(path, bytes);
}

// The core tables of a work file of the SQLite predecessor, with their key columns.
const char* const predecessorTables =
    "CREATE TABLE utilisateur (u_id INTEGER PRIMARY KEY, u_nom VARCHAR, u_prenom VARCHAR);"
    "CREATE TABLE employeurs (e_id INTEGER PRIMARY KEY, e_raison_sociale VARCHAR);"
    "CREATE TABLE contrats (c_id INTEGER PRIMARY KEY, c_employeur_id INTEGER, c_debut_contrat DATETIME, "
    "c_fin_contrat DATETIME, c_nbre_heures INTEGER);"
    "CREATE TABLE periodes (p_id INTEGER PRIMARY KEY, p_date_debut DATETIME, p_date_fin DATETIME);"
    "CREATE TABLE securitesociale (ss_id INTEGER PRIMARY KEY, ss_debut DATETIME, ss_fin DATETIME);";

// Files that are no work file, each in a folder of its own.
struct BadFile {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* message;
};

QList<BadFile> badFiles(const QString& workFile) {
    return {
        {"missing", [](const QString&) {}, "Le fichier Fichier.vl4 est introuvable."},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "n'est pas reconnu"},
        {"empty", [](const QString& path) { writeFile(path, {}); }, "n'est pas reconnu"},
        {"text", [](const QString& path) { writeFile(path, "Contrats 2026 : voir le classeur.\n"); },
         "n'est pas reconnu"},
        {"damaged work file asking for a write-ahead log",
         [workFile](const QString& path) { makeDamagedFileAskingForALog(workFile, path); },
         "n'est pas reconnu"},
        {"another program's database with its log beside it", makeDatabaseWithItsLog, "n'est pas reconnu"},
        {"truncated work file",
         [workFile](const QString& path) { writeFile(path, fileBytes(workFile).left(8192)); },
         "n'est pas reconnu"},
        {"another program's database",
         [](const QString& path) {
             makeSqliteFile(path, "CREATE TABLE recettes (id INTEGER PRIMARY KEY, titre TEXT);"
                                  "INSERT INTO recettes (titre) VALUES ('Tarte');");
         },
         "n'est pas reconnu"},
        // Rolling its journal back would write into another program's file.
        {"another program's database left in the middle of a write",
         [](const QString& path) {
             const QString source = path + ".avant";
             makeSqliteFile(source, "CREATE TABLE contrats (c_id INTEGER PRIMARY KEY, c_note TEXT);");
             ASSERT_TRUE(copyInTheMiddleOfAWrite(source, path));
         },
         "n'est pas reconnu"},
        // Other programs' databases that merely share a name with a table of a work file.
        {"another program's proposals",
         [](const QString& path) {
             makeSqliteFile(path, "CREATE TABLE propositions (id INTEGER PRIMARY KEY, texte TEXT);"
                                  "CREATE TABLE securitesociale (numero TEXT);");
         },
         "n'est pas reconnu"},
        {"a view named like a work-file table",
         [](const QString& path) {
             makeSqliteFile(
                 path, QString::fromLatin1(predecessorTables)
                           .replace("CREATE TABLE securitesociale (ss_id INTEGER PRIMARY KEY, ss_debut "
                                    "DATETIME, ss_fin DATETIME);",
                                    "CREATE VIEW securitesociale AS SELECT 1 AS ss_id, 2 AS ss_debut, 3 AS "
                                    "ss_fin;"));
         },
         "n'est pas reconnu"},
        {"the core tables without their key columns",
         [](const QString& path) {
             makeSqliteFile(path,
                            QString::fromLatin1(predecessorTables).replace("c_employeur_id", "employeur") +
                                "CREATE TABLE propositions (p_id INTEGER PRIMARY KEY, p_employeur_id "
                                "INTEGER);");
         },
         "n'est pas reconnu"},
    };
}

TEST_F(WorkFileOpenTest, AFileThatIsNoWorkFileIsRefusedAndLeftUntouched) {
    const QString open = workFile();
    for (const BadFile& bad : badFiles(open)) {
        SCOPED_TRACE(bad.name);
        const QString folder = dir.filePath(QString::fromLatin1(bad.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/Fichier.vl4";
        bad.make(path);
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QList<QByteArray> before;
        for (const QString& entry : entries)
            before.append(fileBytes(folder + '/' + entry));

        EXPECT_EQ(detecteTypeFichier(path), 0);
        scripted.expectWarning(bad.message);
        EXPECT_NE(openWorkFile(path, true), WorkFileOpening::opened);
        // The other readers of a file the user points at.
        workFileOwnerName(path);
        importeEmployeursDepuisFichier(path);

        // Nothing is written into the folder, beside the file or into it, and nothing goes.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_EQ(fileBytes(folder + '/' + entries[i]), before[i]) << entries[i].toStdString();
        // The file open before stays open.
        EXPECT_EQ(context().db_path, open);
        EXPECT_TRUE(db().isOpen());
        SqlStatement profile(db(), "SELECT u_nom FROM utilisateur WHERE u_id = 1;");
        EXPECT_TRUE(profile.next());
        EXPECT_EQ(profile.text(0), "Durand");
    }
}

TEST_F(WorkFileOpenTest, AFileLeftHalfWrittenOpensAsItWasBeforeThatWrite) {
    const QString source = workFile();
    const QString folder = dir.filePath("arret");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/Travail.vl4";
    ASSERT_TRUE(copyInTheMiddleOfAWrite(source, path));

    EXPECT_EQ(detecteTypeFichier(path), 4);
    ASSERT_EQ(openWorkFile(path, true), WorkFileOpening::opened);
    EXPECT_EQ(context().db_path, path);
    SqlStatement notes(db(), "SELECT COUNT(*), SUM(c_note = 'perdu') FROM contrats;");
    ASSERT_TRUE(notes.next());
    EXPECT_EQ(notes.integer(0), 2000);
    EXPECT_EQ(notes.integer(1), 0);
}

// A kill at any moment after the file was opened, or right after a write the store reported done,
// keeps every remembered date reported saved. (make fuzz runs a thousand kills.)
TEST_F(WorkFileOpenTest, AKillKeepsEveryDateReportedSaved) {
    const QString made = workFile();
    ::closeWorkFile();
    // In memory where the system offers it: what a kill keeps does not depend on the disk, and the
    // writes take no time there.
    QTemporaryDir memory(QDir("/dev/shm").exists() ? "/dev/shm/velmora-XXXXXX"
                                                   : dir.filePath("kills-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    const QString path = memory.filePath("Tue.vl4");
    ASSERT_TRUE(QFile::copy(made, path));
    const KillLoopOutcome outcome = runKillLoop(path, 24, 1);
    EXPECT_EQ(outcome.failure.toStdString(), "");
    EXPECT_EQ(outcome.runs, 24);
    EXPECT_GT(outcome.reportedSaves, 0);
    EXPECT_EQ(outcome.losses.join('\n').toStdString(), "");
}

class FakeLegacyProbe : public LegacyDatabaseProbe {
public:
    int detectVersion(const QString& path) override { return path.endsWith(".bbk") ? 2 : 0; }
};

TEST_F(WorkFileOpenTest, DetectionTellsTheKindsWithoutDisturbingTheOpenFile) {
    const QString open = workFile();
    const QString older = dir.filePath("Ancien.vl4");
    makeSqliteFile(older, predecessorTables);
    const QString legacy = dir.filePath("Ancien.bbk");
    writeFile(legacy, "base InterBase");
    FakeLegacyProbe probe;
    installLegacyDatabaseProbe(&probe);

    EXPECT_EQ(detecteTypeFichier(open), 4);
    EXPECT_EQ(detecteTypeFichier(older), 3);
    EXPECT_EQ(detecteTypeFichier(legacy), 2);
    installLegacyDatabaseProbe(nullptr);
    EXPECT_EQ(detecteTypeFichier(legacy), 0);

    EXPECT_EQ(context().db_path, open);
    EXPECT_TRUE(db().isOpen());
}

TEST_F(WorkFileOpenTest, WithoutAnOpenFileThereIsNoLockAndNoPassword) {
    sql("UPDATE file SET f_locked = 1, f_password = 'U2VjcmV0' WHERE f_id = 1;");
    ::closeWorkFile();
    EXPECT_FALSE(fichierVerrouille());
    EXPECT_EQ(motDePasseFichier(), "");
    EXPECT_FALSE(connexionUtilisable(db()));

    ASSERT_EQ(openWorkFile(workFile(), true), WorkFileOpening::opened);
    EXPECT_TRUE(connexionUtilisable(db()));
    EXPECT_TRUE(fichierVerrouille());
    EXPECT_EQ(motDePasseFichier(), "Secret");
}

// Names Linux allows but the ini format cannot hold as they stand come back whole from the settings.
TEST_F(WorkFileOpenTest, AnyLegalFileNameIsRecordedAmongTheKnownFiles) {
    const QString created = workFile();
    for (const char* name : {"a=b.vl4", "ligne\nsuivante.vl4", "retour\r.vl4", " blanc .vl4", "%41.vl4",
                             "[crochet].vl4", ";point-virgule.vl4"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QFile::copy(created, path));
        ASSERT_EQ(openWorkFile(path, true), WorkFileOpening::opened);
        const SettingsFile reread(settings->path());
        EXPECT_TRUE(knownFilePaths(reread).contains(path));
        EXPECT_TRUE(isKnownFile(reread, path));
        EXPECT_EQ(lastWorkFile(reread), path);
    }
}

} // namespace
