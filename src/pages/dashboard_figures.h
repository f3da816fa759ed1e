#pragma once

#include "platform/timeline.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

struct PeriodeAllongee;

// The figures of the dashboard for the current reference period, read apart from its controls.

// One line of the activity list: a done contract or a social-security period.
struct DashboardActivity {
    QString start; // stored date texts
    QString end;
    QString kindLabel; // the contract kind (empty for micro-enterprise kinds) or the sickness kind
    QString name;      // the employer's name, or the social-security period's note
    int paid = 0;      // c_paye, or ss_rembourse
    int guso = 0;      // the employer's e_guso; 0 for a social-security period
    QString days;      // as the work file writes them
    QString hours;     // a social-security period's incidence hours times heuresParJourSecu
    double gross = 0.0;
    double net = 0.0;
    double netToPay = 0.0;

    bool operator==(const DashboardActivity&) const = default;
};

// The sums of one month of the list, of the current month or of the period.
struct DashboardSums {
    int days = 0;
    int hours = 0;
    double gross = 0.0;
    double net = 0.0;
    double netToPay = 0.0;

    bool operator==(const DashboardSums&) const = default;
};

// The activity lines of one calendar month, in list order, with their sums.
struct DashboardMonth {
    int year = 0;
    int month = 0;
    std::vector<DashboardActivity> lines;
    DashboardSums sums;
};

// One row of grilleTdbStats: "Ce mois-ci" or "Période".
struct DashboardTotals {
    DashboardSums contracts; // done contracts; hours include the social-security periods' hours
    int sicknessDays = 0;
    int suspendedDays = 0;
    double allowance = 0.0; // paid by the unemployment insurance (assedichistorique)

    bool operator==(const DashboardTotals&) const = default;
};

// The dates the dashboard works with.
struct DashboardDates {
    QDate today;
    QDate periodStart; // start of the current reference period
    QDate periodEnd;   // its end extended by the social-security periods
    QDate periodLimit; // the extended end when the period is limited, else the later of it and today
    QDate listEnd;     // last start date listed: the earlier of today and periodLimit
    QDate rightsEnd;   // end of rights
};

// The dates of the open work file: TDB/BloquePeriode (default true) limits the list to the period.
DashboardDates dashboardDates();
// The same from the current period's extension already computed (none: no current period).
DashboardDates dashboardDates(const std::optional<PeriodeAllongee>& periode);

// The query of the activity list, by start date in the direction asked; its two parameters are the
// stored texts of the first day listed and of the day after the last one.
QString dashboardActivityQuery(bool descending);

// The done contracts (with an existing employer) and the social-security periods starting from the
// period start to dates.listEnd, by start date in the direction asked. Identical lines stay apart.
std::vector<DashboardActivity> readDashboardActivity(const DashboardDates& dates, bool descending);

// The lines cut into calendar months in list order, each with its sums; lines whose start is no date
// stay in the month before them.
std::vector<DashboardMonth> groupActivityByMonth(std::vector<DashboardActivity> lines);

// The summary of the current calendar month and of the listed period.
struct DashboardSummary {
    DashboardTotals month;
    DashboardTotals period;
    // Hours of the done micro-enterprise contracts starting from the period start to periodLimit, even
    // after today: the hours gauge leaves them out.
    int microEnterpriseHours = 0;
};
DashboardSummary readDashboardSummary(const DashboardDates& dates);

// Hours the rights ask for in a reference period.
inline constexpr int reopeningHours = 507;

// The status line for the period hours and the profile's job label: the reopening message once 507
// hours are reached; the hours still to work for the performing-arts jobs; nothing for other jobs.
struct DashboardStatus {
    QString text;
    bool reached = false;
};
DashboardStatus dossierStatus(int periodHours, const QString& job);

// What the time line shows: the range around the period and the rights, the divisions and the
// sections and annotations.
struct DashboardTimeline {
    QDate from;
    QDate to;
    int divisions = 0;
    int subdivisions = 3;
    QString divisionFormat = QStringLiteral("MM yyyy");
    QList<TimelineSection> sections;
    QList<TimelineAnnotation> annotations;
};
DashboardTimeline rightsTimeline(const DashboardDates& dates, int periodHours, const QString& job);
