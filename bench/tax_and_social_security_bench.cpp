#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/social_security_list.h"
#include "pages/tax_page_fill.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "rules/tax_figures.h"

#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

// The tax page for one year and the social-security periods list of the ten-year dossier, each beside
// the bare query that feeds its list.

// The contracts paid in the year, stepped through with their columns read.
static void BM_TaxYearQuery(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state) {
        SqlStatement query(
            Form1->DB, "SELECT c_debut_contrat, c_fin_contrat, c_nbre_heures, c_nbre_jours, c_salaire_net, "
                       "e_raison_sociale, e_codepostal, e_emploi FROM contrats JOIN employeurs ON "
                       "c_employeur_id=employeurs.e_id JOIN emplois ON emplois.e_id = c_emploi_id WHERE "
                       "(c_annee_encaissement = ?) AND (c_effectue=1) ORDER BY c_debut_contrat ASC;");
        query.bind(1, 2026);
        int rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.text(0));
            ++rows;
        }
        if (rows == 0) state.SkipWithError("the tax year query found nothing");
    }
}
BENCHMARK(BM_TaxYearQuery)->Unit(benchmark::kMillisecond);

// Every query of the tax page for the current year, read into its figures.
static void BM_TaxPageFigures(benchmark::State& state) {
    const DossierSession session;
    const DemandeFiscalite demande{.debut = QDate(2026, 1, 1),
                                   .fin = QDate(2026, 12, 31),
                                   .pickerDu = QDate(2026, 1, 1),
                                   .pickerAu = QDate(2026, 12, 31),
                                   .aujourdhui = QDate(2026, 12, 12)};
    for (auto _ : state)
        benchmark::DoNotOptimize(litFiguresFiscalite(demande));
}
BENCHMARK(BM_TaxPageFigures)->Unit(benchmark::kMillisecond);

// The whole tax page for the current year: list, totals, employers, societies, turnover, charts.
static void BM_TaxPageFill(benchmark::State& state) {
    const DossierSession session;
    Form1->pageFiscaliteShow();
    Form1->cbFiscalitePeriode->setCurrentIndex(0);
    for (auto _ : state) {
        rempliPageFiscalite(QStringLiteral("COMPLET"));
        if (Form1->grilleFiscalite->rowCount() < 3) state.SkipWithError("the tax list is empty");
    }
}
BENCHMARK(BM_TaxPageFill)->Unit(benchmark::kMillisecond);

// Every social-security period, stepped through with its columns read.
static void BM_SocialSecurityListQuery(benchmark::State& state) {
    const DossierSession session;
    for (auto _ : state) {
        SqlStatement query(Form1->DB, "SELECT * FROM securitesociale ORDER BY ss_debut ASC;");
        int rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.text(1));
            ++rows;
        }
        if (rows == 0) state.SkipWithError("the periods query found nothing");
    }
}
BENCHMARK(BM_SocialSecurityListQuery)->Unit(benchmark::kMillisecond);

// The periods list with "Tous" and no category.
static void BM_SocialSecurityListFill(benchmark::State& state) {
    const DossierSession session;
    Form1->pageSecuriteSocialeShow();
    Form1->cbSecuriteSocialePeriode->setCurrentIndex(0);
    Form1->cbSSTous->setChecked(false);
    for (auto _ : state) {
        rempliGrilleSecuriteSociale();
        if (Form1->grilleSecuriteSociale->rowCount() < 3) state.SkipWithError("the periods list is empty");
    }
}
BENCHMARK(BM_SocialSecurityListFill)->Unit(benchmark::kMillisecond);
