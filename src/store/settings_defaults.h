#pragma once

#include <QString>

// Brings the settings file workFileContext().fichierPreferences up to date, once at every start before any
// setting is read: removes the keys the program no longer uses, converts the two values kept in an
// older form (CONFIGURATION Demarrage and Association_fichiers "Oui"), marks the file with
// CONFIGURATION VersionBrenk "4", writes every missing key of the defaults with its default (an
// existing key keeps its value) and makes PROFIL Stockage name a folder that exists, falling back
// to the default storage folder. Returns false when the file could not be written; the values are
// then still set in memory for this run.
bool preferencesParDefaut();

// The default storage folder of work files: "Velmora" in the documents folder, written with the
// system's separator.
QString defaultStorageFolder();
