/*
 * Computes the contracts page's statistics with SQL over the contrats table and writes them into
 * its grids and pie series. It also finds the worked days that the dashboard's calendar marks.
 * rempliStatistiquesContrats reads the list grid to decide whether totals are wanted.
 * calculeStatistiquesContrats then turns the page filter into a condition, gathers hours by job
 * and kind and, when asked, the totals of readTotals; the write helpers put these into three grids
 * and three pies. For the calendar, joursTravaillesAMarquer selects contracts starting in a window
 * around the shown month, decodes their worked-dates texts and passes the valid dates to pcTDB.
 */
#include "pages/contracts_statistics.h"

#include "mainwindow/main_window.h"
#include "pages/contracts_filter.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "rules/rounding.h"
#include "store/queries.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include "platform/planner_calendar.h"
#include <QComboBox>
#include <QPieSeries>
#include <QPieSlice>

namespace {

// The regimes of the pay grid's columns 1 to 3 and of the regime chart.
const std::array<QString, 3> regimeConditions = {
    QStringLiteral("(c_type = 1 OR c_type = 2 OR c_type = 3)"),
    QStringLiteral("(c_type = 4)"),
    QStringLiteral("(c_type = 100 OR c_type = 101 OR c_type = 102 OR c_type = 103)"),
};
const std::array<QString, 3> regimeLabels = {QStringLiteral("Annexes"), QStringLiteral("Régime Général"),
                                             QStringLiteral("Auto-entrepreneur")};
const std::array<QString, 3> kindLabels = {QStringLiteral("Prestations"), QStringLiteral("Enseignements"),
                                           QStringLiteral("Formations")};

// The date the hours' teaching correction is limited to: no contract starts then, so the teaching
// hours shown include every employer.
const QDate noCorrectionDay(1972, 11, 19);

// A filter always usable after WHERE or AND: an empty one keeps every contract.
QString usableFilter(const QString& filtre) {
    // The parentheses keep an OR inside the filter from binding with an AND that follows it; an
    // all-blank filter becomes a condition that holds for every row.
    return filtre.trimmed().isEmpty() ? QStringLiteral("(1 = 1)") : QStringLiteral("(") + filtre + u')';
}

// The sum of `column` over the contracts of one regime.
QString regimeSum(const QString& column, std::size_t regime) {
    // The CASE has no ELSE, so rows outside the regime yield NULL and SUM skips them; for regime
    // 1, only rows with c_type = 4 add to the sum.
    return QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(regimeConditions[regime], column);
}

// Every total in one pass over the contracts of the condition.
ContractTotals readTotals(const QString& condition) {
    // The loop emits nine expressions, gross, net and net to pay for each regime in turn, each
    // followed by a comma that joins it to the COUNT after it.
    QString regimeSums;
    for (std::size_t regime = 0; regime < regimeConditions.size(); ++regime)
        regimeSums += regimeSum(QStringLiteral("c_salaire_brut"), regime) + u',' +
                      regimeSum(QStringLiteral("c_salaire_net"), regime) + u',' +
                      regimeSum(QStringLiteral("c_salaire_net_a_payer"), regime) + u',';
    // The select list's order fixes the indices read below: 0 hours, 1 days, 2 gross, 3 net, 4 to
    // 12 the regime triples, 13 the count, 14 average, 15 highest, 16 lowest. A contract running
    // from the 1st to the 5th spans 4 + 1 = 5 days and is counted.
    SqlStatement sums(
        Form1->DB,
        QStringLiteral(
            "SELECT SUM(c_nbre_heures), SUM(c_nbre_jours), SUM(c_salaire_brut), SUM(c_salaire_net), ") +
            regimeSums +
            QStringLiteral(
                "COUNT(CASE WHEN ((julianday(c_fin_contrat) - julianday(c_debut_contrat)) + 1) >= 5 "
                "THEN c_id END), AVG(c_salaire_brut), MAX(c_salaire_brut), MIN(c_salaire_brut) "
                "FROM contrats WHERE ") +
            condition);
    // An aggregate query without GROUP BY yields exactly one row even when no contract matches, so
    // a single next() reaches it.
    sums.next();
    ContractTotals totals;
    // Hours and days stay texts so that the sums keep the database's own form, whole or
    // fractional, for groupedSum.
    totals.hours = sums.text(0);
    totals.days = sums.text(1);
    totals.gross = sums.real(2);
    totals.net = sums.real(3);
    // col walks the regime triples in the same order as the loop that built the query.
    int col = 4;
    for (RegimePay& pay : totals.regimes) {
        pay.gross = sums.real(col++);
        pay.net = sums.real(col++);
        pay.netToPay = sums.real(col++);
    }
    totals.groupedPeriods = sums.integer(col++);
    // Only the average, highest and lowest are rounded to the cent; the sums are kept as read.
    totals.average = roundToCents(sums.real(col++));
    totals.highest = roundToCents(sums.real(col++));
    totals.lowest = roundToCents(sums.real(col++));
    return totals;
}

// A sum as the database writes it, its thousands grouped when it is whole ("2 496"); hours with a
// fraction keep the database's form.
QString groupedSum(const QString& sum) {
    bool whole = false;
    // toLongLong fails on a fractional text such as "12.5", which is then returned unchanged.
    const qint64 value = sum.toLongLong(&whole);
    return whole ? formatWholeNumber(value) : sum;
}

// Lays the hours table out with one row per job (1 to 3) and one column per kind (1 to 3), reading
// entry 3 * job + kind, and puts each job's sum in column 4; for job 1 and kind 2 the entry is
// hours[5].
void writeHours(const TTableauHeures& hours) {
    Grid& grid = *Form1->grilleContratsHeures;
    const GridUpdateBatch batch(grid);
    for (int job = 0; job < 3; ++job) {
        int sum = 0;
        for (int kind = 0; kind < 3; ++kind) {
            const int value = hours[3 * job + kind];
            sum += value;
            grid.setCell(job + 1, kind + 1, formatHours(value));
        }
        grid.setCell(job + 1, 4, formatHours(sum));
    }
}

// Each slice appended alone would lay the legend out again: a pie takes its slices in one go.
void setSlices(QPieSeries& pie, const QList<QPieSlice*>& slices) {
    // clear() deletes the previous slices, and the series takes ownership of the new ones that the
    // callers create with new.
    pie.clear();
    pie.append(slices);
}

// Reads one table two ways: a job's slice sums its three consecutive entries, and a kind's slice
// sums entries kind, 3 + kind and 6 + kind.
void writeHourCharts(const TTableauHeures& hours) {
    QList<QPieSlice*> byJob;
    for (int job = 0; job < 3; ++job)
        byJob.append(
            new QPieSlice(libellesEmplois[job], hours[3 * job] + hours[3 * job + 1] + hours[3 * job + 2]));
    setSlices(*Form1->Series10, byJob);
    QList<QPieSlice*> byKind;
    for (int kind = 0; kind < 3; ++kind)
        byKind.append(new QPieSlice(kindLabels[kind], hours[kind] + hours[3 + kind] + hours[6 + kind]));
    setSlices(*Form1->Series11, byKind);
}

void writeTotals(const ContractTotals& totals) {
    Grid& stats = *Form1->grilleContratsStats;
    {
        const GridUpdateBatch batch(stats);
        const QString values[] = {totals.days,
                                  QString::number(totals.groupedPeriods),
                                  groupedSum(totals.hours),
                                  formatMoney(totals.gross),
                                  formatMoney(totals.net),
                                  formatMoney(totals.highest),
                                  formatMoney(totals.average),
                                  formatMoney(totals.lowest)};
        // The eight values go down column 1 from row 0 in the order of `values`.
        for (int row = 0; row < int(std::size(values)); ++row)
            stats.setCell(1, row, values[row]);
    }

    Grid& pay = *Form1->grilleContratsRevenus;
    const GridUpdateBatch batch(pay);
    QList<QPieSlice*> byRegime;
    // One row per regime (1 to 3), with gross, net and net to pay in columns 1 to 3; the pie shows
    // gross pay only.
    for (int regime = 0; regime < 3; ++regime) {
        const RegimePay& figures = totals.regimes[regime];
        pay.setCell(regime + 1, 1, formatMoney(figures.gross));
        pay.setCell(regime + 1, 2, formatMoney(figures.net));
        pay.setCell(regime + 1, 3, formatMoney(figures.netToPay));
        byRegime.append(new QPieSlice(regimeLabels[regime], figures.gross));
    }
    setSlices(*Form1->Series12, byRegime);
}

} // namespace

