#pragma once

#include <QDate>
#include <QString>

// Indemnified days under the rules in force before 1 August 2016, and the end of rights. Only the
// contracts marked done and starting between the start of the current reference period and today
// (both included) count. Read from the open work file (workFileContext().DB).

// Rights of a period starting before debutDroitsJusquaFinDePeriode last this many indemnified days.
inline constexpr int joursDeDroits = 243;
// Periods starting on or after this date keep their rights to the period's extended end.
inline const QDate debutDroitsJusquaFinDePeriode{2016, 8, 1};

// Days of a month that are not indemnified for the hours worked in it: for "Artiste" the hours / 10
// x 1.3, for "Ouvrier" and "Technicien" the hours / 8 x 1.4, rounded down (a whole product stays
// whole: 360 hours of a technician give 63); 0 for any other job.
int joursNonIndemnisables(const QString& emploi, double heures);

// Hours worked in the month: each done contract of the period adds its hours per day
// (c_nbre_heures / c_nbre_jours, not rounded) for each of its worked dates falling in that month and
// year. A contract without days, and a worked-dates item that is not day/month/year, add nothing.
double heuresTravailleesDuMois(int mois, int annee);

// Indemnifiable days of the month (1 to 12): its length less the non-indemnifiable days of the hours
// worked in it under the profile's job; 0 when those reach the month's length, never less.
int joursIndemnisablesDuMois(int mois, int annee);

// Start of the done contract of the current period that starts last; today when there is none.
QDate debutDernierContratEffectue();

// Indemnified days since the start of the current reference period, as the rights count them: the
// months in which a done contract of the period starts or ends, then every month after the latest
// done contract's start up to today's month, days before the period start and after today left out.
int joursIndemnisesDepuisDebutPeriode();

// End of rights: the extended end of the current period (finPeriodeEnCoursAllongee) when that period
// starts on or after debutDroitsJusquaFinDePeriode, else today + joursDeDroits - the indemnified days
// since the period start - 1.
QDate dateFinDeDroits();
// The same for the current period's start and extended end already read.
QDate dateFinDeDroits(const QDate& debutPeriode, const QDate& finPeriodeAllongee);
