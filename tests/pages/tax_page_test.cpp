/*
 * Tests how the tax page fills from the work file. Choosing an item of cbFiscalitePeriode and
 * calling its change handler refills the contract list, the statistics column, the per-employer
 * totals and pie, the rights and mileage grid, the micro-enterprise grid and the charges panel.
 * Tax-year items select contracts by paid-in year. "Période définie" selects by start and end
 * between dates stored as preferred period dates. Settings change rounding, sort and the initial
 * item. The micro-enterprise helpers are also called directly with a DemandeFiscalite.
 */
#include "pages/tax_page_fill.h"

#include "mainwindow/main_window.h"
#include "platform/bounded_integer.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "rules/micro_enterprise.h"
#include "rules/mileage_allowance.h"
#include "rules/tax_figures.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QDateEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <limits>

// The tax page over a work file whose profile has the default vehicle (a car, power never chosen) and
// micro-enterprise profile (category 1, activity 1, no option, no local rates); today is 12/12/2026.
//
//  start       end         kind paid in  net      c_pas employer
//  01/02/2025  02/02/2025  1    2025     10.49          Opéra (3)
//  10/03/2025  10/03/2025  1    2025     10.50          Salle <A> & "B" (2)
//  15/12/2025  20/12/2025  1    2026     300            Salle <A> & "B" (2)
//  31/03/2026  02/04/2026  101  2026     400            Salle <A> & "B" (2)
//  01/04/2026  01/04/2026  100  2026     1004.06        Salle <A> & "B" (2)
//  01/05/2026  01/05/2026  1    2026     1000     7.5   Opéra (4, the same name as 3)
//  01/06/2026  01/06/2026  1    2026     200            Opéra (3)
//  05/06/2026  05/06/2026  1    2026     999 (not done) Opéra (3)
//  Expenses: 1234.5 km on 10/01/2026; 40 € on 20/12/2025; 15 € on 01/02/2026.
//  Neighbouring rights: 50 € from Sacem on 01/03/2026.
namespace {

// Employers 3 and 4 share the name "Opéra", so the per-employer totals must merge by name. The
// escaped name of employer 2 checks HTML escaping in every grid.
class TaxPageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_codepostal) VALUES "
            "(2, 'Salle <A> & \"B\"', '75001'), (3, 'Opéra', '69001'), (4, 'Opéra', '69002');"
            "INSERT INTO frais (f_categorie, f_montant, f_date) VALUES (1, 1234.5, '2026-01-10 "
            "00:00:00.000'), "
            "(2, 40, '2025-12-20 00:00:00.000'), (2, 15, '2026-02-01 00:00:00.000');"
            "INSERT INTO droitsvoisins (dv_montant, dv_date, dv_organisme_id) SELECT 50, "
            "'2026-03-01 00:00:00.000', dvo_id FROM droitsvoisinsorganismes WHERE dvo_nom = 'Sacem';");
        contract("2025-02-01", "2025-02-02", 1, 2025, 10.49, 0, 3, 8, 2);
        contract("2025-03-10", "2025-03-10", 1, 2025, 10.50, 0, 2, 12, 1);
        contract("2025-12-15", "2025-12-20", 1, 2026, 300, 0, 2, 40, 5);
        contract("2026-03-31", "2026-04-02", 101, 2026, 400, 0, 2, 0, 3);
        contract("2026-04-01", "2026-04-01", 100, 2026, 1004.06, 0, 2, 0, 1);
        contract("2026-05-01", "2026-05-01", 1, 2026, 1000, 7.5, 4, 12, 1);
        contract("2026-06-01", "2026-06-01", 1, 2026, 200, 0, 3, 12, 1);
        contract("2026-06-05", "2026-06-05", 1, 2026, 999, 0, 3, 12, 1, 0);
    }

    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // c_emploi_id is always 1, and done defaults to 1, so only an explicit 0 makes a contract not
    // done.
    static void contract(const char* start, const char* end, int kind, int paidIn, double net, double pas,
                         int employer, int hours, int days, int done = 1) {
        sql(QStringLiteral(
                "INSERT INTO contrats (c_debut_contrat, c_fin_contrat, c_type, c_annee_encaissement, "
                "c_salaire_net, c_pas, c_employeur_id, c_emploi_id, c_nbre_heures, c_nbre_jours, "
                "c_effectue) VALUES ('%1 00:00:00.000', '%2 00:00:00.000', %3, %4, %5, %6, %7, 1, %8, "
                "%9, %10);")
                .arg(start, end)
                .arg(kind)
                .arg(paidIn)
                .arg(net)
                .arg(pas)
                .arg(employer)
                .arg(hours)
                .arg(days)
                .arg(done));
    }

    // The handler is called right after the index is set, because the fill is driven from it.
    static void chooseTaxYear(int item) {
        Form1->cbFiscalitePeriode->setCurrentIndex(item);
        Form1->cbFiscalitePeriodeChange();
    }

    // The period handler reloads the pickers from the dates the work file remembers.
    static void chooseDates(const QDate& from, const QDate& to) {
        // Slots 7 and 8 hold the bounds that item 6, "Période définie", reads back.
        ASSERT_TRUE(ecritDatePeriodePreferee(7, from));
        ASSERT_TRUE(ecritDatePeriodePreferee(8, to));
        Form1->cbFiscalitePeriode->setCurrentIndex(6);
        Form1->cbFiscalitePeriodeChange();
    }

    // firstRow skips the title row; the statistics grid has none, so it is read from row 0.
    static QStringList column(const Grid& grid, int col, int firstRow = 1) {
        QStringList cells;
        for (int row = firstRow; row < grid.rowCount(); ++row)
            cells.append(grid.cell(col, row));
        return cells;
    }

    static QStringList statistics() { return column(*Form1->grilleFiscaliteStatistiques, 1, 0); }

    // Seven items: six tax years, then "Période définie".
    void showPage() {
        Form1->pageFiscaliteShow();
        ASSERT_EQ(Form1->cbFiscalitePeriode->count(), 7);
    }
};

