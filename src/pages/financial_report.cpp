/*
 * Computes and displays a year's financial report month by month. moisRapportFinancier runs one
 * aggregate query over the done contracts for each calendar month. It then either sums the
 * recorded allowance payments or projects allowances from the previous month's hours through
 * joursIndemnisablesProjection, and feeds the month's turnover to the micro-enterprise module to
 * get its contributions. totalRapportFinancier folds the months into one row.
 * rempliRapportFinancier reads the sheet's three lists, lays the grid out with
 * prepareRapportFinancier, then writes the twelve months and the total.
 */
#include "pages/financial_report.h"

#include "mainwindow/main_window.h"
#include "platform/bounded_integer.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "rules/micro_enterprise.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QComboBox>
#include <QDate>

namespace {

// The month, the hours, then the seven amounts written by rempliRapportFinancier's row writer;
// this count must match the titles array.
constexpr int columnCount = 9;

// One pass over the month's done contracts: every kind counts in the hours; the micro-enterprise sales
// and services have their own columns, so they stay out of the pay.
const char* const contractsSql =
    "SELECT SUM(c_nbre_heures),"
    " SUM(CASE WHEN c_type IN (100, 101, 102) THEN 0 ELSE c_salaire_brut END),"
    " SUM(CASE WHEN c_type IN (100, 101, 102) THEN 0 ELSE c_salaire_net END),"
    " SUM(CASE WHEN c_type IN (100, 101, 102) THEN 0 ELSE c_salaire_net_a_payer END),"
    " SUM(CASE WHEN c_type = 100 THEN c_salaire_brut ELSE 0 END),"
    " SUM(CASE WHEN c_type = 101 THEN c_salaire_brut ELSE 0 END),"
    " SUM(CASE WHEN c_type = 102 THEN c_salaire_brut ELSE 0 END)"
    " FROM contrats WHERE (c_debut_contrat BETWEEN ? AND ?) AND (c_effectue = 1);";

const char* const paymentsSql =
    "SELECT SUM(ah_montant) FROM assedichistorique WHERE (ah_date BETWEEN ? AND ?);";

// The month before, as SQLite's date() shifts the bounds: bare dates compared as text with the
// stored ones, so that a contract starting on the upper bound is left out.
const char* const previousMonthHoursSql =
    "SELECT SUM(c_nbre_heures) FROM contrats JOIN abattements ON c_abattement = a_id"
    " WHERE (c_debut_contrat BETWEEN date(?, '-1 month') AND date(?, '-1 month')) AND (c_effectue = 1);";

double sumOf(const char* sql, const QString& from, const QString& to) {
    SqlStatement statement(Form1->DB, QString::fromLatin1(sql));
    statement.bind(1, from).bind(2, to);
    return statement.next() ? statement.real(0) : 0;
}

} // namespace

int joursIndemnisablesProjection(int monthDays, qint64 previousMonthHours, bool artist) {
    // 1.3 × H / 10 and 1.4 × H / 8 in integers: in doubles 1.4 × 360 / 8 gives 62.99… and loses a day.
    const qint64 daysOff = artist ? 13 * previousMonthHours / 100 : 7 * previousMonthHours / 40;
    // This can go negative when the days off exceed the month: 63 days off in a 30-day month gives
    // -33, which the caller turns into a zero allowance.
    return static_cast<int>(monthDays - daysOff);
}

QList<FinancialReportMonth> moisRapportFinancier(const FinancialReportChoices& choices) {
    QList<FinancialReportMonth> months(12);
    if (!workFileIsOpen()) return months;

    const bool artist = profilEmploi() == QStringLiteral("Artiste");
    // The rate only matters for the projection, so it is left at 0 when recorded payments are
    // summed.
    const double validatedRate = choices.recordedPayments ? 0 : profilTauxValide();
    AutoEntrepreneurInputs microEnterprise;
    microEnterprise.annee = choices.year;
    microEnterprise.prelevementLiberatoire = profilAePrelevementLiberatoire();
    microEnterprise.alsace = profilCodePostalAlsace();
    microEnterprise.moselle = profilCodePostalMoselle();
    microEnterprise.categoriePro = profilAeCategoriePro();
    microEnterprise.activite = profilAeActivite();

    for (int m = 1; m <= 12; ++m) {
        FinancialReportMonth& month = months[m - 1];
        const QDate first(choices.year, m, 1);
        const QString from = dateVersSql(first);
        // The last day of the month is the first plus daysInMonth - 1: a leap February adds 29 - 1
        // = 28 days.
        const QString to = dateVersSql(first.addDays(first.daysInMonth() - 1));

        SqlStatement contracts(Form1->DB, QString::fromLatin1(contractsSql));
        contracts.bind(1, from).bind(2, to);
        if (contracts.next()) {
            month.hours = contracts.integer(0);
            // Columns 1 to 3 hold gross pay, taxable net pay and net to pay, so the choice index
            // picks its column directly. An index outside 0 to 2 leaves the month's income at 0.
            if (choices.income >= 0 && choices.income <= 2) month.income = contracts.real(1 + choices.income);
            month.sales = contracts.real(4);
            month.bic = contracts.real(5);
            month.bnc = contracts.real(6);
        }

        if (choices.recordedPayments) {
            month.allowances = sumOf(paymentsSql, from, to);
        } else {
            SqlStatement previous(Form1->DB, QString::fromLatin1(previousMonthHoursSql));
            // Both bounds are this month's; the query itself shifts them back one month.
            previous.bind(1, from).bind(2, to);
            const qint64 hours = previous.next() ? previous.integer64(0) : 0;
            const double allowance =
                validatedRate * joursIndemnisablesProjection(first.daysInMonth(), hours, artist);
            // A negative day count from the projection would give a negative allowance, so the
            // allowance is floored at 0.
            month.allowances = allowance < 0 ? 0 : allowance;
        }

        // The rates in force change within a year: each month takes its own.
        microEnterprise.mois = m;
        microEnterprise.caVentes = month.sales;
        microEnterprise.caBIC = month.bic;
        microEnterprise.caBNC = month.bnc;
        // The inputs must be written before the charges are computed, because the computation
        // reads the module's current inputs. This is also why they stay set for December
        // afterwards.
        ecritEntreesAutoEntrepreneur(microEnterprise);
        month.charges = floorExact(calculeChargesAutoEntrepreneur());
        // The contributions are subtracted; every other amount adds to the total.
        month.total = month.income + month.allowances + month.sales + month.bic + month.bnc - month.charges;
    }
    return months;
}

