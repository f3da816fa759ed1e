#pragma once

#include <QColor>
#include <QStringList>

// The colours of the navigation-button states.
inline const QColor navigationHighlight(0x57, 0xBA, 0xEB);
inline const QColor navigationBarColour(0x86, 0x97, 0xA8);
inline const QColor filesPictureAtRest(0xCD, 0xDD, 0xEB);

// The names of Form1's navigation buttons painted in the highlight colour; the test fails for a button
// painted in neither that colour nor the bar's.
QStringList highlightedNavigationButtons();
