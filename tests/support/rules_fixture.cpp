/*
 * Sets up and tears down RulesFixture: SetUp installs the fixed clock and the fixture's context,
 * creates a work file from the creation script and inserts one profile row and one period;
 * TearDown undoes these in reverse. The helpers rewrite those rows or run raw SQL, failing the
 * test on error.
 */
#include "support/rules_fixture.h"

#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/variables.h"
#include "support/store_fixture.h"

void RulesFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    installClock(&clock);
    // The context installed before is kept so TearDown can put it back.
    m_previousContext = installWorkFileContext(&context());
    const QString path = dir.filePath("regles.vl4");
    ASSERT_TRUE(db().open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(runCreationScript(db()), SQLITE_OK);
    context().db_path = path;
    sql("INSERT INTO utilisateur (u_id, u_nom, u_emploi_id, u_periode_en_cours) VALUES (1, 'Martin', 1, 1);"
        "INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_conges, p_franchise_salaires) "
        "VALUES ('2023-03-01 00:00:00.000', '2024-02-29 00:00:00.000', 'Période', 0, 0);");
}

void RulesFixture::TearDown() {
    // Skipped when a subclass's context() returns another context.
    if (&context() == &m_context) expectNoWidgetExists();
    context().DB.close();
    installWorkFileContext(m_previousContext);
    installClock(nullptr);
}

void RulesFixture::setToday(const QDate& today) {
    clock.set(QDateTime(today, QTime(12, 0)));
}

void RulesFixture::setJob(int emploiId) {
    // No WHERE clause: every utilisateur row gets the job, and SetUp inserts a single one.
    SqlStatement update(db(), QStringLiteral("UPDATE utilisateur SET u_emploi_id = ?;"));
    update.bind(1, emploiId);
    ASSERT_TRUE(update.execute());
}

void RulesFixture::setPeriod(const QDate& debut, const QDate& fin, int conges, int franchiseSalaires) {
    SqlStatement update(db(), QStringLiteral("UPDATE periodes SET p_date_debut = ?, p_date_fin = ?, "
                                             "p_conges = ?, p_franchise_salaires = ? WHERE p_id = 1;"));
    update.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin)).bind(3, conges).bind(4, franchiseSalaires);
    ASSERT_TRUE(update.execute());
}

void RulesFixture::closeWorkFile() {
    context().db_path = extensionFichierTravail;
}

void RulesFixture::sql(const QString& statements) {
    ASSERT_EQ(db().exec(statements), SQLITE_OK) << db().lastError().toStdString();
}
