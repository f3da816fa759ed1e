/*
 * Builds the preferences window: a tab pager on its right side with four pages (behaviour, design,
 * backup and storage folders), each filled by its own create method, and a corner button that
 * closes the window. The constructor loads every control from the settings file before
 * connectImmediateWrites hooks up the handlers, so loading writes nothing back. From then on each
 * change the user makes is written at once. The tables boolBoxes and yesNoBoxes map boxes to their
 * keys, and the other controls are connected one by one, most of them to handlers in
 * preferences_handlers.cpp.
 */
#include "dialogs/preferences_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/navigation_bar_layout.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_input_hooks.h"
#include "platform/wheel_guard.h"
#include "pages/ui_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

// The global window that nomFichierSauvegarde dereferences; it is null until assigned, so the
// backup name can only be built after that.
TForm19* Form19 = nullptr;

namespace {

// Same section name as the handlers file uses, here for the yes/no boxes and the single-key
// handlers.
const QString configuration = QStringLiteral("CONFIGURATION");

// Writes go through the main window's settings file, so Form1 must be set up before any handler
// fires.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

// The page is owned by the pager and gets a tab at the end, so the tab order follows the call
// order.
QWidget* addPage(QTabWidget* pager, const char* name, const QString& caption) {
    auto* page = new QWidget(pager);
    page->setObjectName(QString::fromLatin1(name));
    pager->addTab(page, caption);
    return page;
}

// Background fill is turned on so that the Window colour setPanelColour puts in the palette is
// painted; without it the panel would show its parent's background. The pointing cursor marks it
// as clickable, and its click is wired in connectImmediateWrites.
QFrame* newColourPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    panel->setFixedSize(60, 22);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

// The trailing stretch keeps the widgets packed to the left however wide the row gets. The layout
// has no parent until it is added to another layout, which then owns it.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

// Inclusive on both ends: numbers(15, 31) gives the 17 texts 15 to 31, and a first greater than
// last gives an empty list.
QStringList numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// A box that stores its state as a boolean under CONFIGURATION (or its own section) when clicked.
struct BoolBox {
    QCheckBox* TForm19::*box;
    const char* section;
    const char* key;
};

// Each box here is written with writeBool on the user's click only; setting it from code, as
// loadControls does, writes nothing. The three backup-name boxes also get a second handler that
// refreshes the preview.
const BoolBox boolBoxes[] = {
    {&TForm19::cbPrefsAssistant, "ASSISTANT", "Afficher"},
    {&TForm19::cbPrefsDernierOnglet, "CONFIGURATION", "OpenLastTab"},
    {&TForm19::cbPrefsAutoHideMenu, "MENU", "AutoHide"},
    {&TForm19::cbPrefsAEMessage, "CONFIGURATION", "AE_ShowMessage"},
    {&TForm19::cbPrefsImageFond, "CONFIGURATION", "PropositionAfficherImageDeFond"},
    {&TForm19::cbConfigActiverAlertes, "CONFIGURATION", "ActiverAlertes"},
    {&TForm19::cbConfigActiverMessagesDel, "CONFIGURATION", "DeleteAlerts"},
    {&TForm19::cbPrefsFichierSauvegardeAuto, "CONFIGURATION", "FichierSauvegardeAuto"},
    {&TForm19::cbPrefsFichierSauvegardePrefixe, "CONFIGURATION", "FichierSauvegardePrefixe"},
    {&TForm19::cbPrefsFichierSauvegardeNom, "CONFIGURATION", "FichierSauvegardeNom"},
    {&TForm19::cbPrefsFichierSauvegardeDate, "CONFIGURATION", "FichierSauvegardeDate"},
    {&TForm19::GridsShowVerticalLines, "CONFIGURATION", "GridsShowVerticalLines"},
};

// A box that stores "1" or "0".
struct YesNoBox {
    QCheckBox* TForm19::*box;
    const char* key;
};

// Stored as the texts "1" and "0" under CONFIGURATION rather than as booleans, and loading
// compares them as text.
const YesNoBox yesNoBoxes[] = {
    {&TForm19::cbPrefsDemarrage, "Demarrage"},
    {&TForm19::cbPrefsVerifMaj, "VerifAutoMajEnLigne"},
};

} // namespace

