/*
 * Each benchmark opens a dossier session and then builds a ThousandProposals fixture, so the rows
 * are written while the session exists and, by reverse destruction order, deleted before it ends.
 * BM_ProposalsListQuery steps through the two statements the list needs and counts their rows;
 * BM_ProposalsListFill runs the page's own fill and counts the grid's rows. Both expect a count
 * fixed by the two constants and skip with an error when it differs.
 */
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/proposal_grids.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/proposal_records.h"

#include <benchmark/benchmark.h>

// The Manager page's proposals list over 1,000 proposals of 5 lines each, beside the bare SQL it needs.

namespace {

constexpr int proposalCount = 1000;
constexpr int linesPerProposal = 5;

// Adds the proposals for the scope and removes them afterwards, so that the other benchmarks see the
// dossier as built.
class ThousandProposals {
public:
    ThousandProposals() {
        SqlTransaction transaction(Form1->DB);
        SqlStatement header(Form1->DB,
                            QStringLiteral("INSERT INTO propositionslibelles (pl_id, pl_libelle, "
                                           "pl_employeur_id, pl_date, pl_statut, pl_charges_montant, "
                                           "pl_charges_flag) VALUES (?, ?, ?, '2026-06-01', ?, 50, 0);"));
        SqlStatement line(Form1->DB,
                          QStringLiteral("INSERT INTO propositions (p_libelle_id, p_employeur_id, "
                                         "p_remise_id, p_prestationtype_id, p_delai_id, p_date, "
                                         "p_nbre_personnes) VALUES (?, ?, ?, ?, 1, '2026-06-01', 2);"));
        for (int n = 0; n < proposalCount; ++n) {
            // Ids start at 100000 so that the destructor finds every inserted header and line by
            // that one threshold; proposal 7 gets id 100007.
            const int id = 100000 + n;
            // Employers cycle over 1 to 40 (proposal 41 takes employer 2), and each line repeats
            // its header's employer.
            const int employer = 1 + n % 40;
            header.bind(1, id)
                .bind(2, QStringLiteral("Proposition %1").arg(n))
                .bind(3, employer)
                .bind(4, n % 4);
            // Reset after each execute so the same statement can be bound and run again for the
            // next proposal; the line statement is reused the same way.
            header.execute();
            header.reset();
            for (int l = 0; l < linesPerProposal; ++l) {
                line.bind(1, id).bind(2, employer).bind(3, 1 + n % 7).bind(4, 1 + (n + l) % 10);
                line.execute();
                line.reset();
            }
        }
        // One commit covers all 6,000 inserts.
        transaction.commit();
    }
    ~ThousandProposals() {
        // Lines are deleted before the headers they point to.
        Form1->DB.exec(QStringLiteral("DELETE FROM propositions WHERE p_libelle_id >= 100000;"));
        Form1->DB.exec(QStringLiteral("DELETE FROM propositionslibelles WHERE pl_id >= 100000;"));
    }
};

} // namespace

// The headers in title order and every line with the rows it joins, stepped through.
static void BM_ProposalsListQuery(benchmark::State& state) {
    const DossierSession session;
    const ThousandProposals proposals;
    for (auto _ : state) {
        SqlStatement headers(Form1->DB,
                             QStringLiteral("SELECT * FROM propositionslibelles ORDER BY pl_libelle ASC;"));
        int rows = 0;
        while (headers.next())
            ++rows;
        SqlStatement lines(
            Form1->DB,
            QStringLiteral(
                "SELECT p_libelle_id, pt_montant, r_montant, pl_charges_montant FROM propositions JOIN "
                "prestationstypes ON p_prestationtype_id = pt_id JOIN prestations ON pt_prestation_id "
                "= prestations.p_id JOIN remises ON p_remise_id = r_id JOIN employeurs ON "
                "p_employeur_id = e_id JOIN propositionslibelles ON p_libelle_id = pl_id;"));
        while (lines.next())
            ++rows;
        // 6,000 rows expected: 1,000 headers plus 5,000 joined lines. Equality also requires the
        // dossier to hold no other headers and every line to find all its joined rows.
        if (rows != proposalCount * (1 + linesPerProposal)) state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ProposalsListQuery)->Unit(benchmark::kMillisecond);

// The whole fill of the list: rows, totals, customers' names, cells and the remembered sort.
static void BM_ProposalsListFill(benchmark::State& state) {
    const DossierSession session;
    const ThousandProposals proposals;
    for (auto _ : state) {
        rempliGrillePropositions();
        // One grid row more than the proposals is expected, 1,001 here.
        if (Form1->grilleProposExistantesNew->rowCount() != proposalCount + 1)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ProposalsListFill)->Unit(benchmark::kMillisecond);
