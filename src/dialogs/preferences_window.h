#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The preferences window: edits the settings file. Each control writes its key the moment the user
// changes it.
class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    QTabWidget* pager = nullptr;

    // Backup copies: the parts of their name ("Préfixe", "Nom", "Date"), the date's format (today
    // written "yyyymmdd" and "ddmmyyyy") and the preview of the name a copy would get.
    QCheckBox* cbPrefsFichierSauvegardePrefixe = nullptr;
    QCheckBox* cbPrefsFichierSauvegardeNom = nullptr;
    QCheckBox* cbPrefsFichierSauvegardeDate = nullptr;
    QComboBox* cbPrefsBackupDateFormat = nullptr;
    QLabel* lblPrefsSauvegardeFichier = nullptr;

    // The cloud storage folders and their locators.
    QLineEdit* editPrefsDropboxFolder = nullptr;
    QPushButton* bttnPrefsDropboxConfig = nullptr;
    QLineEdit* editPrefsGoogleDriveFolder = nullptr;
    QPushButton* bttnPrefsGDriveConfig = nullptr;

    // Sets the backup-name controls from their keys (CONFIGURATION/FichierSauvegardePrefixe, …Nom,
    // …Date, default ticked; BackupDateFormat, default 0) and refreshes the name's preview.
    void loadBackupNameControls();
    // Shows in lblPrefsSauvegardeFichier the name a backup copy would get now.
    void refreshBackupNamePreview();
    // Fills the cloud folders' edits from FICHIERS/StockageDropbox and FICHIERS/StockageGoogleDrive
    // (defaults: the main window's detected folders).
    void pageCloudShow();

    // The cloud locators: a folder browser; cancelled, the files page's storage root goes back to the
    // local disk; a chosen folder is stored. The Dropbox locator then prepares the folder's "Velmora"
    // sub-folder (offering to take over an earlier "Brenk" one); the Google Drive locator run by the
    // main window does not.
    void bttnPrefsDropboxConfigClick();
    void bttnPrefsGoogleDriveConfigClick();
    // The window's own Google Drive button: the locator with the sub-folder's preparation.
    void bttnPrefsGDriveConfigClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createBackupPage(QWidget* page);
    void createStoragePage(QWidget* page);
    void storeBackupNamePart(const char* key, bool ticked);
};

extern TForm19* Form19;
