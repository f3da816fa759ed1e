#pragma once

#include <QString>

// The association of a file extension with the program on the desktop (freedesktop.org rules), in
// the user's data folder (XDG_DATA_HOME, by default ~/.local/share):
// - a shared-mime-info package "mime/packages/velmora-<ext>.xml" declaring the type
//   "application/x-velmora-<ext>" for "*.<ext>", with its comment ("Dossier Velmora" for VL4, "Dossier
//   de l'ancienne version" for the others) and its icon "application-x-velmora-<ext>", unless the desktop already knows a type for the
//   extension (another program's), which is then used as it stands;
// - a desktop entry "applications/velmora-<ext>-<verb>.desktop" that opens such a file with the
//   program: Exec holds the quoted program path and "%f", MimeType the type, Icon the icon's path.
// After a change of the package, update-mime-database refreshes the user's type database when it is
// installed. Writing what is already there changes nothing.
// Failures are shown with the messages the earlier releases gave for their registry.

// Registers the extension (given without its dot, any case) for `programPath`. `caption` names the
// entry (the verb when empty); `verb` (default "Open") tells the entry apart from others of the same
// type; `iconPath` is skipped when empty. With `makeDefault`, the entry becomes the default
// application of the type in the user's mimeapps.list (XDG_CONFIG_HOME). A failed write shows "erreur
// d'écriture dans la base de registre" and returns false.
bool associeExtension(const QString& extension, const QString& programPath, const QString& caption,
                      bool makeDefault, const QString& verb, const QString& iconPath);

// Writes the icon of the extension's files, drawn for the program, as a PNG file in the user's icon
// theme folder (XDG_DATA_HOME/icons/hicolor/128x128/mimetypes, named after the type as the package
// names its icon). Returns its path, empty when it cannot be written.
QString installFileTypeIcon(const QString& extension);

// Removes what associeExtension registered for that verb. The package goes only when no other desktop
// entry of the user's folder declares the type. Messages: "Pas d'association trouvée pour ces
// données." when the extension was never registered, "Erreur d'ouverture de clé sans doute
// association inexistante." when the verb was not, "Erreur d'ouverture de clé" when the folder of the
// entries cannot be read, "erreur " and the path of an entry that cannot be deleted. Returns true
// when the verb's entry is gone.
bool dissocieExtension(const QString& extension, const QString& verb);

// The value of a desktop entry's Exec key running `programPath` on one file: the path quoted as the
// desktop entry rules ask, then " %f".
QString desktopExecLine(const QString& programPath);
