#pragma once

#include "rules/analysis_2003.h"
#include "rules/analysis_2007.h"
#include "rules/protocol_choice.h"
#include "rules/rights_display.h"

#include <QDate>
#include <QString>
#include <vector>

// The simulation under the 2003 and 2007 rules: over the chosen window and contracts, the hours with
// their caps, the protocol of the last contract, the hour threshold of the window's length, and the
// daily allowance by the 2003 and the 2007 formulas.

struct ResultatSimulationAvant2016 : AffichageDroits {
    enum class Issue {
        SansHeures,   // no hour in the window
        SansBareme,   // the job has no tier table: nothing can be computed
        SeuilManque,  // the threshold is missed
        SeuilAtteint, // the threshold is met (a threshold of 0 beyond 425 days included)
    };
    Issue issue = Issue::SansHeures;
    Protocole protocole = Protocole::Aucun; // 2003 or 2007
    QDate debutPeriode;                     // P: start of the current reference period
    QString emploi;
    QString annexe; // empty on a tie
    int allongement = 0;
    int plafondEnseignement = 0;
    HeuresPlafonnees heuresRetenues;
    int heuresSecuriteSociale = 0;
    int totalHeures = 0; // NH
    QDate finContrats;   // E: end of the window's last contract, else the window's end
    int seuil = 0;       // H
    int joursTravailles = 0;
    double salairesBruts = 0;
    double salairesBrutsAbattus = 0; // GA
    double salairesRetenus = 0;      // GR: GA less the pay above the daily ceiling
    int periodesGroupees = 0;        // K
    Allocation2003 allocation2003;   // J not 0 only
    Allocation2007 allocation;       // J not 0 only
};

// Runs the simulation on the open work file, touching no control.
ResultatSimulationAvant2016 calculeSimulationDroitsAvant2016(const EntreesSimulation& entrees);

// The hour threshold of a 2007 simulation: 507 up to the first tier's days (lengthened by the extension)
// or with the transitional fund, then the hours of the tier whose days hold the span, 0 beyond.
int seuilSimulation2007(const std::array<int, 10>& paliers, int allongement, int duree, bool fondTransitoire);

// The 2007 simulation's text of a met threshold (the 425-day line for a threshold of 0).
std::vector<EtapeTexteDroits>
texteSimulationDroitsOuverts2007(const ResultatSimulationAvant2016& simulation, const QDate& debut,
                                 const QDate& fin, const std::vector<EtapeTexteDroits>& plafondMensuel);
