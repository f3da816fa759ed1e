/*
 * Runs a rights simulation between the input dates and fills a ResultatSimulation2016 with
 * figures, table cells and text steps. Hours are read from the work file by job and type and then
 * capped. They decide the job and its scale; the end of the last qualifying contract decides the
 * protocol; the protocol and duration decide the threshold. Wages and days worked feed the
 * allowance and the franchises, but only when some days were worked. Returns early when there are
 * no hours or the job has no scale, and the text then branches on whether the total reaches the
 * threshold.
 */
#include "rules/simulation_2016.h"

#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "rules/monthly_franchises.h"
#include "rules/rights_lines.h"
#include "rules/rights_queries.h"
#include "store/queries.h"
#include "store/variables.h"
#include "store/work_file_context.h"

namespace {

using Issue = ResultatSimulation2016::Issue;

constexpr int seuilPremierPalier = 507;
// Days of the first tier, then the day bounds of tiers 2 to 5 under each protocol.
constexpr int joursPremierPalier = 366;
// These bounds are compared with the simulated duration plus the extension to pick tiers 2 to 5.
constexpr std::array<int, 4> joursPaliers2007{335, 365, 395, 425};
constexpr std::array<int, 4> joursPaliers2016{395, 425, 455, 485};

// Sickness, maternity and paternity days of the social-security periods starting in the window.
int joursMaladie(const QDate& debut, const QDate& fin) {
    // Sums ss_incidence_heures over periods of type 2, 3 or 4 whose start lies between debut and
    // fin, both included. A period that starts before debut is left out entirely. When no row is
    // returned, the result is 0.
    SqlStatement requete(workFileContext().DB,
                         QStringLiteral("SELECT SUM(ss_incidence_heures) FROM securitesociale WHERE "
                                        "(ss_debut BETWEEN ?1 AND ?2) AND (ss_type_id = 2 OR "
                                        "ss_type_id = 3 OR ss_type_id = 4);"));
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    return requete.next() ? requete.integer(0) : 0;
}

} // namespace

// The 2003 protocol, a duration up to 366 days plus the extension, and the transitional fund all
// give 507. Otherwise, the first bound not exceeded picks the hours at paliers[3], [5], [7] or
// [9]. Under the 2016 protocol with no extension, 400 days exceed 395 but not 425, so the result
// is paliers[5]. Beyond the last bound, the result is 0.
int seuilSimulation2016(Protocole protocole, const std::array<int, 10>& paliers, int allongement, int duree,
                        bool fondTransitoire) {
    if (protocole == Protocole::Protocole2003) return seuilPremierPalier;
    if (duree <= joursPremierPalier + allongement || fondTransitoire) return seuilPremierPalier;
    const std::array<int, 4>& jours =
        protocole == Protocole::Protocole2007 ? joursPaliers2007 : joursPaliers2016;
    for (int palier = 0; palier < 4; ++palier)
        if (duree <= allongement + jours[palier]) return paliers[2 * palier + 3];
    return 0;
}

