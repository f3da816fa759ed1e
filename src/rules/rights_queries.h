#pragma once

#include "rules/rights_shared.h"
#include "store/work_file_context.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Reads of the open work file (workFileContext().DB) that the rights analyses and simulations share. Dates
// are bound as stored-date texts, BETWEEN includes both bounds. `filtre` is a condition on the contract's
// done state built by the program ("(c_effectue=1)", ...), never user text.

// The done filter of the analyses.
extern const QString filtreContratsEffectues;
// The filter of the simulations' contract choice: item 0 every contract, 1 done ones, 2 planned ones;
// any other item (none chosen) takes the done ones.
QString filtreSimulationContrats(int item);

// End of the qualifying contract (done, of kind 1, of kind 3 or of kind 2 with an approved employer) or,
// with `securiteSociale`, the social-security period, that starts last since the period start; among
// items starting the same day, the one ending last. Nullopt when there is none. Throws ConversionError
// when that end is unreadable.
std::optional<QDate> finDernierElementQualifiant(const QDate& debutPeriode, bool securiteSociale);
// End of the qualifying contract passing `filtre` that starts last between the dates (the one ending
// last on equal starts); nullopt when there is none or its end is empty. Throws ConversionError when
// it is unreadable.
std::optional<QDate> finDernierContratQualifiant(const QString& filtre, const QDate& debut, const QDate& fin);

// The rows of the window, newest first: the done qualifying contracts and, with `securiteSociale`,
// the social-security periods with incidence hours (5 hours a day).
std::vector<LigneHeures> lignesHeuresQualifiantes(const QDate& debut, const QDate& fin, bool securiteSociale);

struct TotauxSalaires {
    int jours = 0;
    double bruts = 0;
    double brutsAbattus = 0; // each contract's gross less its abatement
};
// Days worked and pay of the contracts passing `filtre` and starting between the dates: only the
// qualifying ones when `qualifiants`, every kind otherwise. With `securiteSociale` the daily benefits of
// the social-security periods starting between the dates are added to both pays.
TotauxSalaires totauxSalaires(const QString& filtre, bool qualifiants, const QDate& debut, const QDate& fin,
                              bool securiteSociale);
// Number of contracts passing `filtre`, starting between the dates and spanning 5 days or more (both
// ends counted): only the qualifying ones when `qualifiants`.
int periodesGroupees(const QString& filtre, bool qualifiants, const QDate& debut, const QDate& fin);

// The profile's birth date; nullopt when it is empty or unreadable (the person then counts as under 50).
std::optional<QDate> dateNaissanceProfil();

// What every analysis starts from: the current period's start, the job of the done hours from then to
// today (the profile's job on a tie), and the end of the last qualifying item since the start (nullopt
// without one).
struct DebutAnalyse {
    QDate debutPeriode;
    QString emploi;
    std::optional<QDate> fin;
};
DebutAnalyse debutAnalyse(bool securiteSociale, const QString& emploiProfil);

// The tiered window of an analysis and the hours counted in it.
struct FenetreDroits {
    int allongement = 0;  // extension days (social-security option only)
    int joursEcoules = 0; // from the period start to the end, not counting both
    PalierDroits palier;
    QDate debutFenetre; // W
    int plafondFormation = 0;
    int heuresSecuriteSocialeFenetre = 0; // hours of the social-security periods of the window
    ComptageHeures comptage;
    QDate debutRetenu; // start of the hours counted: the row at which they stop, else W
};
// How far the qualifying rows of the window are counted: up to the row that reaches the tier's hours
// (the hours and pay then run from that row's start), or the whole window.
enum class EtendueComptage { JusquAuSeuil, FenetreEntiere };
// Chooses the tier of the window from the period start to `fin` (extended with the option on) and
// counts the qualifying rows of the window newest first, as far as `etendue` says.
FenetreDroits compteFenetreDroits(const QDate& debutPeriode, const QDate& fin,
                                  const std::array<int, 10>& paliers, bool securiteSociale,
                                  int plafondEnseignement, EtendueComptage etendue);
