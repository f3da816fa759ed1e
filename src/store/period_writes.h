#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Writes of the reference periods (periodes) of the open work file.

// A period as its editors hold it; the three counts are days.
struct PeriodeSaisie {
    QDate debut;
    QDate fin;
    QString notes;
    int conges = 0;
    int franchiseSalaires = 0;
    int attente = 7;
};

// What a newly opened right changes in the profile: the dossier start, the reference daily wage and
// the daily allowance.
struct OuvertureDroits {
    QDate debut;
    double srj = 0;
    double taux = 0;
};

// "Période du dd/mm/yyyy au dd/mm/yyyy", the label every period carries.
QString libellePeriode(const QDate& debut, const QDate& fin);

// True when a period has exactly these start and end; false with no work file.
bool periodeExiste(const QDate& debut, const QDate& fin);

// Adds the period and, when given, writes the opening of rights into the profile, both or neither.
// False when no work file is open or the file refused a write (nothing is then written).
bool ajoutePeriode(const PeriodeSaisie& periode,
                   const std::optional<OuvertureDroits>& ouverture = std::nullopt);

// Rewrites the period of that id; false when no work file is open, no period has the id or the write
// failed.
bool modifiePeriode(int id, const PeriodeSaisie& periode);
