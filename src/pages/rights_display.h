#pragma once

#include "rules/rights_display.h"

#include <QStringList>
#include <vector>

class Grid;

// The unemployment-insurance page's analyses and simulations: the inputs read from the page and the
// profile window, the rules run on them, and their results written into the rights text, the result
// grids and the new allowance's panel.

// Reads what an analysis takes from the unemployment-insurance page and the profile window.
EntreesAnalyse lisEntreesAnalyse();
// Reads what a simulation takes from the unemployment-insurance page, the profile window and
// plafondHeuresFormation; with no contract choice, the done contracts.
EntreesSimulation lisEntreesSimulation();

// Without a work file: empties the rights text, tells the user to open a file and gives false.
bool verifieFichierOuvert();

// Writes column 1 of a grid, row by row from row 0.
void ecritColonneValeurs(Grid* grille, const QStringList& valeurs);
// Writes the text, then shows the allowance grid and its label with `allocations` in its column 1.
void ecritTexteEtAllocations(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations);
// Writes the text, then hides the allowance grid and its label.
void ecritTexteSansAllocations(const std::vector<EtapeTexteDroits>& texte);

// Writes a result: the text through the routine given for a met threshold (when there are allowances),
// for a missed one (when they are hidden) or as it stands, then the panel and the three grids.
using EcritureDroitsOuverts = void (*)(const std::vector<EtapeTexteDroits>&, const QStringList&);
using EcritureHeuresManquantes = void (*)(const std::vector<EtapeTexteDroits>&);
void ecritAffichageDroits(const AffichageDroits& affichage, EcritureDroitsOuverts droitsOuverts,
                          EcritureHeuresManquantes heuresManquantes);

// The writing of a met threshold (the text, then the allowance grid and its label shown with
// `allocations`) and of a missed one (the text, then both hidden), by protocol, for the analyses and
// the simulations.
void afficheDroitsOuverts2003(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations);
void afficheHeuresManquantes2003(const std::vector<EtapeTexteDroits>& texte);
void afficheDroitsOuverts2007(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations);
void afficheHeuresManquantes2007(const std::vector<EtapeTexteDroits>& texte);
void afficheDroitsOuverts2016(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations);
void afficheHeuresManquantes2016(const std::vector<EtapeTexteDroits>& texte);
void afficheSimulationDroitsOuverts2003(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations);
void afficheSimulationHeuresManquantes2003(const std::vector<EtapeTexteDroits>& texte);
void afficheSimulationDroitsOuverts2007(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations);
void afficheSimulationHeuresManquantes2007(const std::vector<EtapeTexteDroits>& texte);
void afficheSimulationDroitsOuverts2016(const std::vector<EtapeTexteDroits>& texte,
                                        const QStringList& allocations);
void afficheSimulationHeuresManquantes2016(const std::vector<EtapeTexteDroits>& texte);

struct ResultatAnalyse2016;
// Writes a 2016 analysis into the controls: the rights text, the allowance grid and its label, the new
// allowance's panel and the period, hours and amounts grids.
void ecritResultatAnalyse2016(const ResultatAnalyse2016& resultat);

// The analyses as the rights command runs them: read the social-security option and the profile
// window's job and postcode, write the rights text, the result grids, the new allowance's panel and
// the hour caps the analysis sets (the teaching cap under 2003; plafondHeuresEnseignement and
// plafondHeuresFormation under 2007 and 2016).
void analyseDroits2003();
void analyseDroits2007();
void analyseDroits2016();

// The simulations as the unemployment-insurance page runs them: without a work file, empty the rights
// text and tell the user to open one; otherwise read the page's window, contract choice and options and
// the profile, write the rights text, the grids, the new allowance's panel and the teaching cap.
void simuleDroitsAvant2016();
void simuleDroits2016();

// The analysis command: without a work file, empties the rights text and tells the user to open one;
// without hours since the period start, writes the black bold line that no contract is recorded;
// otherwise runs the analysis of the protocol chosen.
void lanceAnalyseDroits();
// The simulation command of the unemployment-insurance page: runs the simulation of the rules chosen
// for the page's contract choice (simuleDroitsAvant2016 or simuleDroits2016); nothing before 2007.
void lanceSimulationDroits();
