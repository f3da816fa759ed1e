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
        double workedHours = 0;
        for (const JourTravaille& day : d.joursTravailles)
            workedHours += day.heures;
        EXPECT_NEAR(workedHours, c.hours, 1e-9) << c.name << ": the dated days hold the hours counted";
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

// Rights open over the whole of 2016 and 2017, so that every day of the months below counts.
const std::vector<PeriodeDroits> wholeYears{{{2016, 1, 1}, {2017, 12, 31}, 0}};

TEST(MonthlyDeclaration, EstimatesTheAllowanceWithItsCeiling) {
    DeclarationMensuelle d;
    d.premierJour = QDate(2017, 7, 1);
    d.heures = 20;
    DonneesEstimation artist{.debutPeriode = {2016, 9, 1},
                             .srjValide = 0,
                             .tauxValide = 40,
                             .artiste = true,
                             .periodes = wholeYears};
    DonneesEstimation technician = artist;
    technician.artiste = false;
    const QDate today(2017, 8, 10);
    EXPECT_EQ(estimeAllocation(d, artist, today).montant, 1160);
    EXPECT_EQ(estimeAllocation(d, artist, today).joursIndemnisables, 29);
    EXPECT_FALSE(estimeAllocation(d, artist, today).plafonnee);
    EXPECT_EQ(estimeAllocation(d, technician, today).montant, 1120);

    d.abattus = 3000;
    EXPECT_NEAR(estimeAllocation(d, artist, today).montant, 857.42, 1e-6);
    EXPECT_TRUE(estimeAllocation(d, artist, today).plafonnee);
    d.abattus = 4000;
    EXPECT_EQ(estimeAllocation(d, artist, today).montant, 0);

    // Franchises count from a period started on 1 August 2016 only.
    d.abattus = 0;
    artist.franchiseConges = 2;
    artist.franchiseSalaires = 1;
    artist.debutPeriode = QDate(2016, 7, 31);
    EXPECT_EQ(estimeAllocation(d, artist, today).montant, 1160);
    artist.debutPeriode = QDate(2016, 8, 1);
    EXPECT_EQ(estimeAllocation(d, artist, today).montant, 1040);

    artist.tauxValide = 0;
    EXPECT_EQ(estimeAllocation(d, artist, today).etat, EstimationAllocation::Etat::TauxNonValide);
}

// Before 1 April 2007 the stored reference daily salary both allows and divides the estimate, over the
// days of open rights too.
TEST(MonthlyDeclaration, TheEarlyEstimateDividesByTheStoredReferenceSalary) {
    DeclarationMensuelle d;
    d.premierJour = QDate(2006, 6, 1);
    d.abattus = 250;
    DonneesEstimation early{.debutPeriode = {2006, 1, 1},
                            .srjValide = 0,
                            .tauxValide = 40,
                            .periodes = {{{2006, 1, 1}, {2006, 12, 31}, 0}}};
    EXPECT_EQ(estimeAllocation(d, early, QDate(2006, 7, 1)).etat, EstimationAllocation::Etat::TauxNonValide);
    early.srjValide = 100;
    EXPECT_EQ(estimeAllocation(d, early, QDate(2006, 7, 1)).montant, (30 - 2) * 40);
    early.periodes = {{{2006, 6, 11}, {2006, 12, 31}, 0}};
    EXPECT_EQ(estimeAllocation(d, early, QDate(2006, 7, 1)).montant, (20 - 2) * 40);
    // Pay above the open days' worth leaves nothing to pay, not a debt.
    early.periodes = {{{2006, 6, 29}, {2006, 12, 31}, 0}};
    const EstimationAllocation none = estimeAllocation(d, early, QDate(2006, 7, 1));
    EXPECT_EQ(none.joursIndemnisables, 0);
    EXPECT_EQ(none.montant, 0);

    // Pay earned before the rights open removes no paid day: 250 € on 02/06, rights from 11/06 after a
    // 7-day wait, so 18 to 30 June are paid.
    const DeclarationMensuelle june = calculeDeclaration(
        {2006, 6, 1}, {}, {contract({2006, 6, 2}, {2006, 6, 2}, 1, "8", 250, "02/06/2006")}, {}, false);
    early = {.debutPeriode = {2006, 6, 11},
             .srjValide = 100,
             .tauxValide = 50,
             .periodes = {{{2006, 6, 11}, {2007, 6, 10}, 7}}};
    const EstimationAllocation paid = estimeAllocation(june, early, QDate(2006, 7, 5));
    EXPECT_EQ(paid.joursIndemnisables, 13);
    EXPECT_EQ(paid.montant, 650);
}

