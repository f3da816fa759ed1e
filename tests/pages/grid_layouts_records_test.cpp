/*
 * Checks that the layout routines of the record pages reset their grids' cells and column widths,
 * using one table of cases. Each case names a grid and the routine that lays it out, then gives
 * the cells expected afterwards and two width tables. The first is for the first run and the
 * second for later runs, as the launch counter in the preferences file decides. Before each
 * layout, every cell is filled with filler and every column is dragged to userWidth. Anything the
 * layout leaves alone therefore still shows x or 33.
 */
#include "pages/grid_layouts_records.h"

#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"
#include "support/grid_user_actions.h"
#include "support/grid_widths.h"

#include <QList>
#include <QStringList>

namespace {

// Every cell holds this text and every column this width before a layout: what a layout leaves
// alone still shows it afterwards.
const QString filler = QStringLiteral("x");
// No case lays out a column at 33, so a 33 found after a layout can only be the user's drag
// surviving it.
constexpr int userWidth = 33;
// A one-letter alias keeps the width tables aligned: a u in an expected list means the column kept
// the user's width.
constexpr int u = userWidth;

// One row of the table: the grid, how to reach it, the routine that lays it out, and the state
// expected once it has run.
struct GridLayoutCase {
    const char* grid;
    // Captureless lambdas convert to this function pointer. They are only called inside a test, so
    // the grid is looked up after the fixture has set up the windows, not at static
    // initialisation.
    Grid* (*find)();
    // Two grids can share a routine: grilleContrats and grilleContratsModeles are both laid out by
    // prepareGrillesContrats.
    void (*layout)();
    // List grids end with a title row and one empty row, whatever they held.
    bool listGrid;
    // The cells after the layout, row by row.
    QList<QStringList> cells;
    // The width of every column after a layout during the first run, then during a later run.
    QList<int> firstLaunchWidths;
    QList<int> laterLaunchWidths;
};

// A row of empty strings the width of the grid, used for the empty row that list grids keep after
// their title row.
QStringList emptyRow(int columns) {
    return QStringList(columns, QString());
}

// Pads a title row with empty cells up to the column count. For example, {"Ce mois-ci"} with 9
// gives the title followed by eight empty strings.
QStringList titlesThenEmpty(const QStringList& titles, int columns) {
    return titles + QStringList(columns - titles.size(), QString());
}

// Nineteen titles, one per column of grilleContrats. The three empty titles at 14 to 16 match the
// columns laid out at width 0.
const QStringList contractTitles = {
    "",       "Guso",   "Effectué", "Payé",          "Début",      "Fin",      "Employeur",
    "Emploi", "Heures", "Brut",     "Net imposable", "Congés",     "Fonction", "Notes",
    "",       "",       "",         "AEM - FP",      "Net à Payer"};
const QStringList templateTitles = {"id",        "emploi_id", "type_id",    "employeur_id", "Nom du modèle",
                                    "Employeur", "Emploi",    "Type",       "Jours",        "Heures",
                                    "Brut",      "Net",       "Net à payer"};
const QStringList expenseTitles = {"Date", "Type", "Euros / Km", "Détails", "Fichier", "", "Rbsmt"};
const QStringList employerTitles = {"",          "Guso", "Modèle",   "Conventionné", "Enseigne",
                                    "Adresse",   "CP",   "Commune",  "E-mail",       "Interlocuteur",
                                    "Téléphone", "Fax",  "Prospect", "Id",           "Enseigne sans HTML"};

// Some cases keep user state through the layout. grilleContratsModeles gets the same widths in
// both runs. The last column of grilleTdbStats stays at u in both runs.
// grilleEmployeursCumulsStats is not a list grid: it keeps filler everywhere except cell (0,0).
const GridLayoutCase gridCases[] = {
    {"grilleContrats",
     [] { return Form1->grilleContrats; },
     prepareGrillesContrats,
     true,
     {contractTitles, emptyRow(19)},
     {30, 40, 60, 50, 100, 100, 100, 70, 50, 50, 50, 50, 100, 150, 0, 0, 0, 60, 100},
     {u, u, u, u, u, u, u, u, u, u, u, u, u, u, 0, 0, 0, 60, 100}},
    {"grilleContratsModeles",
     [] { return formContratsModeles->grilleContratsModeles; },
     prepareGrillesContrats,
     true,
     {templateTitles, emptyRow(13)},
     {0, 0, 0, 0, 250, 80, 80, 80, 40, 50, 80, 80, 80},
     {0, 0, 0, 0, 250, 80, 80, 80, 40, 50, 80, 80, 80}},
    {"listeFrais",
     [] { return Form1->listeFrais; },
     prepareListeFrais,
     true,
     {expenseTitles, emptyRow(7)},
     {100, 100, 80, 300, 50, 0, 50},
     {u, u, u, u, u, 0, u}},
    {"grilleTDB",
     [] { return Form1->grilleTDB; },
     prepareGrillesTableauDeBord,
     true,
     {emptyRow(11), emptyRow(11)},
     {50, 50, 110, 110, 75, 75, 100, 75, 75, 75, 200},
     {u, u, u, u, u, u, u, u, u, u, u}},
    {"grilleTdbStats",
     [] { return Form1->grilleTdbStats; },
     prepareGrillesTableauDeBord,
     false,
     {{"", "Jours", "Heures", "Bruts", "Nets Imp.", "Jours SS", "Jours suspendus", "France Travail", "Nets"},
      titlesThenEmpty({"Ce mois-ci"}, 9),
      titlesThenEmpty({"Période"}, 9)},
     {80, 50, 60, 70, 70, 70, 110, 70, u},
     {80, 50, 60, 70, 70, 70, 110, 70, u}},
    {"grilleEmployeurs",
     [] { return Form1->grilleEmployeurs; },
     prepareGrillesEmployeurs,
     true,
     {employerTitles, emptyRow(15)},
     {20, 50, 50, 100, 250, 250, 50, 150, 150, 150, 100, 100, 0, 0, 0},
     {u, u, u, u, u, u, u, u, u, u, u, u, 0, 0, 0}},
    {"grilleEmployeursCumulsStats",
     [] { return Form1->grilleEmployeursCumulsStats; },
     prepareGrillesEmployeurs,
     false,
     {{"", filler}, {filler, filler}, {filler, filler}, {filler, filler}},
     {200, 200},
     {200, 200}},
};

class RecordGridLayoutsTest : public AppFixture {
protected:
    // The counter is read by the layouts to choose between the first-run and the later-run widths.
    // A failed write would make the test meaningless, so it asserts.
    void setLaunch(int counter) {
        ASSERT_TRUE(Form1->fichierPreferences->writeInteger("LAUNCHES", "Counter", counter));
    }

