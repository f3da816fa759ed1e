#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Reads and writes of one social-security period (table securitesociale) of the open work file, and the
// overlap checks its save makes.

struct PeriodeSecuriteSociale {
    QDate debut;
    QDate fin;
    int type = 2;
    QString note;
    bool rembourse = false;
    int joursSuspendus = 0;
    bool ald = false;
    bool rembourseMutuelle = false;
    double totalIJ = 0;
};

// Days that count as worked days for the hours and days that extend the reference period.
struct IncidencesSecuriteSociale {
    int heures = 0;
    int periode = 0;
    bool operator==(const IncidencesSecuriteSociale&) const = default;
};

// The incidence figures of a period of `jours` calendar days with `suspendus` suspended working days
// (taken from 0 to `jours`), by the rules in force at the end of rights: `depuisAout2016` when it falls
// on or after 1 August 2016.
IncidencesSecuriteSociale incidencesSecuriteSociale(bool depuisAout2016, int type, bool ald, int jours,
                                                    int suspendus);

// The period of that id; nothing when there is none.
std::optional<PeriodeSecuriteSociale> litPeriodeSecuriteSociale(int id);
// Contracts whose dates meet the period's, bounds included.
int contratsChevauchant(const QDate& debut, const QDate& fin);
// Other periods (not `id`; 0 for a new one) whose dates meet these, bounds included.
int periodesChevauchant(const QDate& debut, const QDate& fin, int id);
// Adds (`id` 0) or rewrites the period with its day count and incidence figures; false when the file
// refused it or has no period of that id.
bool enregistrePeriodeSecuriteSociale(int id, const PeriodeSecuriteSociale& periode,
                                      const IncidencesSecuriteSociale& incidences);

// Turns a 0/1 column of one row over: the new value, or nothing when the row is missing, the stored
// value is no flag, or the write failed. `table`, `column` and `idColumn` are the program's own names.
std::optional<int> basculeIndicateur(const char* table, const char* column, const char* idColumn, int id);
