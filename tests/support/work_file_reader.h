#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Reads a work file on a read-only connection of its own, so that tests check what reached the disk.
// Values come back typed as stored: integers as qlonglong, reals as double, texts as QString, NULL
// as an invalid QVariant. A statement that fails fails the running test and gives no row.
QList<QVariantList> readRows(const QString& path, const QString& sql);
// The first column of the first row; an invalid QVariant when there is no row.
QVariant readValue(const QString& path, const QString& sql);
// The file's bytes; empty for a missing file.
QByteArray fileBytes(const QString& path);
// Writes the bytes as the whole file; the running test fails when it cannot be written.
void writeFile(const QString& path, const QByteArray& bytes);
// The names of the files in the folder, hidden ones included, sorted by name.
QStringList folderEntries(const QString& folder);
// Copies the work file `source` to `copy` as a crash in the middle of a write leaves it: the file with
// part of the new pages, and beside it the journal that holds the old ones. The write (2000
// contracts whose note becomes "perdu") is rolled back in `source` itself. False on failure.
bool copyInTheMiddleOfAWrite(const QString& source, const QString& copy);

// Shows a value read by these functions in test failures: its type and its text.
inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << (value.isValid() ? value.typeName() : "NULL") << " " << value.toString().toStdString();
}
