#pragma once

#include <QColor>
#include <QList>
#include <Qt>

class Grid;

// How the pages' grids show their values: alignment, colours from the settings, which columns sort.

// A colour of the settings written as six hexadecimal digits, red first; the default when the stored
// text is not one.
QColor settingsColour(const char* section, const char* key, const char* defaultText);

// Aligns the listed columns of a grid (header included).
void alignColumns(Grid& grid, const QList<int>& columns, Qt::Alignment alignment);

// Paints the listed columns of the data rows in the colour of negative amounts
// (COULEURS/MontantsNegatifs), read again at each paint so that a change in the preferences shows at
// once. Other columns keep their own look.
void paintAmountColumns(Grid& grid, const QList<int>& columns);

// A summary grid of labels and values: the title columns left, values right, never sorted.
void presentSummaryGrid(Grid& grid, const QList<int>& titleColumns = {0});
