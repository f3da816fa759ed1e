/*
 * Builds the rights texts of the 2016 analysis from the shared analysis lines. The met-threshold
 * text puts the franchise lines between the shared opening and closing steps. The missed-threshold
 * text is the shared one unchanged. lignesFranchises2016 returns six lines in a fixed order, with
 * blank lines separating the paid-leave franchise, the salary franchise and the waiting period.
 */
#include "rules/analysis_2016.h"

#include "platform/french_format.h"
#include "rules/monthly_franchises.h"
#include "rules/rights_display.h"
#include "rules/rights_lines.h"

std::vector<EtapeTexteDroits> texteDroitsOuverts2016(const QDate& debutPeriode, int heures,
                                                     const QDate& debutEffectif, const QDate& fin,
                                                     const Franchises2016& franchises,
                                                     const std::vector<EtapeTexteDroits>& plafondMensuel) {
    const EtapeTexteDroits vide = ligneDirecte();
    // The steps keep this order in the text. auPlus is false here, so the paid-leave line carries
    // no "maximum".
    TexteDroits texte = debutDroitsOuvertsAnalyse(debutPeriode, heures, debutEffectif, fin, plafondMensuel);
    ajouteEtapes(texte, lignesFranchises2016(franchises, false));
    ajouteEtapes(texte, finDroitsOuvertsAnalyse());
    return texte;
}

std::vector<EtapeTexteDroits> texteHeuresManquantes2016(const QDate& debutPeriode, int heuresPalier,
                                                        int heuresComptees, const QDate& debutFenetre,
                                                        const QDate& fin,
                                                        const std::vector<EtapeTexteDroits>& plafondMensuel) {
    return texteHeuresManquantesAnalyse(debutPeriode, heuresPalier, heuresComptees, debutFenetre, fin,
                                        plafondMensuel);
}

std::vector<EtapeTexteDroits> lignesFranchises2016(const Franchises2016& franchises, bool auPlus) {
    const EtapeTexteDroits vide = ligneDirecte();
    // The list always has six entries. The spreading sentence is replaced by a blank when the
    // salary franchise is zero.
    return {
        ligneAssedic(
            rightsTextBlack,
            QStringLiteral("Votre franchise de Congés Payés est de %1 jour(s). Elle vous sera retenue à "
                           "raison de %2 jours %3par mois.")
                .arg(franchises.congesPayes)
                .arg(announcedPaidLeaveRate(franchises.congesPayes))
                .arg(auPlus ? QStringLiteral("maximum ") : QString())),
        vide,
        ligneAssedic(rightsTextBlack, QStringLiteral("Votre franchise d'indemnisation est de %1 jour(s).")
                                          .arg(formatNumber(franchises.salaires))),
        franchises.salaires > 0
            ? ligneAssedic(rightsTextBlack, QStringLiteral("Elle sera reparti sur les huit "
                                                           "premiers mois de la periode "
                                                           "d'indemnisation."))
            : vide,
        vide,
        ligneAssedic(rightsTextBlack, QStringLiteral("Votre délai d'attente sera de 7 jours au maximum.")),
    };
}

// The pension keeps its own cell. CSG, CRDS and Alsace-Moselle are summed into the levies cell.
QStringList cellulesAllocations2016(const Allocation2016& allocation) {
    return cellulesAllocations(allocation.allocationBrute, allocation.retraiteComplementaire,
                               allocation.csg + allocation.crds + allocation.alsaceMoselle,
                               allocation.allocationNette);
}
