#pragma once

// The backup copy of the open work file, shared by the files page's backup command, the start-up
// wizard's backup task and the reminder at the main window's close.

// Asks where to save the copy (sdCopieSauvegarde, in PROFIL/Stockage, named by
// nomFichierSauvegarde), then saves it (saveBackupCopy): copies the open work file there and records
// today as the last backup. Without a work file open, asks to open one. Returns true when the copy
// was made and recorded.
bool copieSauvegardeFichierTravail();
