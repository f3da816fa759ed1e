#include "store/work_file_backup.h"

#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/backup_name.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QDir>

namespace {

bool recordBackupDate() {
    const bool firstBackup = compteLignes(QStringLiteral("fichiersauvegardes")) == 0;
    SqlStatement record(workFileContext().DB,
                        firstBackup
                            ? QStringLiteral("INSERT INTO fichiersauvegardes (fs_date) VALUES (?);")
                            : QStringLiteral("UPDATE fichiersauvegardes SET fs_date = ? WHERE fs_id = 1;"));
    record.bind(1, dateVersSql(currentDate()));
    return record.execute();
}

} // namespace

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

    const QString copy = dialog.fileName;
    if (sameFile(copy, f.db_path) || sameFile(copy, f.OpenDialog.fileName)) {
        interaction().error(
            QStringLiteral("Vous ne pouvez pas enregistrer une copie de sauvegarde en écrasant le fichier en "
                           "cours.\r\rToutes vos informations sont déjà enregistrées dans celui-ci."));
        return false;
    }
    if (!copieFichier(f.db_path, copy, false)) {
        interaction().error(QStringLiteral("La copie de sauvegarde n'a pas pu être enregistrée sous ") +
                            QDir::toNativeSeparators(copy) +
                            QStringLiteral(".\r\rVérifiez que le dossier existe et qu'il est accessible en "
                                           "écriture."));
        return false;
    }
    if (!recordBackupDate()) {
        interaction().error(
            QStringLiteral("La copie a été enregistrée, mais sa date n'a pas pu être notée dans "
                           "le fichier de travail : ") +
            f.DB.lastError());
        return false;
    }
    interaction().information(QStringLiteral("La sauvegarde de votre fichier a été effectuée."));
    return true;
}
