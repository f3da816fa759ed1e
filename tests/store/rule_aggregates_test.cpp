#include "store/rule_aggregates.h"

#include "support/store_window_fixture.h"
#include "support/work_file_rows.h"

#include <QLabel>
#include <cmath>
#include <vector>

void PrintTo(const HeuresDuMois& entree, std::ostream* out) {
    *out << '(' << entree.annee << ", " << entree.mois << ", " << entree.heures << ')';
}

void PrintTo(const LigneTexteDroits& ligne, std::ostream* out) {
    PrintTo(ligne.texte, out);
    *out << (ligne.directe ? " direct" : " ") << ligne.couleur.name().toStdString();
}

namespace {

// The fixture's current period runs from 1 March 2023 to 29 February 2024; today is 17 May 2024.
// Employer 1 is approved; employer 3 is made non-approved below.
class RuleAggregatesTest : public StoreWindowFixture {
protected:
    void add(const ContractRow& row) { insertContract(db(), row); }
    void addSocialSecurity(const SocialSecurityRow& row) { insertSocialSecurityPeriod(db(), row); }
};

TEST_F(RuleAggregatesTest, PeriodStartAndExtendedEnd) {
    EXPECT_EQ(debutPeriodeEnCours(), QDate(2023, 3, 1));

    const struct {
        std::vector<SocialSecurityRow> periodes;
        QDate fin;
        int allongement;
        QString libelle;
    } cases[] = {
        {{}, QDate(2024, 2, 29), 0, "Aucun allongement."},
        // Both bounds count: a period starting on the last day extends the end.
        {{{QDate(2024, 2, 29), 10}}, QDate(2024, 3, 10), 10, "Allongement jusqu'au 10/03/2024"},
        {{{QDate(2023, 3, 1), 4}, {QDate(2023, 7, 14), 3}},
         QDate(2024, 3, 7),
         7,
         "Allongement jusqu'au 07/03/2024"},
        {{{QDate(2023, 2, 28), 10}, {QDate(2024, 3, 1), 10}}, QDate(2024, 2, 29), 0, "Aucun allongement."},
        {{{QDate(2023, 5, 2), -3}}, QDate(2024, 2, 29), -3, "Aucun allongement."},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM securitesociale;");
        for (const SocialSecurityRow& periode : c.periodes)
            addSocialSecurity(periode);
        window->allongementPeriodeDeReference = 99;
        window->lblTdbPeriodeAllongement->setText("avant");
        const std::optional<PeriodeAllongee> periode = calculeFinPeriodeEnCoursAllongee();
        ASSERT_TRUE(periode);
        EXPECT_EQ(periode->fin, c.fin);
        EXPECT_EQ(window->lblTdbPeriodeAllongement->text(), "avant"); // the reading touches no control
        EXPECT_EQ(finPeriodeEnCoursAllongee(), c.fin);
        EXPECT_EQ(window->allongementPeriodeDeReference, c.allongement);
        EXPECT_EQ(window->lblTdbPeriodeAllongement->text(), c.libelle);
    }
}

TEST_F(RuleAggregatesTest, PeriodBoundsAreTodayWithoutAReadablePeriod) {
    const QDate today = fixedNow.date();
    sql("UPDATE utilisateur SET u_periode_en_cours = 42;");
    EXPECT_EQ(debutPeriodeEnCours(), today);
    EXPECT_FALSE(calculeFinPeriodeEnCoursAllongee());

    sql("UPDATE utilisateur SET u_periode_en_cours = 2; UPDATE periodes SET p_date_fin = '' WHERE p_id = 2;");
    window->allongementPeriodeDeReference = 99;
    window->lblTdbPeriodeAllongement->setText("avant");
    EXPECT_EQ(finPeriodeEnCoursAllongee(), today);
    EXPECT_EQ(window->allongementPeriodeDeReference, 99);

    closeWorkFile();
    EXPECT_EQ(debutPeriodeEnCours(), today);
    EXPECT_EQ(finPeriodeEnCoursAllongee(), today);
    EXPECT_EQ(window->allongementPeriodeDeReference, 99);
    EXPECT_EQ(window->lblTdbPeriodeAllongement->text(), "avant");
}

TEST_F(RuleAggregatesTest, HoursPerJobAndKind) {
    sql("UPDATE employeurs SET e_conventionne = 0 WHERE e_id = 3;");
    const QDate in(2023, 6, 10);
    const QDate before(2022, 6, 10);
    add({.debut = in, .emploi = 1, .type = 1, .heures = 100});
    add({.debut = in, .emploi = 1, .type = 1, .heures = 20});
    add({.debut = in, .emploi = 1, .type = 2, .heures = 30, .employeur = 2});
    add({.debut = in, .emploi = 1, .type = 2, .heures = 10, .employeur = 3}); // non-approved
    add({.debut = in, .emploi = 1, .type = 3, .heures = 7});
    add({.debut = in, .emploi = 2, .type = 3, .heures = 40});
    add({.debut = in, .emploi = 3, .type = 1, .heures = 12});
    add({.debut = in, .emploi = 3, .type = 2, .heures = 9, .employeur = 3}); // non-approved only
    add({.debut = in, .emploi = 4, .type = 1, .heures = 500});
    add({.debut = in, .emploi = 5, .type = 100, .heures = 500});
    add({.debut = in, .emploi = 1, .type = 4, .heures = 500});
    add({.debut = in, .emploi = 2, .type = 1, .heures = 300, .effectue = 0});
    // Before the window: counted by kind in mode "contrats", never taken off as non-approved teaching.
    add({.debut = before, .emploi = 1, .type = 1, .heures = 50});
    add({.debut = before, .emploi = 1, .type = 2, .heures = 5, .employeur = 3});
    // Social-security days credited at five hours each; the last one is outside the window.
    addSocialSecurity({QDate(2023, 3, 1), 0, 2});
    addSocialSecurity({QDate(2024, 2, 29), 0, 1});
    addSocialSecurity({before, 0, 4});

    const QString done = QStringLiteral("(c_effectue=1)");
    const struct {
        const char* mode;
        TTableauHeures expected;
    } cases[] = {
        {"analyses", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"simulation", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"cumulDesHeures", {120, 30, 7, 0, 0, 40, 12, 0, 0, 15}},
        {"contrats", {170, 35, 7, 0, 0, 40, 12, 0, 0, 35}},
        {"autre", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heuresParEmploiEtType(c.mode, done, QDate(2023, 3, 1), QDate(2024, 2, 29)), c.expected)
            << c.mode;
        TTableauHeures out;
        out.fill(-1);
        heuresParEmploiEtType(c.mode, done, out, QDate(2023, 3, 1), QDate(2024, 2, 29));
        EXPECT_EQ(out, c.expected) << c.mode;
    }
    EXPECT_EQ(heuresParEmploiEtType("analyses", "(c_effectue=0)", QDate(2023, 3, 1), QDate(2024, 2, 29))[3],
              300);

    closeWorkFile();
    EXPECT_EQ(heuresParEmploiEtType("analyses", done, QDate(2023, 3, 1), QDate(2024, 2, 29)),
              TTableauHeures{});
}

TEST_F(RuleAggregatesTest, ExtensionDaysOfAWindow) {
    addSocialSecurity({QDate(2023, 3, 1), 5});
    addSocialSecurity({QDate(2023, 3, 31), 7});
    addSocialSecurity({QDate(2023, 4, 1), 100});
    EXPECT_EQ(calculeAllongementEnJours(QDate(2023, 3, 1), QDate(2023, 3, 31)), 12);
    EXPECT_EQ(calculeAllongementEnJours(QDate(2023, 3, 2), QDate(2023, 3, 30)), 0);
}

TEST_F(RuleAggregatesTest, SalaryExcessOverTheDailyCeiling) {
    sql("UPDATE employeurs SET e_conventionne = 0 WHERE e_id = 3;");
    const QDate june(2023, 6, 5);
    const QDate july(2023, 7, 5);
    const struct {
        const char* name;
        std::vector<ContractRow> contrats;
        double excedent;
    } cases[] = {
        {"above", {{.debut = june, .jours = 2, .salaireBrut = 1000}}, 202.8},
        {"exactly the ceiling", {{.debut = june, .jours = 2, .salaireBrut = 797.2}}, 0},
        {"below", {{.debut = june, .jours = 2, .salaireBrut = 700}}, 0},
        {"abated by 20 %", {{.debut = june, .jours = 2, .salaireBrut = 1250, .abattement = 2}}, 202.8},
        {"one group per month and employer",
         {{.debut = june, .jours = 1, .salaireBrut = 1000}, {.debut = june, .jours = 1, .salaireBrut = 100}},
         302.8},
        {"two employers",
         {{.debut = june, .jours = 1, .salaireBrut = 1000},
          {.debut = june, .jours = 1, .employeur = 2, .salaireBrut = 100}},
         601.4},
        {"two months",
         {{.debut = june, .jours = 1, .salaireBrut = 1000}, {.debut = july, .jours = 1, .salaireBrut = 1000}},
         1202.8},
        {"kinds", // teaching counts with approved employers only; kind 4 never
         {{.debut = june, .type = 2, .jours = 1, .salaireBrut = 500},
          {.debut = june, .type = 2, .jours = 1, .employeur = 3, .salaireBrut = 5000},
          {.debut = july, .type = 4, .jours = 1, .salaireBrut = 5000},
          {.debut = july, .type = 3, .jours = 1, .employeur = 2, .salaireBrut = 400}},
         102.8},
        {"planned contracts", {{.debut = june, .jours = 1, .effectue = 0, .salaireBrut = 1000}}, 0},
        {"outside the window", {{.debut = QDate(2023, 2, 28), .jours = 1, .salaireBrut = 1000}}, 0},
        {"no days", {{.debut = june, .jours = 0, .salaireBrut = 1000}}, 0},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        const double excedent = excedentSalairesPlafondJournalier({}, QDate(2023, 3, 1), QDate(2024, 2, 29));
        EXPECT_TRUE(std::isfinite(excedent)) << c.name;
        EXPECT_NEAR(excedent, c.excedent, 1e-9) << c.name;
    }

    sql("DELETE FROM contrats;");
    add({.debut = june, .jours = 1, .effectue = 0, .salaireBrut = 1000});
    EXPECT_NEAR(excedentSalairesPlafondJournalier("(c_effectue=0)", QDate(2023, 3, 1), QDate(2024, 2, 29)),
                601.4, 1e-9);
}

TEST_F(RuleAggregatesTest, KindOneHoursByMonth) {
    using Tally = std::vector<HeuresDuMois>;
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
    for (const auto& c : cases) {
        sql("DELETE FROM contrats;");
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        EXPECT_EQ(heuresPrestationsParMois(QDate(2023, 1, 1), QDate(2023, 12, 31)), c.expected) << c.name;
    }
}

TEST_F(RuleAggregatesTest, MonthlyCeilingWarnings) {
    const QColor bleu(0, 0, 255);
    const std::vector<HeuresDuMois> tally{{2008, 2, 209}, {2008, 3, 208}, {2007, 12, 300}};
    const std::vector<LigneTexteDroits> warnings{
        {"ATTENTION :", bleu},
        {"En février 2008, vous dépassez le plafond d'heures mensuelles (209 heures au lieu de 208 heures).",
         bleu},
        {"En décembre 2007, vous dépassez le plafond d'heures mensuelles (300 heures au lieu de 208 heures).",
         bleu},
        {"Notez que ce plafond peut être élevé jusqu'à 260 heures mensuelles par dérogation.", bleu},
        {"", QColor(), true},
    };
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
    for (const auto& c : cases) {
        const auto lines = avertissementsPlafondHeuresMensuelles(c.mode, c.tally, c.emploi, c.today);
        EXPECT_EQ(lines, c.warned ? warnings : std::vector<LigneTexteDroits>{}) << c.mode << ' ' << c.emploi;
    }
}

TEST_F(RuleAggregatesTest, MonthlyCeilingCheckOfTheWorkFile) {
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

    closeWorkFile();
    EXPECT_TRUE(lignesPlafondHeuresMensuelles("analyses", QDate(2008, 1, 1), QDate(2008, 12, 31)).empty());
}

} // namespace
