#include "store/schema.h"

#include "platform/sqlite.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

// Failure messages show texts, not code units.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// One expected column, in declared order. type is the text written in CREATE TABLE, which
// table_info reports unchanged, length included.
struct Column {
    const char* name;
    const char* type;
    const char* defaultValue; // as SQLite reports the DEFAULT expression; nullptr for none
    // Only the three contrats_frais columns set this.
    bool notNull = false;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
};

// The expected layout of a new work file, table by table in creation order.
const std::vector<Table>& expectedTables() {
    // A function-local static, built on first use and shared by every test. Its order is the
    // creation order that the table-order test compares against sqlite_master.
    static const std::vector<Table> tables = {
        {"abattements", {{"a_id", "INTEGER", nullptr}, {"a_pourcentage", "INTEGER", nullptr}}},
        {"civilites",
         {{"c_id", "INTEGER", nullptr},
          {"c_civilite_courte", "VARCHAR", nullptr},
          {"c_civilite_longue", "VARCHAR", nullptr}}},
        {"emplois", {{"e_id", "INTEGER", nullptr}, {"e_emploi", "VARCHAR", nullptr}}},
        {"autoentrepreneurtypes", {{"ae_id", "INTEGER", nullptr}, {"ae_type", "VARCHAR", nullptr}}},
        {"autoentrepreneuractivites", {{"aea_id", "INTEGER", nullptr}, {"aea_activite", "VARCHAR", nullptr}}},
        {"utilisateur",
         {{"u_id", "INTEGER", nullptr},
          {"u_nom", "VARCHAR", nullptr},
          {"u_prenom", "VARCHAR", nullptr},
          {"u_pseudonyme", "VARCHAR", nullptr},
          {"u_telephone", "VARCHAR(10)", nullptr},
          {"u_nir", "VARCHAR(15)", nullptr},
          {"u_naissance", "DATETIME", nullptr},
          {"u_adresse", "VARCHAR", nullptr},
          {"u_codepostal", "VARCHAR(5)", nullptr},
          {"u_commune", "VARCHAR(100)", nullptr},
          {"u_emploi_id", "INTEGER", nullptr},
          {"u_identifiant_assedic", "VARCHAR(15)", nullptr},
          {"u_date_debut_dossier", "DATETIME", nullptr},
          {"u_conges_spectacles", "VARCHAR(30)", nullptr},
          {"u_guso", "VARCHAR(30)", nullptr},
          {"u_civilite_id", "INTEGER", nullptr},
          {"u_audiens", "VARCHAR(30)", nullptr},
          {"u_email", "VARCHAR(100)", nullptr},
          {"u_lieu_naissance", "VARCHAR(100)", nullptr},
          {"u_nationalite", "VARCHAR(50)", nullptr},
          {"u_pays", "VARCHAR(100)", nullptr},
          {"u_fax", "VARCHAR(10)", nullptr},
          {"u_photo", "VARCHAR", nullptr},
          {"u_srj_valide", "REAL", nullptr},
          {"u_taux_valide", "REAL", nullptr},
          {"u_abattement", "INTEGER", nullptr},
          {"u_periode_en_cours", "INTEGER", nullptr},
          {"u_nbre_enfants", "INTEGER", nullptr},
          {"u_carte_identite", "VARCHAR", nullptr},
          {"u_permis_conduire", "VARCHAR", nullptr},
          {"u_telephone_mobile", "VARCHAR(10)", nullptr},
          {"u_rib_etablissement", "VARCHAR(30)", nullptr},
          {"u_rib_guichet", "VARCHAR(30)", nullptr},
          {"u_rib_compte", "VARCHAR(30)", nullptr},
          {"u_rib_cle", "VARCHAR(5)", nullptr},
          {"u_web", "VARCHAR", "''"},
          {"u_autoentrepreneur_flag", "INTEGER", "0"},
          {"u_autoentrepreneur_periode", "INTEGER", "3"},
          {"u_ae_prelevementliberatoire", "INTEGER", "0"},
          {"u_ae_categoriepro", "INTEGER", "1"},
          {"u_vehicule_type", "INTEGER", "1"},
          {"u_vehicule_puissance", "INTEGER", "0"},
          {"u_poleemploi_password", "VARCHAR", "''"},
          {"u_latitude", "REAL", "0"},
          {"u_longitude", "REAL", "0"},
          {"u_conges_password", "VARCHAR", "''"},
          {"u_ae_siret", "VARCHAR", "''"},
          {"u_ae_password", "VARCHAR", "''"},
          {"u_sacem", "VARCHAR", "''"},
          {"u_ae_activite", "INTEGER", "1"},
          {"u_annee_blanche", "INTEGER", "0"}}},
        {"contratstypes", {{"ct_id", "INTEGER", nullptr}, {"ct_type", "VARCHAR", nullptr}}},
        {"contrats",
         {{"c_id", "INTEGER", nullptr},
          {"c_employeur_id", "INTEGER", nullptr},
          {"c_emploi_id", "INTEGER", nullptr},
          {"c_debut_contrat", "DATETIME", nullptr},
          {"c_fin_contrat", "DATETIME", nullptr},
          {"c_nbre_heures", "INTEGER", nullptr},
          {"c_salaire_brut", "REAL", nullptr},
          {"c_salaire_net", "REAL", nullptr},
          {"c_abattement", "INTEGER", nullptr},
          {"c_nbre_jours", "INTEGER", nullptr},
          {"c_liste_dates", "VARCHAR", nullptr},
          {"c_effectue", "INTEGER", nullptr},
          {"c_paye", "INTEGER", nullptr},
          {"c_note", "VARCHAR", nullptr},
          {"c_type", "INTEGER", nullptr},
          {"c_fonction", "VARCHAR", nullptr},
          {"c_conges", "INTEGER", nullptr},
          {"c_dates_travaillees", "VARCHAR", nullptr},
          {"c_frais_lies", "VARCHAR", "''"},
          {"c_salaire_net_a_payer", "REAL", "0"},
          {"c_annee_encaissement", "INTEGER", nullptr},
          {"c_lieu", "VARCHAR", "''"}}},
        {"contratsmodeles",
         {{"cm_id", "INTEGER", nullptr},
          {"cm_libelle", "VARCHAR", nullptr},
          {"cm_emploi_id", "INTEGER", nullptr},
          {"cm_type_id", "INTEGER", nullptr},
          {"cm_nbre_jours", "INTEGER", nullptr},
          {"cm_nbre_heures", "INTEGER", nullptr},
          {"cm_salaire_brut", "REAL", nullptr},
          {"cm_salaire_net", "REAL", nullptr},
          {"cm_employeur", "INTEGER", nullptr},
          {"cm_associer_frais", "INTEGER", "0"},
          {"cm_fraistype_id", "INTEGER", nullptr},
          {"cm_frais_montant", "REAL", nullptr},
          {"cm_frais_details", "VARCHAR", "''"}}},
        {"securitesocialetypes", {{"sst_id", "INTEGER", nullptr}, {"sst_type", "VARCHAR", nullptr}}},
        {"securitesociale",
         {{"ss_id", "INTEGER", nullptr},
          {"ss_debut", "DATETIME", nullptr},
          {"ss_fin", "DATETIME", nullptr},
          {"ss_type_id", "INTEGER", nullptr},
          {"ss_note", "VARCHAR", nullptr},
          {"ss_rembourse", "INTEGER", "0"},
          {"ss_nbre_jours", "INTEGER", nullptr},
          {"ss_nbre_jours_suspendus", "INTEGER", nullptr},
          {"ss_incidence_heures", "INTEGER", nullptr},
          {"ss_incidence_periode", "INTEGER", nullptr},
          {"ss_total_ij", "REAL", nullptr},
          {"ss_ald", "INTEGER", nullptr},
          {"ss_rembourse_mutuelle", "INTEGER", "0"}}},
        {"employeurs",
         {{"e_id", "INTEGER", nullptr},
          {"e_raison_sociale", "VARCHAR", nullptr},
          {"e_adresse", "VARCHAR", nullptr},
          {"e_codepostal", "VARCHAR", nullptr},
          {"e_commune", "VARCHAR", nullptr},
          {"e_email", "VARCHAR", nullptr},
          {"e_interlocuteur", "VARCHAR", nullptr},
          {"e_telephone", "VARCHAR", nullptr},
          {"e_fax", "VARCHAR", nullptr},
          {"e_contratmodele_id", "INTEGER", nullptr},
          {"e_conventionne", "INTEGER", "1"},
          {"e_latitude", "REAL", "0"},
          {"e_longitude", "REAL", "0"},
          {"e_no_siret", "VARCHAR", "''"},
          {"e_no_licence_spectacle", "VARCHAR", "''"},
          {"e_prospect", "INTEGER", "1"},
          {"e_couleur", "VARCHAR", "'0,0,0'"},
          {"e_guso", "INTEGER", "0"},
          {"e_qualite_id", "INTEGER", "2"},
          {"e_no_guso", "VARCHAR", "''"},
          {"e_code_ape", "VARCHAR", "''"}}},
        {"fraistypes", {{"ft_id", "INTEGER", nullptr}, {"ft_type", "TEXT(255)", nullptr}}},
        {"frais",
         {{"f_id", "INTEGER", nullptr},
          {"f_categorie", "INTEGER", nullptr},
          {"f_details", "VARCHAR", nullptr},
          {"f_montant", "REAL", nullptr},
          {"f_date", "DATETIME", nullptr},
          {"f_fichier", "VARCHAR", nullptr},
          {"f_contrat_lie", "VARCHAR", "''"},
          {"f_rembourse", "INTEGER", "0"}}},
        {"contrats_frais",
         {{"id", "INTEGER", nullptr, true},
          {"contrat_id", "INTEGER", nullptr, true},
          {"frais_id", "INTEGER", nullptr, true}}},
        {"periodes",
         {{"p_id", "INTEGER", nullptr},
          {"p_date_debut", "DATETIME", nullptr},
          {"p_date_fin", "DATETIME", nullptr},
          {"p_libelle", "VARCHAR", nullptr},
          {"p_notes", "VARCHAR", nullptr},
          {"p_conges", "TINYINT", "0"},
          {"p_franchise_salaires", "TINYINT", "0"},
          {"p_attente", "TINYINT", "7"}}},
        {"datesPeriodesPreferees",
         {{"dpp_id", "INTEGER", nullptr},
          {"dpp_element", "VARCHAR", nullptr},
          {"dpp_date", "DATETIME", nullptr}}},
        {"congeshistorique",
         {{"ch_id", "INTEGER", nullptr},
          {"ch_date", "DATETIME", nullptr},
          {"ch_montant", "REAL", nullptr},
          {"ch_encaisse", "INTEGER", nullptr}}},
        {"fiscalitehistorique",
         {{"fh_id", "INTEGER", nullptr},
          {"fh_date", "DATETIME", nullptr},
          {"fh_montant", "REAL", nullptr},
          {"fh_credit", "INTEGER", nullptr}}},
        {"assedichistorique",
         {{"ah_id", "INTEGER", nullptr}, {"ah_date", "DATETIME", nullptr}, {"ah_montant", "REAL", nullptr}}},
        {"fichiersauvegardes", {{"fs_id", "INTEGER", nullptr}, {"fs_date", "DATETIME", nullptr}}},
        {"prestations", {{"p_id", "INTEGER", nullptr}, {"p_libelle", "VARCHAR", nullptr}}},
        {"prestationstypes",
         {{"pt_id", "INTEGER", nullptr},
          {"pt_prestation_id", "INTEGER", nullptr},
          {"pt_libelle", "VARCHAR", nullptr},
          {"pt_montant", "REAL", nullptr},
          {"pt_note", "VARCHAR", nullptr},
          {"pt_par_personne", "INTEGER", "0"}}},
        {"remises",
         {{"r_id", "INTEGER", nullptr},
          {"r_montant", "REAL", nullptr},
          {"r_type", "INTEGER", nullptr},
          {"r_note", "VARCHAR", nullptr}}},
        {"delais",
         {{"d_id", "INTEGER", nullptr}, {"d_nombre", "INTEGER", nullptr}, {"d_type", "INTEGER", nullptr}}},
        {"propositionslibelles",
         {{"pl_id", "INTEGER", nullptr},
          {"pl_libelle", "VARCHAR", nullptr},
          {"pl_employeur_id", "INTEGER", nullptr},
          {"pl_date", "DATETIME", nullptr},
          {"pl_statut", "INTEGER", "0"},
          {"pl_commune", "VARCHAR", nullptr},
          {"pl_heure", "DATETIME", nullptr},
          {"pl_heure_flag", "INTEGER", nullptr},
          {"pl_duree", "DATETIME", nullptr},
          {"pl_duree_flag", "INTEGER", nullptr},
          {"pl_charges_montant", "REAL", nullptr},
          {"pl_charges_flag", "INTEGER", nullptr},
          {"pl_qualite", "INTEGER", nullptr}}},
        {"propositions",
         {{"p_id", "INTEGER", nullptr},
          {"p_libelle_id", "INTEGER", nullptr},
          {"p_employeur_id", "INTEGER", nullptr},
          {"p_remise_id", "INTEGER", nullptr},
          {"p_prestationtype_id", "INTEGER", nullptr},
          {"p_delai_id", "INTEGER", nullptr},
          {"p_date", "DATETIME", nullptr},
          {"p_nbre_personnes", "INTEGER", "0"}}},
        {"file",
         {{"f_id", "INTEGER", nullptr},
          {"f_version", "INTEGER", "4"},
          {"f_locked", "INTEGER", nullptr},
          {"f_password", "VARCHAR", nullptr},
          {"f_demo", "INTEGER", "0"}}},
        {"factures",
         {{"f_id", "INTEGER", nullptr},
          {"f_number", "VARCHAR", nullptr},
          {"f_date", "DATETIME", nullptr},
          {"f_proposition_id", "INTEGER", nullptr}}},
        {"droitsvoisinstypes", {{"dvt_id", "INTEGER", nullptr}, {"dvt_type", "TEXT(255)", nullptr}}},
        {"droitsvoisinsorganismes", {{"dvo_id", "INTEGER", nullptr}, {"dvo_nom", "TEXT(255)", nullptr}}},
        {"droitsvoisins",
         {{"dv_id", "INTEGER", nullptr},
          {"dv_categorie", "INTEGER", nullptr},
          {"dv_details", "VARCHAR", nullptr},
          {"dv_montant", "REAL", nullptr},
          {"dv_date", "DATETIME", nullptr},
          {"dv_organisme_id", "INTEGER", nullptr}}},
        {"qualites", {{"q_id", "INTEGER", nullptr}, {"q_libelle", "TEXT(255)", nullptr}}},
        {"structures",
         {{"s_id", "INTEGER", nullptr}, {"s_nom", "TEXT(255)", nullptr}, {"s_employes", "TEXT(255)", "''"}}},
        {"employes",
         {{"e_id", "INTEGER", nullptr},
          {"e_structures", "TEXT(255)", "''"},
          {"e_prenom", "TEXT(255)", nullptr},
          {"e_nom", "TEXT(255)", nullptr},
          {"e_adresse", "TEXT(255)", "''"},
          {"e_code_postal", "TEXT(255)", "''"},
          {"e_ville", "TEXT(255)", "''"},
          {"e_dob", "TEXT(255)", "''"},
          {"e_lieu_naissance", "TEXT(255)", "''"},
          {"e_nir", "TEXT(255)", "''"},
          {"e_fonction", "TEXT(255)", "''"}}},
        {"evenements",
         {{"e_id", "INTEGER", nullptr},
          {"e_date", "TEXT(255)", "''"},
          {"e_nom", "TEXT(255)", nullptr},
          {"e_proposition_id", "INTEGER", "0"},
          {"e_employeur_id", "INTEGER", nullptr},
          {"e_structure_id", "INTEGER", nullptr}}},
        {"evenementspaiements",
         {{"ep_id", "INTEGER", nullptr},
          {"ep_evenement_id", "INTEGER", nullptr},
          {"ep_salaries", "TEXT(255)", nullptr},
          {"ep_payes", "TEXT(255)", "''"}}},
    };
    return tables;
}

