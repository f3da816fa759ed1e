/*
 * Computes the rights analysis of the open work file under the 2003 protocol, and the 2003 daily
 * allowance that the simulation shares. calculeAnalyseDroits2003 picks the job from the hours done
 * since the current period began and takes its reference days from joursReference2003.
 * finSeuil2003 then finds the contract end at which the uncapped hours reach seuilHeures2003. The
 * hours up to that date are capped, the pay is summed, and the text and grids are built. When the
 * capped total reaches the threshold, calculeAllocation2003 derives the daily wage and gross
 * allowance, and retenues2003 takes the deductions; otherwise the allowance grid is hidden.
 */
#include "rules/analysis_2003.h"

#include "platform/bounded_integer.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "rules/rights_lines.h"
#include "rules/rights_queries.h"
#include "rules/rounding.h"
#include "store/queries.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <algorithm>

namespace {

using Issue = ResultatAnalyse2003::Issue;

// The scale used by calculeAllocation2003 and retenues2003; the rates given in per cent are
// divided by 100 where they are used.
constexpr double diviseurHeuresJours = 52;
constexpr double diviseurJoursMinimum = 10;
constexpr double tauxSalaire = 19.5;
constexpr double partieFixe = 10.25;
constexpr double parHeure = 0.026;
constexpr double allocationMinimale = 28.86;
constexpr double allocationMaximale = 113.8;
constexpr double partMaximaleSalaire = 75;
constexpr double seuilRetraite = 30.45;
constexpr double seuilCsg = 41;
constexpr double tauxRetraite = 0.93;
constexpr double tauxCsg = 6.5;
constexpr double tauxAlsaceMoselle = 1.7;

// End of the done contract (any kind, uncapped hours) with which the running sum of hours since `debut`
// reaches 507, searched up to `finReference`; that last day when the sum never gets there, or when the
// end found is the start itself.
QDate finSeuil2003(const QDate& debut, const QDate& finReference) {
    // Only done contracts whose start lies between debut and finReference count. Ordering by start
    // date, then by id, fixes which contract crosses the threshold when two of them start on the
    // same day. The crossing contract's end may lie after finReference and is returned as it is.
    SqlStatement requete(workFileContext().DB,
                         QStringLiteral("SELECT c_fin_contrat, c_nbre_heures FROM contrats WHERE "
                                        "(c_debut_contrat BETWEEN ?1 AND ?2) AND (c_effectue=1) "
                                        "ORDER BY c_debut_contrat ASC, c_id ASC;"));
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(finReference));
    int somme = 0;
    while (requete.next()) {
        // Example: done contracts of 300 and then 250 hours give 300, then 550; that is at least
        // 507, so the second contract's end is returned.
        somme = boundedSum(somme, requete.integer(1));
        if (somme >= seuilHeures2003) {
            const QDate fin = dateSqlVersDate(requete.text(0));
            // A crossing contract that ends on the start day itself yields the last day of the
            // reference period instead.
            return fin == debut ? finReference : fin;
        }
    }
    return finReference;
}

} // namespace

// An exact comparison with the first three labels; any other text, the empty one included, gives
// 0, which calculeAnalyseDroits2003 takes as a job without a scale.
int joursReference2003(const QString& emploi) {
    if (emploi == libellesEmplois[0]) return 319;
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2]) return 304;
    return 0;
}

Allocation2003 calculeAllocation2003(int jours, double salaires, int heures, bool alsaceMoselle) {
    Allocation2003 a;
    // Example: 200 days, 520 hours and 19000 of pay give 200 - 520/52 = 190 retained days, above
    // the floor of 520/10 = 52, so the daily reference wage is 19000 / 190 = 100.
    a.joursRetenus = jours - roundToCents(heures / diviseurHeuresJours);
    // With few days worked the floor wins: 10 days and 520 hours give 10 - 10 = 0, raised to 52.
    a.joursRetenus = std::max(a.joursRetenus, roundToCents(heures / diviseurJoursMinimum));
    // Without a retained day there is no daily wage.
    a.salaireJournalierReference = a.joursRetenus > 0 ? roundToCents(salaires / a.joursRetenus) : 0;
    const double sjr = a.salaireJournalierReference;
    // With the example's wage of 100 and 520 hours: 19.5 + 10.25 + 13.52 = 43.27, which lies
    // within the minimum and the maximum and under 75 of the 100.
    double aj = roundToCents(sjr * tauxSalaire / 100 + partieFixe + heures * parHeure);
    aj = std::max(aj, allocationMinimale);
    aj = std::min(aj, allocationMaximale);
    // The 75 % cap comes after the minimum and can go below it: a wage of 20 gives 27.67, raised
    // to 28.86, then lowered to 15.
    aj = std::min(aj, roundToCents(sjr * partMaximaleSalaire / 100));
    a.allocationBrute = aj;
    retenues2003(a, alsaceMoselle);
    return a;
}

