/*
 * Simulates the rights under the 2003 and 2007 rules for a date window. It gathers and caps the
 * window's hours, picks the job and its 2007 tier table, and takes the protocol from the end of
 * the last qualifying contract. From these it derives the threshold and both allowances out of the
 * window's salary totals. The result holds the figures and the display text together; an early
 * return leaves every later figure at its default.
 */
#include "rules/simulation_before_2016.h"

#include "platform/clock.h"
#include "platform/french_format.h"
#include "rules/rights_lines.h"
#include "rules/rights_queries.h"
#include "store/variables.h"

namespace {

using Issue = ResultatSimulationAvant2016::Issue;

constexpr int seuilPremierPalier = 507;

} // namespace

int seuilSimulation2007(const std::array<int, 10>& paliers, int allongement, int duree,
                        bool fondTransitoire) {
    // The first tier's day count, pushed out by the extension, decides whether the span still gets
    // the base threshold, and the transitional fund forces it for any span. With paliers[0] = 300
    // and allongement 20, a span of 320 days gives 507, while 321 days goes on to the tiers.
    if (duree <= paliers[0] + allongement || fondTransitoire) return seuilPremierPalier;
    // Tiers 2 to 5 hold their day limit at index 2n-2 and their hours at 2n-1, so tier 2 reads
    // paliers[2] and paliers[3]. The first tier whose limit holds the span wins, and past tier 5
    // the threshold is 0.
    for (int numero = 2; numero <= 5; ++numero)
        if (duree <= allongement + paliers[2 * numero - 2]) return paliers[2 * numero - 1];
    return 0;
}

