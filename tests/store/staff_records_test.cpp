/*
 * Tests the comma-separated id lists that tie employees, structures and event payments together,
 * and the store functions that keep both sides of each tie in step. IdList parses stored text into
 * items, answers membership on whole items and writes its items back in order; the payment helpers
 * derive who is still to be paid from a staff list and a paid list. StaffRecordsTest starts each
 * test with no structures, then a test inserts rows by SQL, calls one store function and reads
 * single values or rows back. Temporary triggers in one test refuse chosen writes, to show that an
 * action's writes are undone together.
 */
#include "platform/sqlite.h"
#include "store/id_list.h"
#include "store/staff_records.h"
#include "support/store_fixture.h"

// A new work file holding the staff and structures each test writes.
namespace {

// Membership is by whole item, so "11,21" does not hold 1. add returns true only when the id was
// missing, and remove returns true only when it was present.
TEST(IdListTest, MembersAreWholeItemsAndTheTextKeepsItsOrder) {
    const struct {
        const char* stored;
        int id;
        bool member;
        const char* added;
        const char* removed;
    } cases[] = {
        {"11,21", 1, false, "11,21,1", "11,21"}, {"3,1", 1, true, "3,1", "3"},       {"", 4, false, "4", ""},
        {"3, 5 ,8", 5, true, "3,5,8", "3,8"},    {"5,7,5", 5, true, "5,7,5", "7,5"},
    };
    // The added list is a copy, so the remove checks run on the list as parsed. Spaces around
    // items are dropped ("3, 5 ,8" is written "3,5,8"), and "5,7,5" loses only its first 5, giving
    // "7,5".
    for (const auto& c : cases) {
        IdList list = IdList::parse(c.stored);
        EXPECT_EQ(list.contains(c.id), c.member) << c.stored;
        IdList added = list;
        EXPECT_EQ(added.add(c.id), !c.member) << c.stored;
        EXPECT_EQ(added.commaText(), c.added) << c.stored;
        EXPECT_EQ(list.remove(c.id), c.member) << c.stored;
        EXPECT_EQ(list.commaText(), c.removed) << c.stored;
    }
    // An item that is not a number, such as "x", is skipped rather than failing the whole list, so
    // {"3","x","12"} gives {3,12}.
    TArrayOfInteger numbers;
    listeVersTableauEntiers({"3", "x", "12"}, numbers);
    EXPECT_EQ(numbers, (TArrayOfInteger{3, 12}));
    EXPECT_EQ(tableauEntiersVersListe({}).join(','), "");
    EXPECT_EQ(tableauEntiersVersListe({7, 5}).join(','), "7,5");
}

// Each paid entry cancels one matching staff entry: "3,5,3" less "3" leaves {5,3}. Paid ids not on
// the staff, such as 9, are ignored. Empty items and "é" are skipped, "+5" is paid by 5, and
// neither "007 x" nor 99999999999 is left to pay, while 1234567890 is.
TEST(EventPaymentListsTest, ThoseStillToPayFollowTheStaffOrder) {
    const struct {
        const char* staff;
        const char* paid;
        TArrayOfInteger toPay;
    } cases[] = {
        {"3,5,8", "5", {3, 8}},
        {"3,5,8", "9,5", {3, 8}},
        {"3,5,8", "", {3, 5, 8}},
        {"", "", {}},
        {"3,5", "5,3", {}},
        {"3,5,3", "3", {5, 3}},
        {"3,3", "3,3,3", {}},
        {"007 x,+5,123456789,99999999999", "5,7", {123456789}},
        {",3,,1234567890,", "", {3, 1234567890}},
        {"3,5,\u00e9", "3", {5}},
    };
    for (const auto& c : cases) {
        const TEvenementPaiements lists = paiementsDepuisListes(c.staff, c.paid);
        // The size is checked first, as the next line indexes the third list, the one still to
        // pay.
        ASSERT_EQ(lists.size(), 3);
        EXPECT_EQ(lists[2], c.toPay) << c.staff << " / " << c.paid;
        EXPECT_EQ(resteAPayer(c.staff, c.paid), c.toPay.size())
            << c.staff << " / " << c.paid;
    }
}

class StaffRecordsTest : public StoreFixture {
protected:
    // The base SetUp runs first because the DELETE needs the fixture's database.
    void SetUp() override {
        StoreFixture::SetUp();
        // Each test writes the staff and structures it needs.
        sql("DELETE FROM structures;");
    }

