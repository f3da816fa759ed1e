#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The simulation window that the unemployment-insurance page presets, computed apart from its controls.

// End of the reference window that starts on `debut` for the profile's job: for an "Artiste", an
// "Ouvrier" or a "Technicien" the end of a rights period of that start (changedPeriodEnd); nothing for
// any other job.
std::optional<QDate> finFenetreSimulation(const QDate& debut, const QString& emploi);

// The transitional-fund box is offered only before 1 January 2008.
bool fondTransitoireOffert(const QDate& aujourdhui);
// Caption of the box for the end of a one-year window: "Fond transitoire" before 1 April 2007,
// "Allocation transitoire" from then on.
QString legendeFondTransitoire(const QDate& finFenetre);

// The one-year window of the transitional fund. With a done contract since the period start ending
// on or after 1 April 2007, the year ends with that contract; otherwise (an earlier end, or no done
// contract at all) it starts with the period.
struct FenetreFondTransitoire {
    QDate debut;
    QDate fin;
};
FenetreFondTransitoire fenetreFondTransitoire(const QDate& debutPeriode,
                                              std::optional<QDate> finDernierEffectue);

// End of the done contract that starts last since `debutPeriode` on the open work file; nothing when
// there is none. Throws ConversionError when that end is unreadable.
std::optional<QDate> finDernierContratEffectue(const QDate& debutPeriode);
