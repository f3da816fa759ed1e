#pragma once

#include <QString>

// The open command: takes a path, or asks for one in the main window's open dialog (in PROFIL/Stockage)
// when `withDialog`, recognises the kind of the file (detecteTypeFichier) and opens it with
// ouvreFichierTravail, then shows the dashboard. The file open before is closed first and opened
// again when nothing else is: after a cancelled dialog, a refused file or a declined copy. A work
// file of this program (".vl4", any case) opens under its own name; one of the SQLite predecessor, or
// a work file under another extension, is copied next to it under the ".vl4" name (asking before
// replacing a file there) and the copy is opened, the chosen file staying unchanged. The earlier
// product's InterBase databases are converted (convertitFichierAncien) once the user agreed, and the
// file the conversion leaves open is shown; those of the older engine are refused with their reason;
// other files get "n'est pas reconnu". The dashboard shows only when a file was opened.
// FICHIERS/LastPath takes the open file's folder (empty with no file open). Returns true when a file
// is open at the end.
bool demandeOuvertureFichier(const QString& path, bool withDialog);
