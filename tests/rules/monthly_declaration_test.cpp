#include "rules/monthly_declaration.h"

#include "platform/bounded_integer.h"
#include "platform/french_format.h"

#include <gtest/gtest.h>

namespace {

ContratDeclare contract(QDate start, QDate end, int days, const QString& hours, double gross,
                        const QString& dates, int kind = 1) {
    return {start, end, gross, 0, QStringLiteral("Scène"), hours, days, kind, dates};
}

TEST(MonthlyDeclaration, TakesThePartOfEachContractInsideTheMonth) {
    const struct {
        const char* name;
        GroupeDeclaration group;
        QDate month;
        ContratDeclare contract;
        int days;
        int hours;
        double gross;
        QDate from, to;
    } cases[] = {
        {"incoming",
         GroupeDeclaration::Entrant,
         {2016, 7, 15},
         contract({2016, 6, 28}, {2016, 7, 2}, 5, "40", 500,
                  "28/06/2016,29/06/2016,30/06/2016,01/07/2016,02/07/2016"),
         2,
         16,
         200,
         {2016, 7, 1},
         {2016, 7, 2}},
        {"outgoing",
         GroupeDeclaration::Sortant,
         {2016, 6, 1},
         contract({2016, 6, 30}, {2016, 7, 1}, 2, "16", 300, "30/06/2016,01/07/2016"),
         1,
         8,
         150,
         {2016, 6, 30},
         {2016, 6, 30}},
        {"outgoing, a date repeated",
         GroupeDeclaration::Sortant,
         {2016, 6, 1},
         contract({2016, 6, 29}, {2016, 7, 1}, 3, "24", 300, "29/06/2016,29/06/2016,30/06/2016"),
         2,
         16,
         200,
         {2016, 6, 29},
         {2016, 6, 30}},
        {"incoming, every date before the month",
         GroupeDeclaration::Entrant,
         {2016, 7, 1},
         contract({2016, 6, 20}, {2016, 7, 1}, 2, "16", 300, "20/06/2016,21/06/2016"),
         0,
         0,
         0,
         {2016, 7, 1},
         {2016, 7, 1}},
        // Worked-dates lists shorter than the days: only the items present count.
        {"incoming, short list",
         GroupeDeclaration::Entrant,
         {2016, 7, 1},
         contract({2016, 6, 30}, {2016, 7, 2}, 3, "24", 300, "30/06/2016,01/07/2016"),
         1,
         8,
         100,
         {2016, 7, 1},
         {2016, 7, 2}},
        {"outgoing, no list",
         GroupeDeclaration::Sortant,
         {2016, 6, 1},
         contract({2016, 6, 29}, {2016, 7, 1}, 3, "24", 300, ""),
         0,
         0,
         0,
         {2016, 6, 29},
         {2016, 6, 30}},
    };
    for (const auto& c : cases) {
        const std::vector<ContratDeclare> one{c.contract}, none;
        const DeclarationMensuelle d =
            calculeDeclaration(c.month, c.group == GroupeDeclaration::Entrant ? one : none, none,
                               c.group == GroupeDeclaration::Sortant ? one : none, false);
        ASSERT_EQ(d.lignes.size(), 1u) << c.name;
        EXPECT_EQ(d.jours, c.days) << c.name;
        EXPECT_EQ(d.heures, c.hours) << c.name;
        EXPECT_NEAR(d.bruts, c.gross, 1e-9) << c.name;
        EXPECT_NEAR(d.abattus, c.gross, 1e-9) << c.name;
        EXPECT_EQ(d.lignes[0].du, c.from) << c.name;
        EXPECT_EQ(d.lignes[0].au, c.to) << c.name;
        EXPECT_EQ(d.contratsComptes, c.group == GroupeDeclaration::Sortant ? 1 : 0) << c.name;
    }
}

TEST(MonthlyDeclaration, CountsGroupedPeriodsAndAddsTheMicroEnterpriseRow) {
    const std::vector<ContratDeclare> inside{contract({2016, 7, 4}, {2016, 7, 7}, 4, "32", 400, ""),
                                             contract({2016, 7, 11}, {2016, 7, 15}, 5, "40", 500, "")};
    DeclarationMensuelle d = calculeDeclaration({2016, 7, 1}, {}, inside, {}, true);
    EXPECT_EQ(d.periodesGroupees, 1) << "4 days do not count, 5 do";
    EXPECT_EQ(d.jours, 9);
    EXPECT_EQ(d.heures, 72);
    ASSERT_EQ(d.lignes.size(), 3u);
    EXPECT_EQ(d.lignes[2].employeur, QStringLiteral("Auto Entrepreneur"));
    EXPECT_EQ(d.lignes[2].du, QDate(2016, 7, 1));
    EXPECT_EQ(d.lignes[2].au, QDate(2016, 7, 31));

    // A micro-enterprise contract of 0 hours still leaves the row to add.
    d = calculeDeclaration({2016, 7, 1}, {}, {contract({2016, 7, 4}, {2016, 7, 4}, 1, "0", 100, "", 101)}, {},
                           true);
    EXPECT_EQ(d.lignes.size(), 2u);
    EXPECT_EQ(d.abattus, 50);
}

TEST(MonthlyDeclaration, SplitsTheMonthsHoursByKindIntoTheirTotal) {
    // Each group counts its share: 16 of the incoming 40 hours, the inside ones whole, 8 of 16 outgoing.
    const std::vector<ContratDeclare> incoming{
        contract({2016, 6, 28}, {2016, 7, 2}, 5, "40", 500,
                 "28/06/2016,29/06/2016,30/06/2016,01/07/2016,02/07/2016", 3)};
    const std::vector<ContratDeclare> inside{contract({2016, 7, 4}, {2016, 7, 4}, 1, "12", 100, "", 1),
                                             contract({2016, 7, 5}, {2016, 7, 5}, 1, "7", 100, "", 2),
                                             contract({2016, 7, 6}, {2016, 7, 6}, 1, "5", 100, "", 4),
                                             contract({2016, 7, 7}, {2016, 7, 7}, 1, "3", 100, "", 101),
                                             contract({2016, 7, 8}, {2016, 7, 8}, 1, "10", 100, "", 1)};
    const std::vector<ContratDeclare> outgoing{
        contract({2016, 7, 31}, {2016, 8, 1}, 2, "16", 300, "31/07/2016,01/08/2016", 2)};
    const DeclarationMensuelle d = calculeDeclaration({2016, 7, 1}, incoming, inside, outgoing, false);
    EXPECT_EQ(d.heuresParType.prestations, 22);
    EXPECT_EQ(d.heuresParType.formations, 16);
    EXPECT_EQ(d.heuresParType.enseignements, 15);
    EXPECT_EQ(d.heuresParType.securiteSociale, 8) << "the general regime and the micro-enterprise";
    EXPECT_EQ(d.heures, 61);
}

// Counts a damaged file may hold: the totals stay within the stored-integer limit instead of
// overflowing (2147483647 stored hours plus 12 more).
TEST(MonthlyDeclaration, ExtremeStoredCountsKeepTheTotalsBounded) {
    const std::vector<ContratDeclare> inside{
        contract({2016, 7, 4}, {2016, 7, 4}, 1, "12", 100, ""),
        contract({2016, 7, 5}, {2016, 7, 5}, int(storedIntegerLimit), "2147483647", 100, ""),
        contract({2016, 7, 6}, {2016, 7, 6}, int(storedIntegerLimit), "1e300", 100, "", 101)};
    const std::vector<ContratDeclare> outgoing{
        contract({2016, 7, 30}, {2016, 8, 2}, 2, "2147483647", 100, "30/07/2016,31/07/2016")};
    const DeclarationMensuelle d = calculeDeclaration({2016, 7, 1}, {}, inside, outgoing, true);
    EXPECT_EQ(d.heures, storedIntegerLimit);
    EXPECT_EQ(d.jours, storedIntegerLimit);
    EXPECT_EQ(d.lignes.size(), 4u) << "the micro-enterprise contract has hours: no row is added";
}

TEST(MonthlyDeclaration, EstimatesTheAllowanceWithItsCeiling) {
    DeclarationMensuelle d;
    d.premierJour = QDate(2017, 7, 1);
    d.heures = 20;
    DonneesEstimation artist{.debutPeriode = {2016, 9, 1}, .srjValide = 0, .tauxValide = 40, .artiste = true};
    DonneesEstimation technician = artist;
    technician.artiste = false;
    const QDate today(2017, 8, 10);
    EXPECT_EQ(estimeAllocation(d, artist, today), 1160);
    EXPECT_EQ(estimeAllocation(d, technician, today), 1120);

    d.abattus = 3000;
    EXPECT_NEAR(*estimeAllocation(d, artist, today), 857.42, 1e-6);
    d.abattus = 4000;
    EXPECT_EQ(estimeAllocation(d, artist, today), 0);

    // Franchises count from a period started on 1 August 2016 only.
    d.abattus = 0;
    artist.franchiseConges = 2;
    artist.franchiseSalaires = 1;
    artist.debutPeriode = QDate(2016, 7, 31);
    EXPECT_EQ(estimeAllocation(d, artist, today), 1160);
    artist.debutPeriode = QDate(2016, 8, 1);
    EXPECT_EQ(estimeAllocation(d, artist, today), 1040);

    artist.tauxValide = 0;
    EXPECT_EQ(estimeAllocation(d, artist, today), std::nullopt);
}

// Before 1 April 2007 the stored reference daily salary both allows and divides the estimate.
TEST(MonthlyDeclaration, TheEarlyEstimateDividesByTheStoredReferenceSalary) {
    DeclarationMensuelle d;
    d.premierJour = QDate(2006, 6, 1);
    d.abattus = 250;
    DonneesEstimation early{.debutPeriode = {2006, 1, 1}, .srjValide = 0, .tauxValide = 40};
    EXPECT_EQ(estimeAllocation(d, early, QDate(2006, 7, 1)), std::nullopt);
    early.srjValide = 100;
    EXPECT_EQ(estimeAllocation(d, early, QDate(2006, 7, 1)), (30 - 2) * 40);
}

} // namespace
