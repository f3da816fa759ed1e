#include "pages/dashboard_figures.h"

#include "mainwindow/main_window.h"
#include "platform/bounded_integer.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/kept_statement.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "rules/indemnified_days.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/variables.h"

#include <algorithm>

namespace {

// Start dates are compared as stored texts: a start belongs to [first, last] when its text is at or
// after the first day's and before the day after the last one, whatever follows the date in it.
struct StartRange {
    QString from;
    QString before;
};

StartRange startRange(const QDate& first, const QDate& last) {
    return {dateVersSql(first), dateVersSql(last.addDays(1))};
}

bool isPerformingArtsJob(const QString& job) {
    return job == libellesEmplois[0] || job == libellesEmplois[1] || job == libellesEmplois[2];
}

void addToSums(DashboardSums& sums, const DashboardActivity& line) {
    sums.days = boundedSum(sums.days, boundedIntegerFromText(line.days));
    sums.hours = boundedSum(sums.hours, boundedIntegerFromText(line.hours));
    sums.gross += line.gross;
    sums.net += line.net;
    sums.netToPay += line.netToPay;
}

// Year and month of a stored date text; month 0 when the text names no month.
std::pair<int, int> yearAndMonth(const QString& stored) {
    bool yearRead = false;
    bool monthRead = false;
    const int year = QStringView(stored).left(4).toInt(&yearRead);
    const int month = QStringView(stored).mid(5, 2).toInt(&monthRead);
    if (!yearRead || !monthRead || month < 1 || month > 12) return {0, 0};
    return {year, month};
}

const QString contractSumColumns[] = {QStringLiteral("c_nbre_jours"), QStringLiteral("c_nbre_heures"),
                                      QStringLiteral("c_salaire_brut"), QStringLiteral("c_salaire_net"),
                                      QStringLiteral("c_salaire_net_a_payer")};
const QString sicknessSumColumns[] = {QStringLiteral("ss_incidence_heures"), QStringLiteral("ss_nbre_jours"),
                                      QStringLiteral("ss_nbre_jours_suspendus")};

// "<start> is in [?first, ?before)". The date columns have a numeric affinity, which SQLite would
// apply to the bound date text at every row's comparison, trying to read it as a number each time; the
// unary plus compares the column's value as it stands. A stored date text and the bound one still
// compare as texts, and a stored number stays below any text, as with the affinity: a bound date text
// never reads as a number.
QString startWithin(const QString& startColumn, int first, int before) {
    return QStringLiteral("+%1 >= ?%2 AND +%1 < ?%3").arg(startColumn).arg(first).arg(before);
}

// "TOTAL(CASE WHEN <start> in range n THEN column END)" for each range and column: one pass of the
// table gives the month's and the period's sums. TOTAL sums in reals: extreme stored values give a
// large sum, where SUM would fail on an integer overflow and give no figure at all.
QString rangedSums(const QString& startColumn, const QStringList& columns, int ranges) {
    QStringList sums;
    for (int range = 0; range < ranges; ++range) {
        const int first = 2 * range + 1;
        for (const QString& column : columns)
            sums.append(QStringLiteral("TOTAL(CASE WHEN %1 THEN %2 END)")
                            .arg(startWithin(startColumn, first, first + 1))
                            .arg(column));
    }
    return sums.join(QStringLiteral(", "));
}

// The rows that can fall in one of the ranges, so that the sums look at those rows alone: the
// parameters after the ranges' own, bound by bindRanges. Tested first, it spares most rows the reading
// of their later columns.
QString withinRanges(const QString& startColumn, int rangeCount) {
    return startWithin(startColumn, 2 * rangeCount + 1, 2 * rangeCount + 2);
}

// Binds each range, then the range enclosing them all.
void bindRanges(SqlStatement& query, const QList<StartRange>& ranges) {
    int position = 1;
    StartRange enclosing = ranges.first();
    for (const StartRange& range : ranges) {
        query.bind(position++, range.from);
        query.bind(position++, range.before);
        enclosing.from = std::min(enclosing.from, range.from);
        enclosing.before = std::max(enclosing.before, range.before);
    }
    query.bind(position++, enclosing.from);
    query.bind(position, enclosing.before);
}

} // namespace

DashboardDates dashboardDates() {
    return dashboardDates(calculeFinPeriodeEnCoursAllongee());
}

