/*
 * Turns hour counts and allowance amounts into the cells of the rights page's grids, builds the
 * red no-tier-table line, and blanks a display's figures. The cell lists come back in a fixed
 * order that must stay in step with the grid rows.
 */
#include "rules/rights_display.h"

#include "platform/french_format.h"

QString heuresTexte(int heures) {
    return formatHours(heures);
}

QStringList cellulesHeures(int prestations, int formationsRetenues, int formationsRejetees,
                           int enseignementsRetenus, int enseignementsRejetes, int securiteSociale) {
    // Rejected hours appear twice, inside the kept-plus-rejected row and again as a "- " row, and
    // only the kept hours reach the last row. Example: 10 training hours kept and 4 rejected give
    // cells for 14 and "- 4", and 10 go into the total.
    return {heuresTexte(prestations),
            heuresTexte(formationsRetenues + formationsRejetees),
            QStringLiteral("- ") + heuresTexte(formationsRejetees),
            heuresTexte(enseignementsRetenus + enseignementsRejetes),
            QStringLiteral("- ") + heuresTexte(enseignementsRejetes),
            heuresTexte(securiteSociale),
            heuresTexte(prestations + formationsRetenues + enseignementsRetenus + securiteSociale)};
}

QStringList cellulesAllocations(double brute, double retraite, double prelevements, double nette) {
    return {formatMoney(brute), QStringLiteral("- ") + formatMoney(retraite), formatMoney(brute - retraite),
            QStringLiteral("- ") + formatMoney(prelevements), formatMoney(nette)};
}

EtapeTexteDroits ligneSansBareme(const QString& emploi) {
    return ligneAssedic(rightsTextRed, QStringLiteral("Aucun barème ne s'applique à l'emploi « %1 » : votre "
                                                      "allocation journalière ne peut être calculée.")
                                           .arg(emploi));
}

// The hours list gets seven empty cells, as many as cellulesHeures returns, so every row is
// blanked rather than left holding an earlier result.
void videFigures(AffichageDroits& affichage) {
    affichage.periode = QStringList(5, QString());
    affichage.heures = QStringList(7, QString());
    affichage.montants = QStringList(2, QString());
    affichage.allocations.clear();
    affichage.allocationsMasquees = true;
}
