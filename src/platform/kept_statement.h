#pragma once

#include "platform/sqlite.h"

#include <QString>
#include <memory>

// A read a page runs again at each fill, kept prepared by its connection while the file stays open:
// preparing a long query again costs a good part of its run.
//
// One use lasts as long as this holder: it binds, steps and reads the statement, which is reset when
// the use ends, so that it holds no read lock between fills. A use of the same text while another is
// running, or on a closed connection, gets a statement of its own, finalized at the end of the use.
class KeptStatement {
public:
    KeptStatement(const SqliteConnection& db, const QString& sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    SqlStatement& operator*() const { return *m_statement; }
    SqlStatement* operator->() const { return m_statement; }

private:
    std::shared_ptr<SqliteConnection::Kept> m_kept;
    std::unique_ptr<SqlStatement> m_unkept;
    SqlStatement* m_statement = nullptr;
};
