/*
 * Checks the job centre, paid-leave and tax payment histories in a new work file. `payment`
 * inserts a row into one history table, and `sortBy` stores the sort a list reads from the
 * preferences. Each test then fills a list and reads its cells through `column`, which keeps only
 * the plain text of each cell's HTML.
 */
#include "pages/payment_history_lists.h"

#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

// A new work file; today is 12/12/2026.
namespace {

class PaymentHistoryListsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
    }

    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // Columns take the table's prefix. For example, congeshistorique with flag 0 gives INSERT INTO
    // congeshistorique (ch_date, ch_montant, ch_encaisse) VALUES (date, amount, 0). The tests pass
    // a flag only for the leave and tax tables.
    static void payment(const char* table, const QDate& date, double amount, int flag = -1) {
        const QString t = QString::fromLatin1(table);
        const QString prefix = t == "assedichistorique" ? "ah" : t == "congeshistorique" ? "ch" : "fh";
        const QString flagColumn = t == "congeshistorique"      ? ", ch_encaisse"
                                   : t == "fiscalitehistorique" ? ", fh_credit"
                                                                : "";
        sql(QStringLiteral("INSERT INTO %1 (%2_date, %2_montant%3) VALUES ('%4', %5%6);")
                .arg(t, prefix, flagColumn, dateVersSql(date), QString::number(amount),
                     flag >= 0 ? QStringLiteral(", %1").arg(flag) : QString()));
    }

    // Sets the period choice, then fills the grid again so the checks see the list for that
    // choice.
    static void chooseJobCentrePeriod(int choice) {
        formAssedicHistorique->cbAssedicHistoriquePeriode->setCurrentIndex(choice);
        rempliGrillePEHistorique();
    }

    // Starts at row 1 to skip the titles.
    static QStringList column(const Grid& grid, int col) {
        QStringList texts;
        for (int row = 1; row < grid.rowCount(); ++row)
            texts << parseCellHtml(grid.cell(col, row)).plainText;
        return texts;
    }

    // Writes the sort column and the direction, ASC or DESC, under the list's section: POLE
    // EMPLOI, CONGES or FISCALITE.
    static void sortBy(const char* section, int col, const char* direction) {
        Form1->fichierPreferences->writeInteger(section, "Historique_Col", col);
        Form1->fichierPreferences->writeString(section, "Historique_Sens", direction);
    }
};

TEST_F(PaymentHistoryListsTest, AnEmptyJobCentreHistoryShowsItsTitlesAndANilTotal) {
    chooseJobCentrePeriod(0);
    const Grid& grid = *formAssedicHistorique->grillePEHistorique;
    // With nothing paid, the grid holds the titles plus one blank row.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 0), "Date");
    EXPECT_EQ(grid.cell(2, 0), "Montant");
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(formAssedicHistorique->lblTotal->text(), formatMoney(0));
}

TEST_F(PaymentHistoryListsTest, TheJobCentrePeriodBoundsTheListAndItsTotalBothEndsIncluded) {
    const QDate extendedEnd = finPeriodeEnCoursAllongee();
    ASSERT_TRUE(extendedEnd.isValid());
    payment("assedichistorique", extendedEnd, 10);
    payment("assedichistorique", extendedEnd.addDays(1), 20);
    payment("assedichistorique", {2025, 12, 31}, 40);
    payment("assedichistorique", {2026, 1, 1}, 80);
    payment("assedichistorique", {2026, 12, 31}, 160);
    ASSERT_TRUE(ecritDatePeriodePreferee(14, {2025, 12, 31}));
    ASSERT_TRUE(ecritDatePeriodePreferee(15, {2026, 1, 1}));

    const Grid& grid = *formAssedicHistorique->grillePEHistorique;
    chooseJobCentrePeriod(0);
    // Choice 0 lists all five payments, so a title row plus five rows, totalling 10 + 20 + 40 + 80
    // + 160 = 310.
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(formAssedicHistorique->lblTotal->text(), formatMoney(310));

    // Choice 1 ends on the extended end of the current period, with that day included and the next
    // one left out.
    chooseJobCentrePeriod(1);
    EXPECT_TRUE(column(grid, 1).contains(formatDate(extendedEnd))) << "the extended end is counted";
    EXPECT_FALSE(column(grid, 1).contains(formatDate(extendedEnd.addDays(1))));

    // Choice 2 covers the calendar year 2026, the year of today's date.
    chooseJobCentrePeriod(2);
    EXPECT_TRUE(column(grid, 1).contains("01/01/2026"));
    EXPECT_TRUE(column(grid, 1).contains("31/12/2026"));
    EXPECT_FALSE(column(grid, 1).contains("31/12/2025"));

    // Choice 3 takes the two dates stored above, so 31/12/2025 and 01/01/2026 are both listed and
    // total 40 + 80 = 120.
    chooseJobCentrePeriod(3);
    EXPECT_EQ(formAssedicHistorique->dtpAssedicHistoriqueDu->date(), QDate(2025, 12, 31));
    EXPECT_EQ(column(grid, 1), (QStringList{"31/12/2025", "01/01/2026"}));
    EXPECT_EQ(column(grid, 2), (QStringList{formatMoney(40), formatMoney(80)}));
    EXPECT_EQ(formAssedicHistorique->lblTotal->text(), formatMoney(120));
}

