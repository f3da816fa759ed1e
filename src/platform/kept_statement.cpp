/*
 * Lends out the prepared statement that a connection keeps for a query text, or makes a statement
 * of its own when that one cannot be lent. The destructor resets a lent statement and frees it for
 * the next use.
 */
#include "platform/kept_statement.h"

struct SqliteConnection::Kept {
    Kept(sqlite3* db, const QString& sql) : statement(db, sql) {}
    SqlStatement statement;
    bool inUse = false;
};

KeptStatement::KeptStatement(const SqliteConnection& db, const QString& sql) {
    if (db.isOpen()) {
        std::shared_ptr<SqliteConnection::Kept>& kept = db.m_kept[sql];
        if (!kept) kept = std::make_shared<SqliteConnection::Kept>(db.handle(), sql);
        // A statement already lent to a running use, or one whose preparation failed, is not lent;
        // the use falls through to a fresh statement.
        if (!kept->inUse && kept->statement.isValid()) {
            kept->inUse = true;
            m_kept = kept;
            m_statement = &kept->statement;
            return;
        }
    }
    m_unkept = std::make_unique<SqlStatement>(db.handle(), sql);
    m_statement = m_unkept.get();
}

KeptStatement::~KeptStatement() {
    if (!m_kept) return;
    m_kept->statement.reset();
    m_kept->inUse = false;
}
