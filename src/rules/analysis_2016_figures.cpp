/*
 * Computes the 2016 figures: the job's rates and tier table, the year correction for
 * social-security hours, the gross allowance from three parts, its deductions and net, and the two
 * franchises. calculeAllocation2016 sets salaireReference and salaireJournalierReference, which
 * franchises2016 reads afterwards, so the franchises must come from a finished allocation. Most
 * cent roundings here are half to even. Exceptions are the Alsace-Moselle contribution and the
 * minimum wages of the franchises, which use roundToCents.
 */
#include "rules/analysis_2016.h"

#include "rules/legal_rates.h"
#include "rules/monthly_franchises.h"
#include "rules/rounding.h"
#include "store/variables.h"

#include <algorithm>

namespace {

// The daily amount every part of the allowance is a share of.
constexpr double montantJournalier = 31.36;
constexpr double diviseurSalaires = 5000;
constexpr double tauxSalairesAuDela = 0.05;
constexpr double diviseurHeures = 507;
constexpr double tauxHeures = 0.26;
constexpr double tauxHeuresAuDela = 0.08;
constexpr double tauxRetraiteComplementaire = 0.0093;
constexpr double abattementAssiette = 0.0175;
constexpr double tauxCsg = 0.062;
constexpr double tauxCrds = 0.005;
constexpr double allocationNetteMinimale = 31.36;
constexpr double heuresMensuelles = 151.67;
constexpr double heuresSmicJournalier = 5;
constexpr double diviseurFranchiseSalaires = 3;
constexpr double joursDeduitsFranchiseSalaires = 27;
// From this end date on, the reference salary is the gross before abatement.
const QDate debutSalairesNonAbattus{2017, 7, 1};

} // namespace

std::optional<Emploi2016> emploi2016(const QString& emploi) {
    // The first label gets S 13700, rate 0.36, H 690, c 0.7, minimum 44 and 10 hours a day. The
    // second and third labels share 14400, 0.42, 720, 0.4, 38 and 8.
    if (emploi == libellesEmplois[0]) return Emploi2016{13700, 0.36, 690, 0.7, 44, 10, paliersArtistes2016};
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        return Emploi2016{14400, 0.42, 720, 0.4, 38, 8, paliersTechniciens2016};
    return std::nullopt;
}

CorrectionSalaire2016 correctionAnnee2016(int heuresSecuriteSociale) {
    // The days off are the social-security hours per heuresParJourSecu, rounded up, so a part day
    // counts whole.
    return {joursParAn, int(ceilExact(heuresSecuriteSociale / double(heuresParJourSecu)))};
}

Allocation2016 calculeAllocation2016(const Emploi2016& emploi, const AssietteAllocation2016& assiette,
                                     const CorrectionSalaire2016& correction) {
    Allocation2016 a;
    // The comparison includes 1 July 2017 itself in the plain-gross rule.
    double sr =
        assiette.fin >= debutSalairesNonAbattus ? assiette.salairesBruts : assiette.salairesBrutsAbattus;
    // A span without a day left has no salary to bring back to the span.
    if (correction.joursArret > 0 && correction.joursArret < correction.jours)
        sr = sr / (correction.jours - correction.joursArret) * correction.jours;
    a.salaireReference = sr;

    // For the first label, an SR of 10000 gives 31.36 × 0.36 × 10000 / 5000 = 22.5792. Above S,
    // only the excess takes 5%.
    a.partieA = sr <= emploi.seuilSalaires ? montantJournalier * (emploi.tauxSalaires * sr) / diviseurSalaires
                                           : montantJournalier *
                                                 (emploi.tauxSalaires * emploi.seuilSalaires +
                                                  tauxSalairesAuDela * (sr - emploi.seuilSalaires)) /
                                                 diviseurSalaires;
    const double nh = assiette.heures;
    // 507 hours give 31.36 × 0.26 × 507 / 507 = 8.1536. Above H, the excess takes 0.08.
    a.partieB = nh <= emploi.seuilHeures
                    ? montantJournalier * tauxHeures * nh / diviseurHeures
                    : montantJournalier *
                          (tauxHeures * emploi.seuilHeures + tauxHeuresAuDela * (nh - emploi.seuilHeures)) /
                          diviseurHeures;
    a.partieC = montantJournalier * emploi.coefficientFixe;

    // The floor is applied before the dated ceiling, so the ceiling has the last word. The three
    // example parts, 22.5792 + 8.1536 + 21.952, sum to 52.6848, which rounds to 52.68.
    double aj = roundToCentsHalfToEven(a.partieA + a.partieB + a.partieC);
    aj = std::max(aj, emploi.allocationMinimale);
    aj = std::min(aj, plafondAllocationJournaliereALaDate(assiette.fin));
    a.allocationBrute = aj;

    // The worked days are the hours per job day, rounded up. Zero hours give no days and an SJR of
    // 0.
    const double joursTravailles = emploi.heuresParJour > 0 ? ceilExact(nh / emploi.heuresParJour) : 0;
    a.salaireJournalierReference = joursTravailles > 0 ? roundToCentsHalfToEven(sr / joursTravailles) : 0;
    a.retraiteComplementaire =
        roundToCentsHalfToEven(tauxRetraiteComplementaire * a.salaireJournalierReference);
    // Only the pension is held to the 31.36 floor. CSG, CRDS and Alsace-Moselle come off
    // afterwards and can take the net below it.
    double net = std::max(aj - a.retraiteComplementaire, allocationNetteMinimale);

    // The levies' base is the gross less 1.75% of it. From 52.68, 0.92 is abated, leaving 51.76,
    // which gives a CSG of 3.21 (above the threshold) and a CRDS of 0.26. CRDS is always taken.
    const double assiettePrelevements = aj - roundToCentsHalfToEven(abattementAssiette * aj);
    a.csg =
        aj > seuilCsgCrdsALaDate(assiette.fin) ? roundToCentsHalfToEven(tauxCsg * assiettePrelevements) : 0;
    a.crds = roundToCentsHalfToEven(tauxCrds * assiettePrelevements);
    net = net - a.csg - a.crds;

    if (codePostalAlsaceMoselle(assiette.codePostal)) {
        a.alsaceMoselle = roundToCents(tauxAlsaceMoselleALaDate(assiette.fin) / 100 * aj);
        net -= a.alsaceMoselle;
    }
    a.allocationNette = net;
    return a;
}

Franchises2016 franchises2016(int joursTravailles, const Allocation2016& allocation, const QDate& fin) {
    Franchises2016 f;
    // The paid-leave franchise depends only on the days worked.
    f.congesPayes = paidLeaveFranchiseDays(joursTravailles);
    const double smic = smicHoraireALaDate(fin);
    // The monthly minimum wage is 151.67 hours and the daily one 5 hours, each rounded to cents.
    // The product of the two ratios is rounded to whole days, less 27, and floored at zero.
    const double smicMensuel = roundToCents(heuresMensuelles * smic);
    const double smicJournalier = roundToCents(heuresSmicJournalier * smic);
    const double produit =
        (allocation.salaireReference / smicMensuel) *
        (allocation.salaireJournalierReference / (diviseurFranchiseSalaires * smicJournalier));
    f.salaires = std::max(roundHalfAwayFromZero(produit, 0) - joursDeduitsFranchiseSalaires, 0.0);
    return f;
}
