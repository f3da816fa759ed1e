#pragma once

#include "platform/sqlite.h"

#include <QString>
#include <memory>

// A read a page runs again at each fill, kept prepared while its connection stays open: preparing a
// long query again costs a good part of its run. The kept statements of a connection are finalized
// when it closes, before SQLite lets its file go (an unfinalized statement would keep the file open
// after the close); the keeper learns of the close through the connection's close trace, so no other
// code may set a trace (sqlite3_trace_v2) on a connection it serves.
//
// One use lasts as long as this holder: it binds, steps and reads the statement, which is reset when
// the use ends, so that it holds no read lock between fills. A use of the same text while another is
// running, or on no connection, gets a statement of its own, finalized at the end of the use.
class KeptStatement {
public:
    KeptStatement(sqlite3* db, const QString& sql);
    KeptStatement(const SqliteConnection& db, const QString& sql) : KeptStatement(db.handle(), sql) {}
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    SqlStatement& operator*() const { return *m_statement; }
    SqlStatement* operator->() const { return m_statement; }

private:
    sqlite3* m_db = nullptr;
    QString m_sql;
    SqlStatement* m_statement = nullptr;
    std::unique_ptr<SqlStatement> m_unkept;
};
