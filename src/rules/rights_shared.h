#pragma once

#include "store/rule_aggregates.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Pieces the rights analyses and simulations of every protocol share: the job of the hours, the tiers
// and their window, the caps on teaching and training hours, the counting of the hours and the
// Alsace-Moselle postcode. Pure figures: nothing here reads the work file or a control.

// The job whose hours (slots 0-2 "Artiste", 6-8 "Technicien", 3-5 "Ouvrier", tried in that order) are
// strictly above both others; nullopt on a tie for the highest.
std::optional<QString> emploiStrictDesHeures(const TTableauHeures& heures);
// The job of an analysis: the strict one of the hours, or the profile's job as given on a tie.
QString emploiDesHeures(const TTableauHeures& heures, const QString& emploiProfil);
// The annex of a job: "10" for "Artiste", "8" for "Ouvrier" and "Technicien", empty for any other.
QString annexeEmploi(const QString& emploi);

// True when the postcode has exactly five characters and starts with "57", "67" or "68".
bool codePostalAlsaceMoselle(const QString& codePostal);

// A qualifying tier.
struct PalierDroits {
    int numero = 0; // 1 to 5
    int jours = 0;  // length of its reference window, extension included
    int heures = 0; // hours needed
    bool operator==(const PalierDroits&) const = default;
};
// The tier of a window of `joursEcoules` days (from the period start to the end date, not counting
// both): the first of the five (days, hours) pairs whose days, lengthened by a positive extension, are
// more; the fifth beyond.
PalierDroits palierDesJours(const std::array<int, 10>& paliers, int allongement, int joursEcoules);
// The training hours cap of a tier: its hours / 3 rounded up, times 2 (338 for 507 hours).
int plafondFormationPalier(int heuresPalier);
// Start of the window searched: the later of the period start and `joursPalier` - 1 days before the end.
QDate debutFenetrePalier(const QDate& debutPeriode, const QDate& fin, int joursPalier);

// True from the 50th birthday on; false without a birth date.
bool aCinquanteAns(const std::optional<QDate>& naissance, const QDate& aujourdhui);
// The teaching hours caps before and from the age of 50.
struct PlafondsEnseignement {
    int avant50 = 0;
    int depuis50 = 0;
};
inline constexpr PlafondsEnseignement plafondsEnseignement2007{55, 90};
inline constexpr PlafondsEnseignement plafondsEnseignement2016{70, 120};
int plafondEnseignement(const PlafondsEnseignement& plafonds, const std::optional<QDate>& naissance,
                        const QDate& aujourdhui);

// A row counted towards the threshold: a qualifying contract or a social-security period.
struct LigneHeures {
    QDate debut{};
    int heures = 0;
    int type = 0; // contract kind: 1 performances, 2 teaching, 3 training
    bool securiteSociale = false;
};

// The hours counted, newest row first, until the threshold is met.
struct ComptageHeures {
    int prestations = 0;
    int enseignementsVus = 0;
    int enseignementsRetenus = 0;
    int enseignementsRejetes = 0;
    int formationsVues = 0;
    int formationsRetenues = 0;
    int formationsRejetees = 0;
    int securiteSociale = 0;
    // prestations + teaching kept + training kept + social-security hours.
    int total = 0;
    // Start of the row at which the threshold was first met; nullopt when it never was.
    std::optional<QDate> debutSeuil{};
    bool operator==(const ComptageHeures&) const = default;
};
// Counts the rows (newest first) until the total reaches `seuil`. Teaching hours beyond their cap are
// rejected; training hours beyond their cap, or beyond it together with the teaching hours kept (checked
// when a training row comes), are rejected.
ComptageHeures compteHeures(const std::vector<LigneHeures>& lignes, int seuil, int plafondEnseignement,
                            int plafondFormation);
// Counts every row of the window (newest first) with the same caps, the threshold's row noted as it is
// met: the hours of a whole reference period.
ComptageHeures compteHeuresFenetre(const std::vector<LigneHeures>& lignes, int seuil, int plafondEnseignement,
                                   int plafondFormation);

// Hours of a whole window with the caps applied to the sums.
struct HeuresPlafonnees {
    int prestations = 0;
    int enseignements = 0; // kept
    int enseignementsRejetes = 0;
    int formations = 0; // kept
    int formationsRejetees = 0;
    bool operator==(const HeuresPlafonnees&) const = default;
};
// Teaching beyond its cap is rejected. Training beyond its own cap is cut without being counted as
// rejected; then training beyond the training cap together with the teaching kept is rejected.
HeuresPlafonnees plafonneHeures(int prestations, int enseignements, int formations, int plafondEnseignement,
                                int plafondFormation);
// The same over slots 0 to 8 of an hours table: performances 0+3+6, teaching 1+4+7, training 2+5+8.
HeuresPlafonnees plafonneHeures(const TTableauHeures& heures, int plafondEnseignement, int plafondFormation);