// Item 0 is 2026 and lists the five done contracts paid in 2026, leaving out the 999 not done. Net
// is 300 + 400 + 1004.06 + 1000 + 200 = 2904.06, days 5 + 3 + 1 + 1 + 1 = 11 and hours 40 + 12 +
// 12 = 64. Expenses are only the 15 € of 2026.
TEST_F(TaxPageTest, TaxYearListsTheContractsPaidInItWithTheTotalsOfItsDates) {
    showPage();
    chooseTaxYear(0);
    const Grid& list = *Form1->grilleFiscalite;
    EXPECT_EQ(column(list, 0),
              (QStringList{"15/12/2025", "31/03/2026", "01/04/2026", "01/05/2026", "01/06/2026"}));
    EXPECT_EQ(column(list, 2), (QStringList{formatMoney(300), formatMoney(400), formatMoney(1004.06),
                                            formatMoney(1000), formatMoney(200)}));
    EXPECT_EQ(list.cell(4, 1), QStringLiteral("Salle &lt;A&gt; &amp; &quot;B&quot;"));
    EXPECT_EQ(list.cell(3, 1), QStringLiteral("75001"));
    EXPECT_EQ(list.cell(7, 1), QStringLiteral("Artiste"));
    EXPECT_EQ(statistics(),
              (QStringList{"01/01/2026", "01/06/2026", "11", "64", formatMoney(2904.06), formatMoney(15),
                           formatMoney(0), formatMoney(0), formatMoney(0), "1\u202F234,50 km"}));

    // One line per employer name; the tax withheld is each net at its own rate.
    const Grid& employers = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    // Opéra's total is 1000 + 200 = 1200 and the other employer's 300 + 400 + 1004.06 = 1704.06.
    // The tax withheld is 1000 × 7.5 % = 75.
    EXPECT_EQ(column(employers, 0), (QStringList{"Opéra", "Salle &lt;A&gt; &amp; &quot;B&quot;"}));
    EXPECT_EQ(column(employers, 2), (QStringList{formatMoney(1200), formatMoney(1704.06)}));
    EXPECT_EQ(column(employers, 3), (QStringList{formatMoney(75), formatMoney(0)}));
    ASSERT_EQ(Form1->Series2->count(), 2);
    EXPECT_EQ(Form1->Series2->slices().at(0)->label(), QStringLiteral("Opéra"));

    // The turnover goes by dates, at today's rates: 124.945... + 85.376 shown as 210.
    EXPECT_EQ(column(*Form1->grilleFiscaliteAE, 1, 0),
              (QStringList{formatMoney(1004.06), formatMoney(400), formatMoney(0)}));
    EXPECT_EQ(Form1->pnlFiscaliteChargesAE->caption(),
              QStringLiteral("Charges à payer : ") + formatMoney(210));
    // One slice for each of the three turnover cells, in the same order.
    ASSERT_EQ(Form1->Series4->count(), 3);
    EXPECT_EQ(Form1->Series4->slices().at(0)->value(), 1004.06);
}

