#pragma once

#include <QDate>
#include <vector>

// The franchises of the 2016 rules spread month by month over the indemnified period: the paid-leave
// franchise (p_conges of the current reference period) and the salary franchise (p_franchise_salaires).

// The paid-leave franchise earned by the days worked: days / 24 x 2.5 rounded up, at most 30.
int paidLeaveFranchiseDays(int daysWorked);
// The monthly retention that the analysis texts announce for a paid-leave franchise: 3 from 24 days
// on, else 2.
int announcedPaidLeaveRate(int franchiseDays);

// The monthly retention of the paid-leave franchise in the schedule: 3 above 24 days, else 2.
int tauxFranchiseCongesPayes(int total);
// The monthly retention of the salary franchise: the total / 8 rounded up.
int tauxFranchiseSalaires(int total);

// The reference date of the declared month for an item of the month combo: item 0 "Mois précédent"
// gives today moved back one calendar month (the day kept, or the last day of a shorter month), any
// other item today.
QDate dateReferenceActualisation(int indexMois);

// The months of the schedule, the first day of each: from the month the rights open in (the period's
// start after its waiting days) to the month of the reference date; none when that month comes first.
std::vector<QDate> moisEcheancierFranchise(const QDate& ouverture, const QDate& reference);

// The days retained in each month of a schedule of `total` days at `taux` a month, given each month's
// indemnifiable days: a month with some retains the rate plus what earlier months deferred when enough
// remains, else the rate, else what remains; a month without any retains nothing and defers the rate.
// Nothing is retained once the total is used up, nor for a total of 0 or less.
std::vector<int> echeancierFranchise(int total, int taux, const std::vector<int>& joursIndemnisables);

// Paid-leave franchise days retained in the declared month of `reference`, for the current reference
// period of the open work file.
int franchiseCongesPayesDuMois(const QDate& reference);
// Salary franchise days retained in the declared month of `reference`: each month's indemnifiable days
// are first reduced by the paid-leave days retained in the declared month.
int franchiseSalairesDuMois(const QDate& reference);
