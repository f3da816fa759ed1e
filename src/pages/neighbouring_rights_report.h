#pragma once

#include "pages/report_frame.h"

// The neighbouring-rights report "droitsvoisins.fr3": the payments list and the totals of six
// collecting societies.

// The five cells of each list row (header excluded): date, society, amount, category, details.
GridTable neighbouringRightsReportRows(const GridTable& gridRows);
// "CompteRendu" by the print menu's item 2, the list bands by item 3.
QList<ReportBandOption> neighbouringRightsReportBands();
// The variables "Adami", "Sacem", "Scpp", "Spedidam", "Sppf" and "Spré": each the total of the row of
// the totals grid whose society has that name (empty when the file has no such society), since the
// societies' ids differ between new and upgraded work files.
QList<ReportVariable> neighbouringRightsReportVariables(const GridTable& totals);

// Prints the report of the page as its grids stand: a non-zero flag shows the preview (file name
// "droitsvoisins.pdf" on the desktop), 0 exports the PDF file into the export folder. True once shown or
// written; false when the template or folder could not be used (the user was told).
bool imprimeDroitsVoisins(int flag);
