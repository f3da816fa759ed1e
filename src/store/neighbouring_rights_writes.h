#pragma once

#include <QString>
#include <optional>

// Reads and writes of one neighbouring-rights payment (table droitsvoisins) of the open work file.

struct DroitVoisin {
    int categorie = 0;
    QString details;
    double montant = 0;
    // The stored-date text ("yyyy-MM-dd 00:00:00.000").
    QString date;
    // The collecting society; any id the file holds, never cut to a byte.
    int organisme = 0;
    bool operator==(const DroitVoisin&) const = default;
};

// The payment of that id; nothing when there is none.
std::optional<DroitVoisin> litDroitVoisin(int id);
// Adds the payment; false when the file refused it.
bool insereDroitVoisin(const DroitVoisin& versement);
// Rewrites the payment of that id; false when the file refused it or has no such payment.
bool modifieDroitVoisin(int id, const DroitVoisin& versement);
