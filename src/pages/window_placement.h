#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The placement of a window in the settings file, in the section named after the window's object
// name ("Form1" for the main window).

// Writes State ("Normal", "Mini" or "Maxi") and, unless the window is maximised, Left, Top, Height
// and Width of its normal (restored) rectangle; a maximised window keeps the rectangle stored before.
void sauvePositionFenetre(const QWidget* fenetre);

// Applies the stored placement: State "Maxi" maximises the window and nothing more; otherwise the
// window takes its normal state and the stored Left and Top (by default centred on its screen for its
// current size), Height (default 980) and Width (default 1400), fitted into its screen's free area.
void restaurePositionFenetre(QWidget* fenetre);

// The wanted rectangle made to fit the available area: no larger than it (but never below the
// window's minimum size) and moved inside it, so that a placement stored on a larger screen or the
// default size on a small one leaves as little as possible out of reach. An empty area leaves the
// rectangle as it is.
QRect fitIntoArea(const QRect& wanted, const QRect& available, const QSize& minimum = QSize());

// Where a secondary window of `size` opens: centred on its owner's rectangle (frame included) and
// fitted wholly into the available area (see fitIntoArea), its desktop frame `frame` counted with it.
// The result is the window's own rectangle, without the frame.
QRect centredOnOwner(const QSize& size, const QRect& owner, const QRect& available,
                     const QSize& minimum = QSize(), const QMargins& frame = QMargins());

// Places `window`, about to be shown, centred on `owner` wherever it is (on its normal place while it
// is minimised, on its screen while it is not shown) and wholly in the available area of the owner's
// screen, no larger than that area.
void centreOnOwner(QWidget* window, const QWidget* owner);

// From now on every secondary window (each dialog of the program, each standard dialog and message
// box) opens placed over `mainWindow` by centreOnOwner, and is placed again when it changes its own
// size while the user has not moved it; the rule ends with the main window.
void placeSecondaryWindowsOver(QWidget* mainWindow);
