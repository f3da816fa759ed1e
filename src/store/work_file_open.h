#pragma once

#include <QString>

class SqliteConnection;

// Recognising, opening and unlocking work files on the connection workFileContext().DB.

// Kinds of file told by detecteTypeFichier.
enum TypeFichier {
    typeFichierInconnu = 0,
    typeFichierAncienV1 = 1,
    typeFichierAncienV2 = 2,
    typeFichierSqliteV3 = 3,
    typeFichierTravail = 4,
};

// What became of an opening by openWorkFile.
enum class WorkFileOpening {
    opened,
    // A path that names no file.
    missing,
    // Not a work file of this program nor of its SQLite predecessor, or damaged.
    notRecognised,
    // SQLite refused to open it for writing.
    refused,
};

// Makes the existing file at `path` the open work file of workFileContext(): opens it read-write
// (never creating it), upgrades its schema and records it in the settings (FICHIER/Path, and [Files]
// when `listAmongKnownFiles`). A file that is refused gets a French message and is neither opened nor
// written; the file open before then stays open, unless it was refused by SQLite after its connection
// was closed.
WorkFileOpening openWorkFile(const QString& path, bool listAmongKnownFiles);

// The message for a file that is not where its path says: "Le fichier absent.vl4 est introuvable."
QString missingFileMessage(const QString& path);

// Closes the open work file's connection and sets db_path to ".vl4". FICHIER/Path is kept.
void closeWorkFile();

// The owner's name of the work file at `path`, read on the preview connection: first name and last
// name, either alone, or "Profil incomplet".
QString workFileOwnerName(const QString& path);

// The kind of the file at `path` (TypeFichier): the earlier product's InterBase databases through
// legacyDatabaseProbe(), then SQLite databases, read-only and on a connection of their own, so that
// neither the file nor the open work file is touched. An SQLite file is a work file (kind 4, or 3 for
// the predecessor's) only when it holds the work file's core tables with their key columns; a damaged
// SQLite file, or another program's database sharing a table name, is of kind 0.
int detecteTypeFichier(const QString& path);

// True when the connection is open, so that statements can be run on it.
bool connexionUtilisable(const SqliteConnection& connection);

// The probes of detecteTypeFichier: whether the table can be read on the connection.
bool tablePropositionsLisible(SqliteConnection& connection);
bool tableSecuriteSocialeLisible(SqliteConnection& connection);

// Whether the open work file is locked by its owner's password; false without an open connection.
bool fichierVerrouille();

// The open work file's password, decoded from its stored form; the empty text when no work file is
// open or no password is stored.
QString motDePasseFichier();
