/*
 * Checks the three windows that list past payments: unemployment, paid leave and tax. It covers
 * their period filter, deletion of a selection, the cashed toggle, header sorting preferences, and
 * saving through the shared edit popup Form24. The fixture creates a work file for each test and
 * seeds rows through the program's own connection. It reads results back from the file, and drives
 * the lists through helpers that select rows by their id in column 0.
 */
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// A new work file; today is 12/12/2026.
namespace {

// Each test gets a fresh work file; the three history windows are shared objects that the tests
// show and then hide.
class PaymentHistoryWindowsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
    }
    // Hides each history window before the base teardown, so none is still shown when the next
    // test shows it.
    void TearDown() override {
        for (QWidget* window :
             {static_cast<QWidget*>(formAssedicHistorique), static_cast<QWidget*>(formCongesHistorique),
              static_cast<QWidget*>(formFiscaliteHistorique)})
            window->hide();
        AppFixture::TearDown();
    }

    // Runs the statements on the program's connection, so the windows see the rows at once. A
    // failing ASSERT returns only from this helper.
    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // Reads through the file path rather than the window, so it shows what was actually written.
    QList<QVariantList> rows(const QString& query) const { return readRows(path, query); }

    // The rows of the list that hold these ids, selected as a user's Ctrl clicks leave them.
    static void selectIds(Grid& grid, const QList<int>& ids) {
        grid.clearSelection();
        QItemSelection selection;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (ids.contains(grid.cell(0, row).toInt())) {
                const QModelIndex index = grid.view()->model()->index(row - 1, 0);
                selection.select(index, index);
            }
        grid.view()->selectionModel()->select(selection,
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Returns the grid row, counted with the header as row 0, or -1 when no row holds the id.
    static int rowOfId(const Grid& grid, int id) {
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(0, row).toInt() == id) return row;
        return -1;
    }

    // A click on the row of that id: it becomes the only selected row, then the window loads it.
    static void clickId(PaymentHistoryWindow& window, int id, int column = 2) {
        const int row = rowOfId(*window.list(), id);
        ASSERT_GT(row, 0) << id;
        window.list()->setCurrentRow(row);
        window.rowSelected(column, row);
    }

    QString path;
};

TEST_F(PaymentHistoryWindowsTest, ChangingDuRemembersItAndRefillsTheListAndItsTotal) {
    sql("INSERT INTO assedichistorique (ah_date, ah_montant) VALUES ('2026-03-01 00:00:00.000', 100), "
        "('2026-06-01 00:00:00.000', 50);");
    TformAssedicHistorique& window = *formAssedicHistorique;
    window.show();
    // With the "Tous" choice, the date pickers are hidden and the total covers every payment: 100
    // + 50 = 150.
    EXPECT_FALSE(window.dtpAssedicHistoriqueDu->isVisible()) << "\"Tous\" hides the pickers";
    EXPECT_EQ(window.lblTotal->text(), formatMoney(150));

    // The end date goes first, so that once the start becomes 01/05/2026 the range covers the June
    // payment and not the March one.
    window.dtpAssedicHistoriqueAu->setDate({2026, 12, 31});
    window.dtpAssedicHistoriqueAuChange();
    window.dtpAssedicHistoriqueDu->setDate({2026, 5, 1});
    window.dtpAssedicHistoriqueDuChange();
    EXPECT_EQ(rows("SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 14"),
              (QList<QVariantList>{{"2026-05-01 00:00:00.000"}}));
    // Changing the start date switches the period choice to index 3, shows the pickers and stores
    // that index in the preferences.
    EXPECT_EQ(window.cbAssedicHistoriquePeriode->currentIndex(), 3);
    EXPECT_TRUE(window.dtpAssedicHistoriqueDu->isVisible());
    EXPECT_EQ(Form1->fichierPreferences->readInteger("POLE EMPLOI", "DatesTri", 0), 3);
    // One payment row plus the header, so the total drops to 50.
    EXPECT_EQ(window.grillePEHistorique->rowCount(), 2);
    EXPECT_EQ(window.lblTotal->text(), formatMoney(50));

    // The choice comes back at the next show, with its dates.
    window.hide();
    // Index 0 is set while the window is hidden, so the show that follows must restore index 3 and
    // the stored start date.
    window.cbAssedicHistoriquePeriode->setCurrentIndex(0);
    window.show();
    EXPECT_EQ(window.cbAssedicHistoriquePeriode->currentIndex(), 3);
    EXPECT_EQ(window.dtpAssedicHistoriqueDu->date(), QDate(2026, 5, 1));
}

