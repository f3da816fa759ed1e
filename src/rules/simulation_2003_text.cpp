/*
 * Writes the texts of a 2003-protocol simulation as an ordered list of steps. One text is for
 * hours that reach the threshold: it gives the reexamination date, the wage totals and the
 * estimated daily allowance. The other is for missing hours. An attribute step changes the colour,
 * size or style used by the direct lines that follow it.
 */
#include "rules/analysis_2003.h"

#include "platform/french_format.h"
#include "rules/rights_lines.h"
#include "store/variables.h"

namespace {

// The text of formatNumber, then a space, then symboleEuro.
QString montant(double valeur) {
    return formatNumber(valeur) + u' ' + symboleEuro;
}

} // namespace

std::vector<EtapeTexteDroits> texteSimulationDroitsOuverts2003(const SimulationAtteinte2003& s) {
    // One blank step, reused for every empty line between paragraphs.
    const EtapeTexteDroits vide = ligneDirecte();
    const Allocation2003& a = s.allocation;
    // The reset step after the bold title keeps the colour (it is invalid) and the size (it is 0),
    // and sets an empty style, so it clears only the bold.
    TexteDroits texte{
        ligneAssedic(rightsTextGreen,
                     QStringLiteral("Vous aurez effectué suffisamment d'heures (%1) dans votre "
                                    "période de référence, pour prétendre à une réouverture de "
                                    "vos droits.")
                         .arg(s.heures)),
        vide,
        ligneAssedic(rightsTextBlack,
                     QStringLiteral("S'ils n'ont pas déjà expiré, la date de réexamen de vos "
                                    "droits pourra être fixée au %1 ou à leur expiration.")
                         .arg(formatDate(s.finContrats))),
        vide,
        attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
        ligneDirecte(QStringLiteral("État de votre situation au %1, en application du protocole d'accord du "
                                    "26/06/2003:")
                         .arg(formatDate(s.finSimulation))),
        vide,
        attributsAssedic(QColor(), 0, RichTextStyles()),
        ligneAssedic(rightsTextBlack,
                     QStringLiteral("Total des salaires bruts: %1.").arg(montant(s.salairesBruts))),
        ligneAssedic(
            rightsTextBlack,
            QStringLiteral("Total des salaires bruts après abattement: %1.").arg(montant(s.salairesRetenus))),
        ligneAssedic(rightsTextBlack, QStringLiteral("Estimation du Salaire de Référence Journalier: %1.")
                                          .arg(montant(a.salaireJournalierReference))),
        ligneAssedic(
            rightsTextBlack,
            QStringLiteral("Nombre de jours pris en compte pour calculer vos droits: %1.").arg(s.jours)),
    };
    // The grouped-periods line appears only when some periods were grouped.
    if (s.periodesGroupees != 0) texte.push_back(lignePeriodesGroupees(s.periodesGroupees));
    // The amounts are emphasised by size: gross at 10 points in bold, net in green at 12 points in
    // bold, and the deductions as regular black lines in between.
    ajouteEtapes(
        texte,
        {
            vide,
            attributsAssedic(rightsTextBlack, 10, RichTextStyle::Bold),
            ligneDirecte(QStringLiteral("Estimation du montant brut de votre allocation journalière: %1.")
                             .arg(montant(a.allocationBrute))),
            vide,
            ligneAssedic(rightsTextBlack, QStringLiteral("Retenue CSG/CRDS: %1.").arg(montant(a.csg))),
            ligneAssedic(rightsTextBlack, QStringLiteral("Retenue Retraite Complémentaire: %1.")
                                              .arg(montant(a.retraiteComplementaire))),
            vide,
            attributsAssedic(rightsTextGreen, 12, RichTextStyle::Bold),
            ligneDirecte(QStringLiteral("Estimation du montant net de votre allocation journalière: %1.")
                             .arg(montant(a.allocationNette))),
        });
    ajouteEtapes(texte, finSimulationDroitsOuverts());
    return texte;
}

std::vector<EtapeTexteDroits> texteSimulationHeuresManquantes2003(const QDate& debut, const QDate& fin,
                                                                  int heures, int joursReference,
                                                                  int periodesGroupees,
                                                                  bool fondTransitoire) {
    const EtapeTexteDroits vide = ligneDirecte();
    // The missing hours are seuilHeures2003 minus the hours done. Were the threshold 507, 450
    // hours done would leave 57 missing.
    TexteDroits texte{
        ligneAssedic(rightsTextRed,
                     QStringLiteral("Au %1, il vous manquera %2 heure(s) avant de pouvoir prétendre à "
                                    "une réouverture de vos droits.")
                         .arg(formatDate(fin))
                         .arg(seuilHeures2003 - heures)),
        vide,
    };
    // Under the transitional fund, the reference-period line is left out. The last date is debut
    // plus joursReference - 1, so both ends count: 365 days from 1 January end on 31 December.
    if (!fondTransitoire) {
        texte.push_back(
            ligneAssedic(rightsTextBlack, QStringLiteral("Votre période de référence étant de %1 jours, "
                                                         "les contrats réalisés jusqu'au %2 pourront "
                                                         "être pris en compte.")
                                              .arg(joursReference)
                                              .arg(formatDate(debut.addDays(joursReference - 1)))));
        texte.push_back(vide);
    }
    if (periodesGroupees != 0) texte.push_back(lignePeriodesGroupees(periodesGroupees));
    // A blank line always precedes the red line saying the allowance cannot be estimated.
    texte.push_back(vide);
    texte.push_back(
        ligneAssedic(rightsTextRed, QStringLiteral("Actuellement, l'estimation du montant journalier de "
                                                   "votre allocation ne peut être calculé.")));
    return texte;
}
