#pragma once

#include <QString>

class Grid;

// The grids of the Manager page's staff, structures and events, and the payments grid of the event
// popup, filled from the open work file. Names are written as cell texts that show them exactly; a
// name read back from a cell is its plain text.

// GrilleEmployes: last name, first name and id of every staff member, by last name; no selection.
void rempliGrilleEmployes();
// GrilleStructures: per structure by name a node row (its name and member count in bold, the bare
// name in column 4) followed by its members (name and first name in column 2, id in column 3). With
// at least one structure, GrilleStructuresClick runs.
void rempliGrilleStructures();
// GrilleEvenements: date, name, structure, employer, ids and the number still to pay, newest first.
void rempliGrilleEvenements();
// GrillePaiements of the event popup: the staff of Form24->evenementId, ticked when paid.
void rempliGrillePaiementsEvenement();
// Empties GrillePaiements to its title row ("Payé", "Nom", "Prénom" and two hidden ids).
void prepareGrillePaiements();

// The bare name a structures-grid row stands for: its own on a structure row, its node's on a
// member row; empty for a row of neither.
QString structureDeLigne(const Grid& grid, int row);
// Removes the member selected in GrilleStructures from its structure, on both sides, then refills.
void retireEmployeDeStructure();
// Deletes the structure selected in GrilleStructures and takes it out of every staff member's list,
// then refills.
void supprimeStructureSelectionnee();
