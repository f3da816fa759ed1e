/*
 * Tests the building of new work files: where the first period ends for each job and start date,
 * and that a failed build leaves the folder as it was. NewWorkFileTest builds into a "nouveaux"
 * folder beside the fixture's file, with a fixed today. Its scripted interaction answers questions
 * and records the last message, so each test states beforehand which question or error it expects.
 */
#include "platform/sqlite.h"
#include "store/work_file_build.h"
#include "store/work_file_create.h"
#include "support/scripted_interaction.h"
#include "support/store_fixture.h"
#include "support/work_file_reader.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

// New work files built in a folder of their own, beside the store fixture's open file.
class NewWorkFileTest : public StoreFixture {
protected:
    // The folder is made on each call, so it exists before any build. An empty name gives the
    // folder itself.
    QString folder(const QString& name = {}) const {
        QDir().mkpath(dir.filePath("nouveaux"));
        return name.isEmpty() ? dir.filePath("nouveaux") : dir.filePath("nouveaux/" + name);
    }

    // A fixed today makes the cases that end today read 2026-12-12.
    const QDate today{2026, 12, 12};
    ScriptedInteraction scripted;
};

// Indexed by job number; the job id stored is that index plus 1.
const QString jobLabels[] = {"Artiste", "Ouvrier", "Technicien", "Régime Général"};

// 2021-09-01 ends on 2022-08-31. 2016-07-31 plus 318 days is 2017-06-14, and plus 303 days is
// 2017-05-30.
TEST_F(NewWorkFileTest, TheFirstPeriodEndsByJobAndStart) {
    // From 1 August 2016 a period runs one year, both ends included; before, 318 days for an artist and
    // 303 for a worker or technician. Any other job ends it today.
    const struct {
        int job;
        QDate start;
        const char* end;
    } cases[] = {
        {0, {2021, 9, 1}, "2022-08-31 00:00:00.000"},  {1, {2021, 9, 1}, "2022-08-31 00:00:00.000"},
        {2, {2016, 8, 1}, "2017-07-31 00:00:00.000"},  {3, {2021, 9, 1}, "2026-12-12 00:00:00.000"},
        {0, {2016, 7, 31}, "2017-06-14 00:00:00.000"}, {2, {2016, 7, 31}, "2017-05-30 00:00:00.000"},
        {3, {2016, 7, 31}, "2026-12-12 00:00:00.000"},
    };
    int index = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.job);
        SCOPED_TRACE(test.start.toString(Qt::ISODate).toStdString());
        NewWorkFileAnswers answers;
        answers.job = test.job + 1;
        answers.jobLabel = jobLabels[test.job];
        answers.start = test.start;
        // Each case gets its own file, so no build meets an existing one.
        const QString path = folder(QStringLiteral("Emploi%1.vl4").arg(index++));
        ASSERT_TRUE(buildNewWorkFile(path, answers, today));
        EXPECT_EQ(readValue(path, "SELECT p_date_fin FROM periodes"), test.end);
        // The preferred end date for contracts must match the period's end.
        EXPECT_EQ(
            readValue(path, "SELECT dpp_date FROM datesPeriodesPreferees WHERE dpp_element = 'contrats_fin'"),
            test.end);
        EXPECT_EQ(readValue(path, "SELECT u_emploi_id FROM utilisateur"), qlonglong(test.job + 1));
    }
}

TEST_F(NewWorkFileTest, AFailedBuildLeavesNoFileBehind) {
    const QString path = folder("Travail.vl4");
    const QString existing = folder("Existant.vl4");
    writeFile(existing, "un fichier à garder");
    // The second statement fails, and the third must not reach the file either.
    const auto badStatement = [](WorkFileWriter& file) {
        file.run("INSERT INTO utilisateur (u_id) VALUES (1);");
        file.run("INSERT INTO table_absente VALUES (1);");
        file.run("INSERT INTO periodes (p_libelle) VALUES ('après l''échec');");
    };
    const auto noWrite = [](WorkFileWriter&) {};
    const auto failingScript = [](SqliteConnection& db) { return db.exec("CREATE TABLE;"); };

    const struct {
        const char* name;
        QString target;
        std::function<void(WorkFileWriter&)> fill;
        std::function<int(SqliteConnection&)> script;
        const char* message;
    } cases[] = {
        {"failing row", path, badStatement, {}, "no such table: table_absente"},
        {"failing script", path, noWrite, failingScript, "Le script de création a échoué"},
        {"failing row over a kept file", existing, badStatement, {}, "no such table: table_absente"},
        {"missing folder", folder("Absent/Travail.vl4"), noWrite, {}, "n'accepte pas de nouveau fichier"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Only an existing target brings the replace question; it is answered Yes, so the build
        // goes on and then fails.
        if (test.target == existing) scripted.expectQuestion(MessageAnswer::Yes, "existe déjà");
        scripted.expectError("n'a pas pu être créé");
        EXPECT_FALSE(buildWorkFile(test.target, test.fill, test.script));
        ASSERT_TRUE(scripted.lastCall());
        EXPECT_TRUE(scripted.lastCall()->text.contains(QString::fromUtf8(test.message)))
            << scripted.lastCall()->text.toStdString();
        // After each failure, only the kept file is there, still with its bytes.
        EXPECT_EQ(folderEntries(folder()), QStringList{"Existant.vl4"});
        EXPECT_EQ(fileBytes(existing), "un fichier à garder");
    }
}

} // namespace