ResultatSimulation2016 calculeSimulationDroits2016(const EntreesSimulation& e) {
    ResultatSimulation2016 r;
    r.effaceTexte = true;
    const QDate& debut = e.debut;
    const QDate& fin = e.fin;
    r.debutPeriode = debutPeriodeEnCours();
    const TTableauHeures heures = heuresParEmploiEtType(QStringLiteral("simulation"), e.filtre, debut, fin);
    r.joursMaladie = joursMaladie(debut, fin);
    // The extension is computed only when social-security periods are included; otherwise it keeps
    // its default.
    if (e.securiteSociale) r.allongement = calculeAllongementEnJours(debut, fin);
    r.plafondEnseignement = plafondEnseignement2016(dateNaissanceProfil(), currentDate());
    r.heuresRetenues = plafonneHeures(heures, r.plafondEnseignement, e.plafondFormation);
    const HeuresPlafonnees& h = r.heuresRetenues;
    // Slot 9 holds the social-security hours, and they count only when e.securiteSociale is set.
    r.heuresSecuriteSociale = e.securiteSociale ? heures[9] : 0;
    r.totalHeures = h.prestations + h.enseignements + h.formations + r.heuresSecuriteSociale;
    // With nothing counted, only the no-hours text is set, and the job, threshold and figures keep
    // their defaults.
    if (r.totalHeures == 0) {
        r.texte = texteSansHeuresSimulation();
        return r;
    }

    // The job comes from the uncapped table, or from the profile's job on a tie.
    r.emploi = emploiDesHeures(heures, e.emploiProfil);
    r.annexe = annexeEmploi(r.emploi);
    const std::optional<Emploi2016> emploi = emploi2016(r.emploi);
    if (!emploi) {
        r.issue = Issue::SansBareme;
        r.texte = {ligneSansBareme(r.emploi)};
        videFigures(r);
        return r;
    }

    // The protocol follows the end of the last qualifying contract, or fin when none is found. The
    // duration counts both ends: 1 January to 31 December of a non-leap year gives 365.
    r.finContrats = finDernierContratQualifiant(e.filtre, debut, fin).value_or(fin);
    r.protocole = protocoleDeLaFin(r.finContrats);
    const int duree = int(debut.daysTo(fin)) + 1;
    r.seuil = seuilSimulation2016(r.protocole, emploi->paliers, r.allongement, duree, e.fondTransitoire);

    const TotauxSalaires totaux = totauxSalaires(e.filtre, true, debut, fin, e.securiteSociale);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    // Without worked days, the allowance and franchises keep their defaults, yet the branches
    // below still run.
    if (r.joursTravailles != 0) {
        r.allocation = calculeAllocation2016(*emploi,
                                             {r.salairesBruts, r.salairesBrutsAbattus, r.totalHeures,
                                              r.heuresSecuriteSociale, r.finContrats, e.codePostal},
                                             {duree, r.joursMaladie});
        r.franchises = franchises2016(r.joursTravailles, r.allocation, r.finContrats);
    }

    r.texte = ligneAnnexe(r.annexe, r.emploi, true);
    const std::vector<EtapeTexteDroits> plafondMensuel =
        verifiePlafondHeuresMensuelles(QStringLiteral("simulation"), debut, fin);
    if (r.totalHeures >= r.seuil) {
        r.issue = Issue::SeuilAtteint;
        r.texte.push_back(attributsAssedic(rightsTextBlack, 8, RichTextStyles()));
        ajouteEtapes(r.texte, texteSimulationDroitsOuverts2016(r, debut, fin, plafondMensuel));
        r.allocations = cellulesAllocations2016(r.allocation);
        r.nouvelleAllocation = formatMoney(r.allocation.allocationNette);
    } else {
        r.issue = Issue::SeuilManque;
        r.texte.push_back(attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold));
        ajouteEtapes(r.texte,
                     texteSimulationHeuresManquantes(debut, fin, r.seuil, r.totalHeures, 0, plafondMensuel));
        // Restores a regular style at 8 points. The colour stays as it was, because an invalid
        // colour leaves it unchanged.
        r.texte.push_back(attributsAssedic(QColor(), 8, RichTextStyles()));
        r.allocationsMasquees = true;
    }

    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
    r.heures = cellulesHeures(h.prestations, h.formations, h.formationsRejetees, h.enseignements,
                              h.enseignementsRejetes, r.heuresSecuriteSociale);
    // The last period cell is always "0".
    r.periode = {formatDate(debut), formatDate(fin), QString::number(duree),
                 QString::number(r.joursTravailles), QStringLiteral("0")};
    return r;
}

std::vector<EtapeTexteDroits>
texteSimulationDroitsOuverts2016(const ResultatSimulation2016& r, const QDate& debut, const QDate& fin,
                                 const std::vector<EtapeTexteDroits>& plafondMensuel) {
    // A threshold of 0 or less, which seuilSimulation2016 returns beyond the last tier bound,
    // gives the fixed 425-days text instead.
    if (r.seuil <= 0) return texteSimulation425Jours();
    TexteDroits texte = debutSimulationDroitsOuverts(debut, fin, r.debutPeriode, r.totalHeures, r.finContrats,
                                                     plafondMensuel);
    ajouteEtapes(texte, lignesFranchises2016(r.franchises, true));
    ajouteEtapes(texte, finSimulationDroitsOuverts());
    return texte;
}
