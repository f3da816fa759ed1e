#pragma once

#include <QList>

// The dashboard's yearly financial report: one row per month of a calendar year with the hours and pay
// of the done contracts, the job centre's allowances, the micro-enterprise turnover and contributions,
// and a total.

// Which pay the report sums and where the allowances come from.
struct FinancialReportChoices {
    int year = 0;
    // 0 gross pay, 1 taxable net pay, 2 net to pay; any other value sums nothing.
    int income = 0;
    // The recorded payments, or else a projection from the validated daily allowance.
    bool recordedPayments = true;
};

struct FinancialReportMonth {
    // Hours of every done contract starting in the month.
    int hours = 0;
    // The chosen pay of the done contracts but the micro-enterprise sales and services (kinds 100 to
    // 102), which have their own columns.
    double income = 0;
    double allowances = 0;
    // Micro-enterprise turnover: resale (kind 100), commercial services (101), liberal services (102).
    double sales = 0;
    double bic = 0;
    double bnc = 0;
    // The contributions on that turnover, in whole euros rounded down.
    double charges = 0;
    double total = 0;
};

// Indemnified days of a month of `monthDays` days after `previousMonthHours` worked the month before:
// an artist's day off per 10/1.3 hours, another job's per 8/1.4 hours, counted in whole days.
int joursIndemnisablesProjection(int monthDays, qint64 previousMonthHours, bool artist);

// The twelve months of the year read from the open work file (twelve empty months without one). The
// micro-enterprise module's inputs are left set for December.
QList<FinancialReportMonth> moisRapportFinancier(const FinancialReportChoices& choices);

// The year's total of the months: each column summed, the hours kept within the stored-integer limit.
FinancialReportMonth totalRapportFinancier(const QList<FinancialReportMonth>& months);

// Empties the financial report grid to its titles (and, at the program's first run, sets its widths).
void prepareRapportFinancier();
// Fills the financial report grid for the year and choices of the sheet's three lists, one row per
// month and a last row "TOTAL" of the year, then selects the first month. The callers check that a
// work file is open.
void rempliRapportFinancier();
