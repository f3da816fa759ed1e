#pragma once

class QAction;
struct CloudRoot;
class QGroupBox;
class QLabel;
class HtmlListBox;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QString;
class QWidget;

// The files page (page 0): the known work files of the chosen storage root, the file commands, the
// backup state and a quick preview of a file. Its show handler, pageFichiersShow, is the main
// window's.
struct FilesPage {
    // The known work files, one item each: the item text carries the path between "<Z>" and "</Z>",
    // the item's value the exact path.
    HtmlListBox* listeDesFichiers = nullptr;
    // The list's context menu and its items.
    QMenu* filesPopupMenu = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* Sauvegarde1 = nullptr;
    QAction* Ouvrirledossierparent1 = nullptr;
    QAction* Enleverdelalist1 = nullptr;
    QAction* Supprimerdfinitivement1 = nullptr;

    // The storage root: its caption, its button and menu, and the hint line of the root.
    QLabel* lblFichiersRoot = nullptr;
    QToolButton* AdvMetroButton4 = nullptr;
    QMenu* popMenuRoot = nullptr;
    QAction* Local1 = nullptr;
    QAction* Dropbox1 = nullptr;
    QAction* GoogleDrive1 = nullptr;
    QLabel* lblFichiersInfo = nullptr;

    // File commands.
    QPushButton* bttnFichiersNew = nullptr;
    QToolButton* AdvMetroButton5 = nullptr;
    QToolButton* bttnFichiersDossier = nullptr;
    QToolButton* bttnFichiersRemove = nullptr;
    QToolButton* bttnFichiersDel = nullptr;
    QToolButton* bttnFichiersClose = nullptr;

    // Backup state of the open file and the preview panel (its title names the previewed file).
    QGroupBox* BackupPanel = nullptr;
    QLabel* lblFichiersDateSauvegarde = nullptr;
    QLabel* lblFichiersDateProchaineSauvegarde = nullptr;
    QGroupBox* pnlFichiersEnCours = nullptr;
    QLabel* lblFichiersApercu = nullptr;
    // Progress of a conversion of an earlier product's file.
    QProgressBar* pbProgression = nullptr;

    // Builds the page's controls inside `page`.
    void createFilesPage(QWidget* page);
    // Connects the page's controls, its list's menu and the top bar's backup and protection buttons
    // to their commands.
    void connectFilesPageCommands();

    // Shows the storage root: the root label's caption and the root button's picture ("HDD",
    // "DROPBOX", "GDRIVE", kept in the button's "pictureName" property).
    void showStorageRoot(const QString& caption, const QString& picture);
    // The root commands. Local: the local disk becomes the root (FICHIERS/RootPath 0) and its hint
    // shows; the list follows at the next show of the page. Dropbox and Google Drive: the cloud folder
    // becomes the root when it exists; otherwise the user may open the service's site ("Télécharger",
    // the address configured under ADRESSES/Dropbox or ADRESSES/GoogleDrive), locate the folder
    // ("Localiser") or give up ("Annuler"), the root then going back to the local disk.
    void Local1Click();
    void Dropbox1Click();
    void GoogleDrive1Click();
    // The cloud root command: the root when its folder exists, else the user's choice.
    void chooseCloudRoot(const CloudRoot& root);
    // Pops the root menu up under the root button.
    void AdvMetroButton4Click();

    // The preview of the selected file, read without writing to it, and the file buttons' state.
    void listeDesFichiersClick();
    // Removes the selected file from the known files (the file itself is untouched) and refills the
    // list; without a selection, "Veuillez sélectionner un fichier.".
    void bttnFichiersRemoveClick();
    // Shows the selected file's folder on the desktop.
    void bttnFichiersDossierClick();
    void Ouvrirledossierparent1Click();

    // Opens the selected file through demandeOuvertureFichier; nothing without a selection or for a
    // file that no longer exists.
    void Ouvrir1Click();
    // Shows the start-up wizard on its first page.
    void bttnFichiersNewClick();
    // Closes the open work file: no file open, FICHIER/Path emptied, the files page shown anew.
    void bttnFichiersCloseClick();
    // Deletes the selected file from the disk after a confirmation; refused for the open file (or the
    // last one opened, FICHIER/Path) and for a file that is gone. A failed deletion says so and keeps
    // the file known.
    void bttnFichiersDelClick();
    // Makes a backup copy of the open work file, then shows the files page anew.
    void bttnFichiersBackupClick();
    // Opens the protection popup under the top bar's lock button; without a work file, the message
    // asking to open one.
    void bttnFichiersPasswordClick();
};