    // Fills the grid as a page fill and a user would have left it: list grids with several rows.
    static void fill(Grid& grid, bool listGrid) {
        // Six rows let the check see that a list grid is cut back to its title row and one empty
        // row. Non-list grids keep their own row count.
        if (listGrid) grid.setRowCount(6);
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col < grid.columnCount(); ++col)
                grid.setCell(col, row, filler);
        // Setting width 1 first guarantees the drag really changes each column. The drag goes
        // through the user-action helper, so the width counts as chosen by the user.
        for (int col = 0; col < grid.columnCount(); ++col) {
            grid.setColumnWidth(col, 1);
            dragColumnWidth(grid, col, userWidth);
        }
    }

    // Reads the whole grid row by row into the same shape as GridLayoutCase::cells, so one
    // comparison checks every cell.
    static QList<QStringList> cells(const Grid& grid) {
        QList<QStringList> rows;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.columnCount(); ++col)
                cells.append(grid.cell(col, row));
            rows.append(cells);
        }
        return rows;
    }
};

TEST_F(RecordGridLayoutsTest, FirstRunGivesTitlesEmptyRowsAndFirstWidths) {
    setLaunch(1);
    for (const GridLayoutCase& c : gridCases) {
        SCOPED_TRACE(c.grid);
        Grid& grid = *c.find();
        fill(grid, c.listGrid);
        c.layout();
        EXPECT_EQ(cells(grid), c.cells);
        expectLaidOutWidths(grid, c.firstLaunchWidths);
    }
}

// On a later run, columns marked u must keep the dragged 33. Zero-width columns must go back to 0
// even though the drag widened them.
TEST_F(RecordGridLayoutsTest, LaterRunsKeepTheUsersWidthsAndHideIdColumnsAgain) {
    setLaunch(2);
    for (const GridLayoutCase& c : gridCases) {
        SCOPED_TRACE(c.grid);
        Grid& grid = *c.find();
        fill(grid, c.listGrid);
        c.layout();
        EXPECT_EQ(cells(grid), c.cells);
        expectLaidOutWidths(grid, c.laterLaunchWidths);
    }
}

// With the key removed, listeFrais must get its first-run widths, the same list as its case in
// gridCases.
TEST_F(RecordGridLayoutsTest, WithoutALaunchCounterTheRunCountsAsTheFirst) {
    ASSERT_TRUE(Form1->fichierPreferences->deleteKey("LAUNCHES", "Counter"));
    fill(*Form1->listeFrais, true);
    prepareListeFrais();
    EXPECT_EQ(Form1->listeFrais->columnWidths(), QList<int>({100, 100, 80, 300, 50, 0, 50}));
}

// Both grids get a bold cell at (0,1) and are then laid out. prepareListeFrais must drop the bold,
// while prepareGrillesContrats must keep it.
TEST_F(RecordGridLayoutsTest, ListGridsLoseTheLookOfTheirCellsOnlyWhenCleared) {
    setLaunch(2);
    Form1->listeFrais->setCellBold(0, 1, true);
    Form1->grilleContrats->setCellBold(0, 1, true);
    prepareListeFrais();
    prepareGrillesContrats();
    EXPECT_FALSE(Form1->listeFrais->cellBold(0, 1));
    EXPECT_TRUE(Form1->grilleContrats->cellBold(0, 1));
}

} // namespace
