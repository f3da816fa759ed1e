/*
 * Checks the statistics drawn from the listed contracts and the bold worked days on the dashboard
 * calendar. rempliGrilleContrats fills three grids (totals, hours by job and kind, pay by regime)
 * and three pie series. The tests change a filter or the period on Form1 before refilling, and one
 * reads the raw totals from calculeStatistiquesContrats directly. The worked-days tests follow a
 * chain: fenetreJoursTravailles gives a window of start dates and datesDesJoursTravailles reads
 * day lists. joursTravaillesAMarquer chooses days by done state, and
 * marqueJoursTravaillesTableauDeBord marks them on pcTDB.
 */
#include "pages/contracts_statistics.h"

#include "contracts_page_fixture.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "support/work_file_rows.h"

#include "platform/planner_calendar.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextCharFormat>

namespace {

// The labels and values of a pie series' slices.
QList<std::pair<QString, double>> slices(const QPieSeries* series) {
    QList<std::pair<QString, double>> result;
    // Keeps the series' own slice order, so the comparisons check order as well as values.
    for (const QPieSlice* slice : series->slices())
        result.append({slice->label(), slice->value()});
    return result;
}

// Column `col` of a grid from `firstRow` down.
QStringList column(const Grid* grid, int col, int firstRow, int lastRow) {
    QStringList cells;
    for (int row = firstRow; row <= lastRow; ++row)
        cells.append(grid->cell(col, row));
    return cells;
}

// Expected amounts go through formatMoney, so they match the grids' money text without spelling
// out its format.
QStringList money(std::initializer_list<double> amounts) {
    QStringList texts;
    for (double amount : amounts)
        texts.append(formatMoney(amount));
    return texts;
}

class ContractsStatisticsTest : public ContractsPageFixture {
protected:
    // The figures of every contract of the fixture (the one whose employer is gone included).
    static void expectEveryContract() {
        // Column 1 is job 1 (Artiste). Its prestations, kind 1, are contracts 1, 2 and 7: 40 + 32
        // + 10 = 82 h. Its teaching, kind 2, is contract 6 with 6 h, and the total is 88 h. Column
        // 2, job 2, holds formation-future's 21 h as formations, and column 3, job 3, holds
        // technicien-5j's 50 h.
        EXPECT_EQ(column(Form1->grilleContratsHeures, 1, 1, 4), QStringList({"82 h", "6 h", "0 h", "88 h"}));
        EXPECT_EQ(column(Form1->grilleContratsHeures, 2, 1, 4), QStringList({"0 h", "0 h", "21 h", "21 h"}));
        EXPECT_EQ(column(Form1->grilleContratsHeures, 3, 1, 4), QStringList({"50 h", "0 h", "0 h", "50 h"}));
        // Days 5+4+5+1+1+1+1+3 = 21 and hours 40+32+50+7+0+6+10+21 = 166. Gross adds to 2890.5,
        // with highest 1000.5, lowest 90 and average 2890.5 / 8 = 361.3125, shown as 361.31.
        EXPECT_EQ(column(Form1->grilleContratsStats, 1, 0, 2), QStringList({"21", "2", "166"}));
        EXPECT_EQ(column(Form1->grilleContratsStats, 1, 3, 7), money({2890.5, 2362.25, 1000.5, 361.31, 90}));
        // The Annexes column gets the gross left after the general scheme's 150 and the
        // micro-enterprise's 250: 2890.5 - 150 - 250 = 2490.5.
        EXPECT_EQ(column(Form1->grilleContratsRevenus, 1, 1, 3), money({2490.5, 1992.25, 1825}));
        EXPECT_EQ(column(Form1->grilleContratsRevenus, 2, 1, 3), money({150, 120, 110}));
        EXPECT_EQ(column(Form1->grilleContratsRevenus, 3, 1, 3), money({250, 250, 250}));
        using Slices = QList<std::pair<QString, double>>;
        // The hours pie repeats the totals row of the hours grid. The kind pie adds across jobs:
        // prestations 82 + 0 + 50 = 132.
        EXPECT_EQ(slices(Form1->Series10), (Slices{{"Artiste", 88}, {"Ouvrier", 21}, {"Technicien", 50}}));
        EXPECT_EQ(slices(Form1->Series11),
                  (Slices{{"Prestations", 132}, {"Enseignements", 6}, {"Formations", 21}}));
        EXPECT_EQ(slices(Form1->Series12),
                  (Slices{{"Annexes", 2490.5}, {"Régime Général", 150}, {"Auto-entrepreneur", 250}}));
    }
};

// Row 0 of a grid from column 1.
QStringList titleRow(const Grid* grid) {
    // Starts at column 1 because column 0 of these grids holds the row titles.
    QStringList cells;
    for (int col = 1; col < grid->columnCount(); ++col)
        cells.append(grid->cell(col, 0));
    return cells;
}

TEST_F(ContractsStatisticsTest, FiguresOfTheListedContracts) {
    rempliGrilleContrats();
    expectEveryContract();

    // The figures sit beside the sheet's titles, right-aligned.
    EXPECT_EQ(column(Form1->grilleContratsStats, 0, 0, 7),
              QStringList({"Jours", "Périodes groupées", "Heures", "Salaires bruts", "Salaires nets",
                           "Revenu maxi", "Revenu moyen", "Revenu mini"}));
    EXPECT_EQ(titleRow(Form1->grilleContratsHeures), QStringList({"Artiste", "Ouvrier", "Technicien"}));
    EXPECT_EQ(column(Form1->grilleContratsHeures, 0, 1, 4),
              QStringList({"Prestations", "Enseignements", "Formations", "Totaux"}));
    EXPECT_EQ(titleRow(Form1->grilleContratsRevenus), QStringList({"Annexes", "R. Général", "A. E."}));
    EXPECT_EQ(column(Form1->grilleContratsRevenus, 0, 1, 3),
              QStringList({"Salaires bruts", "Salaires nets", "Nets à payer"}));
    for (const Grid* grid :
         {Form1->grilleContratsStats, Form1->grilleContratsHeures, Form1->grilleContratsRevenus})
        EXPECT_EQ(grid->columnAlignment(1), Qt::AlignRight) << grid->objectName().toStdString();
}

TEST_F(ContractsStatisticsTest, WithNoPeriodChosenEachRegimeKeepsItsOwnFigures) {
    Form1->cbContratsPeriode->setCurrentIndex(-1);
    rempliGrilleContrats();
    expectEveryContract();

    // Called directly to read the unformatted totals behind the grids.
    const ContractStatistics statistics = calculeStatistiquesContrats(QString(), true);
    EXPECT_EQ(statistics.hours[0], 82);
    EXPECT_EQ(statistics.totals.regimes[0], (RegimePay{2490.5, 1992.25, 1825}));
    EXPECT_EQ(statistics.totals.regimes[1], (RegimePay{150, 120, 110}));
    EXPECT_EQ(statistics.totals.regimes[2], (RegimePay{250, 250, 250}));
    EXPECT_EQ(statistics.totals.groupedPeriods, 2);
    EXPECT_DOUBLE_EQ(statistics.totals.highest, 1000.5);
    // The average is kept rounded to cents: 2890.5 / 8 = 361.3125 becomes 361.31, which
    // EXPECT_DOUBLE_EQ then matches exactly.
    EXPECT_DOUBLE_EQ(statistics.totals.average, 361.31);
    EXPECT_DOUBLE_EQ(statistics.totals.lowest, 90);
}

TEST_F(ContractsStatisticsTest, GeneralSchemeOnly) {
    setFilter(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, "Régime Général");
    rempliGrilleContrats();
    // Only regime-general, of job 4, is left, and job 4 has no column in the hours grid. The
    // totals are therefore 1 day, 7 hours and 150 as highest, average and lowest gross.
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(column(Form1->grilleContratsHeures, col, 1, 4), QStringList({"0 h", "0 h", "0 h", "0 h"}));
    EXPECT_EQ(column(Form1->grilleContratsStats, 1, 0, 2), QStringList({"1", "0", "7"}));
    EXPECT_EQ(column(Form1->grilleContratsStats, 1, 3, 7), money({150, 120, 150, 150, 150}));
    EXPECT_EQ(column(Form1->grilleContratsRevenus, 1, 1, 3), money({0, 0, 0}));
    EXPECT_EQ(column(Form1->grilleContratsRevenus, 2, 1, 3), money({150, 120, 110}));
    EXPECT_EQ(column(Form1->grilleContratsRevenus, 3, 1, 3), money({0, 0, 0}));
}

TEST_F(ContractsStatisticsTest, AnEmptyListLeavesNoFigureOfThePreviousOne) {
    rempliGrilleContrats();
    // The second fill, over a 2020 period that holds no contract, must overwrite every figure of
    // the first one.
    Form1->cbContratsPeriode->setCurrentIndex(3);
    Form1->dtpContratsPeriodeDu->setDate(QDate(2020, 1, 1));
    Form1->dtpContratsPeriodeAu->setDate(QDate(2020, 12, 31));
    rempliGrilleContrats();

    EXPECT_EQ(column(Form1->grilleContratsStats, 1, 0, 2), QStringList({"0", "0", "0"}));
    EXPECT_EQ(column(Form1->grilleContratsStats, 1, 3, 7), money({0, 0, 0, 0, 0}));
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(column(Form1->grilleContratsRevenus, col, 1, 3), money({0, 0, 0})) << col;
        EXPECT_EQ(column(Form1->grilleContratsHeures, col, 1, 4), QStringList({"0 h", "0 h", "0 h", "0 h"}));
    }
    // The regime pie keeps its slices, each now worth 0.
    for (const QPieSlice* slice : Form1->Series12->slices())
        EXPECT_EQ(slice->value(), 0) << slice->label().toStdString();
}

