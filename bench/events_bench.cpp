/*
 * Times the Manager page's events grid against the plain events query, over 1,000 events added for
 * the scope of each benchmark. The helper inserts 20 structures and the events in one transaction,
 * each event with one payments row. Its destructor deletes everything by the id ranges it used, so
 * the next benchmark sees the dossier as built.
 */
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/manager_grids.h"
#include "platform/grid.h"
#include "platform/sqlite.h"

#include <benchmark/benchmark.h>

// The Manager page's events grid over the dossier with 1,000 events of 20 structures, each with its
// staff of eight and its payments, beside the bare query of the events.

namespace {

constexpr int eventCount = 1000;

// Adds the events for the scope of one benchmark and takes them away after it.
class DossierEvents {
public:
    // Ids are placed above the limits the destructor deletes by: structures 9001 to 9020 and
    // events 90001 to 91000.
    DossierEvents() {
        SqlTransaction transaction(Form1->DB);
        SqlStatement structure(Form1->DB,
                               QStringLiteral("INSERT INTO structures (s_id, s_nom) VALUES (?, ?);"));
        for (int s = 1; s <= 20; ++s) {
            structure.reset();
            structure.bind(1, 9000 + s).bind(2, QStringLiteral("Structure %1").arg(s)).execute();
        }
        SqlStatement event(Form1->DB, QStringLiteral("INSERT INTO evenements (e_id, e_date, e_nom, "
                                                     "e_proposition_id, e_employeur_id, e_structure_id) "
                                                     "VALUES (?, ?, ?, 0, ?, ?);"));
        SqlStatement payments(Form1->DB, QStringLiteral("INSERT INTO evenementspaiements (ep_evenement_id, "
                                                        "ep_salaries, ep_payes) VALUES (?, ?, ?);"));
        const QDate first(2017, 1, 1);
        // Events fall every third day. Employers cycle over ids 1 to 40 and structures over the 20
        // just inserted: event 25 gets employer 26 and structure 9006.
        for (int e = 1; e <= eventCount; ++e) {
            const int id = 90000 + e;
            event.reset();
            event.bind(1, id)
                .bind(2, first.addDays(e * 3).toString(QStringLiteral("yyyy-MM-dd 00:00:00.000")))
                .bind(3, QStringLiteral("Evénement %1").arg(e))
                .bind(4, 1 + e % 40)
                .bind(5, 9001 + e % 20)
                .execute();
            payments.reset();
            // Every event gets the same two comma-separated lists.
            payments.bind(1, id)
                .bind(2, QStringLiteral("11,12,13,14,15,16,17,18"))
                .bind(3, QStringLiteral("12,15"));
            payments.execute();
        }
        transaction.commit();
    }
    ~DossierEvents() {
        // The three deletions run as one exec call, removing events, their payments and the
        // structures by the same id limits used when inserting.
        Form1->DB.exec(
            QStringLiteral("DELETE FROM evenements WHERE e_id > 90000; DELETE FROM evenementspaiements "
                           "WHERE ep_evenement_id > 90000; DELETE FROM structures WHERE s_id > 9000;"));
    }
};

} // namespace

static void BM_EventsQuery(benchmark::State& state) {
    const DossierSession session;
    const DossierEvents events;
    for (auto _ : state) {
        int rows = 0;
        SqlStatement query(Form1->DB,
                           QStringLiteral("SELECT e_id, e_date, e_nom, e_proposition_id, e_employeur_id, "
                                          "e_structure_id FROM evenements ORDER BY e_date DESC;"));
        while (query.next()) {
            benchmark::DoNotOptimize(query.text(2));
            ++rows;
        }
        // At least eventCount rather than exactly, so events already in the dossier do not fail
        // the check.
        if (rows < eventCount) state.SkipWithError("the events query found too little");
    }
}
BENCHMARK(BM_EventsQuery)->Unit(benchmark::kMillisecond);

static void BM_EventsGridFill(benchmark::State& state) {
    const DossierSession session;
    const DossierEvents events;
    for (auto _ : state) {
        rempliGrilleEvenements();
        // The grid must hold more rows than there are added events, one more than the events at
        // the least.
        if (Form1->GrilleEvenements->rowCount() <= eventCount) state.SkipWithError("the grid is short");
    }
}
BENCHMARK(BM_EventsGridFill)->Unit(benchmark::kMillisecond);
