#include "rules/monthly_franchises.h"

#include "rules/indemnified_days.h"
#include "support/rules_fixture.h"
#include "support/time_zone.h"

#include <vector>

namespace {

using Months = std::vector<int>;

TEST(MonthlyFranchises, PaidLeaveFranchiseOfTheDaysWorked) {
    const struct {
        int joursTravailles;
        int franchise;
        int tauxAnnonce;
    } cases[] = {
        {230, 24, 3},               // 23.96 rounded up
        {220, 23, 2}, {300, 30, 3}, // 31.25, capped
        {48, 5, 2},                 // exactly 5
        {24, 3, 2},                 // 2.5 rounded up
        {0, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paidLeaveFranchiseDays(c.joursTravailles), c.franchise) << c.joursTravailles;
        EXPECT_EQ(announcedPaidLeaveRate(c.franchise), c.tauxAnnonce) << c.joursTravailles;
    }
}

TEST(MonthlyFranchises, MonthlyRates) {
    // Deliberate: the schedule retains 2 a month at exactly 24 days, while the analyses announce 3.
    EXPECT_EQ(tauxFranchiseCongesPayes(24), 2);
    EXPECT_EQ(announcedPaidLeaveRate(24), 3);
    EXPECT_EQ(tauxFranchiseCongesPayes(25), 3);
    EXPECT_EQ(tauxFranchiseCongesPayes(10), 2);
    EXPECT_EQ(tauxFranchiseCongesPayes(0), 2);

    const int salaires[][2] = {{20, 3}, {16, 2}, {17, 3}, {8, 1}, {1, 1}, {0, 0}};
    for (const auto& [total, taux] : salaires)
        EXPECT_EQ(tauxFranchiseSalaires(total), taux) << total;
}

TEST(MonthlyFranchises, Schedules) {
    const struct {
        const char* name;
        int total;
        int taux;
        Months joursIndemnisables;
        Months retenues;
    } cases[] = {
        {"every month indemnifiable", 10, 2, {30, 31, 30, 31, 31, 28}, {2, 2, 2, 2, 2, 0}},
        // Deliberate: deferred days leave the total when deferred and again when retained.
        {"second month without indemnifiable days", 10, 2, {30, 0, 30, 31, 31}, {2, 0, 4, 2, 0}},
        {"first month without indemnifiable days", 5, 2, {0, 30, 31, 30}, {0, 2, 1, 0}},
        {"a last day below the rate is dropped", 3, 2, {30, 0, 31}, {2, 0, 0}},
        {"30 days at 3", 30, 3, Months(11, 30), {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}},
        {"salary franchise of 20", 20, 3, Months(8, 30), {3, 3, 3, 3, 3, 3, 2, 0}},
        {"negative indemnifiable days defer like none", 6, 1, {-2, 5, 5}, {0, 2, 1}},
        {"a total of 0", 0, 2, {30, 31}, {0, 0}},
        {"a negative total", -4, 2, {30, 0, 31}, {0, 0, 0}},
        {"no month", 10, 2, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(echeancierFranchise(c.total, c.taux, c.joursIndemnisables), c.retenues) << c.name;
}

TEST(MonthlyFranchises, MonthsOfTheSchedule) {
    const struct {
        const char* name;
        QDate ouverture;
        QDate reference;
        std::vector<QDate> mois;
    } cases[] = {
        {"the day of the reference date does not count",
         QDate(2016, 8, 15),
         QDate(2016, 10, 14),
         {QDate(2016, 8, 1), QDate(2016, 9, 1), QDate(2016, 10, 1)}},
        {"the opening month only", QDate(2016, 8, 31), QDate(2016, 8, 1), {QDate(2016, 8, 1)}},
        {"across a year's end",
         QDate(2016, 11, 30),
         QDate(2017, 1, 31),
         {QDate(2016, 11, 1), QDate(2016, 12, 1), QDate(2017, 1, 1)}},
        {"a reference month before the opening month", QDate(2016, 9, 1), QDate(2016, 8, 31), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moisEcheancierFranchise(c.ouverture, c.reference), c.mois) << c.name;
}

class MonthlyFranchisesTest : public RulesFixture {
protected:
    // Today is well after the months asked about, so that every contract of them counts.
    void SetUp() override {
        RulesFixture::SetUp();
        setToday(QDate(2018, 1, 15));
    }
};

TEST_F(MonthlyFranchisesTest, DeclaredMonthOfTheMonthCombo) {
    setToday(QDate(2024, 3, 31));
    EXPECT_EQ(dateReferenceActualisation(0), QDate(2024, 2, 29));
    EXPECT_EQ(dateReferenceActualisation(1), QDate(2024, 3, 31));

    // The declared month of each combo item: 10 days retained 2, 2, 2, 2, 2, then 0.
    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 10, 20);
    setToday(QDate(2017, 2, 20));
    const struct {
        int item;
        int conges;
        int salaires;
    } cases[] = {{0, 2, 3}, {1, 0, 3}};
    for (const auto& c : cases) {
        const QDate mois = dateReferenceActualisation(c.item);
        EXPECT_EQ(franchiseCongesPayesDuMois(mois), c.conges) << c.item;
        EXPECT_EQ(franchiseSalairesDuMois(mois), c.salaires) << c.item;
    }
}

TEST_F(MonthlyFranchisesTest, PaidLeaveFranchiseOfTheDeclaredMonth) {
    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 10, 0);
    const int septembre[] = {2, 2, 2, 2, 2, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(franchiseCongesPayesDuMois(QDate(2016, 9, 20).addMonths(i)), septembre[i]) << i;

    // An artist's 300 hours leave no indemnifiable day in October: its 2 days are deferred.
    add({.debut = QDate(2016, 10, 3), .heures = 300, .datesTravaillees = "3/10/2016"});
    ASSERT_EQ(joursIndemnisablesDuMois(10, 2016), 0);
    const int avecReport[] = {2, 0, 4, 2, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(franchiseCongesPayesDuMois(QDate(2016, 9, 20).addMonths(i)), avecReport[i]) << i;

    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 0, 0);
    EXPECT_EQ(franchiseCongesPayesDuMois(QDate(2016, 9, 20)), 0);
}

TEST_F(MonthlyFranchisesTest, SalaryFranchiseOfTheDeclaredMonth) {
    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 0, 20);
    const int retenues[] = {3, 3, 3, 3, 3, 3, 2, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(franchiseSalairesDuMois(QDate(2016, 9, 20).addMonths(i)), retenues[i]) << i;

    // October keeps 2 indemnifiable days (225 hours: 29 days not indemnified), both taken by the
    // paid-leave franchise in October and November: the salary franchise is deferred in October.
    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 10, 20);
    add({.debut = QDate(2016, 10, 3), .heures = 225, .datesTravaillees = "3/10/2016"});
    ASSERT_EQ(joursIndemnisablesDuMois(10, 2016), 2);
    EXPECT_EQ(franchiseCongesPayesDuMois(QDate(2016, 10, 20)), 2);
    EXPECT_EQ(franchiseSalairesDuMois(QDate(2016, 10, 20)), 0);
    EXPECT_EQ(franchiseSalairesDuMois(QDate(2016, 11, 20)), 6);

    setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31), 10, 0);
    EXPECT_EQ(franchiseSalairesDuMois(QDate(2016, 11, 20)), 0);
}

