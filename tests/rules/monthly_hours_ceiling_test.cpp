/*
 * Tests three things: the per-month tally of hours from kind 1 contracts, the ceiling warnings
 * built from such a tally, and how those warnings reach the rights text in each mode. Each case
 * empties the contrats table and inserts its own rows into the fixture's work file. It then
 * compares the result with an expected vector. The PrintTo overloads let googletest show readable
 * values when those comparisons fail.
 */
#include "rules/monthly_hours_ceiling.h"

#include "rules/rights_text.h"
#include "support/rules_fixture.h"

#include <ostream>
#include <vector>

// Prints a tally entry as (year, month, hours), so a failing EXPECT_EQ on tallies names the month
// that differs.
void PrintTo(const HeuresDuMois& entree, std::ostream* out) {
    *out << '(' << entree.annee << ", " << entree.mois << ", " << entree.heures << ')';
}

// Prints the quoted text, " direct " when the line is direct, then the colour as QColor::name
// gives it.
void PrintTo(const LigneTexteDroits& ligne, std::ostream* out) {
    *out << '"' << ligne.texte.toStdString() << '"' << (ligne.directe ? " direct " : " ")
         << ligne.couleur.name().toStdString();
}

namespace {

// The fixture's current period runs from 1 March 2023 to 29 February 2024.
using MonthlyHoursCeiling = RulesFixture;

// A contract over two months is split where its day list drops, as from 31 to 1. For
// "28,29,30,31,1,2" with 48 hours over 6 days, that is 8 hours a day: 4 days give October 32 and 2
// days give November 16. Hours per day round half to even, so 12.5 gives 12 and 13.5 gives 14.
TEST_F(MonthlyHoursCeiling, KindOneHoursByMonth) {
    using Tally = std::vector<HeuresDuMois>;
    // Each case holds the rows to insert and the full tally expected for 2023, one entry per month
    // in month order.
    const struct {
        const char* name;
        std::vector<ContractRow> contrats;
        Tally expected;
    } cases[] = {
        {"split at the first drop",
         {{.debut = QDate(2023, 10, 28),
           .fin = QDate(2023, 11, 2),
           .heures = 48,
           .jours = 6,
           .listeDates = "28,29,30,31,1,2"}},
         {{2023, 10, 32}, {2023, 11, 16}}},
        {"12.5 hours a day round to 12",
         {{.debut = QDate(2023, 6, 30),
           .fin = QDate(2023, 7, 1),
           .heures = 25,
           .jours = 2,
           .listeDates = "30,1"}},
         {{2023, 6, 12}, {2023, 7, 12}}},
        {"13.5 hours a day round to 14",
         {{.debut = QDate(2023, 6, 30),
           .fin = QDate(2023, 7, 1),
           .heures = 27,
           .jours = 2,
           .listeDates = "30,1"}},
         {{2023, 6, 14}, {2023, 7, 14}}},
        {"December into January",
         {{.debut = QDate(2023, 12, 31),
           .fin = QDate(2024, 1, 1),
           .heures = 20,
           .jours = 2,
           .listeDates = "31,1"}},
         {{2023, 12, 10}, {2024, 1, 10}}},
        {"one-month contracts first, then the split ones added to them",
         {{.debut = QDate(2023, 11, 30),
           .fin = QDate(2023, 12, 1),
           .heures = 16,
           .jours = 2,
           .listeDates = "30,1"},
          {.debut = QDate(2023, 12, 5), .heures = 100},
          {.debut = QDate(2023, 11, 6), .heures = 50},
          {.debut = QDate(2023, 11, 7), .heures = 5}},
         {{2023, 11, 63}, {2023, 12, 108}}},
        {"a list without a drop stays in the start month",
         {{.debut = QDate(2023, 6, 28),
           .fin = QDate(2023, 7, 3),
           .heures = 30,
           .jours = 3,
           .listeDates = "28,29,30"}},
         {{2023, 6, 30}, {2023, 7, 0}}},
        {"more than two months go to the next one",
         {{.debut = QDate(2023, 6, 30),
           .fin = QDate(2023, 8, 1),
           .heures = 30,
           .jours = 3,
           .listeDates = "30,1,1"}},
         {{2023, 6, 10}, {2023, 7, 20}}},
        {"an empty list gives two zero parts",
         {{.debut = QDate(2023, 6, 30), .fin = QDate(2023, 7, 1), .heures = 30, .jours = 3}},
         {{2023, 6, 0}, {2023, 7, 0}}},
        {"items that are not numbers are skipped",
         {{.debut = QDate(2023, 6, 29),
           .fin = QDate(2023, 7, 1),
           .heures = 30,
           .jours = 3,
           .listeDates = "29, x,30,,1"}},
         {{2023, 6, 20}, {2023, 7, 10}}},
        {"a split contract without days adds nothing",
         {{.debut = QDate(2023, 6, 30),
           .fin = QDate(2023, 7, 1),
           .heures = 30,
           .jours = 0,
           .listeDates = "30,1"}},
         {}},
        {"month numbers only: January to January is one month",
         {{.debut = QDate(2023, 1, 20), .fin = QDate(2024, 1, 5), .heures = 70}},
         {{2023, 1, 70}}},
        {"every job and done state, kind 1 only",
         {{.debut = QDate(2023, 6, 1), .emploi = 3, .heures = 10, .effectue = 0},
          {.debut = QDate(2023, 6, 2), .type = 2, .heures = 400},
          {.debut = QDate(2023, 6, 3), .type = 3, .heures = 400}},
         {{2023, 6, 10}}},
    };
    // In the mixed case, November's 50 and 5 come to 55, and the split contract adds 8 hours (16
    // over 2 days) to give 63. December's 100 plus 8 gives 108.
    for (const auto& c : cases) {
        // Emptying the table first keeps each case's tally free of the contracts inserted by
        // earlier cases.
        sql("DELETE FROM contrats;");
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        // The "30,1,1" case shows that every day after the first drop counts for the second month:
        // 10 hours stay in June and 20 go to July.
        EXPECT_EQ(heuresPrestationsParMois(QDate(2023, 1, 1), QDate(2023, 12, 31)), c.expected) << c.name;
    }
}

// February's 209 hours exceed 208, so it is warned; March's 208 equal the ceiling and are not.
// Warnings appear only for Technicien and Ouvrier, only in the analyses and simulation modes, and
// only up to the last day; none appear when no month goes above 208.
TEST_F(MonthlyHoursCeiling, MonthlyCeilingWarnings) {
    const QColor bleu(0, 0, 255);
    const std::vector<HeuresDuMois> tally{{2008, 2, 209}, {2008, 3, 208}, {2007, 12, 300}};
    // Expected lines: a header, one line per month over 208 in the order of the tally (February
    // before December, not sorted by date), a note, then a blank direct line with a default
    // colour.
    const std::vector<LigneTexteDroits> warnings{
        {"ATTENTION :", bleu},
        {"En février 2008, vous dépassez le plafond d'heures mensuelles (209 heures au lieu de 208 heures).",
         bleu},
        {"En décembre 2007, vous dépassez le plafond d'heures mensuelles (300 heures au lieu de 208 heures).",
         bleu},
        {"Notez que ce plafond peut être élevé jusqu'à 260 heures mensuelles par dérogation.", bleu},
        {"", QColor(), true},
    };
    // The last day that still warns: a day later, the same tally gives no lines.
    const QDate lastDay(2009, 2, 18);
    const struct {
        const char* mode;
        const char* emploi;
        QDate today;
        std::vector<HeuresDuMois> tally;
        bool warned;
    } cases[] = {
        {"analyses", "Technicien", lastDay, tally, true},
        {"simulation", "Ouvrier", QDate(2008, 1, 1), tally, true},
        {"analyses", "Artiste", lastDay, tally, false},
        {"analyses", "Régime Général", lastDay, tally, false},
        {"analyses", "Technicien", lastDay.addDays(1), tally, false},
        {"contrats", "Technicien", lastDay, tally, false},
        {"analyses", "Technicien", lastDay, {{2008, 3, 208}}, false},
    };
    // The mode and job are passed as text, and the day as an argument, so no work file is read
    // here.
    for (const auto& c : cases) {
        const auto lines = avertissementsPlafondHeuresMensuelles(c.mode, c.tally, c.emploi, c.today);
        EXPECT_EQ(lines, c.warned ? warnings : std::vector<LigneTexteDroits>{}) << c.mode << ' ' << c.emploi;
    }
}

// The split contract gives 10 hours a day: January 20 and February 20. Adding 189 in February
// makes 209, over 208, while January stays under the ceiling. The four lines are the header,
// February's warning, the note and the blank line.
TEST_F(MonthlyHoursCeiling, MonthlyCeilingCheckOfTheWorkFile) {
    clock.set(QDateTime(QDate(2008, 6, 1), QTime(9, 0)));
    sql("UPDATE utilisateur SET u_emploi_id = 3;");
    insertContract(db(), {.debut = QDate(2008, 1, 30),
                          .fin = QDate(2008, 2, 2),
                          .heures = 40,
                          .jours = 4,
                          .listeDates = "30,31,1,2"});
    insertContract(db(), {.debut = QDate(2008, 2, 10), .heures = 189});
    const auto lines = lignesPlafondHeuresMensuelles("analyses", QDate(2008, 1, 1), QDate(2008, 12, 31));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[1].texte,
        "En février 2008, vous dépassez le plafond d'heures mensuelles (209 heures au lieu de 208 heures).");

