/*
 * Runs the rights analysis of the open work file under the 2007 rules and builds the text that
 * opened rights show. commenceAnalyse prepares the result and the period, and emploi2007 gives the
 * job's steps. compteFenetreDroits counts the hours in the window up to the threshold, and its
 * comptage decides between opened rights with an allowance and missing hours. remplitGrilles then
 * fills the period, hours and pay grids in both cases.
 */
#include "rules/analysis_2007.h"

#include "platform/clock.h"
#include "platform/french_format.h"
#include "rules/rights_lines.h"
#include "store/variables.h"

namespace {

using Issue = ResultatAnalyse2007::Issue;

// The period grid starts at the retained start of the window, not at the start of the rights
// period, and counts both of its ends.
void remplitGrilles(ResultatAnalyse2007& r, bool securiteSociale) {
    const QDate& debut = r.fenetre.debutRetenu;
    r.periode = {formatDate(debut), formatDate(r.fin), QString::number(debut.daysTo(r.fin) + 1),
                 QString::number(r.joursTravailles), QString::number(r.periodesGroupees)};
    const ComptageHeures& c = r.fenetre.comptage;
    r.heures =
        cellulesHeures(c.prestations, c.formationsRetenues, c.formationsRejetees, c.enseignementsRetenus,
                       c.enseignementsRejetes, securiteSociale ? r.fenetre.heuresSecuriteSocialeFenetre : 0);
    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
}

} // namespace

ResultatAnalyse2007 calculeAnalyseDroits2007(const EntreesAnalyse& entrees) {
    ResultatAnalyse2007 r;
    const bool secu = entrees.securiteSociale;
    const QDate aujourdhui = currentDate();
    // When the setup fails, the result is returned exactly as commenceAnalyse left it.
    if (!commenceAnalyse(r, secu, entrees.emploiProfil)) return r;
    const std::optional<Emploi2007> emploi = emploi2007(r.emploi);
    if (!emploi) {
        r.issue = Issue::SansBareme;
        r.texte = texteSansBaremeAnalyse(r.debutPeriode, r.emploi);
        videFigures(r);
        return r;
    }

    r.plafondEnseignement = plafondEnseignement(plafondsEnseignement2007, dateNaissanceProfil(), aujourdhui);
    // EtendueComptage::JusquAuSeuil counts only up to the threshold; debutRetenu and comptage then
    // describe the window in which it was reached.
    r.fenetre = compteFenetreDroits(r.debutPeriode, r.fin, emploi->paliers, secu, r.plafondEnseignement,
                                    EtendueComptage::JusquAuSeuil);
    const QDate& debut = r.fenetre.debutRetenu;
    // Pay, days and grouped periods are all taken over the same retained window, with
    // social-security contracts included only when asked for.
    const TotauxSalaires totaux = totauxSalaires(filtreContratsEffectues, true, debut, r.fin, secu);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    r.periodesGroupees = periodesGroupees(filtreContratsEffectues, true, debut, r.fin);
    const std::vector<EtapeTexteDroits> plafondMensuel =
        verifiePlafondHeuresMensuelles(QStringLiteral("analyses"), debut, r.fin);

    if (r.fenetre.comptage.debutSeuil) {
        r.issue = Issue::SeuilAtteint;
        // Pay above the daily cap is removed before the allowance is computed; the reduced amount
        // is also what the pay grid later shows.
        r.salairesBrutsAbattus -= excedentSalairesPlafondJournalier(QString(), debut, r.fin);
        r.allocation = calculeAllocation2007(*emploi, {r.fenetre.comptage.total, r.salairesBrutsAbattus,
                                                       r.salairesBrutsAbattus, r.fin, entrees.codePostal});
        r.texte = texteDroitsOuverts2007(r.debutPeriode, r.fenetre.comptage.total, debut, r.fin,
                                         r.allocation.differe, plafondMensuel);
        r.allocations = cellulesAllocations2007(r.allocation);
        r.nouvelleAllocation = formatMoney(r.allocation.allocationNette);
    } else {
        r.issue = Issue::SeuilManque;
        r.texte =
            texteHeuresManquantesAnalyse(r.debutPeriode, r.fenetre.palier.heures, r.fenetre.comptage.total,
                                         r.fenetre.debutFenetre, r.fin, plafondMensuel);
        r.allocationsMasquees = true;
    }
    // Called on both branches, so the grids are filled even when no allowance is shown.
    remplitGrilles(r, secu);
    return r;
}

// A positive deferral is announced as taken into account; zero or less is stated as a plain count
// of days.
EtapeTexteDroits ligneDiffere2007(double differe) {
    const QString jours = formatNumber(differe);
    return ligneAssedic(
        rightsTextBlack,
        differe > 0
            ? QStringLiteral("Votre différé d'indemnisation de %1 jour(s) sera pris en compte par l'état.")
                  .arg(jours)
            : QStringLiteral("Votre différé d'indemnisation est de %1 jours.").arg(jours));
}

std::vector<EtapeTexteDroits> texteDroitsOuverts2007(const QDate& debutPeriode, int heures,
                                                     const QDate& debutEffectif, const QDate& fin,
                                                     double differe,
                                                     const std::vector<EtapeTexteDroits>& plafondMensuel) {
    // The deferral line sits between the shared opening and the shared closing of the
    // opened-rights text.
    TexteDroits texte = debutDroitsOuvertsAnalyse(debutPeriode, heures, debutEffectif, fin, plafondMensuel);
    texte.push_back(ligneDiffere2007(differe));
    ajouteEtapes(texte, finDroitsOuvertsAnalyse());
    return texte;
}
