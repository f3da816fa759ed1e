#pragma once

#include "rules/rights_display.h"
#include "rules/rights_shared.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The rights analysis under the 2003 protocol, and the 2003 allowance and texts the simulation shares:
// the annex from the split of the hours, the date on which 507 hours were reached in the reference
// period, the qualifying hours with their caps, and the estimated daily reference wage and allowance.

// The job's reference days: 319 for "Artiste", 304 for "Ouvrier" and "Technicien", 0 for any other.
int joursReference2003(const QString& emploi);
inline constexpr int seuilHeures2003 = 507;

// The estimated daily allowance of the 2003 rules, in euros.
struct Allocation2003 {
    double joursRetenus = 0;               // days worked less hours / 52, at least hours / 10
    double salaireJournalierReference = 0; // SJR
    double allocationBrute = 0;            // AJ
    double alsaceMoselle = 0;              // AM, withheld with the CSG
    double csg = 0;                        // CSG and CRDS, AM included
    double retraiteComplementaire = 0;     // Ret
    double allocationNette = 0;            // NET
};
// The allowance of `heures` qualifying hours and `salaires` abated gross pay over `jours` days worked;
// `alsaceMoselle` withholds 1.7 % more above 41 euros a day.
Allocation2003 calculeAllocation2003(int jours, double salaires, int heures, bool alsaceMoselle);
// The deductions of a gross allowance (allocationBrute) and its daily reference wage: none below 30.45,
// the pension from 30.45, CSG and CRDS (with the Alsace-Moselle 1.7 % when asked) above 41. Sets the
// net allowance.
void retenues2003(Allocation2003& allocation, bool alsaceMoselle);
// Column 1 of the allowance grid.
QStringList cellulesAllocations2003(const Allocation2003& allocation);

// An analysis, figures and what it shows.
struct ResultatAnalyse2003 : AffichageDroits {
    enum class Issue {
        SansBareme,   // the job has no reference period: nothing can be computed
        SeuilManque,  // fewer than 507 hours
        SeuilAtteint, // 507 hours or more
    };
    Issue issue = Issue::SansBareme;
    QDate debutPeriode; // S
    QString emploi;
    QString annexe;
    int joursReference = 0; // R
    QDate fin;              // E
    HeuresPlafonnees heuresRetenues;
    int plafondEnseignement = 0;
    int totalHeures = 0;     // TOT
    int joursTravailles = 0; // D
    double salairesBruts = 0;
    double salairesBrutsAbattus = 0;
    int periodesGroupees = 0;
    Allocation2003 allocation; // 507 hours reached only
};

// Runs the analysis on the open work file as of today's date, with the training cap in force.
ResultatAnalyse2003 calculeAnalyseDroits2003(const EntreesAnalyse& entrees, int plafondFormation);

// The simulation's text of reached hours: `heures` counted, re-examination on `finContrats`, the window
// ending on `finSimulation`, the pay and days, the grouped periods and the allowance.
struct SimulationAtteinte2003 {
    int heures = 0;
    QDate finContrats;
    QDate finSimulation;
    double salairesBruts = 0;
    double salairesRetenus = 0;
    int jours = 0;
    int periodesGroupees = 0;
    Allocation2003 allocation;
};
std::vector<EtapeTexteDroits> texteSimulationDroitsOuverts2003(const SimulationAtteinte2003& simulation);
// The simulation's text of missing hours over the window from `debut` to `fin`; the reference period
// line only without the transitional fund.
std::vector<EtapeTexteDroits> texteSimulationHeuresManquantes2003(const QDate& debut, const QDate& fin,
                                                                  int heures, int joursReference,
                                                                  int periodesGroupees, bool fondTransitoire);
