#pragma once

// The backup copy of the open work file, shared by the files page's backup command, the start-up
// wizard's backup task and the reminder at the main window's close.

// Asks where to save the copy (sdCopieSauvegarde, in PROFIL/Stockage, named by
// nomFichierSauvegarde), copies the open work file there and records today as the last backup
// (fichiersauvegardes, row 1), then says the backup was made. Without a work file open, asks to open
// one. A path naming the open file itself (whatever way it is written) is refused with an error;
// a failed copy or a failed record is reported and records nothing. Returns true when the copy was
// made and recorded.
bool copieSauvegardeFichierTravail();