void retenues2003(Allocation2003& a, bool alsaceMoselle) {
    const double aj = a.allocationBrute;
    // The Alsace-Moselle amount is computed whenever it is asked for, even when the allowance is
    // too low for CSG; it is only withheld through the CSG.
    a.alsaceMoselle = alsaceMoselle ? roundToCents(aj * tauxAlsaceMoselle / 100) : 0;
    // Every deduction is reset first, so calling this again after allocationBrute changed keeps
    // none of the earlier amounts.
    a.retraiteComplementaire = 0;
    a.csg = 0;
    a.allocationNette = aj;
    // The pension applies from 30.45 inclusive, while the CSG needs strictly more than 41. The
    // pension is a share of the daily wage, not of the allowance: with a wage of 100 it is 0.93.
    if (aj >= seuilRetraite) {
        a.retraiteComplementaire = roundToCents(a.salaireJournalierReference * tauxRetraite / 100);
        a.allocationNette -= a.retraiteComplementaire;
    }
    if (aj > seuilCsg) {
        a.csg = roundToCents(aj * tauxCsg / 100) + a.alsaceMoselle;
        a.allocationNette -= a.csg;
    }
}

QStringList cellulesAllocations2003(const Allocation2003& allocation) {
    return cellulesAllocations(allocation.allocationBrute, allocation.retraiteComplementaire, allocation.csg,
                               allocation.allocationNette);
}

