#pragma once

#include <QDate>
#include <QString>

// Creating a new work file from the answers of the start-up wizard's new-file pages.

// The end of the first reference period for a job label: for "Artiste", "Ouvrier" and "Technicien"
// the end of a rights period of that start (changedPeriodEnd: twelve months from a start on 1 August
// 2016 or after; 318 days for an artist and 303 for the others before), `today` for any other job.
QDate finPremierePeriode(const QString& emploi, const QDate& debut, const QDate& today);

// The answers of a new work file.
struct NewWorkFileAnswers {
    QString surname;
    QString firstName;
    // Ids of the civility and the job; the job's label chooses the first period's end.
    int civility = 0;
    int job = 0;
    QString jobLabel;
    // Start of rights and daily allowance.
    QDate start;
    double allowance = 0.0;
    bool renouncesAbatement = false;
    bool microEnterprise = false;
    // Empty for a file that is not locked.
    QString password;
};

// Builds the work file at `path` from the answers (buildWorkFile): the empty work file, the profile row
// (civility, job, names, start of rights, daily allowance, abatement, micro-enterprise), the first
// reference period (finPremierePeriode), the fifteen remembered dates and, with a password, the lock.
// The open work file is not touched. An existing file at `path` is replaced only after the user agreed.
// A password holding characters the stored form cannot keep, a refused replacement or a failed build
// create nothing (the failures with a French message). Returns true when the file was built.
bool buildNewWorkFile(const QString& path, const NewWorkFileAnswers& answers, const QDate& today);
