/*
 * Works out the incidence figures of a social-security period and reads, checks and saves the
 * period rows of the open work file's securitesociale table. incidencesSecuriteSociale is plain
 * arithmetic with no database access. The save stores whatever incidence figures it is given,
 * without recomputing them, next to the day count it derives from the dates. Both overlap counts
 * use the same inclusive date test, and every query goes through workFileContext().DB.
 */
#include "store/social_security_writes.h"

#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Type 2 is the only type whose figures depend on ald, and under the older rules the only one
// split between heures and periode.
bool isSickness(int type) {
    return type == 2;
}

// Types 1, 3 and 4 share every branch below; a type outside 1 to 4 gets zero figures.
bool isLeaveOrAccident(int type) {
    return type == 1 || type == 3 || type == 4;
}

// A stored date that fails to convert becomes a null QDate, so the rest of the row still loads.
QDate storedDate(const QString& text) {
    try {
        return dateSqlVersDate(text);
    } catch (const ConversionError&) {
        return {};
    }
}

} // namespace

IncidencesSecuriteSociale incidencesSecuriteSociale(bool depuisAout2016, int type, bool ald, int jours,
                                                    int suspendus) {
    // Negative day counts read as 0, and suspended days are held to 0..n: jours 10 with suspendus
    // 15 gives n 10, s 10.
    const int n = std::max(0, jours);
    const int s = std::clamp(suspendus, 0, n);
    // Older rules: jours 10, suspendus 3 give {3, 7} for type 2 and {10, 0} for types 1, 3 and 4.
    if (!depuisAout2016) {
        if (isSickness(type)) return {s, n - s};
        if (isLeaveOrAccident(type)) return {n, 0};
        return {};
    }
    // Newer rules with suspended days: only they count, toward heures, and type 2 under ald gets
    // nothing. Jours 10, suspendus 3 gives {3, 0}.
    if (s >= 1)
        return (isSickness(type) && !ald) || isLeaveOrAccident(type) ? IncidencesSecuriteSociale{s, 0}
                                                                     : IncidencesSecuriteSociale{};
    // No suspended days: type 2 without ald puts all its days toward periode, {0, 10} for 10 days;
    // under ald, and for types 1, 3 and 4, they go toward heures, {10, 0}.
    if (isSickness(type) && !ald) return {0, n};
    if (isSickness(type) || isLeaveOrAccident(type)) return {n, 0};
    return {};
}

std::optional<PeriodeSecuriteSociale> litPeriodeSecuriteSociale(int id) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT ss_debut, ss_fin, ss_type_id, ss_note, ss_rembourse, "
                                      "ss_nbre_jours_suspendus, ss_ald, ss_rembourse_mutuelle, "
                                      "ss_total_ij FROM securitesociale WHERE ss_id = ?;"));
    // The flags below count as true only when stored as exactly 1.
    if (!query.bind(1, id).next()) return std::nullopt;
    PeriodeSecuriteSociale periode;
    periode.debut = storedDate(query.text(0));
    periode.fin = storedDate(query.text(1));
    periode.type = query.integer(2);
    periode.note = query.text(3);
    periode.rembourse = query.integer(4) == 1;
    periode.joursSuspendus = query.integer(5);
    periode.ald = query.integer(6) == 1;
    periode.rembourseMutuelle = query.integer(7) == 1;
    periode.totalIJ = query.real(8);
    return periode;
}

int contratsChevauchant(const QDate& debut, const QDate& fin) {
    // A contract meets the period when it starts inside it, ends inside it or covers it whole;
    // BETWEEN includes its bounds, so a contract ending on the period's first day counts.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT COUNT(*) FROM contrats WHERE (c_debut_contrat BETWEEN ?1 AND "
                                      "?2) OR (c_fin_contrat BETWEEN ?1 AND ?2) OR (c_debut_contrat <= ?1 "
                                      "AND c_fin_contrat >= ?2);"));
    query.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    return query.next() ? query.integer(0) : 0;
}

