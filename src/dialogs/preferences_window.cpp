#include "dialogs/preferences_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/known_files.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/wheel_guard.h"
#include "store/backup_name.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TForm19* Form19 = nullptr;

namespace {

const QString configuration = QStringLiteral("CONFIGURATION");
const QString fichiers = QStringLiteral("FICHIERS");

SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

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
    if (!done)
        interaction().error(QStringLiteral("Le dossier ") + QDir::toNativeSeparators(productFolder) +
                            QStringLiteral(" n'a pas pu être préparé."));
}

// The backup name's three boxes and their keys.
struct BackupNameBox {
    QCheckBox* TForm19::*box;
    const char* key;
};
const BackupNameBox backupNameBoxes[] = {
    {&TForm19::cbPrefsFichierSauvegardePrefixe, "FichierSauvegardePrefixe"},
    {&TForm19::cbPrefsFichierSauvegardeNom, "FichierSauvegardeNom"},
    {&TForm19::cbPrefsFichierSauvegardeDate, "FichierSauvegardeDate"},
};

} // namespace

TForm19::TForm19(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Préférences"));
    pager = new QTabWidget(this);
    pager->setObjectName(QStringLiteral("pager"));
    pager->setTabPosition(QTabWidget::East);
    auto* security = new QWidget(pager);
    security->setObjectName(QStringLiteral("pageSecurite"));
    pager->addTab(security, QStringLiteral("Sécurité"));
    auto* storage = new QWidget(pager);
    storage->setObjectName(QStringLiteral("pageCloud"));
    pager->addTab(storage, QStringLiteral("Dossiers de stockage"));
    createBackupPage(security);
    createStoragePage(storage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pager);
    installWheelGuard(this);
    loadBackupNameControls();
}

void TForm19::createBackupPage(QWidget* page) {
    cbPrefsFichierSauvegardePrefixe =
        newCheckBox(page, "cbPrefsFichierSauvegardePrefixe", QStringLiteral("Préfixe"));
    cbPrefsFichierSauvegardeNom = newCheckBox(page, "cbPrefsFichierSauvegardeNom", QStringLiteral("Nom"));
    cbPrefsFichierSauvegardeDate = newCheckBox(page, "cbPrefsFichierSauvegardeDate", QStringLiteral("Date"));
    cbPrefsBackupDateFormat = newComboBox(page, "cbPrefsBackupDateFormat");
    lblPrefsSauvegardeFichier = newLabel(page, "lblPrefsSauvegardeFichier", QString());

    auto* parts = new QHBoxLayout;
    for (QCheckBox* box :
         {cbPrefsFichierSauvegardePrefixe, cbPrefsFichierSauvegardeNom, cbPrefsFichierSauvegardeDate})
        parts->addWidget(box);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Nom du fichier :"), parts);
    form->addRow(QStringLiteral("Format de date :"), cbPrefsBackupDateFormat);
    form->addRow(QString(), lblPrefsSauvegardeFichier);

    for (const BackupNameBox& entry : backupNameBoxes)
        connect(this->*entry.box, &QCheckBox::clicked, this,
                guarded([this, key = entry.key](bool ticked) { storeBackupNamePart(key, ticked); }));
    connect(cbPrefsBackupDateFormat, &QComboBox::activated, this, guarded([this](int index) {
                settings().writeInteger(configuration, QStringLiteral("BackupDateFormat"), index);
                refreshBackupNamePreview();
            }));
}

void TForm19::createStoragePage(QWidget* page) {
    editPrefsDropboxFolder = newLineEdit(page, "editPrefsDropboxFolder");
    editPrefsGoogleDriveFolder = newLineEdit(page, "editPrefsGoogleDriveFolder");
    for (QLineEdit* edit : {editPrefsDropboxFolder, editPrefsGoogleDriveFolder})
        edit->setReadOnly(true);
    bttnPrefsDropboxConfig =
        newButton(page, "bttnPrefsDropboxConfig", QStringLiteral("Localiser le dossier Dropbox"));
    bttnPrefsGDriveConfig =
        newButton(page, "bttnPrefsGDriveConfig", QStringLiteral("Localiser le dossier Google Drive"));
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Dropbox :"), editPrefsDropboxFolder);
    form->addRow(QString(), bttnPrefsDropboxConfig);
    form->addRow(QStringLiteral("Google Drive :"), editPrefsGoogleDriveFolder);
    form->addRow(QString(), bttnPrefsGDriveConfig);
    connect(bttnPrefsDropboxConfig, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsDropboxConfigClick(); }));
    connect(bttnPrefsGDriveConfig, &QPushButton::clicked, this,
            guarded([this] { bttnPrefsGDriveConfigClick(); }));
}

void TForm19::loadBackupNameControls() {
    const QSignalBlocker blockFormat(cbPrefsBackupDateFormat);
    const QDate today = currentDate();
    cbPrefsBackupDateFormat->clear();
    cbPrefsBackupDateFormat->addItems(
        {today.toString(QStringLiteral("yyyyMMdd")), today.toString(QStringLiteral("ddMMyyyy"))});
    cbPrefsBackupDateFormat->setCurrentIndex(
        settings().readInteger(configuration, QStringLiteral("BackupDateFormat"), 0));
    for (const BackupNameBox& entry : backupNameBoxes) {
        QCheckBox* box = this->*entry.box;
        const QSignalBlocker blocker(box);
        box->setChecked(settings().readBool(configuration, QString::fromLatin1(entry.key), true));
    }
    refreshBackupNamePreview();
}

void TForm19::refreshBackupNamePreview() {
    lblPrefsSauvegardeFichier->setText(backupFileNameFrom(*this));
}

void TForm19::storeBackupNamePart(const char* key, bool ticked) {
    settings().writeBool(configuration, QString::fromLatin1(key), ticked);
    refreshBackupNamePreview();
}

void TForm19::pageCloudShow() {
    editPrefsDropboxFolder->setText(
        settings().readString(fichiers, QStringLiteral("StockageDropbox"), Form1->dossierDropboxParDefaut));
    editPrefsGoogleDriveFolder->setText(settings().readString(fichiers, QStringLiteral("StockageGoogleDrive"),
                                                              Form1->dossierGoogleDriveParDefaut));
}

void TForm19::bttnPrefsDropboxConfigClick() {
    locateCloudFolder(CloudService::Dropbox, editPrefsDropboxFolder, true);
}

void TForm19::bttnPrefsGoogleDriveConfigClick() {
    locateCloudFolder(CloudService::GoogleDrive, editPrefsGoogleDriveFolder, false);
}

void TForm19::bttnPrefsGDriveConfigClick() {
    locateCloudFolder(CloudService::GoogleDrive, editPrefsGoogleDriveFolder, true);
}

void TForm19::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The name depends on the open file and on today.
    refreshBackupNamePreview();
    pageCloudShow();
}
