#pragma once

#include <QString>

// The desktop's calculator: the program named by the environment variable VELMORA_CALCULATOR when it
// is set, else the first of the usual desktop calculators found on the search path. The empty text
// when there is none.
QString desktopCalculator();

// Starts the desktop's calculator on its own; returns false when there is none or it could not start.
bool startDesktopCalculator();
