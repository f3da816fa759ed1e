/*
 * Runs the 2016 rights analysis. calculeAnalyseDroits2016 starts through commenceAnalyse and looks
 * up the job's figures, stopping through sansBareme when there are none. It then counts the whole
 * window, sums the salaries over it, and branches on whether the count met the threshold: a met
 * threshold gets the allowance, the franchises and the rights text, a missed one gets the
 * missing-hours text. remplitGrilles runs last on both branches and reads the fields set before
 * it.
 */
#include "rules/analysis_2016.h"

#include "rules/rights_display.h"
#include "rules/rights_lines.h"
#include "rules/rights_queries.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/variables.h"

#include <cstdlib>

namespace {

void remplitGrilles(ResultatAnalyse2016& r, bool securiteSociale) {
    // Days are counted inclusively, so a window from 1 to 10 January shows 10. The last cell is a
    // fixed "0".
    r.periode = {formatDate(r.debutFenetre), formatDate(r.fin),
                 QString::number(r.debutFenetre.daysTo(r.fin) + 1), QString::number(r.joursTravailles),
                 QStringLiteral("0")};
    const ComptageHeures2016& c = r.comptage;
    // The social-security hours cell reads 0 unless the option is on.
    r.heures =
        cellulesHeures(c.prestations, c.formationsRetenues, c.formationsRejetees, c.enseignementsRetenus,
                       c.enseignementsRejetes, securiteSociale ? r.heuresSecuriteSocialeFenetre : 0);
    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
}

void sansBareme(ResultatAnalyse2016& r) {
    r.issue = ResultatAnalyse2016::Issue::SansBareme;
    r.texte = texteSansBaremeAnalyse(r.debutPeriode, r.emploi);
    // Figures of an earlier analysis would read as this one's.
    videFigures(r);
}

} // namespace

ResultatAnalyse2016 calculeAnalyseDroits2016(const EntreesAnalyse2016& entrees) {
    ResultatAnalyse2016 r;
    const bool secu = entrees.securiteSociale;
    const QDate aujourdhui = currentDate();
    // On failure r is returned as commenceAnalyse left it. The steps below rely on r.emploi,
    // r.debutPeriode and r.fin as it leaves them.
    if (!commenceAnalyse(r, secu, entrees.emploiProfil)) return r;
    const std::optional<Emploi2016> emploi = emploi2016(r.emploi);
    if (!emploi) {
        sansBareme(r);
        return r;
    }

    // The teaching cap depends on the profile's birth date on today's date, not on the end date.
    r.plafondEnseignement = plafondEnseignement2016(dateNaissanceProfil(), aujourdhui);
    // The allowance is that of the whole reference period, not of its last contracts up to the
    // threshold: the upper bands of the formula only make sense for a whole period.
    const FenetreDroits fenetre = compteFenetreDroits(r.debutPeriode, r.fin, emploi->paliers, secu,
                                                      r.plafondEnseignement, EtendueComptage::FenetreEntiere);
    // The window's extension, tier, training cap, start W and counting are copied into the result
    // for the grids and texts.
    r.allongement = fenetre.allongement;
    r.joursEcoules = fenetre.joursEcoules;
    r.palier = fenetre.palier;
    r.plafondFormation = fenetre.plafondFormation;
    r.debutFenetre = fenetre.debutFenetre;
    r.heuresSecuriteSocialeFenetre = fenetre.heuresSecuriteSocialeFenetre;
    r.comptage = fenetre.comptage;
    // Salaries and days worked are summed from W, not from the period start, so they cover the
    // same span as the counted hours.
    const TotauxSalaires totaux = totauxSalaires(filtreContratsEffectues, true, r.debutFenetre, r.fin, secu);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    // The monthly ceiling warnings of the same window go into whichever text is built.
    const std::vector<EtapeTexteDroits> plafondMensuel =
        verifiePlafondHeuresMensuelles(QStringLiteral("analyses"), r.debutFenetre, r.fin);

    // A set debutSeuil marks the row at which the count met the threshold. The allowance takes
    // every hour counted, with the social-security share passed for the annual correction.
    if (r.comptage.debutSeuil) {
        r.issue = ResultatAnalyse2016::Issue::SeuilAtteint;
        r.allocation =
            calculeAllocation2016(*emploi, {r.salairesBruts, r.salairesBrutsAbattus, r.comptage.total,
                                            r.comptage.securiteSociale, r.fin, entrees.codePostal});
        // The franchises read the reference salaries of the allowance just computed, so this call
        // must follow it.
        r.franchises = franchises2016(r.joursTravailles, r.allocation, r.fin);
        r.texte = texteDroitsOuverts2016(r.debutPeriode, r.comptage.total, r.debutFenetre, r.fin,
                                         r.franchises, plafondMensuel);
        r.allocations = cellulesAllocations2016(r.allocation);
        r.nouvelleAllocation = formatMoney(r.allocation.allocationNette);
    } else {
        r.issue = ResultatAnalyse2016::Issue::SeuilManque;
        r.texte = texteHeuresManquantes2016(r.debutPeriode, r.palier.heures, r.comptage.total, r.debutFenetre,
                                            r.fin, plafondMensuel);
        // No allowance is computed on this branch, so r.allocation and r.franchises keep their
        // defaults.
        r.allocationsMasquees = true;
    }
    remplitGrilles(r, secu);
    return r;
}
