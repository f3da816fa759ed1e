/*
 * Adds to the open work file the employers of another work file, opened only for reading. A ".VL4"
 * suffix in any case marks the later format, whose seven extra columns are copied too. The source
 * is read once to check it holds employers, reset, then read again while each new row is inserted
 * inside one transaction on the open file.
 */
#include "store/employer_import.h"

#include "platform/sqlite.h"
#include "platform/sqlite_reading.h"
#include "store/employer_records.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

#include <QFileInfo>

namespace {

using Outcome = EmployerImportResult::Outcome;

const QString baseColumns = QStringLiteral(
    "e_raison_sociale, e_adresse, e_codepostal, e_commune, e_email, e_interlocuteur, e_telephone, e_fax");
const QString laterColumns = QStringLiteral(
    ", e_conventionne, e_latitude, e_longitude, e_no_siret, e_no_licence_spectacle, e_prospect, "
    "e_couleur");

} // namespace

EmployerImportResult importeEmployeursDepuisFichier(const QString& path) {
    // "demo.vl4" gives ".VL4", so it counts as the later format; any other suffix gives 8 columns.
    const bool laterFormat =
        majusculesAscii(QStringLiteral(".") + QFileInfo(path).suffix()) == QLatin1String(".VL4");
    const QString added = laterFormat ? laterColumns : QString();
    SqliteConnection source;
    const TracelessReading reading(source, path);
    if (!reading.isOpen()) return {Outcome::NotAWorkFile, 0};
    SqlStatement read(source,
                      QStringLiteral("SELECT ") + baseColumns + added + QStringLiteral(" FROM employeurs;"));
    // A file that opens but has no employers table with these columns fails here and counts as no
    // work file.
    if (!read.isValid()) return {Outcome::NotAWorkFile, 0};
    // No row, or a first row with an empty name, counts as nothing to import: Imported with 0,
    // nothing written.
    if (!read.next() || read.text(0).isEmpty()) return {Outcome::Imported, 0};
    read.reset();

    const int columnCount = laterFormat ? 15 : 8;
    QString markers = QStringLiteral("?");
    for (int column = 1; column < columnCount; ++column)
        markers += QStringLiteral(", ?");
    SqlTransaction transaction(workFileContext().DB);
    // Placeholders for 8 or 15 columns, followed by a fixed contract model 0.
    SqlStatement insert(workFileContext().DB, QStringLiteral("INSERT INTO employeurs (") + baseColumns +
                                                  added + QStringLiteral(", e_contratmodele_id) VALUES (") +
                                                  markers + QStringLiteral(", 0);"));
    if (!transaction.isActive() || !insert.isValid()) return {Outcome::WriteFailed, 0};
    EmployerImportResult result;
    EmployerKeys stored;
    while (read.next()) {
        // A row whose name, postcode and town are already among the stored keys is skipped; each
        // inserted row's key is added after it.
        if (stored.contains(read.text(0), read.text(2), read.text(3))) continue;
        for (int column = 0; column < 8; ++column)
            insert.bind(column + 1, read.text(column));
        if (laterFormat) {
            insert.bind(9, read.integer(8));
            insert.bind(10, read.real(9));
            insert.bind(11, read.real(10));
            insert.bind(12, read.text(11));
            insert.bind(13, read.text(12));
            insert.bind(14, read.integer(13));
            insert.bind(15, read.text(14));
        }
        // Any failed insert returns WriteFailed with 0 added and no commit.
        if (!insert.execute()) return {Outcome::WriteFailed, 0};
        insert.reset();
        stored.insert(read.text(0), read.text(2), read.text(3));
        ++result.added;
    }
    if (!transaction.commit()) return {Outcome::WriteFailed, 0};
    return result;
}