// Counts at the ends of the integer range, left there by a damaged file, give bounded totals however
// many contracts hold them.
TEST_F(TaxPageTest, ExtremeStoredCountsGiveBoundedTotals) {
    // Each of the 25 contracts holds INT_MIN hours and INT_MAX days. The totals stop at
    // storedIntegerLimit for days and its negative for hours instead of overflowing.
    for (int day = 1; day <= 25; ++day) {
        const QByteArray date = QDate(2026, 7, day).toString(Qt::ISODate).toLatin1();
        contract(date, date, 1, 2026, 0, 0, 3, std::numeric_limits<int>::min(),
                 std::numeric_limits<int>::max());
    }
    showPage();
    chooseTaxYear(0);
    EXPECT_EQ(statistics().mid(2, 2),
              (QStringList{QString::number(storedIntegerLimit), formatWholeNumber(-storedIntegerLimit)}));
}

// Rows 0–8 name the societies; every one shows zero except the one the fixture paid 50 €. Row 9 is
// mileage: 0.636 × 1234.5 = 785.142.
TEST_F(TaxPageTest, EachSocietysNameStandsBesideItsAmount) {
    showPage();
    chooseTaxYear(0);
    const Grid& rights = *Form1->grilleFiscaliteDroitsVoisins;
    int sacem = -1;
    for (int row = 0; row < 9; ++row) {
        if (rights.cell(0, row) == QLatin1String("Sacem")) {
            sacem = row;
        } else if (!rights.cell(0, row).isEmpty()) {
            EXPECT_EQ(rights.cell(1, row), formatMoney(0)) << row;
        }
    }
    ASSERT_GE(sacem, 0);
    EXPECT_EQ(rights.cell(1, sacem), formatMoney(50));
    EXPECT_EQ(rights.cell(0, 9), QStringLiteral("Frais réels (km)"));
    EXPECT_EQ(rights.cell(1, 9), formatMoney(0.636 * 1234.5)) << "2026 takes the newest scale";
}

// With ToutArrondir "1", each net is rounded before adding: 10.49 → 10 and 10.50 → 11, so the
// total is 21. The bars keep the unrounded values, and their category labels hold only spaces or
// zero-width spaces.
TEST_F(TaxPageTest, RoundedNetsAddWholeEurosAndKeepTheirBarsUnlabelled) {
    ASSERT_TRUE(Form1->fichierPreferences->writeString("FISCALITE", "ToutArrondir", "1"));
    showPage();
    chooseTaxYear(1);
    EXPECT_EQ(column(*Form1->grilleFiscalite, 2), (QStringList{formatMoney(10), formatMoney(11)}));
    EXPECT_EQ(statistics().mid(0, 5), (QStringList{"01/01/2025", "10/03/2025", "3", "20", formatMoney(21)}));
    EXPECT_EQ(statistics().at(5), formatMoney(40)) << "the expenses of December 2025 count in 2025";
    ASSERT_EQ(Form1->Series1->count(), 1);
    const QBarSet* bars = Form1->Series1->barSets().at(0);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->at(0), 10.49);
    EXPECT_EQ(bars->at(1), 10.50);
    auto* axis = qobject_cast<QBarCategoryAxis*>(Form1->Series1->attachedAxes().at(0));
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->count(), 2);
    for (const QString& label : axis->categories())
        EXPECT_TRUE(label.trimmed().remove(QChar(0x200B)).isEmpty());

    // Any other setting sums no net and draws no bar.
    ASSERT_TRUE(Form1->fichierPreferences->writeString("FISCALITE", "ToutArrondir", "oui"));
    chooseTaxYear(1);
    // Any value other than "1", such as "oui", leaves the net cells empty, the total at 0 and the
    // chart without series.
    EXPECT_EQ(column(*Form1->grilleFiscalite, 2), (QStringList{"", ""}));
    EXPECT_EQ(statistics().at(4), formatMoney(0));
    EXPECT_EQ(Form1->Series1->count(), 0);
}

