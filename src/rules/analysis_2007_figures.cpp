/*
 * Computes the 2007 allowance figures: the job's rates and tier table, the gross daily allowance
 * from the hours and the abated gross, its deductions and net, and the deferral in days.
 * calculeAllocation2007 builds parts B and A, combines them into a gross capped at the dated
 * ceiling, derives the daily reference wage, and only then calls retenues2007, because the pension
 * is a share of that wage. The deferral is computed last. cellulesAllocations2007 formats the
 * finished figures, with CSG/CRDS and the Alsace-Moselle contribution in one cell.
 */
#include "rules/analysis_2007.h"

#include "platform/french_format.h"
#include "rules/legal_rates.h"
#include "rules/rounding.h"
#include "store/variables.h"

#include <algorithm>

namespace {

// The daily amount parts A and B are shares of, and their hour base.
constexpr double montantJournalier = 31.36;
constexpr double heuresBase = 507;
// Part A takes the job's rate up to this gross and tauxSalairesAuDela above it. Part B likewise
// splits at seuilHeures between tauxHeures and tauxHeuresAuDela.
constexpr double seuilSalaires = 12000;
constexpr double tauxSalairesAuDela = 0.05;
constexpr double seuilHeures = 600;
constexpr double tauxHeures = 0.3;
constexpr double tauxHeuresAuDela = 0.1;
constexpr double tauxRetraiteComplementaire = 0.0093;
constexpr double tauxCsg = 0.062;
constexpr double tauxCrds = 0.005;
// Below this gross allowance nothing is withheld.
constexpr double seuilRetenues = 31.36;
constexpr double plafondFondTransitoire = 45;
constexpr double heuresMensuelles = 151.667;
constexpr double diviseurDiffere = 3;
constexpr double coefficientDiffere = 1.68;
constexpr double salaireJournalierMaximalDiffere = 350;
constexpr double joursDeduitsDiffere = 30;
// From this end date on, the deferral follows the pay above 1.68 minimum wages an hour.
const QDate debutDiffereSalaires{2014, 7, 1};

} // namespace

std::optional<Emploi2007> emploi2007(const QString& emploi) {
    // The first label gets rate 0.4, fixed part 21.95 and 10 hours a day. The second and third
    // labels share 0.5, 12.54 and 8 hours.
    if (emploi == libellesEmplois[0]) return Emploi2007{0.4, 21.95, 10, paliersArtistes2007};
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        return Emploi2007{0.5, 12.54, 8, paliersTechniciens2007};
    return std::nullopt;
}

Allocation2007 calculeAllocation2007(const Emploi2007& emploi, const AssietteAllocation2007& assiette) {
    Allocation2007 a;
    const double nh = assiette.heures;
    const double ga = assiette.salaires;
    // Only the hours above 600 take the lower rate: 700 hours give 0.3 × 600 + 0.1 × 100 = 190.
    a.partieB = nh <= seuilHeures ? tauxHeures * nh
                                  : tauxHeures * seuilHeures + tauxHeuresAuDela * (nh - seuilHeures);
    // At rate 0.5, a gross of 15000 gives 0.5 × 12000 + 0.05 × 3000 = 6150.
    a.partieA = ga <= seuilSalaires
                    ? emploi.tauxSalaires * ga
                    : emploi.tauxSalaires * seuilSalaires + tauxSalairesAuDela * (ga - seuilSalaires);
    const double smic = smicHoraireALaDate(assiette.fin);
    // Part A is divided by 507 hours of the hourly minimum wage at E, and part B by 507 hours. The
    // sum is rounded to cents before either cap.
    double aj = roundToCents(montantJournalier * a.partieA / (heuresBase * smic) +
                             montantJournalier * a.partieB / heuresBase + emploi.partieC);
    if (assiette.plafondFondTransitoire) aj = std::min(aj, plafondFondTransitoire);
    aj = std::min(aj, plafondAllocationJournaliereALaDate(assiette.fin));
    a.allocationBrute = aj;

    // Without hours the wage has no days to spread over.
    a.salaireJournalierReference = nh > 0 ? ga / (nh / emploi.heuresParJour) : 0;
    // The reference wage must already be set here, since retenues2007 takes the pension from it.
    retenues2007(a, assiette.fin, assiette.codePostal);

    const double smicMensuel = roundToCents(heuresMensuelles * smic);
    const double sjr = a.salaireJournalierReference;
    double differe = 0;
    // Before 1 July 2014 the deferral is (deferral gross / monthly minimum wage) × (SJR / (3 ×
    // hourly minimum wage)). From then on it is the gross above 1.68 hourly minimum wages per hour
    // worked, divided by SJR capped at 350. Without a reference wage the deferral stays 0.
    if (assiette.fin < debutDiffereSalaires)
        differe = roundHalfAwayFromZero((assiette.salairesDiffere / smicMensuel) *
                                        (sjr / (diviseurDiffere * smic)));
    else if (sjr > 0)
        differe = roundHalfAwayFromZero((assiette.salairesDiffere - coefficientDiffere * smic * nh) /
                                        std::min(sjr, salaireJournalierMaximalDiffere));
    // 30 days are deducted and the result floors at zero: a raw 42 gives 12, a raw 20 gives 0.
    a.differe = std::max(differe - joursDeduitsDiffere, 0.0);
    return a;
}

// The three deductions are reset first, so a reused allocation keeps none from an earlier call.
void retenues2007(Allocation2007& a, const QDate& fin, const QString& codePostal) {
    const double aj = a.allocationBrute;
    double net = aj;
    a.retraiteComplementaire = 0;
    a.csgCrds = 0;
    a.alsaceMoselle = 0;
    // The pension is 0.93% of SJR. CSG and CRDS sit inside this branch, so they need both a gross
    // of at least 31.36 and a gross above the dated threshold. Each is rounded apart: a gross of
    // 50 gives 3.10 + 0.25 = 3.35.
    if (aj >= seuilRetenues) {
        a.retraiteComplementaire = roundToCents(tauxRetraiteComplementaire * a.salaireJournalierReference);
        net -= a.retraiteComplementaire;
        if (aj > seuilCsgCrdsALaDate(fin)) {
            a.csgCrds = roundToCents(tauxCsg * aj) + roundToCents(tauxCrds * aj);
            net -= a.csgCrds;
        }
    }
    // This contribution ignores the 31.36 threshold. Its dated rate is a percentage, hence the
    // division by 100.
    if (codePostalAlsaceMoselle(codePostal)) {
        a.alsaceMoselle = roundToCents(tauxAlsaceMoselleALaDate(fin) / 100 * aj);
        net -= a.alsaceMoselle;
    }
    a.allocationNette = net;
}

QStringList cellulesAllocations2007(const Allocation2007& allocation) {
    return cellulesAllocations(allocation.allocationBrute, allocation.retraiteComplementaire,
                               allocation.csgCrds + allocation.alsaceMoselle, allocation.allocationNette);
}
