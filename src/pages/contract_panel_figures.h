#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The figures the contract edit panel derives while the user edits, apart from its controls.

// Hours a worked day counts for the job label: "Artiste" 12, "Ouvrier" and "Technicien" 8, others 0.
int hoursPerWorkedDay(const QString& jobLabel);

// Days and hours of a contract, and whether its hours are those of a grouped period (8 a day).
struct ContractDayCount {
    int days = 0;
    int hours = 0;
    bool grouped = false;
    // "jour" for one day, "jours" otherwise.
    QString dayLabel() const { return days == 1 ? QStringLiteral("jour") : QStringLiteral("jours"); }
};

// From the dates picked in the calendar (in date order): one date counts `hoursPerDay`; several count
// one day each, at 8 hours a day whatever the job when the contract starts before 1 August 2016 and
// spans 5 days or more (grouped), else at `hoursPerDay`. No date gives 0 days and 0 hours.
ContractDayCount workedDatesCount(const QList<QDate>& dates, int hoursPerDay);
// From the start and end alone (templates, page show): every day of the span counts; 5 days or more
// count 8 hours a day (grouped), fewer `hoursPerDay`.
ContractDayCount spanCount(const QDate& start, const QDate& end, int hoursPerDay);
// The worked-dates text: "dd/MM/yyyy" items joined by ",".
QString workedDatesText(const QList<QDate>& dates);

// The amount after the abatement percentage, rounded to the cent.
double abatedAmount(double gross, double percentage);
// The turnover a micro-enterprise declares for an amount invoiced under activity `activityId` (100
// sales, 101 commercial services, 102 and 103 non-commercial services and liberal professions), and 0
// for any other activity.
double microEnterpriseTurnover(int activityId, double invoiced);
// The hours that turnover stands for at the hourly minimum wage, rounded to the whole hour.
int microEnterpriseHours(double turnover, double hourlyMinimumWage);