    void exec(const QString& statements) { sql(statements); }
    QString text(const QString& query) { return value(query).toString(); }
    qlonglong count(const QString& query) { return value(query).toLongLong(); }
    // Only the first column is read, as text, so each row comes back as a one-item list.
    QList<QVariantList> rows(const QString& query) {
        SqlStatement statement(db(), query);
        QList<QVariantList> read;
        while (statement.next())
            read.append({statement.text(0)});
        return read;
    }

private:
    // With no row the QVariant is null, so text gives "" and count gives 0.
    QVariant value(const QString& query) {
        SqlStatement statement(db(), query);
        return statement.next() ? QVariant(statement.text(0)) : QVariant();
    }
};

// Employee 7 and structure 3 already list each other, so the first drag adds no duplicate on
// either side. The drag to 4 appends 4 to the employee and 7 to the structure.
TEST_F(StaffRecordsTest, ADraggedEmployeeJoinsAStructureOnBothSidesOnce) {
    exec("INSERT INTO structures (s_id, s_nom, s_employes) VALUES (3, 'Trois', '7'), (4, 'Quatre', '');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (7, 'Sept', 'Anne', '3');");
    ASSERT_TRUE(ajouteEmployeDragueAStructure(7, 3));
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 7"), "3");
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 3"), "7");
    ASSERT_TRUE(ajouteEmployeDragueAStructure(7, 4));
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 7"), "3,4");
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 4"), "7");
}

// Employee 4 is in 11 and 21 only, ids that contain the digit 1, so any count by substring would
// wrongly give 4 members instead of 3.
TEST_F(StaffRecordsTest, StructureOneNeitherListsNorTouchesAnEmployeeOfElevenAndTwentyOne) {
    exec("INSERT INTO structures (s_id, s_nom, s_employes) VALUES (1, 'Une', '1,2,3'), (11, 'Onze', '4'),"
         " (21, 'Vingt-et-une', '4');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (1, 'A', 'a', '1'),"
         " (2, 'B', 'b', '11,1'), (3, 'C', 'c', '1,21'), (4, 'D', 'd', '11,21');");
    EXPECT_EQ(compteEmployesStructure(1), 3);
    // Onze comes before Une, so the nodes are not in id order.
    const QList<StructureNoeud> nodes = lireStructures();
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[0].nom, "Onze");
    EXPECT_EQ(nodes[1].membres.size(), 3) << "Une";
    for (const EmployeLigne& member : nodes[1].membres)
        EXPECT_NE(member.id, 4);
    EXPECT_EQ(personnelDeStructure(1), "1,2,3");

    // Deleting structure 1 removes only the whole item 1 from each employee: "11,1" becomes "11",
    // "1,21" becomes "21" and "11,21" is unchanged.
    ASSERT_TRUE(supprimeStructure(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM structures WHERE s_id = 1"), 0);
    const QList<QVariantList> lists = rows("SELECT e_structures FROM employes ORDER BY e_id");
    ASSERT_EQ(lists.size(), 4);
    EXPECT_EQ(lists[0][0].toString(), "");
    EXPECT_EQ(lists[1][0].toString(), "11");
    EXPECT_EQ(lists[2][0].toString(), "21");
    EXPECT_EQ(lists[3][0].toString(), "11,21");
}

TEST_F(StaffRecordsTest, ARefusedWriteLeavesEveryRowOfTheActionAsItWas) {
    exec("INSERT INTO structures (s_id, s_nom, s_employes) VALUES (1, 'Une', '5');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (5, 'E', 'e', '1');");
    // The second write of each action fails: the first one must not stay.
    exec(
        "CREATE TEMP TRIGGER refuse_delete BEFORE DELETE ON structures BEGIN SELECT RAISE(ABORT, 'non'); END;"
        "CREATE TEMP TRIGGER refuse_payments BEFORE INSERT ON evenementspaiements BEGIN SELECT RAISE(ABORT, "
        "'non'); END;"
        "CREATE TEMP TRIGGER refuse_member BEFORE UPDATE ON employes BEGIN SELECT RAISE(ABORT, 'non'); END;");
    EXPECT_FALSE(supprimeStructure(1));
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 5"), "1");
    // No trigger refuses updates on structures, so the unchanged "5" shows that the structure's
    // write was rolled back once the employee update was refused.
    EXPECT_FALSE(retireMembre(5, 1));
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 1"), "5");
    // Events may be inserted, so an empty evenements table shows that the event row went back when
    // its payments row was refused.
    EXPECT_FALSE(creeEvenement({"2026-12-20 00:00:00.000", "Gala", 0, 1, 1}).has_value());
    EXPECT_EQ(count("SELECT COUNT(*) FROM evenements"), 0);
}

// Employee 2's list "12" holds no whole 1, so only employees 1 and 3 become members of the Gala
// event's payments row.
TEST_F(StaffRecordsTest, ANewEventTakesItsStructuresWholeMembersAndItsDeletionTakesItsPayments) {
    exec("INSERT INTO structures (s_id, s_nom) VALUES (1, 'Une'), (2, 'Deux');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (1, 'A', 'a', '1'),"
         " (2, 'B', 'b', '12'), (3, 'C', 'c', '3,1');");
    const std::optional<int> id = creeEvenement({"2026-12-20 00:00:00.000", "Gala", 0, 1, 1});
    ASSERT_TRUE(id);
    EXPECT_EQ(
        text(QString("SELECT ep_salaries FROM evenementspaiements WHERE ep_evenement_id = %1").arg(*id)),
        "1,3");
    // Structure 2 is listed by no employee, yet the event still gets a payments row, and it holds
    // an empty list.
    const std::optional<int> empty = creeEvenement({"2026-12-21 00:00:00.000", "Vide", 0, 1, 2});
    ASSERT_TRUE(empty);
    EXPECT_EQ(
        text(QString("SELECT ep_salaries FROM evenementspaiements WHERE ep_evenement_id = %1").arg(*empty)),
        "");

    ASSERT_TRUE(supprimeEvenement(*id));
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM evenements WHERE e_id = %1").arg(*id)), 0);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM evenementspaiements WHERE ep_evenement_id = %1").arg(*id)),
              0);
    // Only the second event's payments row remains.
    EXPECT_EQ(count("SELECT COUNT(*) FROM evenementspaiements"), 1);
}

