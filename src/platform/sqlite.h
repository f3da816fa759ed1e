#pragma once

#include <QByteArrayView>
#include <QString>
#include <map>
#include <memory>
#include <sqlite3.h>

// Owning holders over the SQLite C API. Text crosses the interface as UTF-8.

// One connection to a database file; closed on destruction.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file with the given flags (an existing file read-write by default, never created).
    // Returns false, with lastError() set, when SQLite refuses it; the connection is then closed.
    bool open(const QString& path, int flags = SQLITE_OPEN_READWRITE);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Runs one or more statements without reading rows; returns SQLite's result code.
    int exec(const QString& sql);
    // The message of the last statement that failed, until another runs well; SQLite's own otherwise.
    QString lastError() const;
    qint64 lastInsertRowId() const;

private:
    friend class KeptStatement;
    struct Kept;

    sqlite3* m_db = nullptr;
    QString m_openError;
    // The statements kept prepared while the file stays open (KeptStatement); those not in use are
    // finalized as it closes, the others when their use ends.
    mutable std::map<QString, std::shared_ptr<Kept>> m_kept;
};

// One prepared statement, finalized on destruction. A statement whose preparation failed is
// invalid: stepping it gives no row, reading gives 0 or the empty text, writing reports failure.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    SqlStatement(const SqliteConnection& db, const QString& sql) : SqlStatement(db.handle(), sql) {}
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // Binding by position, counted from 1.
    SqlStatement& bind(int position, const QString& value);
    SqlStatement& bind(int position, const char* value) { return bind(position, QString::fromUtf8(value)); }
    SqlStatement& bind(int position, int value);
    SqlStatement& bind(int position, qint64 value);
    SqlStatement& bind(int position, double value);
    SqlStatement& bindNull(int position);

    // Steps once; true while a row is available.
    bool next();
    // Steps a writing statement to its end; true when it succeeded.
    bool execute();
    void reset();

    // Reading columns of the current row, counted from 0; NULL reads as the empty text or 0.
    QString text(int column) const;
    // The same text as its UTF-8 bytes, valid until the next step or reset: a long list reads its dates
    // and id lists from them without a QString per cell.
    QByteArrayView utf8(int column) const;
    // Clamped into ±storedIntegerLimit (platform/bounded_integer.h), whatever the file holds.
    int integer(int column) const;
    qint64 integer64(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    // The stored type of the value: SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB.
    int type(int column) const;
    int columnCount() const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    // The statement changes the file: a read scope refuses to step it.
    bool m_writes = false;
    int m_lastStep = SQLITE_OK;
};

// Opens a transaction on the connection; rolls it back unless commit() succeeded.
class SqlTransaction {
public:
    explicit SqlTransaction(SqliteConnection& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit();

private:
    SqliteConnection& m_db;
    bool m_active = false;
};

// The reads of one scope in one read transaction: SQLite then locks the file and checks it for changes
// once rather than at each statement. A write inside the scope fails at once (SQLITE_READONLY): its
// COMMIT would be refused while another connection reads the file, and the write lost without a word.
// The statements refuse it themselves: PRAGMA query_only would make SQLite prepare every kept statement
// again at each scope. Does nothing on a closed connection or inside a transaction already open.
class SqlReadScope {
public:
    explicit SqlReadScope(SqliteConnection& db);
    ~SqlReadScope();
    SqlReadScope(const SqlReadScope&) = delete;
    SqlReadScope& operator=(const SqlReadScope&) = delete;

private:
    SqliteConnection& m_db;
    bool m_active = false;
};
