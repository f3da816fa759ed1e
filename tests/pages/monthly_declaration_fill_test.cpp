/*
 * Checks rempliPageActualisation, which fills the monthly declaration page for the month chosen in
 * cbActualisationMois. The page shows that month's contracts and its period, hours and amounts
 * grids. It also estimates the next allocation from the profile's validated daily rate and the
 * open rights, net of waiting days, franchise and ceiling. fill lays out the grids, picks the
 * month item and fills the page, in that order. Item 0 is the month before the clock's month and
 * item 1 the clock's own month: with the clock on 01/01/2027, item 1 gives January and item 0
 * December 2026.
 */
#include "pages/monthly_declaration_fill.h"

#include "mainwindow/main_window.h"
#include "pages/grid_layouts_benefits.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "store/text_helpers.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// A new work file: no contract; today is 12/12/2026 unless a test moves the clock.
class MonthlyDeclarationPageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        // The ampersand in the employer's name lets the list check that names are escaped in the
        // grid.
        ASSERT_EQ(
            Form1->DB.exec("INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (50, 'Scène & Cie');"),
            SQLITE_OK);
    }

    // Every contract has gross pay 100, eight hours per day, type 1 and is marked done. The number
    // of days sets the hours.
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

// Of the three contracts, the 2-day one from 2 November and the 1-day one on 30 November fall in
// November; the one on 1 December does not. That gives 3 days, 24 hours and 200 in pay, and two
// rows under the title.
TEST_F(MonthlyDeclarationPageTest, ListsTheMonthsContractsAndItsTotals) {
    contract("2026-11-02", "2026-11-03", 2);
    contract("2026-11-30", "2026-11-30", 1);
    contract("2026-12-01", "2026-12-01", 1);
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 0;"), SQLITE_OK);
    // With the validated rate at 0 the page asks for it instead of estimating.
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
    EXPECT_EQ(
        Form1->listPETAsk->headerCaption(),
        "Pour estimer votre prochaine allocation, indiquez le taux journalier validé par France Travail.");
    EXPECT_TRUE(Form1->listPETAsk->list()->item(0)->isHidden()) << "not more than twelve contracts";

    // Once a rate of 40 is set, the button offers to record the very amount shown as the estimate.
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"), SQLITE_OK);
    fill(0);
    const QString estimate = Form1->lblPoleEmploiProchaineAllocation->text();
    ASSERT_FALSE(estimate.isEmpty());
    EXPECT_EQ(Form1->bttnAssedicAjouterVersement->text(),
              "Ajouter " + formatMoney(texteVersReel(estimate)) + " à l'historique des versements");

    // Twelve one-day contracts on 11 to 22 November bring the month to fourteen contracts.
    for (int day = 1; day <= 12; ++day)
        contract(QString("2026-11-%1").arg(day + 10).toLatin1().constData(),
                 QString("2026-11-%1").arg(day + 10).toLatin1().constData(), 1);
    fill(0);
    EXPECT_FALSE(Form1->listPETAsk->list()->item(0)->isHidden()) << "fourteen contracts";
}

