/*
 * Checks the paid-leave page against a new work file: which leave year a date falls in, how many
 * days of leave a count of retained days gives, and the list and totals the page builds from
 * contracts. The fixture adds employer 50. `contract` inserts contracts for that employer. After
 * `pageCongesShow` fills both grids, `starts` reads the listed start dates and `total` reads one
 * statistics line.
 */
#include "pages/paid_leave_fill.h"

#include "mainwindow/main_window.h"
#include "platform/bounded_integer.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <limits>

namespace {

// A date from 1 April on falls in the year that begins that April. A date up to 31 March falls in
// the year that began the April before. Both bounds are checked.
TEST(PaidLeaveYear, RunsFromAprilToMarch) {
    const struct {
        QDate today, start, end;
    } cases[] = {
        {{2015, 5, 15}, {2015, 4, 1}, {2016, 3, 31}},
        {{2015, 2, 15}, {2014, 4, 1}, {2015, 3, 31}},
        {{2015, 4, 1}, {2015, 4, 1}, {2016, 3, 31}},
        {{2015, 3, 31}, {2014, 4, 1}, {2015, 3, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(anneeDeConges(c.today), std::pair(c.start, c.end)) << c.today.toString().toStdString();
}

TEST(PaidLeaveDays, TwoAndAHalfPerTwentyFourDaysRoundedUpToThirty) {
    // Worked: 24 days give 2.5, rounded up to 3. 72 give 7.5, so 8. 1 gives about 0.1, so 1. 287
    // give about 29.9, so 30. 300 would give 31.25 but stop at 30.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {24, 3}, {72, 8}, {287, 30}, {288, 30}, {300, 30}};
    for (const auto& [retained, acquired] : cases)
        EXPECT_EQ(joursDeCongesAcquis(retained), acquired) << retained;
}

// A new work file; today is 12/12/2026, in the leave year 01/04/2026 to 31/03/2027.
class PaidLeavePageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        // Employer 50 is the one every contract inserted below belongs to.
        ASSERT_EQ(Form1->DB.exec(
                      "INSERT INTO employeurs (e_id, e_raison_sociale, e_codepostal) VALUES (50, 'Scène', "
                      "'69001');"),
                  SQLITE_OK);
    }

    // The defaults of 1 for kind, done and leave make a completed contract that gives leave. Dates
    // get a midnight time, as the file stores them.
    static void contract(const char* start, const char* end, int days, double gross, int kind = 1,
                         int done = 1, int leave = 1) {
        const QString sql =
            QStringLiteral(
                "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                "c_nbre_jours, c_nbre_heures, c_salaire_brut, c_salaire_net, c_salaire_net_a_payer, "
                "c_type, c_effectue, c_conges) VALUES (50, 1, '%1 00:00:00.000', '%2 00:00:00.000', %3, 8, "
                "%4, 0, 0, %5, %6, %7);")
                .arg(QString::fromLatin1(start), QString::fromLatin1(end))
                .arg(days)
                .arg(gross)
                .arg(kind)
                .arg(done)
                .arg(leave);
        ASSERT_EQ(Form1->DB.exec(sql), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // Row 0 holds the column titles, so listed rows start at 1.
    static QStringList starts() {
        QStringList cells;
        for (int row = 1; row < Form1->grilleConges->rowCount(); ++row)
            cells << Form1->grilleConges->cell(0, row);
        return cells;
    }

    // Reads column 1 of the statistics grid. Rows 0 and 1 are the period's bounds, 2 the gross
    // pay, 3 the days and 4 the days of leave.
    static QString total(int row) { return Form1->grilleCongesStatistiques->cell(1, row); }
};

TEST_F(PaidLeavePageTest, TheLeaveYearListsTheDoneLeaveContractsAndTotalsThem) {
    contract("2026-03-28", "2026-04-02", 5, 900); // across 31 March: in no leave year
    contract("2026-05-04", "2026-05-05", 2, 400);
    // Kinds 4, 100, 101 and 102 are left out of the list, while kind 103 and the default 1 are
    // listed.
    contract("2026-06-01", "2026-06-01", 1, 100, 4);
    contract("2026-06-02", "2026-06-02", 1, 100, 100);
    contract("2026-06-03", "2026-06-03", 1, 100, 101);
    contract("2026-06-04", "2026-06-04", 1, 100, 102);
    contract("2026-06-05", "2026-06-05", 1, 100, 1, 0);    // planned
    contract("2026-06-06", "2026-06-06", 1, 100, 1, 1, 0); // gives no leave
    contract("2026-07-01", "2026-07-09", 9, 500, 103);
    contract("2026-06-20", "2026-06-30", 11, 100);
    Form1->pageCongesShow();

    // Only 4 May, 20 June and 1 July remain. Gross is 400 + 100 + 500 = 1000, days are 2 + 11 + 9
    // = 22, and 22 days give about 2.3 days of leave, rounded up to 3.
    EXPECT_EQ(starts(), (QStringList{"04/05/2026", "20/06/2026", "01/07/2026"}));
    // The first bound is the leave year's start, not the first contract's.
    EXPECT_EQ(total(0), "01/04/2026");
    EXPECT_EQ(total(1), "09/07/2026") << "the end of the contract starting last";
    EXPECT_EQ(total(2), formatMoney(1000));
    EXPECT_EQ(total(3), "22");
    EXPECT_EQ(total(4), "3");
    EXPECT_EQ(total(5), formatMoney(100));
    EXPECT_EQ(total(6), formatMoney(80));
}

// Day counts a damaged file may hold: their sum stays within the stored-integer limit, and so do the
// days of leave it gives.
TEST_F(PaidLeavePageTest, ExtremeStoredDaysKeepTheTotalsBounded) {
    // Twenty-five times the largest int would overflow a plain int sum many times over.
    for (int index = 0; index < 25; ++index)
        contract("2026-05-04", "2026-05-05", std::numeric_limits<int>::max(), 400);
    Form1->pageCongesShow();
    EXPECT_EQ(total(3), QString::number(storedIntegerLimit));
    EXPECT_EQ(total(4), "30");
}

TEST_F(PaidLeavePageTest, ChosenDatesAreRememberedAndListTheirContracts) {
    contract("2025-05-04", "2025-05-05", 2, 400);
    contract("2026-05-04", "2026-05-05", 2, 400);
    Form1->pageCongesShow();
    // The second period choice takes its bounds from the two date boxes. Each change handler is
    // called directly after its date is set.
    Form1->cbCongesPeriode->setCurrentIndex(1);
    Form1->dtpCongesDu->setDate(QDate(2025, 1, 1));
    Form1->dtpCongesAu->setDate(QDate(2025, 12, 31));
    Form1->dtpCongesDuChange();
    Form1->dtpCongesAuChange();
    EXPECT_EQ(starts(), QStringList{"04/05/2025"});
    EXPECT_EQ(total(0), "01/01/2025");
    EXPECT_EQ(total(1), "31/12/2025");
    // The choice is stored under CONGES, DatesTri, and the next showing of the page restores it
    // along with its dates.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("CONGES", "DatesTri", 0), 1);

    Form1->pageCongesShow();
    EXPECT_EQ(Form1->dtpCongesDu->date(), QDate(2025, 1, 1));
    EXPECT_EQ(starts(), QStringList{"04/05/2025"});
}

TEST_F(PaidLeavePageTest, WithoutContractsTheListKeepsOneEmptyRowAndTheTotalsStayEmpty) {
    contract("2026-05-04", "2026-05-05", 0, 400);
    Form1->pageCongesShow();
    EXPECT_EQ(starts(), QStringList{"04/05/2026"});
    // A contract with no day is still listed, yet the gross total stays empty.
    EXPECT_EQ(total(2), QString()) << "no day retained";
    ASSERT_EQ(Form1->DB.exec("DELETE FROM contrats;"), SQLITE_OK);
    Form1->pageCongesShow();
    // With no contract, the grid keeps its title row and one blank row.
    EXPECT_EQ(starts(), QStringList{""});
    EXPECT_EQ(Form1->grilleConges->cell(0, 0), "Du");
}

} // namespace
