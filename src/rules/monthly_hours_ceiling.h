#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <vector>

// The monthly hours ceiling of workers and technicians: the hours of the "Prestations" contracts of
// the open work file (workFileContext().DB) counted month by month, and the warnings of the rights text
// for the months above the ceiling.

// Hours of "Prestations" contracts (kind 1) counted in one calendar month.
struct HeuresDuMois {
    int annee = 0;
    int mois = 0;
    int heures = 0;
    bool operator==(const HeuresDuMois&) const = default;
};

// Hours of the kind-1 contracts starting between the dates, whatever their job or done state, by month
// in the order the entries were made: first the contracts whose start and end month numbers agree, by
// start month; then each contract whose month numbers differ, in start order, split between its start
// month and the next one at the first drop of its day-of-month list (c_liste_dates), at its hours per
// day rounded half to even. A split contract without days adds nothing.
std::vector<HeuresDuMois> heuresPrestationsParMois(const QDate& debut, const QDate& fin);

// Monthly hours above which a worker or technician is warned, and the ceiling allowed by exemption.
inline constexpr int plafondHeuresMensuelles = 208;
inline constexpr int plafondHeuresMensuellesDerogation = 260;
// Last day on which the monthly ceiling was checked.
inline const QDate finPlafondHeuresMensuelles{2009, 2, 18};

// One line for the rights text: written in `couleur` at the text's usual size when `directe` is false,
// appended as it stands (keeping whatever style was set last) when it is true.
struct LigneTexteDroits {
    QString texte;
    QColor couleur;
    bool directe = false;
    bool operator==(const LigneTexteDroits&) const = default;
};

// The warning lines of the monthly ceiling for a tally: only in the modes "analyses" and "simulation",
// for the jobs "Ouvrier" and "Technicien" and up to finPlafondHeuresMensuelles; every month above
// plafondHeuresMensuelles, in tally order, after "ATTENTION :", then the note on the exemption and an
// empty line. No line otherwise.
std::vector<LigneTexteDroits> avertissementsPlafondHeuresMensuelles(const QString& mode,
                                                                    const std::vector<HeuresDuMois>& tally,
                                                                    const QString& emploi,
                                                                    const QDate& aujourdhui);
// The monthly ceiling check of the open work file between the dates: the tally of
// heuresPrestationsParMois read against the profile's job and today's date.
std::vector<LigneTexteDroits> lignesPlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                            const QDate& fin);
