/*
 * Checks the main window once it starts on the demonstration file: the filled dashboard, the page
 * behind each navigation button, the contracts list and its sort by start date, the files page and
 * the print menu. The tests read Form1's members and the widgets they find by name, and compare
 * them with counts read from the file or with the stored preferences. columnTexts reads one grid
 * column below its fixed rows.
 */
#include "mainwindow/main_window.h"
#include "platform/circular_gauge.h"
#include "platform/grid.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAction>
#include <QTabWidget>

namespace {

class RunningProgramStory : public UserStory {};

// Texts of a grid's column, from its first data row.
QStringList columnTexts(const Grid& grid, int column) {
    QStringList texts;
    // Starting at fixedRows skips the title rows, whatever their number.
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        texts << grid.cell(column, row);
    return texts;
}

TEST_F(RunningProgramStory, TheDemonstrationFileReopensOnItsFilledDashboard) {
    const QString path = makeDemonstrationFile();
    startProgram();

    // The program is expected to reopen the file just made.
    EXPECT_EQ(Form1->db_path, path);
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
    const Grid& activity = *find<Grid>("grilleTDB");
    const QStringList titles = columnTexts(activity, 2);
    EXPECT_TRUE(titles.contains("Totaux")) << titles.join(" | ").toStdString();
    // At least one title is expected to end with the year 2026.
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [](const QString& t) {
        return t.endsWith(" 2026");
    })) << titles.join(" | ").toStdString();
    EXPECT_GT(find<CircularGauge>("heuresCircularProgress")->value(), 0);
    EXPECT_EQ(find<Grid>("grilleTdbStats")->cell(0, 2), "Période");
}

TEST_F(RunningProgramStory, EachNavigationButtonShowsItsPage) {
    makeDemonstrationFile();
    startProgram();
    // Each entry pairs a button's name with a pointer to the TForm1 member that holds its page,
    // read back with ->*.
    const struct {
        const char* button;
        QWidget* TForm1::*page;
    } buttons[] = {
        {"tbEmployeurs", &TForm1::pageEmployeurs},
        {"tbContrats", &TForm1::pageContrats},
        {"tbFrais", &TForm1::pageFrais},
        {"tbPoleEmploi", &TForm1::pagePoleEmploi},
        {"tbConges", &TForm1::pageConges},
        {"tbFiscalite", &TForm1::pageFiscalite},
        {"tbSecuriteSociale", &TForm1::pageSecuriteSociale},
        {"tbDroitsVoisins", &TForm1::pageDroitsVoisins},
        {"tbPropositions", &TForm1::pageManager},
        {"bttnFichiers", &TForm1::pageFichiers},
        {"tbTableauDeBord", &TForm1::pageTableauDeBord},
    };
    for (const auto& b : buttons) {
        // The trace names the button in any failure inside the loop.
        SCOPED_TRACE(b.button);
        click(b.button);
        EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->*b.page);
    }
}

TEST_F(RunningProgramStory, TheContractsPageListsEveryContractUnderItsTitles) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");

    const Grid& contracts = *find<Grid>("grilleContrats");
    const QStringList expectedTitles = {"Guso", "Effectué", "Payé", "Début", "Fin", "Employeur", "Emploi"};
    // Titles are read from column 1 of row 0; column 0 is not checked.
    for (int col = 0; col < expectedTitles.size(); ++col)
        EXPECT_EQ(contracts.cell(col + 1, 0), expectedTitles[col]);
    const qlonglong stored = readValue(path, "SELECT COUNT(*) FROM contrats").toLongLong();
    ASSERT_GT(stored, 1);
    // One grid row per stored contract, plus the title row.
    EXPECT_EQ(contracts.rowCount() - 1, stored);
    // The statistics of the list come with it.
    EXPECT_NE(find<Grid>("grilleContratsStats")->cell(1, 1), QString());
}

TEST_F(RunningProgramStory, AClickOnTheStartHeaderReversesTheContractsList) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    const Grid& contracts = *find<Grid>("grilleContrats");
    const auto startDates = [&contracts] {
        QList<QDate> dates;
        // Column 4 is "Début", read in the dd/MM/yyyy form the grid shows.
        for (int row = 1; row < contracts.rowCount(); ++row)
            dates << QDate::fromString(contracts.cell(4, row), QStringLiteral("dd/MM/yyyy"));
        return dates;
    };
    const QList<QDate> oldestFirst = startDates();
    ASSERT_TRUE(std::is_sorted(oldestFirst.begin(), oldestFirst.end()));

    // The click is expected to reverse the order and store DESC under CONTRATS/Sens in the
    // preferences.
    clickHeader("grilleContrats", 4);
    EXPECT_EQ(Form1->fichierPreferences->readString("CONTRATS", "Sens", ""), "DESC");
    const QList<QDate> newestFirst = startDates();
    // Sorted through reverse iterators means newest first; the next check needs the first and last
    // dates to differ, so a list of equal dates does not pass.
    EXPECT_TRUE(std::is_sorted(newestFirst.rbegin(), newestFirst.rend()));
    EXPECT_GT(newestFirst.first(), newestFirst.last());
}

TEST_F(RunningProgramStory, TheFilesPageListsTheOpenWorkFile) {
    const QString path = makeDemonstrationFile();
    startProgram();
    click("bttnFichiers");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    // rowOfValue gives a negative row when the path is not listed.
    EXPECT_GE(find<HtmlListBox>("listeDesFichiers")->rowOfValue(path), 0);
}

TEST_F(RunningProgramStory, ThePrintButtonOpensTheMenuOfThePageShown) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    click("bttnImpressions");

    const auto* menu = find<StickyMenu>("aspmImpressions");
    ASSERT_TRUE(menu->isVisible());
    const QList<QAction*> items = menu->actions();
    // At least three items: the two named ends and, somewhere among them, a checkable one.
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.first()->text(), "Exporter");
    EXPECT_EQ(items.last()->text(), "Exports multiples...");
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const QAction* a) { return a->isCheckable(); }));
}

} // namespace
