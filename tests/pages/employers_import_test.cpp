/*
 * Exercises the employers import button against source work files. SetUp creates a work file, adds
 * the employer Olympia and opens the employers page. `source` writes a separate SQLite file from
 * raw statements. `importFrom` queues the open-dialog answer and any expected information message,
 * then clicks the button. Each test checks the employers table and the list afterwards: which rows
 * were added, what their columns hold, and that a repeated or unusable import adds nothing.
 */
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QFile>

namespace {

class EmployersImportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
        // The work file already holds one employer, so with Olympia the table starts at two rows,
        // the count the last test expects to stay unchanged.
        ASSERT_TRUE(executeSql("INSERT INTO employeurs (e_raison_sociale, e_codepostal, e_commune) VALUES "
                               "('Olympia', '75009', 'Paris');"));
        Form1->tbEmployeursClick();
    }

    // A source file made with SQLite alone, holding `statements`.
    QString source(const QString& name, const QString& statements) const {
        // Built with a bare SqliteConnection, so the file carries only the given schema and rows;
        // the checks are EXPECTs so the path is still returned when one fails.
        const QString file = homePath(name);
        SqliteConnection db;
        EXPECT_TRUE(db.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        EXPECT_EQ(db.exec(statements), SQLITE_OK) << db.lastError().toStdString();
        return file;
    }

    // Chooses the file in the import's open dialog; `message` is the information that must follow.
    void importFrom(const QString& file, const char* message = nullptr) {
        // The dialog answer and message are queued before the click because the import asks for
        // them while it runs.
        scripted.expectOpenFile(file);
        if (message) scripted.expectInformation(QString::fromUtf8(message));
        Form1->bttnEmployeursImportClick();
    }

    qlonglong employers() const { return readValue(path, "SELECT COUNT(*) FROM employeurs").toLongLong(); }

    // Left without its closing parenthesis so each test can append ");" for the older layout or
    // further columns for the later one.
    static constexpr const char* baseTable =
        "CREATE TABLE employeurs (e_id INTEGER PRIMARY KEY, e_raison_sociale VARCHAR, e_adresse VARCHAR, "
        "e_codepostal VARCHAR, e_commune VARCHAR, e_email VARCHAR, e_interlocuteur VARCHAR, e_telephone "
        "VARCHAR, "
        "e_fax VARCHAR, e_contratmodele_id INTEGER";
    QString path;
};

TEST_F(EmployersImportTest, AnEarlierFileGivesItsNewEmployersTheirBaseColumnsOnly) {
    const QString bk3 = source(
        "ancien.bk3", QString(baseTable) + ");"
                                           "INSERT INTO employeurs VALUES (1, 'Olympia', '28 bd', '75009', "
                                           "'Paris', '', '', '', '', 0), (2, 'Cigale', '120 bd', '75018', "
                                           "'Paris', 'c@example.org', 'Léa', '01', '02', 7);");
    // Olympia matches the fixture's employer on name, postcode and town and is not added again, so
    // only Cigale raises the count from two to three.
    importFrom(bk3);
    // Cigale keeps its base columns, but its contract model 7 arrives as 0 and the columns the
    // older file lacks take 2, 1 and "0,0,0".
    EXPECT_EQ(readRows(path,
                       "SELECT e_adresse, e_email, e_interlocuteur, e_telephone, e_fax, e_contratmodele_id, "
                       "e_qualite_id, e_conventionne, e_couleur FROM employeurs WHERE e_raison_sociale = "
                       "'Cigale'"),
              QList<QVariantList>({{"120 bd", "c@example.org", "Léa", "01", "02", 0LL, 2LL, 1LL, "0,0,0"}}));
    EXPECT_EQ(employers(), 3);
    // The title row plus the three employers.
    EXPECT_EQ(Form1->grilleEmployeurs->rowCount(), 4);
}

TEST_F(EmployersImportTest, ALaterFileGivesEveryColumnOnceAndNothingTheSecondTime) {
    QString rows;
    // Seven rows, the first without a leading comma; for n = 3 this gives (3, 'Salle 3', '', '03',
    // 'Lyon', '', '', '', '', 3, 0, 45.3, 4.8, 'S3', 'L3', 0, '1,2,3').
    for (int n = 1; n <= 7; ++n)
        rows +=
            QString(
                "%1(%2, 'Salle %2', '', '0%2', 'Lyon', '', '', '', '', 3, 0, 45.%2, 4.8, 'S%2', 'L%2', 0, "
                "'1,2,3')")
                .arg(n == 1 ? "" : ", ")
                .arg(n);
    const QString vl4 = source(
        "autre.vl4", QString(baseTable) +
                         ", e_conventionne INTEGER, e_latitude REAL, e_longitude REAL, e_no_siret VARCHAR, "
                         "e_no_licence_spectacle VARCHAR, e_prospect INTEGER, e_couleur VARCHAR);"
                         "INSERT INTO employeurs VALUES " +
                         rows + ";");
    importFrom(vl4);
    // The two existing employers plus the seven new ones.
    EXPECT_EQ(employers(), 9);
    // Every later column arrives as stored except the contract model 3, which is stored as 0.
    EXPECT_EQ(readRows(path,
                       "SELECT e_conventionne, e_latitude, e_longitude, e_no_siret, e_no_licence_spectacle, "
                       "e_prospect, e_couleur, e_contratmodele_id FROM employeurs WHERE e_raison_sociale = "
                       "'Salle 3'"),
              QList<QVariantList>({{0LL, 45.3, 4.8, "S3", "L3", 0LL, "1,2,3", 0LL}}));
    // The same file imported a second time must add no row.
    importFrom(vl4);
    EXPECT_EQ(employers(), 9);
}

TEST_F(EmployersImportTest, FilesThatGiveNothingSayWhyOrStaySilentAsTheyShould) {
    QFile text(homePath("notes.vl4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Ceci n'est pas un fichier de travail.\n");
    text.close();
    // Its first employer has an empty name; the import then adds nothing, Cigale included, and
    // shows no message.
    const QString emptyFirst =
        source("vide.bk3", QString(baseTable) +
                               ");INSERT INTO employeurs VALUES (1, '', '', '', '', '', '', '', '', "
                               "0), (2, 'Cigale', '', '', 'Paris', '', '', '', '', 0);");
    const struct {
        QString file;
        const char* message;
    } cases[] = {
        {homePath("notes.vl4"), "n'est pas un fichier Velmora : aucun employeur n'a été importé."},
        {path, "Ce fichier est déjà ouvert dans Velmora."},
        {emptyFirst, nullptr},
    };
    // Each case must leave the table at the fixture's two employers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        importFrom(c.file, c.message);
        EXPECT_EQ(employers(), 2);
    }
}

} // namespace
