/*
 * Reads, adds and rewrites single rows of droitsvoisins in the open work file through
 * SqlStatement. The insert and the update share bindPayment, so their first five placeholders
 * follow one column order and the update's row id comes sixth.
 */
#include "store/neighbouring_rights_writes.h"

#include "platform/sqlite.h"
#include "store/work_file_context.h"

#include <sqlite3.h>

namespace {

// Binds placeholders 1 to 5 in the order categorie, details, montant, date, organisme; any
// statement passed in must list its columns in that same order.
void bindPayment(SqlStatement& statement, const DroitVoisin& versement) {
    statement.bind(1, versement.categorie)
        .bind(2, versement.details)
        .bind(3, versement.montant)
        .bind(4, versement.date)
        .bind(5, versement.organisme);
}

} // namespace

std::optional<DroitVoisin> litDroitVoisin(int id) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT dv_categorie, dv_details, dv_montant, dv_date, dv_organisme_id "
                                      "FROM droitsvoisins WHERE dv_id = ?;"));
    if (!query.bind(1, id).next()) return std::nullopt;
    // Positions 0 to 4 follow the SELECT list, which matches DroitVoisin's member order.
    return DroitVoisin{query.integer(0), query.text(1), query.real(2), query.text(3), query.integer(4)};
}

bool insereDroitVoisin(const DroitVoisin& versement) {
    SqlStatement insert(workFileContext().DB,
                        QStringLiteral("INSERT INTO droitsvoisins (dv_categorie, dv_details, dv_montant, "
                                       "dv_date, dv_organisme_id) VALUES (?, ?, ?, ?, ?);"));
    bindPayment(insert, versement);
    return insert.execute();
}

bool modifieDroitVoisin(int id, const DroitVoisin& versement) {
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE droitsvoisins SET dv_categorie = ?, dv_details = ?, "
                                       "dv_montant = ?, dv_date = ?, dv_organisme_id = ? WHERE dv_id = ?;"));
    bindPayment(update, versement);
    update.bind(6, id);
    // sqlite3_changes counts the rows of this last statement, so an id with no row gives false
    // even though the statement ran.
    return update.execute() && sqlite3_changes(workFileContext().DB.handle()) == 1;
}
