/*
 * Runs table-driven tests of the grid layout routines for the benefit pages and for the employees,
 * structures and events grids. Each GridLayoutCase pairs a grid with the routine that lays it out
 * and the state expected afterwards. checkLayoutsAtLaunch writes a launch counter to the
 * preferences, fills each grid as a user might have left it, runs the routine and compares rows,
 * columns, titles, widths and bold cells. Every-call widths, often 0 to hide a column, apply at
 * any launch, while first-launch widths replace the user's only at launch 1. A routine that lays
 * out several grids runs once per case, each time right after that case's grid was refilled.
 */
#include "mainwindow/main_window.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/grid_layouts_manager.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"
#include "support/grid_user_actions.h"
#include "support/grid_widths.h"

#include <QMap>

namespace {

// The empty state one layout routine gives one grid.
struct GridLayoutCase {
    // This must equal the grid's objectName, which is asserted before the case is used.
    const char* name;
    // These are captureless lambdas that read Form1 only when called, once the fixture has built
    // the window.
    Grid* (*grid)();
    void (*layout)();
    // These are the row and column counts the routine must leave, whatever the grid held before.
    int rows;
    int columns;
    // List grid: the titles of row 0, one per column; row 1 is left empty.
    QStringList rowTitles;
    // Summary grid: titles down a column from row 0; the column to its right is emptied.
    QMap<int, QStringList> columnTitles;
    // Widths set only at the first launch, and widths set at every call.
    QMap<int, int> firstLaunchWidths;
    QMap<int, int> everyCallWidths;
    // Bold value cells (column 1) of a summary grid.
    QList<int> boldRows;
    // Cleared first: the cells lose their look and tree level too.
    bool cleared;
};

// Maps consecutive columns, starting at firstColumn, to the listed widths: widthsFrom(2, {0, 0})
// gives columns 2 and 3 width 0.
QMap<int, int> widthsFrom(int firstColumn, const QList<int>& widths) {
    QMap<int, int> map;
    for (int i = 0; i < widths.size(); ++i)
        map.insert(firstColumn + i, widths[i]);
    return map;
}

// Titles must match to the character, trailing spaces included, as in "Brut  ". A column with no
// first-launch width keeps the user's width even at launch 1.
QList<GridLayoutCase> gridLayoutCases() {
    return {
        {"grilleSecuriteSociale",
         [] { return Form1->grilleSecuriteSociale; },
         prepareGrillesSecuriteSociale,
         2,
         10,
         {"Type", "Rbsmt S.S.", "Rbsmt Mutuelle", "Type détail", "Début", "Fin", "Total I.J.", "ALD", "Note",
          "Id"},
         {},
         widthsFrom(0, {50, 100, 100, 150, 80, 80, 80, 100, 200}),
         {{9, 0}},
         {},
         true},
        {"grilleSecuriteSocialeDroits",
         [] { return Form1->grilleSecuriteSocialeDroits; },
         prepareGrillesSecuriteSociale,
         4,
         4,
         {},
         {{0,
           {"Indemnités journalières", "Maladie (<= 6 mois)", "Maladie (> 6 mois)", "Maternité / Paternité"}},
          {2,
           {"Prises en charge possibles", "Remboursement de frais médicaux", "Accident du travail",
            "Maladie professionnelle"}}},
         {},
         widthsFrom(0, {180, 50, 180, 50}),
         {},
         false},
        {"grilleConges",
         [] { return Form1->grilleConges; },
         prepareGrillesConges,
         2,
         10,
         {"Du", "Au", "Brut  ", "CP", "Raison sociale", "Jours", "Heures", "Emploi", "Net", "Net imposable"},
         {},
         widthsFrom(0, {80, 80, 100, 50, 250, 100, 100}),
         {},
         {},
         false},
        {"grilleCongesStatistiques",
         [] { return Form1->grilleCongesStatistiques; },
         prepareGrillesConges,
         7,
         2,
         {},
         {{0,
           {"Du", "Au", "Salaires bruts", "Journées retenues", "Journées acquises", "Indemnité brute",
            "Indemnité nette estimée"}}},
         {},
         widthsFrom(0, {150, 80}),
         {},
         false},
        {"grilleFiscalite",
         [] { return Form1->grilleFiscalite; },
         prepareGrillesFiscalite,
         2,
         8,
         {"Du", "Au", "Net imposable   ", "CP", "Raison sociale", "Jours", "Heures", "Emploi"},
         {},
         widthsFrom(0, {80, 80, 80, 50, 190, 50, 50, 100}),
         {},
         {},
         true},
        {"grilleFiscaliteAE",
         [] { return Form1->grilleFiscaliteAE; },
         prepareGrillesFiscalite,
         3,
         2,
         {},
         {{0, {"Achat Revente", "Commerciaux", "Non commerciaux"}}},
         {},
         widthsFrom(0, {120, 80}),
         {},
         false},
        {"advGrilleFiscaliteTotauxParEmployeurs",
         [] { return Form1->advGrilleFiscaliteTotauxParEmployeurs; },
         prepareGrillesFiscalite,
         2,
         4,
         {"Employeurs", "Heures", "Montants  ", "PAS  "},
         {},
         {},
         widthsFrom(0, {150, 40, 80, 80}),
         {},
         true},
        {"grilleFiscaliteStatistiques",
         [] { return Form1->grilleFiscaliteStatistiques; },
         prepareGrillesFiscalite,
         10,
         2,
         {},
         {{0,
           {"Du", "Au", "Journées", "Heures", "Nets Imp.", "Montant frais", "France Travail",
            "Congés Spectacles", "IJ Sécurité Sociale", "Dist. parcourue"}}},
         {},
         widthsFrom(0, {110, 100}),
         {},
         false},
        {"grilleFiscaliteDroitsVoisins",
         [] { return Form1->grilleFiscaliteDroitsVoisins; },
         prepareGrillesFiscalite,
         10,
         2,
         {},
         {{0, {"Adami", "Sacem", "Scpp", "Spedidam", "Sppf", "Spré", "", "", "", "Frais réels (km)"}}},
         {},
         widthsFrom(0, {110, 100}),
         {},
         false},
        {"grilleActualisation",
         [] { return Form1->grilleActualisation; },
         prepareGrillesPoleEmploi,
         2,
         7,
         {"", "Raison sociale", "Du", "Au", "Heures", "Bruts abattus   ", "Bruts   "},
         {},
         widthsFrom(0, {50, 200, 80, 80, 60, 100, 100}),
         {},
         {},
         false},
        {"grilleAssedicMontants",
         [] { return Form1->grilleAssedicMontants; },
         prepareGrillesPoleEmploi,
         2,
         2,
         {},
         {{0, {"Salaires bruts", "Bruts abattus retenus"}}},
         {},
         widthsFrom(0, {140, 90}),
         {1},
         false},
        {"grilleAssedicHeures",
         [] { return Form1->grilleAssedicHeures; },
         prepareGrillesPoleEmploi,
         7,
         2,
         {},
         {{0,
           {"Prestations", "Formations", "> rejetées", "Enseignements", "> rejetées", "Sécurité Sociale",
            "Total"}}},
         {},
         widthsFrom(0, {140, 90}),
         {6},
         false},
        {"grilleAssedicAllocations",
         [] { return Form1->grilleAssedicAllocations; },
         prepareGrillesPoleEmploi,
         5,
         2,
         {},
         {{0,
           {"Allocation brute", "Ret. Compl.", "Allocation brute retenue", "Csg / Crds",
            "Allocation nette"}}},
         {},
         widthsFrom(0, {160, 90}),
         {2, 4},
         false},
        {"grilleAssedicPeriode",
         [] { return Form1->grilleAssedicPeriode; },
         prepareGrillesPoleEmploi,
         5,
         2,
         {},
         {{0, {"Depuis le", "Jusqu'au", "Journées analysées", "Journées retenues", "Périodes groupées"}}},
         {},
         widthsFrom(0, {140, 90}),
         {4},
         false},
        {"GrilleEmployes",
         [] { return Form1->GrilleEmployes; },
         prepareGrilleEmployes,
         2,
         10,
         {"Nom", "Prénom", "ID", "Adresse", "CP", "Ville", "DOB", "Lieu de naissance", "NIR", "Fonction"},
         {},
         widthsFrom(0, {150, 150}),
         widthsFrom(2, {0, 0, 0, 0, 0, 0, 0, 0}),
         {},
         true},
        {"GrilleStructures",
         [] { return Form1->GrilleStructures; },
         prepareGrilleStructures,
         2,
         5,
         {"", "Structures", "Employés", "IdEmploye", "Libellé"},
         {},
         widthsFrom(0, {20, 400, 100}),
         {{3, 0}, {4, 0}},
         {},
         true},
        {"GrilleEvenements",
         [] { return Form1->GrilleEvenements; },
         prepareGrilleEvenements,
         2,
         7,
         {"Date", "Nom", "Structure", "Employeur", "e_id", "e_proposition_id", "À payer"},
         {},
         {{0, 100}, {1, 300}, {2, 300}, {3, 300}, {6, 50}},
         {{4, 0}, {5, 0}},
         {},
         true},
    };
}

// No layout uses this width, so finding it after a layout shows that the routine left that column
// alone.
constexpr int userWidth = 77;

// What a grid may hold before its layout: extra rows, text everywhere, a look, a tree level and the
// widths the user left.
void fillAsTheUserLeftIt(Grid& grid, bool listGrid) {
    // List grids grow to 6 rows so the layout can be seen shrinking them back; summary grids keep
    // their row count.
    if (listGrid) grid.setRowCount(6);
    for (int col = 0; col < grid.columnCount(); ++col) {
        // Each column starts at width 1 and is dragged to userWidth through the user-action
        // helper. Every cell then gets text and loses its bold.
        grid.setColumnWidth(col, 1);
        dragColumnWidth(grid, col, userWidth);
        for (int row = 0; row < grid.rowCount(); ++row) {
            grid.setCell(col, row, QStringLiteral("old"));
            grid.setCellBold(col, row, false);
        }
    }
    // The bold cell (0, 1) and the node level set just below are what cleared cases expect to
    // disappear.
    grid.setCellBold(0, 1, true);
    grid.setNodeLevel(1, 0);
}

class BenefitGridLayoutsTest : public AppFixture {
protected:
    void checkLayoutsAtLaunch(int launch) {
        // The counter is written first because the widths expected below depend on it. ASSERT
        // stops the test if the preferences refuse the write.
        ASSERT_TRUE(Form1->fichierPreferences->writeInteger("LAUNCHES", "Counter", launch));
        for (const GridLayoutCase& c : gridLayoutCases()) {
            SCOPED_TRACE(c.name);
            Grid& grid = *c.grid();
            ASSERT_EQ(grid.objectName(), c.name);
            // A case without column titles is a list grid.
            const bool listGrid = c.columnTitles.isEmpty();
            fillAsTheUserLeftIt(grid, listGrid);

            c.layout();

            // These are ASSERTs rather than EXPECTs because the cell and width loops below index
            // by these counts.
            ASSERT_EQ(grid.rowCount(), c.rows);
            ASSERT_EQ(grid.columnCount(), c.columns);
            if (listGrid) {
                ASSERT_EQ(c.rowTitles.size(), c.columns);
                for (int col = 0; col < c.columns; ++col) {
                    EXPECT_EQ(grid.cell(col, 0), c.rowTitles[col]) << "column " << col;
                    EXPECT_EQ(grid.cell(col, 1), QString()) << "column " << col;
                }
            }
            // The key is the titled column. Every row of the column to its right must be empty,
            // including rows past the titles.
            for (auto titles = c.columnTitles.cbegin(); titles != c.columnTitles.cend(); ++titles) {
                for (int row = 0; row < titles->size(); ++row)
                    EXPECT_EQ(grid.cell(titles.key(), row), titles->at(row)) << "row " << row;
                for (int row = 0; row < grid.rowCount(); ++row)
                    EXPECT_EQ(grid.cell(titles.key() + 1, row), QString()) << "value row " << row;
            }
            QList<int> widths;
            // An every-call width wins, then at launch 1 a first-launch width, and otherwise
            // userWidth. For grilleConges at launch 1, column 3 expects 50 while column 7, having
            // none, expects 77; at launch 2 both expect 77. GrilleEmployes column 2 expects 0 at
            // any launch.
            for (int col = 0; col < c.columns; ++col) {
                const int userOrFirstLaunch =
                    launch == 1 ? c.firstLaunchWidths.value(col, userWidth) : userWidth;
                widths << c.everyCallWidths.value(col, userOrFirstLaunch);
            }
            expectLaidOutWidths(grid, widths);
            // Only value column 1 is checked: it must be bold exactly on boldRows, for example
            // rows 2 and 4 of grilleAssedicAllocations, and nowhere on list grids.
            for (int row = 0; row < grid.rowCount(); ++row)
                EXPECT_EQ(grid.cellBold(1, row), c.boldRows.contains(row)) << "bold value row " << row;
            // Only cleared cases check that the bold and node level set by fillAsTheUserLeftIt are
            // gone, with row 1's level reading -1.
            if (c.cleared) {
                EXPECT_FALSE(grid.cellBold(0, 1));
                EXPECT_EQ(grid.nodeLevel(1), -1);
            }
        }
    }
};

TEST_F(BenefitGridLayoutsTest, FirstLaunchSetsEveryWidth) {
    checkLayoutsAtLaunch(1);
}

TEST_F(BenefitGridLayoutsTest, LaterLaunchesKeepTheUsersWidthsButHideTheHiddenColumns) {
    checkLayoutsAtLaunch(2);
}

TEST_F(BenefitGridLayoutsTest, AMissingLaunchCounterCountsAsTheFirstLaunch) {
    // With the counter key deleted, the layout treats the run as a first launch, so column 0 goes
    // from userWidth to its first-launch width of 150.
    ASSERT_TRUE(Form1->fichierPreferences->deleteKey("LAUNCHES", "Counter"));
    Form1->GrilleEmployes->setColumnWidth(0, userWidth);
    prepareGrilleEmployes();
    EXPECT_EQ(Form1->GrilleEmployes->columnWidth(0), 150);
}

} // namespace
