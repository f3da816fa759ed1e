#pragma once

#include "platform/picture_container.h"

// The program's own 32×32 pictures of the top bar and the navigation bar, drawn once on first use.
// Names are compared without case:
// - the add button's "TB_ADD" and "TB_CANCEL";
// - the show/hide button's "H" (bar in a row) and "V" (bar in a column);
// - the top bar's "TB_FICHIERS", "TB_PRINT", "TB_CALC", "TB_PREFS", "TB_INFO", and its file commands
//   "TB_BACKUP" (a backup copy) and "TB_LOCK" (the file's protection);
// - the activity list's order, "UP" (newest first) and "DOWN" (oldest first);
// - the navigation buttons, each in colour (suffix "_C") and monochrome (suffix "_M"): "TB_TDB",
//   "TB_Employeurs", "TB_Contrats", "TB_Frais", "TB_PE", "TB_CS", "TB_FISC", "TB_SS", "TB_CD",
//   "TB_MANAGER"; and the profile's "MALE", "FEMALE", "MALE_M", "FEMALE_M".
const PictureContainer& toolbarPictures();