// The rows of a new file, each written as SQLite's quote() of its values joined by '|' (so that
// 1500.0 shows a real, '' an empty text and NULL a missing value). Tables not listed are empty.
const std::map<QString, QStringList>& expectedRows() {
    // Rows are in rowid order, as quotedRows returns them. For example, "1|0.0|-1|'Aucune remise'"
    // reads as integer id 1, real 0.0, integer -1 and a text.
    static const std::map<QString, QStringList> rows = {
        {"abattements", {"1|0", "2|20", "3|25"}},
        {"civilites", {"1|'Mme'|'Madame'", "2|'Mlle'|'Mademoiselle'", "3|'Mr'|'Monsieur'"}},
        {"emplois",
         {"1|'Artiste'", "2|'Ouvrier'", "3|'Technicien'", "4|'Régime Général'", "5|'Auto Entrepreneur'"}},
        {"autoentrepreneurtypes",
         {"100|'Ventes de marchandises (BIC)'", "101|'Prestations de services BIC'",
          "102|'Prestations de services BNC'", "103|'Activites liberales (BNC)'"}},
        {"autoentrepreneuractivites",
         {"1|'Prestations de services'", "2|'Prestations de services artisanales'",
          "3|'Vente de marchandises, restauration, hebergement'", "4|'Achat revente pour un artisan'",
          "5|'Artisan en double immatriculation CCI/CMA'"}},
        {"contratstypes", {"1|'Prestations'", "2|'Enseignements'", "3|'Formations'", "4|'Régime Général'"}},
        {"securitesocialetypes",
         {"1|'Accident du travail'", "2|'Maladie'", "3|'Maternité'", "4|'Paternité'",
          "5|'Consultation Généraliste'", "6|'Consultation Spécialiste'", "7|'Pharmacie'"}},
        // Seeded values, then the defaults: coordinates 0.0, SIRET and licence '', colour, GUSO 0,
        // legal form 2 ("Aucune"), GUSO number and APE code ''.
        {"employeurs",
         {"1|'Inconnu'|'Inconnue'|''|'Inconnue'|''|'Inconnu'|''|''|0|1|0.0|0.0|''|''|0|'0,0,0'|0|2|''|''"}},
        {"fraistypes",
         {"1|'Kilométrage'", "2|'Accessoire'", "3|'Autoroute'", "4|'Carburant'", "5|'Communication'",
          "6|'Divers'", "7|'Documentation'", "8|'Hébergement'", "9|'Informatique'", "10|'Logiciel'",
          "11|'Matériel'", "12|'Restauration'", "13|'Transport'", "14|'Vêtement'"}},
        {"prestations", {"1|'Animation'", "2|'Concert'", "3|'Technique'", "4|'Déplacement'"}},
        {"prestationstypes",
         {"1|1|'Spectacle de Magie'|1500.0|'Emerveillement des petits et des grands'|0",
          "2|1|'Spectacle de Ballons'|700.0|'Découvrez de nouvelles formes'|0",
          "3|2|'Bal'|4500.0|'Animation de 4 h'|0", "4|2|'Classique'|1000.0|'Concert actoustique'|0",
          "5|2|'DJ'|950.0|'Animation non stop, horaires à votre convenance'|0",
          "6|3|'Eclairage'|800.0|'4 heures'|0", "7|3|'Montage vidéo'|2500.0|'5 jours'|0",
          "8|3|'Sonorisation'|950.0|'4 heures'|0", "9|4|'Local'|50.0|'Rayon de 35 km'|0",
          "10|4|'National'|200.0|'Partout en France'|0"}},
        {"remises",
         {"1|0.0|-1|'Aucune remise'", "2|5.0|0|'Pour deux contrats'", "3|10.0|0|'Pour 5 contrats'",
          "4|15.0|0|''", "5|20.0|0|'Remise fidélité'", "6|50.0|1|'Frais de déplacements offerts'",
          "7|200.0|1|'Frais de déplacements offerts'"}},
        {"delais", {"1|7|0", "2|15|0", "3|1|1", "4|2|1"}},
        {"file", {"1|4|0|NULL|0"}},
        // quote() doubles the apostrophe: the stored label is "Chef d'orchestre".
        {"droitsvoisinstypes",
         {"1|'Artiste-interprète'", "2|'Cascadeur'", "3|'Chanteur'", "4|'Chef d''orchestre'", "5|'Comédien'",
          "6|'Danseur'", "7|'Divers'", "8|'Musicien'"}},
        {"droitsvoisinsorganismes",
         {"1|'Adami'", "2|'Agessa'", "3|'SACD'", "4|'Sacem'", "5|'Scpp'", "6|'Spedidam'", "7|'Sppf'",
          "8|'Spré'"}},
        {"qualites",
         {"1|'Association'", "2|'Aucune'", "3|'Comité d''entreprise'", "4|'Entreprise'", "5|'Particulier'"}},
    };
    return rows;
}

