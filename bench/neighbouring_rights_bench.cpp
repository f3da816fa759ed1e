#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/neighbouring_rights_lists.h"
#include "platform/grid.h"
#include "platform/sqlite.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

// The neighbouring-rights page over ten years of payments (ten a month, every society), beside the
// bare queries it runs. The payments are added inside a transaction that is rolled back, so that the
// dossier stays as the other benchmarks know it.

namespace {

constexpr int paymentCount = 1200;

// Ten years of payments, rolled back when the benchmark ends.
class PaymentsOfTenYears {
public:
    PaymentsOfTenYears() : m_transaction(Form1->DB) {
        SqlStatement insert(Form1->DB,
                            "INSERT INTO droitsvoisins (dv_categorie, dv_details, dv_montant, dv_date, "
                            "dv_organisme_id) VALUES (?, ?, ?, ?, ?);");
        for (int i = 0; i < paymentCount; ++i) {
            insert.reset();
            const QDate day = QDate(2016, 12, 1).addDays(i * 3);
            insert.bind(1, 1 + i % 8)
                .bind(2, QStringLiteral("Versement %1").arg(i))
                .bind(3, 10.0 + i % 250)
                .bind(4, day.toString("yyyy-MM-dd 00:00:00.000"))
                .bind(5, 1 + i % 8)
                .execute();
        }
    }

private:
    SqlTransaction m_transaction;
};

} // namespace

static void BM_NeighbouringRightsQueries(benchmark::State& state) {
    const DossierSession session;
    const PaymentsOfTenYears payments;
    const char* queries[] = {
        "SELECT * FROM droitsvoisins ORDER BY dv_date ASC;",
        "SELECT dvo_id, dvo_nom, SUM(dv_montant) FROM droitsvoisinsorganismes LEFT JOIN droitsvoisins ON "
        "dvo_id "
        "= dv_organisme_id GROUP BY dvo_id ORDER BY dvo_id ASC;",
    };
    for (auto _ : state) {
        int rows = 0;
        for (const char* sql : queries) {
            SqlStatement query(Form1->DB, QString::fromLatin1(sql));
            while (query.next()) {
                benchmark::DoNotOptimize(query.text(2));
                ++rows;
            }
        }
        if (rows < paymentCount) state.SkipWithError("the queries found too little");
    }
}
BENCHMARK(BM_NeighbouringRightsQueries)->Unit(benchmark::kMillisecond);

// The list, its chart and the totals, as the page fills them.
static void BM_NeighbouringRightsPageFill(benchmark::State& state) {
    const DossierSession session;
    const PaymentsOfTenYears payments;
    Form1->cbDVOrganismesTous->setChecked(false);
    for (auto _ : state) {
        rempliGrilleDroitsVoisins();
        rempliGrilleDVCumuls();
        if (Form1->grilleDroitsVoisins->rowCount() <= paymentCount) state.SkipWithError("the list is short");
    }
}
BENCHMARK(BM_NeighbouringRightsPageFill)->Unit(benchmark::kMillisecond);
