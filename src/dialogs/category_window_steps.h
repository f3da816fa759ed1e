#pragma once

#include <QList>
#include <QString>

class Grid;

// Steps the two category windows share. Their lists hold the category id in column 0.

// The category id of a data row of the list; 0 for the title row or a row out of range.
int categoryOfRow(const Grid& list, int row);
// The ids of the list's selected rows, from the top.
QList<int> selectedCategories(const Grid& list);
// Asks whether the category goes with the records that use it (`usedText` says which): true for
// "Tout", false for "Rien" or "Annuler".
bool confirmDeletingAll(const QString& usedText);
// Tells the user that the work file refused the deletion.
void reportCategoryDeletionFailed();
// Cell lines in the list by the setting CONFIGURATION/GridsShowVerticalLines.
void showListLines(Grid& list);
