/*
 * Computes shared aggregates from the open work file's database: the current reference period's
 * bounds and its extended end, the hour totals per job and contract kind, the summed extension
 * days, and the pay above the daily ceiling. The profile row u_id=1 names the current period
 * through u_periode_en_cours, and bornesPeriodeEnCours reads both bounds in one query. When the
 * file is closed or a bound is unreadable, the public functions fall back to today or to nullopt.
 * Each aggregate opens its own SqlStatement on workFileContext().DB and binds the window through
 * bindWindow, so every SQL text here must use ?1 and ?2 for the two dates.
 */
#include "store/rule_aggregates.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/variables.h"
#include "store/work_file_context.h"

namespace {

// The date of a stored bound; nullopt when it is unreadable.
std::optional<QDate> borneLisible(const QString& stockee) {
    // dateSqlVersDate can throw ConversionError for a text it cannot read. Catching it here turns
    // one bad stored bound into nullopt, and the caller then chooses its own fallback instead of
    // unwinding.
    try {
        return dateSqlVersDate(stockee);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// The bounds of the current reference period, read together; nullopt for a missing or unreadable one.
struct BornesPeriode {
    // Each bound is parsed on its own, so a readable start is kept even when the end is
    // unreadable.
    std::optional<QDate> debut;
    std::optional<QDate> fin;
};
// Joins periodes to the profile's current-period id. When the profile row or its period is
// missing, next() gives no row and both bounds come back as nullopt.
BornesPeriode bornesPeriodeEnCours() {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT p_date_debut, p_date_fin FROM periodes JOIN utilisateur ON "
                                      "u_periode_en_cours = p_id WHERE utilisateur.u_id=1;"));
    if (!query.next()) return {};
    // Column 0 is p_date_debut and column 1 is p_date_fin, in the SELECT order.
    return {borneLisible(query.text(0)), borneLisible(query.text(1))};
}

// Binds the two window dates as stored-date texts to ?1 and ?2.
void bindWindow(SqlStatement& query, const QDate& debut, const QDate& fin) {
    // Both dates go through dateVersSql, so the BETWEEN conditions that use ?1 and ?2 compare
    // stored-date texts and include both ends.
    query.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
}

// Column 0 of the first row of a query over the window; 0 without a row or for NULL.
int integerOverWindow(const QString& sql, const QDate& debut, const QDate& fin) {
    // The caller's SQL must take the start as ?1 and the end as ?2.
    SqlStatement query(workFileContext().DB, sql);
    bindWindow(query, debut, fin);
    return query.next() ? query.integer(0) : 0;
}

// These three modes restrict contracts and social-security rows to the window.
// heuresParEmploiEtType also accepts "contrats" as an undated mode and returns zeros for any other
// mode.
bool isDatedMode(const QString& mode) {
    return mode == QLatin1String("analyses") || mode == QLatin1String("simulation") ||
           mode == QLatin1String("cumulDesHeures");
}

} // namespace

QDate debutPeriodeEnCours() {
    // Without an open file there is no profile to read, so today is used.
    if (!workFileIsOpen()) return currentDate();
    return bornesPeriodeEnCours().debut.value_or(currentDate());
}

std::optional<PeriodeAllongee> calculeFinPeriodeEnCoursAllongee() {
    if (!workFileIsOpen()) return std::nullopt;
    // Both bounds are needed, because the extension is counted over the period itself and then
    // added to its end.
    const auto [debut, fin] = bornesPeriodeEnCours();
    if (!debut || !fin) return std::nullopt;
    // Sums ss_incidence_periode of the social-security rows whose ss_debut lies between the
    // period's own bounds, both included.
    const int allongement = calculeAllongementEnJours(*debut, *fin);
    // Example: an end on the 20th of a 30-day month plus an extension of 15 lands on the 5th of
    // the next month. An extension of 0 or below keeps the end unchanged but is still stored in
    // allongement.
    return PeriodeAllongee{allongement > 0 ? fin->addDays(allongement) : *fin, allongement, *debut};
}

QString libelleAllongement(const PeriodeAllongee& periode) {
    // This uses the same test as the one that extended fin in calculeFinPeriodeEnCoursAllongee, so
    // a period built there shows a date only when its end was actually moved.
    if (periode.allongement > 0) return QStringLiteral("Allongement jusqu'au ") + formatDate(periode.fin);
    return QStringLiteral("Aucun allongement.");
}

QDate finPeriodeEnCoursAllongee() {
    const std::optional<PeriodeAllongee> periode = calculeFinPeriodeEnCoursAllongee();
    // Falls back to today in every case where calculeFinPeriodeEnCoursAllongee gives nullopt.
    return periode ? periode->fin : currentDate();
}

