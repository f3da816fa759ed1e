#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <vector>

// What the editors propose and offer for a new row, computed from plain values and the open work file;
// the steps that write the editors' controls take them from here.

// The hours proposed for a contract from `start` to `end`, both days included: 8 a day from five days
// up, otherwise `hoursPerDay` a day. An end before its start counts as one day, so the hours are never
// negative.
int defaultContractHours(const QDate& start, const QDate& end, int hoursPerDay);

// The end of a rights period that starts on `start`, proposed wherever a period or a window of rights
// is preset: from a start on 1 August 2016 or after, twelve months (the day before the start's
// anniversary); before that, 318 days later for an artist (job id 1) and 303 for any other job.
QDate changedPeriodEnd(const QDate& start, int jobId);

// The employer of a new contract: the remembered one (CONTRATS/EmployeurParDefaut) while
// CONTRATS/MemoriserEmployeurParDefaut asks for it and that employer exists, employer 1 otherwise.
int defaultContractEmployerId();

// An expense that no contract links yet, as the contract panel offers it: its id, its date shown
// dd/MM/yyyy (as stored when it is no date), its category and its amount with two decimals.
struct LinkableExpense {
    QString id;
    QString date;
    QString category;
    QString amount;
};
// The expenses linked to no contract and whose id is not in `shown`, newest first; none with no work
// file open.
std::vector<LinkableExpense> linkableExpenses(const QSet<int>& shown);
