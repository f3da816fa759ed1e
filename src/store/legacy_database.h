#pragma once

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

// The earlier product's InterBase databases (".bbk"), read through the Firebird client and its
// embedded engine: a local file, no server.

// What detectVersion answers for a database of the older InterBase engine, whose on-disk structure
// the Firebird engine refuses: it cannot be read here.
inline constexpr int legacyOlderEngine = -1;

// Recognises the earlier product's databases. The default probe reads them through LegacyDatabase;
// tests may install another.
class LegacyDatabaseProbe {
public:
    virtual ~LegacyDatabaseProbe() = default;
    // 2 for a database holding the table "CACHETS_PLANIFIES", 1 for another database of the earlier
    // product, legacyOlderEngine for one written by the older engine, 0 when the file is not one (or
    // cannot be read as one). Never changes the file.
    virtual int detectVersion(const QString& path);
};

// The probe in use.
LegacyDatabaseProbe& legacyDatabaseProbe();
// Installs a probe (not owned); nullptr restores the default one.
void installLegacyDatabaseProbe(LegacyDatabaseProbe* probe);

// True when the file is a database of the older engine (detectVersion gives legacyOlderEngine).
bool isOlderEngineDatabase(const QString& path);
// Why a database of the older engine is refused, in the open command and the files page's preview.
extern const QString msgFichierAncienMoteur;

// One row of a query, its values typed as the database stores them: QString for texts (columns
// without a character set hold Windows-1252), qlonglong for whole numbers, double for decimals and
// floating numbers, QDate for dates and the date of time stamps, QTime for times, bool; NULL and
// binary contents are invalid QVariants.
using LegacyRow = QVariantList;

// A read-only session on an earlier-product database. The file itself is never opened: the engine
// works on a private copy, so that the file stays byte for byte as it was.
class LegacyDatabase {
public:
    enum class Opening { opened, notADatabase, olderEngine };

    LegacyDatabase();
    ~LegacyDatabase();
    LegacyDatabase(const LegacyDatabase&) = delete;
    LegacyDatabase& operator=(const LegacyDatabase&) = delete;

    // Attaches a copy of the file as the earlier product's user, dialect 3. A file that is not a
    // database, or cannot be copied or read, gives notADatabase with error() set.
    Opening open(const QString& path);
    bool isOpen() const;
    // Whether the database has a table of that name (upper case, as the engine stores unquoted names).
    bool hasTable(const QString& name);
    // The rows of a SELECT. Throws UserError with a French message when the query fails.
    std::vector<LegacyRow> select(const QString& sql);
    // The engine's words for the last failure.
    const QString& error() const { return m_error; }

private:
    struct Session;
    std::unique_ptr<Session> m_session;
    QString m_error;
};
