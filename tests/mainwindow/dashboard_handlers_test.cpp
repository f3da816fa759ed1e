/*
 * Tests the dashboard's date-driven alerts, the offer window for the "année blanche" button and
 * the row styling of the activity grid. Each fixture test starts with a work file and asks
 * `alertesTableauDeBord` for a fixed day, reading the returned `DashboardAlerts` by index. The
 * last test fills the activity grid's column 2 and reads back `rowLook` per row.
 */
#include "mainwindow/main_window.h"
#include "pages/dashboard_alerts.h"
#include "platform/grid.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_rows.h"

namespace {

class DashboardAlertsTest : public AppFixture {
protected:
    // Each fixture test needs an open work file, because the alerts come out all false when there
    // is none.
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
    }
    // Only `unpaidDelay` is set, so every other setting, `enabled` included, keeps its default
    // value; the result is read by index (0 monthly update, 2 backup, 3 unpaid contracts).
    static DashboardAlerts alertsOn(QDate today, int unpaidDelay = 0) {
        DashboardAlertSettings settings;
        settings.unpaidDelay = unpaidDelay;
        return alertesTableauDeBord(today, settings);
    }
    // Clearing the table first leaves exactly one backup row (`fs_id` 1). The date goes into the
    // SQL as quoted text, so a stored value must not contain a single quote.
    static void recordBackup(const QString& storedDate) {
        ASSERT_TRUE(executeSql("DELETE FROM fichiersauvegardes;"));
        ASSERT_TRUE(
            executeSql(QStringLiteral("INSERT INTO fichiersauvegardes (fs_id, fs_date) VALUES (1, '%1');")
                           .arg(storedDate)));
    }
};

// Over all of March 2024 the alert is on for days 1 to 7 and 28 to 31, and off from day 8 to day
// 27.
TEST_F(DashboardAlertsTest, MonthlyUpdateFromThe28thToThe7th) {
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(alertsOn(QDate(2024, 3, day))[0], day >= 28 || day <= 7);
    }
    // Alert 1 is on for 15 April and off for 15 May, the same day of two different months.
    EXPECT_TRUE(alertsOn(QDate(2024, 4, 15))[1]);
    EXPECT_FALSE(alertsOn(QDate(2024, 5, 15))[1]);
}

// A backup is due when there is no row, when the date is empty or unreadable, or when 30 days have
// passed. In leap-year 2024, 14 February to 15 March is 15 + 15 = 30 days, while 15 February gives
// 29.
TEST_F(DashboardAlertsTest, BackupDueWithoutACopyOrAnUnreadableDateOrAfterItsDays) {
    const QDate today(2024, 3, 15);
    EXPECT_TRUE(alertsOn(today)[2]) << "never backed up";
    const struct {
        const char* stored;
        bool active;
    } cases[] = {
        {"", true},
        {"pas une date", true},
        {"2024-03-01 00:00:00.000", false},
        {"2024-02-15 00:00:00.000", false}, // 29 days
        {"2024-02-14 00:00:00.000", true},  // 30 days
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        recordBackup(c.stored);
        EXPECT_EQ(alertsOn(today)[2], c.active);
    }
}

// Only the unpaid contract (ended 31 January) can raise the alert; the paid one stays silent.
// Delay 0 means seven days, so 7 February is on and 6 February is off. Delay 2 means a month,
// which lands on 2 March. Delay 9 is not a known delay and falls back to seven days.
TEST_F(DashboardAlertsTest, UnpaidContractsAlertAfterTheirDelay) {
    insertContract(Form1->DB, {.debut = QDate(2024, 1, 25), .fin = QDate(2024, 1, 31), .paye = 0});
    insertContract(Form1->DB, {.debut = QDate(2024, 1, 1), .fin = QDate(2024, 3, 1), .paye = 1});
    const struct {
        QDate today;
        int delay;
        bool active;
    } cases[] = {
        {QDate(2024, 2, 7), 0, true},                                // ended 7 days ago
        {QDate(2024, 2, 6), 0, false},                               // 6 days ago
        {QDate(2024, 3, 1), 2, false},                               // a month after 31/01 is 02/03
        {QDate(2024, 3, 2), 2, true},  {QDate(2024, 2, 7), 9, true}, // an unknown delay counts as 7 days
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " delay " + std::to_string(c.delay));
        EXPECT_EQ(alertsOn(c.today, c.delay)[3], c.active);
    }
}