// The window starts 15 days before the end of the previous month and ends on the 15th of the next,
// whatever the shown day is. For example, February 2026 has 28 days, so the start is 28 - 14 =
// 14/02; February 2024 has 29 days, giving 15/02; and December's 31 days give 17/12.
TEST(WorkedDaysWindow, FifteenDaysAroundTheShownMonth) {
    struct WindowCase {
        QDate shown;
        QDate first;
        QDate last;
    };
    const WindowCase cases[] = {
        {QDate(2026, 3, 1), QDate(2026, 2, 14), QDate(2026, 4, 15)},
        {QDate(2024, 3, 31), QDate(2024, 2, 15), QDate(2024, 4, 15)},
        {QDate(2027, 1, 20), QDate(2026, 12, 17), QDate(2027, 2, 15)},
    };
    for (const WindowCase& c : cases) {
        const WorkedDaysWindow window = fenetreJoursTravailles(c.shown);
        EXPECT_EQ(window.first, c.first) << c.shown.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(window.last, c.last) << c.shown.toString(Qt::ISODate).toStdString();
    }
}

TEST(WorkedDaysDates, ItemsThatNameNoDateAreLeftOut) {
    // Days and months may have one digit, and an empty item gives nothing. 31/2/2026, x/3/2026 and
    // the month 13 are not dates and are dropped, while the leap day 29/2/2024 stays. The dates
    // come out in the order given.
    EXPECT_EQ(datesDesJoursTravailles({"1/3/2026,02/03/2026", "", "31/2/2026,x/3/2026,5/13/2026,29/2/2024"}),
              QList<QDate>({QDate(2026, 3, 1), QDate(2026, 3, 2), QDate(2024, 2, 29)}));
}

