/*
 * Checks the financial report tab of the dashboard against the work file. The grid is read as
 * cell(column, row): row 0 holds the headers, rows 1 to 12 the months and row 13 the year's total.
 * Column 1 holds hours and columns 2 to 8 hold money. One test compares the hours of every month
 * of a chosen year with a direct SQL sum. The other builds a file with one known contract a month
 * and checks the totals row.
 */
#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/variables.h"
#include "support/user_story.h"

#include <QComboBox>

namespace {

// Adds a query helper to the story fixture, so expected hours come from the database rather than
// from the grid under test.
class FinancialReportStory : public UserStory {
protected:
    // Hours of the done contracts starting in the month, as the work file holds them.
    static int doneHours(int year, int month) {
        // Only contracts flagged as done are summed, and they are grouped by the year and month of
        // their start date.
        SqlStatement sum(Form1->DB,
                         QStringLiteral("SELECT SUM(c_nbre_heures) FROM contrats WHERE c_effectue = 1 "
                                        "AND strftime('%Y-%m', c_debut_contrat) = ?;"));
        // The month is padded to two digits, so 2025 and 3 give "2025-03", the same form
        // strftime('%Y-%m') produces.
        sum.bind(1, QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')));
        // An aggregate without GROUP BY returns one row even when nothing matches, so -1 appears
        // only if the statement yields no row at all.
        return sum.next() ? sum.integer(0) : -1;
    }
};

TEST_F(FinancialReportStory, TheSheetShowsTwelveMonthsOfTheYearChosenInItsList) {
    makeDemonstrationFile();
    startProgram();
    chooseTab("pageTableauDeBordTabs", "Rapports financiers");

    const auto* years = find<QComboBox>("tdbAnneePourCumuls");
    // At least three years must be offered before the first one is chosen.
    ASSERT_GE(years->count(), 3);
    const Grid& report = *find<Grid>("tdbGrilleRapportFinancier");
    // The 14 rows are the header, twelve months and the total, and they are there before any year
    // is chosen.
    EXPECT_EQ(report.rowCount(), 14);

    // The year the list offers first, the one before the current reference period.
    const QString chosen = years->itemText(0);
    chooseItem("tdbAnneePourCumuls", chosen);
    ASSERT_EQ(report.rowCount(), 14);
    EXPECT_EQ(report.cell(0, 0), "Mois");
    int hours = 0;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(report.cell(0, month), moisMajuscules[month - 1]);
        // Each month's displayed hours must match the database, and the month number is printed on
        // failure.
        EXPECT_EQ(report.cell(1, month).toInt(), doneHours(chosen.toInt(), month)) << month;
        hours += report.cell(1, month).toInt();
    }
    // A nonzero sum keeps the loop from passing on a year where every month is empty on both
    // sides.
    EXPECT_GT(hours, 0) << "the demonstration file has contracts in " << chosen.toStdString();
    // After filling, the selection rests on the first month row rather than on the header.
    EXPECT_EQ(report.currentRow(), 1);
}

// Twelve contracts, one on the 10th of each month, each with 208 hours and 1000,50 gross, give 12
// × 208 = 2496 hours and 12 × 1000,50 = 12006 in the totals row.
TEST_F(FinancialReportStory, TheLastRowTotalsTheYear) {
    // 208 hours a month for 1 000,50 €: 2 496 hours in the year.
    createWorkFile();
    // Each insert uses the lowest employer id, so the file needs at least one employer.
    for (int month = 1; month <= 12; ++month)
        exec(QStringLiteral(
                 "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                 "c_nbre_jours, c_nbre_heures, c_salaire_brut, c_abattement, c_type, c_effectue) "
                 "SELECT MIN(e_id), 1, '2026-%1-10 00:00:00.000', '2026-%1-10 00:00:00.000', 1, 208, "
                 "1000.5, 1, 1, 1 FROM employeurs;")
                 .arg(month, 2, 10, QLatin1Char('0')));
    startProgram();
    chooseTab("pageTableauDeBordTabs", "Rapports financiers");
    chooseItem("tdbAnneePourCumuls", "2026");

    const Grid& report = *find<Grid>("tdbGrilleRapportFinancier");
    ASSERT_EQ(report.rowCount(), 14);
    EXPECT_EQ(report.cell(0, 13), "TOTAL");
    // The thousands separator is a narrow no-break space, U+202F, so 2496 shows as "2 496".
    EXPECT_EQ(report.cell(1, 13), QStringLiteral("2\u202F496"));
    EXPECT_EQ(report.cell(2, 13), formatMoney(12006));
    // Every amount column sums its months, as money.
    for (int col = 2; col <= 8; ++col) {
        double months = 0;
        for (int row = 1; row <= 12; ++row)
            months += parseMoney(report.cell(col, row)).value_or(-1e9);
        const std::optional<double> total = parseMoney(report.cell(col, 13));
        ASSERT_TRUE(total) << report.cell(col, 13).toStdString();
        // A tolerance of half a cent absorbs floating-point error from adding twelve rounded
        // amounts.
        EXPECT_NEAR(*total, months, 0.005) << col;
    }
}

} // namespace
