#pragma once

#include <QString>
#include <array>
#include <vector>

// The list of the templates window, grilleContratsModeles: 13 columns, the first four hidden (the
// template, job, type and employer ids).

inline constexpr int contractTemplatesColumnCount = 13;

// One template as the list shows it, its labels looked up.
struct LigneModeleContrat {
    int id = 0;
    int emploiId = 0;
    int typeId = 0;
    int employeurId = 0;
    QString libelle;
    QString employeur;
    QString emploi;
    // The micro-enterprise type for job 5, the contract type otherwise.
    QString type;
    int jours = 0;
    int heures = 0;
    double brut = 0;
    double net = 0;
    double netAPayer = 0;
    bool operator==(const LigneModeleContrat&) const = default;
};

// The templates of the open work file by name; none with no work file.
std::vector<LigneModeleContrat> litLignesModelesContrats();
// The cells of one row; texts show as typed, amounts in the French currency form.
std::array<QString, contractTemplatesColumnCount> cellulesModeleContrat(const LigneModeleContrat& ligne);

// Lays the templates list out again and fills it from the open work file; the contracts list of the
// main window is left as it is.
void rempliGrilleContratsModeles();
