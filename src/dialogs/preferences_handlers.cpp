/*
 * Loads the preferences window's controls from the settings file and carries out what its boxes
 * and buttons ask: each handler writes its own key back at once, and some also act on the main
 * window or the desktop. Loading goes through setTicked, so a box set from stored values does not
 * fire its clicked handler. The association box is the exception: it is set unblocked, so that its
 * change registers or removes the file association. Storage folders are picked through
 * locateCloudFolder, which may also ready the product folder inside the chosen cloud folder.
 */
#include "dialogs/preferences_backup_name.h"
#include "dialogs/preferences_window.h"

#include "mainwindow/main_window.h"
#include "pages/known_files.h"
#include "pages/navigation_bar_layout.h"
#include "pages/reference_combo_fills.h"
#include "platform/clock.h"
#include "platform/desktop_association.h"
#include "platform/errors.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "platform/update_check.h"
#include "store/system_helpers.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Section names used by this file's reads and writes; the window file keeps its own copy of the
// first.
const QString configuration = QStringLiteral("CONFIGURATION");
const QString fichiers = QStringLiteral("FICHIERS");

// Every read and write goes through the main window's settings file, so Form1 and its
// fichierPreferences must exist before any load or handler runs.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

// A box set from code: its clicked handler does not run.
void setTicked(QCheckBox* box, bool ticked) {
    const QSignalBlocker blocker(box);
    box->setChecked(ticked);
}

// "1" ticks, "0" unticks, anything else leaves the box as it is.
void setFromYesNo(QCheckBox* box, const QString& value) {
    if (value == u"1")
        setTicked(box, true);
    else if (value == u"0")
        setTicked(box, false);
}

// A stored text that texteVersCouleur rejects with ConversionError is replaced by the hexadecimal
// fallback. For example, an unreadable value for MontantsNegatifs paints the panel from FF8080.
// Only the Window role changes, and the panel shows it because newColourPanel turns on its
// background fill.
void setPanelColour(QFrame* panel, const QString& stored, const char* fallback) {
    quint32 value = 0;
    try {
        value = texteVersCouleur(stored);
    } catch (const ConversionError&) {
        value = texteVersCouleur(QString::fromLatin1(fallback));
    }
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, qColorFromPlatform(value));
    panel->setPalette(palette);
}

// One colour panel of the design page: the member that holds it, where its colour is stored, and
// the text used both as the stored default and as the fallback when that text cannot be read.
struct ColourPanel {
    QFrame* TForm19::*panel;
    const char* section;
    const char* key;
    const char* fallback;
};

const ColourPanel colourPanels[] = {
    {&TForm19::pnlPrefsCouleurContratsGroupes, "CONTRATS", "CouleurContratsGroupes", "0080C0"},
    {&TForm19::pnlPrefsCouleurRegimeGeneral, "COULEURS", "RegimeGeneral", "0080C0"},
    {&TForm19::pnlPrefsCouleurAE, "COULEURS", "AutoEntrepreneur", "0080C0"},
    {&TForm19::pnlPrefsCouleurMontantsNegatifs, "COULEURS", "MontantsNegatifs", "FF8080"},
    {&TForm19::pnlPrefsCouleurSecuriteSocialeTDB, "COULEURS", "SecuriteSocialeTDB", "0080C0"},
};

// The files the program opens from the desktop, with the verb under which it registers.
const char* const associatedExtensions[] = {"VL4", "BBK", "BK3"};
// Passed both when registering and when removing an association, so both calls name the same verb.
const QString associationVerb = QStringLiteral("Ouvrir avec Velmora");

enum class CloudService { Dropbox, GoogleDrive };

