#pragma once

#include <QString>
#include <vector>

// The reference periods list listePeriodes of the periods window: seven columns (0 id and 3 label
// hidden, 1 start, 2 end, 4 notes; 5 and 6 left empty), one header row.

// One period as the list shows it; dates are display texts, empty when the stored one is unreadable.
struct LignePeriode {
    int id = 0;
    QString debut;
    QString fin;
    QString libelle;
    QString notes;
    bool operator==(const LignePeriode&) const = default;
};

// The periods of the open work file, oldest start first (ties in the file's order); none with no
// work file.
std::vector<LignePeriode> litListePeriodes();

// Refills the periods window's list: the header row alone when there is no period.
void rempliListePeriodes();

// Refills the main window's period list (cbArchivesLibelle) and selects the current period in it.
void refillMainPeriodList();