DashboardDates dashboardDates(const std::optional<PeriodeAllongee>& periode) {
    DashboardDates dates;
    dates.today = currentDate();
    dates.periodEnd = periode ? periode->fin : currentDate();
    dates.periodStart = periode ? periode->debut : debutPeriodeEnCours();
    const bool limited =
        Form1->fichierPreferences->readBool(QStringLiteral("TDB"), QStringLiteral("BloquePeriode"), true);
    dates.periodLimit = limited ? dates.periodEnd : std::max(dates.today, dates.periodEnd);
    dates.listEnd = std::min(dates.today, dates.periodLimit);
    dates.rightsEnd = dateFinDeDroits(dates.periodStart, dates.periodEnd);
    return dates;
}

namespace {

QString activityQueryText(bool descending) {
    // UNION ALL: two identical contracts of one day are two lines and count twice.
    return QStringLiteral(
               "SELECT c_debut_contrat, c_fin_contrat, ct_type, e_raison_sociale, c_paye, e_guso, "
               "c_nbre_jours, "
               "c_nbre_heures, c_salaire_brut, c_salaire_net, c_salaire_net_a_payer FROM contrats "
               "JOIN employeurs ON c_employeur_id = e_id LEFT JOIN contratstypes ON c_type = ct_id "
               "WHERE c_effectue = 1 AND c_debut_contrat >= ?1 AND c_debut_contrat < ?2 "
               "UNION ALL "
               "SELECT ss_debut, ss_fin, sst_type, ss_note, ss_rembourse, 0, ss_nbre_jours, "
               "ss_incidence_heures * %1, 0, 0, 0 FROM securitesociale "
               "LEFT JOIN securitesocialetypes ON ss_type_id = sst_id "
               "WHERE ss_debut >= ?1 AND ss_debut < ?2 "
               "ORDER BY c_debut_contrat %2;")
        .arg(heuresParJourSecu)
        .arg(descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

} // namespace

QString dashboardActivityQuery(bool descending) {
    static const QString ascending = activityQueryText(false);
    static const QString descendingOrder = activityQueryText(true);
    return descending ? descendingOrder : ascending;
}

std::vector<DashboardActivity> readDashboardActivity(const DashboardDates& dates, bool descending) {
    std::vector<DashboardActivity> lines;
    if (!workFileIsOpen()) return lines;
    const KeptStatement kept(Form1->DB, dashboardActivityQuery(descending));
    SqlStatement& query = *kept;
    const StartRange range = startRange(dates.periodStart, dates.listEnd);
    query.bind(1, range.from).bind(2, range.before);
    while (query.next()) {
        DashboardActivity& line = lines.emplace_back();
        line.start = query.text(0);
        line.end = query.text(1);
        line.kindLabel = query.text(2);
        line.name = query.text(3);
        line.paid = query.integer(4);
        line.guso = query.integer(5);
        line.days = query.text(6);
        line.hours = query.text(7);
        line.gross = query.real(8);
        line.net = query.real(9);
        line.netToPay = query.real(10);
    }
    return lines;
}

std::vector<DashboardMonth> groupActivityByMonth(std::vector<DashboardActivity> lines) {
    std::vector<DashboardMonth> months;
    for (DashboardActivity& line : lines) {
        const auto [year, month] = yearAndMonth(line.start);
        const bool sameMonth =
            !months.empty() && (month == 0 || (months.back().year == year && months.back().month == month));
        if (!sameMonth) {
            DashboardMonth& group = months.emplace_back();
            group.year = year;
            group.month = month;
        }
        addToSums(months.back().sums, line);
        months.back().lines.push_back(std::move(line));
    }
    return months;
}

DashboardSummary readDashboardSummary(const DashboardDates& dates) {
    DashboardSummary summary;
    if (!workFileIsOpen()) return summary;
    const QDate monthStart(dates.today.year(), dates.today.month(), 1);
    const QList<StartRange> ranges = {
        startRange(monthStart, monthStart.addMonths(1).addDays(-1)),
        startRange(dates.periodStart, dates.listEnd),
        startRange(dates.periodStart, dates.periodLimit),
    };
    DashboardTotals* const totals[] = {&summary.month, &summary.period};

    static const QString contractsSql =
        QStringLiteral("SELECT ") +
        rangedSums(QStringLiteral("c_debut_contrat"),
                   QStringList(std::begin(contractSumColumns), std::end(contractSumColumns)), 2) +
        QStringLiteral(", TOTAL(CASE WHEN c_type BETWEEN 100 AND 103 AND ") +
        startWithin(QStringLiteral("c_debut_contrat"), 5, 6) +
        QStringLiteral(" THEN c_nbre_heures END) FROM contrats WHERE ") +
        withinRanges(QStringLiteral("c_debut_contrat"), 3) + QStringLiteral(" AND c_effectue = 1;");
    const KeptStatement keptContracts(Form1->DB, contractsSql);
    SqlStatement& contracts = *keptContracts;
    bindRanges(contracts, ranges);
    contracts.next();
    int col = 0;
    for (DashboardTotals* total : totals) {
        DashboardSums& sums = total->contracts;
        sums.days = boundedIntegerFromReal(contracts.real(col++));
        sums.hours = boundedIntegerFromReal(contracts.real(col++));
        sums.gross = contracts.real(col++);
        sums.net = contracts.real(col++);
        sums.netToPay = contracts.real(col++);
    }
    summary.microEnterpriseHours = boundedIntegerFromReal(contracts.real(col));

    static const QString sicknessSql =
        QStringLiteral("SELECT ") +
        rangedSums(QStringLiteral("ss_debut"),
                   QStringList(std::begin(sicknessSumColumns), std::end(sicknessSumColumns)), 2) +
        QStringLiteral(" FROM securitesociale WHERE ") + withinRanges(QStringLiteral("ss_debut"), 2) + u';';
    const KeptStatement keptSickness(Form1->DB, sicknessSql);
    SqlStatement& sickness = *keptSickness;
    bindRanges(sickness, ranges.mid(0, 2));
    sickness.next();
    col = 0;
    for (DashboardTotals* total : totals) {
        total->contracts.hours = boundedSum(total->contracts.hours,
                                            boundedIntegerFromReal(sickness.real(col++) * heuresParJourSecu));
        total->sicknessDays = boundedIntegerFromReal(sickness.real(col++));
        total->suspendedDays = boundedIntegerFromReal(sickness.real(col++));
    }

    static const QString allowanceSql =
        QStringLiteral("SELECT ") + rangedSums(QStringLiteral("ah_date"), {QStringLiteral("ah_montant")}, 2) +
        QStringLiteral(" FROM assedichistorique WHERE ") + withinRanges(QStringLiteral("ah_date"), 2) + u';';
    const KeptStatement keptAllowance(Form1->DB, allowanceSql);
    SqlStatement& allowance = *keptAllowance;
    bindRanges(allowance, ranges.mid(0, 2));
    allowance.next();
    summary.month.allowance = allowance.real(0);
    summary.period.allowance = allowance.real(1);
    return summary;
}

DashboardStatus dossierStatus(int periodHours, const QString& job) {
    if (periodHours >= reopeningHours) return {msgReouvertureDroits, true};
    if (!isPerformingArtsJob(job)) return {};
    return {formatWholeNumber(qint64(reopeningHours) - periodHours) +
                QStringLiteral(" heures à réaliser avant le réexamen des droits"),
            false};
}

DashboardTimeline rightsTimeline(const DashboardDates& dates, int periodHours, const QString& job) {
    using Marker = TimelineAnnotation::Marker;
    using Place = TimelineAnnotation::Place;
    DashboardTimeline timeline;
    timeline.from = dates.periodStart.addDays(-30);
    timeline.to = dates.rightsEnd.addDays(30);
    timeline.divisions = int(double(timeline.from.daysTo(timeline.to)) / 30.4375) + 1;

    timeline.annotations = {
        {dates.periodStart, QStringLiteral("Ouverture des droits au ") + formatDate(dates.periodStart),
         Marker::DownTriangle, Place::Above},
        {dates.today,
         isPerformingArtsJob(job)
             ? formatWholeNumber(periodHours) + QStringLiteral(" heures effectuées sur ") +
                   QString::number(reopeningHours)
             : QString(),
         Marker::Line, Place::Below},
        {dates.rightsEnd, QStringLiteral("Fin de droits au ") + formatDate(dates.rightsEnd),
         Marker::DownTriangle, Place::Above},
    };

    const QColor firstFill(0xFF, 0xCC, 0x66);
    const QColor secondFill(0x73, 0xDF, 0x87);
    if (dates.today < dates.rightsEnd) {
        // Today belongs to the days left, so that the two sections add up to the period's days.
        const qint64 paidDays = dates.periodStart.daysTo(dates.today);
        const qint64 daysLeft = dates.today.daysTo(dates.rightsEnd) + 1;
        timeline.sections = {
            {dates.periodStart, dates.today, firstFill, QString::number(paidDays) + QStringLiteral(" jours"),
             QString::number(paidDays) + QStringLiteral(" jours indemnisés")},
            {dates.today, dates.rightsEnd, secondFill, QString::number(daysLeft) + QStringLiteral(" jours"),
             QString::number(daysLeft) + QStringLiteral(" jours d'indemnisation restants")},
        };
    } else {
        const QString caption = QStringLiteral("Période indemnisée");
        timeline.sections = {{timeline.from, dates.rightsEnd, firstFill, caption, caption}};
    }
    return timeline;
}
