/*
 * Tests removing contracts, employers and expenses through Form24's routines and through the
 * contracts list's Delete button and key. Each test then checks the database with SQL counts and
 * checks the rows left in the lists. The fixture's helpers pick contract rows by their note and
 * lay out a small employers list whose current row carries the employer's id. Expected dialogs are
 * queued on scripted before each call, and the answer scripted decides whether anything is
 * removed.
 */
#include "contracts_page_fixture.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/multi_column_combo.h"
#include "platform/settings_file.h"
#include "support/work_file_reader.h"

#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class RecordRemovalsTest : public ContractsPageFixture {
protected:
    // Runs a one-value query on the window's database file; every check here uses it with
    // COUNT(*).
    static qlonglong count(const QString& sql) { return readValue(Form1->db_path, sql).toLongLong(); }

    // Selects the list rows of the contracts carrying these notes.
    static void selectContracts(const QStringList& notes) {
        Form1->pageContratsShow();
        Grid& grid = *Form1->grilleContrats;
        // Cleared first, so only the notes passed in end up selected.
        grid.clearSelection();
        QItemSelection selection;
        for (const QString& note : notes) {
            // indexOf gives -1 for a note that is not listed, so row becomes 0 and the assertion
            // fails naming the note; it ends only this helper, not the test. A note at list index
            // 2 gives row 3, which is view row 2.
            const int row = static_cast<int>(listedNotes().indexOf(note)) + 1;
            ASSERT_GT(row, 0) << note.toStdString();
            const QModelIndex index = grid.view()->model()->index(row - 1, 0);
            selection.select(index, index);
        }
        // The Rows flag widens each column-0 index to its whole row, and the whole set is applied
        // in one call.
        grid.view()->selectionModel()->select(selection,
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The employers page's list with one row for the employer, current.
    static void showEmployerRow(int id) {
        Grid& grid = *Form1->grilleEmployeurs;
        // Three rows. Row 1 holds a different value, 77, in column 13 so the test can check that
        // it survives. Row 2, made current, holds the employer's id.
        grid.setRowCount(3);
        grid.setCell(13, 1, QStringLiteral("77"));
        grid.setCell(13, 2, QString::number(id));
        grid.setCurrentRow(2);
    }
};

TEST_F(RecordRemovalsTest, TheDeleteButtonAsksUnlessDeleteAlertsIsOff) {
    // With the key missing the alert is on: the click opens the popup anchored to the button and
    // deletes nothing yet.
    Form1->fichierPreferences->deleteKey("CONFIGURATION", "DeleteAlerts");
    selectContracts({"artiste-4j"});
    Form1->bttnContratsMultiDel->click();
    EXPECT_TRUE(Form24->RemovePopup->isVisible());
    EXPECT_EQ(Form24->RemovePopup->anchor(), Form1->bttnContratsMultiDel);
    EXPECT_EQ(Form24->RemoveSender, Form1->bttnContratsMultiDel);
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_note = 'artiste-4j'"), 1);
    // Closed here so the visibility check after the key press sees only what the key did.
    Form24->RemovePopup->closePopup();

    // Switched off, the Delete key of the list deletes at once.
    ASSERT_TRUE(Form1->fichierPreferences->writeBool("CONFIGURATION", "DeleteAlerts", false));
    selectContracts({"artiste-4j"});
    QTest::keyClick(Form1->grilleContrats->view(), Qt::Key_Delete);
    EXPECT_FALSE(Form24->RemovePopup->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_note = 'artiste-4j'"), 0);
    EXPECT_FALSE(listedNotes().contains("artiste-4j"));
}

TEST_F(RecordRemovalsTest, DeletedContractsTakeTheirLinksAndLeaveTheirExpensesFree) {
    // Contract 1 is linked to expenses 12 and 15 both through f_contrat_lie and through
    // contrats_frais rows.
    sql("INSERT INTO frais (f_id, f_categorie, f_montant, f_contrat_lie) VALUES (12, 1, 10, '1'), (15, 2, "
        "20, '1');"
        "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 12), (1, 15);");
    selectContracts({"artiste-5j", "artiste-4j"});
    // RemoveSender is set by hand as the button's click would set it, then the handler is called
    // without opening the popup.
    Form24->RemoveSender = Form1->bttnContratsMultiDel;
    Form24->AdvGlowButton2Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_id IN (1, 2)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats_frais"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM frais WHERE f_id IN (12, 15) AND f_contrat_lie = ''"), 2);
    EXPECT_FALSE(listedNotes().contains("artiste-5j"));
    EXPECT_EQ(Form1->cbContratsFraisALier->count(), 2);
}