int periodesChevauchant(const QDate& debut, const QDate& fin, int id) {
    // ?3 leaves out the period being edited, so saving it over its own dates is no overlap.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT COUNT(*) FROM securitesociale WHERE ss_id <> ?3 AND "
                                      "((ss_debut BETWEEN ?1 AND ?2) OR (ss_fin BETWEEN ?1 AND ?2) OR "
                                      "(ss_debut <= ?1 AND ss_fin >= ?2));"));
    query.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin)).bind(3, id);
    return query.next() ? query.integer(0) : 0;
}

bool enregistrePeriodeSecuriteSociale(int id, const PeriodeSecuriteSociale& periode,
                                      const IncidencesSecuriteSociale& incidences) {
    // Any id other than 0 selects the UPDATE, whose WHERE takes a 13th parameter.
    SqlStatement write(
        workFileContext().DB,
        id == 0 ? QStringLiteral(
                      "INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_note, ss_rembourse, "
                      "ss_nbre_jours, ss_nbre_jours_suspendus, ss_incidence_heures, ss_incidence_periode, "
                      "ss_total_ij, ss_ald, ss_rembourse_mutuelle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?);")
                : QStringLiteral(
                      "UPDATE securitesociale SET ss_debut = ?, ss_fin = ?, ss_type_id = ?, ss_note = ?, "
                      "ss_rembourse = ?, ss_nbre_jours = ?, ss_nbre_jours_suspendus = ?, "
                      "ss_incidence_heures = ?, ss_incidence_periode = ?, ss_total_ij = ?, ss_ald = ?, "
                      "ss_rembourse_mutuelle = ? WHERE ss_id = ?;"));
    // Both bounds count: debut equal to fin gives 1, and the 1st to the 10th of a month gives 10.
    const int jours = static_cast<int>(periode.debut.daysTo(periode.fin)) + 1;
    write.bind(1, dateVersSql(periode.debut))
        .bind(2, dateVersSql(periode.fin))
        .bind(3, periode.type)
        .bind(4, periode.note)
        .bind(5, periode.rembourse ? 1 : 0)
        .bind(6, jours)
        .bind(7, std::clamp(periode.joursSuspendus, 0, jours))
        .bind(8, incidences.heures)
        .bind(9, incidences.periode)
        .bind(10, periode.totalIJ)
        .bind(11, periode.ald ? 1 : 0)
        .bind(12, periode.rembourseMutuelle ? 1 : 0);
    if (id != 0) write.bind(13, id);
    // Exactly one changed row is required: an UPDATE whose id matches no row changes nothing, and
    // this turns that into false.
    return write.execute() && sqlite3_changes(workFileContext().DB.handle()) == 1;
}

std::optional<int> basculeIndicateur(const char* table, const char* column, const char* idColumn, int id) {
    // Names go into the SQL text through arg (%1 the column, %2 the table, %3 the id column),
    // since SQLite parameters bind values only.
    const QString names[] = {QString::fromLatin1(column), QString::fromLatin1(table),
                             QString::fromLatin1(idColumn)};
    SqlStatement read(workFileContext().DB,
                      QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?;").arg(names[0], names[1], names[2]));
    if (!read.bind(1, id).next()) return std::nullopt;
    const int stored = read.integer(0);
    // A NULL or any value besides 0 and 1 stops here before anything is written; 1 - stored then
    // maps 0 to 1 and 1 to 0.
    if (read.isNull(0) || (stored != 0 && stored != 1)) return std::nullopt;
    const int toggled = 1 - stored;
    SqlStatement write(
        workFileContext().DB,
        QStringLiteral("UPDATE %2 SET %1 = ? WHERE %3 = ?;").arg(names[0], names[1], names[2]));
    if (!write.bind(1, toggled).bind(2, id).execute()) return std::nullopt;
    return toggled;
}
