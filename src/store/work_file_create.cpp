/*
 * Turns the start-up wizard's answers into a new work file. buildNewWorkFile first checks that the
 * password comes back unchanged from its stored form, then works out the first period's end with
 * finPremierePeriode, then hands writeNewFile to buildWorkFile, which runs it on a WorkFileWriter
 * after the schema is created. writeNewFile writes the profile row, the first period, the fifteen
 * remembered dates and, with a password, the lock, in that order. The writer runs nothing after
 * its first failed statement, so a failure part way leaves the later steps undone and
 * buildWorkFile reports it.
 */
#include "store/work_file_create.h"

#include "platform/french_format.h"
#include "platform/user_interaction.h"
#include "store/base64.h"
#include "store/edit_panel_state.h"
#include "store/queries.h"
#include "store/work_file_build.h"

namespace {

// The eight values bind by position to the eight "?" of the profile insert, in column order:
// u_nom, u_prenom, u_emploi_id, u_date_debut_dossier, u_civilite_id, u_taux_valide, u_abattement,
// u_autoentrepreneur_flag. The abatement is stored as 1 when the user renounces it and 2
// otherwise. The micro-enterprise flag is stored as 1 or 0.
void writeNewFile(WorkFileWriter& file, const NewWorkFileAnswers& answers, const QDate& end,
                  const QDate& today) {
    // What the wizard does not ask is left empty, birth date included: the profile window shows hints
    // in the empty fields, and no made-up value reaches the documents.
    file.run(
        QStringLiteral(
            "INSERT INTO utilisateur  (u_id, u_nom, u_prenom, u_pseudonyme, u_telephone, u_nir, u_naissance, "
            "u_adresse, u_codepostal, u_commune, u_emploi_id, u_identifiant_assedic, u_date_debut_dossier, "
            "u_conges_spectacles, u_guso, u_civilite_id, u_audiens, u_email, u_lieu_naissance, "
            "u_nationalite, "
            "u_pays, u_fax, u_photo, u_srj_valide, u_taux_valide, u_abattement, u_periode_en_cours, "
            "u_nbre_enfants, u_carte_identite, u_permis_conduire, u_telephone_mobile, u_rib_etablissement, "
            "u_rib_guichet, u_rib_compte, u_rib_cle, u_autoentrepreneur_flag)  VALUES (1, ?, ?, '', '', '', "
            "'', '', '', '', ?, '', ?, '', '', ?, '', '', '', '', '', '', '', 0.0, ?, ?, 1, 0, '', '', '', "
            "'', '', '', '', ?);"),
        {answers.surname, answers.firstName, answers.job, dateVersSql(answers.start), answers.civility,
         answers.allowance, answers.renouncesAbatement ? 1 : 2, answers.microEnterprise ? 1 : 0});

    // The period's label is built from both dates through formatDate, and its notes are fixed.
    file.run(
        QStringLiteral(
            "INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes) VALUES (?, ?, ?, ?);"),
        {dateVersSql(answers.start), dateVersSql(end),
         QStringLiteral("Période du ") + formatDate(answers.start) + QStringLiteral(" au ") + formatDate(end),
         QStringLiteral("Période initiale")});

    // The year comes from `today`, not from the start of rights. With today in 2025: expenses run
    // 1 January to 31 December 2025, paid leave 1 April 2024 to 31 March 2025, and taxation the
    // whole of 2024.
    const int year = today.year();
    // Contracts, simulation and social security reuse the first period's bounds, while the social
    // security check date is today.
    const QPair<const char*, QDate> remembered[] = {
        {"contrats_debut", answers.start},
        {"contrats_fin", end},
        {"frais_debut", QDate(year, 1, 1)},
        {"frais_fin", QDate(year, 12, 31)},
        {"conges_debut", QDate(year - 1, 4, 1)},
        {"conges_fin", QDate(year, 3, 31)},
        {"fiscalite_debut", QDate(year - 1, 1, 1)},
        {"fiscalite_fin", QDate(year - 1, 12, 31)},
        {"simulation_debut", answers.start},
        {"simulation_fin", end},
        {"securite_sociale_verification", today},
        {"securite_sociale_debut", answers.start},
        {"securite_sociale_fin", end},
        {"assedichistorique_debut", QDate(year, 1, 1)},
        {"assedichistorique_fin", QDate(year, 12, 31)},
    };
    // One insert runs per entry, with the Latin-1 slot name as dpp_element.
    for (const auto& [slot, date] : remembered)
        file.run(QStringLiteral("INSERT INTO datesPeriodesPreferees (dpp_element, dpp_date) VALUES (?, ?);"),
                 {QString::fromLatin1(slot), dateVersSql(date)});

    // An empty password leaves the file unlocked. The round trip checked in buildNewWorkFile makes
    // the stored form decode back to this password.
    if (!answers.password.isEmpty())
        file.run(QStringLiteral("UPDATE file SET f_locked = 1, f_password = ? WHERE f_id = 1;"),
                 {passwordToStored(answers.password)});
}

} // namespace

// Labels are compared exactly and with case, so "artiste" falls through to `today`.
QDate finPremierePeriode(const QString& emploi, const QDate& debut, const QDate& today) {
    if (emploi == QStringLiteral("Artiste")) return changedPeriodEnd(debut, 1);
    if (emploi == QStringLiteral("Ouvrier") || emploi == QStringLiteral("Technicien"))
        return changedPeriodEnd(debut, 3);
    return today;
}

// The password check runs before buildWorkFile, so a password that cannot be stored never creates
// a file or asks about replacing one.
bool buildNewWorkFile(const QString& path, const NewWorkFileAnswers& answers, const QDate& today) {
    // The password is stored in the Windows code page of the earlier releases: a character outside it
    // would be stored as another one, and the owner's own password would no longer unlock the file.
    if (passwordFromStored(passwordToStored(answers.password)) != answers.password) {
        interaction().warning(
            QStringLiteral("Le mot de passe contient des caractères qui ne peuvent pas être "
                           "enregistrés : utilisez des lettres, des chiffres et des signes "
                           "usuels.\r\rLe fichier n'a pas été créé."));
        return false;
    }
    // The end is chosen by the job's label, while the profile row stores the job's id.
    const QDate end = finPremierePeriode(answers.jobLabel, answers.start, today);
    // The lambda captures answers, end and today by reference, so it must not be kept beyond this
    // call.
    return buildWorkFile(path, [&](WorkFileWriter& file) { writeNewFile(file, answers, end, today); });
}
