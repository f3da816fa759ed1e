/*
 * A dialog that shows a prepared report one page at a time. It holds a reference to the report,
 * which must outlive it. The toolbar prints, saves as PDF, steps between pages, changes zoom and
 * closes. render repaints the current page into an image whenever the page or the zoom changes.
 * Each handler except Fermer runs inside guarded.
 */
#include "platform/report_preview_window.h"

#include "platform/handler_guard.h"
#include "platform/report_pdf.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Zoom steps; the third, 100 %, is selected when the window opens.
constexpr double zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

QPushButton* button(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setAutoDefault(false);
    bar->addWidget(created);
    return created;
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(const PreparedReport& report, QWidget* parent)
    : QDialog(parent), m_report(report) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    // The title names the file's base name when the report has one.
    const QString name = QFileInfo(report.fileName).completeBaseName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Aperçu avant impression")
                                  : QStringLiteral("Aperçu avant impression - %1").arg(name));
    resize(900, 800);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    QPushButton* print = button(this, bar, "bttnApercuImprimer", QStringLiteral("Imprimer..."));
    QPushButton* save = button(this, bar, "bttnApercuPdf", QStringLiteral("Enregistrer en PDF..."));
    QPushButton* previous = button(this, bar, "bttnApercuPrecedente", QStringLiteral("< Page précédente"));
    m_pageNumber = new QLabel(this);
    bar->addWidget(m_pageNumber);
    QPushButton* next = button(this, bar, "bttnApercuSuivante", QStringLiteral("Page suivante >"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cbApercuZoom"));
    for (const double zoom : zooms)
        m_zoom->addItem(QStringLiteral("%1 %").arg(qRound(zoom * 100)));
    m_zoom->setCurrentIndex(2);
    bar->addWidget(m_zoom);
    bar->addStretch();
    QPushButton* close = button(this, bar, "bttnApercuFermer", QStringLiteral("Fermer"));

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The label shows the page image and grows to its size within the scroll area.
    m_pageView = new QLabel(m_scroll);
    m_scroll->setWidget(m_pageView);
    layout->addWidget(m_scroll);

    connect(print, &QPushButton::clicked, this, guarded([this] { printReport(); }));
    connect(save, &QPushButton::clicked, this, guarded([this] { saveAsPdf(); }));
    // showPage ignores a page out of range, so stepping past either end does nothing.
    connect(previous, &QPushButton::clicked, this, guarded([this] { showPage(m_page - 1); }));
    connect(next, &QPushButton::clicked, this, guarded([this] { showPage(m_page + 1); }));
    connect(m_zoom, &QComboBox::activated, this, guarded([this] { render(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    render();
}

void ReportPreviewWindow::showPage(int page) {
    if (page < 0 || page >= m_report.pageCount()) return;
    m_page = page;
    render();
}

void ReportPreviewWindow::render() {
    // The index is clamped so an index of -1 still picks a step. Example: 150 % at ratio 2 gives
    // 3.0, and an A4 portrait page becomes an image of about 2381 × 3367 pixels.
    const double zoom =
        zooms[std::clamp(m_zoom->currentIndex(), 0, int(std::size(zooms)) - 1)] * devicePixelRatioF();
    const QSize size = (m_report.pageSize() * zoom).toSize();
    // The 1 × 1 floor keeps the image valid when the report has no layout and its page size is
    // empty.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image's device pixel ratio already maps logical units, so the painter is scaled by the
    // zoom alone.
    painter.scale(zoom / devicePixelRatioF(), zoom / devicePixelRatioF());
    m_report.paintPage(painter, m_page);
    painter.end();
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->adjustSize();
    m_pageNumber->setText(QStringLiteral("Page %1 / %2").arg(m_page + 1).arg(m_report.pageCount()));
}

void ReportPreviewWindow::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    // Full page printing leaves the layout's own margins as the only ones.
    printer.setFullPage(true);
    printer.setPageOrientation(m_report.pageSize().width() > m_report.pageSize().height()
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setDocName(m_report.title.isEmpty() ? QFileInfo(m_report.fileName).completeBaseName()
                                                : m_report.title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    // Layout units are 1/96 inch: at 1200 dpi each becomes 12.5 printer dots.
    const double scale = printer.resolution() / 96.0;
    for (int page = 0; page < m_report.pageCount(); ++page) {
        if (page > 0) printer.newPage();
        // Each page is scaled inside save and restore, so the scale never compounds.
        painter.save();
        painter.scale(scale, scale);
        m_report.paintPage(painter, page);
        painter.restore();
    }
}

void ReportPreviewWindow::saveAsPdf() {
    FileDialogState dialog;
    dialog.title = QStringLiteral("Enregistrer en PDF");
    dialog.initialFolder = QFileInfo(m_report.fileName).absolutePath();
    dialog.fileName = m_report.fileName;
    dialog.filter = QStringLiteral("Documents PDF (*.pdf)");
    dialog.defaultExtension = QStringLiteral("pdf");
    if (!interaction().runSaveFileDialog(dialog)) return;
    // The save dialog proposes the report's own name and folder; writeReportPdf tells the user of
    // any failure itself, so its result is not used here.
    writeReportPdf(m_report, dialog.fileName, m_report.title, m_report.subject, true);
}
