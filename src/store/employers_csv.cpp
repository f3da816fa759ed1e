/*
 * Turns the bytes of a CSV file into numbered rows of fields, checks the heading chosen for each
 * column and inserts the rows as employers. litTableCsv first decodes the whole file into lines
 * that each carry a readability flag, then drops blank lines and the optional name line.
 * verifieEntetesCsv gives the message that stops an import. importeEmployeursCsv does not check
 * the headings itself: it maps them to column positions through entetesCsvEmployeurs and writes
 * every row in one transaction. Duplicates are tested against the stored employers and against
 * rows added earlier in the same run.
 */
#include "store/employers_csv.h"

#include "platform/cp1252.h"
#include "platform/sqlite.h"
#include "store/employer_records.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// The heading that leaves a column out; any number of columns may take it.
const QString notImported = QStringLiteral("- Ne pas importer -");

struct DecodedLine {
    QString text;
    // False when the decoder met bytes it could not read: in this line, or for UTF-16 anywhere in
    // the file.
    bool readable = true;
};

// Cuts a text at each line end: CRLF, LF, or a lone CR as older Mac files end their lines.
template <class Text> QList<Text> splitLines(const Text& text) {
    using Unit = typename Text::value_type;
    // Compared as code units, so the same loop cuts raw bytes before decoding and decoded UTF-16
    // text after it.
    const Unit cr(13), lf(10);
    QList<Text> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != cr && text.at(i) != lf) continue;
        lines.append(text.mid(start, i - start));
        if (text.at(i) == cr && i + 1 < text.size() && text.at(i + 1) == lf) ++i;
        start = i + 1;
    }
    // A final line end leaves an empty last item: "a\r\nb\rc\n" gives "a", "b", "c" and "".
    // litTableCsv skips that blank one.
    lines.append(text.mid(start));
    return lines;
}

std::vector<DecodedLine> decodeLines(const QByteArray& bytes, CsvEncoding chosen) {
    std::vector<DecodedLine> lines;
    const auto startsWith = [&bytes](const char* mark) { return bytes.startsWith(QByteArray(mark)); };
    // A UTF-16 mark overrides the chosen encoding. The text is decoded whole and cut afterwards,
    // because its line ends are two bytes wide.
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        QStringDecoder decoder(startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
        const QString text = decoder(bytes.mid(2));
        for (const QString& line : splitLines(text))
            lines.push_back({line, !decoder.hasError()});
        return lines;
    }
    const bool utf8Mark = startsWith("\xEF\xBB\xBF");
    const bool utf8 = utf8Mark || chosen == CsvEncoding::Utf8;
    // Bytes 10 and 13 stand only for line ends in UTF-8 and in Windows-1252, so the bytes can be
    // cut before decoding.
    for (const QByteArray& line : splitLines(bytes.mid(utf8Mark ? 3 : 0))) {
        if (!utf8) {
            // Lines decoded as Windows-1252 are always marked readable.
            lines.push_back({fromWindows1252(line), true});
            continue;
        }
        // A fresh decoder per line, so an error marks only the line that holds it and carries no
        // state into the next.
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString text = decoder(line);
        lines.push_back({text, !decoder.hasError()});
    }
    return lines;
}

// Position of each employer field among the headings; -1 when no column holds it.
struct FieldColumns {
    int name = -1, address = -1, postcode = -1, town = -1, email = -1, contact = -1, telephone = -1, fax = -1;
};

FieldColumns fieldColumns(const QStringList& headings) {
    FieldColumns columns;
    int* const fields[] = {&columns.name,  &columns.address, &columns.postcode,  &columns.town,
                           &columns.email, &columns.contact, &columns.telephone, &columns.fax};
    // Index field + 1 skips the leave-out heading at 0, so the field order here follows the
    // headings from "Raison Sociale" to "Fax". indexOf gives the first column with that heading,
    // or -1.
    for (int field = 0; field < 8; ++field)
        *fields[field] = headings.indexOf(entetesCsvEmployeurs().at(field + 1));
    return columns;
}

} // namespace

