#pragma once

// The reports of the profile, the employers, the dashboard and the contracts. Mode 0 writes the PDF
// file into the export folder, named after its title and subject, without showing anything; any other mode
// (the menus pass -1) shows the preview. True once the report was shown or written; false when the template
// or the export folder could not be used (the user was told) or the export was cancelled.
bool imprimeProfil(int mode);
bool imprimeEmployeurs(int mode);
bool imprimeTableauDeBord(int mode);
bool imprimeContrats(int mode);