// Dates sort as stored text in descending order. "été 2026" begins with a UTF-8 byte above the
// digit 2, so it comes first; it is followed by the impossible "2026-04-31", then by the two rows
// of 2026-03-02.
TEST_F(StaffRecordsTest, EventsAreReadNewestFirstWithTheirNamesAndAStoredDateThatIsNoDateAsStored) {
    exec(
        "INSERT INTO structures (s_id, s_nom) VALUES (1, 'Une');"
        "INSERT INTO evenements (e_id, e_date, e_nom, e_proposition_id, e_employeur_id, e_structure_id) "
        "VALUES"
        " (5, '2026-03-02 00:00:00.000', 'Bal', 12, 1, 1), (6, '2026-04-31 00:00:00.000', 'Mauvais', 0, 99, "
        "7), (7, 'été 2026', 'Fête', 0, 1, 1), (8, '2026-03-02 00:00:00.000', 'Concert', 0, 1, 1);"
        "INSERT INTO evenementspaiements (ep_evenement_id, ep_salaries, ep_payes) VALUES (5, '3,5,8', '5'),"
        " (7, '3 5 9', '9'), (5, '', '');");
    const QList<EvenementLigne> rows = lireEvenements();
    ASSERT_EQ(rows.size(), 4);
    // Texts beyond ASCII: the date as stored, the staff cut at the non-breaking spaces.
    EXPECT_EQ(rows[0].date, "été 2026");
    EXPECT_EQ(rows[0].aPayer, 2);
    // An impossible date is shown as stored. Structure 7 does not exist, so the structure name is
    // empty, and event 6 has no payments row, so there is nothing to pay.
    EXPECT_EQ(rows[1].date, "2026-04-31 00:00:00.000");
    EXPECT_EQ(rows[1].structure, "");
    EXPECT_EQ(rows[1].aPayer, 0);
    EXPECT_EQ(rows[2].date, "02/03/2026");
    EXPECT_EQ(rows[2].structure, "Une");
    EXPECT_EQ(rows[2].employeur, "Inconnu");
    EXPECT_EQ(rows[2].propositionId, 12);
    // Event 5's first payments row is "3,5,8" less "5", which gives 2; its second, empty row is
    // not added to that.
    EXPECT_EQ(rows[2].aPayer, 2) << "an event's first payments row counts";
    EXPECT_EQ(rows[3].nom, "Concert") << "events of one date keep the table's order";
}

// A file whose events table declares its date DATETIME, as other tables declare theirs, keeps a date
// typed as digits as a number: it shows as stored, after the date texts as ORDER BY puts it.
TEST_F(StaffRecordsTest, AnEventDateStoredAsANumberShowsAsStoredAfterTheDateTexts) {
    // With DATETIME affinity, SQLite stores "20260301.5" as a real and "20260302" as an integer.
    // In descending order, text sorts above numbers, and the numbers sort by value.
    exec("DROP TABLE evenements;"
         "CREATE TABLE evenements (e_id INTEGER PRIMARY KEY, e_date DATETIME, e_nom TEXT(255),"
         " e_proposition_id INTEGER DEFAULT 0, e_employeur_id INTEGER, e_structure_id INTEGER);"
         "INSERT INTO evenements (e_id, e_date, e_nom) VALUES (1, '20260301.5', 'Réel'),"
         " (2, '2026-03-02 00:00:00.000', 'Texte'), (3, '20260302', 'Entier');");
    ASSERT_EQ(text("SELECT group_concat(typeof(e_date)) FROM evenements"), "real,text,integer");
    const QList<EvenementLigne> rows = lireEvenements();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].date, "02/03/2026");
    EXPECT_EQ(rows[1].date, "20260302");
    EXPECT_EQ(rows[2].date, "20260301.5");
}

} // namespace
