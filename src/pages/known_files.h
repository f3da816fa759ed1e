#pragma once

#include <QString>
#include <QStringList>

class SettingsFile;

// The files page's list of work files: the files the program met on the local disk (settings section
// Files, one key per path) or the work files of a Dropbox or Google Drive folder.

// The text of one item of the list: the full path hidden between "<Z>" and "</Z>", the file name in
// bold in the given colour name ("clBlack", "clOlive") and the full path in grey under it. Names and
// paths are written so that none of their characters is read as markup.
QString knownFileItemText(const QString& path, const QString& colour);

// True for the work files the program knows: extension ".vl4", ".bk3" or ".bbk", in any case.
bool isKnownWorkFileKind(const QString& path);

// A storage root of the list (FICHIERS/RootPath 0 local disk, 1 Dropbox, 2 Google Drive): the folder
// listed, the caption of the root label and the name of the root button's picture ("HDD", "DROPBOX",
// "GDRIVE"). An unknown root number has an empty caption. A cloud root whose folder setting is empty
// has no folder, so that nothing is listed from, or created in, a folder the user never chose.
struct StorageRoot {
    QString folder;
    QString caption;
    QString picture;
};
StorageRoot storageRoot(int rootPath, const SettingsFile& settings, const QString& documentsFolder);

// The caption of the local disk's root, which decides between the two kinds of list.
inline const QString localDiskCaption = QStringLiteral("Disque local");

// The paths the list shows for the root whose caption the root label shows: on the local disk the
// Files keys, in the section's order, whose file still exists (the keys of missing files are removed
// from the settings for good); otherwise the ".vl4", ".bk3" and ".bbk" files (any case, folders left
// out) of the root's folder, by name. A missing folder lists nothing.
QStringList storageRootFiles(SettingsFile& settings, const QString& captionShown, const QString& folder);

// The hint shown under the root for its caption; the empty text for a caption of no root.
QString storageRootHint(const QString& caption);

// Rebuilds the files page's list (listeDesFichiers) for FICHIERS/RootPath, with the root's caption and
// picture, the open file (FICHIER/Path) in olive and the others in black, and hides the backup and
// preview panels.
void rempliListeDesFichiers();

// Sets the files page's hint line (lblFichiersInfo) from the root caption shown; another caption
// leaves it unchanged.
void afficheInfoStockage();
