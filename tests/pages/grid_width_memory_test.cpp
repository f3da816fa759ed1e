/*
 * Checks that the main grids save their column widths to the preferences file and get them back in
 * the next run. rememberedGrids pairs each grid's object name with the settings section and key
 * that hold its widths. One test drags a distinct width into each grid's first column, then reads
 * the file to find every value under its own key. The other test sets widths, damages one saved
 * value, restarts the windows on the same file, and compares the widths after the next run's
 * layouts.
 */
#include "app/application_windows.h"
#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "pages/grid_layouts_records.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"
#include "support/grid_user_actions.h"
#include "support/grid_widths.h"

#include <QList>

namespace {

// A grid that keeps its column widths between runs, and where it keeps them.
struct RememberedGrid {
    // Must equal the grid's objectName; the first test asserts this before relying on the row.
    const char* name;
    Grid* (*grid)();
    const char* section;
    const char* key;
};

// Two sections are in use, ColGrid and GridCols. Some keys hold accents or spaces, so they are
// matched exactly as written here.
const RememberedGrid rememberedGrids[] = {
    {"grilleContrats", [] { return Form1->grilleContrats; }, "ColGrid", "Contrats"},
    {"grilleEmployeurs", [] { return Form1->grilleEmployeurs; }, "ColGrid", "Employeurs"},
    {"listeFrais", [] { return Form1->listeFrais; }, "ColGrid", "Frais"},
    {"grilleConges", [] { return Form1->grilleConges; }, "ColGrid", "Conges"},
    {"grilleTDB", [] { return Form1->grilleTDB; }, "GridCols", "TDB"},
    {"tdbGrilleRapportFinancier", [] { return Form1->tdbGrilleRapportFinancier; }, "GridCols",
     "RapportsFinanciers"},
    {"grilleActualisation", [] { return Form1->grilleActualisation; }, "GridCols", "PoleEmploi"},
    {"grilleFiscalite", [] { return Form1->grilleFiscalite; }, "GridCols", "Fiscalité"},
    {"grilleSecuriteSociale", [] { return Form1->grilleSecuriteSociale; }, "GridCols", "Sécurité Sociale"},
    {"grilleContratsModeles", [] { return formContratsModeles->grilleContratsModeles; }, "GridCols",
     "ContratsModeles"},
    {"GrilleEmployes", [] { return Form1->GrilleEmployes; }, "GridCols", "Employés"},
    {"GrilleStructures", [] { return Form1->GrilleStructures; }, "GridCols", "Structures"},
    {"GrilleEvenements", [] { return Form1->GrilleEvenements; }, "GridCols", "Evenements"},
};

class GridWidthMemoryTest : public AppFixture {
protected:
    // Ends the run and starts the next one on the same settings file.
    static void restart() {
        // The old windows are torn down before new ones are made, so the second run starts only
        // from what the file holds.
        destroyApplicationWindows();
        createApplicationWindows();
    }
};

TEST_F(GridWidthMemoryTest, EachGridSavesTheUsersWidthsUnderItsOwnSectionAndKey) {
    // The pre-increment gives 102, 103 and so on, one distinct width per grid. A value read under
    // the wrong key would therefore show as a mismatch.
    int width = 101;
    for (const RememberedGrid& remembered : rememberedGrids) {
        SCOPED_TRACE(remembered.name);
        Grid& grid = *remembered.grid();
        ASSERT_EQ(grid.objectName(), remembered.name);
        EXPECT_TRUE(grid.persistsColumnWidths());
        dragColumnWidth(grid, 0, ++width);
    }
    // Read back from the file only once all are saved: no grid overwrote another's value.
    const SettingsFile written(Form1->fichierPreferences->path());
    width = 101;
    for (const RememberedGrid& remembered : rememberedGrids) {
        SCOPED_TRACE(remembered.name);
        // The saved value is comma-separated, one field per column. For grilleContrats that is 19
        // fields, the first being 102.
        const QStringList saved = written.readString(remembered.section, remembered.key, "").split(',');
        EXPECT_EQ(saved.size(), remembered.grid()->columnCount());
        EXPECT_EQ(saved.value(0), QString::number(++width));
    }
}

TEST_F(GridWidthMemoryTest, TheUsersWidthsSurviveARestartAndTheLayoutsOfTheNextRun) {
    prepareGrillesContrats();
    prepareListeFrais();
    prepareGrillesEmployeurs();
    dragColumnWidth(*Form1->grilleContrats, 4, 140);
    dragColumnWidth(*formContratsModeles->grilleContratsModeles, 4, 300);
    dragColumnWidth(*Form1->grilleEmployeurs, 4, 120);
    // Three fields, one of them not a number: the next run cannot use this value for
    // grilleEmployeurs.
    ASSERT_TRUE(Form1->fichierPreferences->writeString("ColGrid", "Employeurs", "20,50,x"));

    restart();
    // The restart raised the counter to 2, so the layouts below take the later-run path.
    ASSERT_EQ(Form1->fichierPreferences->readInteger("LAUNCHES", "Counter", 0), 2);
    // The template grid's drag is restored on restart, before any layout has run.
    EXPECT_EQ(formContratsModeles->grilleContratsModeles->columnWidth(4), 300);
    prepareGrillesContrats();
    prepareListeFrais();
    prepareGrillesEmployeurs();

    // Column 4 keeps the dragged 140; every other column has its first-run width.
    expectLaidOutWidths(*Form1->grilleContrats,
                        {30, 40, 60, 50, 140, 100, 100, 70, 50, 50, 50, 50, 100, 150, 0, 0, 0, 60, 100});
    EXPECT_EQ(formContratsModeles->grilleContratsModeles->columnWidths(),
              QList<int>({0, 0, 0, 0, 250, 80, 80, 80, 40, 50, 80, 80, 80}))
        << "the template list gets the widths of its layout at every call";
    // Never resized, or a damaged saved value: the next run shows the first widths again, not the
    // grid's defaults.
    EXPECT_EQ(Form1->listeFrais->columnWidths(), QList<int>({100, 100, 80, 300, 50, 0, 50}));
    EXPECT_EQ(Form1->grilleEmployeurs->columnWidths(),
              QList<int>({20, 50, 50, 100, 250, 250, 50, 150, 150, 150, 100, 100, 0, 0, 0}));
}

} // namespace
