/*
 * Helpers that check a work file from outside the program. readRows opens the file on its own
 * read-only sqlite3 connection and turns each value into a QVariant by the type stored in that
 * value. The file helpers read, write and list raw bytes. copyInTheMiddleOfAWrite builds a file
 * and journal pair as an interrupted transaction leaves them, then undoes the transaction in the
 * source.
 */
#include "support/work_file_reader.h"

#include "platform/sqlite.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

QList<QVariantList> readRows(const QString& path, const QString& sql) {
    QList<QVariantList> rows;
    sqlite3* db = nullptr;
    // sqlite3_open_v2 may give a handle even when it fails, so the handle is closed on that path
    // as well.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    // Stepping stops at SQLITE_DONE or at any other result; the rows read up to that point are
    // returned.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QVariantList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The type is taken per value, not per declared column: SQLite lets one column hold an
            // integer in one row and text in another.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite3_column_int64(statement, column))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(statement, column)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                // Both TEXT and BLOB values fall here and are read as UTF-8 text.
                row.append(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
                break;
            }
        }
        rows.append(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QVariant readValue(const QString& path, const QString& sql) {
    const QList<QVariantList> rows = readRows(path, sql);
    // No row, or a row with no column, gives an invalid QVariant, the same value a NULL in that
    // place gives.
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT in a void function returns only from writeFile; the test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QStringList folderEntries(const QString& folder) {
    // Only files are listed, hidden ones included, and entryList sorts them by name by default.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool copyInTheMiddleOfAWrite(const QString& source, const QString& copy) {
    SqliteConnection db;
    if (!db.open(source)) return false;
    const int filled =
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                " INSERT INTO contrats (c_note) SELECT printf('%.400c', 'a') FROM n;");
    // A one-page cache makes the write spill its pages into the file before it ends.
    const int started = db.exec("PRAGMA cache_size = 1; BEGIN; UPDATE contrats SET c_note = 'perdu';");
    // The journal is copied beside the copy under the same "-journal" suffix, so that opening the
    // copy finds it.
    const bool copied = filled == SQLITE_OK && started == SQLITE_OK && QFile::copy(source, copy) &&
                        QFile::copy(source + "-journal", copy + "-journal");
    // The rollback runs even when a copy failed, restoring the source; the result is true only if
    // both steps succeeded.
    return db.exec("ROLLBACK;") == SQLITE_OK && copied;
}