// The 31/03–02/04 contract starts before the range and is dropped, so only the sales contract
// feeds the turnover. Employers follow the list's order, Opéra's 1000 coming first.
TEST_F(TaxPageTest, ChosenDatesKeepTheContractsThatStartAndEndWithinThem) {
    showPage();
    chooseDates(QDate(2026, 4, 1), QDate(2026, 5, 31));
    EXPECT_EQ(column(*Form1->grilleFiscalite, 0), (QStringList{"01/04/2026", "01/05/2026"}));
    EXPECT_EQ(column(*Form1->advGrilleFiscaliteTotauxParEmployeurs, 2),
              (QStringList{formatMoney(1000), formatMoney(1004.06)}));
    EXPECT_EQ(column(*Form1->grilleFiscaliteAE, 1, 0),
              (QStringList{formatMoney(1004.06), formatMoney(0), formatMoney(0)}));
    EXPECT_EQ(statistics().mid(0, 2), (QStringList{"01/04/2026", "01/05/2026"}));
    // 124.945... of contributions are shown as 124.
    EXPECT_EQ(Form1->pnlFiscaliteChargesAE->caption(),
              QStringLiteral("Charges à payer : ") + formatMoney(124));
}

// Item 2 is 2024, which has no contract: one blank list row, the year's bounds and zero totals.
TEST_F(TaxPageTest, AYearWithoutContractShowsItsBoundsAndZeros) {
    showPage();
    chooseTaxYear(2);
    EXPECT_EQ(Form1->grilleFiscalite->rowCount(), 2);
    EXPECT_EQ(column(*Form1->grilleFiscalite, 0), QStringList{""});
    EXPECT_EQ(statistics().mid(0, 5), (QStringList{"01/01/2024", "31/12/2024", "0", "0", formatMoney(0)}));
}

// Column 2 holds the nets, so "DESC" orders them from 1004.06 down to 200.
TEST_F(TaxPageTest, ListTakesTheStoredSortOfItsGrid) {
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("FISCALITE", "Liste_Col", 2));
    ASSERT_TRUE(Form1->fichierPreferences->writeString("FISCALITE", "Liste_Sens", "DESC"));
    showPage();
    chooseTaxYear(0);
    EXPECT_EQ(column(*Form1->grilleFiscalite, 2),
              (QStringList{formatMoney(1004.06), formatMoney(1000), formatMoney(400), formatMoney(300),
                           formatMoney(200)}));
}

// A range before the scales empties the mileage cell instead of keeping the last fill's figure.
TEST_F(TaxPageTest, MileageCellIsEmptiedForARangeBeforeTheScales) {
    // With vehicle type 1 and power 5, 5000 km in 2012 give indemniteKilometrique(2012, 5000),
    // which is 2680. The range starting in 2011 must empty the cell.
    sql("UPDATE utilisateur SET u_vehicule_type = 1, u_vehicule_puissance = 5;"
        "INSERT INTO frais (f_categorie, f_montant, f_date) VALUES (1, 5000, '2012-06-01 00:00:00.000');");
    showPage();
    chooseDates(QDate(2012, 1, 1), QDate(2012, 12, 31));
    EXPECT_EQ(Form1->grilleFiscaliteDroitsVoisins->cell(1, 9),
              formatMoney(indemniteKilometrique(2012, 5000)));
    EXPECT_EQ(Form1->grilleFiscaliteDroitsVoisins->cell(1, 9), formatMoney(2680));
    chooseDates(QDate(2011, 6, 1), QDate(2012, 12, 31));
    EXPECT_EQ(Form1->grilleFiscaliteDroitsVoisins->cell(1, 9), QString());
}

