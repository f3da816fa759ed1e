#include "dossier.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "pages/main_list_report_contents.h"
#include "pages/main_list_reports.h"
#include "pages/page_activation.h"
#include "platform/grid.h"
#include "platform/report_engine.h"
#include "platform/report_pdf.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The contracts report of the ten-year dossier (5,000 contracts): its Master rows, its PDF export,
// and the floor the export is held to, a bare drawing of the same rows' texts into a PDF. Compare
// the Master fill with BM_ContractsListQuery, the bare list query.

namespace {

// The contracts page filled as the user sees it, the report's templates read from the sources.
void showContracts() {
    setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
    activeOnglet(Form1->pageContrats);
    rempliGrilleContrats();
}

bool prepareContractsReport() {
    Report& report = *Form1->frxReport1;
    if (!report.loadFromFile(QStringLiteral("contrats.fr3"))) return false;
    Form1->typeExport = QStringLiteral("contrats");
    Form1->Master = contractsReportRows(rowsFrom(gridTable(*Form1->grilleContrats), 1));
    return report.prepareReport();
}

} // namespace

static void BM_ReportContractsMasterFill(benchmark::State& state) {
    const DossierSession session;
    showContracts();
    for (auto _ : state)
        Form1->Master = contractsReportRows(rowsFrom(gridTable(*Form1->grilleContrats), 1));
    if (Form1->Master.size() != dossierContractCount) state.SkipWithError("rows missing from Master");
}
BENCHMARK(BM_ReportContractsMasterFill)->Unit(benchmark::kMillisecond);

// The whole routine in export mode: template, Master, bands, variables, layout and the PDF file.
static void BM_ReportContractsExportRoutine(benchmark::State& state) {
    const DossierSession session;
    showContracts();
    Form1->frxPDFExport.ShowDialog = false;
    Form1->frxPDFExport.ShowProgress = false;
    Form1->frxPDFExport.Subject = QStringLiteral("Contrats");
    for (auto _ : state)
        if (!imprimeContrats(0)) state.SkipWithError("the export failed");
}
BENCHMARK(BM_ReportContractsExportRoutine)->Unit(benchmark::kMillisecond);

// The prepared report's pages written as a PDF file, subject included.
static void BM_ReportContractsPdfExport(benchmark::State& state) {
    const DossierSession session;
    showContracts();
    if (!prepareContractsReport()) state.SkipWithError("the report was not prepared");
    const PreparedReport report = Form1->frxReport1->preparedReport();
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("contrats.pdf"));
    for (auto _ : state)
        if (!writeReportPdf(report, path, QStringLiteral("Contrats"), QStringLiteral("Sujet")))
            state.SkipWithError("not written");
    state.counters["pages"] = report.pageCount();
}
BENCHMARK(BM_ReportContractsPdfExport)->Unit(benchmark::kMillisecond);

// The floor: the same rows' plain texts drawn cell by cell into a PDF, page after page.
static void BM_ReportContractsBarePdfDrawing(benchmark::State& state) {
    const DossierSession session;
    showContracts();
    if (!prepareContractsReport()) state.SkipWithError("the report was not prepared");
    const PreparedDataBand& band = *Form1->frxReport1->preparedReport().band(QStringLiteral("Master"));
    QList<QStringList> texts;
    for (const QStringList& row : band.values) {
        QStringList plain;
        for (const QString& value : row)
            plain.append(cellPlainText(value));
        texts.append(plain);
    }
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(96);
        QPainter painter(&writer);
        QFont font(QStringLiteral("sans-serif"));
        font.setPixelSize(11);
        painter.setFont(font);
        const QRect page = painter.viewport();
        const int width = page.width() / std::max<qsizetype>(1, band.fields.size());
        int y = 40;
        for (const QStringList& row : std::as_const(texts)) {
            if (y + 20 > page.height() - 40) {
                writer.newPage();
                y = 40;
            }
            for (int col = 0; col < row.size(); ++col)
                painter.drawText(QRect(40 + col * width, y, width, 20), Qt::AlignVCenter, row[col]);
            y += 20;
        }
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_ReportContractsBarePdfDrawing)->Unit(benchmark::kMillisecond);