TEST_F(RecordRemovalsTest, EmployerDeletion) {
    // Employer 3 has three contracts, one of them linked to an expense, and a template.
    sql("INSERT INTO frais (f_id, f_categorie, f_montant, f_contrat_lie) VALUES (12, 1, 10, '2');"
        "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (2, 12);"
        "INSERT INTO contratsmodeles (cm_libelle, cm_employeur) VALUES ('Opéra', 3), ('Vide', 4);"
        "INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (4, 'Sans contrat');");
    ASSERT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_employeur_id = 3"), 3);

    showEmployerRow(1);
    scripted.expectInformation("Vous ne pouvez pas supprimer cet employeur...");
    // Employer 1 cannot be removed: an information is shown and false is returned.
    EXPECT_FALSE(Form24->RemoveEmployeurs());
    EXPECT_EQ(count("SELECT COUNT(*) FROM employeurs WHERE e_id = 1"), 1);

    showEmployerRow(3);
    scripted.expectChoice(1, "Des contrats sont attribués à cet employeur.");
    // Answering with the second button, Rien, keeps everything and returns false.
    EXPECT_FALSE(Form24->RemoveEmployeurs());
    EXPECT_EQ(scripted.lastCall()->buttons, (QStringList{"Tout", "Rien", "Annuler"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_employeur_id = 3"), 3);

    scripted.expectChoice(0);
    // The first button, Tout, removes employer 3's contracts, their contrats_frais links and the
    // expense's link text, yet employer 3's template row is kept.
    EXPECT_TRUE(Form24->RemoveEmployeurs());
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats WHERE c_employeur_id = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM employeurs WHERE e_id = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats_frais"), 0);
    EXPECT_EQ(readValue(Form1->db_path, "SELECT f_contrat_lie FROM frais WHERE f_id = 12").toString(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM contratsmodeles WHERE cm_employeur = 3"), 1);
    // Only the employer's row leaves the list.
    EXPECT_EQ(Form1->grilleEmployeurs->rowCount(), 2);
    EXPECT_EQ(Form1->grilleEmployeurs->cell(13, 1), "77");

    showEmployerRow(4);
    // Employer 4 has no contracts, so no choice is scripted; its template is removed with it.
    EXPECT_TRUE(Form24->RemoveEmployeurs());
    EXPECT_EQ(count("SELECT COUNT(*) FROM employeurs WHERE e_id = 4"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM contratsmodeles WHERE cm_employeur = 4"), 0);
}

TEST_F(RecordRemovalsTest, LinkedExpensesAreKeptAndTheOthersOfTheSelectionDeleted) {
    sql("INSERT INTO frais (f_id, f_categorie, f_montant) VALUES (12, 1, 10), (15, 2, 20), (16, 2, 30);"
        "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 15);");
    Grid& list = *Form1->listeFrais;
    // Four rows, with grid rows 1 to 3 shown as view rows 0 to 2 as in selectContracts; column 5
    // holds each expense id.
    list.setRowCount(4);
    for (int row = 1; row <= 3; ++row)
        list.setCell(5, row, QStringList{"12", "15", "16"}.at(row - 1));
    QItemSelection all(list.view()->model()->index(0, 0), list.view()->model()->index(2, 0));
    list.view()->selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Expense 15 is linked through contrats_frais, so it stays and an error is shown; only 12 and
    // 16 are deleted, from both the table and the list.
    scripted.expectError("Toutes les notes n'ont pas pu être supprimées");
    Form24->RemoveFrais();
    EXPECT_EQ(readRows(Form1->db_path, "SELECT f_id FROM frais ORDER BY f_id"),
              (QList<QVariantList>{{15LL}}));
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(5, 1), "15");
}

} // namespace