FinancialReportMonth totalRapportFinancier(const QList<FinancialReportMonth>& months) {
    FinancialReportMonth total;
    for (const FinancialReportMonth& month : months) {
        total.hours = boundedSum(total.hours, month.hours);
        total.income += month.income;
        total.allowances += month.allowances;
        total.sales += month.sales;
        total.bic += month.bic;
        total.bnc += month.bnc;
        total.charges += month.charges;
        total.total += month.total;
    }
    return total;
}

void prepareRapportFinancier() {
    Grid& grid = *Form1->tdbGrilleRapportFinancier;
    const GridUpdateBatch batch(grid);
    grid.clearCells();
    grid.setColumnCount(columnCount);
    grid.setRowCount(2);
    static const char* const titles[columnCount] = {"Mois",
                                                    "Heures Annexes",
                                                    "Annexes",
                                                    "Allocations France Travail",
                                                    "AE - Achat Revente",
                                                    "AE - BIC",
                                                    "AE - BNC",
                                                    "AE - Charges",
                                                    "Total"};
    for (int col = 0; col < columnCount; ++col) {
        grid.setCell(col, 0, QString::fromUtf8(titles[col]));
        grid.setColumnAlignment(col, col == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
    }
    // Here a missing counter reads as 0, so the widths are set only when the counter is recorded
    // as 1.
    if (Form1->fichierPreferences->readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 0) == 1)
        grid.setColumnWidths({100, 100, 100, 150, 150, 100, 100, 100, 100});
}

void rempliRapportFinancier() {
    TForm1& f = *Form1;
    FinancialReportChoices choices;
    choices.year = f.tdbAnneePourCumuls->currentText().toInt();
    choices.income = f.tdbRevenusPourCumuls->currentIndex();
    choices.recordedPayments = f.tdbRevenusPEPourCumuls->currentIndex() == 1;
    const QList<FinancialReportMonth> months = moisRapportFinancier(choices);

    // The months are computed before the grid is emptied. prepareRapportFinancier leaves the
    // titles row and one empty row, which the batch below grows to 14 rows: titles, twelve months
    // and the total.
    prepareRapportFinancier();
    Grid& grid = *f.tdbGrilleRapportFinancier;
    {
        const GridUpdateBatch batch(grid);
        // The titles, one row per month and the year's total.
        grid.setRowCount(2 + months.size());
        const auto writeRow = [&grid](int row, const QString& caption, const FinancialReportMonth& month) {
            grid.setCell(0, row, caption);
            grid.setCell(1, row, formatWholeNumber(month.hours));
            const double amounts[] = {month.income, month.allowances, month.sales, month.bic,
                                      month.bnc,    month.charges,    month.total};
            for (int i = 0; i < int(std::size(amounts)); ++i)
                grid.setCell(2 + i, row, formatMoney(amounts[i]));
        };
        for (int m = 0; m < months.size(); ++m)
            writeRow(m + 1, moisMajuscules[m], months[m]);
        // With twelve months, the total goes to row 13, right after December in row 12.
        const int totalRow = int(months.size()) + 1;
        writeRow(totalRow, QStringLiteral("TOTAL"), totalRapportFinancier(months));
        for (int col = 0; col < columnCount; ++col)
            grid.setCellBold(col, totalRow, true);
    }
    grid.clearSelection();
    // Row 1 is January, the first row below the titles.
    grid.setCurrentRow(1);
}