TEST_F(PaymentHistoryWindowsTest, SelectedPaymentsGoTogetherWithoutAQuestionOrNotAtAll) {
    sql("INSERT INTO assedichistorique (ah_id, ah_date, ah_montant) VALUES (1, '2026-03-01 00:00:00.000', "
        "100), "
        "(2, '2026-04-01 00:00:00.000', 20), (3, '2026-05-01 00:00:00.000', 3);");
    TformAssedicHistorique& window = *formAssedicHistorique;
    window.show();
    selectIds(*window.grillePEHistorique, {1, 3});
    // The Delete key removes both selected rows without a question. Only id 2 stays, leaving one
    // row plus the header and a total of 20.
    QTest::keyClick(window.grillePEHistorique->view(), Qt::Key_Delete);
    EXPECT_EQ(rows("SELECT ah_id FROM assedichistorique"), (QList<QVariantList>{{2}}));
    EXPECT_EQ(window.grillePEHistorique->rowCount(), 2);
    EXPECT_EQ(window.lblTotal->text(), formatMoney(20));

    // One refused deletion keeps the whole selection.
    sql("INSERT INTO congeshistorique (ch_id, ch_date, ch_montant, ch_encaisse) VALUES (1, "
        "'2026-03-01 00:00:00.000', 10, 0), (2, '2026-04-01 00:00:00.000', 20, 0);"
        "CREATE TRIGGER keep BEFORE DELETE ON congeshistorique WHEN old.ch_id = 2 BEGIN SELECT "
        "RAISE(ABORT, 'refusé'); END;");
    TformCongesHistorique& leave = *formCongesHistorique;
    leave.show();
    selectIds(*leave.listeCongesHistorique, {1, 2});
    scripted.expectError("rien n'a été supprimé");
    leave.bttnCongesHistoriqueSupprimer->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM congeshistorique"), (QList<QVariantList>{{2}}));
    // Both payments are still listed, plus the header row.
    EXPECT_EQ(leave.listeCongesHistorique->rowCount(), 3);
}

TEST_F(PaymentHistoryWindowsTest, TheCashedCellTurnsThePaymentsFlagOver) {
    sql("INSERT INTO congeshistorique (ch_id, ch_date, ch_montant, ch_encaisse) VALUES (7, "
        "'2026-03-01 00:00:00.000', 10, 1);");
    TformCongesHistorique& window = *formCongesHistorique;
    window.show();
    for (const int expected : {0, 1}) {
        clickId(window, 7, 1);
        EXPECT_EQ(rows("SELECT ch_encaisse FROM congeshistorique"), (QList<QVariantList>{{expected}}));
        EXPECT_EQ(
            window.listeCongesHistorique->cell(1, 1).contains(expected ? "\"CHECKED\"" : "\"UNCHECKED\""),
            true);
        EXPECT_FALSE(window.bttnCongesHistoriqueSupprimer->isVisibleTo(&window));
        // Each click on column 1 flips the stored flag, from 1 to 0 and then back to 1, without
        // loading the payment for editing.
        EXPECT_EQ(Form1->etatEditionDonnees, "") << "a toggle loads nothing";
    }
}

TEST_F(PaymentHistoryWindowsTest, AHeaderClickStoresTheColumnAndTheOrderItIsAboutToTake) {
    TformFiscaliteHistorique& window = *formFiscaliteHistorique;
    window.show();
    window.listeFiscaliteHistorique->sortByColumn(2, Qt::DescendingOrder);
    // Sorted descending on column 2, a click on that header stores ASC, the order the column takes
    // next.
    window.listFixedCellClick(2);
    EXPECT_EQ(Form1->fichierPreferences->readString("FISCALITE", "Historique_Sens", ""), "ASC");
    EXPECT_EQ(Form1->fichierPreferences->readInteger("FISCALITE", "Historique_Col", -1), 2);
    window.listeFiscaliteHistorique->sortByColumn(2, Qt::AscendingOrder);
    // Sorted ascending, a click on column 3 stores DESC.
    window.listFixedCellClick(3);
    EXPECT_EQ(Form1->fichierPreferences->readString("FISCALITE", "Historique_Sens", ""), "DESC");
}

