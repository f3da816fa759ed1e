#pragma once

#include "rules/analysis_2016.h"
#include "rules/protocol_choice.h"
#include "rules/rights_display.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

// The simulation under the 2016 rules: over the chosen window and contracts, the hours with their caps,
// the hour threshold of the window's length under the protocol of its last contract, and the daily
// allowance and franchises of the 2016 formula, the salary brought back to the window for sick days.

struct ResultatSimulation2016 : AffichageDroits {
    enum class Issue {
        SansHeures,   // no hour in the window
        SansBareme,   // the job has no tier table: nothing can be computed
        SeuilManque,  // the threshold is missed
        SeuilAtteint, // the threshold is met (a threshold of 0 beyond the last tier included)
    };
    Issue issue = Issue::SansHeures;
    Protocole protocole = Protocole::Aucun;
    QDate debutPeriode; // start of the current reference period
    QString emploi;
    QString annexe;
    int joursMaladie = 0; // Z: sickness, maternity and paternity days of the window
    int allongement = 0;
    int plafondEnseignement = 0;
    HeuresPlafonnees heuresRetenues;
    int heuresSecuriteSociale = 0;
    int totalHeures = 0; // NH
    QDate finContrats;   // J: end of the window's last contract, else the window's end
    int seuil = 0;       // R
    int joursTravailles = 0;
    double salairesBruts = 0;
    double salairesBrutsAbattus = 0;
    Allocation2016 allocation; // days worked only
    Franchises2016 franchises; // days worked only
};

// Runs the simulation on the open work file, touching no control.
ResultatSimulation2016 calculeSimulationDroits2016(const EntreesSimulation& entrees);

// The hour threshold of a simulation under the 2016 tiers: 507 up to 366 days (lengthened by the
// extension) or with the transitional fund, then by the protocol's tier days, 0 beyond; 507 under 2003.
int seuilSimulation2016(Protocole protocole, const std::array<int, 10>& paliers, int allongement, int duree,
                        bool fondTransitoire);

// The text of a met threshold (the 425-day line for a threshold of 0).
std::vector<EtapeTexteDroits>
texteSimulationDroitsOuverts2016(const ResultatSimulation2016& simulation, const QDate& debut,
                                 const QDate& fin, const std::vector<EtapeTexteDroits>& plafondMensuel);
