/*
 * Checks that the paid-leave page, once given chosen dates, lists a leave-giving contract added to
 * the demonstration file and totals its days and indemnity. SetUp writes that contract straight
 * into the file with SQL and only then starts the program, so the program finds the row when it
 * loads the file; the test then drives the page's period combo and date fields and reads the two
 * grids.
 */
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/user_story.h"

// The demonstration file with one more done contract giving leave, in 2024; today is 12/12/2026.
namespace {

class PaidLeaveStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        const QString path = makeDemonstrationFile();
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        // The row takes the lowest employer id so it belongs to an employer present in the file;
        // c_effectue and c_conges are 1, matching a done contract that gives leave, over 5 days
        // from 06/05/2024.
        ASSERT_EQ(
            file.exec(
                "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                "c_nbre_jours, c_nbre_heures, c_salaire_brut, c_type, c_effectue, c_conges) SELECT "
                "MIN(e_id), 1, '2024-05-06 00:00:00.000', '2024-05-10 00:00:00.000', 5, 40, 1000, 1, 1, "
                "1 FROM employeurs;"),
            SQLITE_OK);
        // The program starts last so it opens the file with the added contract already in it.
        startProgram();
    }
};

TEST_F(PaidLeaveStory, ChosenDatesListTheirLeaveContractsWithTheirIndemnity) {
    showPage("tbConges");
    chooseItem("cbCongesPeriode", "Période définie");
    typeDate("dtpCongesDu", QDate(2024, 1, 1));
    typeDate("dtpCongesAu", QDate(2024, 12, 31));

    // Grid::cell takes the column first, then the row, and row 0 is the header, so two rows mean
    // the one 2024 contract alone.
    const Grid& list = *find<Grid>("grilleConges");
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(0, 1), "06/05/2024");
    // Row 1 of the totals begins on the chosen first day and counts the contract's 5 days.
    const Grid& totals = *find<Grid>("grilleCongesStatistiques");
    EXPECT_EQ(totals.cell(1, 0), "01/01/2024");
    EXPECT_EQ(totals.cell(1, 3), "5");
    EXPECT_EQ(totals.cell(1, 4), "1");
    EXPECT_EQ(totals.cell(1, 5), formatMoney(100));

    // No portal is configured here: the page offers none.
    EXPECT_FALSE(find<QWidget>("bttnCongesDeclarer")->isVisible());
}

} // namespace
