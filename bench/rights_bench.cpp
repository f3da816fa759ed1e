/*
 * Each benchmark opens a dossier session, then times one computation per iteration: the bare
 * aggregate queries, the 2003, 2007 and 2016 analyses on fixed inputs, and the simulations before
 * and from 2016 over a window from the start of the current period to today. The 2007 and 2016
 * analyses and both simulations are checked by the issue they return and skip with an error when
 * no contract or no hours were found; the 2003 analysis is only kept from being optimised away.
 */
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "rules/analysis_2003.h"
#include "rules/analysis_2007.h"
#include "rules/analysis_2016.h"
#include "rules/rights_queries.h"
#include "rules/simulation_2016.h"
#include "rules/simulation_before_2016.h"
#include "store/rule_aggregates.h"

#include <QComboBox>
#include <QDateEdit>

#include <benchmark/benchmark.h>

// The rights analyses and simulations of the ten-year dossier, each beside the bare aggregate queries
// it cannot do without: the hours by job and kind, and the days and pay of the window.

namespace {

// Shared by the three analyses, so they all run on the same inputs.
const EntreesAnalyse entreesAnalyse{false, QStringLiteral("Artiste"), QStringLiteral("75011")};

EntreesSimulation entreesSimulation() {
    // The window runs from the start of the period in progress to the clock's current date, both
    // read when the inputs are built.
    const QDate debut = debutPeriodeEnCours();
    return {debut,
            currentDate(),
            filtreSimulationContrats(0),
            false,
            false,
            QStringLiteral("Artiste"),
            QStringLiteral("75011"),
            338};
}

} // namespace

// The hours of the period so far and the days and pay of its qualifying done contracts.
static void BM_RightsBareAnalysisAggregates(benchmark::State& state) {
    const DossierSession session;
    // The window is computed before the loop, so only the two aggregate calls are timed.
    const QDate debut = debutPeriodeEnCours();
    const QDate aujourdhui = currentDate();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            heuresParEmploiEtType(QStringLiteral("analyses"), filtreContratsEffectues, debut, aujourdhui));
        benchmark::DoNotOptimize(totauxSalaires(filtreContratsEffectues, true, debut, aujourdhui, false));
    }
}
BENCHMARK(BM_RightsBareAnalysisAggregates)->Unit(benchmark::kMillisecond);

static void BM_RightsAnalysis2003(benchmark::State& state) {
    const DossierSession session;
    // Its result is only passed to DoNotOptimize: no outcome of it is checked.
    for (auto _ : state)
        benchmark::DoNotOptimize(calculeAnalyseDroits2003(entreesAnalyse, 338));
}
BENCHMARK(BM_RightsAnalysis2003)->Unit(benchmark::kMillisecond);

static void BM_RightsAnalysis2007(benchmark::State& state) {
    const DossierSession session;
    // An analysis that found no contract leaves nothing to measure, so the run is marked as failed
    // rather than timing an empty case.
    for (auto _ : state)
        if (calculeAnalyseDroits2007(entreesAnalyse).issue == ResultatAnalyse2007::Issue::SansContrat)
            state.SkipWithError("no contract analysed");
}
BENCHMARK(BM_RightsAnalysis2007)->Unit(benchmark::kMillisecond);

static void BM_RightsAnalysis2016(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state)
        if (calculeAnalyseDroits2016(entreesAnalyse).issue == ResultatAnalyse2016::Issue::SansContrat)
            state.SkipWithError("no contract analysed");
}
BENCHMARK(BM_RightsAnalysis2016)->Unit(benchmark::kMillisecond);

// The hours and the days and pay of the simulation's window, every contract taken.
static void BM_RightsBareSimulationAggregates(benchmark::State& state) {
    const DossierSession session;
    // Built once: the bare aggregates then read the same filter and window as the simulations
    // below, which keeps the comparison fair.
    const EntreesSimulation e = entreesSimulation();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            heuresParEmploiEtType(QStringLiteral("simulation"), e.filtre, e.debut, e.fin));
        benchmark::DoNotOptimize(totauxSalaires(e.filtre, true, e.debut, e.fin, false));
    }
}
BENCHMARK(BM_RightsBareSimulationAggregates)->Unit(benchmark::kMillisecond);

static void BM_RightsSimulationBefore2016(benchmark::State& state) {
    const DossierSession session;
    const EntreesSimulation e = entreesSimulation();
    // A simulation that found no hours skips with an error instead of timing an empty case.
    for (auto _ : state)
        if (calculeSimulationDroitsAvant2016(e).issue == ResultatSimulationAvant2016::Issue::SansHeures)
            state.SkipWithError("no hours simulated");
}
BENCHMARK(BM_RightsSimulationBefore2016)->Unit(benchmark::kMillisecond);

static void BM_RightsSimulation2016(benchmark::State& state) {
    const DossierSession session;
    // The same inputs as the simulation before 2016, so the two rule sets are timed on one window.
    const EntreesSimulation e = entreesSimulation();
    for (auto _ : state)
        if (calculeSimulationDroits2016(e).issue == ResultatSimulation2016::Issue::SansHeures)
            state.SkipWithError("no hours simulated");
}
BENCHMARK(BM_RightsSimulation2016)->Unit(benchmark::kMillisecond);
