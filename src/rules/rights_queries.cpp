/*
 * Runs the shared reads of the open work file for the rights analyses and simulations, turning
 * rows into dates, hour rows and totals. Each query is assembled from fixed text fragments (the
 * done-state filter, the qualifying-kind condition and the employer join), with the dates bound as
 * ?1 and ?2. debutAnalyse gathers the period start, the job and the last qualifying end.
 * compteFenetreDroits takes such an end to choose the tier and its window, then counts the
 * qualifying rows inside it.
 */
#include "rules/rights_queries.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <cstdlib>

// Also the fallback of filtreSimulationContrats and the filter of choixProtocoleAnalyse.
const QString filtreContratsEffectues = QStringLiteral("(c_effectue=1)");

namespace {

// Kinds that count towards the hours: performances, training, and teaching with an approved employer.
const QString typesQualifiants =
    QStringLiteral(" AND ((c_type = 2 AND e_conventionne = 1) OR c_type = 1 OR c_type = 3) ");

// The leading " AND " requires a WHERE clause already written. Without qualifiants, only a space
// follows the filter.
QString conditionContrats(const QString& filtre, bool qualifiants) {
    return QStringLiteral(" AND ") + filtre + (qualifiants ? typesQualifiants : QStringLiteral(" "));
}

// Only the qualifying condition reads employer columns, so the join is added only then; the empty
// QString appends nothing.
QString jointureEmployeurs(bool qualifiants) {
    return qualifiants ? QStringLiteral(" JOIN employeurs ON c_employeur_id = e_id") : QString();
}

// The date of the first row; an empty text counts as no row when `videAbsent`, else as unreadable.
std::optional<QDate> dateLue(SqlStatement& requete, int colonne, bool videAbsent) {
    // With videAbsent, an empty text counts as no row; otherwise the text goes to dateSqlVersDate
    // as it is.
    if (!requete.next() || (videAbsent && requete.text(colonne).isEmpty())) return std::nullopt;
    return dateSqlVersDate(requete.text(colonne));
}

} // namespace

QString filtreSimulationContrats(int item) {
    // Any value other than 0 and 2 falls to the done filter.
    switch (item) {
    case 0:
        return QStringLiteral("((c_effectue=0) OR (c_effectue=1))");
    case 2:
        return QStringLiteral("(c_effectue=0)");
    default:
        return filtreContratsEffectues;
    }
}

std::optional<QDate> finDernierElementQualifiant(const QDate& debutPeriode, bool securiteSociale) {
    // The aliases debut and fin let one ORDER BY sort contracts and social-security periods
    // together once the UNION is added.
    QString sql = QStringLiteral("SELECT c_debut_contrat AS debut, c_fin_contrat AS fin FROM contrats JOIN "
                                 "employeurs ON c_employeur_id = e_id WHERE (c_debut_contrat >= ?1)") +
                  conditionContrats(filtreContratsEffectues, true);
    // The appended text has no leading space; it relies on the condition fragment ending with one.
    if (securiteSociale)
        sql += QStringLiteral("UNION SELECT ss_debut AS debut, ss_fin AS fin FROM securitesociale WHERE "
                              "(ss_debut >= ?1) ");
    sql += QStringLiteral("ORDER BY debut DESC, fin DESC LIMIT 1;");
    SqlStatement requete(workFileContext().DB, sql);
    requete.bind(1, dateVersSql(debutPeriode));
    // Column 1 holds the end; here an empty end is passed on rather than treated as absent.
    return dateLue(requete, 1, false);
}

std::optional<QDate> finDernierContratQualifiant(const QString& filtre, const QDate& debut,
                                                 const QDate& fin) {
    SqlStatement requete(
        workFileContext().DB,
        QStringLiteral("SELECT c_fin_contrat FROM contrats JOIN employeurs ON c_employeur_id "
                       "= e_id WHERE (c_debut_contrat BETWEEN ?1 AND ?2)") +
            conditionContrats(filtre, true) +
            QStringLiteral("ORDER BY c_debut_contrat DESC, c_fin_contrat DESC LIMIT 1;"));
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    return dateLue(requete, 0, true);
}

std::vector<LigneHeures> lignesHeuresQualifiantes(const QDate& debut, const QDate& fin,
                                                  bool securiteSociale) {
    QString sql =
        QStringLiteral("SELECT c_debut_contrat AS debut, c_nbre_heures AS heures, c_type AS type, 1 "
                       "AS flag FROM contrats JOIN employeurs ON c_employeur_id = e_id WHERE "
                       "(c_debut_contrat BETWEEN ?1 AND ?2)") +
        conditionContrats(filtreContratsEffectues, true);
    // Social-security hours are the incidence hours times heuresParJourSecu, spliced in as a
    // number. Their type column holds ss_id and their flag is 2 (contracts carry 1). UNION ALL
    // keeps identical rows, which the hour count needs.
    if (securiteSociale)
        sql += QStringLiteral("UNION ALL SELECT ss_debut AS debut, ss_incidence_heures * %1 AS heures, ss_id "
                              "AS type, 2 AS flag FROM securitesociale WHERE (ss_debut BETWEEN ?1 AND ?2 AND "
                              "(ss_incidence_heures > 0)) ")
                   .arg(heuresParJourSecu);
    // Newest first, the order in which the window's rows are counted.
    sql += QStringLiteral("ORDER BY debut DESC;");
    SqlStatement requete(workFileContext().DB, sql);
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    std::vector<LigneHeures> lignes;
    while (requete.next())
        lignes.push_back({dateSqlVersDate(requete.text(0)), requete.integer(1), requete.integer(2),
                          requete.integer(3) == 2});
    return lignes;
}

