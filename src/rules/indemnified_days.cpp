#include "rules/indemnified_days.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/sqlite.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <algorithm>

namespace {

// The done contracts of the current period: starting between its start and today.
const char* const contratsEffectuesDeLaPeriode = "(c_debut_contrat BETWEEN ?1 AND ?2) AND (c_effectue=1)";

void bindPeriode(SqlStatement& query) {
    query.bind(1, dateVersSql(debutPeriodeEnCours())).bind(2, dateVersSql(currentDate()));
}

int joursDuMois(const QDate& date) {
    return date.daysInMonth();
}

bool memeMois(const QDate& a, const QDate& b) {
    return a.year() == b.year() && a.month() == b.month();
}

// The indemnifiable days of a month less the days of it outside the counted window. A month whose
// worked hours already take more days than the window holds adds nothing rather than taking days
// back from the other months.
int joursDansFenetre(int joursIndemnisables, int joursHorsFenetre) {
    return std::max(0, joursIndemnisables - joursHorsFenetre);
}

} // namespace

int joursNonIndemnisables(const QString& emploi, double heures) {
    if (emploi == libellesEmplois[0]) return int(floorExact(heures / 10 * 1.3));
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        return int(floorExact(heures / 8 * 1.4));
    return 0;
}

double heuresTravailleesDuMois(int mois, int annee) {
    if (!workFileIsOpen()) return 0.0;
    SqlStatement contrats(workFileContext().DB,
                          QStringLiteral("SELECT c_dates_travaillees, c_nbre_heures, c_nbre_jours "
                                         "FROM contrats WHERE %1 ORDER BY c_debut_contrat;")
                              .arg(QLatin1String(contratsEffectuesDeLaPeriode)));
    bindPeriode(contrats);
    double heures = 0.0;
    while (contrats.next()) {
        const int jours = contrats.integer(2);
        // A contract without days has no hours per day.
        if (jours <= 0) continue;
        const double heuresParJour = double(contrats.integer(1)) / jours;
        for (const auto& [jour, moisTravaille, anneeTravaillee] : decodeDatesTravaillees(contrats.text(0)))
            if (moisTravaille == mois && anneeTravaillee == annee) heures += heuresParJour;
    }
    return heures;
}

int joursIndemnisablesDuMois(int mois, int annee) {
    const QDate premier(annee, mois, 1);
    if (!premier.isValid()) return 0;
    const int nonIndemnisables = joursNonIndemnisables(profilEmploi(), heuresTravailleesDuMois(mois, annee));
    return std::max(0, joursDuMois(premier) - nonIndemnisables);
}

QDate debutDernierContratEffectue() {
    if (!workFileIsOpen()) return currentDate();
    SqlStatement dernier(workFileContext().DB,
                         QStringLiteral("SELECT c_debut_contrat AS dateDebut FROM contrats WHERE %1 "
                                        "ORDER BY dateDebut DESC LIMIT 1;")
                             .arg(QLatin1String(contratsEffectuesDeLaPeriode)));
    bindPeriode(dernier);
    if (!dernier.next() || dernier.text(0).isEmpty()) return currentDate();
    try {
        return dateSqlVersDate(dernier.text(0));
    } catch (const ConversionError&) {
        return currentDate();
    }
}

int joursIndemnisesDepuisDebutPeriode() {
    if (!workFileIsOpen()) return 0;
    const QDate debut = debutPeriodeEnCours();
    const QDate aujourdhui = currentDate();
    const int joursApresAujourdhui = joursDuMois(aujourdhui) - aujourdhui.day();

    SqlStatement compte(workFileContext().DB,
                        QStringLiteral("SELECT COUNT(*) AS compteur FROM contrats WHERE %1;")
                            .arg(QLatin1String(contratsEffectuesDeLaPeriode)));
    bindPeriode(compte);
    const int contrats = compte.next() ? compte.integer(0) : 0;
    const QDate dernierDebut = contrats >= 1 ? debutDernierContratEffectue() : aujourdhui;

    int total = 0;
    // First pass: the months in which a done contract starts or ends.
    SqlStatement moisContrats(
        workFileContext().DB,
        QStringLiteral("SELECT strftime('%m-%Y', c_debut_contrat) AS date FROM contrats "
                       "WHERE %1 UNION SELECT strftime('%m-%Y', c_fin_contrat) AS date "
                       "FROM contrats WHERE %1 GROUP BY date ORDER BY date;")
            .arg(QLatin1String(contratsEffectuesDeLaPeriode)));
    bindPeriode(moisContrats);
    while (moisContrats.next()) {
        const QString texte = moisContrats.text(0);
        const QDate mois(extraitChamp(QStringLiteral("-"), texte, 1).toInt(),
                         extraitChamp(QStringLiteral("-"), texte, 0).toInt(), 1);
        if (!mois.isValid()) continue;
        int horsFenetre = 0;
        if (memeMois(mois, debut)) horsFenetre = debut.day() - 1;
        if (memeMois(mois, aujourdhui)) horsFenetre = joursApresAujourdhui;
        total += joursDansFenetre(joursIndemnisablesDuMois(mois.month(), mois.year()), horsFenetre);
    }

    // Second pass: every month after the latest done contract's start up to today's month. A month of
    // the first pass that falls here (the end month of that contract, today's month) counts twice, as
    // the rights have always been counted.
    if (contrats >= 1) {
        const int moisEcoules =
            (12 * aujourdhui.year() + aujourdhui.month()) - (12 * dernierDebut.year() + dernierDebut.month());
        const QDate moisCourant(aujourdhui.year(), aujourdhui.month(), 1);
        for (int i = 0; i < moisEcoules; ++i) {
            const QDate mois = moisCourant.addMonths(-i);
            total += joursDansFenetre(joursIndemnisablesDuMois(mois.month(), mois.year()),
                                      i == 0 ? joursApresAujourdhui : 0);
        }
    }
    return total;
}

QDate dateFinDeDroits(const QDate& debutPeriode, const QDate& finPeriodeAllongee) {
    // The count of indemnified days reads the period month by month: only the older rights need it.
    if (debutPeriode >= debutDroitsJusquaFinDePeriode) return finPeriodeAllongee;
    return currentDate().addDays(joursDeDroits - joursIndemnisesDepuisDebutPeriode() - 1);
}

QDate dateFinDeDroits() {
    return dateFinDeDroits(debutPeriodeEnCours(), finPeriodeEnCoursAllongee());
}
