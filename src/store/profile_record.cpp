/*
 * Loads and saves the whole profile row (utilisateur, u_id 1) as a ProfileRecord, and writes
 * single profile columns outside that record. litProfil and ecritProfil each walk the fields with
 * a running column counter, so the order of the read or bind calls must match the order of the
 * column names in their SQL text exactly. ecritProfil leaves u_photo and u_ae_activite alone;
 * those change through ecritProfilPhoto and ecritProfilEntier. ageLimiteDepassee does no database
 * work.
 */
#include "store/profile_record.h"

#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <array>

std::optional<ProfileRecord> litProfil() {
    if (!workFileIsOpen()) return std::nullopt;
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral(
            "SELECT u_nom, u_prenom, u_pseudonyme, u_telephone, u_nir, u_naissance, u_adresse, u_codepostal, "
            "u_commune, u_emploi_id, u_identifiant_assedic, u_conges_spectacles, u_guso, u_civilite_id, "
            "u_audiens, u_email, u_lieu_naissance, u_nationalite, u_pays, u_fax, u_photo, u_srj_valide, "
            "u_taux_valide, u_abattement, u_nbre_enfants, u_carte_identite, u_permis_conduire, "
            "u_telephone_mobile, u_rib_etablissement, u_rib_guichet, u_rib_compte, u_rib_cle, u_web, "
            "u_autoentrepreneur_flag, u_autoentrepreneur_periode, u_ae_prelevementliberatoire, "
            "u_ae_categoriepro, u_vehicule_type, u_vehicule_puissance, u_poleemploi_password, "
            "u_conges_password, u_ae_siret, u_ae_password, u_sacem, u_ae_activite, u_rib_iban, u_pas "
            "FROM utilisateur WHERE u_id = 1;"));
    // No work file and no profile row both give nothing, so a caller cannot tell them apart by the
    // result.
    if (!query.next()) return std::nullopt;
    // The counter starts at 0 because result columns are read from 0; each lambda post-increments
    // it, and since each call is its own statement the reads happen in line order.
    int c = 0;
    const auto text = [&] { return query.text(c++); };
    const auto integer = [&] { return query.integer(c++); };
    const auto real = [&] { return query.real(c++); };
    // The 47 calls below follow the 47 names of the SELECT one for one; adding a column means
    // adding its name and its call at the same position, or every later field shifts.
    ProfileRecord p;
    p.nom = text();
    p.prenom = text();
    p.pseudonyme = text();
    p.telephone = text();
    p.nir = text();
    p.naissance = text();
    p.adresse = text();
    p.codePostal = text();
    p.commune = text();
    p.emploiId = integer();
    p.identifiantAssedic = text();
    p.congesSpectacles = text();
    p.guso = text();
    p.civiliteId = integer();
    p.audiens = text();
    p.email = text();
    p.lieuNaissance = text();
    p.nationalite = text();
    p.pays = text();
    p.fax = text();
    p.photo = text();
    p.srjValide = real();
    p.tauxValide = real();
    p.abattement = integer();
    p.nbreEnfants = integer();
    p.carteIdentite = text();
    p.permisConduire = text();
    p.telephoneMobile = text();
    p.ribEtablissement = text();
    p.ribGuichet = text();
    p.ribCompte = text();
    p.ribCle = text();
    p.web = text();
    p.autoEntrepreneurFlag = integer();
    p.autoEntrepreneurPeriode = integer();
    p.aePrelevementLiberatoire = integer();
    p.aeCategoriePro = integer();
    p.vehiculeType = integer();
    p.vehiculePuissance = integer();
    p.poleEmploiPassword = text();
    p.congesPassword = text();
    p.aeSiret = text();
    p.aePassword = text();
    p.sacem = text();
    p.aeActivite = integer();
    p.ribIban = text();
    p.pas = real();
    return p;
}

