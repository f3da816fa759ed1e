#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/variables.h"
#include "support/user_story.h"

#include <QComboBox>

namespace {

class FinancialReportStory : public UserStory {
protected:
    // Hours of the done contracts starting in the month, as the work file holds them.
    static int doneHours(int year, int month) {
        SqlStatement sum(Form1->DB,
                         QStringLiteral("SELECT SUM(c_nbre_heures) FROM contrats WHERE c_effectue = 1 "
                                        "AND strftime('%Y-%m', c_debut_contrat) = ?;"));
        sum.bind(1, QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')));
        return sum.next() ? sum.integer(0) : -1;
    }
};

TEST_F(FinancialReportStory, TheSheetShowsTwelveMonthsOfTheYearChosenInItsList) {
    makeDemonstrationFile();
    startProgram();
    chooseTab("pageTableauDeBordTabs", "Rapports financiers");

    const auto* years = find<QComboBox>("tdbAnneePourCumuls");
    ASSERT_GE(years->count(), 3);
    const Grid& report = *find<Grid>("tdbGrilleRapportFinancier");
    EXPECT_EQ(report.rowCount(), 14);

    // The year the list offers first, the one before the current reference period.
    const QString chosen = years->itemText(0);
    chooseItem("tdbAnneePourCumuls", chosen);
    ASSERT_EQ(report.rowCount(), 14);
    EXPECT_EQ(report.cell(0, 0), "Mois");
    int hours = 0;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(report.cell(0, month), moisMajuscules[month - 1]);
        EXPECT_EQ(report.cell(1, month).toInt(), doneHours(chosen.toInt(), month)) << month;
        hours += report.cell(1, month).toInt();
    }
    EXPECT_GT(hours, 0) << "the demonstration file has contracts in " << chosen.toStdString();
    EXPECT_EQ(report.currentRow(), 1);
}

} // namespace
