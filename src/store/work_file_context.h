#pragma once

#include "platform/sqlite.h"

#include <QString>

class SettingsFile;

// What the store and the rules need of the running program: the open work file's connections, its
// path and the settings file. It holds no edit state. The main window owns one and installs it while
// it lives, and a test installs its own; the store and the rules reach it through workFileContext().
struct WorkFileContext {
    // The open work file and the short-lived second connection.
    SqliteConnection DB;
    SqliteConnection DB_Preview;
    // Path of the open work file; the bare extension ".vl4" while none is open.
    QString db_path = QStringLiteral(".vl4");
    // The settings file, open for the whole run (owned by the main window).
    SettingsFile* fichierPreferences = nullptr;
};

// The installed context; installing one returns the one it replaces (nullptr uninstalls).
WorkFileContext& workFileContext();
// The installed context, or nullptr while none is (before the main window exists, after it is gone).
WorkFileContext* installedWorkFileContext();
WorkFileContext* installWorkFileContext(WorkFileContext* context);
