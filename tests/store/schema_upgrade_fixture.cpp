/*
 * A test fixture for the work-file schema upgrade. During each test it installs its own work file
 * context and puts the previous one back afterwards. openNewFile builds a fresh file in a
 * temporary folder from the creation script, and makeLayoutBeforeRelease runs the listed
 * per-release undo statements to turn that file into an older layout. The free helpers read
 * whatever file the installed context holds and render its tables, columns, declarations and rows
 * as strings and maps for tests to compare. SetUp must run before anything else, and a file must
 * be open before run, makeLayoutBeforeRelease or any reader.
 */
#include "store/schema_upgrade_fixture.h"

#include "platform/sqlite.h"
#include "store/schema.h"

#include <initializer_list>
#include <vector>

void SchemaUpgradeTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // installWorkFileContext hands back the context it replaces, which is saved so TearDown can
    // restore it. The free helpers reach the file through workFileContext(), so they only see this
    // fixture's connection after this call.
    m_previousContext = installWorkFileContext(&context);
}

void SchemaUpgradeTest::TearDown() {
    // The connection is closed before the previous context comes back, and before the temporary
    // folder holding the files is removed along with the fixture.
    context.DB.close();
    installWorkFileContext(m_previousContext);
}

// Each call opens another file on the same connection, so the helpers then read the newest file;
// tests give every call within one test its own name.
void SchemaUpgradeTest::openNewFile(const QString& name) {
    const QString path = dir.filePath(name);
    ASSERT_TRUE(context.DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) << path.toStdString();
    // These files need not survive a power cut: no disk flush at each commit keeps the many upgrades quick.
    ASSERT_EQ(context.DB.exec("PRAGMA synchronous = OFF;"), SQLITE_OK);
    // The creation script always yields the newest layout, and older layouts are derived from it
    // by makeLayoutBeforeRelease rather than by older scripts.
    ASSERT_EQ(runCreationScript(context.DB), SQLITE_OK);
    context.db_path = path;
}

// Callers often pass several statements joined into one string. On failure the message shows both
// the text and the connection's last error.
void SchemaUpgradeTest::run(const QString& sql) {
    ASSERT_EQ(context.DB.exec(sql), SQLITE_OK)
        << sql.toStdString() << ": " << context.DB.lastError().toStdString();
}

namespace {

// Produces one ALTER TABLE … DROP COLUMN statement per column, concatenated; for example
// ("employeurs", {"e_latitude", "e_longitude"}) gives two statements that run in that order.
QString dropColumns(const char* table, std::initializer_list<const char*> columns) {
    QString sql;
    for (const char* column : columns)
        sql += QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;")
                   .arg(QString::fromUtf8(table), QString::fromUtf8(column));
    return sql;
}

// Produces one DROP TABLE statement per name, in list order.
QString dropTables(std::initializer_list<const char*> tables) {
    QString sql;
    for (const char* table : tables)
        sql += QStringLiteral("DROP TABLE %1;").arg(QString::fromUtf8(table));
    return sql;
}

// What each release added to the layout, in the order of the releases: the statements that take a
// new file back to the layout it had before that release. The five pieces the creation script does
// not hold have nothing to take back.
const std::vector<QString>& releaseAdditions() {
    // Built once, on the first call, so releaseCount and makeLayoutBeforeRelease see the same
    // list. An entry's index is its release number. The empty entries are kept so that the indices
    // stay aligned with the upgrade's steps.
    static const std::vector<QString> additions = {
        dropColumns("contratsmodeles", {"cm_employeur"}),
        dropColumns("securitesociale", {"ss_total_ij"}),
        dropColumns("securitesociale", {"ss_ald"}),
        dropColumns("employeurs", {"e_conventionne"}),
        QStringLiteral("DELETE FROM emplois WHERE e_id > 3;"),
        QStringLiteral("DELETE FROM contratstypes WHERE ct_id > 3;"),
        dropColumns("employeurs", {"e_latitude", "e_longitude"}),
        QStringLiteral("DELETE FROM emplois WHERE e_id > 4;"),
        dropTables({"autoentrepreneurtypes"}),
        dropTables({"autoentrepreneuractivites"}),
        dropColumns("utilisateur", {"u_autoentrepreneur_flag", "u_autoentrepreneur_periode",
                                    "u_ae_prelevementliberatoire", "u_ae_categoriepro", "u_ae_activite"}),
        QStringLiteral("DELETE FROM securitesocialetypes WHERE sst_id > 4;"),
        dropColumns("securitesociale", {"ss_rembourse_mutuelle"}),
        dropColumns("employeurs", {"e_no_siret", "e_no_licence_spectacle", "e_prospect"}),
        dropTables({"prestations"}),
        dropTables({"prestationstypes"}),
        dropTables({"remises"}),
        dropTables({"delais"}),
        dropTables({"propositionslibelles"}),
        dropTables({"propositions"}),
        {}, // f_demo: the layouts before it also lack the table file, which a later release brought
        dropColumns("contrats", {"c_dates_travaillees"}),
        dropColumns("contrats", {"c_frais_lies"}),
        dropColumns("frais", {"f_contrat_lie"}),
        dropColumns("utilisateur", {"u_web"}),
        dropColumns("utilisateur", {"u_vehicule_type", "u_vehicule_puissance"}),
        dropColumns("contratsmodeles",
                    {"cm_associer_frais", "cm_fraistype_id", "cm_frais_montant", "cm_frais_details"}),
        dropColumns("contrats", {"c_salaire_net_a_payer"}),
        dropColumns("contrats", {"c_annee_encaissement"}),
        dropColumns("frais", {"f_rembourse"}),
        dropColumns("employeurs", {"e_couleur"}),
        dropColumns("utilisateur", {"u_poleemploi_password"}),
        dropColumns("contrats", {"c_lieu"}),
        dropTables({"file"}),
        dropTables({"factures"}),
        dropColumns("utilisateur", {"u_latitude", "u_longitude"}),
        dropColumns("utilisateur", {"u_conges_password"}),
        dropColumns("utilisateur", {"u_ae_siret", "u_ae_password"}),
        dropColumns("employeurs", {"e_guso"}),
        dropTables({"droitsvoisinstypes", "droitsvoisinsorganismes", "droitsvoisins"}),
        dropColumns("prestationstypes", {"pt_par_personne"}),
        dropColumns("propositions", {"p_nbre_personnes"}),
        dropTables({"qualites"}) + dropColumns("employeurs", {"e_qualite_id"}),
        dropColumns("employeurs", {"e_no_guso"}),
        dropColumns("employeurs", {"e_code_ape"}),
        dropTables({"structures", "employes"}),
        dropTables({"evenements", "evenementspaiements"}),
        dropColumns("utilisateur", {"u_sacem"}),
        {}, // c_aem_fp
        {}, // cm_salaire_net_a_payer
        {}, // u_rib_iban
        QStringLiteral("DELETE FROM droitsvoisinsorganismes WHERE dvo_id > 6;"),
        dropColumns("periodes", {"p_conges"}),
        dropColumns("periodes", {"p_franchise_salaires"}),
        QStringLiteral("DELETE FROM droitsvoisinsorganismes WHERE dvo_id > 7;"),
        dropColumns("periodes", {"p_attente"}),
        {}, // u_pas, c_pas
        dropTables({"contrats_frais"}),
        dropColumns("utilisateur", {"u_annee_blanche"}),
    };
    return additions;
}

} // namespace

