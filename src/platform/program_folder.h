#pragma once

#include <QString>

// The folder of the program's own file, where an earlier release kept its settings ("config.ini")
// and its default work file. Tests point it into their temporary folder.
QString programFolder();
// Replaces the program's folder; the empty text gives back the real one.
void setProgramFolder(const QString& folder);