CsvTable litTableCsv(const QByteArray& bytes, QChar separator, CsvEncoding encoding,
                     bool firstLineHoldsNames) {
    CsvTable table;
    // With no name line the flag starts as already skipped.
    bool namesSkipped = !firstLineHoldsNames;
    int lineNumber = 0;
    for (const DecodedLine& line : decodeLines(bytes, encoding)) {
        // Counted before the blank test, so lineNumber is the line's position in the file with
        // blank lines included.
        ++lineNumber;
        if (line.text.trimmed().isEmpty()) continue;
        if (!namesSkipped) {
            namesSkipped = true;
            continue;
        }
        CsvRow row{lineNumber, decoupeLigneCsv(line.text, separator), line.readable};
        // Never below its starting 1, even when no row is read.
        table.columnCount = std::max(table.columnCount, static_cast<int>(row.fields.size()));
        table.rows.push_back(std::move(row));
    }
    return table;
}

const QStringList& entetesCsvEmployeurs() {
    static const QStringList headings = {notImported,
                                         QStringLiteral("Raison Sociale"),
                                         QStringLiteral("Adresse"),
                                         QStringLiteral("Code Postal"),
                                         QStringLiteral("Commune"),
                                         QStringLiteral("E-mail"),
                                         QStringLiteral("Interlocuteur"),
                                         QStringLiteral("Téléphone"),
                                         QStringLiteral("Fax")};
    return headings;
}

std::optional<QString> verifieEntetesCsv(const QStringList& headings, int dataRows) {
    if (headings.contains(QString()))
        return QStringLiteral("Veuillez choisir une en-tête pour toutes les colonnes.");
    QSet<QString> distinct;
    int leftOut = 0;
    for (const QString& heading : headings) {
        if (heading == notImported)
            ++leftOut;
        else
            distinct.insert(heading);
    }
    // The count is short only when a real heading repeats: "Raison Sociale", "Commune", "Commune"
    // and the leave-out heading give 2 + 1 = 3 for 4 columns.
    if (distinct.size() + leftOut < headings.size())
        return QStringLiteral(
            "Veuillez choisir une en-tête DIFFERENTE pour chacune des colonnes à importer.");
    if (!distinct.contains(QStringLiteral("Raison Sociale")) || !distinct.contains(QStringLiteral("Commune")))
        return QStringLiteral("Pour importer des employeurs, vous devez sélectionner au moins une Raison "
                              "Sociale et une Commune.");
    // Checked last, so a heading error is reported even for a file with no data.
    if (dataRows < 1) return QStringLiteral("Aucune donnée à importer...");
    return std::nullopt;
}

CsvImportResult importeEmployeursCsv(const std::vector<CsvRow>& rows, const QStringList& headings) {
    CsvImportResult result;
    const FieldColumns columns = fieldColumns(headings);
    SqlTransaction transaction(workFileContext().DB);
    SqlStatement insert(
        workFileContext().DB,
        QStringLiteral("INSERT INTO employeurs (e_raison_sociale, e_adresse, e_codepostal, e_commune, "
                       "e_email, e_interlocuteur, e_telephone, e_fax, e_contratmodele_id, "
                       "e_conventionne) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0);"));
    // Each failure, here, at a row or at commit, returns a zero count with written false before
    // commit is reached.
    if (!transaction.isActive() || !insert.isValid()) return {0, {}, false};
    // Read after the transaction begins, so the stored keys and the inserts share it.
    EmployerKeys stored;
    for (const CsvRow& row : rows) {
        // A column with no heading is -1 and gives an empty field; value() also gives an empty
        // field when a short row lacks that column.
        const auto field = [&row](int column) { return column < 0 ? QString() : row.fields.value(column); };
        const QString name = field(columns.name);
        const QString town = field(columns.town);
        // These rows are left out before the other checks, so they never reach skippedLines, even
        // when unreadable.
        if (name.isEmpty() || town.isEmpty()) continue;
        const QString postcode = field(columns.postcode);
        if (!row.readable || stored.contains(name, postcode, town)) {
            result.skippedLines.append(row.lineNumber);
            continue;
        }
        int position = 1;
        for (const QString& text : {name, field(columns.address), postcode, town, field(columns.email),
                                    field(columns.contact), field(columns.telephone), field(columns.fax)})
            insert.bind(position++, text);
        if (!insert.execute()) return {0, {}, false};
        // Reset lets the one prepared statement run again; the next row overwrites every binding.
        insert.reset();
        // Added rows join the keys, so a second identical row of the same file lands in
        // skippedLines.
        stored.insert(name, postcode, town);
        ++result.imported;
    }
    if (!transaction.commit()) return {0, {}, false};
    return result;
}
