#pragma once

#include <QString>

class PreparedReport;

// Writes a prepared report as a PDF file with its title (written by QPdfWriter), subject and the
// report's author (added by PoDoFo). The folder must exist: none is created. The file is written aside and
// replaces an earlier one only once complete, so a failed export keeps the earlier file. Any failure is told
// to the user in French, naming the file or folder, and gives false.
bool writeReportPdf(const PreparedReport& report, const QString& path, const QString& title,
                    const QString& subject, bool showProgress = false);