TForm19::TForm19(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Préférences"));
    // The tabs sit on the east side. The four pages are made empty first and filled next, because
    // the create methods reach them through the page members.
    pager = new QTabWidget(this);
    pager->setObjectName(QStringLiteral("pager"));
    pager->setTabPosition(QTabWidget::East);
    pageComportement = addPage(pager, "pageComportement", QStringLiteral("Comportement"));
    pageDesign = addPage(pager, "pageDesign", QStringLiteral("Design"));
    pageSecurite = addPage(pager, "pageSecurite", QStringLiteral("Sécurité"));
    pageCloud = addPage(pager, "pageCloud", QStringLiteral("Dossiers de stockage"));
    createBehaviourPage();
    createDesignPage();
    createBackupPage();
    createStoragePage();
    // The pager's own close button closes the window; the pages stay.
    auto* closeButton =
        newPictureButton(pager, "pagerClose", QStyle::SP_TitleBarCloseButton, QStringLiteral("Fermer"));
    // As the corner widget, the button stays in place whichever tab is current.
    pager->setCornerWidget(closeButton, Qt::TopRightCorner);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pager);
    installWheelGuard(this);

    // Loading runs before the handlers are connected, and with withAssociation false, so building
    // the window neither writes settings nor registers file associations.
    loadControls(false);
    connectImmediateWrites();
}

