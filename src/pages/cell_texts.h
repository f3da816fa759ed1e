#pragma once

#include "store/stored_date_text.h"

#include <QString>

// Cell texts shared by the page lists (stored dates shown through store/stored_date_text.h).

// A picture of the shared containers (CHECKED, UNCHECKED, CHECKED_GUSO, …) centred in its cell.
QString pictureCell(const QString& picture);
// "CHECKED" for a flag of 1, "UNCHECKED" for anything else, centred.
const QString& tickCell(int flag);
// "CHECKED_GUSO" for a Guso employer (1), "UNCHECKED" for anything else, centred.
const QString& gusoCell(int guso);
