/*
 * Tests metAJourSchema on new files, on the layout before each release and on the oldest layout,
 * all built by the fixture. The checks cover the resulting tables, columns and declarations, the
 * back-filled and reference rows, and the link rows. They also check that a finished upgrade
 * leaves a file untouched, and that a failing step rolls back and retries at the next opening. A
 * last test calls workedDatesFromDayList directly. The str overloads turn Qt values into standard
 * strings so gtest can print them.
 */
#include "store/schema_upgrade.h"

#include "store/schema_upgrade_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Texts compared as std::string, so that failure messages show them readably.
std::string str(const QString& text) {
    return text.toStdString();
}
std::vector<std::string> str(const QStringList& texts) {
    std::vector<std::string> list;
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}
std::map<std::string, std::string> str(const std::map<QString, QString>& texts) {
    std::map<std::string, std::string> map;
    for (const auto& [key, text] : texts)
        map[key.toStdString()] = text.toStdString();
    return map;
}

// A query for valuesOf paired with the exact text it must produce.
struct QueryCase {
    const char* sql;
    const char* expected;
};

// Each case is checked on its own, and a failure message names its query.
void expectValues(const std::vector<QueryCase>& cases) {
    for (const QueryCase& c : cases)
        EXPECT_EQ(str(valuesOf(c.sql)), c.expected) << c.sql;
}

// Each table's columns in the file's order, keyed by table. This serves as a snapshot to compare
// against later, or as the column choice passed to contentOfFile.
std::map<QString, QStringList> columnsOfFile() {
    std::map<QString, QStringList> columns;
    for (const QString& table : tableNames())
        columns[table] = columnNames(table);
    return columns;
}

TEST_F(SchemaUpgradeTest, OldestFileEndsWithTheTablesAndColumnsOfANewFile) {
    openNewFile("nouveau.vl4");
    // The reference is a new file after one upgrade, because a new file lacks five columns that
    // only the first opening adds.
    metAJourSchema();
    const std::map<QString, QStringList> newColumns = columnsOfFile();
    std::map<QString, std::map<QString, QString>> newDeclarations;
    for (const auto& [table, columns] : newColumns)
        newDeclarations[table] = columnDeclarations(table);

    openNewFile("ancien.vl4");
    makeOldestLayout();
    metAJourSchema();
    // The table file arrives without f_demo, which the next opening adds.
    EXPECT_FALSE(columnNames("file").contains("f_demo"));
    metAJourSchema();

    QStringList expectedTables;
    for (const auto& [table, columns] : newColumns)
        expectedTables.append(table);
    // ASSERT stops here, because the per-table checks below assume the same set of tables.
    ASSERT_EQ(str(tableNames()), str(expectedTables));

    for (const auto& [table, columns] : newColumns) {
        // utilisateur is skipped here because the upgrade appends its columns at the end; it is
        // checked below.
        if (table == "utilisateur") continue;
        EXPECT_EQ(str(columnNames(table)), str(columns)) << str(table);
    }
    // The profile's added columns come last, in the order they were introduced.
    const QStringList& newProfile = newColumns.at("utilisateur");
    // Takes the new profile up to and including u_rib_cle (nothing at all if u_rib_cle were
    // missing), followed by the eighteen appended columns in release order.
    const QStringList upgradedProfile =
        newProfile.mid(0, newProfile.indexOf("u_rib_cle") + 1) + QStringList{"u_autoentrepreneur_flag",
                                                                             "u_autoentrepreneur_periode",
                                                                             "u_ae_prelevementliberatoire",
                                                                             "u_ae_categoriepro",
                                                                             "u_ae_activite",
                                                                             "u_web",
                                                                             "u_vehicule_type",
                                                                             "u_vehicule_puissance",
                                                                             "u_poleemploi_password",
                                                                             "u_latitude",
                                                                             "u_longitude",
                                                                             "u_conges_password",
                                                                             "u_ae_siret",
                                                                             "u_ae_password",
                                                                             "u_sacem",
                                                                             "u_rib_iban",
                                                                             "u_pas",
                                                                             "u_annee_blanche"};
    EXPECT_EQ(str(columnNames("utilisateur")), str(upgradedProfile));
    // Checks that the new profile has exactly as many columns as the upgraded one, the appended
    // columns included.
    EXPECT_EQ(upgradedProfile.size(), newProfile.size());

    // Declarations differ only where older releases declared the column otherwise.
    QStringList differences;
    // Compared from the new file's side: a column missing after the upgrade shows as "absent", and
    // "type=" means the column was added without a type.
    for (const auto& [table, declarations] : newDeclarations) {
        const std::map<QString, QString> upgraded = columnDeclarations(table);
        for (const auto& [column, declaration] : declarations) {
            const auto found = upgraded.find(column);
            const QString upgradedDeclaration = found == upgraded.end() ? QString("absent") : found->second;
            if (upgradedDeclaration != declaration)
                differences.append(table + "." + column + ": " + declaration + " -> " + upgradedDeclaration);
        }
    }
    // The expected list follows map order: tables alphabetically, and within each table the
    // columns alphabetically.
    EXPECT_EQ(
        str(differences),
        str(QStringList{
            "contrats.c_dates_travaillees: type=VARCHAR default=NULL -> type=VARCHAR default=''",
            "employeurs.e_conventionne: type=INTEGER default=1 -> type=INTEGER default=NULL",
            "employeurs.e_no_licence_spectacle: type=VARCHAR default='' -> type= default=''",
            "employeurs.e_no_siret: type=VARCHAR default='' -> type= default=''",
            "employeurs.e_prospect: type=INTEGER default=1 -> type= default=0",
            "frais.f_rembourse: type=INTEGER default=0 -> type=INTEGER default=1",
            "utilisateur.u_annee_blanche: type=INTEGER default=0 -> type=TINYINT default=0",
            "utilisateur.u_poleemploi_password: type=VARCHAR default='' -> type=VARCHAR default=NULL"}));
}

