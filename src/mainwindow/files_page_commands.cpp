/*
 * Implements the files page's commands and connects them to its buttons, menus, list and two
 * top-bar buttons. Every click, menu item, list click and double-click runs through guarded. One
 * event filter makes the root and backup labels react like buttons and the Delete key remove the
 * selected entry. Most commands take the selected entry's exact path from the list, read or write
 * the main window's settings file, then refresh through rempliListeDesFichiers or
 * pageFichiersShow. Both cloud root commands go through chooseCloudRoot, each driven by its own
 * CloudRoot record.
 */
#include "dialogs/preferences_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/backup_command.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_command.h"
#include "mainwindow/work_file_window.h"
#include "pages/known_files.h"
#include "platform/handler_guard.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/settings_paths.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_open.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Settings section holding RootPath and the cloud folder keys such as StockageDropbox.
const QString fichiers = QStringLiteral("FICHIERS");
const QString rootColour = QStringLiteral("color: #475361;");
const QString hoverColour = QStringLiteral("color: #57BAEB;");

// Every settings access in these commands goes to the main window's preferences file, so Form1
// must be built before any command runs.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

void askForSelection() {
    interaction().information(QStringLiteral("Veuillez sélectionner un fichier."));
}

// The root label and the two backup labels answer the mouse like buttons; the list answers the
// Delete key.
class FilesPageMouse : public QObject {
public:
    explicit FilesPageMouse(FilesPage* page, QObject* parent) : QObject(parent), m_page(page) {}

protected:
    // Returns true only for the Delete key on the list, which consumes it. Every other event goes
    // on to the watched widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        FilesPage& p = *m_page;
        if (watched == p.lblFichiersRoot) {
            // Enter and Leave swap the root label between the hover and normal colours so it looks
            // like a link.
            if (event->type() == QEvent::Enter) p.lblFichiersRoot->setStyleSheet(hoverColour);
            if (event->type() == QEvent::Leave) p.lblFichiersRoot->setStyleSheet(rootColour);
            if (event->type() == QEvent::MouseButtonRelease) runGuarded([&] { p.AdvMetroButton4Click(); });
        } else if (watched == p.AdvMetroButton4 && event->type() == QEvent::Leave) {
            p.lblFichiersRoot->setStyleSheet(rootColour);
        } else if (event->type() == QEvent::MouseButtonRelease && !workFileIsOpen() &&
                   (watched == p.lblFichiersDateSauvegarde ||
                    watched == p.lblFichiersDateProchaineSauvegarde)) {
            // While no file is open the two labels are links: a new file, or an existing one.
            runGuarded([&] {
                // The first label opens the wizard modally on its New page. The second calls the
                // wizard's W7TaskItem2Click handler directly.
                if (watched == p.lblFichiersDateSauvegarde) {
                    Form17->showWizardPage(Form17->New);
                    Form17->exec();
                } else {
                    Form17->W7TaskItem2Click();
                }
            });
        } else if (watched == p.listeDesFichiers && event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            runGuarded([&] { p.bttnFichiersRemoveClick(); });
            return true;
        }
        return false;
    }

private:
    // Not owned: the filter's own parent is the list widget, which deletes it.
    FilesPage* m_page;
};

// The address of a cloud service's site: the settings key ADRESSES/<service>, else the environment
// variable; none is built in.
QString serviceAddress(const char* key, const char* variable) {
    // A missing or empty setting falls back to the environment variable, and only that value is
    // trimmed. With both empty the result is empty, and openServiceSite then reports that no
    // address is configured.
    const QString configured =
        settings().readString(QStringLiteral("ADRESSES"), QString::fromLatin1(key), QString());
    return configured.isEmpty() ? qEnvironmentVariable(variable).trimmed() : configured;
}

} // namespace

// A cloud storage root and what its command needs.
struct CloudRoot {
    // Key under FICHIERS holding this service's folder path.
    const char* folderKey;
    // Folder used when the key is absent from the settings.
    QString defaultFolder;
    // Value written to FICHIERS/RootPath when this root is taken: 1 for Dropbox, 2 for Google
    // Drive, while Local1Click writes 0.
    int rootPath;
    QString caption;
    QString picture;
    // Held by reference, so the message must outlive the record; both records refer to global
    // messages.
    const QString& absentMessage;
    const char* addressKey;
    const char* addressVariable;
    // Preferences window handler run for the "Localiser" answer, letting the user point at the
    // folder.
    void (TForm19::*locator)();
    // Whether the sub-folder "Velmora" is made also after the dialog of a missing folder.
    bool productFolderAfterDialog;
};

namespace {

void openServiceSite(const CloudRoot& root) {
    const QString address = serviceAddress(root.addressKey, root.addressVariable);
    if (address.isEmpty())
        interaction().information(QStringLiteral("Aucune adresse n'est configurée pour le site de ") +
                                  root.caption + QStringLiteral("."));
    else
        interaction().openOnDesktop(address);
}

// The product's sub-folder of a cloud folder; nothing for a folder never chosen.
void createProductFolder(const QString& folder) {
    // The isDir test keeps mkdir from running on an unset, missing or non-folder path; mkdir on an
    // existing sub-folder only returns false.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    QDir(folder).mkdir(nomLogiciel);
}

} // namespace

