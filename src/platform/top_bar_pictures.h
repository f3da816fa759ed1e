#pragma once

#include "platform/picture_container.h"

// The program's own 32×32 pictures of the top bar's file commands, drawn once on first use:
// "TB_BACKUP" (a backup copy) and "TB_LOCK" (the file's protection). Names are compared without case.
const PictureContainer& topBarPictures();
