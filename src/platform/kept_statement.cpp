#include "platform/kept_statement.h"

#include <map>
#include <unordered_map>

namespace {

struct Kept {
    explicit Kept(sqlite3* db, const QString& sql) : statement(db, sql) {}
    SqlStatement statement;
    bool inUse = false;
};

using ConnectionStatements = std::map<QString, std::unique_ptr<Kept>>;

std::unordered_map<sqlite3*, ConnectionStatements>& keptByConnection() {
    static std::unordered_map<sqlite3*, ConnectionStatements> kept;
    return kept;
}

// Called first thing in sqlite3_close and sqlite3_close_v2, before the check for live statements.
int forgetOnClose(unsigned event, void*, void* connection, void*) {
    if (event == SQLITE_TRACE_CLOSE) keptByConnection().erase(static_cast<sqlite3*>(connection));
    return 0;
}

Kept* keptOf(sqlite3* db, const QString& sql) {
    auto& connections = keptByConnection();
    auto connection = connections.find(db);
    if (connection == connections.end()) {
        if (sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, forgetOnClose, nullptr) != SQLITE_OK) return nullptr;
        connection = connections.emplace(db, ConnectionStatements()).first;
    }
    auto& statements = connection->second;
    auto kept = statements.find(sql);
    if (kept == statements.end()) kept = statements.emplace(sql, std::make_unique<Kept>(db, sql)).first;
    return kept->second.get();
}

// The statement still kept for this use, or nullptr when its connection closed meanwhile.
Kept* stillKept(sqlite3* db, const QString& sql) {
    const auto connection = keptByConnection().find(db);
    if (connection == keptByConnection().end()) return nullptr;
    const auto kept = connection->second.find(sql);
    return kept != connection->second.end() ? kept->second.get() : nullptr;
}

} // namespace

KeptStatement::KeptStatement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql) {
    Kept* kept = db ? keptOf(db, sql) : nullptr;
    if (kept && !kept->inUse && kept->statement.isValid()) {
        kept->inUse = true;
        m_statement = &kept->statement;
        return;
    }
    m_db = nullptr;
    m_unkept = std::make_unique<SqlStatement>(db, sql);
    m_statement = m_unkept.get();
}

KeptStatement::~KeptStatement() {
    if (!m_db) return;
    if (Kept* kept = stillKept(m_db, m_sql); kept && &kept->statement == m_statement) {
        kept->statement.reset();
        kept->inUse = false;
    }
}
