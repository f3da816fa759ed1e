#pragma once

class Grid;
class QWidget;

// Helpers that act on windows: the settings' list of known files, grid rows and the
// colour panels of the preferences.

// Number of keys of the settings section "Files" (one per work file the program has opened).
int compteFichiersRecents();

// Deletes one data row of the grid: makes it the current row, moves the following rows up and
// lowers the row count by one.
void supprimeLigneGrille(int ligne, Grid* grille);

// Lets the user choose the panel's colour in the colour dialog. Cancelled: nothing changes.
// Confirmed: the panel takes the colour and, for the preferences' five colour panels (recognised by
// their names), its six-digit text is written into the settings file at once.
void choisitCouleurPanneau(QWidget* panneau);