TEST_F(TaxPageTest, LimitedMicroEnterpriseFiguresTakeTheMonthOrQuarterAndItsYearsRates) {
    // "Mois précédent" in January 2016 is December 2015, charged at the 2015 rates.
    fixedClock.set(QDateTime(QDate(2016, 1, 15), QTime(10, 0)));
    contract("2015-12-01", "2015-12-31", 100, 2016, 1000, 0, 2, 0, 1);
    contract("2016-01-05", "2016-01-05", 100, 2016, 5000, 0, 2, 0, 1);
    DemandeFiscalite demande{.periode = false,
                             .debut = QDate(2016, 1, 1),
                             .fin = QDate(2016, 12, 31),
                             .limiterAutoEntrepreneur = true,
                             .periodeAutoEntrepreneur = 0,
                             .aujourdhui = QDate(2016, 1, 15)};
    EXPECT_EQ(plageAutoEntrepreneur(demande), std::pair(QDate(2015, 12, 1), QDate(2015, 12, 31)));
    const FiguresFiscalite figures = litFiguresFiscalite(demande);
    EXPECT_EQ(figures.autoEntrepreneur.caVentes, 1000);
    EXPECT_EQ(figures.autoEntrepreneur.annee, 2015);

    const struct {
        int item;
        QDate from, to;
    } ranges[] = {{1, {2016, 1, 1}, {2016, 1, 31}},   {2, {2016, 1, 1}, {2016, 3, 31}},
                  {3, {2016, 4, 1}, {2016, 6, 30}},   {4, {2016, 7, 1}, {2016, 9, 30}},
                  {5, {2016, 10, 1}, {2016, 12, 31}}, {-1, {2016, 1, 1}, {2016, 12, 31}}};
    for (const auto& r : ranges) {
        demande.periodeAutoEntrepreneur = r.item;
        EXPECT_EQ(plageAutoEntrepreneur(demande), std::pair(r.from, r.to)) << r.item;
    }
    demande.limiterAutoEntrepreneur = false;
    EXPECT_EQ(litFiguresFiscalite(demande).autoEntrepreneur.annee, 2016) << "unlimited: today's year";
}

// The rates changed on 1 October 2022: the third quarter keeps the former ones, the fourth has the new.
TEST_F(TaxPageTest, AQuartersContributionsTakeTheRatesInForceInIt) {
    contract("2022-08-01", "2022-08-01", 100, 2022, 1000, 0, 2, 0, 1);
    contract("2022-10-03", "2022-10-03", 100, 2022, 1000, 0, 2, 0, 1);
    DemandeFiscalite demande{.periode = false,
                             .debut = QDate(2022, 1, 1),
                             .fin = QDate(2022, 12, 31),
                             .limiterAutoEntrepreneur = true,
                             .aujourdhui = QDate(2022, 12, 12)};
    // Sales at 12.8 % then 12.3 %, plus 0.1 % training and 0.044 % chamber fee.
    const struct {
        int item;
        double charges;
    } quarters[] = {{4, 129.44}, {5, 124.44}};
    // Worked figures: 1000 × (12.8 + 0.1 + 0.044) % = 129.44 for the third quarter, and 1000 ×
    // 12.444 % = 124.44 for the fourth.
    for (const auto& q : quarters) {
        demande.periodeAutoEntrepreneur = q.item;
        ecritEntreesAutoEntrepreneur(litFiguresFiscalite(demande).autoEntrepreneur);
        EXPECT_NEAR(calculeChargesAutoEntrepreneur(), q.charges, 1e-9) << "item " << q.item;
    }
}