ResultatAnalyse2003 calculeAnalyseDroits2003(const EntreesAnalyse& entrees, int plafondFormation) {
    ResultatAnalyse2003 r;
    const QDate aujourdhui = currentDate();
    const QDate s = debutPeriodeEnCours();
    r.debutPeriode = s;
    // The job is chosen from the hours done up to today, before the end of the period is known.
    r.emploi = emploiDesHeures(
        heuresParEmploiEtType(QStringLiteral("analyses"), filtreContratsEffectues, s, aujourdhui),
        entrees.emploiProfil);
    r.annexe = annexeEmploi(r.emploi);
    r.joursReference = joursReference2003(r.emploi);
    // A job without reference days stops here, with the no-scale text and empty figures; issue
    // stays SansBareme.
    if (r.joursReference == 0) {
        r.texte = texteSansBaremeAnalyse(s, r.emploi);
        videFigures(r);
        return r;
    }
    // The reference period counts its first day: with R = 304 its last day is 303 days after S.
    const QDate finReference = s.addDays(r.joursReference - 1);
    r.fin = finSeuil2003(s, finReference);

    // The hours are counted again, only up to the date found, then capped.
    const TTableauHeures heures =
        heuresParEmploiEtType(QStringLiteral("analyses"), filtreContratsEffectues, s, r.fin);
    r.plafondEnseignement = plafondEnseignement(plafondsEnseignement2007, dateNaissanceProfil(), aujourdhui);
    r.heuresRetenues = plafonneHeures(heures, r.plafondEnseignement, plafondFormation);
    const HeuresPlafonnees& h = r.heuresRetenues;
    // Rejected training and teaching hours are left out of the total that decides the outcome.
    r.totalHeures = h.prestations + h.enseignements + h.formations;

    const TotauxSalaires totaux = totauxSalaires(filtreContratsEffectues, false, s, r.fin, false);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    r.periodesGroupees = periodesGroupees(filtreContratsEffectues, false, s, r.fin);

    r.texte = ligneAnnexe(r.annexe, r.emploi, false);
    r.texte.push_back(attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold));
    const QString debutTexte = formatDate(s);
    const EtapeTexteDroits vide = ligneDirecte();
    // The date was found with uncapped hours, but this test uses the capped total, so a period
    // that crossed 507 hours can still end here with hours missing.
    if (r.totalHeures < seuilHeures2003) {
        r.issue = Issue::SeuilManque;
        ajouteEtapes(
            r.texte,
            {
                ligneDirecte(QStringLiteral("Vos droits Assedic en cours démarrent le %1.").arg(debutTexte)),
                vide,
                ligneAssedic(rightsTextRed,
                             QStringLiteral("Il vous manque à ce jour %1 heure(s) avant de pouvoir "
                                            "prétendre à une réouverture de vos droits.")
                                 .arg(seuilHeures2003 - r.totalHeures)),
                vide,
                ligneAssedic(rightsTextBlack,
                             QStringLiteral("Votre période de référence étant de %1 jours, les "
                                            "contrats réalisés jusqu'au %2 pourront être pris en "
                                            "compte.")
                                 .arg(r.joursReference)
                                 .arg(formatDate(finReference))),
                vide,
                ligneAssedic(
                    rightsTextRed,
                    QStringLiteral("Actuellement, votre allocation journalière ne peut être calculée.")),
                attributsAssedic(QColor(), 8, RichTextStyles()),
            });
        r.allocationsMasquees = true;
    } else {
        r.issue = Issue::SeuilAtteint;
        // The allowance is computed from the abated pay, not the gross one, and Alsace-Moselle is
        // derived from the postal code.
        r.allocation = calculeAllocation2003(r.joursTravailles, r.salairesBrutsAbattus, r.totalHeures,
                                             codePostalAlsaceMoselle(entrees.codePostal));
        const QString finTexte = formatDate(r.fin);
        ajouteEtapes(
            r.texte,
            {
                ligneDirecte(QStringLiteral("Vos droits Assedic en cours démarrent le %1.").arg(debutTexte)),
                ligneDirecte(QStringLiteral("Votre période de référence se termine le %1.")
                                 .arg(formatDate(finReference))),
                vide,
                ligneDirecte(QStringLiteral("Recherche des heures effectuées sur la période du %1 au %2.")
                                 .arg(debutTexte, finTexte)),
                vide,
                attributsAssedic(QColor(), 0, RichTextStyles()),
                ligneAssedic(
                    rightsTextGreen,
                    QStringLiteral("Vous avez effectué suffisamment d'heures, au cours de cette période, "
                                   "pour prétendre à une réouverture de vos droits.")),
                ligneAssedic(rightsTextBlack,
                             QStringLiteral("S'ils n'ont pas déjà expiré, leur date de réexamen "
                                            "peut être fixée au %1 ou à leur expiration.")
                                 .arg(finTexte)),
                vide,
                attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
                ligneDirecte(
                    QStringLiteral("État de votre situation au %1, en application du protocole d'accord "
                                   "du 26/06/2003:")
                        .arg(finTexte)),
                vide,
                attributsAssedic(QColor(), 0, RichTextStyles()),
                ligneAssedic(rightsTextBlack,
                             QStringLiteral("Estimation du Salaire de Référence Journalier: %1 %2.")
                                 .arg(formatNumber(r.allocation.salaireJournalierReference), symboleEuro)),
                vide,
                attributsAssedic(rightsTextGreen, 10, RichTextStyle::Bold),
                ligneDirecte(QStringLiteral("Contactez votre ASSEDIC au 39 49 !")),
                attributsAssedic(QColor(), 8, RichTextStyles()),
            });
        r.allocations = cellulesAllocations2003(r.allocation);
    }

    // Social-security hours do not count here: their row shows none rather than an earlier result.
    r.periode = {debutTexte, formatDate(r.fin), QString::number(s.daysTo(r.fin) + 1),
                 QString::number(r.joursTravailles), QString::number(r.periodesGroupees)};
    r.heures = cellulesHeures(h.prestations, h.formations, h.formationsRejetees, h.enseignements,
                              h.enseignementsRejetes, 0);
    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
    return r;
}
