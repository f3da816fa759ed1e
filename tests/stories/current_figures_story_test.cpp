#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "support/user_story.h"

// The demonstration file (a car whose power was never chosen, counted as 5 CV) with 7,000 km travelled
// for work in March 2024; today is 12/12/2026.
namespace {

class CurrentFiguresStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        const QString path = makeDemonstrationFile();
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(file.exec("INSERT INTO frais (f_categorie, f_details, f_montant, f_date, f_fichier) VALUES "
                            "(1, 'Tournée', 7000, '2024-03-15 00:00:00.000', '');"),
                  SQLITE_OK);
        startProgram();
    }
};

TEST_F(CurrentFiguresStory, TheTaxPageValuesTheKilometresOf2024WithTheirYearsScale) {
    showPage("tbFiscalite");
    chooseItem("cbFiscalitePeriode", "Revenus de 2024");

    const Grid& totals = *find<Grid>("grilleFiscaliteStatistiques");
    EXPECT_EQ(totals.cell(1, 9), QStringLiteral("7\u202F000,00 km"));
    // Income 2022 to 2025, 5 CV, 5,001 to 20,000 km: 0.357 × d + 1,395.
    const Grid& mileage = *find<Grid>("grilleFiscaliteDroitsVoisins");
    EXPECT_EQ(mileage.cell(0, 9), QStringLiteral("Frais réels (km)"));
    EXPECT_EQ(mileage.cell(1, 9), formatMoney(3894));
}

} // namespace
