#pragma once

#include <QDate>
#include <QString>

// Creating a new work file from the answers of the start-up wizard's new-file pages (Form17).

// The end of the first reference period for a job label: for "Artiste", "Ouvrier" and "Technicien"
// the end that follows a start in the new-period window (one year, both ends included, from a start
// on 1 August 2016 or after; 318 days for an artist and 303 for the others before), `today` for any
// other job.
QDate finPremierePeriode(const QString& emploi, const QDate& debut, const QDate& today);

// Creates the work file at `path` from the wizard's answers: the empty work file, the profile row
// (civility, job, names, start of rights, daily allowance read with "," or ".", abatement,
// micro-enterprise), the first reference period, the fifteen remembered dates and, when a password
// was typed with "Sécuriser l'ouverture par un mot de passe" ticked, the lock. Then opens it, shows the
// dashboard and, unless the new file is locked, the profile window or the contracts page as the wizard asked.
// An existing file at `path` is replaced only after the user agreed. An allowance that is not a number, a
// password holding characters the stored form cannot keep, a refused replacement or a failed build create
// nothing (the failures with a French message) and leave the open file open. Returns true when the file was
// created and opened.
bool creeFichierTravail(const QString& path);
