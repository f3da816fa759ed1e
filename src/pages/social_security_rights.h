#pragma once

#include <QString>

// The social-security page's entitlement check: the rules run at the page's date and their answers
// written into grilleSecuriteSocialeDroits.

// The red "Non" of the answer grid, in the colour of COULEURS/MontantsNegatifs ("RRGGBB").
QString celluleNonDroits(const QString& couleur);

// Checks the entitlement at the date of dtpSecuriteSocialeVerification and writes "Oui" or a red "Non"
// into columns 1 and 3, rows 1 to 3, of grilleSecuriteSocialeDroits. With no work file open, or no
// contract in it, says so and leaves the grid as it was.
void verifieDroitsSecuriteSociale();
