/*
 * Reads, adds and rewrites contract templates in the contratsmodeles table, and counts the
 * employers that use one. The insert and the update share one binder, so their column lists must
 * keep the same order for the first thirteen values. The update then binds the template's id at
 * position 14.
 */
#include "store/contract_templates.h"

#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

namespace {

// Binds the template's values from position 1, in the column order of the statements below.
void bindTemplate(SqlStatement& statement, const ModeleContrat& m) {
    // Position order must match the column lists of both the INSERT and the UPDATE; a change here
    // needs the same change in both statements.
    statement.bind(1, m.libelle)
        .bind(2, m.emploiId)
        .bind(3, m.typeId)
        .bind(4, m.jours)
        .bind(5, m.heures)
        .bind(6, m.brut)
        .bind(7, m.net)
        .bind(8, m.employeurId)
        .bind(9, m.associerFrais ? 1 : 0)
        .bind(10, m.fraisTypeId)
        .bind(11, m.fraisMontant)
        .bind(12, m.fraisDetails)
        .bind(13, m.netAPayer);
}

} // namespace

std::optional<ModeleContrat> litModeleContrat(int id) {
    if (!workFileIsOpen()) return std::nullopt;
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral(
            "SELECT cm_libelle, cm_emploi_id, cm_type_id, cm_nbre_jours, cm_nbre_heures, "
            "cm_salaire_brut, cm_salaire_net, cm_employeur, cm_associer_frais, cm_fraistype_id, "
            "cm_frais_montant, cm_frais_details, cm_salaire_net_a_payer FROM contratsmodeles WHERE "
            "contratsmodeles.cm_id = ?;"));
    // No row for the id gives nothing, just as a closed work file does.
    if (!query.bind(1, id).next()) return std::nullopt;
    ModeleContrat m;
    m.libelle = query.text(0);
    m.emploiId = query.integer(1);
    m.typeId = query.integer(2);
    m.jours = query.integer(3);
    m.heures = query.integer(4);
    m.brut = query.real(5);
    m.net = query.real(6);
    m.employeurId = query.integer(7);
    // Only a stored 1 counts as ticked; any other number reads as not ticked.
    m.associerFrais = query.integer(8) == 1;
    m.fraisTypeId = query.integer(9);
    m.fraisMontant = query.real(10);
    m.fraisDetails = query.text(11);
    m.netAPayer = query.real(12);
    return m;
}

int insereModeleContrat(const ModeleContrat& modele) {
    SqlStatement insert(
        workFileContext().DB,
        QStringLiteral(
            "INSERT INTO contratsmodeles (cm_libelle, cm_emploi_id, cm_type_id, cm_nbre_jours, "
            "cm_nbre_heures, cm_salaire_brut, cm_salaire_net, cm_employeur, cm_associer_frais, "
            "cm_fraistype_id, cm_frais_montant, cm_frais_details, cm_salaire_net_a_payer) VALUES (?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
    bindTemplate(insert, modele);
    // 0 stands for refused; a successful insert returns the table's last inserted id.
    if (!insert.execute()) return 0;
    return dernierIdInsere(QStringLiteral("contratsmodeles"));
}

bool modifieModeleContrat(int id, const ModeleContrat& modele) {
    SqlStatement update(
        workFileContext().DB,
        QStringLiteral("UPDATE contratsmodeles SET cm_libelle = ?, cm_emploi_id = ?, cm_type_id = ?, "
                       "cm_nbre_jours = ?, cm_nbre_heures = ?, cm_salaire_brut = ?, cm_salaire_net = ?, "
                       "cm_employeur = ?, cm_associer_frais = ?, cm_fraistype_id = ?, cm_frais_montant = ?, "
                       "cm_frais_details = ?, cm_salaire_net_a_payer = ? WHERE cm_id = ?;"));
    bindTemplate(update, modele);
    // The id takes position 14, after the thirteen values the binder sets.
    return update.bind(14, id).execute();
}

int employeursDuModeleContrat(int id) {
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT COUNT(*) AS compteur FROM employeurs WHERE e_contratmodele_id = ?;"));
    // No result row counts as zero employers.
    return query.bind(1, id).next() ? query.integer(0) : 0;
}
