#include "platform/sqlite.h"

#include "platform/bounded_integer.h"

#include <QHash>
#include <QSet>

namespace {

// The message of each connection's last failed statement. SQLite clears its own message whenever a
// statement is finalized, so a failure read once its statements are gone would say "not an error".
QHash<sqlite3*, QString>& lastFailures() {
    static QHash<sqlite3*, QString> failures;
    return failures;
}

void noteOutcome(sqlite3* db, int rc) {
    if (!db) return;
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        lastFailures().insert(db, QString::fromUtf8(sqlite3_errmsg(db)));
    else if (!lastFailures().isEmpty())
        lastFailures().remove(db);
}

// The connections inside a read scope (SqlReadScope).
QSet<sqlite3*>& readingConnections() {
    static QSet<sqlite3*> connections;
    return connections;
}

// Steps the statement once, unless it writes (`writes`, from sqlite3_stmt_readonly, asked once per
// statement: a long list steps it at every row) on a connection inside a read scope.
int step(sqlite3_stmt* stmt, bool writes) {
    sqlite3* db = sqlite3_db_handle(stmt);
    if (writes && readingConnections().contains(db)) {
        lastFailures().insert(db, QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
        return SQLITE_READONLY;
    }
    const int rc = sqlite3_step(stmt);
    noteOutcome(db, rc);
    return rc;
}

// Steps a statement to its end; SQLITE_DONE when it succeeded.
int stepToEnd(sqlite3_stmt* stmt, bool writes) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = step(stmt, writes);
    return rc;
}

} // namespace

SqliteConnection::~SqliteConnection() {
    close();
}

bool SqliteConnection::open(const QString& path, int flags) {
    close();
    m_openError.clear();
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    // A connection is only ever used by the thread that opened it: SQLite's lock around each call of the
    // connection (taken at every column read) would guard nothing.
    const int rc = sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        m_openError = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    return true;
}

void SqliteConnection::close() {
    m_kept.clear();
    if (m_db) {
        lastFailures().remove(m_db);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int SqliteConnection::exec(const QString& sql) {
    if (!m_db) return SQLITE_MISUSE;
    const QByteArray utf8 = sql.toUtf8();
    const char* rest = utf8.constData();
    // Statement after statement, as sqlite3_exec runs them, but each through the read scopes' check.
    while (*rest) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, rest, -1, &stmt, &rest);
        noteOutcome(m_db, rc);
        if (stmt) rc = stepToEnd(stmt, !sqlite3_stmt_readonly(stmt));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK && rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}

QString SqliteConnection::lastError() const {
    if (!m_db) return m_openError;
    const auto failure = lastFailures().constFind(m_db);
    return failure != lastFailures().cend() ? *failure : QString::fromUtf8(sqlite3_errmsg(m_db));
}

qint64 SqliteConnection::lastInsertRowId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) {
    if (db) noteOutcome(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_stmt, nullptr));
    m_writes = m_stmt && !sqlite3_stmt_readonly(m_stmt);
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_stmt);
}

SqlStatement& SqlStatement::bind(int position, const QString& value) {
    if (m_stmt) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_stmt, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

SqlStatement& SqlStatement::bind(int position, int value) {
    if (m_stmt) sqlite3_bind_int(m_stmt, position, value);
    return *this;
}

SqlStatement& SqlStatement::bind(int position, qint64 value) {
    if (m_stmt) sqlite3_bind_int64(m_stmt, position, value);
    return *this;
}

SqlStatement& SqlStatement::bind(int position, double value) {
    if (m_stmt) sqlite3_bind_double(m_stmt, position, value);
    return *this;
}

SqlStatement& SqlStatement::bindNull(int position) {
    if (m_stmt) sqlite3_bind_null(m_stmt, position);
    return *this;
}

bool SqlStatement::next() {
    if (!m_stmt) return false;
    m_lastStep = step(m_stmt, m_writes);
    return m_lastStep == SQLITE_ROW;
}

bool SqlStatement::execute() {
    if (!m_stmt) return false;
    m_lastStep = stepToEnd(m_stmt, m_writes);
    return m_lastStep == SQLITE_DONE;
}

void SqlStatement::reset() {
    if (m_stmt) sqlite3_reset(m_stmt);
}

QString SqlStatement::text(int column) const {
    return QString::fromUtf8(utf8(column));
}

QByteArrayView SqlStatement::utf8(int column) const {
    if (!m_stmt || m_lastStep != SQLITE_ROW) return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!bytes) return {};
    return QByteArrayView(bytes, sqlite3_column_bytes(m_stmt, column));
}

int SqlStatement::integer(int column) const {
    return (m_stmt && m_lastStep == SQLITE_ROW) ? boundedInteger(sqlite3_column_int64(m_stmt, column)) : 0;
}

qint64 SqlStatement::integer64(int column) const {
    return (m_stmt && m_lastStep == SQLITE_ROW) ? sqlite3_column_int64(m_stmt, column) : 0;
}

double SqlStatement::real(int column) const {
    return (m_stmt && m_lastStep == SQLITE_ROW) ? sqlite3_column_double(m_stmt, column) : 0.0;
}

bool SqlStatement::isNull(int column) const {
    return type(column) == SQLITE_NULL;
}

int SqlStatement::type(int column) const {
    return m_stmt && m_lastStep == SQLITE_ROW ? sqlite3_column_type(m_stmt, column) : SQLITE_NULL;
}

int SqlStatement::columnCount() const {
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

SqlTransaction::SqlTransaction(SqliteConnection& db) : m_db(db) {
    m_active = m_db.exec(QStringLiteral("BEGIN IMMEDIATE;")) == SQLITE_OK;
}

SqlTransaction::~SqlTransaction() {
    if (m_active) m_db.exec(QStringLiteral("ROLLBACK;"));
}

bool SqlTransaction::commit() {
    if (!m_active) return false;
    if (m_db.exec(QStringLiteral("COMMIT;")) != SQLITE_OK) return false;
    m_active = false;
    return true;
}

SqlReadScope::SqlReadScope(SqliteConnection& db) : m_db(db) {
    if (!m_db.isOpen() || sqlite3_get_autocommit(m_db.handle()) == 0) return;
    m_active = m_db.exec(QStringLiteral("BEGIN DEFERRED;")) == SQLITE_OK;
    if (m_active) readingConnections().insert(m_db.handle());
}

SqlReadScope::~SqlReadScope() {
    if (!m_active) return;
    readingConnections().remove(m_db.handle());
    // Nothing was written: a refused COMMIT means the scope's transaction was ended or misused within it.
    if (m_db.exec(QStringLiteral("COMMIT;")) != SQLITE_OK) {
        qWarning("The read scope's COMMIT failed: %s", qUtf8Printable(m_db.lastError()));
        Q_ASSERT_X(false, "SqlReadScope", "COMMIT failed");
        m_db.exec(QStringLiteral("ROLLBACK;"));
    }
}
