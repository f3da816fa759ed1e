#pragma once

#include <QString>

// What the main window does when a work file is opened or closed.

// Makes the existing file at `path` the open work file (openWorkFile), names it in the open dialog,
// the caption and the settings (FICHIER/Path, and [Files] while the storage root is the local disk),
// and shows the password panel when the file is locked, the navigation otherwise. A path that names no
// file, or a file that is not a work file of this program or of its SQLite predecessor, gets a French
// message and is neither opened nor written; the file open before then stays open (when its connection
// was already closed, the window shows no file). Returns true when the file was opened.
bool ouvreFichierTravail(const QString& path);

// Leaves the window with no work file: closes the connection, sets db_path to ".vl4", clears the open
// dialog's file name, captions the window " - Aucun fichier ouvert...", hides the password panel and
// shows the top and navigation bars. FICHIER/Path is kept.
void leaveNoWorkFileOpen();
