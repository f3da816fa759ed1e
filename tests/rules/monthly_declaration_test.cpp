#include "rules/monthly_declaration.h"

#include "mainwindow/main_window.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/monthly_declaration_fill.h"
#include "platform/bounded_integer.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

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

// A new work file: no contract; today is 12/12/2026 unless a test moves the clock.
class MonthlyDeclarationPageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        ASSERT_EQ(
            Form1->DB.exec("INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (50, 'Scène & Cie');"),
            SQLITE_OK);
    }

    static void contract(const char* start, const char* end, int days) {
        const QString sql =
            QStringLiteral(
                "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_abattement, c_debut_contrat, "
                "c_fin_contrat, c_nbre_jours, c_nbre_heures, c_salaire_brut, c_type, c_effectue) VALUES "
                "(50, 1, 1, '%1 00:00:00.000', '%2 00:00:00.000', %3, %4, 100, 1, 1);")
                .arg(QString::fromLatin1(start), QString::fromLatin1(end))
                .arg(days)
                .arg(days * 8);
        ASSERT_EQ(Form1->DB.exec(sql), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    static void fill(int monthItem) {
        prepareGrillesPoleEmploi();
        Form1->cbActualisationMois->setCurrentIndex(monthItem);
        rempliPageActualisation();
    }
};

TEST_F(MonthlyDeclarationPageTest, ListsTheMonthsContractsAndItsTotals) {
    contract("2026-11-02", "2026-11-03", 2);
    contract("2026-11-30", "2026-11-30", 1);
    contract("2026-12-01", "2026-12-01", 1);
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 0;"), SQLITE_OK);
    fill(0);
    const Grid& list = *Form1->grilleActualisation;
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cell(1, 1), QStringLiteral("Scène &amp; Cie"));
    EXPECT_EQ(list.cell(2, 2), QStringLiteral("30/11/2026"));
    EXPECT_EQ(list.cell(6, 1), formatMoney(100));
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 0), QStringLiteral("01/11/2026"));
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 1), QStringLiteral("30/11/2026"));
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 3), QStringLiteral("3"));
    EXPECT_EQ(Form1->grilleAssedicHeures->cell(1, 6), QStringLiteral("24 h"));
    EXPECT_EQ(Form1->grilleAssedicMontants->cell(1, 0), formatMoney(200));
    EXPECT_EQ(Form1->listPETAsk->headerCaption(),
              "Pour estimer votre prochaine allocation, indiquez le taux journalier validé par Pôle Emploi.");
    EXPECT_TRUE(Form1->listPETAsk->list()->item(1)->isHidden()) << "not more than twelve contracts";

    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"), SQLITE_OK);
    fill(0);
    EXPECT_FALSE(Form1->lblPoleEmploiProchaineAllocation->text().isEmpty());
    EXPECT_TRUE(Form1->listPETAsk->list()->item(0)->text().startsWith("Ajouter "));

    for (int day = 1; day <= 12; ++day)
        contract(QString("2026-11-%1").arg(day + 10).toLatin1().constData(),
                 QString("2026-11-%1").arg(day + 10).toLatin1().constData(), 1);
    fill(0);
    EXPECT_FALSE(Form1->listPETAsk->list()->item(1)->isHidden()) << "fourteen contracts";
}

// Early on the first of a month the program's clock decides the month, whatever the database's.
TEST_F(MonthlyDeclarationPageTest, TheDeclaredMonthFollowsTheProgramsClock) {
    contract("2027-01-01", "2027-01-01", 1);
    fixedClock.set(QDateTime(QDate(2027, 1, 1), QTime(0, 30)));
    fill(1);
    EXPECT_EQ(Form1->grilleActualisation->cell(2, 1), QStringLiteral("01/01/2027"));
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 1), QStringLiteral("31/01/2027"));
    fill(0);
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 0), QStringLiteral("01/12/2026"));
    EXPECT_EQ(Form1->grilleActualisation->cell(2, 1), QString());
}

} // namespace
