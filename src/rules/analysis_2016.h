#pragma once

#include "rules/rights_display.h"
#include "rules/rights_shared.h"
#include "rules/rights_text.h"
#include "store/rule_aggregates.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rights analysis under the 2016 protocol: from the done contracts of the current reference period
// and, on request, its social-security periods, whether the hours worked reopen rights, and if so the
// estimated daily allowance and the two franchises. The figures are computed apart from the controls.

// The job's figures of the 2016 allowance and its tier table.
struct Emploi2016 {
    double seuilSalaires = 0;      // S: reference salary up to which part A takes the job's rate
    double tauxSalaires = 0;       // a: rate of part A up to S
    double seuilHeures = 0;        // H: hours up to which part B takes its first rate
    double coefficientFixe = 0;    // c: share of the daily amount that makes part C
    double allocationMinimale = 0; // floor of the gross allowance
    int heuresParJour = 0;         // hours per worked day of the daily reference wage
    std::array<int, 10> paliers{}; // tiers 1 to 5 as (days, hours)
};
// The figures of "Artiste", of "Ouvrier" and of "Technicien"; nullopt for any other job, to which no
// tier table applies.
std::optional<Emploi2016> emploi2016(const QString& emploi);

// The shared tier, hour rows and counting under the names of this protocol.
using Palier2016 = PalierDroits;
using LigneHeures2016 = LigneHeures;
using ComptageHeures2016 = ComptageHeures;
inline Palier2016 palier2016(const std::array<int, 10>& paliers, int allongement, int joursEcoules) {
    return palierDesJours(paliers, allongement, joursEcoules);
}
inline int plafondFormation2016(int heuresPalier) {
    return plafondFormationPalier(heuresPalier);
}
// The teaching hours cap: 120 from the 50th birthday on, else 70; 70 without a birth date.
inline int plafondEnseignement2016(const std::optional<QDate>& naissance, const QDate& aujourdhui) {
    return plafondEnseignement(plafondsEnseignement2016, naissance, aujourdhui);
}
inline QDate debutFenetre2016(const QDate& debutPeriode, const QDate& fin, int joursPalier) {
    return debutFenetrePalier(debutPeriode, fin, joursPalier);
}
// Every row of the reference period counts, the threshold noted at the row that meets it.
inline ComptageHeures2016 compteHeures2016(const std::vector<LigneHeures2016>& lignes, int seuil,
                                           int plafondEnseignement, int plafondFormation) {
    return compteHeuresFenetre(lignes, seuil, plafondEnseignement, plafondFormation);
}

// What the allowance is computed from.
struct AssietteAllocation2016 {
    double salairesBruts = 0;        // G
    double salairesBrutsAbattus = 0; // GA: less each contract's abatement
    int heures = 0;                  // NH: the hours counted, social-security hours included
    int heuresSecuriteSociale = 0;   // the social-security hours among them
    QDate fin{};                     // E: the end date, which dates the rates
    QString codePostal{};            // the profile's postcode
};

// The estimated daily allowance and its deductions, in euros.
struct Allocation2016 {
    double salaireReference = 0;           // SR
    double partieA = 0;                    // of the salary
    double partieB = 0;                    // of the hours
    double partieC = 0;                    // fixed
    double allocationBrute = 0;            // AJ
    double salaireJournalierReference = 0; // SJR
    double retraiteComplementaire = 0;     // P
    double csg = 0;
    double crds = 0;
    double alsaceMoselle = 0;   // M
    double allocationNette = 0; // N
};
// A correction of the reference salary for days off work: the salary of `jours` - `joursArret` days
// brought back to `jours` days. None when no day is off, nor when every day is (nothing to scale).
struct CorrectionSalaire2016 {
    int jours = 0;
    int joursArret = 0;
};
// The analysis's correction: a year, less the days of its social-security hours (5 hours a day).
CorrectionSalaire2016 correctionAnnee2016(int heuresSecuriteSociale);

// The allowance of the 2016 rules for the job, with the rates in force at the end date. The reference
// salary is the plain gross from 1 July 2017 on, the abated gross before, then corrected as given.
Allocation2016 calculeAllocation2016(const Emploi2016& emploi, const AssietteAllocation2016& assiette,
                                     const CorrectionSalaire2016& correction);
// The same with the analysis's correction of the assessment's social-security hours.
inline Allocation2016 calculeAllocation2016(const Emploi2016& emploi,
                                            const AssietteAllocation2016& assiette) {
    return calculeAllocation2016(emploi, assiette, correctionAnnee2016(assiette.heuresSecuriteSociale));
}

// The two franchises, in days.
struct Franchises2016 {
    int congesPayes = 0; // paid-leave franchise
    double salaires = 0; // salary franchise (whole)
};
// The franchises of `joursTravailles` days worked and of the allowance's salaries, with the minimum
// wage in force at the end date.
Franchises2016 franchises2016(int joursTravailles, const Allocation2016& allocation, const QDate& fin);

// The rights text of a met threshold: window from `debutEffectif` to `fin`, `heures` counted, with the
// monthly ceiling warnings of that window given.
std::vector<EtapeTexteDroits> texteDroitsOuverts2016(const QDate& debutPeriode, int heures,
                                                     const QDate& debutEffectif, const QDate& fin,
                                                     const Franchises2016& franchises,
                                                     const std::vector<EtapeTexteDroits>& plafondMensuel);
// The rights text of a missed threshold over the window from `debutFenetre` to `fin`.
std::vector<EtapeTexteDroits> texteHeuresManquantes2016(const QDate& debutPeriode, int heuresPalier,
                                                        int heuresComptees, const QDate& debutFenetre,
                                                        const QDate& fin,
                                                        const std::vector<EtapeTexteDroits>& plafondMensuel);
// The lines of the two franchises and of the waiting period, the paid-leave days "maximum" a month when
// `auPlus`.
std::vector<EtapeTexteDroits> lignesFranchises2016(const Franchises2016& franchises, bool auPlus);
// Column 1 of the allowance grid: gross, "- " pension, gross less pension, "- " levies, net.
QStringList cellulesAllocations2016(const Allocation2016& allocation);

using EntreesAnalyse2016 = EntreesAnalyse;

// An analysis, figures and what it shows.
struct ResultatAnalyse2016 : AffichageDroits {
    enum class Issue {
        SansContrat,  // no qualifying contract (nor social-security period) since the period start
        SansBareme,   // the job has no tier table: nothing can be computed
        SeuilManque,  // the threshold is missed
        SeuilAtteint, // the threshold is met
    };
    Issue issue = Issue::SansContrat;
    QDate debutPeriode;
    QString emploi;
    QDate fin;            // E: end of the last qualifying item
    int allongement = 0;  // extension days (social-security option only)
    int joursEcoules = 0; // D
    Palier2016 palier;
    QDate debutFenetre; // W: the reference period searched, counted and summed is W to E
    int plafondEnseignement = 0;
    int plafondFormation = 0;
    ComptageHeures2016 comptage;          // every row of the window
    int heuresSecuriteSocialeFenetre = 0; // hours of the social-security periods of the window
    int joursTravailles = 0;              // J, from W to E
    double salairesBruts = 0;
    double salairesBrutsAbattus = 0;
    Allocation2016 allocation; // threshold met only
    Franchises2016 franchises; // threshold met only
};

// Runs the analysis on the open work file as of today's date, touching no control.
ResultatAnalyse2016 calculeAnalyseDroits2016(const EntreesAnalyse2016& entrees);