// One file, two rights periods: 10/03/2026 to 15/06/2026, then 27/06/2026 to 31/10/2026, each with a
// 7-day wait. Only the days of open rights are paid, and only the hours worked on them cut the days.
TEST(MonthlyDeclaration, TheEstimatePaysTheDaysOfOpenRightsOnly) {
    const std::vector<PeriodeDroits> periods{{{2026, 3, 10}, {2026, 6, 15}, 7},
                                             {{2026, 6, 27}, {2026, 10, 31}, 7}};
    const DonneesEstimation data{
        .debutPeriode = {2026, 6, 27}, .tauxValide = 52.30, .artiste = true, .periodes = periods};
    // 10 hours on a waiting day (12/03) and 10 on an open one (20/03): only the second cut a day.
    const std::vector<ContratDeclare> march{
        contract({2026, 3, 12}, {2026, 3, 12}, 1, "10", 100, "12/03/2026"),
        contract({2026, 3, 20}, {2026, 3, 20}, 1, "10", 100, "")};
    // 30 hours from 10 to 12 March, all waiting days: the days whose date is missing or unreadable share
    // the hours over the contract's span, so none of them cuts a day.
    const auto waitingDaysWorked = [](const char* dates) {
        return std::vector<ContratDeclare>{contract({2026, 3, 10}, {2026, 3, 12}, 3, "30", 300, dates)};
    };
    const struct {
        const char* name;
        QDate month;
        std::vector<ContratDeclare> inside;
        std::optional<int> days; // none: no estimate
    } cases[] = {
        {"a month wholly before the first period", {2026, 2, 1}, {}, std::nullopt},
        {"the opening month, its first 7 days waiting", {2026, 3, 1}, {}, 15},
        {"the opening month, with hours on a waiting day and on an open one", {2026, 3, 1}, march, 14},
        {"the opening month, one date of three listed", {2026, 3, 1}, waitingDaysWorked("10/03/2026"), 15},
        {"the opening month, dates that do not read",
         {2026, 3, 1},
         waitingDaysWorked("2026-03-10,2026-03-11,2026-03-12"),
         15},
        {"a whole month inside", {2026, 8, 1}, {}, 31},
        {"one period ends on the 15th, the next opens on the 27th and waits", {2026, 6, 1}, {}, 15},
        {"a wait that crosses the month's end: 1 to 3 July wait", {2026, 7, 1}, {}, 28},
        {"a month after the last period", {2026, 11, 1}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const EstimationAllocation e =
            estimeAllocation(calculeDeclaration(c.month, {}, c.inside, {}, false), data, {2026, 12, 13});
        if (!c.days) {
            EXPECT_EQ(e.etat, EstimationAllocation::Etat::AucunDroitOuvert) << c.name;
            continue;
        }
        EXPECT_EQ(e.etat, EstimationAllocation::Etat::Estimee) << c.name;
        EXPECT_EQ(e.joursIndemnisables, *c.days) << c.name;
        EXPECT_NEAR(e.montant, *c.days * 52.30, 1e-9) << c.name;
    }

    // No open day wins over a missing rate.
    DonneesEstimation noRate = data;
    noRate.tauxValide = 0;
    EXPECT_EQ(
        estimeAllocation(calculeDeclaration({2026, 2, 1}, {}, {}, {}, false), noRate, {2026, 12, 13}).etat,
        EstimationAllocation::Etat::AucunDroitOuvert);
}

// A month whose days of rights are all waiting days says which wait: that of the period opening last.
TEST(MonthlyDeclaration, AMonthOfWaitingDaysNamesItsWait) {
    const DeclarationMensuelle december = calculeDeclaration({2026, 12, 1}, {}, {}, {}, false);
    DonneesEstimation data{
        .debutPeriode = {2026, 12, 27},
        .tauxValide = 50,
        .periodes = {{{2026, 12, 20}, {2027, 6, 30}, 15}, {{2026, 12, 27}, {2027, 6, 30}, 7}}};
    EstimationAllocation e = estimeAllocation(december, data, {2026, 12, 28});
    EXPECT_EQ(e.etat, EstimationAllocation::Etat::DelaiAttente);
    EXPECT_EQ(e.periodeEnAttente.debut, QDate(2026, 12, 27));
    EXPECT_EQ(e.periodeEnAttente.attente, 7);

    // A period that ends inside its wait is still waiting; one that paid days earlier in the month
    // leaves an open day.
    data.periodes = {{{2026, 12, 30}, {2026, 12, 31}, 7}};
    EXPECT_EQ(estimeAllocation(december, data, {2026, 12, 31}).etat,
              EstimationAllocation::Etat::DelaiAttente);
    data.periodes = {{{2026, 6, 1}, {2026, 12, 1}, 7}, {{2026, 12, 27}, {2027, 6, 30}, 7}};
    EXPECT_EQ(estimeAllocation(december, data, {2026, 12, 31}).etat, EstimationAllocation::Etat::Estimee);
    data.periodes = {};
    EXPECT_EQ(estimeAllocation(december, data, {2026, 12, 31}).etat,
              EstimationAllocation::Etat::AucunDroitOuvert);
}

} // namespace
