/*
 * Inserts test rows into an open connection through prepared statements with numbered parameters.
 * The contract insert builds its column list and placeholder list together, adding c_aem_fp only
 * when the row sets it, so the count of placeholders always matches the bound values.
 */
#include "support/work_file_rows.h"

#include "platform/sqlite.h"
#include "store/queries.h"

#include <gtest/gtest.h>

void insertContract(SqliteConnection& db, const ContractRow& row) {
    // %1 and %2 are filled by the same condition: both empty, or the column together with its
    // nineteenth placeholder.
    SqlStatement insert(
        db, QStringLiteral("INSERT INTO contrats (c_debut_contrat, c_fin_contrat, c_emploi_id, "
                           "c_type, c_nbre_heures, c_nbre_jours, c_effectue, c_employeur_id, "
                           "c_salaire_brut, c_abattement, c_liste_dates, c_dates_travaillees, "
                           "c_paye, c_conges, c_salaire_net, c_salaire_net_a_payer, c_fonction, "
                           "c_note%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?%2);")
                .arg(row.aemFp ? QStringLiteral(", c_aem_fp") : QString(),
                     row.aemFp ? QStringLiteral(", ?") : QString()));
    // An invalid end date is replaced by the start, so a contract with no end lasts one day.
    insert.bind(1, dateVersSql(row.debut))
        .bind(2, dateVersSql(row.fin.isValid() ? row.fin : row.debut))
        .bind(3, row.emploi)
        .bind(4, row.type)
        .bind(5, row.heures)
        .bind(6, row.jours)
        .bind(7, row.effectue)
        .bind(8, row.employeur)
        .bind(9, row.salaireBrut)
        .bind(10, row.abattement)
        .bind(11, row.listeDates)
        .bind(12, row.datesTravaillees)
        .bind(13, row.paye)
        .bind(14, row.conges)
        .bind(15, row.salaireNet)
        .bind(16, row.salaireNetAPayer)
        .bind(17, row.fonction)
        .bind(18, row.note);
    // Parameter 19 exists only when aemFp is set, matching the placeholder added to the statement
    // above.
    if (row.aemFp) insert.bind(19, *row.aemFp);
    // ASSERT in a void function returns only from this helper; the calling test continues with the
    // failure recorded.
    ASSERT_TRUE(insert.execute()) << db.lastError().toStdString();
}

void insertSocialSecurityPeriod(SqliteConnection& db, const SocialSecurityRow& row) {
    // The type id is fixed to 2 in the statement itself; it is not taken from the row.
    SqlStatement insert(db,
                        QStringLiteral("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, "
                                       "ss_incidence_periode, ss_incidence_heures) VALUES (?, ?, 2, ?, ?);"));
    // Start and end are both bound to row.debut, so each period covers a single day.
    insert.bind(1, dateVersSql(row.debut))
        .bind(2, dateVersSql(row.debut))
        .bind(3, row.incidencePeriode)
        .bind(4, row.incidenceHeures);
    ASSERT_TRUE(insert.execute()) << db.lastError().toStdString();
}