// The year items count back six years from 2026. DatesTri 2 selects item 2, which is 2024 and sets
// the first statistic to 01/01/2024. A tax-year item keeps the date pickers hidden.
TEST_F(TaxPageTest, ShowListsTheLastSixYearsAndTakesTheStoredChoice) {
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("FISCALITE", "DatesTri", 2));
    showPage();
    QStringList items;
    for (int item = 0; item < Form1->cbFiscalitePeriode->count(); ++item)
        items.append(Form1->cbFiscalitePeriode->itemText(item));
    EXPECT_EQ(items, (QStringList{"Revenus de 2026", "Revenus de 2025", "Revenus de 2024", "Revenus de 2023",
                                  "Revenus de 2022", "Revenus de 2021", "Période définie"}));
    EXPECT_EQ(Form1->cbFiscalitePeriode->currentIndex(), 2);
    EXPECT_EQ(statistics().at(0), QStringLiteral("01/01/2024"));
    EXPECT_FALSE(Form1->dtpDeclaFiscaleDu->isVisibleTo(Form1));
}

TEST_F(TaxPageTest, ContractsOfAnEmployerOpenTheContractsPageOnTheTaxYear) {
    showPage();
    chooseTaxYear(2);
    // The 2024 contract is added after the first fill, so the year is chosen again to pick it up.
    contract("2024-05-01", "2024-05-01", 1, 2024, 100, 0, 2, 8, 1);
    chooseTaxYear(2);
    Grid& employers = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    // Selecting row 1 shows the contracts button. Its click stores 2024's bounds as preferred
    // dates 1 and 2, records employer 2 and the active sort and DatesTri 3 under CONTRATS, and
    // switches to the contracts page.
    employers.setCurrentRow(1);
    Form1->advGrilleFiscaliteTotauxParEmployeursClick();
    EXPECT_FALSE(Form1->bttnFiscaliteEmployeursContrats->isHidden());
    Form1->bttnFiscaliteEmployeursContratsClick();

    EXPECT_EQ(dateVersSql(litDatePeriodePreferee(1).date()), QStringLiteral("2024-01-01 00:00:00.000"));
    EXPECT_EQ(dateVersSql(litDatePeriodePreferee(2).date()), QStringLiteral("2024-12-31 00:00:00.000"));
    const SettingsFile& settings = *Form1->fichierPreferences;
    EXPECT_EQ(settings.readInteger("CONTRATS", "EmployeursTri", 0), 2) << "the escaped name's employer";
    EXPECT_EQ(settings.readInteger("CONTRATS", "EmployeursTriActif", 0), 1);
    EXPECT_EQ(settings.readInteger("CONTRATS", "DatesTri", 0), 3);
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);

    employers.setCurrentRow(2);
    Form1->advGrilleFiscaliteTotauxParEmployeursClick();
    EXPECT_TRUE(Form1->bttnFiscaliteEmployeursContrats->isHidden()) << "an empty row";
}

// A profile other than an artist's cannot ask for the count by engagement: its hours always show.
TEST_F(TaxPageTest, ADisabledCountByEngagementKeepsTheHours) {
    showPage();
    // The box is ticked but disabled, and the hours statistic must stay at 64.
    Form1->cbFiscalitePrimeEmploi->setChecked(true);
    Form1->cbFiscalitePrimeEmploi->setEnabled(false);
    chooseTaxYear(0);
    EXPECT_EQ(statistics().at(3), QStringLiteral("64"));
}

TEST_F(TaxPageTest, WithoutWorkFileNothingChanges) {
    // With no work file open, the fill must leave the seeded "x" and the empty panel caption
    // untouched.
    restartProgram();
    Form1->pageFiscaliteShow();
    Form1->grilleFiscaliteStatistiques->setCell(1, 0, QStringLiteral("x"));
    rempliPageFiscalite(QStringLiteral("COMPLET"));
    EXPECT_EQ(Form1->grilleFiscaliteStatistiques->cell(1, 0), QStringLiteral("x"));
    EXPECT_EQ(Form1->pnlFiscaliteChargesAE->caption(), QString());
}

} // namespace