ContractStatistics calculeStatistiquesContrats(const QString& filtre, bool listShowsContracts) {
    ContractStatistics statistics;
    // Without a work file the hours and the totals keep their zero defaults.
    if (!workFileIsOpen()) return statistics;
    const QString condition = usableFilter(filtre);
    statistics.hours =
        heuresParEmploiEtType(QStringLiteral("contrats"), condition, noCorrectionDay, noCorrectionDay);
    // Otherwise the totals keep the struct's defaults, so the grids show zero figures.
    if (listShowsContracts) statistics.totals = readTotals(condition);
    return statistics;
}

void rempliStatistiquesContrats() {
    const Grid& list = *Form1->grilleContrats;
    // A grid of one row, or an empty cell at (0, 1), counts as a list with no contract.
    const bool listShowsContracts = list.rowCount() > 1 && !list.cell(0, 1).isEmpty();
    const ContractStatistics statistics =
        calculeStatistiquesContrats(construitFiltreContrats(), listShowsContracts);
    writeHours(statistics.hours);
    writeHourCharts(statistics.hours);
    writeTotals(statistics.totals);
}

WorkedDaysWindow fenetreJoursTravailles(const QDate& shownMonth) {
    // The window starts 15 days before day 1; the end adds daysInMonth - 1 + 15 days to day 1, so
    // in a 30-day month it is day 1 + 44, 15 days after day 30.
    const QDate first(shownMonth.year(), shownMonth.month(), 1);
    return {first.addDays(-15), first.addDays(first.daysInMonth() - 1 + 15)};
}

