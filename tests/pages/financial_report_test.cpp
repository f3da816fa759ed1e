/*
 * Tests the yearly financial report. moisRapportFinancier returns twelve FinancialReportMonth
 * records for a year, summing done contracts, allowances and micro-enterprise contributions, and
 * rempliRapportFinancier writes them into a grid with titles and a total row. Allowances come
 * either from recorded payments or from a projection. The projection pays the validated daily rate
 * for the days left after joursIndemnisablesProjection removes the days off due to the previous
 * month's hours. The fixture sets the user's job, rate and micro-enterprise settings and inserts
 * the dossier's contracts and payments. charges() rebuilds the expected contributions with the
 * same rules functions, so no rate is hard-coded.
 */
#include "pages/financial_report.h"

#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "rules/micro_enterprise.h"
#include "support/app_fixture.h"
#include "support/work_file_rows.h"

#include <QComboBox>
#include <cmath>

// The yearly financial report over a small dossier of 2024 and 2025:
//  2025-01-10  Prestations 10 h, gross 100 / net 80 / net to pay 70
//  2025-01-12  planned Prestations 30 h, gross 500 (left out everywhere)
//  2025-01-20  micro-enterprise BIC (101) 5 h, 1000
//  2025-01-25  kind 103, 2 h, 50 (pay column only)
//  2025-02-10  Prestations 100 h              2025-03-30  Prestations 360 h (upper day of April's window)
//  2024-06-05 and 2024-07-05  micro-enterprise BNC (102), 1000 each, either side of a rate change
//  payments 300 and 200 in February 2025; validated allowance 50 a day.
namespace {

class FinancialReportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        // In the projection cases, job 1 is treated as artist and job 3 as technician. The
        // validated rate of 50 is paid per day. The three payments give February 500 and March
        // 1000 when recorded payments are used.
        sql("UPDATE utilisateur SET u_emploi_id = 1, u_taux_valide = 50, u_codepostal = '75011', "
            "u_ae_categoriepro = 3, u_ae_activite = 1, u_ae_prelevementliberatoire = 0;"
            "INSERT INTO assedichistorique (ah_date, ah_montant) VALUES "
            "('2025-02-03 00:00:00.000', 300), ('2025-02-28 00:00:00.000', 200), "
            "('2025-03-01 00:00:00.000', 1000);");
        insertContract(Form1->DB, {.debut = QDate(2025, 1, 10),
                                   .heures = 10,
                                   .salaireBrut = 100,
                                   .salaireNet = 80,
                                   .salaireNetAPayer = 70});
        // effectue = 0 marks a planned contract, which no total includes.
        insertContract(Form1->DB,
                       {.debut = QDate(2025, 1, 12), .heures = 30, .effectue = 0, .salaireBrut = 500});
        insertContract(Form1->DB, {.debut = QDate(2025, 1, 20),
                                   .emploi = 5,
                                   .type = 101,
                                   .heures = 5,
                                   .salaireBrut = 1000,
                                   .salaireNet = 1000,
                                   .salaireNetAPayer = 1000});
        insertContract(Form1->DB, {.debut = QDate(2025, 1, 25),
                                   .emploi = 5,
                                   .type = 103,
                                   .heures = 2,
                                   .salaireBrut = 50,
                                   .salaireNet = 50,
                                   .salaireNetAPayer = 50});
        insertContract(Form1->DB, {.debut = QDate(2025, 2, 10), .heures = 100});
        insertContract(Form1->DB, {.debut = QDate(2025, 3, 30), .heures = 360});
        // Two BNC sales of 1000, one in June 2024 and one in July 2024, let the rate-change test
        // compare two months with equal turnover.
        for (const QDate day : {QDate(2024, 6, 5), QDate(2024, 7, 5)})
            insertContract(Form1->DB, {.debut = day, .emploi = 5, .type = 102, .salaireBrut = 1000});
    }

    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // The contributions the micro-enterprise rules give for a month's turnover, not rounded.
    static double charges(int year, int month, double bic, double bnc) {
        // Category 3 and activity 1 match the user row set in SetUp, and the rates are those of
        // the given year and month.
        const AutoEntrepreneurInputs inputs{
            .annee = year, .mois = month, .categoriePro = 3, .activite = 1, .caBIC = bic, .caBNC = bnc};
        AutoEntrepreneurRates rates = tauxSociauxAutoEntrepreneur(year, month, false);
        rates.formation = tauxFormationAutoEntrepreneur(3, false);
        rates.chambre = tauxChambreAutoEntrepreneur(1, false, false);
        // This is the raw amount. The report keeps its floor, so the tests compare against
        // std::floor of it.
        return chargesAutoEntrepreneur(inputs, rates);
    }
};

