/*
 * Makes a backup copy of the open work file, notes the backup date inside the work file and tells
 * the user the outcome through interaction(). The copy is made first and the date second, so a
 * failed record still leaves the copy on disk.
 */
#include "store/work_file_backup.h"

#include "platform/clock.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QDir>

namespace {

bool recordBackupDate() {
    // Inserts only into an empty table and otherwise rewrites row fs_id 1, so this function never
    // adds a second row.
    const bool firstBackup = compteLignes(QStringLiteral("fichiersauvegardes")) == 0;
    SqlStatement record(workFileContext().DB,
                        firstBackup
                            ? QStringLiteral("INSERT INTO fichiersauvegardes (fs_date) VALUES (?);")
                            : QStringLiteral("UPDATE fichiersauvegardes SET fs_date = ? WHERE fs_id = 1;"));
    record.bind(1, dateVersSql(currentDate()));
    return record.execute();
}

} // namespace

bool saveBackupCopy(const QString& copy, const QString& openFileName) {
    const WorkFileContext& context = workFileContext();
    // Checked before copying, because copieFichier would otherwise replace the open database
    // itself, however its path is spelled.
    if (sameFile(copy, context.db_path) || sameFile(copy, openFileName)) {
        interaction().error(
            QStringLiteral("Vous ne pouvez pas enregistrer une copie de sauvegarde en écrasant le fichier en "
                           "cours.\r\rToutes vos informations sont déjà enregistrées dans celui-ci."));
        return false;
    }
    // failIfExists is false, so an existing file at copy is replaced.
    if (!copieFichier(context.db_path, copy, false)) {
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
            context.DB.lastError());
        return false;
    }
    interaction().information(QStringLiteral("La sauvegarde de votre fichier a été effectuée."));
    return true;
}
