#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class SqliteConnection;
class SqlStatement;

// Writes the rows of a work file being built. After the first failed statement it runs nothing more
// and keeps that statement's error. Each SQL text is prepared once and reused.
class WorkFileWriter {
public:
    explicit WorkFileWriter(SqliteConnection& db);
    ~WorkFileWriter();
    WorkFileWriter(const WorkFileWriter&) = delete;
    WorkFileWriter& operator=(const WorkFileWriter&) = delete;

    // Runs one statement with its "?" bound by position: texts, integers, reals, or a null QVariant.
    bool run(const QString& sql, const QVariantList& values = {});
    // Inserts one row given as (column, value) pairs; the column names are the program's own.
    bool insert(const QString& table, const QList<QPair<QString, QVariant>>& row);
    // Reads the first column of the first row of a query on the file being built, as an integer; 0
    // when there is no row, and when the query cannot be prepared (which, like a failed write, stops
    // the writer).
    qint64 integer(const QString& sql, const QVariantList& values = {});

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    // The statement of that text, reset and bound to the values.
    SqlStatement& prepared(const QString& sql, const QVariantList& values);

    SqliteConnection& m_db;
    QString m_error;
    QHash<QString, std::shared_ptr<SqlStatement>> m_statements;
};

// Asks whether the file at `path` may be replaced; true when there is none or the user said yes.
bool confirmReplacingFile(const QString& path);

// Builds a new work file at `path`: the creation script (`createSchema`, the program's script unless
// a test gives another), then `fill`, on a temporary file in the same folder that is renamed over
// `path` only once complete. An existing file at `path` is left alone unless confirmReplacingFile
// says yes; then it is replaced whole, a journal it left beside it included. Any failure deletes the
// temporary file, leaves `path` as it was, shows a French message and returns false. The open work file is
// not touched.
bool buildWorkFile(const QString& path, const std::function<void(WorkFileWriter&)>& fill,
                   const std::function<int(SqliteConnection&)>& createSchema = {});
