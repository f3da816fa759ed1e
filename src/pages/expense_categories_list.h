#pragma once

#include <QString>
#include <vector>

// The list of the expense categories window (grilleCategoriesFrais): the hidden id in column 0, the
// label in column 1.

struct CategorieFrais {
    int id = 0;
    QString libelle;
    bool operator==(const CategorieFrais&) const = default;
};

// The expense categories of the open work file by label; none without a work file.
std::vector<CategorieFrais> litCategoriesFrais();

// Empties the list and titles it: two rows, the hidden id, "Catégorie de frais".
void prepareGrilleCategoriesFrais();
// Lays the list out and fills it, with no row selected.
void rempliGrilleCategoriesFrais();

// Fills the expenses page's category lists again after a category changed: the filter cbFraisTypesTri
// shows the category FRAIS/Catégorie, the panel's cbFraisType the category `panelCategory` (its first
// item when that one is not listed).
void refillExpenseCategoryCombos(int panelCategory);
