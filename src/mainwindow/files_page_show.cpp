/*
 * Refreshes the files page on each show and answers a click on a list entry. pageFichiersShow
 * disables the file buttons, refills the list and storage hint, and then branches. With no work
 * file open, it turns the backup labels into links. With a file open, it shows that file's backup
 * dates, preview and lock colour. A click on an entry previews that file through the separate
 * preview connection and enables the buttons allowed for it.
 */
#include "mainwindow/main_window.h"
#include "pages/files_preview.h"
#include "pages/known_files.h"
#include "platform/clock.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/work_file_open.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

const QString previewCaption = QStringLiteral("Aperçu rapide de : ");

void setLabelLook(QLabel* label, const QString& text, bool link) {
    label->setText(text);
    label->setEnabled(true);
    label->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Link labels get a pointing cursor and a link colour; other labels get the arrow cursor and
    // their style sheet cleared.
    label->setStyleSheet(link ? QStringLiteral("color: #000080;") : QString());
}

std::optional<QString> lastBackupStored() {
    // Three outcomes: nullopt for an empty table, an empty string when rows exist but none has
    // fs_id 1, otherwise the stored date text.
    if (compteLignes(QStringLiteral("fichiersauvegardes")) == 0) return std::nullopt;
    SqlStatement backup(Form1->DB, QStringLiteral("SELECT fs_date FROM fichiersauvegardes WHERE fs_id = 1;"));
    return backup.next() ? backup.text(0) : QString();
}

} // namespace

void TForm1::pageFichiersShow(QObject*) {
    // These stay disabled until a click on an entry enables the ones allowed for it.
    for (QToolButton* button : {bttnFichiersDel, bttnFichiersRemove, bttnFichiersDossier})
        button->setEnabled(false);
    pbProgression->hide();
    rempliListeDesFichiers();
    // After the list, which shows the root stored: the hint must be the root's shown.
    afficheInfoStockage();

    if (!workFileIsOpen()) {
        if (connexionUtilisable(DB)) DB.close();
        setLabelLook(lblFichiersDateSauvegarde, QStringLiteral("Créer un nouveau fichier"), true);
        setLabelLook(lblFichiersDateProchaineSauvegarde, QStringLiteral("Ouvrir un fichier existant"), true);
        return;
    }
    BackupPanel->show();
    pnlFichiersEnCours->show();
    const BackupState state =
        backupState(lastBackupStored(),
                    fichierPreferences->readInteger(QStringLiteral("CONFIGURATION"),
                                                    QStringLiteral("FichierSauvegardeJours"), 30),
                    currentDate());
    setLabelLook(lblFichiersDateSauvegarde, state.lastCopy, false);
    setLabelLook(lblFichiersDateProchaineSauvegarde, state.nextCopy, false);

    pnlFichiersEnCours->setTitle(previewCaption + QFileInfo(db_path).fileName());
    lblFichiersApercu->setText(profilePreviewText(DB).value_or(QString()));
    bttnFichiersPassword->setStyleSheet(fichierVerrouille() ? QStringLiteral("background-color: #C0DCC0;")
                                                            : QStringLiteral("background-color: #CDDDEB;"));
}

void FilesPage::listeDesFichiersClick() {
    const QString path = listeDesFichiers->selectedValue();
    if (path.isEmpty()) return;
    BackupPanel->show();
    pnlFichiersEnCours->show();
    const FilePreview preview = readFilePreview(Form1->DB_Preview, path);
    pnlFichiersEnCours->setTitle(previewCaption + QFileInfo(path).fileName());
    lblFichiersApercu->setText(preview.text);
    // Unknown files and files of an earlier product get only their preview text, leaving the
    // buttons in their previous state.
    if (preview.kind == FilePreview::Kind::Unknown || preview.kind == FilePreview::Kind::Earlier) return;

    const bool openFile = sameFile(path, Form1->db_path);
    bttnFichiersDel->setEnabled(!openFile);
    // Removal needs a file other than the open one and the local disk as root; under a Dropbox
    // root, for example, it stays disabled.
    bttnFichiersRemove->setEnabled(!openFile && lblFichiersRoot->text() == localDiskCaption);
    bttnFichiersDossier->setEnabled(true);
}

void FilesPage::showStorageRoot(const QString& caption, const QString& picture) {
    lblFichiersRoot->setText(caption);
    AdvMetroButton4->setProperty("pictureName", picture);
    // "HDD" picks the hard-drive icon, "DROPBOX" the network-drive icon, and any other name the
    // folder-link icon.
    const QStyle::StandardPixmap pixmap = picture == u"HDD"       ? QStyle::SP_DriveHDIcon
                                          : picture == u"DROPBOX" ? QStyle::SP_DriveNetIcon
                                                                  : QStyle::SP_DirLinkIcon;
    AdvMetroButton4->setIcon(AdvMetroButton4->style()->standardIcon(pixmap));
}