bool ecritProfil(const ProfileRecord& p) {
    if (!workFileIsOpen()) return false;
    SqlStatement update(
        workFileContext().DB,
        QStringLiteral(
            "UPDATE utilisateur SET u_nom = ?, u_prenom = ?, u_pseudonyme = ?, u_telephone = ?, u_nir = ?, "
            "u_naissance = ?, u_adresse = ?, u_codepostal = ?, u_commune = ?, u_emploi_id = ?, "
            "u_identifiant_assedic = ?, u_conges_spectacles = ?, u_guso = ?, u_civilite_id = ?, u_audiens = "
            "?, "
            "u_email = ?, u_lieu_naissance = ?, u_nationalite = ?, u_pays = ?, u_fax = ?, u_srj_valide = ?, "
            "u_taux_valide = ?, u_abattement = ?, u_nbre_enfants = ?, u_carte_identite = ?, "
            "u_permis_conduire = ?, u_telephone_mobile = ?, u_rib_etablissement = ?, u_rib_guichet = ?, "
            "u_rib_compte = ?, u_rib_cle = ?, u_web = ?, u_autoentrepreneur_flag = ?, "
            "u_autoentrepreneur_periode = ?, u_ae_prelevementliberatoire = ?, u_ae_categoriepro = ?, "
            "u_vehicule_type = ?, u_vehicule_puissance = ?, u_poleemploi_password = ?, u_conges_password = "
            "?, "
            "u_ae_siret = ?, u_ae_password = ?, u_sacem = ?, u_rib_iban = ?, u_pas = ? WHERE u_id = 1;"));
    // put pre-increments, so the first bind goes to placeholder 1; the 45 calls below must follow
    // the 45 placeholders of the SET list in order, which is the SELECT order of litProfil without
    // u_photo and u_ae_activite.
    int c = 0;
    const auto put = [&](const auto& value) { update.bind(++c, value); };
    put(p.nom);
    put(p.prenom);
    put(p.pseudonyme);
    put(p.telephone);
    put(p.nir);
    put(p.naissance);
    put(p.adresse);
    put(p.codePostal);
    put(p.commune);
    put(p.emploiId);
    put(p.identifiantAssedic);
    put(p.congesSpectacles);
    put(p.guso);
    put(p.civiliteId);
    put(p.audiens);
    put(p.email);
    put(p.lieuNaissance);
    put(p.nationalite);
    put(p.pays);
    put(p.fax);
    put(p.srjValide);
    put(p.tauxValide);
    put(p.abattement);
    put(p.nbreEnfants);
    put(p.carteIdentite);
    put(p.permisConduire);
    put(p.telephoneMobile);
    put(p.ribEtablissement);
    put(p.ribGuichet);
    put(p.ribCompte);
    put(p.ribCle);
    put(p.web);
    put(p.autoEntrepreneurFlag);
    put(p.autoEntrepreneurPeriode);
    put(p.aePrelevementLiberatoire);
    put(p.aeCategoriePro);
    put(p.vehiculeType);
    put(p.vehiculePuissance);
    put(p.poleEmploiPassword);
    put(p.congesPassword);
    put(p.aeSiret);
    put(p.aePassword);
    put(p.sacem);
    put(p.ribIban);
    put(p.pas);
    // Only whether the statement ran is returned; unlike the row-checked writes elsewhere, the
    // changed-row count is not looked at.
    return update.execute();
}

bool ecritProfilEntier(const QString& column, int value) {
    static constexpr std::array<const char*, 8> columns = {"u_autoentrepreneur_flag",
                                                           "u_autoentrepreneur_periode",
                                                           "u_ae_prelevementliberatoire",
                                                           "u_ae_categoriepro",
                                                           "u_ae_activite",
                                                           "u_vehicule_type",
                                                           "u_vehicule_puissance",
                                                           "u_abattement"};
    // Every name is compared even after a match; an unknown name such as "u_nom" returns false
    // before the open-file check and before any SQL text is built.
    bool known = false;
    for (const char* name : columns)
        known = known || column == QLatin1String(name);
    if (!known || !workFileIsOpen()) return false;
    // The name is one of the fixed columns above, never user text.
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE utilisateur SET %1 = ? WHERE u_id = 1;").arg(column));
    return update.bind(1, value).execute();
}

bool ecritProfilPhoto(const QString& path) {
    if (!workFileIsOpen()) return false;
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE utilisateur SET u_photo = ? WHERE u_id = 1;"));
    // Sets only u_photo, which ecritProfil never writes; the path text is stored as given.
    return update.bind(1, path).execute();
}

bool ageLimiteDepassee(const QDate& naissance, const QDate& today, int ageLimite) {
    // Strictly earlier: with ageLimite 18, a birth date exactly 18 years before today gives false
    // and one a day earlier gives true. Qt's addYears moves 29 February to 28 February when the
    // target year is not a leap year.
    return naissance < today.addYears(-ageLimite);
}