TEST_F(PaymentHistoryWindowsTest, ASaveWritesOverThePaymentItLoadedOnly) {
    sql("INSERT INTO fiscalitehistorique (fh_id, fh_date, fh_montant, fh_credit) VALUES (1, "
        "'2026-03-01 00:00:00.000', 10, 0), (2, '2026-04-01 00:00:00.000', 20, 1);");
    TformFiscaliteHistorique& window = *formFiscaliteHistorique;
    window.show();
    // Loading id 2 fills the popup with its date, its amount in French format and its credit flag,
    // and shows AdvMetroButton12.
    clickId(window, 2);
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_EQ(Form24->dtpFiscaliteHistoriqueDate->date(), QDate(2026, 4, 1));
    EXPECT_EQ(Form24->meFiscaliteHistoriqueMontant->text(), "20,00");
    EXPECT_TRUE(Form24->cbFiscaliteHistoriqueCredit->isChecked());
    EXPECT_TRUE(window.AdvMetroButton12->isVisibleTo(&window));

    // A second row joins the selection and becomes the current one: the loaded payment is saved.
    selectIds(*window.listeFiscaliteHistorique, {1, 2});
    // Moves the current row to id 1 while both rows are selected, so the save must still target
    // the payment that was loaded.
    window.listeFiscaliteHistorique->view()->setCurrentIndex(
        window.listeFiscaliteHistorique->view()->model()->index(
            rowOfId(*window.listeFiscaliteHistorique, 1) - 1, 0));
    // "vingt" is refused with a warning. The save with "25,5" then writes 25.5 over id 2 only, and
    // id 1 keeps 10.
    scripted.expectWarning("n'est pas un nombre");
    Form24->meFiscaliteHistoriqueMontant->setText("vingt");
    Form24->AdvMetroButton17Click();
    Form24->meFiscaliteHistoriqueMontant->setText("25,5");
    Form24->AdvMetroButton17Click();
    EXPECT_EQ(rows("SELECT fh_id, fh_montant FROM fiscalitehistorique ORDER BY fh_id"),
              (QList<QVariantList>{{1, 10.0}, {2, 25.5}}));
    EXPECT_TRUE(window.listeFiscaliteHistorique->cell(3, rowOfId(*window.listeFiscaliteHistorique, 2))
                    .contains(formatMoney(25.5)))
        << "the list is refilled";
    EXPECT_FALSE(window.AdvMetroButton12->isVisibleTo(&window));
}

TEST_F(PaymentHistoryWindowsTest, DeletingTheLoadedPaidLeavePaymentClosesItsEditor) {
    sql("INSERT INTO congeshistorique (ch_id, ch_date, ch_montant, ch_encaisse) VALUES (1, "
        "'2026-03-01 00:00:00.000', 10, 0), (2, '2026-04-01 00:00:00.000', 20, 0);");
    TformCongesHistorique& window = *formCongesHistorique;
    window.show();
    // Loads id 1 so the edit state is "modif" before the deletion.
    clickId(window, 1);
    ASSERT_EQ(Form1->etatEditionDonnees, "modif");
    window.bttnCongesHistoriqueSupprimer->click();
    EXPECT_EQ(Form1->etatEditionDonnees, "");
    EXPECT_FALSE(window.bttnCongesHistoriqueSupprimer->isVisibleTo(&window));
    EXPECT_FALSE(window.AdvMetroButton12->isVisibleTo(&window));

    // The popup's save after it writes nothing over the payment left.
    window.listeCongesHistorique->setCurrentRow(1);
    Form24->meCongesHistoriqueMontant->setText("99");
    Form24->AdvMetroButton14Click();
    EXPECT_EQ(rows("SELECT ch_id, ch_montant FROM congeshistorique"), (QList<QVariantList>{{2, 20.0}}));
}

} // namespace
