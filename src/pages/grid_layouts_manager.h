#pragma once

// Empty states of the staff, structures and events grids of the Manager page: every cell cleared,
// the title row and one empty row, the visible widths at the first launch (or while the grid remembers
// none), hidden columns width 0 at every call. They touch no work file.

// GrilleEmployes: "Nom", "Prénom" and the hidden columns of the staff member's details.
void prepareGrilleEmployes();
// GrilleStructures: node buttons, "Structures", "Employés" and two hidden columns.
void prepareGrilleStructures();
// GrilleEvenements: "Date", "Nom", "Structure", "Employeur", two hidden ids and "À payer".
void prepareGrilleEvenements();
