/*
 * Builds the files page's widgets and layout but connects none of them; connectFilesPageCommands
 * wires them afterwards and reads the fields set here, so it must run after createFilesPage. The
 * page is two columns side by side. The left column holds the storage root row, the file list, the
 * command row and a hidden progress bar. The right column holds the backup panel and the preview
 * panel.
 */
#include "mainwindow/files_page.h"

#include "mainwindow/page_controls.h"
#include "platform/html_list_box.h"
#include "platform/wheel_guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

void FilesPage::createFilesPage(QWidget* page) {
    // The caption starts at the local disk. showStorageRoot later replaces it together with the
    // root button's icon. listeDesFichiersClick compares this text with localDiskCaption to decide
    // whether removing an entry is allowed.
    lblFichiersRoot = newLabel(page, "lblFichiersRoot", QStringLiteral("Disque local"));
    lblFichiersRoot->setToolTip(QStringLiteral("Mode local, Dropbox ou Google Drive"));
    lblFichiersRoot->setStyleSheet(QStringLiteral("color: #475361;"));
    AdvMetroButton4 = newPictureButton(page, "AdvMetroButton4", QStyle::SP_DriveHDIcon,
                                       QStringLiteral("Mode local, Dropbox ou Google Drive"));
    // The root menu only gets its items here; AdvMetroButton4Click pops it up under the root
    // button.
    popMenuRoot = newMenu(page, "popMenuRoot");
    Local1 = addMenuItem(popMenuRoot, "Local1", QStringLiteral("Local"));
    Dropbox1 = addMenuItem(popMenuRoot, "Dropbox1", QStringLiteral("Dropbox"));
    GoogleDrive1 = addMenuItem(popMenuRoot, "GoogleDrive1", QStringLiteral("Google Drive"));
    lblFichiersInfo = newLabel(page, "lblFichiersInfo", QStringLiteral("Glissez vos fichiers sur la liste"));

    listeDesFichiers = new HtmlListBox(page);
    listeDesFichiers->setObjectName(QStringLiteral("listeDesFichiers"));
    // Sorting stays off so the list keeps the order in which rempliListeDesFichiers adds its
    // items.
    listeDesFichiers->setSortingEnabled(false);
    // This menu is shown by the list's custom context-menu request, set up in
    // connectFilesPageCommands. Its Sauvegarde item runs the same backup handler as the top bar's
    // backup button.
    filesPopupMenu = newMenu(page, "filesPopupMenu");
    Ouvrir1 = addMenuItem(filesPopupMenu, "Ouvrir1", QStringLiteral("Ouvrir"));
    Sauvegarde1 = addMenuItem(filesPopupMenu, "Sauvegarde1", QStringLiteral("Sauvegarde"));
    Ouvrirledossierparent1 =
        addMenuItem(filesPopupMenu, "Ouvrirledossierparent1", QStringLiteral("Ouvrir ledossier parent"));
    Enleverdelalist1 = addMenuItem(filesPopupMenu, "Enleverdelalist1", QStringLiteral("Enlever de la liste"));
    Supprimerdfinitivement1 =
        addMenuItem(filesPopupMenu, "Supprimerdfinitivement1", QStringLiteral("Supprimer définitivement"));

    bttnFichiersNew = newButton(page, "bttnFichiersNew", QStringLiteral("Assistant Fichiers"));
    AdvMetroButton5 = newPictureButton(page, "AdvMetroButton5", QStyle::SP_DialogOpenButton,
                                       QStringLiteral("Ouvrir le fichier sélectionné"));
    bttnFichiersDossier = newPictureButton(
        page, "bttnFichiersDossier", QStyle::SP_DirOpenIcon,
        QStringLiteral("Afficher le fichier sélectionné dans le gestionnaire de fichiers"));
    bttnFichiersRemove = newPictureButton(page, "bttnFichiersRemove", QStyle::SP_DialogDiscardButton,
                                          QStringLiteral("Enlever le fichier sélectionné de la liste"));
    bttnFichiersDel = newPictureButton(page, "bttnFichiersDel", QStyle::SP_TrashIcon,
                                       QStringLiteral("Supprimer définitivement le fichier sélectionné"));
    bttnFichiersClose = newPictureButton(page, "bttnFichiersClose", QStyle::SP_DialogCloseButton,
                                         QStringLiteral("Fermer le fichier sélectionné"));

    BackupPanel = newGroupBox(page, "BackupPanel", QStringLiteral("Sauvegarde"));
    // Both backup labels start empty. pageFichiersShow fills them either with backup dates or,
    // while no file is open, with two link captions that the page's event filter turns into
    // commands.
    lblFichiersDateSauvegarde = newLabel(BackupPanel, "lblFichiersDateSauvegarde", QString());
    lblFichiersDateProchaineSauvegarde =
        newLabel(BackupPanel, "lblFichiersDateProchaineSauvegarde", QString());
    auto* backupLayout = new QVBoxLayout(BackupPanel);
    backupLayout->addWidget(lblFichiersDateSauvegarde);
    backupLayout->addWidget(lblFichiersDateProchaineSauvegarde);

    pnlFichiersEnCours = newGroupBox(page, "pnlFichiersEnCours", QStringLiteral("Aperçu"));
    lblFichiersApercu = newLabel(pnlFichiersEnCours, "lblFichiersApercu", QString());
    // Top-left alignment with word wrap lets a long preview text flow down the panel instead of
    // being centred or clipped on one line.
    lblFichiersApercu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFichiersApercu->setWordWrap(true);
    auto* previewLayout = new QVBoxLayout(pnlFichiersEnCours);
    previewLayout->addWidget(lblFichiersApercu);

    pbProgression = new QProgressBar(page);
    pbProgression->setObjectName(QStringLiteral("pbProgression"));
    // Hidden from the start; pageFichiersShow hides it again on every show.
    pbProgression->hide();

    auto* rootRow = new QHBoxLayout;
    rootRow->addWidget(AdvMetroButton4);
    rootRow->addWidget(lblFichiersRoot);
    rootRow->addSpacing(12);
    rootRow->addWidget(lblFichiersInfo, 1);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(bttnFichiersNew);
    commandRow->addStretch(1);
    // The five picture buttons sit to the right of the stretch, leaving the wizard button alone on
    // the left.
    for (QToolButton* button :
         {AdvMetroButton5, bttnFichiersDossier, bttnFichiersRemove, bttnFichiersDel, bttnFichiersClose})
        commandRow->addWidget(button);

    auto* filesColumn = new QVBoxLayout;
    filesColumn->addLayout(rootRow);
    filesColumn->addWidget(listeDesFichiers, 1);
    filesColumn->addLayout(commandRow);
    filesColumn->addWidget(pbProgression);

    auto* stateColumn = new QVBoxLayout;
    stateColumn->addWidget(BackupPanel);
    stateColumn->addWidget(pnlFichiersEnCours, 1);

    auto* layout = new QHBoxLayout(page);
    // Stretch factors 3 and 2 share extra width between the columns in a 3:2 ratio, so 500 spare
    // pixels give about 300 to the file column and 200 to the panels.
    layout->addLayout(filesColumn, 3);
    layout->addLayout(stateColumn, 2);

    installWheelGuard(page);
}
