#pragma once

// Fills the monthly declaration of the unemployment-insurance page for the month chosen in
// cbActualisationMois (0 the month before today's, 1 today's, by the program's clock): the month's
// contracts in grilleActualisation, its totals in the summary grids, the franchises and the estimate
// of the next allowance. The grids must be in their empty state first (prepareGrillesPoleEmploi).
// Without a work file, says so and changes nothing. Writes nothing to the work file.
void rempliPageActualisation();