TotauxSalaires totauxSalaires(const QString& filtre, bool qualifiants, const QDate& debut, const QDate& fin,
                              bool securiteSociale) {
    // The abated gross takes a_pourcentage percent off each contract: 1000 gross at 10 gives 900.
    SqlStatement contrats(
        workFileContext().DB,
        QStringLiteral("SELECT SUM(c_nbre_jours), SUM(c_salaire_brut), SUM(c_salaire_brut - "
                       "(c_salaire_brut * a_pourcentage) / 100) FROM contrats JOIN "
                       "abattements ON c_abattement = a_id") +
            jointureEmployeurs(qualifiants) + QStringLiteral(" WHERE (c_debut_contrat BETWEEN ?1 AND ?2)") +
            conditionContrats(filtre, qualifiants));
    contrats.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    TotauxSalaires totaux;
    // One aggregate row; if next() yields none, the totals stay at zero.
    if (contrats.next()) totaux = {contrats.integer(0), contrats.real(1), contrats.real(2)};
    if (securiteSociale) {
        SqlStatement indemnites(workFileContext().DB,
                                QStringLiteral("SELECT SUM(ss_total_ij) FROM securitesociale WHERE "
                                               "(ss_debut BETWEEN ?1 AND ?2);"));
        indemnites.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
        const double total = indemnites.next() ? indemnites.real(0) : 0;
        // Benefits are added whole to both pays, with no abatement: 900 abated plus 200 of
        // benefits gives 1100.
        totaux.bruts += total;
        totaux.brutsAbattus += total;
    }
    return totaux;
}

int periodesGroupees(const QString& filtre, bool qualifiants, const QDate& debut, const QDate& fin) {
    // The span counts both ends. A contract from the 1st to the 5th gives 4 + 1 = 5 days and is
    // counted; one ending on the 4th is not.
    SqlStatement requete(workFileContext().DB,
                         QStringLiteral("SELECT COUNT(c_id) FROM contrats") +
                             jointureEmployeurs(qualifiants) +
                             QStringLiteral(" WHERE (((julianday(c_fin_contrat) - "
                                            "julianday(c_debut_contrat)) + 1) >= 5) AND "
                                            "(c_debut_contrat BETWEEN ?1 AND ?2)") +
                             conditionContrats(filtre, qualifiants));
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    return requete.next() ? requete.integer(0) : 0;
}

std::optional<QDate> dateNaissanceProfil() {
    try {
        // Only ConversionError is caught; any other exception passes through.
        return profilDateNaissance();
    } catch (const ConversionError&) {
        // Without a birth date the person counts as under 50.
        return std::nullopt;
    }
}

DebutAnalyse debutAnalyse(bool securiteSociale, const QString& emploiProfil) {
    DebutAnalyse d;
    d.debutPeriode = debutPeriodeEnCours();
    // The job comes from the done hours between the period start and today's date, not the
    // analysis end.
    d.emploi = emploiDesHeures(heuresParEmploiEtType(QStringLiteral("analyses"), filtreContratsEffectues,
                                                     d.debutPeriode, currentDate()),
                               emploiProfil);
    d.fin = finDernierElementQualifiant(d.debutPeriode, securiteSociale);
    return d;
}

FenetreDroits compteFenetreDroits(const QDate& debutPeriode, const QDate& fin,
                                  const std::array<int, 10>& paliers, bool securiteSociale,
                                  int plafondEnseignement, EtendueComptage etendue) {
    FenetreDroits f;
    // Without the option, the extension stays 0.
    if (securiteSociale) f.allongement = calculeAllongementEnJours(debutPeriode, fin);
    // abs keeps the elapsed days non-negative even when `fin` comes before the period start.
    f.joursEcoules = std::abs(int(debutPeriode.daysTo(fin)));
    f.palier = palierDesJours(paliers, f.allongement, f.joursEcoules);
    f.plafondFormation = plafondFormationPalier(f.palier.heures);
    f.debutFenetre = debutFenetrePalier(debutPeriode, fin, f.palier.jours);
    // Element 9 of the per-job-and-type hours is kept as the window's social-security hours.
    f.heuresSecuriteSocialeFenetre =
        heuresParEmploiEtType(QStringLiteral("analyses"), filtreContratsEffectues, f.debutFenetre, fin)[9];
    const std::vector<LigneHeures> lignes = lignesHeuresQualifiantes(f.debutFenetre, fin, securiteSociale);
    // FenetreEntiere counts every row and keeps W as the start. Otherwise the start is the row
    // where the count reached the tier, or W when it never did.
    if (etendue == EtendueComptage::FenetreEntiere) {
        f.comptage = compteHeuresFenetre(lignes, f.palier.heures, plafondEnseignement, f.plafondFormation);
        f.debutRetenu = f.debutFenetre;
    } else {
        f.comptage = compteHeures(lignes, f.palier.heures, plafondEnseignement, f.plafondFormation);
        f.debutRetenu = f.comptage.debutSeuil.value_or(f.debutFenetre);
    }
    return f;
}
