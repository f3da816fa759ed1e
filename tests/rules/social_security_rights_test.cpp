/*
 * Checks how social-security rights are derived from contracts. bornesDroitsSecuriteSociale gives
 * the start of each window for a check date V. sommesDroitsSecuriteSociale totals the hours and
 * pay of done contracts over those windows, plus today's year and quarter. droitsSecuriteSociale
 * turns those sums into yes/no answers using the conditions in force at V. Today is passed
 * explicitly as 17/05/2024 with a period start, and each table case rebuilds the contracts table
 * so that no case sees another case's rows.
 */
#include "rules/social_security_rights.h"

#include "store/variables.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

namespace {

class SocialSecurityRights : public RulesFixture {
protected:
    // The answers at V with only these contracts in the file; today 17/05/2024, the period from
    // 01/03/2023.
    DroitsSecuriteSociale droitsWith(const QDate& v, const std::vector<ContractRow>& contracts) {
        // Emptying the contracts first keeps a case from seeing the rows added by the case before
        // it.
        sql("DELETE FROM contrats;");
        for (const ContractRow& contract : contracts)
            add(contract);
        // The same V goes to both calls: the sums are windowed on V, and the answers pick the
        // conditions in force at V.
        return droitsSecuriteSociale(sommesDroitsSecuriteSociale(v, QDate(2024, 5, 17), QDate(2023, 3, 1)),
                                     v);
    }