struct ColumnInfo {
    QString name;
    QString type;
    QString defaultValue;
    bool hasDefault;
    bool notNull;
    bool primaryKey;
};

// table_info columns are 1 name, 2 type, 3 notnull, 4 dflt_value and 5 pk. A table that does not
// exist gives no rows and an empty vector.
std::vector<ColumnInfo> tableInfo(const SqliteConnection& db, const QString& table) {
    std::vector<ColumnInfo> columns;
    SqlStatement info(db, "PRAGMA table_info(\"" + table + "\");");
    while (info.next())
        columns.push_back({info.text(1), info.text(2), info.text(4), !info.isNull(4), info.integer(3) != 0,
                           info.integer(5) != 0});
    return columns;
}

// For abattements this builds SELECT quote(a_id) || '|' || quote(a_pourcentage) and yields "2|20".
// quote() keeps reals, texts and NULL apart, and it never returns NULL, so one NULL column cannot
// turn the whole joined row into NULL.
QStringList quotedRows(const SqliteConnection& db, const QString& table) {
    QStringList quoted;
    for (const ColumnInfo& column : tableInfo(db, table))
        quoted << "quote(" + column.name + ")";
    SqlStatement select(db,
                        "SELECT " + quoted.join(" || '|' || ") + " FROM \"" + table + "\" ORDER BY rowid;");
    QStringList rows;
    while (select.next())
        rows << select.text(0);
    return rows;
}

