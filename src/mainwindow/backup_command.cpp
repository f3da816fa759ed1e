/*
 * Runs the backup command. Without an open work file it asks for one and returns false. Otherwise
 * it fills the save dialog with the stored PROFIL/Stockage folder (by default a Velmora folder
 * under dossierSpecial(5)) and the generated name, then copies the open file to the chosen path. A
 * cancelled dialog returns false and copies nothing.
 */
#include "mainwindow/backup_command.h"

#include "dialogs/preferences_backup_name.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_backup.h"

bool copieSauvegardeFichierTravail() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return false;
    }
    TForm1& f = *Form1;
    FileDialogState& dialog = f.sdCopieSauvegarde;
    dialog.initialFolder = f.fichierPreferences->readString(
        QStringLiteral("PROFIL"), QStringLiteral("Stockage"), dossierSpecial(5) + QStringLiteral("/Velmora"));
    dialog.fileName = nomFichierSauvegarde();
    if (!interaction().runSaveFileDialog(dialog)) return false;
    return saveBackupCopy(dialog.fileName, f.OpenDialog.fileName);
}
