/*
 * Writes a prepared report to a PDF file in two passes. drawnPdf paints each page with QPdfWriter
 * into memory. withInformation reloads those bytes with PoDoFo to set subject and author.
 * writeReportPdf checks the folder, runs both passes, then saves through QSaveFile, showing a
 * French error and returning false at the first failure.
 */
#include "platform/report_pdf.h"

#include "platform/prepared_report.h"
#include "platform/user_interaction.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QSaveFile>
#include <memory>
#include <podofo/podofo.h>

namespace {

QByteArray drawnPdf(const PreparedReport& report, const QString& title, bool showProgress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QSizeF size = report.pageSize();
    // Orientation follows the layout's page size, with no margins, since the layout already has
    // its own.
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    // The layout's own unit, 1/96 inch, so that the pages draw unscaled.
    writer.setResolution(96);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmora"));

    std::unique_ptr<QProgressDialog> progress;
    // The busy window is made only for more than one page, and appears only if writing lasts over
    // 500 ms.
    if (showProgress && report.pageCount() > 1) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Export PDF en cours..."), QString(), 0,
                                                     report.pageCount());
        progress->setMinimumDuration(500);
    }
    QPainter painter(&writer);
    for (int page = 0; page < report.pageCount(); ++page) {
        if (page > 0) writer.newPage();
        report.paintPage(painter, page);
        if (progress) progress->setValue(page + 1);
    }
    // Ending the painter completes the PDF before the buffer is read.
    painter.end();
    return buffer.data();
}

// The PDF with the subject and the author (when not empty) in its document information.
QByteArray withInformation(const QByteArray& pdf, const QString& subject, const QString& author) {
    // PoDoFo talks on the standard output unless told not to.
    PoDoFo::PdfError::EnableDebug(false);
    PoDoFo::PdfError::EnableLogging(false);
    PoDoFo::PdfMemDocument document;
    // A load or write failure throws PoDoFo::PdfError, which writeReportPdf catches.
    document.LoadFromBuffer(pdf.constData(), static_cast<long>(pdf.size()));
    const auto pdfText = [](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.constData()));
    };
    if (!subject.isEmpty()) document.GetInfo()->SetSubject(pdfText(subject));
    if (!author.isEmpty()) document.GetInfo()->SetAuthor(pdfText(author));
    PoDoFo::PdfRefCountedBuffer out;
    PoDoFo::PdfOutputDevice device(&out);
    document.Write(&device);
    // Only the bytes the device wrote are copied; the buffer may be larger.
    return QByteArray(out.GetBuffer(), static_cast<qsizetype>(device.GetLength()));
}

} // namespace

bool writeReportPdf(const PreparedReport& report, const QString& path, const QString& title,
                    const QString& subject, bool showProgress) {
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is the user's choice or the export folder made ready before: none is made here.
    if (!QFileInfo(folder).isDir()) {
        interaction().error(
            QStringLiteral("Le dossier « %1 » n'existe pas.\nLe document PDF n'a pas été écrit.")
                .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    QByteArray pdf = drawnPdf(report, title, showProgress);
    // The PoDoFo pass runs only when there is a subject or an author to add.
    if (!subject.isEmpty() || !report.author.isEmpty()) {
        try {
            pdf = withInformation(pdf, subject, report.author);
        } catch (const PoDoFo::PdfError& error) {
            interaction().error(
                QStringLiteral("Le document PDF « %1 » n'a pas pu être complété (%2).\n"
                               "Le fichier n'a pas été écrit.")
                    .arg(QDir::toNativeSeparators(path),
                         QString::fromUtf8(PoDoFo::PdfError::ErrorMessage(error.GetError()))));
            return false;
        }
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failed or short
    // write leaves the earlier file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        interaction().error(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.\n"
                                           "Un fichier précédent du même nom est conservé.")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}
