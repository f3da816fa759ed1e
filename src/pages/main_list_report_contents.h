#pragma once

#include "pages/report_frame.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <optional>

// What the employers, dashboard and contracts reports print, computed from plain data: the Master
// rows from the page's grid, the bands by print-menu item and the variables.

// Employers: one row of 15 cells per grid row (header excluded).
GridTable employersReportRows(const GridTable& gridRows);
QList<ReportBandOption> employersReportBands();
// The totals selector's text and column 1 of the totals grid's rows 0 to 3.
QList<ReportVariable> employersReportVariables(const QString& selectedEmployer, const GridTable& totals);

// Dashboard: one row of 10 cells per grid row, row 0 included (the grid has no header row).
GridTable dashboardReportRows(const GridTable& gridRows);
QList<ReportBandOption> dashboardReportBands();
struct DashboardReportInputs {
    QDate periodStart;
    QDate periodEnd;
    GridTable stats;
    QDate today;
    QStringList timelineSections;
    QStringList timelineAnnotations;
    QString rightsState;
};
QList<ReportVariable> dashboardReportVariables(const DashboardReportInputs& inputs);

// Contracts: one row of 17 cells per grid row; empty rows when the list holds no contract.
GridTable contractsReportRows(const GridTable& gridRows);
QList<ReportBandOption> contractsReportBands();
struct ContractsReportInputs {
    QString period;
    // The filter combos' texts while their box is ticked.
    std::optional<QString> employer;
    std::optional<QString> activity;
    // The stored filters (CONTRATS/EffectueOuNon, PayesOuNon) and the captions of their three buttons.
    int doneFilter = 0;
    QStringList doneCaptions;
    int paidFilter = 0;
    QStringList paidCaptions;
    GridTable stats;
    GridTable hours;
};
QList<ReportVariable> contractsReportVariables(const ContractsReportInputs& inputs);

// Profile: the bands by item of the profile window's export menu, and the variables from the texts
// of its controls, keyed by control name (the two boxes as "1" when ticked).
QList<ReportBandOption> profileReportBands();
QList<ReportVariable> profileReportVariables(const QHash<QString, QString>& controls, QDate birth);
// The birth line (DateNaissance) prints only with a birth date, its place (LieuNaissance) only when filled.
QList<QPair<QString, bool>> profileBirthComponents(QDate birth, const QString& birthPlace);
