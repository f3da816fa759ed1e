#pragma once

#include <QStringList>

// The lines of text a PDF file shows, page after page, as a PDF reader extracts them, empty ones left
// out; in each, every run of blanks (no-break ones and the gaps between columns too) reads as one space.
// Empty when the file cannot be read as PDF.
QStringList pdfTextLines(const QString& path);