TEST_F(SchemaUpgradeTest, TheLayoutOfEveryEarlierReleaseEndsLikeANewFile) {
    // Column order differs where older releases added columns at the end; the set is what counts.
    const auto sortedColumnsOfFile = [] {
        std::map<std::string, std::vector<std::string>> columns;
        for (const QString& table : tableNames()) {
            QStringList names = columnNames(table);
            names.sort();
            columns[str(table)] = str(names);
        }
        return columns;
    };
    openNewFile("nouveau.vl4");
    metAJourSchema();
    const auto expected = sortedColumnsOfFile();

    // Each release gets a file of its own, so no earlier layout is reopened.
    for (int release = 0; release < releaseCount(); ++release) {
        SCOPED_TRACE(release);
        openNewFile(QStringLiteral("avant%1.vl4").arg(release));
        makeLayoutBeforeRelease(release);
        // Checked before upgrading, because whether the file table exists beforehand decides
        // whether a second opening is needed.
        const bool withoutFileTable = !tableNames().contains("file");
        metAJourSchema();
        // The table file arrives without f_demo, which the next opening adds.
        if (withoutFileTable) metAJourSchema();
        EXPECT_EQ(sortedColumnsOfFile(), expected);

        // After the layout is complete, a further opening must change neither the stored
        // declarations nor any row.
        const std::map<QString, QString> schema = schemaOfFile();
        const std::map<QString, QString> content = contentOfFile();
        metAJourSchema();
        EXPECT_EQ(str(schemaOfFile()), str(schema));
        EXPECT_EQ(str(contentOfFile()), str(content));
    }
}