// Controls are created with the page as parent and then placed in group boxes, whose layouts
// reparent them to those boxes.
void TForm19::createBehaviourPage() {
    QWidget* page = pageComportement;
    cbPrefsDemarrage =
        newCheckBox(page, "cbPrefsDemarrage", QStringLiteral("Ouvrir le dernier fichier utilisé"));
    cbPrefsAssistant = newCheckBox(page, "cbPrefsAssistant", QStringLiteral("Afficher l'assistant"));
    cbPrefsDernierOnglet =
        newCheckBox(page, "cbPrefsDernierOnglet", QStringLiteral("Afficher le dernier onglet utilisé"));
    cbPrefsVerifMaj =
        newCheckBox(page, "cbPrefsVerifMaj", QStringLiteral("Vérifier automatiquement les mises à jour"));
    bttnVerifMajEnLigne = newPictureButton(page, "bttnVerifMajEnLigne", QStyle::SP_BrowserReload,
                                           QStringLiteral("Rechercher des mises à jour..."));
    cbPrefsAutoHideMenu =
        newCheckBox(page, "cbPrefsAutoHideMenu", QStringLiteral("Masquer automatiquement la barre de menu"));
    cbPrefsAEMessage =
        newCheckBox(page, "cbPrefsAEMessage",
                    QStringLiteral("Afficher le message de rappel lors de l'actualisation mensuelle"));
    // The stored invoice prefix is the index into these five items; the activated handler writes
    // it, and it is read with a default of 1.
    cbPrefsFacturesPrefixe =
        newComboBox(page, "cbPrefsFacturesPrefixe",
                    {QStringLiteral("VM"), QStringLiteral("VM-F"), QStringLiteral("FACTURE"),
                     QStringLiteral("FACT"), QStringLiteral("F")});
    cbPrefsImageFond = newCheckBox(page, "cbPrefsImageFond", QStringLiteral("Afficher une image de fond"));
    editPrefsImageFond = newLineEdit(page, "editPrefsImageFond");
    // The image path is only shown here; it changes through bttnPrefsImagePropos.
    editPrefsImageFond->setEnabled(false);
    bttnPrefsImagePropos =
        newButton(page, "bttnPrefsImagePropos", QStringLiteral("Choisir une image de fond"));
    cbConfigActiverAlertes =
        newCheckBox(page, "cbConfigActiverAlertes", QStringLiteral("Activer les alertes"));
    // The alert runs from a day of 15 to 31 in one month to a day of 1 to 14 in the next; the
    // stored value is the item's text, not its index.
    cbPrefsAlerteActuMensuelleDebut = newComboBox(page, "cbPrefsAlerteActuMensuelleDebut", numbers(15, 31));
    cbPrefsAlerteActuMensuelleFin = newComboBox(page, "cbPrefsAlerteActuMensuelleFin", numbers(1, 14));
    // Left empty here; FormShow fills it through rempliComboDelai before restoring its index.
    cbContratsDelais = newComboBox(page, "cbContratsDelais");
    cbConfigActiverMessagesDel =
        newCheckBox(page, "cbConfigActiverMessagesDel", QStringLiteral("Confirmation des suppressions"));
    // Disabled and hidden, yet still connected: a change of its state made from code runs the
    // association handler through toggled.
    cbPrefsAssociationFichiers = newCheckBox(page, "cbPrefsAssociationFichiers",
                                             QStringLiteral("Associer les fichiers BBK avec Brenk"));
    cbPrefsAssociationFichiers->setEnabled(false);
    cbPrefsAssociationFichiers->hide();

    auto* start = new QGroupBox(QStringLiteral("Démarrage"), page);
    auto* startLayout = new QVBoxLayout(start);
    startLayout->addWidget(cbPrefsDemarrage);
    startLayout->addWidget(cbPrefsAssistant);
    startLayout->addWidget(cbPrefsDernierOnglet);
    startLayout->addLayout(row({cbPrefsVerifMaj, bttnVerifMajEnLigne}));
    startLayout->addWidget(cbPrefsAutoHideMenu);

    auto* proposals = new QGroupBox(QStringLiteral("Propositions et factures"), page);
    auto* proposalsLayout = new QFormLayout(proposals);
    proposalsLayout->addRow(QStringLiteral("Préfixe des factures :"), cbPrefsFacturesPrefixe);
    proposalsLayout->addRow(cbPrefsImageFond);
    proposalsLayout->addRow(editPrefsImageFond);
    proposalsLayout->addRow(bttnPrefsImagePropos);

    auto* alerts = new QGroupBox(QStringLiteral("Alertes"), page);
    auto* alertsLayout = new QVBoxLayout(alerts);
    alertsLayout->addWidget(cbConfigActiverAlertes);
    alertsLayout->addLayout(
        row({new QLabel(QStringLiteral("Afficher à partir du"), alerts), cbPrefsAlerteActuMensuelleDebut,
             new QLabel(QStringLiteral("du mois à actualiser,"), alerts)}));
    alertsLayout->addLayout(
        row({new QLabel(QStringLiteral("jusqu'au"), alerts), cbPrefsAlerteActuMensuelleFin,
             new QLabel(QStringLiteral("du mois suivant."), alerts)}));
    alertsLayout->addWidget(cbPrefsAEMessage);
    alertsLayout->addWidget(new QLabel(QStringLiteral("Contrats en attente de paiement"), alerts));
    alertsLayout->addLayout(row({new QLabel(QStringLiteral("Alerter après"), alerts), cbContratsDelais}));
    alertsLayout->addWidget(cbConfigActiverMessagesDel);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(start);
    layout->addWidget(proposals);
    layout->addWidget(alerts);
    layout->addWidget(cbPrefsAssociationFichiers);
    layout->addStretch();
}

