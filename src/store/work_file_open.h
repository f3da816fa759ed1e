#pragma once

#include <QString>

class SqliteConnection;

// Recognising, opening and unlocking work files on the main window's connection workFileContext().DB.

// Kinds of file told by detecteTypeFichier.
enum TypeFichier {
    typeFichierInconnu = 0,
    typeFichierAncienV1 = 1,
    typeFichierAncienV2 = 2,
    typeFichierSqliteV3 = 3,
    typeFichierTravail = 4,
};

// Makes the existing file at `path` the open work file: opens it read-write (never creating it),
// upgrades its schema, names it in the open dialog, the caption and the settings (FICHIER/Path, and
// [Files] while the storage root is the local disk), and shows the password panel when the file is
// locked, the navigation otherwise. A path that names no file, or a file that is not a work file of
// this program or of its SQLite predecessor, gets a French message and is neither opened nor written;
// the file open before then stays open (when its connection was already closed, the window shows no
// file). Returns true when the file was opened.
bool ouvreFichierTravail(const QString& path);

// Leaves the window with no work file: closes the connection, sets db_path to ".vl4", clears the open
// dialog's file name, captions the window " - Aucun fichier ouvert...", hides the password panel and
// shows the top and navigation bars. FICHIER/Path is kept.
void leaveNoWorkFileOpen();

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
