#pragma once

#include <QDate>
#include <QString>

// What the sworn statement of a micro-entrepreneur prints, read apart from the report.

// The month the monthly declaration covers, as "12 / 2023": with choice 0 ("Mois précédent") the
// month before today's (December of the previous year in January), with 1 ("Mois en cours") today's.
QString moisAttestation(const QDate& aujourdhui, int choixMois);

// The person who signs, from the profile of the open work file; empty texts without one.
struct IdentiteAttestation {
    QString civilite; // as printed: "M." for "Mr"
    QString prenom;
    QString nom;
    QString adresse;
    QString codePostal;
    QString commune;
};
IdentiteAttestation lisIdentiteAttestation();