// Each test gets a fresh file in its own folder. db is declared after dir, so it closes before the
// folder is removed.
struct SchemaTest : ::testing::Test {
    QTemporaryDir dir;
    SqliteConnection db;

    void SetUp() override {
        ASSERT_TRUE(db.open(dir.filePath("new.vl4"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        // The script's result is an SQLite code, and the connection's last error is printed when
        // it is not SQLITE_OK.
        ASSERT_EQ(runCreationScript(db), SQLITE_OK) << db.lastError().toStdString();
    }

    QStringList tableNames() const {
        QStringList names;
        // Read by rowid, sqlite_master lists tables in creation order.
        SqlStatement select(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;");
        while (select.next())
            names << select.text(0);
        return names;
    }
};

TEST_F(SchemaTest, CreatesTheThirtySevenTablesInOrder) {
    QStringList expected;
    for (const Table& table : expectedTables())
        expected << table.name;
    // Checks the expected list itself, so a list that no longer holds 37 tables stops here, before
    // any comparison.
    ASSERT_EQ(expected.size(), 37);
    EXPECT_EQ(tableNames(), expected);
}

TEST_F(SchemaTest, EveryColumnHasItsDeclaredTypeAndDefault) {
    for (const Table& table : expectedTables()) {
        SCOPED_TRACE(table.name);
        const std::vector<ColumnInfo> actual = tableInfo(db, table.name);
        // Asserted before the loop, so actual[i] and table.columns[i] always index within both
        // vectors.
        ASSERT_EQ(actual.size(), table.columns.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            const Column& expected = table.columns[i];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(actual[i].name, QString(expected.name));
            EXPECT_EQ(actual[i].type, QString(expected.type));
            EXPECT_EQ(actual[i].hasDefault, expected.defaultValue != nullptr);
            // A default's text is compared only when one is expected; hasDefault above already
            // covers the no-default case.
            if (expected.defaultValue) {
                EXPECT_EQ(actual[i].defaultValue, QString::fromUtf8(expected.defaultValue));
            }
            EXPECT_EQ(actual[i].notNull, expected.notNull);
            // pk is nonzero only for key columns, so this requires the first column, and no other,
            // to be the key.
            EXPECT_EQ(actual[i].primaryKey, i == 0) << "the id comes first and is the key";
        }
    }
}

// Every expected table is read, so a table absent from the map is checked to be empty. The total
// of 93 ties the map to the 93 inserts counted in the script test.
TEST_F(SchemaTest, OnlyTheReferenceTablesHoldTheirSeedRows) {
    int total = 0;
    for (const Table& table : expectedTables()) {
        SCOPED_TRACE(table.name);
        const auto seeded = expectedRows().find(table.name);
        const QStringList expected = seeded == expectedRows().end() ? QStringList() : seeded->second;
        EXPECT_EQ(quotedRows(db, table.name), expected);
        total += int(expected.size());
    }
    EXPECT_EQ(total, 93);
    EXPECT_EQ(quotedRows(db, "utilisateur"), QStringList());
    EXPECT_EQ(quotedRows(db, "fichiersauvegardes"), QStringList());
}

// A row of defaults is inserted only into tables with at least one '' default, so contrats_frais,
// whose NOT NULL columns would refuse DEFAULT VALUES, gets none. Each such column must read back
// with type "text" and an empty value; a default stored as NULL would fail here.
TEST_F(SchemaTest, UntouchedTextColumnsWithEmptyDefaultReadEmptyNotNull) {
    for (const Table& table : expectedTables()) {
        QStringList emptyDefaults;
        for (const Column& column : table.columns)
            if (QString(column.defaultValue) == "''") emptyDefaults << column.name;
        if (emptyDefaults.isEmpty()) continue;
        SCOPED_TRACE(table.name);
        ASSERT_EQ(db.exec(QString("INSERT INTO \"%1\" DEFAULT VALUES;").arg(table.name)), SQLITE_OK);
        // The new row's rowid is bound as a parameter, so each read sees only that row; the names
        // go in through arg because identifiers cannot be bound.
        const qint64 id = db.lastInsertRowId();
        for (const QString& column : emptyDefaults) {
            SqlStatement read(
                db, QString("SELECT typeof(%1), %1 FROM \"%2\" WHERE rowid = ?;").arg(column, table.name));
            read.bind(1, id);
            ASSERT_TRUE(read.next()) << column.toStdString();
            EXPECT_EQ(read.text(0), "text") << column.toStdString();
            EXPECT_EQ(read.text(1), "") << column.toStdString();
        }
    }
}

TEST_F(SchemaTest, ContractExpenseLinksAreKeyedByIdAndNeverCascade) {
    SqlStatement keys(db, "SELECT \"from\", \"table\", \"to\", on_delete FROM pragma_foreign_key_list("
                          "'contrats_frais') ORDER BY \"from\";");
    QStringList foreignKeys;
    while (keys.next())
        foreignKeys << QString("%1>%2.%3 %4").arg(keys.text(0), keys.text(1), keys.text(2), keys.text(3));
    EXPECT_EQ(foreignKeys, QStringList({"contrat_id>contrats.c_id CASCADE", "frais_id>frais.f_id CASCADE"}));

    // The same pair inserted twice is accepted, so nothing makes links unique; the contract and
    // expense each get rowid 1 in their empty tables.
    ASSERT_EQ(db.exec("INSERT INTO contrats (c_employeur_id) VALUES (1);"
                      "INSERT INTO frais (f_categorie) VALUES (1);"
                      "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 1);"
                      "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 1);"),
              SQLITE_OK);
    EXPECT_EQ(db.lastInsertRowId(), 2) << "the id is the row id, assigned as the largest plus one";
    // A link without frais_id breaks its NOT NULL constraint.
    EXPECT_NE(db.exec("INSERT INTO contrats_frais (contrat_id) VALUES (1);"), SQLITE_OK);

    // Foreign keys stay off: only the deleting code removes the links.
    ASSERT_EQ(db.exec("DELETE FROM contrats; DELETE FROM frais;"), SQLITE_OK);
    // Both links still name rows that are gone. SQLite applies the declared CASCADE only when
    // foreign keys are switched on for the connection.
    EXPECT_EQ(quotedRows(db, "contrats_frais"), QStringList({"1|1|1", "2|1|1"}));
}

// Works on the script text alone: split on ';', whitespace collapsed, and the third word of
// "CREATE TABLE name" or "INSERT INTO name" taken as the table. Each insert must name the table
// created last. 93 inserts for the 93 seed rows means each insert adds exactly one row.
TEST(CreationScript, HoldsEachTableFollowedByItsSeedRows) {
    // SkipEmptyParts drops the empty piece after the last ';'; pieces holding only whitespace are
    // skipped just below.
    const QStringList statements = workFileCreationScript().split(';', Qt::SkipEmptyParts);
    QStringList created;
    int inserts = 0;
    for (const QString& raw : statements) {
        const QString statement = raw.simplified();
        if (statement.isEmpty()) continue;
        if (statement.startsWith("CREATE TABLE ")) {
            created << statement.section(' ', 2, 2);
        } else {
            // Any statement other than CREATE TABLE must be an insert, and an insert before the
            // first table fails the next assertion.
            ASSERT_TRUE(statement.startsWith("INSERT INTO ")) << statement.toStdString();
            ASSERT_FALSE(created.isEmpty());
            EXPECT_EQ(statement.section(' ', 2, 2), created.last()) << "rows follow their own table";
            ++inserts;
        }
    }
    EXPECT_EQ(created.size(), 37);
    EXPECT_EQ(inserts, 93);
    // Trimmed, the script must end with ';', so its last statement is terminated too.
    EXPECT_TRUE(workFileCreationScript().trimmed().endsWith(';'));
}

// The script's own CREATE TABLE file then fails. file is the 28th table, so the 27 tables created
// before it must disappear with the rest.
TEST(CreationScript, AFailureLeavesNoHalfBuiltFile) {
    QTemporaryDir dir;
    SqliteConnection db;
    ASSERT_TRUE(db.open(dir.filePath("used.vl4"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(db.exec("CREATE TABLE file (f_id INTEGER PRIMARY KEY);"), SQLITE_OK);

    EXPECT_EQ(runCreationScript(db), SQLITE_ERROR);

    // group_concat runs over every object in sqlite_master, so "file" alone means nothing from the
    // script remains, not even an index.
    SqlStatement tables(db, "SELECT group_concat(name) FROM sqlite_master;");
    ASSERT_TRUE(tables.next());
    EXPECT_EQ(tables.text(0), "file");
    // BEGIN fails inside an open transaction, so its success shows the failed script ended the
    // transaction it started.
    EXPECT_EQ(db.exec("BEGIN; ROLLBACK;"), SQLITE_OK) << "no transaction is left open";
}

} // namespace
