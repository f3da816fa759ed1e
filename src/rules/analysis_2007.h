#pragma once

#include "rules/rights_display.h"
#include "rules/rights_queries.h"
#include "rules/rights_shared.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rights analysis under the 2007 protocol, and the 2007 allowance the simulations share: from the
// done contracts of the current reference period and, on request, its social-security periods, whether
// the hours worked in the tiered window reopen rights, and if so the estimated daily allowance and the
// deferral of payment. The figures are computed apart from the controls.

// The job's figures of the 2007 allowance and its tier table.
struct Emploi2007 {
    double tauxSalaires = 0;       // a: rate of part A up to 12000
    double partieC = 0;            // fixed part
    int heuresParJour = 0;         // hours per worked day of the daily reference wage
    std::array<int, 10> paliers{}; // tiers 1 to 5 as (days, hours)
};
// The figures of "Artiste", of "Ouvrier" and of "Technicien"; nullopt for any other job.
std::optional<Emploi2007> emploi2007(const QString& emploi);

// What the allowance is computed from.
struct AssietteAllocation2007 {
    int heures = 0;             // NH
    double salaires = 0;        // abated gross retained, of parts A and of the daily reference wage
    double salairesDiffere = 0; // abated gross of the deferral
    QDate fin{};                // E: the end date, which dates the rates
    QString codePostal{};
    bool plafondFondTransitoire = false; // the transitional fund caps the gross allowance at 45
};

// The estimated daily allowance, its deductions and the deferral.
struct Allocation2007 {
    double partieA = 0;
    double partieB = 0;
    double allocationBrute = 0;            // AJ
    double salaireJournalierReference = 0; // SJR, not rounded
    double retraiteComplementaire = 0;     // R
    double csgCrds = 0;
    double alsaceMoselle = 0;   // M
    double allocationNette = 0; // N
    double differe = 0;         // days
};
// The allowance of the 2007 rules for the job, with the rates in force at the end date.
Allocation2007 calculeAllocation2007(const Emploi2007& emploi, const AssietteAllocation2007& assiette);
// The deductions of a gross allowance (allocationBrute) and its daily reference wage, with the rates at
// `fin`: none below 31.36; the pension from 31.36; CSG and CRDS too above the CSG threshold; the
// Alsace-Moselle contribution for its postcodes. Sets the net allowance.
void retenues2007(Allocation2007& allocation, const QDate& fin, const QString& codePostal);
// Column 1 of the allowance grid.
QStringList cellulesAllocations2007(const Allocation2007& allocation);

// An analysis, figures and what it shows.
struct ResultatAnalyse2007 : AffichageDroits {
    enum class Issue {
        SansContrat,  // no qualifying contract (nor social-security period) since the period start
        SansBareme,   // the job has no tier table: nothing can be computed
        SeuilManque,  // the threshold is missed
        SeuilAtteint, // the threshold is met
    };
    Issue issue = Issue::SansContrat;
    QDate debutPeriode;
    QString emploi;
    QDate fin; // E
    int plafondEnseignement = 0;
    FenetreDroits fenetre;
    int joursTravailles = 0; // J, from fenetre.debutRetenu to E
    double salairesBruts = 0;
    double salairesBrutsAbattus = 0; // less the pay above the daily ceiling when the threshold is met
    int periodesGroupees = 0;        // K
    Allocation2007 allocation;       // threshold met only
};

// Runs the analysis on the open work file as of today's date, touching no control.
ResultatAnalyse2007 calculeAnalyseDroits2007(const EntreesAnalyse& entrees);

// The black line of the deferral, in days.
EtapeTexteDroits ligneDiffere2007(double differe);
// The rights text of a met threshold.
std::vector<EtapeTexteDroits> texteDroitsOuverts2007(const QDate& debutPeriode, int heures,
                                                     const QDate& debutEffectif, const QDate& fin,
                                                     double differe,
                                                     const std::vector<EtapeTexteDroits>& plafondMensuel);
