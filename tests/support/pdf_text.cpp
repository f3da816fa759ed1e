/*
 * Loads the PDF with Poppler and reads each page's text, splitting it into lines, dropping blank
 * ones and squeezing blanks; a locked document yields no lines.
 */
#include "support/pdf_text.h"

#include <poppler-qt6.h>

QStringList pdfTextLines(const QString& path) {
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked()) return {};
    QStringList lines;
    for (int index = 0; index < document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = document->page(index);
        if (!page) continue;
        // A null rectangle asks for the page's whole text.
        for (const QString& line : page->text(QRectF()).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines.append(line.simplified());
    }
    return lines;
}