// Rights from 01/09/2026 with a 7-day wait: November is wholly open.
TEST_F(MonthlyDeclarationPageTest, OnlyAMonthWithOpenRightsAndARateHasAnEstimate) {
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"), SQLITE_OK);
    // November's 30 days of open rights at the rate of 40 give 1200.
    fill(0);
    EXPECT_EQ(Form1->listPETAsk->headerCaption(),
              "<P align=\"center\">Prochaine allocation mensuelle :<BR>" + formatMoney(1200) + "</P>");
    EXPECT_EQ(Form1->pnlNewAllocation->htmlText(), formatMoney(1200) + "<br>30 jours indemnisables × " +
                                                       formatMoney(40) +
                                                       " (taux journalier validé du profil)");
    EXPECT_EQ(texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text()), 1200);

    const auto expectNoEstimate = [](const QString& header) {
        EXPECT_EQ(Form1->listPETAsk->headerCaption(), header);
        EXPECT_TRUE(Form1->pnlNewAllocation->htmlText().isEmpty());
        EXPECT_TRUE(Form1->lblPoleEmploiProchaineAllocation->text().isEmpty());
        EXPECT_TRUE(Form1->pnlFranchises->isHidden());
        EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isHidden());
    };
    const QString noRights = "Aucun droit ouvert sur ce mois : pas d'allocation à estimer.";
    Form1->pnlFranchises->show();
    // With rights opening on 1 December, November has none, and no part of the estimate shows. The
    // franchise panel is shown first so the check sees the fill hide it.
    ASSERT_EQ(Form1->DB.exec("UPDATE periodes SET p_date_debut = '2026-12-01 00:00:00.000';"), SQLITE_OK);
    fill(0);
    expectNoEstimate(noRights);

    // Without rights the page gives the same message whether or not a rate is set.
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 0;"), SQLITE_OK);
    fill(0);
    expectNoEstimate(noRights);
    ASSERT_EQ(Form1->DB.exec("UPDATE periodes SET p_date_debut = '2026-09-01 00:00:00.000';"), SQLITE_OK);
    fill(0);
    expectNoEstimate("Pour estimer votre prochaine allocation, indiquez le taux journalier validé par France "
                     "Travail.");
    // Before April 2007 the reference daily salary is asked for too.
    ASSERT_EQ(Form1->DB.exec("UPDATE periodes SET p_date_debut = '2006-09-01 00:00:00.000';"), SQLITE_OK);
    fill(0);
    expectNoEstimate("Pour estimer votre prochaine allocation, indiquez le taux journalier et le salaire de "
                     "référence validés par France Travail.");

    // November's days of rights all wait: the page says until when.
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"
                             "UPDATE periodes SET p_date_debut = '2026-11-27 00:00:00.000';"),
              SQLITE_OK);
    fill(0);
    expectNoEstimate("Aucun jour indemnisable ce mois-ci : délai d'attente de 7 jours après l'ouverture des "
                     "droits le 27/11/2026.");
    ASSERT_EQ(Form1->DB.exec("UPDATE periodes SET p_date_debut = '2026-11-30 00:00:00.000', p_attente = 1;"),
              SQLITE_OK);
    fill(0);
    expectNoEstimate("Aucun jour indemnisable ce mois-ci : délai d'attente de 1 jour après l'ouverture des "
                     "droits le 30/11/2026.");
}

// Pay near the monthly ceiling: the estimate is cut, and the page says so under the amount.
TEST_F(MonthlyDeclarationPageTest, ACutByTheCeilingIsSaidUnderTheAmount) {
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"), SQLITE_OK);
    // One contract of 4400 in November: the estimate stays above 0 but below 30 × 40, and its text
    // repeats the capped amount.
    ASSERT_EQ(
        Form1->DB.exec("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_abattement, c_debut_contrat, "
                       "c_fin_contrat, c_nbre_jours, c_nbre_heures, c_salaire_brut, c_type, c_effectue) "
                       "VALUES (50, 1, 1, '2026-11-02 00:00:00.000', '2026-11-02 00:00:00.000', 1, 0, "
                       "4400, 1, 1);"),
        SQLITE_OK);
    fill(0);
    const double amount = texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text());
    ASSERT_GT(amount, 0);
    ASSERT_LT(amount, 30 * 40);
    EXPECT_EQ(Form1->pnlNewAllocation->htmlText(),
              formatMoney(amount) + "<br>30 jours indemnisables × " + formatMoney(40) +
                  " (taux journalier validé du profil), plafonnée à " + formatMoney(amount) +
                  " (cumul allocation et salaires)");
    EXPECT_FALSE(Form1->bttnAssedicAjouterVersement->isHidden());

    // Pay above the ceiling leaves nothing to pay: the estimate says how, and offers nothing to record.
    ASSERT_EQ(Form1->DB.exec("UPDATE contrats SET c_salaire_brut = 6000;"), SQLITE_OK);
    fill(0);
    EXPECT_EQ(Form1->pnlNewAllocation->htmlText(), formatMoney(0) + "<br>30 jours indemnisables × " +
                                                       formatMoney(40) +
                                                       " (taux journalier validé du profil), plafonnée à " +
                                                       formatMoney(0) + " (cumul allocation et salaires)");
    EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isHidden());
}

