#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The whole profile row (utilisateur, u_id 1) as the profile window shows and saves it.
struct ProfileRecord {
    QString nom, prenom, pseudonyme, telephone, nir;
    // The stored birth-date text, as the file holds it.
    QString naissance;
    QString adresse, codePostal, commune;
    int emploiId = 0;
    QString identifiantAssedic, congesSpectacles, guso;
    int civiliteId = 0;
    QString audiens, email, lieuNaissance, nationalite, pays, fax, photo;
    double srjValide = 0;
    double tauxValide = 0;
    int abattement = 0;
    int nbreEnfants = 0;
    QString carteIdentite, permisConduire, telephoneMobile;
    QString ribEtablissement, ribGuichet, ribCompte, ribCle, web;
    int autoEntrepreneurFlag = 0;
    int autoEntrepreneurPeriode = 3;
    int aePrelevementLiberatoire = 0;
    int aeCategoriePro = 1;
    int vehiculeType = 1;
    int vehiculePuissance = 0;
    QString poleEmploiPassword, congesPassword, aeSiret, aePassword, sacem;
    int aeActivite = 1;
    QString ribIban;
    double pas = 0;

    bool operator==(const ProfileRecord&) const = default;
};

// The profile row of the open work file; nullopt with no work file or no such row.
std::optional<ProfileRecord> litProfil();

// Rewrites every column the profile window saves (all but the photo, the activity, the dossier start
// and the current period). False when no work file is open or the file refused the write.
bool ecritProfil(const ProfileRecord& profil);

// Writes one whole-number column of the profile row. `column` must be one of the profile window's
// immediate-write columns (u_autoentrepreneur_flag, u_autoentrepreneur_periode,
// u_ae_prelevementliberatoire, u_ae_categoriepro, u_ae_activite, u_vehicule_type,
// u_vehicule_puissance, u_abattement); any other name is refused. False also when no work file is
// open or the write failed.
bool ecritProfilEntier(const QString& column, int value);

// Stores the path of the profile photo (empty for none); false with no work file or a failed write.
bool ecritProfilPhoto(const QString& path);

// True when a person born on `naissance` is older than the age limit of a dossier on `today`: born
// before the same day and month `ageLimite` years earlier (on that very day passes).
bool ageLimiteDepassee(const QDate& naissance, const QDate& today, int ageLimite);
