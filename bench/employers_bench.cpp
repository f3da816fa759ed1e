/*
 * Measures the employers list and a CSV import of employers, each beside the bare SQL it runs. A
 * scoped helper tops the employers table up to 500 rows for the list benchmarks and deletes every
 * row it added when the scope ends. The import benchmarks note the next free id before their loop
 * and, outside the timing, delete every employer from that id onwards after each iteration, so
 * each iteration inserts into the same table. Helper functions build the 5,000-line
 * semicolon-separated file in memory and give the headings that the import is given for its
 * columns.
 */
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "platform/sqlite.h"
#include "store/employers_csv.h"

#include <benchmark/benchmark.h>

// The employers list of the ten-year dossier grown to 500 employers, and a 5,000-line CSV import, each
// beside the bare SQL it runs.

namespace {

constexpr int listedEmployers = 500;
constexpr int csvLines = 5000;

// Adds employers up to 500 for the scope; they are removed afterwards so that the other benchmarks
// see the dossier as built.
class FiveHundredEmployers {
public:
    // MAX(e_id) + 1 is taken before inserting so the destructor can delete exactly the added rows
    // by id. Rows are added from the current count up to 500: with the dossier's 40 employers that
    // is 460 inserts, and none when the table already holds 500 or more.
    FiveHundredEmployers() {
        SqlStatement count(Form1->DB, QStringLiteral("SELECT MAX(e_id) FROM employeurs;"));
        count.next();
        m_firstAdded = count.integer(0) + 1;
        SqlStatement existing(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM employeurs;"));
        existing.next();
        SqlTransaction transaction(Form1->DB);
        SqlStatement insert(Form1->DB,
                            QStringLiteral("INSERT INTO employeurs (e_raison_sociale, e_adresse, "
                                           "e_codepostal, e_commune, e_couleur) VALUES (?, ?, ?, ?, ?);"));
        for (int n = existing.integer(0); n < listedEmployers; ++n) {
            insert.bind(1, QStringLiteral("Employeur %1").arg(n))
                .bind(2, QStringLiteral("%1 rue du Port").arg(n));
            insert.bind(3, QStringLiteral("%1").arg(10000 + n)).bind(4, QStringLiteral("Ville"));
            insert.bind(5, QStringLiteral("%1,%2,%3").arg(n % 256).arg(n * 7 % 256).arg(n * 13 % 256));
            insert.execute();
            insert.reset();
        }
        transaction.commit();
    }
    ~FiveHundredEmployers() {
        SqlStatement remove(Form1->DB, QStringLiteral("DELETE FROM employeurs WHERE e_id >= ?;"));
        remove.bind(1, m_firstAdded);
        remove.execute();
    }

private:
    int m_firstAdded = 0;
};

// A heading line and 5,000 lines ending in CR LF, each with five fields separated by semicolons
// and a name holding double quotes; postcodes cycle over ten values. The text is UTF-8 to match
// the encoding the reader is given.
QByteArray csvFile() {
    QByteArray bytes = "Enseigne;Adresse;CP;Commune;Courriel\r\n";
    for (int n = 0; n < csvLines; ++n)
        bytes += QStringLiteral("Théâtre \"%1\";%1 quai;%2;Lyon;t%1@example.org\r\n")
                     .arg(n)
                     .arg(69000 + n % 10)
                     .toUtf8();
    return bytes;
}

// Five headings, as many as the file has columns, in the same order.
const QStringList csvHeadings = {"Raison Sociale", "Adresse", "Code Postal", "Commune", "E-mail"};

// Deletes every employer whose id is at or above the given one, which takes away all the rows an
// iteration inserted.
void removeImported(int firstImported) {
    SqlStatement remove(Form1->DB, QStringLiteral("DELETE FROM employeurs WHERE e_id >= ?;"));
    remove.bind(1, firstImported);
    remove.execute();
}

int nextEmployerId() {
    SqlStatement last(Form1->DB, QStringLiteral("SELECT MAX(e_id) FROM employeurs;"));
    last.next();
    return last.integer(0) + 1;
}

} // namespace

// The query the list is specified with, one contract count per employer, stepped through its rows.
static void BM_EmployersListQuery(benchmark::State& state) {
    const DossierSession session;
    const FiveHundredEmployers employers;
    for (auto _ : state) {
        // The statement is prepared inside the loop, so preparation is timed too. The check
        // expects exactly 500 rows, the number the helper tops the table up to.
        SqlStatement query(Form1->DB,
                           QStringLiteral("SELECT *, (SELECT COUNT(*) FROM contrats WHERE c_employeur_id "
                                          "= e_id) AS total_contrats FROM employeurs ORDER BY "
                                          "e_raison_sociale ASC;"));
        int rows = 0;
        while (query.next())
            ++rows;
        if (rows != listedEmployers) state.SkipWithError("employers missing");
    }
}
BENCHMARK(BM_EmployersListQuery)->Unit(benchmark::kMillisecond);

// The rows of the list read by its own grouped query, no grid written.
static void BM_EmployersListRead(benchmark::State& state) {
    const DossierSession session;
    const FiveHundredEmployers employers;
    for (auto _ : state)
        benchmark::DoNotOptimize(litLignesEmployeurs(false));
}
BENCHMARK(BM_EmployersListRead)->Unit(benchmark::kMillisecond);

// The whole fill of the list.
static void BM_EmployersListFill(benchmark::State& state) {
    const DossierSession session;
    const FiveHundredEmployers employers;
    for (auto _ : state) {
        rempliGrilleEmployeurs();
        // 501 rows: the grid's first row plus one for each of the 500 employers.
        if (Form1->grilleEmployeurs->rowCount() != listedEmployers + 1) state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_EmployersListFill)->Unit(benchmark::kMillisecond);

// 5,000 bare inserts of the same values in one transaction.
static void BM_EmployersCsvBareInserts(benchmark::State& state) {
    const DossierSession session;
    // Noted once before the loop; because every iteration's rows are deleted from this id, each
    // iteration starts from the same table.
    const int first = nextEmployerId();
    for (auto _ : state) {
        {
            // The inner block closes the transaction and the statement before the timing is paused
            // for the deletion.
            SqlTransaction transaction(Form1->DB);
            SqlStatement insert(Form1->DB,
                                QStringLiteral("INSERT INTO employeurs (e_raison_sociale, e_adresse, "
                                               "e_codepostal, e_commune, e_email, e_interlocuteur, "
                                               "e_telephone, e_fax, e_contratmodele_id, e_conventionne) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0);"));
            for (int n = 0; n < csvLines; ++n) {
                insert.bind(1, QStringLiteral("Théâtre \"%1\"").arg(n))
                    .bind(2, QStringLiteral("%1 quai").arg(n));
                insert.bind(3, QString::number(69000 + n % 10)).bind(4, QStringLiteral("Lyon"));
                insert.bind(5, QStringLiteral("t%1@example.org").arg(n));
                // Positions 6 to 8 are bound with a default QString on every line.
                for (int position = 6; position <= 8; ++position)
                    insert.bind(position, QString());
                insert.execute();
                insert.reset();
            }
            transaction.commit();
        }
        // The deletion is left out of the timing so that only the inserts are measured.
        state.PauseTiming();
        removeImported(first);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmployersCsvBareInserts)->Unit(benchmark::kMillisecond);

// The file read into rows and imported with its checks.
static void BM_EmployersCsvImport(benchmark::State& state) {
    const DossierSession session;
    const QByteArray bytes = csvFile();
    const int first = nextEmployerId();
    for (auto _ : state) {
        // Parsing the file is timed along with the import, unlike the deletion below.
        const CsvTable table = litTableCsv(bytes, u';', CsvEncoding::Utf8, true);
        const CsvImportResult result = importeEmployeursCsv(table.rows, csvHeadings);
        if (result.imported != csvLines) state.SkipWithError("rows not imported");
        state.PauseTiming();
        removeImported(first);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmployersCsvImport)->Unit(benchmark::kMillisecond);
