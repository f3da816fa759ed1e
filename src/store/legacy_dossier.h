#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

class LegacyDatabase;

// The dossier of an earlier-product database, read whole into plain values before the new work file
// is written, with the earlier product's loose values already made sound: an empty or unreadable
// number is 0, an empty or unreadable date is an invalid QDate.

struct LegacyProfile {
    QString job, surname, firstName, usageName, phone, nir, address, postcode, town, identifier;
    QDate birth;
    // Version 2 only (empty or 0 in version 1).
    QDate fileStart;
    QString civility, congesSpectacles, guso, audiens, email, birthPlace, nationality, country, fax, photo;
    double dailyReference = 0.0, dailyRate = 0.0;
};

struct LegacyEmployer {
    QString name, address, postcode, town, email;
};

struct LegacyExpense {
    QString category, label;
    double amount = 0.0;
    QDate date;
};

struct LegacyContract {
    QString employer, job;
    QDate start, end;
    double hours = 0.0, gross = 0.0, net = 0.0, abatement = 0.0;
    int days = 0;
    // Day numbers in calendar order, joined by ",".
    QString dayList;
    // Declared (done and paid) rather than planned.
    bool done = true;
};

struct LegacyArchive {
    QDate start, end;
};

struct LegacyDossier {
    int version = 1;
    LegacyProfile profile;
    std::vector<LegacyEmployer> employers;
    std::vector<LegacyExpense> expenses;
    // The declarations, then (version 2) the planned contracts, each in the order of its table.
    std::vector<LegacyContract> contracts;
    std::vector<LegacyArchive> archives;
};

// Reads the dossier of an open earlier-product database of that version (1 or 2). Declarations and
// planned contracts whose establishment no longer exists are left out. Throws UserError with a French
// message when a table cannot be read.
LegacyDossier readLegacyDossier(LegacyDatabase& database, int version);

// The day numbers of every day from `start` to `end`, both included, joined by "," ("30,31,1,2");
// empty when a date is invalid or the end comes before the start. Version 1 keeps no day list: it is
// rebuilt from the contract's dates.
QString dayListBetween(const QDate& start, const QDate& end);

// Readings of a typed legacy value: the text (numbers in their shortest form, dates "dd/MM/yyyy"), the
// number (a text is read with "," or "."; empty or not a number gives 0) and the date (a text is read
// as "dd/MM/yyyy" or "yyyy-MM-dd"; anything else gives an invalid date).
QString legacyText(const QVariant& value);
double legacyNumber(const QVariant& value);
QDate legacyDate(const QVariant& value);
