#include "store/work_file_open.h"

#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/sqlite_reading.h"
#include "platform/user_interaction.h"
#include "store/base64.h"
#include "store/legacy_database.h"
#include "store/queries.h"
#include "store/schema_upgrade.h"
#include "store/settings_paths.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

bool tableLisible(SqliteConnection& connection, const char* sql) {
    return connection.isOpen() && connection.exec(QString::fromLatin1(sql)) == SQLITE_OK;
}

// A file whose pages SQLite cannot all read (a truncated copy, say) is refused before anything
// runs on it.
bool databaseIntact(SqliteConnection& connection) {
    SqlStatement check(connection, QStringLiteral("PRAGMA quick_check;"));
    return check.next() && check.text(0) == QStringLiteral("ok");
}

// A write that never finished (the program or the computer stopped) leaves a hot journal beside the
// file, which SQLite must roll back before anything can be read, and that needs write access.
bool needsRollback(const SqliteConnection& connection) {
    const int code = sqlite3_extended_errcode(connection.handle());
    return code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY;
}

// The tables every work file has held since the first SQLite release, with the columns its rows are
// found by. A database of another program that merely shares a table name is no work file: opening
// it would upgrade it, that is write into it.
struct CoreTable {
    const char* name;
    std::initializer_list<const char*> keyColumns;
};
const CoreTable coreTables[] = {
    {"utilisateur", {"u_id", "u_nom", "u_prenom"}},
    {"employeurs", {"e_id", "e_raison_sociale"}},
    {"contrats", {"c_id", "c_employeur_id", "c_debut_contrat", "c_fin_contrat", "c_nbre_heures"}},
    {"periodes", {"p_id", "p_date_debut", "p_date_fin"}},
    {"securitesociale", {"ss_id", "ss_debut", "ss_fin"}},
};
const CoreTable proposalsTable = {"propositions", {"p_id", "p_employeur_id"}};

bool holdsTable(SqliteConnection& connection, const CoreTable& table) {
    SqlStatement kind(connection,
                      QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE;"));
    kind.bind(1, QString::fromLatin1(table.name));
    if (!kind.next() || kind.text(0) != u"table") return false;
    SqlStatement columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?);"));
    columns.bind(1, QString::fromLatin1(table.name));
    QStringList names;
    while (columns.next())
        names.append(columns.text(0));
    return std::all_of(table.keyColumns.begin(), table.keyColumns.end(), [&](const char* column) {
        return names.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
    });
}

bool holdsCoreTables(SqliteConnection& connection) {
    return std::all_of(std::begin(coreTables), std::end(coreTables),
                       [&](const CoreTable& table) { return holdsTable(connection, table); });
}

int kindOfIntactDatabase(SqliteConnection& probe) {
    if (!holdsCoreTables(probe)) return typeFichierInconnu;
    if (tablePropositionsLisible(probe) && holdsTable(probe, proposalsTable)) return typeFichierTravail;
    if (tableSecuriteSocialeLisible(probe)) return typeFichierSqliteV3;
    return typeFichierInconnu;
}

// Recognising a file never writes into it nor beside it. A journal that must be rolled back before
// the file can be read is rolled back on a copy, so that a file refused in the end stays as it was;
// a work file is rolled back when it is opened.
int sqliteKind(const QString& path) {
    SqliteConnection probe;
    {
        const TracelessReading reading(probe, path);
        if (!reading.isOpen()) return typeFichierInconnu;
        if (databaseIntact(probe)) return kindOfIntactDatabase(probe);
        if (!needsRollback(probe)) return typeFichierInconnu;
    }
    const TracelessReading copy(probe, path, TracelessReading::Source::Copy);
    if (!copy.isOpen() || !databaseIntact(probe)) return typeFichierInconnu;
    return kindOfIntactDatabase(probe);
}

void refuseFile(const QString& text) {
    interaction().warning(text + QStringLiteral("\r\rIl ne sera pas ouvert par ") + nomLogiciel +
                          QStringLiteral("."));
}

} // namespace

QString missingFileMessage(const QString& path) {
    return QStringLiteral("Le fichier ") + QFileInfo(path).fileName() + QStringLiteral(" est introuvable.");
}

WorkFileOpening openWorkFile(const QString& path, bool listAmongKnownFiles) {
    const QString name = QFileInfo(path).fileName();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        interaction().warning(missingFileMessage(path));
        return WorkFileOpening::missing;
    }
    // A folder or a pipe of that name is no work file either: only a regular file is read.
    const int kind = QFileInfo(path).isFile() ? sqliteKind(path) : typeFichierInconnu;
    if (kind != typeFichierTravail && kind != typeFichierSqliteV3) {
        refuseFile(QStringLiteral("Le fichier ") + name + QStringLiteral(" n'est pas reconnu."));
        return WorkFileOpening::notRecognised;
    }

    WorkFileContext& context = workFileContext();
    if (connexionUtilisable(context.DB_Preview)) context.DB_Preview.close();
    context.DB.close();
    if (!context.DB.open(path)) {
        refuseFile(QStringLiteral("Le fichier ") + name + QStringLiteral(" ne peut pas être ouvert : ") +
                   context.DB.lastError());
        return WorkFileOpening::refused;
    }
    context.db_path = path;
    metAJourSchema();

    SettingsFile& settings = *context.fichierPreferences;
    if (listAmongKnownFiles) rememberKnownFile(settings, path);
    rememberLastWorkFile(settings, path);
    return WorkFileOpening::opened;
}

void closeWorkFile() {
    WorkFileContext& context = workFileContext();
    if (connexionUtilisable(context.DB)) context.DB.close();
    context.db_path = extensionFichierTravail;
}

QString workFileOwnerName(const QString& path) {
    SqliteConnection& preview = workFileContext().DB_Preview;
    const TracelessReading reading(preview, path);
    SqlStatement owner(preview, QStringLiteral("SELECT u_nom, u_prenom FROM utilisateur WHERE u_id = 1;"));
    owner.next();
    const QString surname = owner.text(0);
    const QString firstName = owner.text(1);
    QString name;
    if (!firstName.isEmpty() && !surname.isEmpty())
        name = firstName + u' ' + surname;
    else if (!firstName.isEmpty() || !surname.isEmpty())
        name = firstName + surname;
    else
        name = QStringLiteral("Profil incomplet");
    return name;
}

int detecteTypeFichier(const QString& path) {
    const int legacyVersion = legacyDatabaseProbe().detectVersion(path);
    if (legacyVersion == typeFichierAncienV1 || legacyVersion == typeFichierAncienV2) return legacyVersion;
    return sqliteKind(path);
}

bool connexionUtilisable(const SqliteConnection& connection) {
    return connection.isOpen();
}

bool tablePropositionsLisible(SqliteConnection& connection) {
    return tableLisible(connection, "SELECT * FROM propositions;");
}

bool tableSecuriteSocialeLisible(SqliteConnection& connection) {
    return tableLisible(connection, "SELECT * FROM securitesociale;");
}

bool fichierVerrouille() {
    if (!installedWorkFileContext()) return false;
    SqlStatement locked(workFileContext().DB, QStringLiteral("SELECT f_locked FROM file WHERE f_id = 1;"));
    return locked.next() && locked.integer(0) != 0;
}

QString motDePasseFichier() {
    if (!workFileIsOpen()) return {};
    SqlStatement stored(workFileContext().DB, QStringLiteral("SELECT f_password FROM file WHERE f_id = 1;"));
    stored.next();
    return passwordFromStored(stored.text(0));
}