void FilesPage::connectFilesPageCommands() {
    // Using the sender as the context object ends each connection when its widget or action is
    // destroyed. The member pointer lets one lambda serve every handler.
    const auto onClick = [this](QAbstractButton* button, void (FilesPage::*handler)()) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         guarded([this, handler] { (this->*handler)(); }));
    };
    const auto onTrigger = [this](QAction* item, void (FilesPage::*handler)()) {
        QObject::connect(item, &QAction::triggered, item, guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(AdvMetroButton4, &FilesPage::AdvMetroButton4Click);
    // The open button, the Ouvrir menu item and a double-click on an entry all run Ouvrir1Click.
    onClick(AdvMetroButton5, &FilesPage::Ouvrir1Click);
    onClick(bttnFichiersNew, &FilesPage::bttnFichiersNewClick);
    onClick(bttnFichiersDossier, &FilesPage::bttnFichiersDossierClick);
    onClick(bttnFichiersRemove, &FilesPage::bttnFichiersRemoveClick);
    onClick(bttnFichiersDel, &FilesPage::bttnFichiersDelClick);
    onClick(bttnFichiersClose, &FilesPage::bttnFichiersCloseClick);
    // These two buttons belong to the main window's top bar, not to this page.
    onClick(Form1->bttnFichiersBackup, &FilesPage::bttnFichiersBackupClick);
    onClick(Form1->bttnFichiersPassword, &FilesPage::bttnFichiersPasswordClick);
    onTrigger(Local1, &FilesPage::Local1Click);
    onTrigger(Dropbox1, &FilesPage::Dropbox1Click);
    onTrigger(GoogleDrive1, &FilesPage::GoogleDrive1Click);
    onTrigger(Ouvrir1, &FilesPage::Ouvrir1Click);
    onTrigger(Sauvegarde1, &FilesPage::bttnFichiersBackupClick);
    onTrigger(Ouvrirledossierparent1, &FilesPage::Ouvrirledossierparent1Click);
    onTrigger(Enleverdelalist1, &FilesPage::bttnFichiersRemoveClick);
    onTrigger(Supprimerdfinitivement1, &FilesPage::bttnFichiersDelClick);

    QObject::connect(listeDesFichiers, &QListWidget::itemClicked, listeDesFichiers,
                     guarded([this] { listeDesFichiersClick(); }));
    QObject::connect(listeDesFichiers, &QListWidget::itemDoubleClicked, listeDesFichiers,
                     guarded([this] { Ouvrir1Click(); }));
    // With CustomContextMenu the list emits customContextMenuRequested with a point in viewport
    // coordinates, hence the mapping from the viewport rather than from the list itself.
    listeDesFichiers->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        listeDesFichiers, &QWidget::customContextMenuRequested, listeDesFichiers,
        [this](const QPoint& at) { filesPopupMenu->popup(listeDesFichiers->viewport()->mapToGlobal(at)); });

    // One filter serves all five widgets and tells them apart by the watched object.
    auto* mouse = new FilesPageMouse(this, listeDesFichiers);
    for (QObject* watched :
         std::initializer_list<QObject*>{lblFichiersRoot, AdvMetroButton4, lblFichiersDateSauvegarde,
                                         lblFichiersDateProchaineSauvegarde, listeDesFichiers})
        watched->installEventFilter(mouse);
}

void FilesPage::AdvMetroButton4Click() {
    // The menu's top-left corner lands at the button's bottom-left: for a 24-pixel-tall button, 24
    // pixels below its top edge.
    popMenuRoot->popup(AdvMetroButton4->mapToGlobal(QPoint(0, AdvMetroButton4->height())));
}

void FilesPage::Local1Click() {
    // Only the setting and the hint change here; the list itself is refilled at the next
    // pageFichiersShow.
    showStorageRoot(localDiskCaption, QStringLiteral("HDD"));
    settings().writeInteger(fichiers, QStringLiteral("RootPath"), 0);
    afficheInfoStockage();
}

void FilesPage::Dropbox1Click() {
    chooseCloudRoot({"StockageDropbox", Form1->dossierDropboxParDefaut, 1, QStringLiteral("Dropbox"),
                     QStringLiteral("DROPBOX"), msgDossierDropboxAbsent, "Dropbox", "VELMORA_DROPBOX_URL",
                     &TForm19::bttnPrefsDropboxConfigClick, true});
}

void FilesPage::GoogleDrive1Click() {
    chooseCloudRoot({"StockageGoogleDrive", Form1->dossierGoogleDriveParDefaut, 2,
                     QStringLiteral("Google Drive"), QStringLiteral("GDRIVE"), msgDossierGoogleDriveAbsent,
                     "GoogleDrive", "VELMORA_GOOGLE_DRIVE_URL", &TForm19::bttnPrefsGoogleDriveConfigClick,
                     false});
}

