#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/dashboard_fill.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/queries.h"

#include <benchmark/benchmark.h>

// The dashboard of the ten-year dossier: the bare query feeding its activity list, its parts and the
// whole fill.

// The activity query over the current period, stepped through its rows.
static void BM_DashboardQuery(benchmark::State& state) {
    const DossierSession session;
    const DashboardDates dates = dashboardDates();
    const QString sql = dashboardActivityQuery(false);
    for (auto _ : state) {
        SqlStatement query(Form1->DB, sql);
        query.bind(1, dateVersSql(dates.periodStart)).bind(2, dateVersSql(dates.listEnd.addDays(1)));
        int rows = 0;
        while (query.next())
            ++rows;
        if (rows == 0) state.SkipWithError("the activity query found nothing");
    }
}
BENCHMARK(BM_DashboardQuery)->Unit(benchmark::kMillisecond);

// The dates of the period and of the rights.
static void BM_DashboardDates(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state)
        benchmark::DoNotOptimize(dashboardDates());
}
BENCHMARK(BM_DashboardDates)->Unit(benchmark::kMillisecond);

// The summary sums of the month and of the period.
static void BM_DashboardSummary(benchmark::State& state) {
    const DossierSession session;
    const DashboardDates dates = dashboardDates();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDashboardSummary(dates));
}
BENCHMARK(BM_DashboardSummary)->Unit(benchmark::kMillisecond);

// The whole fill: dates, list, chart, summary, status, gauges and time line.
static void BM_DashboardFill(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state) {
        rempliTableauDeBord(QStringLiteral("ASC"));
        if (Form1->grilleTDB->rowCount() < 2) state.SkipWithError("the list is empty");
    }
}
BENCHMARK(BM_DashboardFill)->Unit(benchmark::kMillisecond);
