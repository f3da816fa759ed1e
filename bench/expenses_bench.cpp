/*
 * Times the expenses page's fill over every expense against the five SQL statements behind it,
 * each stepped through its rows with a column read. The page is shown once and its period combo
 * and two check boxes are set before the loop, so every iteration fills the same list and totals.
 * Both checks expect at least the dossier's 2,000 expenses.
 */
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/expenses_list.h"
#include "platform/grid.h"
#include "platform/sqlite.h"

#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

// The expenses page on "Tous" over the ten-year dossier (one expense in three linked to a contract),
// beside the bare queries it runs.

// The list's query and the three totals' queries, stepped through with a column read.
static void BM_ExpensesQueries(benchmark::State& state) {
    const DossierSession session;
    // The list's query, with a LEFT JOIN to the contract links, is followed by the sum over
    // categories above 1, the totals per type, the per-employer sums of linked expenses split into
    // category 1 and the others, and the category 1 total.
    const char* queries[] = {
        "SELECT f_id, f_categorie, f_details, f_montant, f_date, f_fichier, f_rembourse FROM frais LEFT JOIN "
        "contrats_frais CF ON CF.frais_id = f_id WHERE (f_categorie >= 1) ORDER BY f_date ASC;",
        "SELECT SUM(f_montant) FROM frais WHERE (f_categorie > 1);",
        "SELECT f_categorie, SUM(f_montant) AS montant, ft_id, ft_type FROM frais JOIN fraistypes ON "
        "f_categorie = "
        "ft_id GROUP BY f_categorie ORDER BY ft_type ASC;",
        "SELECT EMP.e_raison_sociale, (SELECT SUM(F.f_montant) FROM contrats_frais CF LEFT JOIN frais F ON "
        "F.f_id = "
        "CF.frais_id LEFT JOIN contrats C ON C.c_id = CF.contrat_id LEFT JOIN employeurs E ON E.e_id = "
        "C.c_employeur_id WHERE F.f_categorie = 1 AND E.e_id = EMP.e_id) AS km, (SELECT SUM(F.f_montant) "
        "FROM "
        "contrats_frais CF LEFT JOIN frais F ON F.f_id = CF.frais_id LEFT JOIN contrats C ON C.c_id = "
        "CF.contrat_id "
        "LEFT JOIN employeurs E ON E.e_id = C.c_employeur_id WHERE F.f_categorie != 1 AND E.e_id = EMP.e_id) "
        "AS "
        "depenses FROM contrats_frais CF JOIN contrats C ON C.c_id = CF.contrat_id JOIN employeurs EMP ON "
        "EMP.e_id = "
        "C.c_employeur_id JOIN frais F ON F.f_id = CF.frais_id JOIN fraistypes FT ON F.f_categorie = "
        "FT.ft_id GROUP "
        "BY EMP.e_raison_sociale ORDER BY EMP.e_raison_sociale ASC;",
        "SELECT f_categorie, SUM(f_montant) AS montant, ft_id, ft_type FROM frais JOIN fraistypes ON "
        "f_categorie = "
        "ft_id WHERE f_categorie = 1 GROUP BY f_categorie;",
    };
    for (auto _ : state) {
        int rows = 0;
        for (const char* sql : queries) {
            // Each statement is prepared inside the loop, so preparation is part of the time
            // measured.
            SqlStatement query(Form1->DB, QString::fromLatin1(sql));
            while (query.next()) {
                benchmark::DoNotOptimize(query.text(0));
                ++rows;
            }
        }
        // Rows are counted over all five statements together; the list's query alone returns at
        // least one row per expense because of its LEFT JOIN.
        if (rows < dossierExpenseCount) state.SkipWithError("the expenses queries found too little");
    }
}
BENCHMARK(BM_ExpensesQueries)->Unit(benchmark::kMillisecond);

// The list and the totals of every expense, as the page fills them.
static void BM_ExpensesPageFill(benchmark::State& state) {
    const DossierSession session;
    // The page is shown before the filters are set, so the values set next are the ones the fills
    // read.
    Form1->pageFraisShow();
    Form1->cbFraisPeriode->setCurrentIndex(0);
    Form1->cbFraisTous->setChecked(false);
    Form1->cbFraisNonAssocies->setChecked(false);
    for (auto _ : state) {
        rempliListeFrais();
        rempliCumulsFrais(QStringLiteral("type"));
        // More than 2,000 rows means the list's first row plus every expense.
        if (Form1->listeFrais->rowCount() <= dossierExpenseCount) state.SkipWithError("the list is short");
    }
}
BENCHMARK(BM_ExpensesPageFill)->Unit(benchmark::kMillisecond);