// Turning the alerts off, or a work file path that is only the bare ".vl4" extension, yields the
// all-false `DashboardAlerts`.
TEST_F(DashboardAlertsTest, NoAlertWhenTurnedOffOrWithoutAWorkFile) {
    DashboardAlertSettings off;
    off.enabled = false;
    EXPECT_EQ(alertesTableauDeBord(QDate(2024, 4, 1), off), DashboardAlerts{});
    Form1->db_path = QStringLiteral(".vl4");
    EXPECT_EQ(alertesTableauDeBord(QDate(2024, 4, 1), {}), DashboardAlerts{});
}

// The button is offered for periods ending from 1 March 2020 to 31 December 2021, and never for an
// invalid date. Before 31 December 2021 the flag is always reset. A period ending on 31 December
// 2021 keeps the flag, and hides the button once the flag is set.
TEST(AnneeBlancheOfferTest, OfferedForPeriodsEndingFromMarch2020ToTheEndOf2021) {
    const struct {
        QDate end;
        bool flag;
        bool reset;
        bool shown;
    } cases[] = {
        {QDate(2021, 6, 30), false, true, true},
        {QDate(2021, 6, 30), true, true, true},
        {QDate(2021, 12, 31), true, false, false},
        {QDate(2021, 12, 31), false, false, true},
        {QDate(2021, 12, 30), true, true, true},
        {QDate(2020, 2, 29), false, false, false},
        {QDate(2020, 3, 1), false, true, true},
        {QDate(2022, 1, 1), false, false, false},
        {QDate(), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString(Qt::ISODate).toStdString() + (c.flag ? " flag" : ""));
        const AnneeBlancheOffer offer = offreAnneeBlanche(c.end, c.flag);
        EXPECT_EQ(offer.resetFlag, c.reset);
        EXPECT_EQ(offer.showButton, c.shown);
    }
}

// Rows 1 to 3 of column 2 hold a month title, a date wrapped in a FONT tag and "Totaux". The title
// gets bold text, a pale blue background and right-aligned columns 7 to 9. The date row gets no
// look at all. The totals row gets grey text without a background.
TEST_F(DashboardAlertsTest, ActivityTitlesAndTotalsKeepTheirLookInAnyRow) {
    Grid& activity = *Form1->grilleTDB;
    activity.setRowCount(4);
    const QStringList titles = {"JANVIER 2024", "<FONT color=\"#000000\">05/01/2024</FONT>", "Totaux"};
    for (int row = 0; row < titles.size(); ++row)
        activity.setCell(2, row + 1, titles[row]);

    const std::optional<RowLook> title = activity.rowLook(1);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->background, QColor(0xF4, 0xF4, 0xFF));
    EXPECT_EQ(title->rightAlignedColumns, (QList<int>{7, 8, 9}));
    EXPECT_FALSE(activity.rowLook(2));
    const std::optional<RowLook> totals = activity.rowLook(3);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->textColor, QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(totals->background.isValid());

    // Sorted the other way, the look follows the texts.
    activity.setCell(2, 1, "Totaux");
    // After the texts are swapped between rows 1 and 3, the looks swap with them, which shows
    // `rowLook` is chosen from the cell text and not from the row number.
    activity.setCell(2, 3, "JANVIER 2024");
    EXPECT_EQ(activity.rowLook(1)->textColor, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(activity.rowLook(3)->background, QColor(0xF4, 0xF4, 0xFF));
}

} // namespace
