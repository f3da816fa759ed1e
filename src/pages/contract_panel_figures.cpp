/*
 * Pure helpers behind the contract edit panel's figures: hours a day by job, day and hour counts
 * from picked dates or from a start and end, the worked-dates text, and the micro-enterprise
 * abated turnover and its hours. None of them reads the panel or the work file.
 * microEnterpriseTurnover rounds its result through abatedAmount.
 */
#include "pages/contract_panel_figures.h"

#include "platform/french_format.h"
#include "rules/rounding.h"

#include <QStringList>

int hoursPerWorkedDay(const QString& jobLabel) {
    if (jobLabel == QStringLiteral("Artiste")) return 12;
    if (jobLabel == QStringLiteral("Ouvrier") || jobLabel == QStringLiteral("Technicien")) return 8;
    return 0;
}

ContractDayCount workedDatesCount(const QList<QDate>& dates, int hoursPerDay) {
    ContractDayCount count;
    if (dates.isEmpty()) return count;
    const QDate start = dates.first();
    const QDate end = dates.last();
    count.days = static_cast<int>(dates.size());
    // A single date counts hoursPerDay even before August 2016, because it returns before the
    // grouped test.
    if (start == end) {
        count.hours = hoursPerDay;
        return count;
    }
    // The span runs from the first date to the last, not over the number of dates. For example,
    // the dates 1, 2 and 10 March 2015 span 10 days, so they are grouped and count 3 × 8 = 24
    // hours. The same dates in 2017 count 3 × hoursPerDay.
    count.grouped = start < QDate(2016, 8, 1) && start.daysTo(end) + 1 >= 5;
    count.hours = count.days * (count.grouped ? 8 : hoursPerDay);
    return count;
}

ContractDayCount spanCount(const QDate& start, const QDate& end, int hoursPerDay) {
    ContractDayCount count;
    // An end before the start still counts 1 day, since daysTo goes negative and the max keeps 1.
    // A span from 1 to 7 March gives 7 days, grouped, so 56 hours.
    count.days = static_cast<int>(std::max<qint64>(start.daysTo(end) + 1, 1));
    count.grouped = count.days >= 5;
    count.hours = count.days * (count.grouped ? 8 : hoursPerDay);
    return count;
}

QString workedDatesText(const QList<QDate>& dates) {
    QStringList texts;
    for (const QDate& date : dates)
        texts << formatDate(date);
    return texts.join(QLatin1Char(','));
}

double abatedAmount(double gross, double percentage) {
    // For example, 1000 invoiced at 34 % gives 1000 − 340 = 660.
    return roundToCents(gross - gross * percentage / 100.0);
}

double microEnterpriseTurnover(int activityId, double invoiced) {
    double allowance = 0.0;
    switch (activityId) {
    case 100:
        allowance = 71;
        break;
    case 101:
        allowance = 50;
        break;
    case 102:
    case 103:
        allowance = 34;
        break;
    default:
        return 0.0;
    }
    return abatedAmount(invoiced, allowance);
}

int microEnterpriseHours(double turnover, double hourlyMinimumWage) {
    // A zero or negative wage returns 0 rather than dividing by it.
    if (hourlyMinimumWage <= 0.0) return 0;
    return static_cast<int>(roundHalfAwayFromZero(turnover / hourlyMinimumWage));
}
