#pragma once

// Empty states of the grids of the dashboard, employers, contracts and expenses pages, set before each
// fill: row count, titles, empty cells and column widths. Widths the user may change are set during
// the program's first run (LAUNCHES/Counter is 1), or while the grid has no remembered widths; hidden
// columns get their width 0 at every call.

// The contracts list grilleContrats and the contract-template list of the templates window.
void prepareGrillesContrats();
// The contract-template list of the templates window alone.
void prepareGrilleContratsModeles();
// The expenses list listeFrais.
void prepareListeFrais();
// The dashboard's activity list grilleTDB and its totals grilleTdbStats.
void prepareGrillesTableauDeBord();
// The employers list grilleEmployeurs and the totals of one employer grilleEmployeursCumulsStats.
void prepareGrillesEmployeurs();
