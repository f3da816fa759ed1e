#pragma once

// Lays out the main window's navigation bar from the settings:
// - CONFIGURATION/ShowToolBarLittle (default true): the eleven buttons 60 pixels high with 8-point
//   captions, else 80 pixels high with 12-point captions;
// - MENU/Visible (default true): the bar shows or hides; shown, bttnShowHideMenu is pressed (hidden,
//   the button keeps its state);
// - MENU/Align (default "T"): the bar docked at the top ("T") or bottom ("B") with its buttons in one
//   row, 90 pixels wide, or at the left ("L") or right ("R") in one column, 100 pixels wide; buttons
//   from (5, 5), 2 pixels apart; the matching position item of popupTB ticked, the others unticked;
//   bttnShowHideMenu's picture "H" (row) or "V" (column), the button 7 pixels above the top panel's
//   bottom, 42 pixels from its left (46 docked left; docked right, its own width + 46 from the right
//   edge). Any other value changes neither the docking, the buttons' places nor the ticks, and leaves
//   bttnShowHideMenu without a picture.
// - bttnInfo 10 pixels from the top panel's right edge (110 docked right), bttnPrefs and bttnCalc to
//   its left, 10 pixels apart; they keep these distances when the window is resized.
// The settings are only read.
void disposeBarreNavigation();