TTableauHeures heuresParEmploiEtType(const QString& mode, const QString& filtre, const QDate& debut,
                                     const QDate& fin) {
    // Value-initialised, so each slot that no query row fills stays 0.
    TTableauHeures heures{};
    const bool dated = isDatedMode(mode);
    // A closed file or an unknown mode returns the ten zeros before any query runs.
    if (!workFileIsOpen() || (!dated && mode != QLatin1String("contrats"))) return heures;

    // One pass for each of the two sums, grouped by job, rather than one pass per job.
    SqlStatement nonConventionnees(
        workFileContext().DB,
        QStringLiteral("SELECT c_emploi_id, SUM(c_nbre_heures) AS totalHeures FROM contrats JOIN "
                       "employeurs ON c_employeur_id = e_id WHERE (c_debut_contrat BETWEEN ?1 AND ?2) "
                       "AND %1 AND (c_emploi_id IN (1, 2, 3)) AND c_type = 2 AND e_conventionne = 0 "
                       "GROUP BY c_emploi_id")
            .arg(filtre));
    // This query always has the window placeholders, so it is bound to the window in "contrats"
    // mode as well.
    bindWindow(nonConventionnees, debut, fin);
    // Index emploi - 1 holds, for jobs 1 to 3, the teaching hours (c_type 2) with non-approved
    // employers (e_conventionne = 0). A job with no such contract keeps 0.
    std::array<int, 3> heuresNonConventionnees{};
    while (nonConventionnees.next()) {
        const int emploi = nonConventionnees.integer(0);
        // The range check keeps the array index within its three entries even if a row outside
        // 1..3 were returned.
        if (emploi >= 1 && emploi <= 3) heuresNonConventionnees[emploi - 1] = nonConventionnees.integer(1);
    }

    SqlStatement parType(
        workFileContext().DB,
        QStringLiteral("SELECT c_emploi_id, c_type, SUM(c_nbre_heures) AS totalHeures FROM "
                       "contrats WHERE %1%2 AND (c_emploi_id IN (1, 2, 3)) GROUP BY c_emploi_id, "
                       "c_type")
            .arg(dated ? QStringLiteral("(c_debut_contrat BETWEEN ?1 AND ?2) AND ") : QString(), filtre));
    // In "contrats" mode the SQL has no placeholders, so nothing is bound.
    if (dated) bindWindow(parType, debut, fin);
    while (parType.next()) {
        const int emploi = parType.integer(0);
        const int type = parType.integer(1);
        const int total = parType.integer(2);
        // Kinds outside 1..3, such as kind 4, and jobs outside 1..3 are skipped, so only slots 0
        // to 8 are written here.
        if (emploi < 1 || emploi > 3 || type < 1 || type > 3) continue;
        // Example: job 2 with kind 3 gives slot 3 x 1 + 2 = 5, and job 3 with kind 1 gives slot 6.
        const int slot = 3 * (emploi - 1) + (type - 1);
        // The teaching total loses the non-approved share of the same job. For example, 40
        // teaching hours, 15 of them with non-approved employers, store 25. In "contrats" mode the
        // total spans the whole file while the share still comes from the window.
        heures[slot] = type == 2 ? total - heuresNonConventionnees[emploi - 1] : total;
    }

    const QString secuSql = dated ? QStringLiteral("SELECT SUM(ss_incidence_heures) AS incidenceHeures FROM "
                                                   "securitesociale WHERE (ss_debut BETWEEN ?1 AND ?2)")
                                  : QStringLiteral("SELECT SUM(ss_incidence_heures) AS incidenceHeures FROM "
                                                   "securitesociale");
    SqlStatement secu(workFileContext().DB, secuSql);
    if (dated) bindWindow(secu, debut, fin);
    // Slot 9 is the summed ss_incidence_heures multiplied by heuresParJourSecu. An aggregate query
    // still returns its single row when nothing matches.
    heures[9] = (secu.next() ? secu.integer(0) : 0) * heuresParJourSecu;
    return heures;
}

int calculeAllongementEnJours(const QDate& debut, const QDate& fin) {
    if (!workFileIsOpen()) return 0;
    // The window is the one passed in, which is not necessarily the current period.
    // calculeFinPeriodeEnCoursAllongee passes the period's bounds.
    return integerOverWindow(QStringLiteral("SELECT SUM(ss_incidence_periode) AS allongementEnJours FROM "
                                            "securitesociale WHERE (ss_debut BETWEEN ?1 AND ?2);"),
                             debut, fin);
}

// Each group holds one employer's contracts that start in one calendar month. The group's pay is
// the gross pay less the a_pourcentage of the abattements row joined through c_abattement, and its
// days are the summed c_nbre_jours.
double excedentSalairesPlafondJournalier(const QString& filtre, const QDate& debut, const QDate& fin) {
    if (!workFileIsOpen()) return 0.0;
    SqlStatement groupes(
        workFileContext().DB,
        QStringLiteral(
            "SELECT a_pourcentage, strftime('%Y', c_debut_contrat) AS annee, strftime('%m', c_debut_contrat) "
            "AS mois, SUM(c_salaire_brut - (c_salaire_brut * a_pourcentage) / 100) AS salairesBrutsAbattus, "
            "SUM(c_nbre_jours) AS jours, e_raison_sociale FROM contrats JOIN abattements ON c_abattement = "
            "a_id JOIN employeurs ON c_employeur_id = e_id WHERE (c_debut_contrat BETWEEN ?1 AND ?2) AND %1 "
            "AND ((c_type = 2 AND e_conventionne = 1) OR c_type = 1 OR c_type = 3) AND (c_type <> 4) "
            "GROUP BY annee, mois, e_raison_sociale;")
            .arg(filtre.isEmpty() ? QStringLiteral("(c_effectue=1)") : filtre));
    bindWindow(groupes, debut, fin);
    double excedent = 0.0;
    while (groupes.next()) {
        // Column 3 is salairesBrutsAbattus and column 4 is jours, in the SELECT order.
        const double salaires = groupes.real(3);
        const int jours = groupes.integer(4);
        // A group without days has no daily wage to compare with the ceiling.
        if (jours <= 0) continue;
        // Example with the ceiling of 398.6: 5 days paid 2500 after abatement average 500 a day,
        // so 2500 - 5 x 398.6 = 507 is added. 5 days paid 1500 average 300 and add nothing. A
        // group exactly at the ceiling adds 0.
        if (salaires / jours >= plafondSalaireJournalier)
            excedent += salaires - jours * plafondSalaireJournalier;
    }
    // Returns 0.0 when no group reaches the ceiling or when no contract matches.
    return excedent;
}
