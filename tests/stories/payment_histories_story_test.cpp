/*
 * Drives the tax and job-centre payment history windows through their controls, checking after
 * each action both the rows stored in the work file and what the grids and total label show. Each
 * test sets its handler with onNextModal before the click that opens the window, does all its work
 * inside that handler, and closes the window there. A done flag checked after the click proves the
 * handler ran.
 */
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTest>

// The demonstration file; today is 12/12/2026.
namespace {

class PaymentHistoriesStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
    }

    // Reads the cell at the given column and row and strips its HTML, so tests compare the text
    // the user reads.
    static QString shown(const QString& gridName, int col, int row) {
        return parseCellHtml(find<Grid>(gridName)->cell(col, row)).plainText;
    }

    // Path of the demonstration file, kept so tests can query its tables directly after each
    // action.
    QString path;
};

TEST_F(PaymentHistoriesStory, ATaxPaymentIsAddedChangedIntoACreditAndDeleted) {
    showPage("tbFiscalite");
    bool done = false;
    onNextModal([&](QWidget* window) {
        click("bttnFiscaliteHistoriqueNouveau");
        typeDate("dtpFiscaliteHistoriqueDate", QDate(2026, 6, 15));
        typeInto("meFiscaliteHistoriqueMontant", "1234,5");
        click("AdvMetroButton17");
        // The amount typed with a decimal comma is stored as 1234.5, the date as midnight in the
        // file's text form, and fh_credit as 0.
        EXPECT_EQ(readRows(path, "SELECT fh_date, fh_montant, fh_credit FROM fiscalitehistorique"),
                  (QList<QVariantList>{{"2026-06-15 00:00:00.000", 1234.5, 0}}));
        EXPECT_EQ(shown("listeFiscaliteHistorique", 2, 1), "15/06/2026");
        EXPECT_EQ(shown("listeFiscaliteHistorique", 3, 1), formatMoney(1234.5));
        // A payment that is not a credit shows in #FF8080; once it becomes a credit the same cell
        // turns black.
        EXPECT_EQ(parseCellHtml(find<Grid>("listeFiscaliteHistorique")->cell(3, 1)).textColor,
                  QColor("#FF8080"));

        // Selecting row 1 picks the payment to edit; the amount is replaced and the credit box
        // ticked before saving.
        clickCell("listeFiscaliteHistorique", 2, 1);
        click("AdvMetroButton12");
        typeInto("meFiscaliteHistoriqueMontant", "300");
        click("cbFiscaliteHistoriqueCredit");
        click("AdvMetroButton17");
        EXPECT_EQ(readRows(path, "SELECT fh_montant, fh_credit FROM fiscalitehistorique"),
                  (QList<QVariantList>{{300.0, 1}}));
        EXPECT_EQ(parseCellHtml(find<Grid>("listeFiscaliteHistorique")->cell(3, 1)).textColor,
                  QColor("#000000"));

        clickCell("listeFiscaliteHistorique", 2, 1);
        click("bttnFiscaliteHistoriqueSupprimer");
        // Deleting the only payment empties the table and leaves row 1 of the grid blank.
        EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM fiscalitehistorique").toLongLong(), 0);
        EXPECT_TRUE(shown("listeFiscaliteHistorique", 2, 1).isEmpty());
        done = true;
        window->close();
    });
    click("bttnFiscaliteHistorique");
    // Fails if the window never opened and the handler never ran.
    EXPECT_TRUE(done);
}

TEST_F(PaymentHistoriesStory, JobCentrePaymentsAreTotalledForTheChosenDates) {
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    bool done = false;
    onNextModal([&](QWidget* window) {
        EXPECT_EQ(find<QLabel>("lblTotal")->text(), formatMoney(0));
        for (const auto& [day, amount] :
             {std::pair{QDate(2026, 3, 2), "900"}, {QDate(2026, 4, 1), "850,25"}}) {
            click("bttnAssedicHistoriqueNouveau");
            typeDate("dtpAssedicHistoriqueDate", day);
            typeInto("meAssedicHistoriqueMontant", amount);
            click("AdvMetroButton13");
        }
        // 900 and 850,25 typed with a decimal comma add up to 1750.25.
        EXPECT_EQ(find<QLabel>("lblTotal")->text(), formatMoney(1750.25));

        chooseItem("cbAssedicHistoriquePeriode", "Période définie");
        typeDate("dtpAssedicHistoriqueAu", QDate(2026, 12, 31));
        typeDate("dtpAssedicHistoriqueDu", QDate(2026, 3, 15));
        // The chosen start is written to the file at once, while the window is still open.
        EXPECT_EQ(readValue(path, "SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 14").toString(),
                  "2026-03-15 00:00:00.000");
        // From 15/03/2026 on, only the 01/04/2026 payment remains in the grid and in the total;
        // the 02/03/2026 one lies before the start.
        EXPECT_EQ(shown("grillePEHistorique", 1, 1), "01/04/2026");
        EXPECT_TRUE(shown("grillePEHistorique", 1, 2).isEmpty());
        EXPECT_EQ(find<QLabel>("lblTotal")->text(), formatMoney(850.25));

        clickCell("grillePEHistorique", 1, 1);
        // The Delete key on the grid's view removes the selected payment: the file keeps only the
        // 900 one, which falls outside the dates, so the total drops to zero.
        QTest::keyClick(find<Grid>("grillePEHistorique")->view(), Qt::Key_Delete);
        EXPECT_EQ(readValue(path, "SELECT SUM(ah_montant) FROM assedichistorique").toDouble(), 900.0);
        EXPECT_EQ(find<QLabel>("lblTotal")->text(), formatMoney(0));
        done = true;
        window->close();
    });
    click("bttnAssedicHistorique");
    EXPECT_TRUE(done);
}

} // namespace