// Runs the folder browser of a cloud service and stores the chosen folder; cancelled, the files page
// goes back to the local disk. With `prepareProductFolder`, the folder's "Velmora" sub-folder is made
// ready.
void locateCloudFolder(CloudService service, QLineEdit* edit, bool prepareProductFolder) {
    const bool dropbox = service == CloudService::Dropbox;
    const std::optional<QString> folder =
        interaction().chooseFolder(dropbox ? QStringLiteral("Localisez votre dossier Dropbox")
                                           : QStringLiteral("Localisez votre dossier Google Drive"),
                                   edit->text());
    // Cancelling resets RootPath to 0 and shows the local disk as the storage root; the edit and
    // the stored folder keep their earlier values.
    if (!folder) {
        settings().writeInteger(fichiers, QStringLiteral("RootPath"), 0);
        Form1->showStorageRoot(localDiskCaption, QStringLiteral("HDD"));
        return;
    }
    edit->setText(*folder);
    settings().writeString(
        fichiers, dropbox ? QStringLiteral("StockageDropbox") : QStringLiteral("StockageGoogleDrive"),
        *folder);
    if (!prepareProductFolder) return;

    // Example: choosing D:/Cloud, with a D:/Cloud/Brenk folder and no folder named nomLogiciel
    // there, asks the question. Yes renames Brenk to that name, and No makes a new empty folder
    // beside it. If the product folder already exists, or no Brenk folder is found, nothing is
    // asked.
    const QString productFolder = QDir(*folder).filePath(nomLogiciel);
    const QString earlierFolder = QDir(*folder).filePath(QStringLiteral("Brenk"));
    if (QFileInfo(productFolder).exists() || !QFileInfo(earlierFolder).isDir()) return;
    const MessageAnswer answer = interaction().question(
        QStringLiteral("Velmora a détecté la présence d'un dossier nommé Brenk, pouvant contenir des "
                       "fichiers de travail.\r\rVous pouvez utiliser celui-ci, ou en créer un "
                       "nouveau.\r\rUtiliser ce dossier ?"),
        {}, QuestionButtons::YesNo, MessageIcon::Information);
    const bool done = answer == MessageAnswer::Yes ? QDir().rename(earlierFolder, productFolder)
                                                   : QDir().mkpath(productFolder);
    // Either failure, of the rename or of the creation, gets the same message, which names the
    // product folder in native separators.
    if (!done)
        interaction().error(QStringLiteral("Le dossier ") + QDir::toNativeSeparators(productFolder) +
                            QStringLiteral(" n'a pas pu être préparé."));
}

} // namespace

// The full reload, used once the window exists: the association box is loaded too, and its toggled
// handler may act.
void TForm19::chargeFormulairePreferences() {
    loadControls(true);
}

// Keys missing from the settings fall back to the defaults given here; for example, toolbar labels
// are shown and automatic backup is on. The constructor passes false and
// chargeFormulairePreferences passes true, so the association box is left alone at construction.
void TForm19::loadControls(bool withAssociation) {
    const SettingsFile& stored = settings();
    setTicked(cbPrefsShowMabelTB, stored.readBool(configuration, QStringLiteral("ShowToolBarLabels"), true));
    setTicked(cbPrefsShowLittleTB, stored.readBool(configuration, QStringLiteral("ShowToolBarLittle"), true));
    // Each panel reads its own section and key through the pointer-to-member in colourPanels.
    for (const ColourPanel& entry : colourPanels)
        setPanelColour(this->*entry.panel,
                       stored.readString(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                                         QString::fromLatin1(entry.fallback)),
                       entry.fallback);
    // Only an exact "1" ticks the start box here; any other stored text unticks it, whereas
    // loadStartBoxes leaves it alone.
    setTicked(cbPrefsDemarrage, stored.readString(configuration, QStringLiteral("Demarrage"), {}) == u"1");
    setTicked(cbPrefsImageFond,
              stored.readBool(configuration, QStringLiteral("PropositionAfficherImageDeFond"), false));
    setTicked(cbPrefsAEMessage, stored.readBool(configuration, QStringLiteral("AE_ShowMessage"), true));
    editPrefsImageFond->setText(
        stored.readString(configuration, QStringLiteral("PropositionImageDeFondPath"), {}));
    cbPrefsFacturesPrefixe->setCurrentIndex(
        stored.readInteger(QStringLiteral("FACTURES"), QStringLiteral("Prefixe"), 1));
    setTicked(cbConfigActiverMessagesDel,
              stored.readBool(configuration, QStringLiteral("DeleteAlerts"), true));
    setTicked(cbConfigActiverAlertes, stored.readBool(configuration, QStringLiteral("ActiverAlertes"), true));
    // findText gives -1 when the stored day is not among the items, for example a hand-edited "40"
    // against 15 to 31, and the combo then shows no selection.
    cbPrefsAlerteActuMensuelleDebut->setCurrentIndex(cbPrefsAlerteActuMensuelleDebut->findText(
        stored.readString(configuration, QStringLiteral("AlerteActualisationDebut"), QStringLiteral("28"))));
    cbPrefsAlerteActuMensuelleFin->setCurrentIndex(cbPrefsAlerteActuMensuelleFin->findText(
        stored.readString(configuration, QStringLiteral("AlerteActualisationFin"), QStringLiteral("7"))));
    // The stored index is taken as it stands; FormShow sets it again after the combo has been
    // refilled.
    cbContratsDelais->setCurrentIndex(
        stored.readInteger(configuration, QStringLiteral("AlerteContratDelai"), 0));
    // The one field whose handler runs: a number it cannot show is written back as the one it shows.
    sePrefsAlerteSauvegardeJours->setValue(
        stored.readInteger(configuration, QStringLiteral("FichierSauvegardeJours"), 30));
    loadBackupNameControls(stored);
    setFromYesNo(cbPrefsVerifMaj,
                 stored.readString(configuration, QStringLiteral("VerifAutoMajEnLigne"), {}));
    if (withAssociation) {
        // Its handler runs whenever its state changes: that registers or removes the association.
        const QString association =
            stored.readString(configuration, QStringLiteral("Association_fichiers"), {});
        // Any value other than "1" or "0" leaves the box unchanged, so nothing is registered or
        // removed.
        if (association == u"1" || association == u"0")
            cbPrefsAssociationFichiers->setChecked(association == u"1");
    }
    setTicked(cbPrefsAssistant,
              stored.readBool(QStringLiteral("ASSISTANT"), QStringLiteral("Afficher"), false));
    setTicked(cbPrefsDernierOnglet, stored.readBool(configuration, QStringLiteral("OpenLastTab"), false));
    setTicked(cbPrefsAutoHideMenu,
              stored.readBool(QStringLiteral("MENU"), QStringLiteral("AutoHide"), false));
}

