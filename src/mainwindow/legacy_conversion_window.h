#pragma once

#include <QString>

// Converts the legacy database at `legacyPath` (version "1" or "2") into fichierConverti(legacyPath),
// showing the files page's progress bar, then asks whether to open the new file. The legacy file is
// only read. An existing work file of that name is replaced only once the user agreed. A database that
// cannot be read, a refusal or a failed write leave no new file, are told in French (but the refusal)
// and reopen the file last opened (FICHIER/Path), as declining the final offer does; yes opens the new
// file on the dashboard. The open dialog's file name names the file open at the end, or is empty.
void convertitFichierAncien(const QString& legacyPath, const QString& version);
