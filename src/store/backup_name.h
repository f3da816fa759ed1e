#pragma once

#include <QDate>
#include <QString>

// The name of a backup copy of the open work file, built from the parts the user ticks among the
// preferences.

// The parts of the name: the product name, the profile's last name and the date, and the date's
// format (0 "yyyymmdd", 1 "ddmmyyyy", any other index no date text).
struct BackupNameParts {
    bool prefix = true;
    bool name = true;
    bool date = true;
    int dateFormat = 0;
};

// The backup name, without folder or extension, for these parts, last name and day; "aucun fichier
// ouvert..." when no work file is open. With the date alone ticked, the year, month and day numbers
// run together without leading zeros whatever the format, as earlier releases named their copies.
QString backupFileName(const BackupNameParts& parts, const QString& lastName, const QDate& today,
                       bool workFileOpen);
