#pragma once

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

// The files page (page 0): the known work files of the chosen storage root, the file commands, the
// backup state and a quick preview of a file. Its show handler, pageFichiersShow, lives with the
// files work.
struct FilesPage {
    // The known work files, one item each: the item text carries the path between "<Z>" and "</Z>".
    QListWidget* listeDesFichiers = nullptr;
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
};
