#include "store/schema_upgrade_fixture.h"

#include "platform/sqlite.h"
#include "store/schema.h"

void SchemaUpgradeTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    Form1 = &window;
}

void SchemaUpgradeTest::TearDown() {
    window.DB.close();
    Form1 = nullptr;
}

void SchemaUpgradeTest::openNewFile(const QString& name) {
    const QString path = dir.filePath(name);
    ASSERT_TRUE(window.DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) << path.toStdString();
    ASSERT_EQ(runCreationScript(window.DB), SQLITE_OK);
    window.db_path = path;
}

void SchemaUpgradeTest::run(const QString& sql) {
    ASSERT_EQ(window.DB.exec(sql), SQLITE_OK)
        << sql.toStdString() << ": " << window.DB.lastError().toStdString();
}

void SchemaUpgradeTest::makeOldestLayout() {
    const std::map<QString, QStringList> addedColumns = {
        {"contratsmodeles",
         {"cm_employeur", "cm_associer_frais", "cm_fraistype_id", "cm_frais_montant", "cm_frais_details"}},
        {"securitesociale", {"ss_total_ij", "ss_ald", "ss_rembourse_mutuelle"}},
        {"employeurs",
         {"e_conventionne", "e_latitude", "e_longitude", "e_no_siret", "e_no_licence_spectacle", "e_prospect",
          "e_couleur", "e_guso", "e_qualite_id", "e_no_guso", "e_code_ape"}},
        {"utilisateur",
         {"u_autoentrepreneur_flag", "u_autoentrepreneur_periode", "u_ae_prelevementliberatoire",
          "u_ae_categoriepro", "u_ae_activite", "u_web", "u_vehicule_type", "u_vehicule_puissance",
          "u_poleemploi_password", "u_latitude", "u_longitude", "u_conges_password", "u_ae_siret",
          "u_ae_password", "u_sacem", "u_annee_blanche"}},
        {"contrats",
         {"c_dates_travaillees", "c_frais_lies", "c_salaire_net_a_payer", "c_annee_encaissement", "c_lieu"}},
        {"frais", {"f_contrat_lie", "f_rembourse"}},
        {"periodes", {"p_conges", "p_franchise_salaires", "p_attente"}},
    };
    for (const auto& [table, columns] : addedColumns)
        for (const QString& column : columns)
            run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;").arg(table, column));

    for (const char* table :
         {"autoentrepreneurtypes", "autoentrepreneuractivites", "prestations", "prestationstypes", "remises",
          "delais", "propositionslibelles", "propositions", "file", "factures", "droitsvoisinstypes",
          "droitsvoisinsorganismes", "droitsvoisins", "qualites", "structures", "employes", "evenements",
          "evenementspaiements", "contrats_frais"})
        run(QStringLiteral("DROP TABLE %1;").arg(table));

    run("DELETE FROM emplois WHERE e_id > 3; DELETE FROM contratstypes WHERE ct_id > 3;"
        " DELETE FROM securitesocialetypes WHERE sst_id > 4;");
}

QStringList tableNames() {
    QStringList names;
    SqlStatement rows(Form1->DB, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    while (rows.next())
        names.append(rows.text(0));
    return names;
}

QStringList columnNames(const QString& table) {
    QStringList names;
    SqlStatement rows(Form1->DB, QStringLiteral("PRAGMA table_info(%1);").arg(table));
    while (rows.next())
        names.append(rows.text(1));
    return names;
}

std::map<QString, QString> columnDeclarations(const QString& table) {
    std::map<QString, QString> declarations;
    SqlStatement rows(Form1->DB, QStringLiteral("PRAGMA table_info(%1);").arg(table));
    while (rows.next())
        declarations[rows.text(1)] =
            QStringLiteral("type=%1 default=%2")
                .arg(rows.text(2), rows.isNull(4) ? QStringLiteral("NULL") : rows.text(4));
    return declarations;
}

QString valuesOf(const QString& sql) {
    SqlStatement rows(Form1->DB, sql);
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

std::map<QString, QString> contentOfFile(const std::map<QString, QStringList>& columns) {
    std::map<QString, QString> content;
    for (const QString& table : tableNames()) {
        const auto chosen = columns.find(table);
        const QString list = chosen == columns.end() ? QStringLiteral("*") : chosen->second.join(u',');
        content[table] = valuesOf(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid;").arg(list, table));
    }
    return content;
}

std::map<QString, QString> schemaOfFile() {
    std::map<QString, QString> schema;
    SqlStatement rows(Form1->DB, "SELECT name, sql FROM sqlite_master WHERE type = 'table';");
    while (rows.next())
        schema[rows.text(0)] = rows.text(1);
    return schema;
}

int resultOf(const QString& sql) {
    return Form1->DB.exec(sql);
}
