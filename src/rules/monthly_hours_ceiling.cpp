/*
 * Counts the hours of kind-1 contracts per calendar month over a date window, then turns months
 * above the ceiling into warning lines for the rights text. heuresPrestationsParMois runs two
 * queries on the open work file. The first sums, by month, the contracts whose start and end month
 * numbers agree. The second reads each contract whose month numbers differ and splits its hours
 * between its start month and the next. ajouteHeures merges both results into one tally. The mode,
 * job and date check is made before the tally is read and again before lines are built, so the
 * warning builder also works on any given tally.
 */
#include "rules/monthly_hours_ceiling.h"

#include "platform/clock.h"
#include "platform/sqlite.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <utility>

namespace {

// Binds the two window dates as stored-date texts to ?1 and ?2.
void bindWindow(SqlStatement& query, const QDate& debut, const QDate& fin) {
    query.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
}

// Linear search on year and month: matching hours are added to the existing entry, else a new
// entry is appended, so first-seen order is kept.
void ajouteHeures(std::vector<HeuresDuMois>& tally, int annee, int mois, int heures) {
    for (HeuresDuMois& entree : tally) {
        if (entree.annee == annee && entree.mois == mois) {
            entree.heures += heures;
            return;
        }
    }
    tally.push_back({annee, mois, heures});
}

// Items of a day-of-month list counted in the start month and in the next one: the start month takes
// every item up to the first one followed by a smaller number. Items that are not numbers are skipped.
std::pair<int, int> joursAvantEtApresChute(const QString& liste) {
    std::vector<int> jours;
    for (const QString& item : liste.split(u','))
        if (const std::optional<int> jour = parseUnsignedInteger(item.trimmed())) jours.push_back(*jour);
    // Counts items up to the first drop. For "3,5,30,1,2", avant stops at 3 because 1 < 30, giving
    // {3, 2}. A list with no drop gives {size, 0}, and an empty list gives {0, 0}.
    int avant = 0;
    while (avant < int(jours.size())) {
        ++avant;
        if (avant < int(jours.size()) && jours[avant] < jours[avant - 1]) break;
    }
    return {avant, int(jours.size()) - avant};
}

bool plafondMensuelVerifie(const QString& mode, const QString& emploi, const QDate& aujourdhui) {
    // All three conditions must hold: mode, one of the second or third job labels, and today no
    // later than finPlafondHeuresMensuelles.
    return (mode == QLatin1String("analyses") || mode == QLatin1String("simulation")) &&
           (emploi == libellesEmplois[1] || emploi == libellesEmplois[2]) &&
           aujourdhui <= finPlafondHeuresMensuelles;
}

} // namespace

std::vector<HeuresDuMois> heuresPrestationsParMois(const QDate& debut, const QDate& fin) {
    std::vector<HeuresDuMois> tally;
    if (!workFileIsOpen()) return tally;

    // Only month numbers are compared, not years. strftime yields text, which is read back with
    // toInt.
    SqlStatement unMois(
        workFileContext().DB,
        QStringLiteral("SELECT SUM(c_nbre_heures) AS totalHeures, strftime('%Y', c_debut_contrat) "
                       "AS annee, strftime('%m', c_debut_contrat) AS mois FROM contrats WHERE "
                       "((c_debut_contrat BETWEEN ?1 AND ?2) AND (strftime('%m', "
                       "c_debut_contrat) = strftime('%m', c_fin_contrat)) AND (c_type=1)) "
                       "GROUP BY annee, mois ORDER BY annee ASC, mois ASC;"));
    bindWindow(unMois, debut, fin);
    while (unMois.next())
        ajouteHeures(tally, unMois.text(1).toInt(), unMois.text(2).toInt(), unMois.integer(0));

    SqlStatement deuxMois(
        workFileContext().DB,
        QStringLiteral("SELECT c_debut_contrat, c_liste_dates, c_nbre_heures, c_nbre_jours, "
                       "strftime('%Y', c_debut_contrat) AS annee, strftime('%m', "
                       "c_debut_contrat) AS mois FROM contrats WHERE ((c_debut_contrat "
                       "BETWEEN ?1 AND ?2) AND (strftime('%m', c_debut_contrat) != "
                       "strftime('%m', c_fin_contrat)) AND (c_type=1)) ORDER BY "
                       "c_debut_contrat;"));
    bindWindow(deuxMois, debut, fin);
    while (deuxMois.next()) {
        const int jours = deuxMois.integer(3);
        // Without days the contract has no hours per day to spread.
        if (jours <= 0) continue;
        // Each day gets the same rounded share, so a split total can differ from the stored hours.
        // For example, 13 hours over 2 days gives 6.5, which rounds to 6, so 12 hours are counted
        // in all.
        const int heuresParJour = int(roundHalfToEven(double(deuxMois.integer(2)) / jours));
        const auto [avant, apres] = joursAvantEtApresChute(deuxMois.text(1));
        const int annee = deuxMois.text(4).toInt();
        const int mois = deuxMois.text(5).toInt();
        ajouteHeures(tally, annee, mois, avant * heuresParJour);
        // A contract starting in December puts its later days in January of the next year.
        if (mois == 12)
            ajouteHeures(tally, annee + 1, 1, apres * heuresParJour);
        else
            ajouteHeures(tally, annee, mois + 1, apres * heuresParJour);
    }
    return tally;
}

std::vector<LigneTexteDroits> avertissementsPlafondHeuresMensuelles(const QString& mode,
                                                                    const std::vector<HeuresDuMois>& tally,
                                                                    const QString& emploi,
                                                                    const QDate& aujourdhui) {
    std::vector<LigneTexteDroits> lignes;
    if (!plafondMensuelVerifie(mode, emploi, aujourdhui)) return lignes;

    const QColor bleu(0, 0, 255);
    for (const HeuresDuMois& entree : tally) {
        // Only hours strictly above 208 warn. Month numbers outside 1 to 12 are skipped because
        // they index moisMinuscules at mois - 1.
        if (entree.heures <= plafondHeuresMensuelles || entree.mois < 1 || entree.mois > 12) continue;
        // The heading is added once, before the first month over the ceiling.
        if (lignes.empty()) lignes.push_back({QStringLiteral("ATTENTION :"), bleu});
        lignes.push_back({QStringLiteral("En %1 %2, vous dépassez le plafond d'heures mensuelles (%3 heures "
                                         "au lieu de %4 heures).")
                              .arg(moisMinuscules[entree.mois - 1])
                              .arg(entree.annee)
                              .arg(entree.heures)
                              .arg(plafondHeuresMensuelles),
                          bleu});
    }
    if (!lignes.empty()) {
        lignes.push_back({QStringLiteral("Notez que ce plafond peut être élevé jusqu'à %1 heures mensuelles "
                                         "par dérogation.")
                              .arg(plafondHeuresMensuellesDerogation),
                          bleu});
        // A direct line with empty text, appended as it stands, ends the block with an empty line.
        lignes.push_back({QString(), QColor(), true});
    }
    return lignes;
}

std::vector<LigneTexteDroits> lignesPlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                            const QDate& fin) {
    if (!workFileIsOpen()) return {};
    const QString emploi = profilEmploi();
    const QDate aujourdhui = currentDate();
    // The month-by-month tally of a whole reference period is not read where no warning can come of it.
    if (!plafondMensuelVerifie(mode, emploi, aujourdhui)) return {};
    return avertissementsPlafondHeuresMensuelles(mode, heuresPrestationsParMois(debut, fin), emploi, aujourdhui);
}