TEST_F(SchemaUpgradeTest, BackFillsGiveOldRowsTheirDerivedValues) {
    openNewFile("ancien.vl4");
    makeOldestLayout();
    // Rows are inserted into the oldest layout before upgrading, so the back-fills have to derive
    // the new columns from old values rather than defaults.
    run("INSERT INTO utilisateur (u_id, u_nom) VALUES (1, 'Martin');"
        "INSERT INTO contratsmodeles (cm_id, cm_libelle) VALUES (1, 'Bal'), (2, 'Concert'), (5, 'Cours');"
        "INSERT INTO securitesociale (ss_id, ss_type_id) VALUES (1, 2), (4, 1);"
        "INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (2, 'Opéra');"
        "INSERT INTO frais (f_id, f_details) VALUES (1, 'Péage');"
        "INSERT INTO periodes (p_id, p_libelle) VALUES (1, 'Période initiale');"
        "INSERT INTO contrats (c_id, c_debut_contrat, c_fin_contrat, c_liste_dates) VALUES"
        " (1, '2021-03-12 00:00:00.000', '2021-03-14 00:00:00.000', '12,13,14'),"
        " (2, '2021-03-05 00:00:00.000', '2021-03-05 00:00:00.000', ''),"
        " (3, '2021-12-30 00:00:00.000', '2022-01-02 00:00:00.000', '30,31,1,2'),"
        " (4, '2021-06-10 00:00:00.000', '2021-06-20 00:00:00.000', '10,20,15'),"
        " (7, '2020-02-07 00:00:00.000', '2020-02-07 00:00:00.000', NULL);");
    metAJourSchema();

    // Contract 3 starts on 30 December 2021: 30 and 31 stay in December, while 1 and 2 fall below
    // the previous day and move to January 2022. The payment year still comes from the start date.
    // Contract 4 lists 10,20,15, and 15 stays in June because the contract ends in June. An empty
    // or NULL list gives the start date itself, zero-padded, as for contracts 2 and 7.
    expectValues({
        {"SELECT cm_id, cm_employeur FROM contratsmodeles ORDER BY cm_id;", "1|1;2|1;5|1"},
        {"SELECT ss_id, ss_total_ij, ss_ald FROM securitesociale ORDER BY ss_id;", "1|0.0|0;4|0.0|0"},
        {"SELECT e_id, e_conventionne, e_prospect, e_couleur, e_qualite_id FROM employeurs ORDER BY e_id;",
         "1|1|0|0,0,0|2;2|1|0|0,0,0|2"},
        {"SELECT c_id, c_dates_travaillees, c_annee_encaissement FROM contrats ORDER BY c_id;",
         "1|12/3/2021,13/3/2021,14/3/2021|2021;2|05/03/2021|2021;"
         "3|30/12/2021,31/12/2021,1/1/2022,2/1/2022|2021;4|10/6/2021,20/6/2021,15/6/2021|2021;"
         "7|07/02/2020|2020"},
        // Rows that existed before a column was added hold its default.
        {"SELECT c_frais_lies, c_salaire_net_a_payer, c_lieu, c_aem_fp, c_pas FROM contrats WHERE c_id = 1;",
         "|0.0||1|0.0"},
        {"SELECT f_contrat_lie, f_rembourse FROM frais;", "|1"},
        {"SELECT u_autoentrepreneur_periode, u_vehicule_type, u_poleemploi_password, u_annee_blanche"
         " FROM utilisateur;",
         "3|1|NULL|0"},
        {"SELECT p_conges, p_franchise_salaires, p_attente FROM periodes;", "0|0|7"},
        {"SELECT f_id, f_version, f_locked, f_password FROM file;", "1|4|0|NULL"},
    });
}

TEST_F(SchemaUpgradeTest, LinkRowsFollowTheContractsThatListTheExpense) {
    openNewFile("liens.vl4");
    // A current file with its link table dropped, so the link step runs again over the old list
    // columns.
    run("DROP TABLE contrats_frais;"
        "INSERT INTO contrats (c_id, c_frais_lies) VALUES (4, ''), (9, '3,1'), (10, '12'), (11, '21,5,22');"
        "INSERT INTO frais (f_id, f_contrat_lie) VALUES"
        " (1, '4'),"  // names contract 4, listed by contract 9: stays linked to 4
        " (2, '11')," // names contract 11, whose list holds 21 and 22 but not 2
        " (3, '9'), (5, '11'), (12, '10'), (6, '');");
    metAJourSchema();

    // Expense 3 names contract 9, which lists it, so it gets a link. Expense 2 names contract 11,
    // whose list holds other expenses, so it gets no link and its f_contrat_lie is emptied.
    // Expense 6 names nothing and gets no link.
    expectValues({
        {"SELECT contrat_id, frais_id FROM contrats_frais ORDER BY frais_id;", "4|1;9|3;11|5;10|12"},
        {"SELECT f_id, f_contrat_lie FROM frais ORDER BY f_id;", "1|4;2|;3|9;5|11;6|;12|10"},
    });
}