ResultatSimulationAvant2016 calculeSimulationDroitsAvant2016(const EntreesSimulation& e) {
    ResultatSimulationAvant2016 r;
    r.effaceTexte = true;
    const QDate& s = e.debut;
    const QDate& u = e.fin;
    r.debutPeriode = debutPeriodeEnCours();
    const TTableauHeures heures = heuresParEmploiEtType(QStringLiteral("simulation"), e.filtre, s, u);
    // The extension lengthens the tier limits only when social-security hours are part of the
    // request; otherwise it stays 0.
    if (e.securiteSociale) r.allongement = calculeAllongementEnJours(s, u);
    r.plafondEnseignement =
        plafondEnseignement(plafondsEnseignement2007, dateNaissanceProfil(), currentDate());
    r.heuresRetenues = plafonneHeures(heures, r.plafondEnseignement, e.plafondFormation);
    const HeuresPlafonnees& h = r.heuresRetenues;
    r.heuresSecuriteSociale = e.securiteSociale ? heures[9] : 0;
    // NH adds only the capped hours, so rejected training and teaching hours never reach the
    // threshold test.
    r.totalHeures = h.prestations + h.enseignements + h.formations + r.heuresSecuriteSociale;
    if (r.totalHeures == 0) {
        r.texte = texteSansHeuresSimulation();
        return r;
    }

    // A job singled out by the hours is kept with its annexe; otherwise the profile's job is used
    // and the annexe stays empty.
    const std::optional<QString> emploiStrict = emploiStrictDesHeures(heures);
    r.emploi = emploiStrict.value_or(e.emploiProfil);
    r.annexe = emploiStrict ? annexeEmploi(r.emploi) : QString();
    const std::optional<Emploi2007> emploi = emploi2007(r.emploi);
    // Without a 2007 tier table neither a threshold nor an allowance can be had, so the figures
    // are cleared and only the line naming the job remains.
    if (!emploi) {
        r.issue = Issue::SansBareme;
        r.texte = {ligneSansBareme(r.emploi)};
        videFigures(r);
        return r;
    }

    r.finContrats = finDernierContratQualifiant(e.filtre, s, u).value_or(u);
    // Only an end falling under the 2003 protocol keeps the 2003 rules; any other answer, Aucun
    // included, falls to 2007.
    r.protocole = protocoleDeLaFin(r.finContrats) == Protocole::Protocole2003 ? Protocole::Protocole2003
                                                                              : Protocole::Protocole2007;
    const bool sous2007 = r.protocole == Protocole::Protocole2007;
    // The span counts both ends, so a one-day window has duree 1; under 2003 the fixed hour
    // threshold applies instead.
    r.seuil = sous2007 ? seuilSimulation2007(emploi->paliers, r.allongement, int(s.daysTo(u)) + 1,
                                             e.fondTransitoire)
                       : seuilHeures2003;

    const TotauxSalaires totaux = totauxSalaires(e.filtre, true, s, u, e.securiteSociale);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    r.periodesGroupees = periodesGroupees(e.filtre, true, s, u);
    r.salairesRetenus = r.salairesBrutsAbattus - excedentSalairesPlafondJournalier(e.filtre, s, u);
    // Both formulas need days worked; with none the two allowances keep their defaults.
    if (r.joursTravailles != 0) {
        r.allocation2003 = calculeAllocation2003(r.joursTravailles, r.salairesRetenus, r.totalHeures, false);
        r.allocation =
            calculeAllocation2007(*emploi, {r.totalHeures, r.salairesRetenus, r.salairesBrutsAbattus,
                                            r.finContrats, e.codePostal, sous2007 && e.fondTransitoire});
    }

    r.texte = ligneAnnexe(r.annexe, r.emploi, true);
    const std::vector<EtapeTexteDroits> plafondMensuel =
        sous2007 ? verifiePlafondHeuresMensuelles(QStringLiteral("simulation"), s, u) : TexteDroits();
    // A tier threshold of 0 is met by any positive total, which leads to the 425-day text.
    if (r.totalHeures >= r.seuil) {
        r.issue = Issue::SeuilAtteint;
        ajouteEtapes(r.texte, {attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
                               attributsAssedic(QColor(), 0, RichTextStyles())});
        if (sous2007) {
            ajouteEtapes(r.texte, texteSimulationDroitsOuverts2007(r, s, u, plafondMensuel));
            r.allocations = cellulesAllocations2007(r.allocation);
        } else {
            ajouteEtapes(r.texte, texteSimulationDroitsOuverts2003(
                                      {r.totalHeures, r.finContrats, u, r.salairesBruts, r.salairesRetenus,
                                       r.joursTravailles, r.periodesGroupees, r.allocation2003}));
            r.allocations = cellulesAllocations2003(r.allocation2003);
        }
        // The panel shows the 2007 allowance whatever the rules.
        r.nouvelleAllocation = formatMoney(r.allocation.allocationNette);
    } else {
        r.issue = Issue::SeuilManque;
        r.texte.push_back(attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold));
        ajouteEtapes(r.texte,
                     sous2007 ? texteSimulationHeuresManquantes(s, u, r.seuil, r.totalHeures,
                                                                r.periodesGroupees, plafondMensuel)
                              : texteSimulationHeuresManquantes2003(s, u, r.totalHeures, emploi->paliers[0],
                                                                    r.periodesGroupees, e.fondTransitoire));
        r.texte.push_back(attributsAssedic(QColor(), 8, RichTextStyles()));
        r.allocationsMasquees = true;
    }

    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
    r.heures = cellulesHeures(h.prestations, h.formations, h.formationsRejetees, h.enseignements,
                              h.enseignementsRejetes, r.heuresSecuriteSociale);
    // The period shown ends at E rather than at the window's end, counting both ends.
    r.periode = {formatDate(s), formatDate(r.finContrats), QString::number(s.daysTo(r.finContrats) + 1),
                 QString::number(r.joursTravailles), QString::number(r.periodesGroupees)};
    return r;
}

std::vector<EtapeTexteDroits>
texteSimulationDroitsOuverts2007(const ResultatSimulationAvant2016& r, const QDate& debut, const QDate& fin,
                                 const std::vector<EtapeTexteDroits>& plafondMensuel) {
    // A threshold of 0 or below means the span went past the last tier; it gets its own text and
    // no deferral line.
    if (r.seuil <= 0) return texteSimulation425Jours();
    TexteDroits texte = debutSimulationDroitsOuverts(debut, fin, r.debutPeriode, r.totalHeures, r.finContrats,
                                                     plafondMensuel);
    texte.push_back(ligneDiffere2007(r.allocation.differe));
    ajouteEtapes(texte, finSimulationDroitsOuverts());
    return texte;
}