// The date-format items are rebuilt on each load, so their texts show today's date in its two
// orders; the stored index picks one of them.
void TForm19::loadBackupNameControls(const SettingsFile& stored) {
    const QDate today = currentDate();
    cbPrefsBackupDateFormat->clear();
    cbPrefsBackupDateFormat->addItems(
        {today.toString(QStringLiteral("yyyyMMdd")), today.toString(QStringLiteral("ddMMyyyy"))});
    cbPrefsBackupDateFormat->setCurrentIndex(
        stored.readInteger(configuration, QStringLiteral("BackupDateFormat"), 0));
    setTicked(cbPrefsFichierSauvegardeAuto,
              stored.readBool(configuration, QStringLiteral("FichierSauvegardeAuto"), true));
    setTicked(cbPrefsFichierSauvegardePrefixe,
              stored.readBool(configuration, QStringLiteral("FichierSauvegardePrefixe"), true));
    setTicked(cbPrefsFichierSauvegardeNom,
              stored.readBool(configuration, QStringLiteral("FichierSauvegardeNom"), true));
    setTicked(cbPrefsFichierSauvegardeDate,
              stored.readBool(configuration, QStringLiteral("FichierSauvegardeDate"), true));
    // Refreshed last, once the boxes and the format it reads have their stored states.
    refreshBackupNamePreview();
}

// Demarrage follows the yes/no rule. The association box ticks only on "1" and is set unblocked,
// so its toggled handler runs whenever this changes its state.
void TForm19::loadStartBoxes() {
    setFromYesNo(cbPrefsDemarrage, settings().readString(configuration, QStringLiteral("Demarrage"), {}));
    cbPrefsAssociationFichiers->setChecked(
        settings().readString(configuration, QStringLiteral("Association_fichiers"), {}) == u"1");
}

// Runs at each showing, through showEvent. The delay combo is refilled by rempliComboDelai before
// its index is restored, and a missing key gives index 0.
void TForm19::FormShow() {
    rempliComboDelai(cbContratsDelais);
    const QString delayKey = QStringLiteral("AlerteContratDelai");
    cbContratsDelais->setCurrentIndex(settings().valueExists(configuration, delayKey)
                                          ? settings().readInteger(configuration, delayKey, 0)
                                          : 0);
    setTicked(GridsShowVerticalLines,
              settings().readBool(configuration, QStringLiteral("GridsShowVerticalLines"), false));
    // The name depends on the open file and on today.
    refreshBackupNamePreview();
    // Each showing opens on the behaviour page.
    pager->setCurrentWidget(pageComportement);
}

void TForm19::refreshBackupNamePreview() {
    lblPrefsSauvegardeFichier->setText(backupFileNameFrom(*this));
}

// Runs each time the storage tab becomes current. A missing key shows the main window's default
// folder for that service, or, for local storage, dossierSpecial(5) followed by /Velmora.
void TForm19::pageCloudShow() {
    editPrefsDropboxFolder->setText(
        settings().readString(fichiers, QStringLiteral("StockageDropbox"), Form1->dossierDropboxParDefaut));
    editPrefsGoogleDriveFolder->setText(settings().readString(fichiers, QStringLiteral("StockageGoogleDrive"),
                                                              Form1->dossierGoogleDriveParDefaut));
    editPrefsLocalFolder->setText(settings().readString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"),
                                                        dossierSpecial(5) + QStringLiteral("/Velmora")));
}

