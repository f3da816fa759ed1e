#pragma once

#include <QDate>

// Legal values that change over time, as far as the program knows them. The tables live in
// legal_rates.cpp, one row per date of effect: a newly published value is one more row. Each dated routine
// gives the value in force on a date: a table row applies from its date until the day before the next row's
// date; dates before the second row get the first row's value, dates after the last row get the last value.
// An invalid date gets the first row's value.

// Hourly minimum wage (SMIC) in euros.
double smicHoraireALaDate(const QDate& date);
// Daily-allowance threshold in euros above which the CSG and CRDS deductions apply.
double seuilCsgCrdsALaDate(const QDate& date);
// Percentage of the daily allowance withheld for the Alsace-Moselle local health scheme.
double tauxAlsaceMoselleALaDate(const QDate& date);
// Maximum daily allowance in euros.
double plafondAllocationJournaliereALaDate(const QDate& date);

// Monthly social-security ceiling in euros of a month: the value of the month's own year (a declared
// month keeps its year's ceiling whenever it is declared); 0 before 2014, the newest known value after
// the last published year.
double plafondMensuelSecuriteSociale(const QDate& mois);
