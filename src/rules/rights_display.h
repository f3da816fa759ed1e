#pragma once

#include "rules/rights_text.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class Grid;

// What an analysis or a simulation shows on the unemployment-insurance page, computed apart from the
// controls, and the steps that write it.

// The controls an analysis reads.
struct EntreesAnalyse {
    bool securiteSociale = false; // social-security periods count
    QString emploiProfil;         // the profile's job, used on a tie
    QString codePostal;           // the profile's postcode
};
// Reads them from the unemployment-insurance page and the profile window.
EntreesAnalyse lisEntreesAnalyse();

// The controls a simulation reads, and the training cap left by the last analysis.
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
// Reads them from the unemployment-insurance page, the profile window and plafondHeuresFormation; with
// no contract choice, the done contracts.
EntreesSimulation lisEntreesSimulation();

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

// Without a work file: empties the rights text, tells the user to open a file and gives false.
bool verifieFichierOuvert();

// Writes column 1 of a grid, row by row from row 0.
void ecritColonneValeurs(Grid* grille, const QStringList& valeurs);
// Writes the text, then shows the allowance grid and its label with `allocations` in its column 1.
void ecritTexteEtAllocations(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations);
// Writes the text, then hides the allowance grid and its label.
void ecritTexteSansAllocations(const std::vector<EtapeTexteDroits>& texte);

// Writes a result: the text through the routine given for a met threshold (when there are allowances),
// for a missed one (when they are hidden) or as it stands, then the panel and the three grids.
using EcritureDroitsOuverts = void (*)(const std::vector<EtapeTexteDroits>&, const QStringList&);
using EcritureHeuresManquantes = void (*)(const std::vector<EtapeTexteDroits>&);
void ecritAffichageDroits(const AffichageDroits& affichage, EcritureDroitsOuverts droitsOuverts,
                          EcritureHeuresManquantes heuresManquantes);
