#include "rules/monthly_franchises.h"

#include "platform/clock.h"
#include "rules/indemnified_days.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int plafondFranchiseCongesPayes = 30;

// The day the current period's rights open: its start after its waiting days. Nothing when that day
// lies after the period's extended end: such a period retains no franchise.
std::optional<QDate> ouvertureDesDroits() {
    const QDate ouverture = debutPeriodeEnCours().addDays(attentePeriodeDepuisId(profilPeriodeEnCours()));
    const std::optional<PeriodeAllongee> periode = calculeFinPeriodeEnCoursAllongee();
    if (periode && ouverture > periode->fin) return std::nullopt;
    return ouverture;
}

// The schedule of the current period's franchise up to the declared month: what that month retains.
int retenueDuMoisDeclare(int total, int taux, const QDate& reference, const std::function<int(int)>& ajuste) {
    if (total <= 0 || !workFileIsOpen()) return 0;
    const std::optional<QDate> ouverture = ouvertureDesDroits();
    if (!ouverture) return 0;
    std::vector<int> joursIndemnisables;
    for (const QDate& mois : moisEcheancierFranchise(*ouverture, reference))
        joursIndemnisables.push_back(ajuste(joursIndemnisablesDuMois(mois.month(), mois.year())));
    const std::vector<int> retenues = echeancierFranchise(total, taux, joursIndemnisables);
    return retenues.empty() ? 0 : retenues.back();
}

} // namespace

int paidLeaveFranchiseDays(int daysWorked) {
    return std::min(plafondFranchiseCongesPayes, int(ceilExact(daysWorked / 24.0 * 2.5)));
}

int announcedPaidLeaveRate(int franchiseDays) {
    return franchiseDays >= 24 ? 3 : 2;
}

int tauxFranchiseCongesPayes(int total) {
    // Strictly above 24, while the analysis texts announce 3 a month from 24 on: each keeps its bound.
    return total > 24 ? 3 : 2;
}

int tauxFranchiseSalaires(int total) {
    return int(ceilExact(total / 8.0));
}

QDate dateReferenceActualisation(int indexMois) {
    const QDate aujourdhui = currentDate();
    return indexMois == 0 ? aujourdhui.addMonths(-1) : aujourdhui;
}

std::vector<QDate> moisEcheancierFranchise(const QDate& ouverture, const QDate& reference) {
    std::vector<QDate> mois;
    if (!ouverture.isValid() || !reference.isValid()) return mois;
    const QDate dernier(reference.year(), reference.month(), 1);
    for (QDate premier(ouverture.year(), ouverture.month(), 1); premier <= dernier;
         premier = premier.addMonths(1))
        mois.push_back(premier);
    return mois;
}

std::vector<int> echeancierFranchise(int total, int taux, const std::vector<int>& joursIndemnisables) {
    std::vector<int> retenues;
    int reste = total;
    int differe = 0;
    for (const int jours : joursIndemnisables) {
        int retenue = 0;
        if (reste > 0) {
            if (jours > 0) {
                // Deferred days already left `reste` when they were deferred and are taken from it again
                // here: the schedule ends early by that much, as the franchises have always been spread.
                if (taux + differe <= reste) {
                    retenue = taux + differe;
                    reste -= retenue;
                    differe = 0;
                } else if (taux <= reste) {
                    retenue = taux;
                    reste -= taux;
                } else {
                    retenue = reste;
                    reste = 0;
                    differe = 0;
                }
            } else if (reste >= taux) {
                reste -= taux;
                differe += taux;
            } else {
                reste = 0;
            }
        }
        retenues.push_back(retenue);
    }
    return retenues;
}

int franchiseCongesPayesDuMois(const QDate& reference) {
    const int total = congesPeriodeDepuisId(profilPeriodeEnCours());
    return retenueDuMoisDeclare(total, tauxFranchiseCongesPayes(total), reference,
                                [](int jours) { return jours; });
}

int franchiseSalairesDuMois(const QDate& reference) {
    const int total = franchiseSalairesPeriodeDepuisId(profilPeriodeEnCours());
    if (total <= 0) return 0;
    const int congesPayes = franchiseCongesPayesDuMois(reference);
    return retenueDuMoisDeclare(total, tauxFranchiseSalaires(total), reference,
                                [congesPayes](int jours) { return jours - congesPayes; });
}
