#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;
class StickyMenu;

// The profile window: the single profile row of the open work file.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);

    // The profile's job ("Artiste", "Ouvrier", "Technicien" or another label): its text decides the
    // job of the rights analyses when the hours of the performing jobs tie.
    QComboBox* cbUtilisateurEmploi = nullptr;
    // The profile's postcode: five characters starting with "57", "67" or "68" mark an Alsace-Moselle
    // resident for the rights analyses.
    QLineEdit* editUtilisateurCP = nullptr;

    // Civil status and personal details.
    QComboBox* cbUtilisateurCivilite = nullptr;
    QLineEdit* editUtilisateurPrenom = nullptr;
    QLineEdit* editUtilisateurNom = nullptr;
    QLineEdit* editUtilisateurPseudonyme = nullptr;
    QDateEdit* dtpUtilisateurDOB = nullptr;
    QLineEdit* editUtilisateurLieuNaissance = nullptr;
    QLineEdit* editUtilisateurNationalite = nullptr;
    QLineEdit* editUtilisateurEnfants = nullptr;
    QLineEdit* editUtilisateurAdresse = nullptr;
    QLineEdit* editUtilisateurCommune = nullptr;
    QLineEdit* editUtilisateurPays = nullptr;
    QLineEdit* editUtilisateurTelephoneMobile = nullptr;
    QLineEdit* editUtilisateurTelephone = nullptr;
    QLineEdit* editUtilisateurFax = nullptr;
    QLineEdit* editUtilisateurEmail = nullptr;
    QLineEdit* editUtilisateurWeb = nullptr;
    // Administrative numbers.
    QLineEdit* editUtilisateurIdentifiant = nullptr;
    QComboBox* cbUtilisateurAbattement = nullptr;
    QCheckBox* cbProfilAbattementRenonciation = nullptr;
    QLineEdit* editUtilisateurNIR = nullptr;
    QLineEdit* editUtilisateurCarteIdentite = nullptr;
    QLineEdit* editUtilisateurPermisConduire = nullptr;
    QLineEdit* editUtilisateurGuso = nullptr;
    QLineEdit* editUtilisateurAudiens = nullptr;
    QLineEdit* editUtilisateurCongesSpectacles = nullptr;
    // Micro-enterprise and vehicle.
    QComboBox* cbProfilAEPeriode = nullptr;
    QComboBox* cbProfilAECategoriePro = nullptr;
    QCheckBox* cbProfilPrelevLiberatoire = nullptr;
    QComboBox* cbProfilVehiculeType = nullptr;
    QComboBox* cbProfilVehiculePuissance = nullptr;
    // Bank details.
    QLineEdit* editRibEtablissement = nullptr;
    QLineEdit* editRibGuichet = nullptr;
    QLineEdit* editRibCompte = nullptr;
    QLineEdit* editRibCle = nullptr;
    QLineEdit* editRibIban = nullptr;

    // The export menu, opened by bttnProfilExport: "Exporter", a separator, then the parts of the
    // profile report as check items, ticked from PROFIL/Impressions* (default ticked) as it opens.
    QToolButton* bttnProfilExport = nullptr;
    StickyMenu* popupExport = nullptr;
    // Item 0 previews the profile report; a check item (2 to 8) stores its tick under its key.
    void popupExportItemClick(int index);
    // Ticks the export menu's items 2 to 8 as PROFIL/Impressions* hold them (ticked by default).
    void chargeCochesExport();

private:
    void createExportMenu();

protected:
    // Reloads the profile each time the window shows.
    void showEvent(QShowEvent* event) override;
};

extern TForm18* Form18;

// Refreshes the profile window's controls from the open work file (nothing without one): the job and
// the postcode that the rights analyses read.
void chargeFormulaireProfil();
