/*
 * Drives the social-security and tax pages of the running program over the demonstration file, to
 * which SetUp adds two social-security periods. Each test opens a page through the UserStory
 * helpers and reads the page's Grid cells. It checks them against literal texts, or against counts
 * and sums read back from the same file with readValue. Filter and sort choices are also checked
 * in the settings file through Form1->fichierPreferences. That is why SetUp calls startProgram
 * last, after the file holds every row the tests expect.
 */
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

// The demonstration file's own contracts, with two social-security periods added; today is 12/12/2026.
namespace {

class SocialSecurityAndTaxStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        // The path is kept so each test can query the very file the program opened.
        path = makeDemonstrationFile();
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        // The rows go in before startProgram so the program loads them. The first runs from 3 to 7
        // November 2025, and the second is a single day, 12 October 2026, so only the second falls
        // in the current year.
        ASSERT_EQ(
            file.exec("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_note, ss_rembourse, "
                      "ss_total_ij, ss_ald, ss_rembourse_mutuelle) VALUES "
                      "('2025-11-03 00:00:00.000', '2025-11-07 00:00:00.000', 2, 'Angine', 1, 120, 0, 0), "
                      "('2026-10-12 00:00:00.000', '2026-10-12 00:00:00.000', 5, 'Visite', 1, 0, 0, 1);"),
            SQLITE_OK);
        startProgram();
    }

    // Row 0 is skipped as the header, so a grid holding a header and the two periods gives a
    // two-item list.
    static QStringList column(const Grid& grid, int col) {
        QStringList cells;
        for (int row = 1; row < grid.rowCount(); ++row)
            cells.append(grid.cell(col, row));
        return cells;
    }

    // A click on a tab of an inner page control.
    static void clickTab(const QString& tabsName, int index) {
        QTabBar* bar = find<QTabWidget>(tabsName)->tabBar();
        // Clicking the centre of the tab's rectangle lets the tab bar's own mouse handling change
        // the page, as a user's click would. settle then lets the queued events run before the
        // test reads anything.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        settle();
    }

    QString path;
};

TEST_F(SocialSecurityAndTaxStory, TheSocialSecurityPageListsThePeriodsOfTheChosenYear) {
    showPage("tbSecuriteSociale");
    const Grid& list = *find<Grid>("grilleSecuriteSociale");
    // With the default period both periods are listed, oldest first: column 4 holds the start date
    // and column 8 the note.
    EXPECT_EQ(column(list, 4), (QStringList{"03/11/2025", "12/10/2026"}));
    EXPECT_EQ(column(list, 8), (QStringList{"Angine", "Visite"}));

    // Choosing the current year keeps only the 2026 period, and the choice is expected to be
    // stored as 2 under DatesTri.
    chooseItem("cbSecuriteSocialePeriode", "Année en cours");
    EXPECT_EQ(column(list, 4), QStringList{"12/10/2026"});
    EXPECT_EQ(Form1->fichierPreferences->readInteger("SECURITE SOCIALE", "DatesTri", 0), 2);
}