void FilesPage::chooseCloudRoot(const CloudRoot& root) {
    const QString key = QString::fromLatin1(root.folderKey);
    const QString folder = settings().readString(fichiers, key, root.defaultFolder);
    // The service's caption and picture are shown before the folder check, so they stay up while
    // the dialog asks.
    showStorageRoot(root.caption, root.picture);
    // An existing folder becomes the root straight away, and the product's sub-folder is made
    // inside it.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        settings().writeInteger(fichiers, QStringLiteral("RootPath"), root.rootPath);
        createProductFolder(folder);
        return;
    }
    // The answer is the index of the chosen button: 0 "Télécharger", 1 "Localiser", 2 "Annuler".
    const int answer = interaction().choice(
        root.absentMessage,
        {QStringLiteral("Télécharger"), QStringLiteral("Localiser"), QStringLiteral("Annuler")}, QString(),
        MessageIcon::Question);
    if (answer == 0) openServiceSite(root);
    // Only "Localiser" skips the local fallback. For answer 0 the site opens and Local1Click then
    // writes RootPath 0, and the same happens for 2 or any other value.
    if (answer == 1)
        (Form19->*root.locator)();
    else
        Local1Click();
    // The folder is read again because the locator may have stored a new one. An empty or missing
    // result makes no folder.
    if (root.productFolderAfterDialog)
        createProductFolder(settings().readString(fichiers, key, root.defaultFolder));
}

void FilesPage::bttnFichiersRemoveClick() {
    const QString path = listeDesFichiers->selectedValue();
    if (path.isEmpty()) {
        askForSelection();
        return;
    }
    // Only the settings entry is removed; the file on disk stays and the list is rebuilt from the
    // settings.
    forgetKnownFile(settings(), path);
    rempliListeDesFichiers();
}

void FilesPage::bttnFichiersDossierClick() {
    const QString path = listeDesFichiers->selectedValue();
    // absolutePath gives the folder containing the file, for example "/data/work" for
    // "/data/work/a.db".
    if (!path.isEmpty()) interaction().openOnDesktop(QFileInfo(path).absolutePath());
}

void FilesPage::Ouvrirledossierparent1Click() {
    const QString path = listeDesFichiers->selectedValue();
    if (!path.isEmpty()) interaction().openOnDesktop(dossierParent(path));
}

void FilesPage::Ouvrir1Click() {
    const QString path = listeDesFichiers->selectedValue();
    // A missing file is skipped without a message, unlike the removal and deletion commands.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    demandeOuvertureFichier(path, false);
}

void FilesPage::bttnFichiersNewClick() {
    Form17->showWizardPage(Form17->Main);
    Form17->exec();
}

void FilesPage::bttnFichiersCloseClick() {
    // The order matters: the file is left and FICHIER/Path cleared before pageFichiersShow, which
    // then sees no file open, closes DB and turns the backup labels into links.
    leaveNoWorkFileOpen();
    rememberLastWorkFile(settings(), QString());
    Form1->statutAlertes->hide();
    Form1->pageFichiersShow();
}

void FilesPage::bttnFichiersDelClick() {
    const QString path = listeDesFichiers->selectedValue();
    if (path.isEmpty()) {
        askForSelection();
        return;
    }
    const QString lastOpened = lastWorkFile(settings());
    // Both the last remembered file and the path of the currently open connection are refused, so
    // neither can be deleted.
    if (sameFile(path, lastOpened) || sameFile(path, Form1->db_path)) {
        interaction().information(QStringLiteral("Ce fichier est actuellement ouvert dans Velmora."));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        interaction().information(QStringLiteral("Le fichier n'existe pas."));
        return;
    }
    if (!interaction().confirm(nomLogiciel + QStringLiteral(" va définitivement supprimer le fichier :\r\r") +
                               path + QStringLiteral(".\r\rEtes-vous sur ?")))
        return;
    // The preview connection may be on this very file, since listeDesFichiersClick reads previews
    // through it, so it is closed before the removal.
    if (connexionUtilisable(Form1->DB_Preview)) Form1->DB_Preview.close();
    // On failure the entry stays known and the page is not refreshed.
    if (!QFile::remove(path)) {
        interaction().error(
            QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
            QStringLiteral(" n'a pas pu être supprimé.\r\rVérifiez qu'il n'est pas en lecture seule "
                           "et que vous avez le droit de modifier son dossier."));
        return;
    }
    // The whole page is shown anew rather than only the list, which also disables the file buttons
    // again.
    forgetKnownFile(settings(), path);
    Form1->pageFichiersShow();
}

void FilesPage::bttnFichiersBackupClick() {
    copieSauvegardeFichierTravail();
    // Showing the page again refreshes the backup labels with the new copy's date.
    Form1->pageFichiersShow();
}

void FilesPage::bttnFichiersPasswordClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    Form24->openProtectionPopup(Form1->bttnFichiersPassword);
}
