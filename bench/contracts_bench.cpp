#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_filter.h"
#include "pages/contracts_list.h"
#include "pages/contracts_statistics.h"
#include "platform/grid.h"
#include "platform/sqlite.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

// The contracts list of the ten-year dossier: the bare query feeding it, its parts and the whole fill.

// The query that feeds the list, stepped through its rows.
static void BM_ContractsListQuery(benchmark::State& state) {
    const DossierSession session;
    const QString sql = contractsListQuery(construitFiltreContrats(), false);
    for (auto _ : state) {
        SqlStatement query(Form1->DB, sql);
        int rows = 0;
        while (query.next())
            ++rows;
        if (rows != dossierContractCount) state.SkipWithError("the list query missed contracts");
    }
}
BENCHMARK(BM_ContractsListQuery)->Unit(benchmark::kMillisecond);

// The same query read into one plain row per contract.
static void BM_ContractsListRead(benchmark::State& state) {
    const DossierSession session;
    const QString condition = construitFiltreContrats();
    for (auto _ : state)
        benchmark::DoNotOptimize(litLignesContrats(condition, false));
}
BENCHMARK(BM_ContractsListRead)->Unit(benchmark::kMillisecond);

// The rows written into the emptied grid.
static void BM_ContractsGridWrite(benchmark::State& state) {
    const DossierSession session;
    const ContractListRows contracts = litLignesContrats(construitFiltreContrats(), false);
    for (auto _ : state) {
        Form1->grilleContrats->clearCells();
        ecritLignesContrats(contracts);
    }
}
BENCHMARK(BM_ContractsGridWrite)->Unit(benchmark::kMillisecond);

// The statistics' figures alone: their summing queries over the dossier, no grid written. With the
// list's query, this is all the SQL the page's fill runs.
static void BM_ContractsStatisticsFigures(benchmark::State& state) {
    const DossierSession session;
    const QString condition = construitFiltreContrats();
    for (auto _ : state)
        benchmark::DoNotOptimize(calculeStatistiquesContrats(condition, true));
}
BENCHMARK(BM_ContractsStatisticsFigures)->Unit(benchmark::kMillisecond);

// The statistics of the whole dossier alone.
static void BM_ContractsStatistics(benchmark::State& state) {
    const DossierSession session;
    rempliGrilleContrats();
    for (auto _ : state)
        rempliStatistiquesContrats();
}
BENCHMARK(BM_ContractsStatistics)->Unit(benchmark::kMillisecond);

// The whole fill: filter, read, grid, statistics.
static void BM_ContractsGridFill(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state) {
        rempliGrilleContrats();
        if (Form1->grilleContrats->rowCount() != dossierContractCount + 1)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ContractsGridFill)->Unit(benchmark::kMillisecond);

// The bare SQL behind the page's show and a filter change: the list's query stepped through its rows
// and the statistics' figures. The two benchmarks below compare with it.
static void BM_ContractsPageBareSql(benchmark::State& state) {
    const DossierSession session;
    const QString condition = construitFiltreContrats();
    const QString sql = contractsListQuery(condition, false);
    for (auto _ : state) {
        SqlStatement query(Form1->DB, sql);
        int rows = 0;
        while (query.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(calculeStatistiquesContrats(condition, true));
    }
}
BENCHMARK(BM_ContractsPageBareSql)->Unit(benchmark::kMillisecond);

// The page shown: combos, filters restored from the settings, one refill of the list and statistics.
static void BM_ContractsPageShow(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state) {
        Form1->pageContratsShow();
        if (Form1->grilleContrats->rowCount() != dossierContractCount + 1)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ContractsPageShow)->Unit(benchmark::kMillisecond);

// A filter change as the user makes it: the done button "Tous" pressed again.
static void BM_ContractsFilterChange(benchmark::State& state) {
    const DossierSession session;
    Form1->pageContratsShow();
    for (auto _ : state) {
        Form1->bttnEffectuesTous->click();
        if (Form1->grilleContrats->rowCount() != dossierContractCount + 1)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ContractsFilterChange)->Unit(benchmark::kMillisecond);
