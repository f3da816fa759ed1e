#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class SettingsFile;

// The preferences window: edits the settings file. Each control writes its key the moment the user
// changes it; there is no OK or Cancel. Some boxes are also read by other windows as the settings in
// use (backup name, tool-bar captions and size, reopening the last file).
class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    // Pages, tabs on the right: "Comportement", "Design", "Sécurité", "Dossiers de stockage".
    QTabWidget* pager = nullptr;
    QWidget* pageComportement = nullptr;
    QWidget* pageDesign = nullptr;
    QWidget* pageSecurite = nullptr;
    QWidget* pageCloud = nullptr;

    // "Comportement".
    QCheckBox* cbPrefsDemarrage = nullptr;
    QCheckBox* cbPrefsAssistant = nullptr;
    QCheckBox* cbPrefsDernierOnglet = nullptr;
    QCheckBox* cbPrefsVerifMaj = nullptr;
    QToolButton* bttnVerifMajEnLigne = nullptr;
    QCheckBox* cbPrefsAutoHideMenu = nullptr;
    QCheckBox* cbPrefsAEMessage = nullptr;
    QComboBox* cbPrefsFacturesPrefixe = nullptr;
    QCheckBox* cbPrefsImageFond = nullptr;
    QLineEdit* editPrefsImageFond = nullptr;
    QPushButton* bttnPrefsImagePropos = nullptr;
    QCheckBox* cbConfigActiverAlertes = nullptr;
    QComboBox* cbPrefsAlerteActuMensuelleDebut = nullptr;
    QComboBox* cbPrefsAlerteActuMensuelleFin = nullptr;
    QComboBox* cbContratsDelais = nullptr;
    QCheckBox* cbConfigActiverMessagesDel = nullptr;
    // Hidden and disabled: only the start sets it, and its change registers or removes the desktop's
    // association of the work files with the program.
    QCheckBox* cbPrefsAssociationFichiers = nullptr;

    // "Design".
    QFrame* pnlPrefsCouleurContratsGroupes = nullptr;
    QFrame* pnlPrefsCouleurRegimeGeneral = nullptr;
    QFrame* pnlPrefsCouleurAE = nullptr;
    QFrame* pnlPrefsCouleurMontantsNegatifs = nullptr;
    QFrame* pnlPrefsCouleurSecuriteSocialeTDB = nullptr;
    QCheckBox* cbPrefsShowMabelTB = nullptr;
    QCheckBox* cbPrefsShowLittleTB = nullptr;
    QCheckBox* cbPrefsMenuRight = nullptr;
    QPushButton* bttnCouleurs = nullptr;
    QPushButton* bttnMonochromes = nullptr;
    QCheckBox* GridsShowVerticalLines = nullptr;

    // "Sécurité": the automatic backup reminder, the parts of a backup copy's name ("Préfixe", "Nom",
    // "Date"), the date's format (today written "yyyymmdd" and "ddmmyyyy") and the name's preview.
    QCheckBox* cbPrefsFichierSauvegardeAuto = nullptr;
    QSpinBox* sePrefsAlerteSauvegardeJours = nullptr;
    QCheckBox* cbPrefsFichierSauvegardePrefixe = nullptr;
    QCheckBox* cbPrefsFichierSauvegardeNom = nullptr;
    QCheckBox* cbPrefsFichierSauvegardeDate = nullptr;
    QComboBox* cbPrefsBackupDateFormat = nullptr;
    QLabel* lblPrefsSauvegardeFichier = nullptr;

    // "Dossiers de stockage": the local folder and the cloud folders with their locators.
    QLineEdit* editPrefsLocalFolder = nullptr;
    QPushButton* bttnPrefsLocalConfig = nullptr;
    QLineEdit* editPrefsDropboxFolder = nullptr;
    QPushButton* bttnPrefsDropboxConfig = nullptr;
    QLineEdit* editPrefsGoogleDriveFolder = nullptr;
    QPushButton* bttnPrefsGDriveConfig = nullptr;

    // Sets every control from the settings file (no work file needed). Setting them runs none of their
    // handlers, except the day count, which writes a number it had to change back, and the
    // association box, whose change registers or removes the association.
    void chargeFormulairePreferences();
    // The two boxes the start reads before the form is loaded: CONFIGURATION/Demarrage "1" or "0"
    // ticks or unticks cbPrefsDemarrage (other values leave it); Association_fichiers "1" ticks the
    // association box, anything else unticks it.
    void loadStartBoxes();
    // Refills the payment delays, selects the stored one, sets the vertical-lines box and opens on
    // "Comportement".
    void FormShow();

    // Shows in lblPrefsSauvegardeFichier the name a backup copy would get now.
    void refreshBackupNamePreview();
    // Fills the folders' edits from FICHIERS/StockageDropbox, FICHIERS/StockageGoogleDrive (defaults:
    // the main window's detected folders) and PROFIL/Stockage (default: "Velmora" in the documents).
    void pageCloudShow();

    // Tool-bar captions: ticked, the eleven navigation buttons get their captions ("Droits voisins",
    // "Manager", ...), unticked they are emptied; then CONFIGURATION/ShowToolBarLabels takes the state.
    void cbPrefsShowMabelTBClick();
    // Tool-bar size: CONFIGURATION/ShowToolBarLittle takes the state and the navigation bar is laid out
    // again (small: buttons 60 high in 8 points; large: 80 high in 12 points).
    void cbPrefsShowLittleTBClick();
    // Registers ("1") or removes ("0") the association of the work files with the program.
    void cbPrefsAssociationFichiersClick();
    // Asks the update service now: offers a newer version, or says that there is none or that the
    // question could not be asked.
    void bttnVerifMajEnLigneClick();
    // The proposals' background picture (JPEG), chosen from FICHIERS/LastPath.
    void bttnPrefsImageProposClick();
    // The local storage folder.
    void bttnPrefsLocalConfigClick();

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
    void createBehaviourPage();
    void createDesignPage();
    void createBackupPage();
    void createStoragePage();
    void connectImmediateWrites();
    // Sets the controls; the association box only with `withAssociation` (the window's creation
    // leaves it unticked, so that the start's ticking registers the association).
    void loadControls(bool withAssociation);
    void loadBackupNameControls(const SettingsFile& settings);
};

extern TForm19* Form19;
