#pragma once

#include <QString>

class TForm19;

// The backup name (backupFileName) from the preferences window's four controls
// (cbPrefsFichierSauvegardePrefixe, cbPrefsFichierSauvegardeNom, cbPrefsFichierSauvegardeDate,
// cbPrefsBackupDateFormat), the open file's profile and today.
QString backupFileNameFrom(const TForm19& preferences);
// The same for the preferences window Form19.
QString nomFichierSauvegarde();