    // shortIllness is checked against both the short-illness answer and the maternity/paternity
    // answer, since the cases expect them to agree.
    struct Expected {
        bool medical, shortIllness, longIllness;
    };
    static void expectAnswers(const DroitsSecuriteSociale& droits, Expected expected, const char* name) {
        EXPECT_EQ(droits.fraisMedicaux, expected.medical) << name;
        EXPECT_EQ(droits.maladieJusqua6Mois, expected.shortIllness) << name;
        EXPECT_EQ(droits.materniteOuPaternite, expected.shortIllness) << name;
        EXPECT_EQ(droits.maladiePlusDe6Mois, expected.longIllness) << name;
    }
};

// The database's month arithmetic: a month back from 31 March is 3 March, one day more the 4th.
TEST_F(SocialSecurityRights, WindowStartsComeFromTheDatabasesDateArithmetic) {
    // The 31/03/2021 row shows a month back landing on 03/03, because 31 February overflows, and
    // the day after that is 04/03. The 15/05/2021 row shows the plain pattern: the day after the
    // same date 1, 3, 6 and 12 months back (16/04, 16/02, 16/11, 16/05), a 365-day window from
    // 15/05/2020, and the first three months of it ending 14/08/2020.
    const struct {
        QDate v;
        BornesDroitsSecuriteSociale bounds;
    } cases[] = {
        {{2021, 3, 31},
         {"2021-03-01", "2021-03-04", "2021-01-01", "2020-10-02", "2020-04-01", "2020-03-31", "2020-06-30"}},
        {{2021, 5, 15},
         {"2021-05-01", "2021-04-16", "2021-02-16", "2020-11-16", "2020-05-16", "2020-05-15", "2020-08-14"}},
    };
    // The seven bounds are compared as one list, so a mismatch prints every field side by side.
    const auto texts = [](const BornesDroitsSecuriteSociale& b) {
        return QStringList{b.debutMois,           b.moisDeDateADate,
                           b.troisMois,           b.sixMois,
                           b.douzeMois,           b.troisCentSoixanteCinqJours,
                           b.finPremiersTroisMois};
    };
    for (const auto& c : cases) {
        const QStringList got = texts(bornesDroitsSecuriteSociale(c.v));
        const QStringList expected = texts(c.bounds);
        EXPECT_EQ(got, expected) << c.v.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(SocialSecurityRights, WindowsIncludeTheirBoundsAndCountDoneContractsOnly) {
    // Today is 17/05/2024.
    add({.debut = QDate(2021, 3, 4), .heures = 10, .salaireBrut = 100});
    // This contract falls before the month-to-month start (04/03) but inside the calendar month,
    // so it separates the two windows.
    add({.debut = QDate(2021, 3, 3), .heures = 20, .salaireBrut = 200});
    // This contract is inside every window but has effectue = 0, so none of its 40 h or 400 of pay
    // is counted.
    add({.debut = QDate(2021, 3, 31), .heures = 40, .effectue = 0, .salaireBrut = 400});
    add({.debut = QDate(2021, 1, 1), .heures = 80});
    add({.debut = QDate(2020, 3, 31), .heures = 160});
    add({.debut = QDate(2020, 4, 1), .heures = 320, .salaireBrut = 1000});
    add({.debut = QDate(2024, 1, 1), .heures = 5, .salaireBrut = 50});
    add({.debut = QDate(2024, 5, 17), .heures = 6, .salaireBrut = 60});
    add({.debut = QDate(2024, 5, 18), .heures = 7, .salaireBrut = 70});

    // With V at 31/03/2021, the calendar month gives 10 + 20 = 30 h. The month-to-month window
    // starts at its bound 04/03 and gives only 10 h. Three months from 01/01 give 10 + 20 + 80 =
    // 110 h. The 365 days from 31/03/2020 give 110 + 160 + 320 = 590 h, and twelve months of pay
    // from 01/04/2020 give 100 + 200 + 1000 = 1300.
    const SommesDroitsSecuriteSociale s =
        sommesDroitsSecuriteSociale(QDate(2021, 3, 31), QDate(2024, 5, 17), QDate(2023, 3, 1));
    EXPECT_EQ(s.heuresMoisCivil, 30);
    EXPECT_EQ(s.salairesMoisCivil, 300);
    EXPECT_EQ(s.heuresMoisDeDateADate, 10);
    EXPECT_EQ(s.salairesMoisDeDateADate, 100);
    EXPECT_EQ(s.heures3Mois, 110);
    EXPECT_EQ(s.heures365Jours, 590);
    EXPECT_EQ(s.salaires12Mois, 1300);
    // The 2024 contracts of 01/01 and 17/05 give 5 + 6 h, while 18/05 is after today and left out.
    EXPECT_EQ(s.heuresAnnee, 11); // 1 January to today of today's year, whatever V
    EXPECT_EQ(s.salairesAnnee, 110);
    EXPECT_EQ(s.heuresTrimestre, 0); // the quarter lies in today's year, after V
    // Nine contracts were added and only the one with effectue = 0 is missing from the count, so
    // later-than-today contracts still count as done.
    EXPECT_EQ(s.contratsEffectues, 8);
}

// With V at 15/05/2024, the contract of 01/04/2024 counts and the one of 31/03/2024 does not. Even
// the 2021 contract dated 01/04 counts in neither call, because the quarter is not taken from V's
// year.
TEST_F(SocialSecurityRights, QuarterStartsInTodaysYear) {
    add({.debut = QDate(2024, 3, 31), .heures = 100});
    add({.debut = QDate(2024, 4, 1), .heures = 200});
    add({.debut = QDate(2021, 4, 1), .heures = 400});
    EXPECT_EQ(sommesDroitsSecuriteSociale(QDate(2024, 5, 15), QDate(2024, 5, 17), QDate(2023, 3, 1))
                  .heuresTrimestre,
              200);
    EXPECT_EQ(sommesDroitsSecuriteSociale(QDate(2021, 5, 15), QDate(2024, 5, 17), QDate(2023, 3, 1))
                  .heuresTrimestre,
              0);
}

// A check in 2014 with little pay: only hours decide.
TEST_F(SocialSecurityRights, HourConditionsAreAtLeast) {
    const QDate v(2014, 6, 20);
    // At V = 20/06/2014 the three-month window starts 21/03/2014. The 365 days start 20/06/2013,
    // and their first three months end on 19/09/2013. That is why 199 + 601 h with the second
    // contract dated 20/09 fails while 200 + 600 h passes.
    const struct {
        const char* name;
        std::vector<ContractRow> contracts;
        Expected expected;
    } cases[] = {
        {"59 h in the month",
         {{.debut = QDate(2014, 6, 5), .heures = 59, .salaireBrut = 10}},
         {false, false, false}},
        {"60 h in the month",
         {{.debut = QDate(2014, 6, 5), .heures = 60, .salaireBrut = 10}},
         {true, false, false}},
        {"199 h in 3 months",
         {{.debut = QDate(2014, 3, 21), .heures = 199, .salaireBrut = 10}},
         {false, false, false}},
        {"200 h in 3 months",
         {{.debut = QDate(2014, 3, 21), .heures = 200, .salaireBrut = 10}},
         {false, true, false}},
        // Beyond 6 months, 200 of the 800 h lie in the first 3 months of the 365 days, not the last.
        {"800 h in 365 days, 650 in the first 3 months, 150 in the last 3",
         {{.debut = QDate(2013, 6, 20), .heures = 650, .salaireBrut = 10},
          {.debut = QDate(2014, 5, 1), .heures = 150, .salaireBrut = 10}},
         {false, false, true}},
        {"800 h in 365 days, 199 in the first 3 months",
         {{.debut = QDate(2013, 9, 19), .heures = 199, .salaireBrut = 10},
          {.debut = QDate(2013, 9, 20), .heures = 601, .salaireBrut = 10}},
         {false, false, false}},
        {"800 h in 365 days, 200 in the first 3 months",
         {{.debut = QDate(2013, 9, 19), .heures = 200, .salaireBrut = 10},
          {.debut = QDate(2013, 9, 20), .heures = 600, .salaireBrut = 10}},
         {false, false, true}},
        {"800 h in 365 days, 200 in 3 months",
         {{.debut = QDate(2013, 6, 20), .heures = 600, .salaireBrut = 10},
          {.debut = QDate(2014, 5, 1), .heures = 200, .salaireBrut = 10}},
         {false, true, true}},
    };
    for (const auto& c : cases) {
        const DroitsSecuriteSociale droits = droitsWith(v, c.contracts);
        expectAnswers(droits, c.expected, c.name);
        // Work accidents and occupational disease come out true in every case, even with too few
        // hours.
        EXPECT_TRUE(droits.accidentDuTravail && droits.maladieProfessionnelle) << c.name;
    }
}

// The conditions in force at V: 150 h over 3 months and 600 h over 365 days from 1 February 2015, medical
// costs without condition from 2016.
TEST_F(SocialSecurityRights, ConditionsFollowTheDateChecked) {
    // On 31/01/2015, 150 h in three months is not enough, but from 01/02/2015 it is. In 2024, 149
    // h still falls short. 600 h in 365 days opens the long illness only from 01/02/2015. A
    // contract with effectue = 0 gives nothing on 31/12/2015 yet still has medical costs from
    // 01/01/2016.
    const struct {
        const char* name;
        QDate v;
        ContractRow contract;
        Expected expected;
    } cases[] = {
        {"150 h on 31/01/2015",
         {2015, 1, 31},
         {.debut = QDate(2015, 1, 2), .heures = 150},
         {true, false, false}},
        {"150 h on 01/02/2015",
         {2015, 2, 1},
         {.debut = QDate(2015, 1, 2), .heures = 150},
         {true, true, false}},
        {"149 h in 2024", {2024, 3, 1}, {.debut = QDate(2024, 1, 2), .heures = 149}, {true, false, false}},
        {"600 h on 31/01/2015",
         {2015, 1, 31},
         {.debut = QDate(2014, 6, 1), .heures = 600},
         {false, false, false}},
        {"600 h on 01/02/2015",
         {2015, 2, 1},
         {.debut = QDate(2014, 6, 1), .heures = 600},
         {false, false, true}},
        {"599 h in 365 days in 2024",
         {2024, 3, 1},
         {.debut = QDate(2023, 6, 1), .heures = 599},
         {true, false, false}},
        {"nothing done on 31/12/2015",
         {2015, 12, 31},
         {.debut = QDate(2015, 12, 1), .heures = 500, .effectue = 0},
         {false, false, false}},
        {"nothing done on 01/01/2016",
         {2016, 1, 1},
         {.debut = QDate(2015, 12, 1), .heures = 500, .effectue = 0},
         {true, false, false}},
    };
    for (const auto& c : cases)
        expectAnswers(droitsWith(c.v, {c.contract}), c.expected, c.name);
}

// Up to 30 December 2023: 1,015 minimum wages of pay from 1 July 2023 on, not over 12 months; beyond 6
// months, 2,030 over the 12 months from 31 December 2022.
TEST_F(SocialSecurityRights, PayWindowsAreSixMonthsShortAndTwelveLong) {
    // The minimum wage of 11.52 is read from the period's last contract, dated 20/12/2023. Short
    // illness needs 1015 × 11.52 = 11692.80 of pay from 01/07/2023, and a cent less fails. Long
    // illness needs 2030 × 11.52 = 23385.60 from 31/12/2022, so a contract starting a day earlier
    // does not count.
    setPeriod(QDate(2023, 1, 1), QDate(2024, 12, 31));
    const QDate v(2023, 12, 30);
    const double smic = 11.52;
    const struct {
        QDate start;
        double pay;
        bool shortIllness, longIllness;
    } cases[] = {
        {{2023, 7, 1}, 1015 * smic, true, false},         {{2023, 6, 30}, 1015 * smic, false, false},
        {{2022, 12, 31}, 2030 * smic, false, true},       {{2022, 12, 30}, 2030 * smic, false, false},
        {{2023, 7, 1}, 1015 * smic - 0.01, false, false},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        // A single hour keeps the hour conditions out of reach, so only pay can open the rights.
        add({.debut = c.start, .fin = QDate(2023, 12, 20), .heures = 1, .salaireBrut = c.pay});
        add({.debut = QDate(2023, 12, 20)}); // the period's last contract, for the minimum wage
        const SommesDroitsSecuriteSociale sums =
            sommesDroitsSecuriteSociale(v, QDate(2024, 5, 17), QDate(2023, 1, 1));
        // The case stops here if the minimum wage is not read, since every pay comparison below
        // depends on it.
        ASSERT_EQ(sums.smic, smic);
        const DroitsSecuriteSociale droits = droitsSecuriteSociale(sums, v);
        const std::string at = c.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(droits.maladieJusqua6Mois, c.shortIllness) << at;
        EXPECT_EQ(droits.materniteOuPaternite, c.shortIllness) << at;
        EXPECT_EQ(droits.maladiePlusDe6Mois, c.longIllness) << at;
    }
}

// The minimum wage is the one in force when the period's last done contract ended, not at V.
TEST_F(SocialSecurityRights, PayConditionUsesTheMinimumWageAtTheLastContractsEnd) {
    // The 10100 of pay clears 1015 × 9.88 = 10028.20 when the contract ends 31/12/2018. It falls
    // short of 1015 × 10.03 = 10180.45 when the contract ends 01/01/2019, even though V is the
    // same in both cases.
    setPeriod(QDate(2018, 1, 1), QDate(2019, 12, 31));
    const QDate v(2019, 1, 15);
    const struct {
        QDate end;
        double smic;
        bool shortIllness;
    } cases[] = {{{2018, 12, 31}, 9.88, true}, {{2019, 1, 1}, 10.03, false}};
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        add({.debut = QDate(2018, 12, 1), .fin = c.end, .heures = 10, .salaireBrut = 10100});
        add({.debut = QDate(2017, 12, 1), .fin = QDate(2020, 6, 1), .heures = 1});
        const SommesDroitsSecuriteSociale sums =
            sommesDroitsSecuriteSociale(v, QDate(2024, 5, 17), QDate(2018, 1, 1));
        EXPECT_EQ(sums.smic, c.smic);
        EXPECT_EQ(droitsSecuriteSociale(sums, v).maladieJusqua6Mois, c.shortIllness) << c.smic;
    }
}

} // namespace