TEST(FinancialReportDays, ProjectionCountsDaysOffInWholeDaysWithoutRoundingErrors) {
    struct Case {
        int monthDays;
        qint64 hours;
        bool artist;
        int days;
    };
    // For a technician, 100 h give 1.4 × 100 / 8 = 17.5 days off, truncated to 17, leaving 14 of
    // 31. The result may go below zero: 46 days off in a 28-day month give -18, and only the
    // allowance is expected to stop at 0.
    const Case cases[] = {
        {31, 100, true, 18},                         // 31 - 13
        {31, 100, false, 14},                        // 31 - 17.5 truncated
        {31, 360, false, -32},                       // 63 days off: in doubles 1.4 × 360 / 8 is 62.99…
        {30, 0, true, 30},     {28, 360, true, -18}, // 46 days off: more than the month
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags each failure with its hours and kind of job.
        SCOPED_TRACE(testing::Message() << c.hours << " h, artist " << c.artist);
        EXPECT_EQ(joursIndemnisablesProjection(c.monthDays, c.hours, c.artist), c.days);
    }
}

TEST_F(FinancialReportTest, MonthsSumDoneContractsKeepingMicroEnterpriseSalesOutOfThePay) {
    const QList<FinancialReportMonth> months = moisRapportFinancier({.year = 2025, .income = 0});
    ASSERT_EQ(months.size(), 12);
    const FinancialReportMonth& january = months[0];
    // 10 + 5 + 2 = 17 hours; the planned 30 h contract is left out.
    EXPECT_EQ(january.hours, 17);          // every done contract, kinds 101 and 103 included
    // Gross 100 of the plain contract plus 50 of kind 103 give 150, while the 1000 of kind 101
    // goes to bic instead.
    EXPECT_DOUBLE_EQ(january.income, 150); // kind 101 has its own column, 103 stays
    EXPECT_DOUBLE_EQ(january.bic, 1000);
    EXPECT_DOUBLE_EQ(january.sales, 0);
    EXPECT_DOUBLE_EQ(january.bnc, 0);
    const double due = charges(2025, 1, 1000, 0);
    // Requiring the due amount to have a fraction makes the floor check meaningful, since an
    // unrounded value would then fail it.
    ASSERT_NE(due, std::floor(due));
    EXPECT_DOUBLE_EQ(january.charges, std::floor(due));
    // The total is pay plus BIC sales minus the floored contributions.
    EXPECT_DOUBLE_EQ(january.total, 150 + 1000 - std::floor(due));
    EXPECT_DOUBLE_EQ(months[1].allowances, 500); // the recorded payments of February
    EXPECT_DOUBLE_EQ(months[2].allowances, 1000);
    EXPECT_EQ(months[11].hours, 0);
    EXPECT_DOUBLE_EQ(months[11].total, 0);
}

TEST_F(FinancialReportTest, ThePayColumnFollowsTheChosenIncome) {
    // Income 0 takes gross pay (100 + 50), 1 net (80 + 50) and 2 net to pay (70 + 50). Choices 3
    // and -1 give no pay at all, not even for kind 103.
    const std::pair<int, double> cases[] = {{0, 150}, {1, 130}, {2, 120}, {3, 0}, {-1, 0}};
    for (const auto& [income, january] : cases) {
        SCOPED_TRACE(income);
        EXPECT_DOUBLE_EQ(moisRapportFinancier({.year = 2025, .income = income})[0].income, january);
    }
}

TEST_F(FinancialReportTest, EachMonthsContributionsTakeTheRatesOfThatMonth) {
    const QList<FinancialReportMonth> months = moisRapportFinancier({.year = 2024});
    // Both months have the same turnover, so different contributions can only come from the rates.
    // ASSERT_LT stops the test when the two months' rates give equal contributions.
    const double june = std::floor(charges(2024, 6, 0, 1000));
    const double july = std::floor(charges(2024, 7, 0, 1000));
    ASSERT_LT(june, july);
    EXPECT_DOUBLE_EQ(months[5].charges, june);
    EXPECT_DOUBLE_EQ(months[6].charges, july);
}

