#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The CSV import of employers: a file read into rows of fields, the checks of the chosen headings and
// the import into the open work file.

enum class CsvEncoding { Utf8, Ansi };

// One non-blank line of the file cut into its fields.
struct CsvRow {
    int lineNumber = 0; // in the file, from 1
    QStringList fields;
    // False when the line's bytes are not text in the encoding that was used.
    bool readable = true;

    bool operator==(const CsvRow&) const = default;
};

struct CsvTable {
    std::vector<CsvRow> rows;
    // The field count of the widest row; at least 1.
    int columnCount = 1;
};

// Cuts the file's bytes into rows. A byte-order mark (UTF-8 or UTF-16) decides the encoding, else
// `encoding` does ("ANSI" is Windows-1252). Lines end with CRLF, LF or a lone CR; blank lines are skipped and,
// when `firstLineHoldsNames`, so is the first non-blank line.
CsvTable litTableCsv(const QByteArray& bytes, QChar separator, CsvEncoding encoding,
                     bool firstLineHoldsNames);

// The headings offered for each column; the first one leaves the column out.
const QStringList& entetesCsvEmployeurs();
// The message that stops the import of rows under those headings, nullopt when it may run: a column
// without heading, a heading used twice, no "Raison Sociale" or no "Commune", no data row.
std::optional<QString> verifieEntetesCsv(const QStringList& headings, int dataRows);

struct CsvImportResult {
    int imported = 0;
    // Lines left out because their bytes were not readable or because an employer of the same name,
    // postcode and town was stored before (in the work file or earlier in the file).
    QList<int> skippedLines;
    // False when the work file refused a write: then nothing was imported.
    bool written = true;
};
// Adds one employer (template 0, not approved) per row that has a name and a town, in one
// transaction on the open work file; rows without a name or a town are left out silently.
CsvImportResult importeEmployeursCsv(const std::vector<CsvRow>& rows, const QStringList& headings);
