#pragma once

// Fills the contracts page's template menu Form1->popupContratsNouveauxModeles from the open work
// file: "Gérer les modèles..." first, then, when there are templates, a separator and one item per
// template label in ascending order (each item carries its label as data; an "&" in a label shows
// as itself). Does nothing while no work file is open.
void rempliMenuModelesContrats();
