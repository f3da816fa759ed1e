#include "dialogs/batch_export_steps.h"
#include "dialogs/batch_export_window.h"
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "pages/report_frame.h"
#include "platform/report_engine.h"
#include "quiet_interaction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// The batch export of the ten-year dossier with every document ticked (pages brought into each
// document's mode, then the report written), against the floor of the same fifteen reports written
// from pages already in their mode.

namespace {

void startOnDashboard() {
    setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
    activeOnglet(Form1->pageTableauDeBord);
    // The page's own layout and paint, done before the user can ask for anything.
    QCoreApplication::processEvents();
}

void reportMessages(benchmark::State& state, const QuietInteraction& interaction) {
    if (!interaction.messages.isEmpty())
        state.SkipWithError(("the program said: " + interaction.messages.first()).toStdString().c_str());
}

} // namespace

static void BM_BatchExportEveryDocument(benchmark::State& state) {
    const DossierSession session;
    QuietInteraction interaction;
    startOnDashboard();
    for (QCheckBox* box : Form7->documentBoxes())
        box->setChecked(true);
    // Each run writes into an empty folder of its own: over the files of the run before, the export
    // would ask before replacing them.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (auto _ : state) {
        state.PauseTiming();
        interaction.folder = folders.emplace_back(std::make_unique<QTemporaryDir>())->path();
        state.ResumeTiming();
        Form7->bttnPDFGenererClick();
    }
    // The closing message of each run is expected.
    interaction.messages.removeIf([](const QString& text) { return text.contains("documents PDF ont été"); });
    reportMessages(state, interaction);
}
BENCHMARK(BM_BatchExportEveryDocument)->Unit(benchmark::kMillisecond)->Iterations(4);

// The fifteen reports alone, each page brought into its document's mode out of the timing.
static void BM_BatchExportReportsFromFilledPages(benchmark::State& state) {
    const DossierSession session;
    const QuietInteraction interaction;
    startOnDashboard();
    Form1->frxPDFExport.ShowDialog = false;
    Form1->frxPDFExport.ShowProgress = false;
    const QTemporaryDir folder;
    rememberExportFolder(folder.path());
    const QList<BatchDocument> documents = documentsExportMultiple();
    for (auto _ : state) {
        for (const BatchDocument& document : documents) {
            state.PauseTiming();
            prepareBatchDocument(document);
            state.ResumeTiming();
            if (!writeBatchDocument(document)) state.SkipWithError("a report was not written");
        }
    }
    reportMessages(state, interaction);
}
BENCHMARK(BM_BatchExportReportsFromFilledPages)->Unit(benchmark::kMillisecond)->Iterations(4);