TEST_F(PaymentHistoryListsTest, TheSavedSortAppliesFromTwoJobCentrePaymentsAndFromThreeOthers) {
    // The job centre's first payment has the id 1: its list is sorted all the same.
    payment("assedichistorique", {2026, 1, 5}, 1);
    payment("assedichistorique", {2026, 3, 5}, 2);
    sortBy("POLE EMPLOI", 1, "DESC");
    chooseJobCentrePeriod(0);
    EXPECT_EQ(column(*formAssedicHistorique->grillePEHistorique, 1),
              (QStringList{"05/03/2026", "05/01/2026"}));

    payment("congeshistorique", {2026, 1, 5}, 1, 0);
    payment("congeshistorique", {2026, 3, 5}, 2, 0);
    sortBy("CONGES", 2, "DESC");
    rempliListeCongesHistorique();
    const Grid& leave = *formCongesHistorique->listeCongesHistorique;
    EXPECT_EQ(column(leave, 2), (QStringList{"05/01/2026", "05/03/2026"})) << "two stay in table order";
    // A third payment makes the saved sort apply. Dates run in descending order, so row 2 is
    // 05/02, the one inserted with flag 1, and it shows ticked.
    payment("congeshistorique", {2026, 2, 5}, 3, 1);
    rempliListeCongesHistorique();
    EXPECT_EQ(column(leave, 2), (QStringList{"05/03/2026", "05/02/2026", "05/01/2026"}));
    EXPECT_EQ(parseCellHtml(leave.cell(1, 2)).pictureName, "CHECKED");
    EXPECT_EQ(parseCellHtml(leave.cell(1, 1)).pictureName, "UNCHECKED");

    // Amounts sort by value, not as texts.
    payment("fiscalitehistorique", {2026, 1, 1}, 9, 0);
    payment("fiscalitehistorique", {2026, 1, 2}, 1000, 0);
    payment("fiscalitehistorique", {2026, 1, 3}, 80, 0);
    // Sorting ascending by value gives 9, 80, 1000, where the texts would sort as 1 000, 80, 9.
    sortBy("FISCALITE", 3, "ASC");
    rempliListeFiscaliteHistorique();
    EXPECT_EQ(column(*formFiscaliteHistorique->listeFiscaliteHistorique, 3),
              (QStringList{formatMoney(9), formatMoney(80), formatMoney(1000)}));
}

TEST_F(PaymentHistoryListsTest, ATaxPaymentShowsInTheNegativeAmountsColourACreditInBlack) {
    // fh_credit 0 marks a payment, shown in the default negative colour. fh_credit 1 marks a
    // credit, shown in black.
    payment("fiscalitehistorique", {2026, 4, 1}, 100, 0);
    payment("fiscalitehistorique", {2026, 5, 1}, 100, 1);
    const Grid& grid = *formFiscaliteHistorique->listeFiscaliteHistorique;
    rempliListeFiscaliteHistorique();
    EXPECT_EQ(parseCellHtml(grid.cell(3, 1)).textColor, QColor("#FF8080"));
    EXPECT_EQ(parseCellHtml(grid.cell(3, 1)).plainText, formatMoney(100));
    EXPECT_EQ(parseCellHtml(grid.cell(3, 2)).textColor, QColor("#000000"));
    EXPECT_EQ(grid.columnWidth(1), 0) << "the credit flag is hidden";

    // The colour stored under COULEURS, MontantsNegatifs is a hex triple without the hash sign,
    // and it takes effect on the next fill.
    Form1->fichierPreferences->writeString("COULEURS", "MontantsNegatifs", "00A000");
    rempliListeFiscaliteHistorique();
    EXPECT_EQ(parseCellHtml(grid.cell(3, 1)).textColor, QColor("#00A000"));
}

} // namespace