TEST_F(SchemaUpgradeTest, OldestFileReceivesTheReferenceRowsNumberedAsEarlierReleasesDid) {
    openNewFile("nouveau.vl4");
    metAJourSchema();
    const std::map<QString, QString> newContent = contentOfFile();

    openNewFile("ancien.vl4");
    makeOldestLayout();
    metAJourSchema();
    // Two openings are needed, because the file table only gets f_demo at the second one.
    metAJourSchema();
    const std::map<QString, QString> upgradedContent = contentOfFile();

    for (const char* table :
         {"abattements", "civilites", "emplois", "autoentrepreneurtypes", "autoentrepreneuractivites",
          "contratstypes", "securitesocialetypes", "employeurs", "fraistypes", "prestations",
          "prestationstypes", "file", "droitsvoisinstypes", "qualites"})
        EXPECT_EQ(str(upgradedContent.at(table)), str(newContent.at(table))) << table;

    // These tables are checked by query rather than against the new file's content.
    expectValues({
        {"SELECT r_id, r_montant, r_type FROM remises WHERE r_id = 6;", "6|50.0|0"},
        {"SELECT * FROM delais ORDER BY d_id;", "1|7|0;2|15|0;3|1|1;4|2|1;5|15|0"},
        {"SELECT * FROM droitsvoisinsorganismes ORDER BY dvo_id;",
         "1|Adami;2|Sacem;3|Scpp;4|Spedidam;5|Sppf;6|Spré;7|Agessa;8|SACD"},
    });
}