// Empty entries are counted too, so every upgrade step has a release index, including the steps
// that cannot be taken back.
int SchemaUpgradeTest::releaseCount() {
    return int(releaseAdditions().size());
}

// With release 0 every entry runs, from the last to the first. With the last index, only the
// u_annee_blanche drop runs. With releaseCount() nothing runs and the file stays new.
void SchemaUpgradeTest::makeLayoutBeforeRelease(int release) {
    const std::vector<QString>& additions = releaseAdditions();
    // Taken back from the latest, so that a table loses its later columns before it goes.
    for (int index = int(additions.size()) - 1; index >= release; --index)
        if (!additions[index].isEmpty()) run(additions[index]);
}

// Equivalent to taking back every release, starting from the most recent.
void SchemaUpgradeTest::makeOldestLayout() {
    makeLayoutBeforeRelease(0);
}

// Lists every row of type 'table' in sqlite_master, so internal tables SQLite keeps there, such as
// sqlite_sequence, are listed too.
QStringList tableNames() {
    QStringList names;
    SqlStatement rows(workFileContext().DB, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    while (rows.next())
        names.append(rows.text(0));
    return names;
}

QStringList columnNames(const QString& table) {
    QStringList names;
    SqlStatement rows(workFileContext().DB, QStringLiteral("PRAGMA table_info(%1);").arg(table));
    while (rows.next())
        names.append(rows.text(1));
    return names;
}

// table_info field 2 is the declared type and field 4 the default's text. A column without a
// DEFAULT clause gives a NULL field, shown as default=NULL, so it reads the same as one declared
// DEFAULT NULL.
std::map<QString, QString> columnDeclarations(const QString& table) {
    std::map<QString, QString> declarations;
    SqlStatement rows(workFileContext().DB, QStringLiteral("PRAGMA table_info(%1);").arg(table));
    while (rows.next())
        declarations[rows.text(1)] =
            QStringLiteral("type=%1 default=%2")
                .arg(rows.text(2), rows.isNull(4) ? QStringLiteral("NULL") : rows.text(4));
    return declarations;
}

// EXPECT rather than ASSERT, so a bad query records a failure and yields an empty string. Rows (1,
// NULL) and (2, '') give "1|NULL;2|", which keeps empty text distinct from NULL.
QString valuesOf(const QString& sql) {
    SqlStatement rows(workFileContext().DB, sql);
    EXPECT_TRUE(rows.isValid()) << sql.toStdString();
    QStringList lines;
    while (rows.next()) {
        QStringList fields;
        for (int column = 0; column < rows.columnCount(); ++column)
            fields.append(rows.isNull(column) ? QStringLiteral("NULL") : rows.text(column));
        lines.append(fields.join(u'|'));
    }
    return lines.join(u';');
}

// Tables absent from the map are read with "*". Naming columns lets a caller compare only the
// columns that existed at an earlier snapshot, ignoring those added since.
std::map<QString, QString> contentOfFile(const std::map<QString, QStringList>& columns) {
    std::map<QString, QString> content;
    for (const QString& table : tableNames()) {
        const auto chosen = columns.find(table);
        const QString list = chosen == columns.end() ? QStringLiteral("*") : chosen->second.join(u',');
        content[table] = valuesOf(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid;").arg(list, table));
    }
    return content;
}

// Keyed by table name, so comparing two maps finds any table whose stored CREATE text changed.
std::map<QString, QString> schemaOfFile() {
    std::map<QString, QString> schema;
    SqlStatement rows(workFileContext().DB, "SELECT name, sql FROM sqlite_master WHERE type = 'table';");
    while (rows.next())
        schema[rows.text(0)] = rows.text(1);
    return schema;
}

// Returns the code instead of asserting, so tests can expect a failure such as a missing column.
int resultOf(const QString& sql) {
    return workFileContext().DB.exec(sql);
}
