#pragma once

#include "platform/optional_date_edit.h"
#include "platform/user_interaction.h"
#include "store/profile_record.h"

#include <QDialog>
#include <optional>

class MoneyEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class StickyMenu;

// The profile window: the single profile row of the open work file. Its controls are the profile
// the rest of the program reads (the rights analyses, the profile report, the map window).
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);

    // The pages, tabs on the right; the window opens on "État civil".
    QTabWidget* pager = nullptr;

    // "État civil".
    QComboBox* cbUtilisateurCivilite = nullptr;
    // The profile's job ("Artiste", "Ouvrier", "Technicien" or another label): its text decides the
    // job of the rights analyses when the hours of the performing jobs tie.
    QComboBox* cbUtilisateurEmploi = nullptr;
    QLineEdit* editUtilisateurPrenom = nullptr;
    QLineEdit* editUtilisateurNom = nullptr;
    QLineEdit* editUtilisateurPseudonyme = nullptr;
    QLineEdit* editUtilisateurNationalite = nullptr;
    QLineEdit* editUtilisateurAdresse = nullptr;
    // The profile's postcode: five characters starting with "57", "67" or "68" mark an Alsace-Moselle
    // resident for the rights analyses.
    QLineEdit* editUtilisateurCP = nullptr;
    QLineEdit* editUtilisateurCommune = nullptr;
    QLineEdit* editUtilisateurPays = nullptr;
    // The photo (a click picks one) and the picture shown when there is none.
    QLabel* imgTronche = nullptr;
    QLabel* imgAucunePhoto = nullptr;
    QPushButton* bttnProfilPhotoAjouter = nullptr;
    QPushButton* bttnProfilPhotoSupprimer = nullptr;
    QCheckBox* useImageForProfilButton = nullptr;

    // "Informations personnelles".
    QLineEdit* editUtilisateurTelephone = nullptr;
    QLineEdit* editUtilisateurTelephoneMobile = nullptr;
    QLineEdit* editUtilisateurEmail = nullptr;
    QLineEdit* editUtilisateurFax = nullptr;
    QLineEdit* editUtilisateurWeb = nullptr;
    OptionalDateEdit* dtpUtilisateurDOB = nullptr;
    QLineEdit* editUtilisateurLieuNaissance = nullptr;
    QLineEdit* editUtilisateurEnfants = nullptr;
    MoneyEdit* editUtilisateurPAS_Taux = nullptr;
    QCheckBox* cbVerrou60ans = nullptr;
    QComboBox* cbProfilVehiculeType = nullptr;
    QComboBox* cbProfilVehiculePuissance = nullptr;

    // "France Travail".
    QLineEdit* editUtilisateurIdentifiant = nullptr;
    QLineEdit* editProfilPoleEmploiPassword = nullptr;
    // The reference daily wage, shown only while the current period started before 1 April 2007.
    QLabel* lblProfilSRJ = nullptr;
    MoneyEdit* meUtilisateurSRJValide = nullptr;
    MoneyEdit* meUtilisateurTauxValide = nullptr;
    QComboBox* cbUtilisateurAbattement = nullptr;
    QCheckBox* cbProfilAbattementRenonciation = nullptr;
    QToolButton* bttnPECheck = nullptr;

    // "Coordonnées administratives".
    QLineEdit* editUtilisateurCongesSpectacles = nullptr;
    QLineEdit* editProfilCongesPassword = nullptr;
    QToolButton* bttnCSCheck = nullptr;
    QLineEdit* editUtilisateurNIR = nullptr;
    QLineEdit* editUtilisateurGuso = nullptr;
    QLineEdit* editUtilisateurAudiens = nullptr;
    QLineEdit* editUtilisateurCarteIdentite = nullptr;
    QLineEdit* editUtilisateurPermisConduire = nullptr;
    QLineEdit* editUtilisateurSacem = nullptr;
    QLineEdit* editRibEtablissement = nullptr;
    QLineEdit* editRibGuichet = nullptr;
    QLineEdit* editRibCompte = nullptr;
    QLineEdit* editRibCle = nullptr;
    QLineEdit* editRibIban = nullptr;

    // "Auto-entrepreneur".
    QLineEdit* editAESiret = nullptr;
    QLineEdit* editAEPassword = nullptr;
    QToolButton* bttnAECheck = nullptr;
    QCheckBox* cbProfilAutoEntrepreneur = nullptr;
    QComboBox* cbProfilAEPeriode = nullptr;
    QCheckBox* cbProfilPrelevLiberatoire = nullptr;
    QComboBox* cbProfilAECategoriePro = nullptr;
    QComboBox* cbProfilAEActivite = nullptr;

    // Below the pages.
    QPushButton* bttnSave = nullptr;
    // Closes the window, asking first about unsaved typing; so do Escape, the title bar and the
    // pager's own close button pagerClose.
    QPushButton* bttnFermer = nullptr;
    QToolButton* pagerClose = nullptr;
    // The export menu, opened by bttnProfilExport: "Exporter", a separator, then the parts of the
    // profile report as check items, ticked from PROFIL/Impressions* (default ticked) as it opens.
    QToolButton* bttnProfilExport = nullptr;
    StickyMenu* popupExport = nullptr;

    // The picture dialog's state: its file name is the stored photo.
    FileDialogState OpenPictureDialog;

    // Saves every field after the age check and closes the window; a value that is not a number
    // gets a message naming its field and nothing is written. Returns true when saved.
    bool bttnSaveClick();
    // Saves (and closes), then puts the avatar of the new civility on the profile button.
    void cbUtilisateurCiviliteChange();
    // Picks a JPEG photo and stores its path.
    void imgTroncheClick();
    void bttnProfilPhotoSupprimerClick();
    void useImageForProfilButtonClick();
    void cbVerrou60ansClick();
    void editUtilisateurEnfantsChange();
    // Immediate writes of the micro-enterprise, vehicle and abatement choices.
    void cbProfilAutoEntrepreneurClick();
    void cbProfilAEPeriodeChange();
    void cbProfilPrelevLiberatoireClick();
    void cbProfilAECategorieProChange();
    void cbProfilAEActiviteChange();
    void cbProfilVehiculeTypeChange();
    void cbProfilVehiculePuissanceChange();
    void cbProfilAbattementRenonciationClick();
    // Opens the export menu with the stored ticks.
    void bttnProfilExportClick();
    // Item 0 previews the profile report; a check item (2 to 8) stores its tick under its key.
    void popupExportItemClick(int index);
    // Ticks the export menu's items 2 to 8 as PROFIL/Impressions* hold them (ticked by default).
    void chargeCochesExport();
    // The pager's close button: closes the window (asking as any closing does); the pages stay.
    void pagerClosePage();
    // Closing by any way: when a field "Enregistrer" writes differs from the row as last loaded, asks
    // whether to save it ("Enregistrer" saves with its checks and closes only when saved, "Ne pas
    // enregistrer" reloads the file's row and closes, "Annuler" keeps the window open).
    void reject() override;
    // Remembers the profile as the controls show it just after loading, for the question above.
    void rememberLoadedProfile();
    // Show the portal window on its page.
    void bttnPECheckClick();
    void bttnCSCheckClick();
    void bttnAECheckClick();
    // Shows the account buttons whose portal address is configured, hides the others.
    void showConfiguredPortalButtons();

    // Writes a loaded profile row into the controls (steps of chargeFormulaireProfil).
    void showProfile(const ProfileRecord& profil);
    // Puts the avatar (or the photo, when the settings ask for it) on the profile button and here.
    void showAvatar(int civiliteId, const QString& photo);
    // Ticks "Renoncer à l'abattement" when the abatement list shows "0".
    void showRenunciation();

protected:
    // Opens on "État civil", refills the lists and reloads the profile each time the window shows.
    void showEvent(QShowEvent* event) override;

private:
    // The window opens high enough for every side tab to show without scrolling (within the screen).
    void openLargeEnoughForTabs();
    void createCivilPage();
    void createPersonalPage();
    void createJobCentrePage();
    void createAdministrativePage();
    void createBusinessPage();
    void createExportMenu();
    void connectHandlers();
    // The profile row as the controls hold it; nullopt when a field holds no number, after a message
    // naming it when `tellWhatIsWrong`.
    std::optional<ProfileRecord> typedProfile(bool tellWhatIsWrong = true) const;
    // True when a field "Enregistrer" writes, other than the choices written at once, no longer shows
    // what was loaded.
    bool hasUnsavedChanges() const;

    // The profile as shown after the last loading (none without a work file); the choices written at
    // once keep it up to date.
    std::optional<ProfileRecord> loadedProfile;
};

extern TForm18* Form18;

// Refreshes the profile window's controls from the open work file (the lists, pictures and settings
// boxes also without one).
void chargeFormulaireProfil();
