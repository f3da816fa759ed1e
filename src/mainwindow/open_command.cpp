#include "mainwindow/open_command.h"

#include "mainwindow/legacy_conversion_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/page_activation.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/legacy_database.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_open.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace {

QString chooseFile(const QString& path, bool withDialog) {
    if (!withDialog) return path;
    TForm1& f = *Form1;
    const QString openFile = f.OpenDialog.fileName;
    f.OpenDialog.initialFolder = f.fichierPreferences->readString(
        QStringLiteral("PROFIL"), QStringLiteral("Stockage"), dossierSpecial(5) + QStringLiteral("/Velmora"));
    const bool accepted = interaction().runOpenFileDialog(f.OpenDialog);
    const QString chosen = f.OpenDialog.fileName;
    // The dialog's file name names the open file; the choice is only a candidate until it opens.
    // Something that is no regular file (a named pipe) is refused with a message as it is classified.
    f.OpenDialog.fileName = openFile;
    return accepted && QFileInfo::exists(chosen) ? chosen : QString();
}

// The ".vl4" file a SQLite work file is opened as: itself when it has that extension (any case),
// otherwise a copy next to it. Empty when the copy was declined or failed.
QString workFileCopyOf(const QString& chosen) {
    const QFileInfo info(chosen);
    if (majusculesAscii(info.suffix()) == u"VL4") return chosen;
    const QString target = info.dir().filePath(info.completeBaseName() + extensionFichierTravail);
    if (QFileInfo::exists(target) &&
        !interaction().confirm(
            QStringLiteral("Le fichier ") + QDir::toNativeSeparators(target) +
            QStringLiteral(" existe déjà.\r\rSouhaitez-vous le remplacer par la copie de ") +
            info.fileName() + QStringLiteral(" ?")))
        return {};
    if (!copieFichier(chosen, target, false)) {
        interaction().error(QStringLiteral("Le fichier ") + info.fileName() +
                            QStringLiteral(" n'a pas pu être copié sous ") +
                            QDir::toNativeSeparators(target) +
                            QStringLiteral(".\r\rVérifiez que le dossier est accessible en écriture."));
        return {};
    }
    return target;
}

// The file to open for the chosen file, by its kind; `previous` when the chosen file is not opened.
QString fileToOpen(const QString& chosen, const QString& previous) {
    if (!QFileInfo::exists(chosen)) {
        interaction().information(missingFileMessage(chosen));
        return previous;
    }
    const int kind = detecteTypeFichier(chosen);
    switch (kind) {
    case typeFichierAncienV1:
    case typeFichierAncienV2:
        if (interaction().question(QStringLiteral("Ce fichier est issu de Brenk ") + QString::number(kind) +
                                       QStringLiteral(".\r\rIl peut être sauvegardé, puis converti dans le "
                                                      "nouveau format.\r\rSouhaitez-vous le convertir ?"),
                                   {}, QuestionButtons::YesNo,
                                   MessageIcon::Information) != MessageAnswer::Yes)
            return previous;
        // The conversion leaves open the new file, or the former one, or none.
        convertitFichierAncien(chosen, QString::number(kind));
        return Form1->OpenDialog.fileName;
    case typeFichierSqliteV3:
    case typeFichierTravail: {
        const QString target = workFileCopyOf(chosen);
        return target.isEmpty() ? previous : target;
    }
    default:
        // The older engine's files are refused too, but the user is told why.
        interaction().information(isOlderEngineDatabase(chosen)
                                      ? msgFichierAncienMoteur
                                      : QStringLiteral("Le fichier ") + QFileInfo(chosen).fileName() +
                                            QStringLiteral(" n'est pas reconnu.\r\rIl ne sera pas ouvert par "
                                                           "Velmora."));
        return previous;
    }
}

} // namespace

bool demandeOuvertureFichier(const QString& path, bool withDialog) {
    TForm1& f = *Form1;
    if (connexionUtilisable(f.DB)) f.DB.close();
    const QString previous = f.OpenDialog.fileName;

    const QString chosen = chooseFile(path, withDialog);
    const QString target = chosen.isEmpty() ? previous : fileToOpen(chosen, previous);
    bool opened = false;
    if (!target.isEmpty()) {
        opened = ouvreFichierTravail(target);
        // A file that could not be opened leaves the one open before where it was.
        if (!opened && target != previous && !previous.isEmpty()) opened = ouvreFichierTravail(previous);
    }
    if (opened) {
        activeOnglet(f.pageTableauDeBord);
        f.tbTableauDeBordClick(f.tbTableauDeBord);
    } else if (f.db_path != extensionFichierTravail) {
        leaveNoWorkFileOpen();
    }
    f.fichierPreferences->writeString(QStringLiteral("FICHIERS"), QStringLiteral("LastPath"),
                                      f.OpenDialog.fileName.isEmpty() ? QString()
                                                                      : dossierParent(f.OpenDialog.fileName));
    return opened;
}
