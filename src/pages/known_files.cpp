/*
 * Builds the files page's list of work files from the settings. storageRoot turns
 * FICHIERS/RootPath into a folder, a caption and a picture name. storageRootFiles picks the paths
 * for the caption the root label currently shows, and knownFileItemText turns each path into an
 * HTML list item. rempliListeDesFichiers ties these to Form1's widgets, and afficheInfoStockage
 * reads the same label to choose the hint. In the local-disk case, listing also removes the
 * settings keys of files that no longer exist.
 */
#include "pages/known_files.h"

#include "mainwindow/main_window.h"
#include "platform/grid_cell_html.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "store/settings_paths.h"
#include "store/system_helpers.h"
#include "store/text_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

QString knownFileItemText(const QString& path, const QString& colour) {
    // The path is escaped once and placed twice, inside the Z element and in the grey line. The
    // bold name comes from the raw path, so QFileInfo sees the real separators before the name is
    // escaped.
    const QString shownPath = escapeCellText(path);
    return QStringLiteral("<p><Z>") + shownPath + QStringLiteral("</Z><FONT size=\"12\" color=\"") + colour +
           QStringLiteral("\"><b>") + escapeCellText(QFileInfo(path).fileName()) +
           QStringLiteral("</b></FONT><br><FONT color=\"clGray\">") + shownPath +
           QStringLiteral("</FONT></p>");
}

bool isKnownWorkFileKind(const QString& path) {
    // The suffix is compared after majusculesAscii, and only against upper-case literals. A name
    // with no dot has an empty suffix and never matches.
    const QString suffix = majusculesAscii(QFileInfo(path).suffix());
    return suffix == u"VL4" || suffix == u"BK3" || suffix == u"BBK";
}

StorageRoot storageRoot(int rootPath, const SettingsFile& settings, const QString& documentsFolder) {
    const QString fichiers = QStringLiteral("FICHIERS");
    // A cloud root reads its folder from FICHIERS and appends a fixed subfolder. An empty setting
    // returns an empty string rather than the bare relative subfolder name that QDir("").filePath
    // would give.
    const auto cloudFolder = [&](const char* key) {
        const QString folder = settings.readString(fichiers, QString::fromLatin1(key), QString());
        return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Velmora"));
    };
    switch (rootPath) {
    // For the local disk, PROFIL/Stockage is used, and when it is absent the default is the fixed
    // subfolder under the documentsFolder passed in.
    case 0:
        return {settings.readString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"),
                                    documentsFolder + QStringLiteral("/Velmora")),
                localDiskCaption, QStringLiteral("HDD")};
    case 1:
        return {cloudFolder("StockageDropbox"), QStringLiteral("Dropbox"), QStringLiteral("DROPBOX")};
    case 2:
        return {cloudFolder("StockageGoogleDrive"), QStringLiteral("Google Drive"), QStringLiteral("GDRIVE")};
    // Any other number returns three empty strings.
    default:
        return {};
    }
}

QStringList storageRootFiles(SettingsFile& settings, const QString& captionShown, const QString& folder) {
    QStringList paths;
    // The branch depends on the caption passed in, not on a root number. A root whose label still
    // reads Disque local lists the local files, whatever folder it was given.
    if (captionShown == localDiskCaption) {
        // The batch spans the whole loop, so it groups every forgetKnownFile removal made while
        // listing.
        const SettingsBatch batch(settings);
        for (const QString& path : knownFilePaths(settings)) {
            if (QFileInfo(path).isFile())
                paths.append(path);
            else
                forgetKnownFile(settings, path);
        }
        return paths;
    }
    if (folder.isEmpty()) return paths;
    const QDir directory(folder);
    // A named pipe or a device among the entries is no file to list: opening it would wait for good.
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (isKnownWorkFileKind(name) && QFileInfo(directory.filePath(name)).isFile())
            paths.append(directory.filePath(name));
    return paths;
}

QString storageRootHint(const QString& caption) {
    if (caption == localDiskCaption) return QStringLiteral("Glissez vos fichiers sur la liste");
    if (caption == u"Dropbox") return QStringLiteral("Dossier Dropbox");
    if (caption == u"Google Drive") return QStringLiteral("Dossier Google Drive");
    return {};
}

void rempliListeDesFichiers() {
    TForm1& f = *Form1;
    SettingsFile& settings = *f.fichierPreferences;
    // RootPath defaults to 0, the local disk, when the key is absent. dossierSpecial(5) supplies
    // the documentsFolder argument.
    const StorageRoot root =
        storageRoot(settings.readInteger(QStringLiteral("FICHIERS"), QStringLiteral("RootPath"), 0), settings,
                    dossierSpecial(5));
    // An unknown root leaves lblFichiersRoot with its previous caption, and the listing below
    // follows that caption, not root.folder's kind.
    if (!root.caption.isEmpty()) f.showStorageRoot(root.caption, root.picture);

    // The open file's path is compared as an exact string, so the same file written with different
    // case or separators shows in black.
    const QString openFile = lastWorkFile(settings);
    f.listeDesFichiers->clear();
    // Each item carries its path twice: inside the HTML text and as the item's data argument.
    for (const QString& path : storageRootFiles(settings, f.lblFichiersRoot->text(), root.folder))
        f.listeDesFichiers->addHtmlItem(
            knownFileItemText(path, path == openFile ? QStringLiteral("clOlive") : QStringLiteral("clBlack")),
            path);
    f.BackupPanel->hide();
    f.pnlFichiersEnCours->hide();
}

void afficheInfoStockage() {
    const QString hint = storageRootHint(Form1->lblFichiersRoot->text());
    if (!hint.isEmpty()) Form1->lblFichiersInfo->setText(hint);
}
