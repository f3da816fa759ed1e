#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Aggregates of the open work file (workFileContext().DB) that the entitlement rules and several pages share:
// the bounds of the current reference period, the hours per job and contract kind, the extension days
// of social-security periods, the pay above the daily ceiling and the monthly hours ceiling.
// Dates are bound as stored-date texts and compared with BETWEEN, both bounds included. The filters
// are SQL conditions built by the program, never user text.

// Hours of the rules: slot 3 x (job - 1) + (kind - 1) for the jobs 1 "Artiste", 2 "Ouvrier",
// 3 "Technicien" and the contract kinds 1 "Prestations", 2 "Enseignements" (less the hours with
// non-approved employers), 3 "Formations"; slot 9 the hours credited for social-security periods.
using TTableauHeures = std::array<std::int32_t, 10>;

// Start of the current reference period. Today when no work file is open, and also when the profile
// names no period with a readable start.
QDate debutPeriodeEnCours();

// The current reference period's end moved later by the extension days (ss_incidence_periode) of the
// social-security periods starting inside it.
struct PeriodeAllongee {
    QDate fin;           // the end, extended when the extension is above 0
    int allongement = 0; // the extension days summed, as read (also when 0 or negative)
    QDate debut;         // the period's start
};

// Reads the extended end and its extension; nullopt when no work file is open or the
// profile names no period with readable bounds.
std::optional<PeriodeAllongee> calculeFinPeriodeEnCoursAllongee();
// The dashboard's caption for the extension: "Allongement jusqu'au dd/MM/yyyy" when the extension is
// above 0, else "Aucun allongement.".
QString libelleAllongement(const PeriodeAllongee& periode);
// The extended end of the current reference period; today when calculeFinPeriodeEnCoursAllongee gives
// nothing.
QDate finPeriodeEnCoursAllongee();

// The hour totals of the contracts passing `filtre` (a non-empty SQL condition on contrats). Modes
// "analyses", "simulation" and "cumulDesHeures": contracts and social-security periods starting between
// the two dates. Mode "contrats": the totals by kind and the social-security hours under the filter
// alone, over the whole file, while the teaching hours with non-approved employers that are taken off
// are still those of contracts starting between the dates. Any other mode gives ten zeros, as does a
// closed work file.
TTableauHeures heuresParEmploiEtType(const QString& mode, const QString& filtre, const QDate& debut,
                                     const QDate& fin);
// The same, written into `heures` whole.
inline void heuresParEmploiEtType(const QString& mode, const QString& filtre, TTableauHeures& heures,
                                  const QDate& debut, const QDate& fin) {
    heures = heuresParEmploiEtType(mode, filtre, debut, fin);
}

// The extension days of the social-security periods starting between the two dates; 0 when none.
int calculeAllongementEnJours(const QDate& debut, const QDate& fin);

// Abated gross pay allowed per worked day.
inline constexpr double plafondSalaireJournalier = 398.6;

// The abated gross pay above plafondSalaireJournalier per worked day, not rounded. Contracts starting
// between the dates that pass `filtre` (done contracts when it is empty), of kinds 1 and 3 and of
// kind 2 with approved employers, grouped by start year, start month and employer name; a group at or
// above the ceiling a day adds its pay less the ceiling times its days, a group below it or without
// days adds nothing.
double excedentSalairesPlafondJournalier(const QString& filtre, const QDate& debut, const QDate& fin);
