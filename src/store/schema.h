#pragma once

#include <QString>

class SqliteConnection;

// The SQL text that builds an empty work file: every table in its fixed order, each followed by the
// INSERT statements of its reference rows. Meant for a new, empty database only.
const QString& workFileCreationScript();

// Runs the creation script on the connection in one exec call, inside one transaction so that a failure
// leaves no half-built file. Returns SQLite's result code (SQLITE_OK when every statement succeeded).
int runCreationScript(SqliteConnection& db);