// The text begins with AND because the caller appends it inside the parentheses it opens after the
// start-date test; the empty text leaves that test alone.
QString filtreJoursTravailles(int choice) {
    if (choice == 1) return QStringLiteral(" AND c_effectue = 1");
    if (choice == 2) return QStringLiteral(" AND c_effectue = 0");
    return {};
}

QList<QDate> datesDesJoursTravailles(const QStringList& workedDates) {
    QList<QDate> dates;
    for (const QString& text : workedDates) {
        // One text can name several dates; each triple passes only if QDate accepts it, so an item
        // such as 31/2 is left out.
        for (const auto& [day, month, year] : decodeDatesTravaillees(text)) {
            const QDate date(year, month, day);
            if (date.isValid()) dates.append(date);
        }
    }
    return dates;
}

std::optional<QList<QDate>> joursTravaillesAMarquer(const QDate& shownMonth, int choice) {
    if (!workFileIsOpen()) return std::nullopt;
    const WorkedDaysWindow window = fenetreJoursTravailles(shownMonth);
    // The two parameters are the window's bounds as SQL date texts; ordering by start date keeps
    // the dates grouped by contract in that order.
    SqlStatement query(Form1->DB, QStringLiteral("SELECT c_dates_travaillees FROM contrats WHERE "
                                                 "((c_debut_contrat BETWEEN ? AND ?)") +
                                      filtreJoursTravailles(choice) +
                                      QStringLiteral(") ORDER BY c_debut_contrat;"));
    query.bind(1, dateVersSql(window.first)).bind(2, dateVersSql(window.last));
    QStringList workedDates;
    while (query.next())
        workedDates.append(query.text(0));
    return datesDesJoursTravailles(workedDates);
}

void marqueJoursTravaillesTableauDeBord() {
    PlannerCalendar& calendar = *Form1->pcTDB;
    // The month's first day stands for the shown month, and the combo box's current index is the
    // choice, so index 0 marks the days of every contract.
    const std::optional<QList<QDate>> dates = joursTravaillesAMarquer(
        QDate(calendar.yearShown(), calendar.monthShown(), 1), Form1->cbTDBJourneesEnGras->currentIndex());
    // With no work file the optional is empty, and the calendar is given an empty list of dates.
    calendar.setMarkedDates(dates.value_or(QList<QDate>()));
}
