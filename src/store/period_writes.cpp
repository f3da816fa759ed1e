/*
 * Writes reference periods to the open work file and builds their display label. bindPeriod fills
 * placeholders 1 to 7 for both the insert and the update, and it derives the label from the two
 * dates, so a stored label always matches the stored dates. ajoutePeriode puts the period insert
 * and the optional profile update in one transaction, while modifiePeriode rewrites one row by id.
 * Each function that touches the file returns false when no work file is open.
 */
#include "store/period_writes.h"

#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

namespace {

void bindPeriod(SqlStatement& write, const PeriodeSaisie& p) {
    write.bind(1, dateVersSql(p.debut))
        .bind(2, dateVersSql(p.fin))
        .bind(3, libellePeriode(p.debut, p.fin))
        .bind(4, p.notes)
        .bind(5, p.conges)
        .bind(6, p.franchiseSalaires)
        .bind(7, p.attente);
}

} // namespace

QString libellePeriode(const QDate& debut, const QDate& fin) {
    return QStringLiteral("Période du ") + formatDate(debut) + QStringLiteral(" au ") + formatDate(fin);
}

bool periodeExiste(const QDate& debut, const QDate& fin) {
    if (!workFileIsOpen()) return false;
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT COUNT(*) FROM periodes WHERE p_date_debut = ? AND p_date_fin = ?;"));
    query.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    // COUNT(*) rather than a row test, so several periods sharing these dates still read true; the
    // dates are compared as the text dateVersSql produces.
    return query.next() && query.integer(0) > 0;
}

bool ajoutePeriode(const PeriodeSaisie& periode, const std::optional<OuvertureDroits>& ouverture) {
    if (!workFileIsOpen()) return false;
    SqlTransaction transaction(workFileContext().DB);
    if (!transaction.isActive()) return false;
    SqlStatement insert(workFileContext().DB,
                        QStringLiteral("INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, "
                                       "p_notes, p_conges, p_franchise_salaires, p_attente) VALUES "
                                       "(?, ?, ?, ?, ?, ?, ?);"));
    bindPeriod(insert, periode);
    // Any return before commit leaves the transaction uncommitted, which per the header means
    // neither the period nor the profile change stays.
    if (!insert.execute()) return false;
    if (ouverture) {
        SqlStatement update(workFileContext().DB,
                            QStringLiteral("UPDATE utilisateur SET u_date_debut_dossier = ?, "
                                           "u_srj_valide = ?, u_taux_valide = ? WHERE u_id = 1;"));
        if (!update.bind(1, dateVersSql(ouverture->debut))
                 .bind(2, ouverture->srj)
                 .bind(3, ouverture->taux)
                 .execute())
            return false;
    }
    return transaction.commit();
}

bool modifiePeriode(int id, const PeriodeSaisie& periode) {
    // A zero or negative id is refused before any statement is prepared.
    if (!workFileIsOpen() || id <= 0) return false;
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE periodes SET p_date_debut = ?, p_date_fin = ?, "
                                       "p_libelle = ?, p_notes = ?, p_conges = ?, "
                                       "p_franchise_salaires = ?, p_attente = ? WHERE p_id = ?;"));
    bindPeriod(update, periode);
    // The id goes to placeholder 8, after the seven bound by bindPeriod; an update that runs but
    // matches no row counts 0 changes and gives false.
    return update.bind(8, id).execute() && sqlite3_changes(workFileContext().DB.handle()) > 0;
}
