#pragma once

#include <QString>
#include <optional>

// The contract templates (contratsmodeles) of the open work file.

// One template as stored.
struct ModeleContrat {
    QString libelle;
    int emploiId = 0;
    // A contratstypes id (1 to 4), or an autoentrepreneurtypes id (100 to 103) for job 5.
    int typeId = 0;
    int jours = 0;
    int heures = 0;
    double brut = 0;
    double net = 0;
    double netAPayer = 0;
    int employeurId = 0;
    // The expense created with each contract of the template.
    bool associerFrais = false;
    int fraisTypeId = 0;
    double fraisMontant = 0;
    QString fraisDetails;
    bool operator==(const ModeleContrat&) const = default;
};

// The template of that id; nothing when there is none or no work file is open.
std::optional<ModeleContrat> litModeleContrat(int id);
// Adds a template; its id, or 0 when the work file refused it.
int insereModeleContrat(const ModeleContrat& modele);
// Writes the template over the one of that id. False when refused.
bool modifieModeleContrat(int id, const ModeleContrat& modele);
// Number of employers that name the template as theirs.
int employeursDuModeleContrat(int id);