TEST_F(FinancialReportTest, TheProjectionPaysTheValidatedRateForTheDaysLeftByTheMonthBefore) {
    struct Case {
        int job;
        double rate;
        int month;
        double allowance;
    };
    // March, after February's 100 h, pays 18 days for an artist and 14 for a technician. February,
    // after January's 17 h, pays 26 of its 28 days. April pays 30 days because the 360 h contract
    // starting 30 March falls on its window's upper day. A zero rate pays nothing, and June, after
    // an empty May, pays every day.
    const Case cases[] = {
        {1, 50, 3, 50 * 18.0}, // artist, 100 h in February, 31-day March
        {3, 50, 3, 50 * 14.0}, // technician
        {1, 50, 2, 50 * 26.0}, // 17 h of January: 2 days off of 28
        {1, 50, 4, 50 * 30.0}, // the 360 h of 30 March start on the window's upper day: not counted
        {1, 0, 3, 0},          // no validated rate
        {1, 50, 6, 50 * 30.0}, // no contract in May
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.job << ", month " << c.month);
        // Each case rewrites the user's job and rate, then projects 2025 without the recorded
        // payments.
        sql(QStringLiteral("UPDATE utilisateur SET u_emploi_id = %1, u_taux_valide = %2;")
                .arg(c.job)
                .arg(c.rate));
        const QList<FinancialReportMonth> months =
            moisRapportFinancier({.year = 2025, .recordedPayments = false});
        EXPECT_DOUBLE_EQ(months[c.month - 1].allowances, c.allowance);
    }
    // A month whose days off exceed it pays nothing rather than a negative amount.
    insertContract(Form1->DB, {.debut = QDate(2025, 7, 1), .heures = 400});
    // The 400 h contract added for July pushes August (index 7) past its 31 days. The user row is
    // set to job 1 and rate 50 before projecting.
    sql("UPDATE utilisateur SET u_emploi_id = 1, u_taux_valide = 50;");
    EXPECT_DOUBLE_EQ(moisRapportFinancier({.year = 2025, .recordedPayments = false})[7].allowances, 0);
}

TEST_F(FinancialReportTest, TheGridShowsTitlesTwelveMonthsAndTheYearsTotal) {
    // The year combo gets three items, so index 1 picks 2025 and index 2 a year with no data.
    // Income index 1 shows net pay (130 for January), and allowance index 1 shows February's
    // recorded 500.
    Form1->tdbAnneePourCumuls->clear();
    Form1->tdbAnneePourCumuls->addItems({"2024", "2025", "2026"});
    Form1->tdbAnneePourCumuls->setCurrentIndex(1);
    Form1->tdbRevenusPourCumuls->setCurrentIndex(1);
    Form1->tdbRevenusPEPourCumuls->setCurrentIndex(1);
    rempliRapportFinancier();

    const Grid& grid = *Form1->tdbGrilleRapportFinancier;
    // The grid has one title row, twelve months and a year total, giving 14 rows over columns 0 to
    // 8.
    ASSERT_EQ(grid.rowCount(), 14);
    EXPECT_EQ(grid.cell(0, 0), "Mois");
    EXPECT_EQ(grid.cell(3, 0), "Allocations France Travail");
    EXPECT_EQ(grid.cell(8, 0), "Total");
    EXPECT_EQ(grid.cell(0, 1), "JANVIER");
    EXPECT_EQ(grid.cell(1, 1), "17");
    EXPECT_EQ(grid.cell(2, 1), formatMoney(130));
    EXPECT_EQ(grid.cell(5, 1), formatMoney(1000));
    EXPECT_EQ(grid.cell(3, 2), formatMoney(500));
    EXPECT_EQ(grid.cell(0, 12), "DÉCEMBRE");
    EXPECT_EQ(grid.cell(0, 13), "TOTAL");
    // The total row is checked against the displayed cells: hours are summed as integers and money
    // is parsed back from its French text. The total must therefore match what the months show
    // after rounding, and an unparsable cell counts as 0.
    int hours = 0;
    for (int row = 1; row <= 12; ++row)
        hours += grid.cell(1, row).toInt();
    EXPECT_EQ(grid.cell(1, 13), QString::number(hours));
    for (int col = 2; col < 9; ++col) {
        double months = 0;
        for (int row = 1; row <= 12; ++row)
            months += parseMoney(grid.cell(col, row)).value_or(0);
        EXPECT_EQ(grid.cell(col, 13), formatMoney(months)) << col;
    }
    // After filling, January (row 1) is the current row.
    EXPECT_EQ(grid.currentRow(), 1);

    // A year without data: twelve months of zeros and their total.
    Form1->tdbAnneePourCumuls->setCurrentIndex(2);
    rempliRapportFinancier();
    ASSERT_EQ(grid.rowCount(), 14);
    for (int row = 1; row <= 13; ++row) {
        EXPECT_EQ(grid.cell(1, row), "0");
        for (int col = 2; col < 9; ++col)
            EXPECT_EQ(grid.cell(col, row), formatMoney(0)) << col << ", " << row;
    }
}

} // namespace