// Captions change on the main window at once, and the choice is stored for later starts.
void TForm19::cbPrefsShowMabelTBClick() {
    const bool shown = cbPrefsShowMabelTB->isChecked();
    Form1->showNavigationCaptions(shown);
    settings().writeBool(configuration, QStringLiteral("ShowToolBarLabels"), shown);
}

void TForm19::cbPrefsShowLittleTBClick() {
    settings().writeBool(configuration, QStringLiteral("ShowToolBarLittle"),
                         cbPrefsShowLittleTB->isChecked());
    // The bar is laid out again at once, so that the panel fits its buttons on whatever side it sits.
    disposeBarreNavigation();
}

// The setting is written before the desktop is touched, so a failed registration still leaves the
// stored choice as ticked. Extensions are handled in the order VL4, BBK, BK3, and the loop stops
// at the first that fails, leaving the later ones as they were.
void TForm19::cbPrefsAssociationFichiersClick() {
    const bool associate = cbPrefsAssociationFichiers->isChecked();
    settings().writeString(configuration, QStringLiteral("Association_fichiers"),
                           associate ? QStringLiteral("1") : QStringLiteral("0"));
    const QString program = QCoreApplication::applicationFilePath();
    // A folder that refuses one extension refuses the others: one message is enough.
    for (const char* extension : associatedExtensions) {
        const QString ext = QString::fromLatin1(extension);
        const bool done = associate ? associeExtension(ext, program, nomLogiciel, true, associationVerb,
                                                       installFileTypeIcon(ext))
                                    : dissocieExtension(ext, associationVerb);
        if (!done) return;
    }
}

void TForm19::bttnVerifMajEnLigneClick() {
    // ask() returns the answer directly, so the window waits for it. Each status gets its own
    // message, and only Newer uses answer.offer, which it hands to the main window.
    const UpdateAnswer answer = UpdateCheck(versionLogiciel()).ask();
    switch (answer.status) {
    case UpdateStatus::Newer:
        Form1->showUpdateOffer(*answer.offer);
        return;
    case UpdateStatus::UpToDate:
        interaction().information(QStringLiteral("Vous utilisez la dernière version de Velmora : aucune "
                                                 "version plus récente n'est disponible."));
        return;
    case UpdateStatus::NotConfigured:
        interaction().warning(QStringLiteral("La recherche de mises à jour n'a pas pu être faite : aucune "
                                             "adresse de mise à jour n'est configurée."));
        return;
    case UpdateStatus::Failed:
        interaction().warning(
            QStringLiteral("La recherche de mises à jour n'a pas pu aboutir : le serveur "
                           "de mises à jour n'a pas répondu correctement.\r\rVérifiez votre "
                           "connexion à Internet et réessayez plus tard."));
        return;
    }
}

void TForm19::bttnPrefsImageProposClick() {
    FileDialogState dialog;
    dialog.title = QStringLiteral("Choisir une image de fond");
    // The dialog starts in the last folder used, or in dossierSpecial(39) when none is stored.
    // After a choice, both the image path and that file's folder are stored, the folder becoming
    // the next starting point.
    dialog.initialFolder = settings().readString(fichiers, QStringLiteral("LastPath"), dossierSpecial(39));
    dialog.filter = QStringLiteral("Fichier image JPEG (*.jpg *.jpeg)");
    // Cancelling leaves the edit and the settings untouched.
    if (!interaction().runOpenFileDialog(dialog)) return;
    editPrefsImageFond->setText(dialog.fileName);
    settings().writeString(configuration, QStringLiteral("PropositionImageDeFondPath"), dialog.fileName);
    settings().writeString(fichiers, QStringLiteral("LastPath"), QFileInfo(dialog.fileName).absolutePath());
}

void TForm19::bttnPrefsLocalConfigClick() {
    const std::optional<QString> folder = interaction().chooseFolder(
        QStringLiteral("Localisez votre dossier Local"), editPrefsLocalFolder->text());
    // A cancelled choice changes nothing, unlike the cloud buttons, which fall back to the local
    // disk.
    if (!folder) return;
    editPrefsLocalFolder->setText(*folder);
    settings().writeString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"), *folder);
}

void TForm19::bttnPrefsDropboxConfigClick() {
    locateCloudFolder(CloudService::Dropbox, editPrefsDropboxFolder, true);
}

// Same as bttnPrefsGDriveConfigClick, but without preparing the product folder.
void TForm19::bttnPrefsGoogleDriveConfigClick() {
    locateCloudFolder(CloudService::GoogleDrive, editPrefsGoogleDriveFolder, false);
}

void TForm19::bttnPrefsGDriveConfigClick() {
    locateCloudFolder(CloudService::GoogleDrive, editPrefsGoogleDriveFolder, true);
}