// Each case trims a reference table to the row count of some older release. The upgrade must add
// back only the rows that release lacked, numbered as that release would have numbered them.
TEST_F(SchemaUpgradeTest, CountStepsAddRowsOnlyAtTheirCount) {
    struct Case {
        const char* name;
        const char* setup;
        QueryCase result;
    };
    // At 6 organisations, rows 7 and 8 come back as Agessa and SACD. At 7, row 7 is left as the
    // new file has it (Sppf) and only 8 is added. At 5 security types nothing is added, and the
    // count stays 5.
    const std::vector<Case> cases = {
        {"emplois at 3",
         "DELETE FROM emplois WHERE e_id > 3;",
         {"SELECT e_id, e_emploi FROM emplois WHERE e_id > 3;", "4|Régime Général;5|Auto Entrepreneur"}},
        {"emplois at 4",
         "DELETE FROM emplois WHERE e_id = 5;",
         {"SELECT e_id, e_emploi FROM emplois WHERE e_id > 3;", "4|Régime Général;5|Auto Entrepreneur"}},
        {"contratstypes at 3",
         "DELETE FROM contratstypes WHERE ct_id = 4;",
         {"SELECT ct_id, ct_type FROM contratstypes WHERE ct_id > 3;", "4|Régime Général"}},
        {"securitesocialetypes at 4",
         "DELETE FROM securitesocialetypes WHERE sst_id > 4;",
         {"SELECT sst_id, sst_type FROM securitesocialetypes WHERE sst_id > 4;",
          "5|Consultation Généraliste;6|Consultation Spécialiste;7|Pharmacie"}},
        {"securitesocialetypes at 5",
         "DELETE FROM securitesocialetypes WHERE sst_id > 5;",
         {"SELECT COUNT(*) FROM securitesocialetypes;", "5"}},
        {"droitsvoisinsorganismes at 6",
         "DELETE FROM droitsvoisinsorganismes WHERE dvo_id > 6;",
         {"SELECT dvo_id, dvo_nom FROM droitsvoisinsorganismes WHERE dvo_id > 6;", "7|Agessa;8|SACD"}},
        {"droitsvoisinsorganismes at 7",
         "DELETE FROM droitsvoisinsorganismes WHERE dvo_id = 8;",
         {"SELECT dvo_id, dvo_nom FROM droitsvoisinsorganismes WHERE dvo_id > 6;", "7|Sppf;8|SACD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the vector gives each case a file name of its own.
        openNewFile(QStringLiteral("compte%1.vl4").arg(&c - cases.data()));
        run(c.setup);
        metAJourSchema();
        expectValues({c.result});
    }
}

TEST_F(SchemaUpgradeTest, UpgradeOfACurrentFileChangesNothing) {
    // A new file lacks five columns, which the first opening adds and nothing else.
    openNewFile("nouveau.vl4");
    run("INSERT INTO utilisateur (u_id, u_nom) VALUES (1, 'Martin');"
        "INSERT INTO contrats (c_debut_contrat, c_liste_dates) VALUES ('2021-03-05 00:00:00.000', '5');");
    const std::map<QString, QStringList> columnsBefore = columnsOfFile();
    const std::map<QString, QString> contentBefore = contentOfFile();
    metAJourSchema();
    QStringList added;
    for (const auto& [table, columns] : columnsOfFile())
        for (const QString& column : columns)
            if (!columnsBefore.at(table).contains(column)) added.append(table + "." + column);
    EXPECT_EQ(str(added),
              str(QStringList{"contrats.c_aem_fp", "contrats.c_pas", "contratsmodeles.cm_salaire_net_a_payer",
                              "utilisateur.u_rib_iban", "utilisateur.u_pas"}));
    // Only the columns that existed before the upgrade are compared, so the added columns cannot
    // hide a change to existing values.
    EXPECT_EQ(str(contentOfFile(columnsBefore)), str(contentBefore));

    // Once current, a file is left exactly as it is, an upgraded old one as well as a new one.
    for (const bool oldest : {false, true}) {
        SCOPED_TRACE(oldest ? "oldest" : "new");
        if (oldest) {
            openNewFile("ancien.vl4");
            makeOldestLayout();
            run("INSERT INTO contrats (c_debut_contrat, c_liste_dates) VALUES ('2021-03-05 00:00:00.000', "
                "'5');"
                "INSERT INTO contratsmodeles (cm_libelle) VALUES ('Bal');");
            metAJourSchema();
        }
        metAJourSchema();
        const std::map<QString, QString> schema = schemaOfFile();
        const std::map<QString, QString> content = contentOfFile();
        metAJourSchema();
        EXPECT_EQ(str(schemaOfFile()), str(schema));
        EXPECT_EQ(str(contentOfFile()), str(content));
    }
}

TEST_F(SchemaUpgradeTest, UnreadableOldValuesLeaveTheirRowEmptyAndTheUpgradeGoesOn) {
    openNewFile("ancien.vl4");
    makeOldestLayout();
    // Contract 1: x and the empty last item are dropped, and so is 31 because April has no 31st,
    // while " 4 " is read as 4. Contract 2: 'bientôt' is no date, so there are no worked dates and
    // the year is NULL. Contract 3: the unpadded start gives 5/3/2021 but a NULL year. Contract 4:
    // 31 February gives neither dates nor a year. Contract 5: a NULL end date still gives 2020
    // from the start date.
    run("INSERT INTO contrats (c_id, c_debut_contrat, c_fin_contrat, c_liste_dates) VALUES"
        " (1, '2021-04-01 00:00:00.000', '2021-04-30 00:00:00.000', '1,x,31,3, 4 ,'),"
        " (2, 'bientôt', 'bientôt', '1,2'),"
        " (3, '2021-3-5 00:00:00.000', '2021-3-5 00:00:00.000', NULL),"
        " (4, '2021-02-31 00:00:00.000', '2021-02-31 00:00:00.000', ''),"
        " (5, '2020-02-07 00:00:00.000', NULL, '7');");
    metAJourSchema();

    // Items that are not days of the month are left out; an unpadded first day keeps its own form.
    expectValues({{"SELECT c_id, c_dates_travaillees, c_annee_encaissement FROM contrats ORDER BY c_id;",
                   "1|1/4/2021,3/4/2021,4/4/2021|2021;2||NULL;3|5/3/2021|NULL;4||NULL;5|7/2/2020|2020"}});
    // The steps after the back-fills ran.
    EXPECT_TRUE(columnNames("utilisateur").contains("u_annee_blanche"));
    EXPECT_TRUE(columnNames("contrats").contains("c_pas"));
    EXPECT_TRUE(tableNames().contains("contrats_frais"));
}

TEST_F(SchemaUpgradeTest, AStepThatFailsLeavesNothingAndRunsAgainAtTheNextOpening) {
    struct Case {
        const char* name;
        bool oldest;
        const char* setup; // rows and a trigger that makes the step's back-fill fail
        const char* probe; // fails while the step has not happened
        QueryCase afterRetry;
    };
    // Each setup adds a trigger that aborts any UPDATE on the table the step back-fills. The
    // step's added column or table must then be absent, which the probe detects.
    const std::vector<Case> cases = {
        {"template employer",
         true,
         "INSERT INTO contratsmodeles (cm_id, cm_libelle) VALUES (3, 'Bal');"
         "CREATE TRIGGER bloque BEFORE UPDATE ON contratsmodeles BEGIN SELECT RAISE(ABORT, 'bloqué'); END;",
         "SELECT cm_employeur FROM contratsmodeles;",
         {"SELECT cm_id, cm_employeur, cm_associer_frais FROM contratsmodeles;", "3|1|0"}},
        {"worked dates and year",
         true,
         "INSERT INTO contrats (c_id, c_debut_contrat, c_liste_dates) VALUES (2, '2021-03-12 00:00:00.000', "
         "'12');"
         "CREATE TRIGGER bloque BEFORE UPDATE ON contrats BEGIN SELECT RAISE(ABORT, 'bloqué'); END;",
         "SELECT c_dates_travaillees FROM contrats; SELECT c_annee_encaissement FROM contrats;",
         {"SELECT c_id, c_dates_travaillees, c_annee_encaissement, c_frais_lies FROM contrats;",
          "2|12/3/2021|2021|"}},
        {"links",
         false,
         "DROP TABLE contrats_frais;"
         "INSERT INTO contrats (c_id, c_frais_lies) VALUES (1, '2');"
         "INSERT INTO frais (f_id, f_contrat_lie) VALUES (1, '1'), (2, '1');"
         "CREATE TRIGGER bloque BEFORE UPDATE ON frais BEGIN SELECT RAISE(ABORT, 'bloqué'); END;",
         "SELECT id FROM contrats_frais;",
         {"SELECT f_id, f_contrat_lie, (SELECT group_concat(contrat_id) FROM contrats_frais WHERE frais_id = "
          "f_id)"
          " FROM frais ORDER BY f_id;",
          "1||NULL;2|1|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openNewFile(QStringLiteral("echec%1.vl4").arg(&c - cases.data()));
        if (c.oldest) makeOldestLayout();
        run(c.setup);
        metAJourSchema();
        // SQLITE_ERROR here means the failed step's added column or table was rolled back.
        EXPECT_EQ(resultOf(c.probe), SQLITE_ERROR);
        // The steps after the failed one ran.
        EXPECT_TRUE(columnNames("utilisateur").contains("u_annee_blanche"));

        // With the trigger gone, the next opening must redo the step in full.
        run("DROP TRIGGER bloque;");
        metAJourSchema();
        EXPECT_EQ(resultOf(c.probe), SQLITE_OK);
        expectValues({c.afterRetry});
    }
}

// Calls the worked-date conversion directly with explicit start and end dates.
TEST(WorkedDatesFromDayList, DaysFollowTheMonthsOfTheContract) {
    struct Case {
        const char* days;
        QDate first;
        QDate last;
        const char* expected;
    };
    // In "28,1,27,2", 1 falls below 28 and moves to February. The later 2 falls below 27 but stays
    // in February, because the contract ends in February. In "29,30,0,-1,1 2" no item is a day of
    // February 2021, so the result is empty; an empty list, or an invalid first date, also gives
    // an empty result.
    const std::vector<Case> cases = {
        {"12,13,14", {2021, 3, 12}, {2021, 3, 14}, "12/3/2021,13/3/2021,14/3/2021"},
        {"30,31,1,2", {2021, 12, 30}, {2022, 1, 2}, "30/12/2021,31/12/2021,1/1/2022,2/1/2022"},
        {"28,30,2,5,1,3",
         {2021, 1, 28},
         {2021, 3, 3},
         "28/1/2021,30/1/2021,2/2/2021,5/2/2021,1/3/2021,3/3/2021"},
        // Never beyond the last day's month: a second drop stays in February.
        {"28,1,27,2", {2021, 1, 28}, {2021, 2, 27}, "28/1/2021,1/2/2021,27/2/2021,2/2/2021"},
        // Without a readable last day every day keeps the first day's month.
        {"30,1", {2021, 5, 30}, {}, "30/5/2021,1/5/2021"},
        {"29,30,0,-1,1 2", {2021, 2, 1}, {2021, 2, 28}, ""},
        {"", {2021, 2, 1}, {2021, 2, 28}, ""},
        {"5", {}, {2021, 2, 28}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(workedDatesFromDayList(c.days, c.first, c.last)), c.expected) << c.days;
}

} // namespace