TEST_F(SocialSecurityAndTaxStory, TheCheckButtonAnswersEachBenefit) {
    showPage("tbSecuriteSociale");
    clickTab("TabsSS", 1);
    typeDate("dtpSecuriteSocialeVerification", QDate(2026, 12, 12));
    click("AdvMetroButton8");

    const Grid& rights = *find<Grid>("grilleSecuriteSocialeDroits");
    // The file must hold contracts marked done, so the answers below come from recorded work
    // rather than an empty history.
    ASSERT_GT(readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_effectue = 1").toLongLong(), 0);
    EXPECT_EQ(rights.cell(3, 2), QStringLiteral("Oui")) << "work accidents";
    EXPECT_EQ(rights.cell(3, 3), QStringLiteral("Oui")) << "occupational illness";
    // These cells may hold either a plain "Oui" or HTML whose text contains ">Non<", so both are
    // accepted. The failure message gives the column, the row and the raw cell.
    for (const auto& [col, row] : {std::pair{1, 1}, {1, 2}, {1, 3}, {3, 1}})
        EXPECT_TRUE(rights.cell(col, row) == QLatin1String("Oui") || rights.cell(col, row).contains(">Non<"))
            << col << "," << row << " " << rights.cell(col, row).toStdString();
    // Row 1's title shows that the first benefit checked is short sickness.
    EXPECT_EQ(rights.cell(0, 1), QStringLiteral("Maladie (<= 6 mois)"));
}

TEST_F(SocialSecurityAndTaxStory, TheTaxPageShowsTheFiguresOfTheChosenYear) {
    showPage("tbFiscalite");
    const Grid& list = *find<Grid>("grilleFiscalite");
    const Grid& totals = *find<Grid>("grilleFiscaliteStatistiques");
    // The list is expected to hold one row per done contract cashed in 2026, below its header row.
    const qlonglong thisYear = readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_effectue = 1 AND "
                                               "c_annee_encaissement = 2026")
                                   .toLongLong();
    ASSERT_GT(thisYear, 0);
    EXPECT_EQ(list.rowCount() - 1, thisYear);
    EXPECT_EQ(totals.cell(1, 0), QStringLiteral("01/01/2026"));
    // Row 4 must equal the file's own sum of net salaries passed through formatMoney, so the page
    // and the test format the amount the same way.
    EXPECT_EQ(totals.cell(1, 4), formatMoney(readValue(path, "SELECT SUM(c_salaire_net) FROM contrats WHERE "
                                                             "c_effectue = 1 AND c_annee_encaissement = 2026")
                                                 .toDouble()));
    EXPECT_TRUE(find<CaptionPanel>("pnlFiscaliteChargesAE")->caption().startsWith("Charges à payer : "));

    chooseItem("cbFiscalitePeriode", "Revenus de 2025");
    const qlonglong lastYear = readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_effectue = 1 AND "
                                               "c_annee_encaissement = 2025")
                                   .toLongLong();
    // The list keeps at least one row below its header even when the year has no contracts. For
    // example, lastYear 0 expects one row, while lastYear 4 expects four.
    EXPECT_EQ(list.rowCount() - 1, std::max(1LL, lastYear));
    EXPECT_EQ(totals.cell(1, 0), QStringLiteral("01/01/2025"));
    // Choosing last year's income is expected to be stored as 1 under the tax section's DatesTri.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("FISCALITE", "DatesTri", 0), 1);
}

// A header click sorts the tax list by value and is remembered; the social-security list keeps the
// date order of the settings and sorts only by its type.
TEST_F(SocialSecurityAndTaxStory, HeaderClicksSortTheListsThatMaySort) {
    showPage("tbFiscalite");
    const Grid& list = *find<Grid>("grilleFiscalite");
    // More than two data rows are needed for the order check to mean anything.
    ASSERT_GT(list.rowCount(), 3);
    clickHeader("grilleFiscalite", 2);
    QList<double> amounts;
    for (const QString& text : column(list, 2))
        amounts.append(*parseGridNumber(text));
    // A descending sort is reversed before checking, so one ascending test covers both directions.
    // For example, 300, 200, 100 becomes 100, 200, 300.
    if (list.sortOrder() == Qt::DescendingOrder) std::reverse(amounts.begin(), amounts.end());
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end())) << column(list, 2).join(" ").toStdString();
    EXPECT_EQ(list.sortColumn(), 2);
    // The sort column and its direction, written as text by sortDirectionText, are both expected
    // in the settings, so they survive a restart.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("FISCALITE", "Liste_Col", 0), 2);
    EXPECT_EQ(Form1->fichierPreferences->readString("FISCALITE", "Liste_Sens", ""),
              sortDirectionText(list.sortOrder()));
    EXPECT_EQ(list.columnAlignment(2), Qt::AlignRight);

    showPage("tbSecuriteSociale");
    const Grid& periods = *find<Grid>("grilleSecuriteSociale");
    clickHeader("grilleSecuriteSociale", 4);
    // Two clicks on the date header would try both directions, yet the dates stay in the order the
    // settings chose.
    clickHeader("grilleSecuriteSociale", 4);
    EXPECT_EQ(column(periods, 4), (QStringList{"03/11/2025", "12/10/2026"})) << "dates keep their order";
    clickHeader("grilleSecuriteSociale", 0);
    // After two clicks on the type column, the rows end up in the reverse of their date order.
    clickHeader("grilleSecuriteSociale", 0);
    EXPECT_EQ(column(periods, 4), (QStringList{"12/10/2026", "03/11/2025"})) << "types sort";
}

} // namespace
