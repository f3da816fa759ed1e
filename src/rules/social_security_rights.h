#pragma once

#include <QDate>
#include <QString>

// The check of the person's entitlement to the health-insurance benefits at a date V, from the hours
// and gross pay of the done contracts starting in windows that end on V.

// The first days of the windows ending on V, as the database's date function gives them from V's
// stored text ("yyyy-MM-dd"): its month arithmetic, not ours, sets where a month back from the 31st
// falls.
struct BornesDroitsSecuriteSociale {
    QString debutMois;                  // first day of V's month
    QString moisDeDateADate;            // V - 1 month + 1 day
    QString troisMois;                  // V - 3 months + 1 day
    QString sixMois;                    // V - 6 months + 1 day
    QString douzeMois;                  // V - 12 months + 1 day
    QString troisCentSoixanteCinqJours; // V - 365 days
    QString finPremiersTroisMois;       // the last day of the first 3 months from V - 365 days
};
// The bounds for V, read from the open work file's database; empty texts when none is open.
BornesDroitsSecuriteSociale bornesDroitsSecuriteSociale(const QDate& verification);

// The sums the answers are drawn from. Hours are whole numbers, pay in euros.
struct SommesDroitsSecuriteSociale {
    double smic = 0;         // hourly minimum wage at the end of the period's last done contract
    int heuresMoisCivil = 0; // first day of V's month to V
    double salairesMoisCivil = 0;
    int heuresMoisDeDateADate = 0;
    double salairesMoisDeDateADate = 0;
    int heures3Mois = 0;
    int heures365Jours = 0;
    int heuresPremiers3Mois = 0; // the first 3 months of the 365 days
    double salaires6Mois = 0;
    double salaires12Mois = 0;
    int heuresAnnee = 0; // 1 January of today's year to today, whatever V
    double salairesAnnee = 0;
    int heuresTrimestre = 0;   // first day of V's quarter, in today's year, to V
    int contratsEffectues = 0; // the done contracts of the whole file
};
// Reads the sums for V from the open work file; the current reference period starts on
// `debutPeriode`. A window whose query fails counts 0.
SommesDroitsSecuriteSociale sommesDroitsSecuriteSociale(const QDate& verification, const QDate& aujourdhui,
                                                        const QDate& debutPeriode);

// The answers, true for "Oui".
struct DroitsSecuriteSociale {
    bool maladieJusqua6Mois = false;
    bool maladiePlusDe6Mois = false;
    bool materniteOuPaternite = false;
    bool fraisMedicaux = false;
    bool accidentDuTravail = false;
    bool maladieProfessionnelle = false;
    bool operator==(const DroitsSecuriteSociale&) const = default;
};
// The answers that the sums give at V, by the conditions in force at V: 200 h over 3 months or 1,015
// hourly minimum wages over 6 months for the short benefits, 800 h of which 200 in the first 3 months
// or 2,030 minimum wages over 12 months beyond 6 months; from 1 February 2015 150 h and 600 h without
// the first months' share; from 2016 medical costs without condition.
DroitsSecuriteSociale droitsSecuriteSociale(const SommesDroitsSecuriteSociale& sommes,
                                            const QDate& verification);