void TForm19::createDesignPage() {
    QWidget* page = pageDesign;
    auto* colours = new QGroupBox(QStringLiteral("Couleurs"), page);
    colours->setObjectName(QStringLiteral("pnlPrefsCouleurs"));
    // Each panel is an entry of colourPanels in the handlers file, which paints it from the stored
    // colour.
    pnlPrefsCouleurContratsGroupes = newColourPanel(colours, "pnlPrefsCouleurContratsGroupes");
    pnlPrefsCouleurRegimeGeneral = newColourPanel(colours, "pnlPrefsCouleurRegimeGeneral");
    pnlPrefsCouleurAE = newColourPanel(colours, "pnlPrefsCouleurAE");
    pnlPrefsCouleurMontantsNegatifs = newColourPanel(colours, "pnlPrefsCouleurMontantsNegatifs");
    pnlPrefsCouleurSecuriteSocialeTDB = newColourPanel(colours, "pnlPrefsCouleurSecuriteSocialeTDB");
    auto* coloursLayout = new QFormLayout(colours);
    coloursLayout->addRow(QStringLiteral("Contrats groupés"), pnlPrefsCouleurContratsGroupes);
    coloursLayout->addRow(QStringLiteral("Régime Général"), pnlPrefsCouleurRegimeGeneral);
    coloursLayout->addRow(QStringLiteral("Auto entrepreneur"), pnlPrefsCouleurAE);
    coloursLayout->addRow(QStringLiteral("Montants négatifs"), pnlPrefsCouleurMontantsNegatifs);
    coloursLayout->addRow(QStringLiteral("Sécurité sociale sur le Tableau de bord"),
                          pnlPrefsCouleurSecuriteSocialeTDB);

    auto* bar = new QGroupBox(QStringLiteral("Barre de navigation"), page);
    cbPrefsShowMabelTB =
        newCheckBox(bar, "cbPrefsShowMabelTB", QStringLiteral("Afficher le texte des boutons principaux"));
    cbPrefsShowLittleTB =
        newCheckBox(bar, "cbPrefsShowLittleTB", QStringLiteral("Réduire la taille des boutons principaux"));
    // This box has no key of its own; its click only runs disposeBarreNavigation.
    cbPrefsMenuRight = newCheckBox(bar, "cbPrefsMenuRight", QStringLiteral("Placer le menu à droite"));
    // The two icon buttons call the main window's colour and monochrome icon handlers directly.
    bttnCouleurs = newButton(bar, "bttnCouleurs", QStringLiteral("Couleurs"));
    bttnMonochromes = newButton(bar, "bttnMonochromes", QStringLiteral("Monochromes"));
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->addWidget(cbPrefsShowMabelTB);
    barLayout->addWidget(cbPrefsShowLittleTB);
    barLayout->addWidget(cbPrefsMenuRight);
    barLayout->addLayout(row({new QLabel(QStringLiteral("Icônes :"), bar), bttnCouleurs, bttnMonochromes}));

    // A change to this box is stored at once but, as its handler tells the user, takes effect only
    // at the next start.
    GridsShowVerticalLines =
        newCheckBox(page, "GridsShowVerticalLines", QStringLiteral("Afficher les lignes verticales"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(colours);
    layout->addWidget(bar);
    layout->addWidget(GridsShowVerticalLines);
    layout->addStretch();
}

void TForm19::createBackupPage() {
    QWidget* page = pageSecurite;
    cbPrefsFichierSauvegardeAuto =
        newCheckBox(page, "cbPrefsFichierSauvegardeAuto", QStringLiteral("Automatique, tous les"));
    // The range is 1 to 999 days; for example, a stored 0 is shown as 1.
    sePrefsAlerteSauvegardeJours = newSpinBox(page, "sePrefsAlerteSauvegardeJours", 1, 999);
    cbPrefsFichierSauvegardePrefixe =
        newCheckBox(page, "cbPrefsFichierSauvegardePrefixe", QStringLiteral("Préfixe"));
    cbPrefsFichierSauvegardeNom = newCheckBox(page, "cbPrefsFichierSauvegardeNom", QStringLiteral("Nom"));
    cbPrefsFichierSauvegardeDate = newCheckBox(page, "cbPrefsFichierSauvegardeDate", QStringLiteral("Date"));
    // Its two items are made by loadBackupNameControls from today's date.
    cbPrefsBackupDateFormat = newComboBox(page, "cbPrefsBackupDateFormat");
    lblPrefsSauvegardeFichier = newLabel(page, "lblPrefsSauvegardeFichier", QString());
    // Plain text, so the built file name is shown as it is and never read as rich text.
    lblPrefsSauvegardeFichier->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Sauvegarde :"),
                 row({cbPrefsFichierSauvegardeAuto, sePrefsAlerteSauvegardeJours,
                      new QLabel(QStringLiteral("jours"), page)}));
    form->addRow(
        QStringLiteral("Nom du fichier :"),
        row({cbPrefsFichierSauvegardePrefixe, cbPrefsFichierSauvegardeNom, cbPrefsFichierSauvegardeDate}));
    form->addRow(QStringLiteral("Format de date :"), cbPrefsBackupDateFormat);
    form->addRow(QString(), lblPrefsSauvegardeFichier);
}

void TForm19::createStoragePage() {
    QWidget* page = pageCloud;
    editPrefsLocalFolder = newLineEdit(page, "editPrefsLocalFolder");
    editPrefsDropboxFolder = newLineEdit(page, "editPrefsDropboxFolder");
    editPrefsGoogleDriveFolder = newLineEdit(page, "editPrefsGoogleDriveFolder");
    // The three folder edits are read-only: a folder changes only through its button's folder
    // dialog.
    for (QLineEdit* edit : {editPrefsLocalFolder, editPrefsDropboxFolder, editPrefsGoogleDriveFolder})
        edit->setReadOnly(true);
    bttnPrefsLocalConfig =
        newButton(page, "bttnPrefsLocalConfig", QStringLiteral("Choisir un dossier pour le stockage local"));
    bttnPrefsDropboxConfig =
        newButton(page, "bttnPrefsDropboxConfig", QStringLiteral("Localiser le dossier Dropbox"));
    // The Google Drive button calls bttnPrefsGDriveConfigClick, which also prepares the product
    // folder.
    bttnPrefsGDriveConfig =
        newButton(page, "bttnPrefsGDriveConfig", QStringLiteral("Localiser le dossier Google Drive"));
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Disque local :"), editPrefsLocalFolder);
    form->addRow(QString(), bttnPrefsLocalConfig);
    form->addRow(QStringLiteral("Dropbox :"), editPrefsDropboxFolder);
    form->addRow(QString(), bttnPrefsDropboxConfig);
    form->addRow(QStringLiteral("Google Drive :"), editPrefsGoogleDriveFolder);
    form->addRow(QString(), bttnPrefsGDriveConfig);
}

// Handlers follow the user's own changes only (clicked, activated); the two exceptions follow every
// change of value.
void TForm19::connectImmediateWrites() {
    // Each entry is captured by value, so the lambda keeps its section and key after the loop.
    // clicked carries the new state and fires only on the user's action.
    for (const BoolBox& entry : boolBoxes)
        connect(this->*entry.box, &QCheckBox::clicked, this, guarded([this, entry](bool ticked) {
                    settings().writeBool(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                                         ticked);
                    // Compared as text through string_view, since entry.key is a plain char
                    // pointer; only the vertical-lines box shows the restart message.
                    if (entry.key == std::string_view("GridsShowVerticalLines"))
                        interaction().information(
                            QStringLiteral("Ce changement de comportement sera pris en compte au prochain "
                                           "lancement du logiciel."));
                }));
    // Connected after the boolBoxes handlers, so on a click the setting is written first and the
    // preview is rebuilt next from the boxes' states.
    for (QCheckBox* box :
         {cbPrefsFichierSauvegardePrefixe, cbPrefsFichierSauvegardeNom, cbPrefsFichierSauvegardeDate})
        connect(box, &QCheckBox::clicked, this, guarded([this] { refreshBackupNamePreview(); }));
    for (const YesNoBox& entry : yesNoBoxes)
        connect(this->*entry.box, &QCheckBox::clicked, this, guarded([entry](bool ticked) {
                    settings().writeString(configuration, QString::fromLatin1(entry.key),
                                           ticked ? QStringLiteral("1") : QStringLiteral("0"));
                }));

    // activated fires only when the user picks an item, so setting the index from code writes
    // nothing; the value stored is the index.
    connect(cbPrefsFacturesPrefixe, &QComboBox::activated, this, guarded([](int index) {
                settings().writeInteger(QStringLiteral("FACTURES"), QStringLiteral("Prefixe"), index);
            }));
    connect(cbContratsDelais, &QComboBox::activated, this, guarded([](int index) {
                settings().writeInteger(configuration, QStringLiteral("AlerteContratDelai"), index);
            }));
    connect(cbPrefsBackupDateFormat, &QComboBox::activated, this, guarded([this](int index) {
                settings().writeInteger(configuration, QStringLiteral("BackupDateFormat"), index);
                refreshBackupNamePreview();
            }));
    // The alert days are stored as the item's text: picking 28 stores "28", which loadControls
    // finds again with findText.
    connect(cbPrefsAlerteActuMensuelleDebut, &QComboBox::activated, this, guarded([this] {
                settings().writeString(configuration, QStringLiteral("AlerteActualisationDebut"),
                                       cbPrefsAlerteActuMensuelleDebut->currentText());
            }));
    connect(cbPrefsAlerteActuMensuelleFin, &QComboBox::activated, this, guarded([this] {
                settings().writeString(configuration, QStringLiteral("AlerteActualisationFin"),
                                       cbPrefsAlerteActuMensuelleFin->currentText());
            }));
    // Each arrow step writes its value; going from 30 to 32 writes 31, then 32.
    connect(sePrefsAlerteSauvegardeJours, &QSpinBox::valueChanged, this, guarded([](int days) {
                settings().writeInteger(configuration, QStringLiteral("FichierSauvegardeJours"), days);
            }));
    // toggled, not clicked: any change of state, including setChecked in loadControls or
    // loadStartBoxes, registers or removes the association.
    connect(cbPrefsAssociationFichiers, &QCheckBox::toggled, this,
            guarded([this] { cbPrefsAssociationFichiersClick(); }));

    connect(cbPrefsShowMabelTB, &QCheckBox::clicked, this, guarded([this] { cbPrefsShowMabelTBClick(); }));
    connect(cbPrefsShowLittleTB, &QCheckBox::clicked, this, guarded([this] { cbPrefsShowLittleTBClick(); }));
    // Nothing is written for this box; the click only lays the navigation bar out again.
    connect(cbPrefsMenuRight, &QCheckBox::clicked, this, guarded([] { disposeBarreNavigation(); }));
    connect(bttnCouleurs, &QPushButton::clicked, this, guarded([] { Form1->Icnesencouleurs1Click(); }));
    connect(bttnMonochromes, &QPushButton::clicked, this, guarded([] { Form1->Icnesmonochromes1Click(); }));
    // Panels are frames with no clicked signal, so onLeftClick hooks the left button and
    // choisitCouleurPanneau receives the panel itself.
    for (QFrame* panel : {pnlPrefsCouleurContratsGroupes, pnlPrefsCouleurRegimeGeneral, pnlPrefsCouleurAE,
                          pnlPrefsCouleurMontantsNegatifs, pnlPrefsCouleurSecuriteSocialeTDB})
        onLeftClick(panel, [panel] { choisitCouleurPanneau(panel); });

    connect(bttnVerifMajEnLigne, &QToolButton::clicked, this,
            guarded([this] { bttnVerifMajEnLigneClick(); }));
    connect(bttnPrefsImagePropos, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsImageProposClick(); }));
    connect(bttnPrefsLocalConfig, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsLocalConfigClick(); }));
    connect(bttnPrefsDropboxConfig, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsDropboxConfigClick(); }));
    connect(bttnPrefsGDriveConfig, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsGDriveConfigClick(); }));
    // The storage folders are read again each time their tab becomes current, so the edits show
    // the stored values at that moment.
    connect(pager, &QTabWidget::currentChanged, this, guarded([this](int index) {
                if (pager->widget(index) == pageCloud) pageCloudShow();
            }));
}

// The base handler runs first, then FormShow through runGuarded, which at every showing refreshes
// the delay combo, the grid box and the backup name and returns to the behaviour page.
void TForm19::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}
