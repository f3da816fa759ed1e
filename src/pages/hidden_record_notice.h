#pragma once

#include <QString>
#include <functional>

class Grid;

// After a save added the record of that id, looks for it in the grid's hidden id column. When the
// list's filters leave it out, says so ("<record> est enregistré, mais les filtres de la liste le
// masquent.") with the buttons "Afficher tout" and "OK": "Afficher tout" runs `showAll`, which clears
// the filters as their own controls do, then selects the record's row; "OK" leaves the filters.
void offerToShowHiddenRecord(Grid& grid, int idColumn, int id, const QString& record,
                             const std::function<void()>& showAll);
