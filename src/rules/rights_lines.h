#pragma once

#include "rules/rights_queries.h"
#include "rules/rights_text.h"

#include <QDate>
#include <QString>
#include <vector>

// Lines of the rights text that the analyses and simulations of several protocols share.

using TexteDroits = std::vector<EtapeTexteDroits>;

// Appends the steps to the text.
void ajouteEtapes(TexteDroits& texte, const TexteDroits& etapes);

// "Vos droits en cours démarrent le dd/MM/yyyy."
QString ligneDebutDroits(const QDate& debutPeriode);

// An analysis's met threshold, up to the re-examination date and the empty line after it: the period
// start, the window searched from `debutEffectif` to `fin`, the monthly ceiling warnings, the hours
// counted.
TexteDroits debutDroitsOuvertsAnalyse(const QDate& debutPeriode, int heures, const QDate& debutEffectif,
                                      const QDate& fin, const TexteDroits& plafondMensuel);
// An analysis's met threshold from the empty line before the contact line on.
TexteDroits finDroitsOuvertsAnalyse();
// An analysis's missed threshold over the window from `debutFenetre` to `fin`.
TexteDroits texteHeuresManquantesAnalyse(const QDate& debutPeriode, int heuresPalier, int heuresComptees,
                                         const QDate& debutFenetre, const QDate& fin,
                                         const TexteDroits& plafondMensuel);
// The black bold line of an analysis without contract since the period start.
TexteDroits texteSansContrat();
// The black bold line of a simulation without hours in its window.
TexteDroits texteSansHeuresSimulation();
// Starts an analysis into its result: the period start and the job (debutPeriode, emploi) and the end
// date (fin); false, with the no-contract text set, when there is no end date.
template <class Resultat>
bool commenceAnalyse(Resultat& r, bool securiteSociale, const QString& emploiProfil) {
    const DebutAnalyse depart = debutAnalyse(securiteSociale, emploiProfil);
    r.debutPeriode = depart.debutPeriode;
    r.emploi = depart.emploi;
    if (!depart.fin) {
        r.texte = texteSansContrat();
        return false;
    }
    r.fin = *depart.fin;
    return true;
}
// An analysis for a job without tier table: the period start and the red line.
TexteDroits texteSansBaremeAnalyse(const QDate& debutPeriode, const QString& emploi);

// The teal annex line and the empty line after it, in the present ("dépendez", analyses) or the future
// ("dépendrez", simulations).
TexteDroits ligneAnnexe(const QString& annexe, const QString& emploi, bool futur);

// A simulation's met threshold, up to the re-examination date and the empty line after it: the window
// from `debut` to `fin`, a red warning when the current period `debutPeriode` starts after the window,
// the monthly ceiling warnings, the hours counted and the end date `finContrats`.
TexteDroits debutSimulationDroitsOuverts(const QDate& debut, const QDate& fin, const QDate& debutPeriode,
                                         int heures, const QDate& finContrats,
                                         const TexteDroits& plafondMensuel);
// A simulation's met threshold from the empty line before the contact line on.
TexteDroits finSimulationDroitsOuverts();
// A simulation whose threshold is 0: the red line on the 425 days.
TexteDroits texteSimulation425Jours();
// A simulation's missed threshold over the window from `debut` to `fin`: `seuil` hours needed, `heures`
// counted, and the blue line of the grouped periods when there are some.
TexteDroits texteSimulationHeuresManquantes(const QDate& debut, const QDate& fin, int seuil, int heures,
                                            int periodesGroupees, const TexteDroits& plafondMensuel);
// The blue line of the grouped periods.
EtapeTexteDroits lignePeriodesGroupees(int periodesGroupees);
