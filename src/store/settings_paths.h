#pragma once

#include <QString>
#include <QStringList>

class SettingsFile;

// File paths kept in the settings file: the known work files (section "Files", one key per path) and
// the last work file (FICHIER/Path). A path the ini format cannot hold as it stands ("=" or a line
// break in it, blanks at either end, a leading "[", ";", "#" or "<<<") or that starts with "%" is
// stored as "%" followed by its percent-encoded UTF-8; any other path is stored as it is, so that the
// entries written before read the same.
QString pathToSettingsText(const QString& path);
// The path a stored text stands for.
QString pathFromSettingsText(const QString& text);

// Records the path among the known work files with the moment it was opened, "dd/MM/yyyy hh:mm:ss";
// false when the settings file could not be written.
bool rememberKnownFile(SettingsFile& settings, const QString& path);
bool isKnownFile(const SettingsFile& settings, const QString& path);
// Takes the path out of the known work files.
bool forgetKnownFile(SettingsFile& settings, const QString& path);
// The known work files, in file order.
QStringList knownFilePaths(const SettingsFile& settings);

// The last work file (FICHIER/Path), reopened at the next start; empty for none.
QString lastWorkFile(const SettingsFile& settings);
bool rememberLastWorkFile(SettingsFile& settings, const QString& path);
