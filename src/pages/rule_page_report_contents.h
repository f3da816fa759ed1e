#pragma once

#include "pages/report_frame.h"

#include <QDate>
#include <optional>

// What the reports of the expenses, social-security, paid-leave, tax and unemployment-insurance
// pages print, computed from plain data: Master rows, bands by print-menu item and variables.

// Expenses: 5 cells per list row (header excluded).
GridTable expensesReportRows(const GridTable& gridRows);
QList<ReportBandOption> expensesReportBands();
// The period's text, with the pickers' dates unless the period is "Tous" (index 0); the category
// while its box is ticked.
QList<ReportVariable> expensesReportVariables(const QString& period, int periodIndex, QDate from, QDate to,
                                              const std::optional<QString>& category);

// Social security: 9 cells per list row.
GridTable socialSecurityReportRows(const GridTable& gridRows);
QList<ReportBandOption> socialSecurityReportBands();
QList<ReportVariable> socialSecurityReportVariables(const QString& period, QDate rightsDate,
                                                    const GridTable& rights);

// Paid leave and tax: the list's 9 first columns; their figures from column 1 of the statistics grid.
GridTable summaryReportRows(const GridTable& gridRows);
QList<ReportBandOption> paidLeaveReportBands();
QList<ReportVariable> paidLeaveReportVariables(const GridTable& statistics);
// Tax, its second data set: 3 cells per row of the per-employer totals.
GridTable taxTotalsReportRows(const GridTable& gridRows);
QList<ReportBandOption> taxReportBands();
QList<ReportVariable> taxReportVariables(const GridTable& statistics);

// Unemployment insurance, by the page's mode (0 monthly declaration, 1 analyses, 2 simulation).
struct UnemploymentReport {
    QString templateName;
    QString type;
};
std::optional<UnemploymentReport> unemploymentReport(int mode);
// The monthly declaration: 7 cells per row.
GridTable declarationReportRows(const GridTable& gridRows);
QList<ReportBandOption> unemploymentReportBands(int mode);
// The estimated allowance in the list's header caption: between its first "<BR>" and the next
// "</P>". Without "<BR>" there is no estimate: the caption's plain text, which says why.
QString nextAllowance(const QString& headerCaption);
// How the estimate is made: the plain text under the amount in the allowance panel's text (after its
// first "<br>"); empty when the panel shows no estimate.
QString allowanceWorking(const QString& panelText);
struct UnemploymentGrids {
    GridTable period;
    GridTable hours;
    GridTable amounts;
    GridTable allowances;
};
// The figures of the result grids, each under the name of the label the page shows beside it. The
// monthly declaration (mode 0) fills only the bounds, the days retained, the grouped periods, the
// total hours and the two amounts: the other figures are left out of its report.
QList<ReportVariable> unemploymentReportVariables(int mode, const UnemploymentGrids& grids);
