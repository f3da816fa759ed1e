#pragma once

#include <QString>

// Cell texts shared by the page lists.

// A picture of the shared containers (CHECKED, UNCHECKED, CHECKED_GUSO, …) centred in its cell.
QString pictureCell(const QString& picture);
// "CHECKED" for a flag of 1, "UNCHECKED" for anything else, centred.
const QString& tickCell(int flag);
// "CHECKED_GUSO" for a Guso employer (1), "UNCHECKED" for anything else, centred.
const QString& gusoCell(int guso);

// The display form "dd/MM/yyyy" of a stored date text; a text that names no date is shown as stored.
QString storedDateDisplayText(const QString& stored);
