/*
 * Builds the backup file name from the preferences window's prefix, name and date boxes and its
 * date-format choice, with today's date and the profile name, which is used only while a work file
 * is open.
 */
#include "dialogs/preferences_backup_name.h"

#include "dialogs/preferences_window.h"
#include "platform/clock.h"
#include "store/backup_name.h"
#include "store/profile_accessors.h"
#include "store/queries.h"

#include <QCheckBox>
#include <QComboBox>

QString backupFileNameFrom(const TForm19& preferences) {
    const BackupNameParts parts{preferences.cbPrefsFichierSauvegardePrefixe->isChecked(),
                                preferences.cbPrefsFichierSauvegardeNom->isChecked(),
                                preferences.cbPrefsFichierSauvegardeDate->isChecked(),
                                preferences.cbPrefsBackupDateFormat->currentIndex()};
    // With no work file open, an empty name is passed along with the false flag.
    const bool open = workFileIsOpen();
    return backupFileName(parts, open ? profilNom() : QString(), currentDate(), open);
}

QString nomFichierSauvegarde() {
    return backupFileNameFrom(*Form19);
}
