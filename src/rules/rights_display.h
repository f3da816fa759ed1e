#pragma once

#include "rules/rights_text.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// What an analysis or a simulation shows on the unemployment-insurance page, computed apart from the
// controls, and what it is computed from.

// What an analysis takes from the page and the profile.
struct EntreesAnalyse {
    bool securiteSociale = false; // social-security periods count
    QString emploiProfil;         // the profile's job, used on a tie
    QString codePostal;           // the profile's postcode
};
// What a simulation takes from the page and the profile, and the training cap left by the last analysis.
struct EntreesSimulation {
    QDate debut;    // S: start of the window
    QDate fin;      // U: its end
    QString filtre; // the contracts taken
    bool securiteSociale = false;
    bool fondTransitoire = false;
    QString emploiProfil;
    QString codePostal;
    int plafondFormation = 0;
};

struct AffichageDroits {
    std::vector<EtapeTexteDroits> texte;
    // The rights text is emptied before the text is written (the simulations start on an empty text).
    bool effaceTexte = false;
    // Column 1 of the period, hours and amounts grids; left as they are when empty.
    QStringList periode;
    QStringList heures;
    QStringList montants;
    // Column 1 of the allowance grid, shown with its label when not empty; both hidden when
    // allocationsMasquees.
    QStringList allocations;
    bool allocationsMasquees = false;
    // New caption of pnlNewAllocation; left as it is when empty.
    QString nouvelleAllocation;
};

// An hour count as the grids show it: "12 h".
QString heuresTexte(int heures);
// Column 1 of the hours grid: performances, training (kept + rejected), "- " training rejected,
// teaching (kept + rejected), "- " teaching rejected, social-security hours, total of the hours kept.
QStringList cellulesHeures(int prestations, int formationsRetenues, int formationsRejetees,
                           int enseignementsRetenus, int enseignementsRejetes, int securiteSociale);
// Column 1 of the allowance grid: gross, "- " pension, gross less pension, "- " levies, net.
QStringList cellulesAllocations(double brute, double retraite, double prelevements, double nette);

// The red line of a job without tier table, to which no rule applies.
EtapeTexteDroits ligneSansBareme(const QString& emploi);
// Empties the figures of the three grids and hides the allowance grid, so that an earlier result is not
// read as this one's.
void videFigures(AffichageDroits& affichage);
