#include "store/legacy_conversion.h"
#include "store/legacy_database.h"
#include "store/legacy_dossier.h"
#include "store/work_file_build.h"
#include "support/legacy_files.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Converting a generated ten-year database of the earlier product (5,000 declarations) against reading
// its rows alone.

namespace {

constexpr int legacyContractCount = 5000;

QTemporaryDir& legacyHome() {
    static QTemporaryDir home;
    return home;
}

// Written once, at the first benchmark that needs it.
const QString& legacyDossierPath() {
    static const QString path = [] {
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", (legacyHome().path() + "/firebird").toUtf8());
        const QString file = legacyHome().filePath("dix-ans.bbk");
        const QString error = createLegacyDatabase(file, 2, generatedLegacyDossier(10, legacyContractCount));
        if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        return file;
    }();
    return path;
}

const QStringList legacyQueries{
    "SELECT * FROM utilisateur",  "SELECT * FROM etablissements",    "SELECT * FROM frais",
    "SELECT * FROM declarations", "SELECT * FROM cachets_planifies", "SELECT * FROM archives",
};

} // namespace

// Every row of every table read, with no conversion: the database opened and its tables read.
static void BM_LegacyRowsRead(benchmark::State& state) {
    const QString& path = legacyDossierPath();
    for (auto _ : state) {
        LegacyDatabase database;
        if (database.open(path) != LegacyDatabase::Opening::opened) state.SkipWithError("not opened");
        size_t rows = 0;
        for (const QString& sql : legacyQueries)
            rows += database.select(sql).size();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LegacyRowsRead)->Unit(benchmark::kMillisecond);

// The whole conversion but its questions: the database read into a dossier and the new work file built.
static void BM_LegacyConversion(benchmark::State& state) {
    const QString& path = legacyDossierPath();
    const QString target = legacyHome().filePath("dix-ans.vl4");
    for (auto _ : state) {
        QFile::remove(target);
        LegacyDatabase database;
        if (database.open(path) != LegacyDatabase::Opening::opened) state.SkipWithError("not opened");
        const LegacyDossier dossier = readLegacyDossier(database, 2);
        const bool built = buildWorkFile(
            target, [&](WorkFileWriter& file) { writeConvertedDossier(file, dossier, QDate(2026, 12, 12)); });
        if (!built || dossier.contracts.size() != legacyContractCount) state.SkipWithError("not converted");
    }
}
BENCHMARK(BM_LegacyConversion)->Unit(benchmark::kMillisecond);