// The schedule starts in the month the rights open, after the waiting days, and ends on the declared
// month: a readmission retains nothing in a month paid by the period before, and a first admission
// retains no day twice.
TEST_F(MonthlyFranchisesTest, TheScheduleStartsWhenTheRightsOpen) {
    sql("UPDATE periodes SET p_date_debut = '2026-03-10 00:00:00.000', "
        "p_date_fin = '2026-06-15 00:00:00.000', p_attente = 7;"
        "INSERT INTO periodes (p_id, p_date_debut, p_date_fin, p_libelle, p_conges, p_attente) VALUES "
        "(2, '2026-06-27 00:00:00.000', '2027-06-26 00:00:00.000', 'Réadmission', 10, 7);"
        "UPDATE utilisateur SET u_periode_en_cours = 2;");
    setToday(QDate(2026, 7, 5));
    EXPECT_EQ(franchiseCongesPayesDuMois(dateReferenceActualisation(0)), 0)
        << "\"Mois précédent\": June, before the opening month";
    const struct {
        const char* name;
        QDate reference;
        int conges;
    } readmission[] = {
        {"June: the new period's days all wait", QDate(2026, 6, 30), 0},
        {"July opens the rights on the 4th", QDate(2026, 7, 1), 2},
        {"August", QDate(2026, 8, 31), 2},
        {"November: the last retention", QDate(2026, 11, 1), 2},
        {"December: the franchise is spent", QDate(2026, 12, 31), 0},
    };
    for (const auto& c : readmission)
        EXPECT_EQ(franchiseCongesPayesDuMois(c.reference), c.conges) << c.name;

    // A period that ends before its wait does: no franchise at all.
    sql("UPDATE periodes SET p_date_fin = '2026-07-02 00:00:00.000' WHERE p_id = 2;");
    EXPECT_EQ(franchiseCongesPayesDuMois(QDate(2026, 7, 5)), 0);

    // A first admission from 16/06, each month declared on the 5th of the next: June and July are two
    // months of the schedule, and November, the sixth, retains nothing.
    setPeriod(QDate(2026, 6, 16), QDate(2027, 6, 15), 10, 0);
    sql("UPDATE utilisateur SET u_periode_en_cours = 1;");
    const int firstAdmission[] = {2, 2, 2, 2, 2, 0};
    for (int i = 0; i < 6; ++i) {
        setToday(QDate(2026, 7, 5).addMonths(i));
        EXPECT_EQ(franchiseCongesPayesDuMois(dateReferenceActualisation(0)), firstAdmission[i]) << i;
    }
}

TEST_F(MonthlyFranchisesTest, ResultsDoNotDependOnTheTimeZone) {
    setPeriod(QDate(2015, 3, 15), QDate(2016, 3, 14), 10, 20);
    add({.debut = QDate(2015, 3, 20),
         .fin = QDate(2015, 3, 25),
         .heures = 10,
         .jours = 6,
         .datesTravaillees = "20/3/2015,21/3/2015,22/3/2015,23/3/2015,24/3/2015,25/3/2015"});
    const TimeZone farFromParis("Pacific/Kiritimati");
    // Just after midnight there, while it is still the day before in UTC and in Paris.
    clock.set(QDateTime(QDate(2015, 4, 10), QTime(0, 30)));
    EXPECT_EQ(dateReferenceActualisation(1), QDate(2015, 4, 10));
    EXPECT_EQ(dateReferenceActualisation(0), QDate(2015, 3, 10));
    EXPECT_EQ(joursIndemnisesDepuisDebutPeriode(), 26);
    EXPECT_EQ(dateFinDeDroits(), QDate(2015, 11, 12));
    EXPECT_EQ(franchiseCongesPayesDuMois(dateReferenceActualisation(1)), 2);
    EXPECT_EQ(franchiseSalairesDuMois(dateReferenceActualisation(0)), 3);
}

} // namespace