class WorkedDaysMarksTest : public ContractsPageFixture {
protected:
    // Six contracts sit around the window of March 2026 (14/02 to 15/04). Their starts fall just
    // inside, just outside and within it, in both done states. One day list holds items that are
    // not dates, and one list is empty.
    void SetUp() override {
        ContractsPageFixture::SetUp();
        const struct {
            QDate start;
            int done;
            const char* days;
        } contracts[] = {
            {QDate(2026, 2, 14), 1, "14/2/2026,28/2/2026"},
            {QDate(2026, 2, 13), 1, "13/2/2026,2/3/2026"},
            {QDate(2026, 4, 15), 0, "15/4/2026,16/4/2026"},
            {QDate(2026, 4, 16), 1, "20/4/2026"},
            {QDate(2026, 3, 10), 0, "10/3/2026, 31/2/2026,abc"},
            {QDate(2026, 3, 20), 1, ""},
        };
        for (const auto& c : contracts)
            insertContract(Form1->DB, {.debut = c.start, .effectue = c.done, .datesTravaillees = c.days});
        // Shows March 2026, whose window runs from 14/02/2026 to 15/04/2026.
        Form1->pcTDB->setCurrentPage(2026, 3);
    }

    static bool bold(const QDate& date) { return Form1->pcTDB->isMarked(date); }
};