// The current period's rights run to its end extended by the social-security periods inside it.
TEST_F(MonthlyDeclarationPageTest, TheCurrentPeriodCountsToItsExtendedEnd) {
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 40;"), SQLITE_OK);
    // A period ending on 10 November gives 10 days at 40, that is 400.
    ASSERT_EQ(Form1->DB.exec("UPDATE periodes SET p_date_fin = '2026-11-10 00:00:00.000';"), SQLITE_OK);
    fill(0);
    EXPECT_EQ(texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text()), 10 * 40);
    // The 30-day social-security period inside the period pushes its end past November, so the
    // whole month counts: 30 × 40.
    ASSERT_EQ(Form1->DB.exec("INSERT INTO securitesociale (ss_debut, ss_fin, ss_incidence_periode) VALUES "
                             "('2026-10-01 00:00:00.000', '2026-10-30 00:00:00.000', 30);"),
              SQLITE_OK);
    fill(0);
    EXPECT_EQ(texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text()), 30 * 40);
}

// Readmission: rights to 15/06/2026, then from 27/06/2026 after a 7-day wait with a 10-day paid-leave
// franchise. June is paid by the first period alone; the franchise starts in July, when the new rights open.
TEST_F(MonthlyDeclarationPageTest, AReadmissionRetainsTheFranchiseFromTheMonthItsRightsOpen) {
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 50, u_periode_en_cours = 2;"
                             "UPDATE periodes SET p_date_debut = '2025-06-16 00:00:00.000', "
                             "p_date_fin = '2026-06-15 00:00:00.000';"
                             "INSERT INTO periodes (p_id, p_date_debut, p_date_fin, p_libelle, p_conges, "
                             "p_attente) VALUES (2, '2026-06-27 00:00:00.000', '2027-06-26 00:00:00.000', "
                             "'Réadmission', 10, 7);"),
              SQLITE_OK);
    // With the clock on 5/7/2026, item 0 is June and item 1 is July. June gives 15 days from the
    // first period alone, without a franchise. July gives 26 days with the franchise panel shown.
    fixedClock.set(QDateTime(QDate(2026, 7, 5), QTime(12, 0)));
    const struct {
        int item;
        int days;
        bool franchise;
    } cases[] = {{0, 15, false}, {1, 26, true}};
    for (const auto& c : cases) {
        fill(c.item);
        EXPECT_EQ(texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text()), c.days * 50) << c.item;
        EXPECT_TRUE(
            Form1->pnlNewAllocation->htmlText().contains(QString("%1 jours indemnisables").arg(c.days)))
            << c.item;
        EXPECT_EQ(Form1->pnlFranchises->isHidden(), !c.franchise) << c.item;
    }
    // The panel holds what the last fill, for July, put there.
    EXPECT_EQ(Form1->pnlFranchises->htmlText(), "Congés Payés : 2<br>Salaires : 0");
}

// A current period whose end does not read keeps its rights open through the declared month.
TEST_F(MonthlyDeclarationPageTest, ACurrentPeriodWithoutAReadableEndCoversTheWholeMonth) {
    ASSERT_EQ(Form1->DB.exec("UPDATE utilisateur SET u_taux_valide = 50;"
                             "UPDATE periodes SET p_date_debut = '2026-01-01 00:00:00.000', "
                             "p_date_fin = 'inconnue';"),
              SQLITE_OK);
    // With the clock in July, item 1 is July: its 31 days at 50 give 1550.
    fixedClock.set(QDateTime(QDate(2026, 7, 15), QTime(12, 0)));
    fill(1);
    EXPECT_EQ(texteVersReel(Form1->lblPoleEmploiProchaineAllocation->text()), 31 * 50);
}

// Early on the first of a month the program's clock decides the month, whatever the database's.
TEST_F(MonthlyDeclarationPageTest, TheDeclaredMonthFollowsTheProgramsClock) {
    contract("2027-01-01", "2027-01-01", 1);
    // Half an hour into 1 January 2027 on the fixed clock, item 1 must already be January.
    fixedClock.set(QDateTime(QDate(2027, 1, 1), QTime(0, 30)));
    fill(1);
    EXPECT_EQ(Form1->grilleActualisation->cell(2, 1), QStringLiteral("01/01/2027"));
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 1), QStringLiteral("31/01/2027"));
    fill(0);
    EXPECT_EQ(Form1->grilleAssedicPeriode->cell(1, 0), QStringLiteral("01/12/2026"));
    // December 2026 lists no contract, so the row that held January's contract is empty.
    EXPECT_EQ(Form1->grilleActualisation->cell(2, 1), QString());
}

} // namespace
