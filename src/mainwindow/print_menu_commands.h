#pragma once

// "Exporter" of the print menu: runs the active page's report in preview mode (the unemployment-
// insurance page by the mode of cbAssedic). Pages without a report do nothing.
void printActivePageReport();
// The events sheet's documents (items 0 to 3), shipped in "embedded/PDF" beside the program,
// opened on the desktop.
void openEventDocument(int item);