const QDate feb13(2026, 2, 13), feb14(2026, 2, 14), feb28(2026, 2, 28), mar2(2026, 3, 2), mar10(2026, 3, 10),
    apr15(2026, 4, 15), apr16(2026, 4, 16), apr20(2026, 4, 20);

TEST_F(WorkedDaysMarksTest, DaysOfTheContractsStartingAroundTheMonth) {
    // Contracts are chosen by their start, not by their days. The one starting 13/02 is left out
    // although its 02/03 falls inside the window, and the one starting 16/04 is left out too. The
    // one starting 15/04 brings its 16/04, which lies past the window.
    EXPECT_EQ(joursTravaillesAMarquer(QDate(2026, 3, 1), 0),
              QList<QDate>({feb14, feb28, mar10, apr15, apr16}));
    // Choice 1 keeps done contracts only and choice 2 those not done.
    EXPECT_EQ(joursTravaillesAMarquer(QDate(2026, 3, 1), 1), QList<QDate>({feb14, feb28}));
    EXPECT_EQ(joursTravaillesAMarquer(QDate(2026, 3, 1), 2), QList<QDate>({mar10, apr15, apr16}));
}

TEST_F(WorkedDaysMarksTest, TheCalendarMarksTheWorkedDays) {
    struct MarkCase {
        int choice;
        QList<QDate> bold;
    };
    const MarkCase cases[] = {
        {0, {feb14, feb28, mar10, apr15, apr16}},
        {1, {feb14, feb28}},
        {2, {mar10, apr15, apr16}},
    };
    for (const MarkCase& c : cases) {
        Form1->cbTDBJourneesEnGras->setCurrentIndex(c.choice);
        // After each choice, every day outside it must read unmarked, so the marks of an earlier
        // choice cannot remain.
        marqueJoursTravaillesTableauDeBord();
        for (const QDate& date : {feb13, feb14, feb28, mar2, mar10, apr15, apr16, apr20})
            EXPECT_EQ(bold(date), c.bold.contains(date))
                << c.choice << " " << date.toString(Qt::ISODate).toStdString();
    }

    Form1->cbTDBJourneesEnGras->setCurrentIndex(0);
    // With no file open, nothing of the last one stays marked.
    Form1->db_path = QStringLiteral(".vl4");
    marqueJoursTravaillesTableauDeBord();
    EXPECT_FALSE(bold(feb14));
    EXPECT_FALSE(bold(mar10));
    // No open file gives nullopt rather than an empty list.
    EXPECT_EQ(joursTravaillesAMarquer(QDate(2026, 3, 1), 0), std::nullopt);
}

} // namespace