    // Once the work file is closed, the same call returns no lines instead of failing.
    closeWorkFile();
    EXPECT_TRUE(lignesPlafondHeuresMensuelles("analyses", QDate(2008, 1, 1), QDate(2008, 12, 31)).empty());
}

// Same warnings as steps of the rights text, built with ligneAssedic and closed by ligneDirecte.
// The contrats mode adds no step.
TEST_F(MonthlyHoursCeiling, WarningsReachTheRightsTextOnlyInTheRuleModes) {
    setToday(QDate(2008, 6, 1));
    setJob(3);
    add({.debut = QDate(2008, 2, 10), .heures = 209});
    const QColor bleu(0, 0, 255);
    const std::vector<EtapeTexteDroits> avertissements{
        ligneAssedic(bleu, "ATTENTION :"),
        ligneAssedic(bleu,
                     "En février 2008, vous dépassez le plafond d'heures mensuelles (209 heures au lieu "
                     "de 208 heures)."),
        ligneAssedic(bleu,
                     "Notez que ce plafond peut être élevé jusqu'à 260 heures mensuelles par dérogation."),
        ligneDirecte(),
    };
    const struct {
        const char* mode;
        bool averti;
    } cases[] = {{"analyses", true}, {"simulation", true}, {"contrats", false}};
    for (const auto& c : cases)
        EXPECT_EQ(verifiePlafondHeuresMensuelles(c.mode, QDate(2008, 1, 1), QDate(2008, 12, 31)),
                  c.averti ? avertissements : std::vector<EtapeTexteDroits>{})
            << c.mode;
}

} // namespace
