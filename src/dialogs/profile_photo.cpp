/*
 * Shows and stores the profile photo and keeps the main window's profile button picture in step
 * with it. Pictures come from three sources: an avatar chosen by civility and by the MENU/Icons
 * setting, a JPEG whose path the profile holds, and a drawn grey "Aucune photo" picture.
 * PROFIL/IsPhotoOnProfilButton decides whether the photo replaces the avatar, and the photo box
 * imgTronche and Form1's tbProfil then get the same picture. The pick and remove handlers write
 * the path with ecritProfilPhoto first, and they change the display and OpenPictureDialog only
 * once that write succeeds.
 */
#include "dialogs/profile_window.h"

#include "mainwindow/main_window.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "platform/toolbar_pictures.h"
#include "store/profile_accessors.h"
#include "store/profile_record.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// Argument passed to dossierSpecial for the photo dialog's first folder.
constexpr int picturesFolder = 39;

// The preferences file of Form1; every setting here goes through it, so Form1 must exist before
// any helper below runs.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

// Reads "C" when the key is absent; only "C" and "M" have avatars here.
QString iconSet() {
    return settings().readString(QStringLiteral("MENU"), QStringLiteral("Icons"), QStringLiteral("C"));
}

// True only for a stored 1: a missing key reads 0, and any other number also counts as off.
bool photoOnProfileButton() {
    return settings().readInteger(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"), 0) == 1;
}

// The avatar of the photo box: the picture file shipped beside the program, or, when it is missing,
// the profile button's own drawing enlarged.
QPixmap avatarPicture(bool man, bool monochrome) {
    // For a monochrome man the name is "male_m": the file embedded/male_m.png, or the toolbar
    // picture "MALE_M" when that file does not load.
    const QString name = QString::fromLatin1(man ? "male" : "female") + QLatin1String(monochrome ? "_m" : "");
    QImage picture(
        QDir(programFolder()).filePath(QStringLiteral("embedded/") + name + QStringLiteral(".png")));
    // Fitted inside 96×96 with its proportions kept, so a 32×24 toolbar drawing becomes 96×72.
    if (picture.isNull())
        picture = toolbarPictures()
                      .picture(name.toUpper())
                      .scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(picture);
}

// Same name scheme as avatarPicture, but always taken from the toolbar pictures at their own size.
QIcon buttonAvatar(bool man, bool monochrome) {
    return QIcon(QPixmap::fromImage(toolbarPictures().picture(QString::fromLatin1(man ? "MALE" : "FEMALE") +
                                                              QLatin1String(monochrome ? "_M" : ""))));
}

// The JPEG of that path; a null image when the file is missing or not a readable JPEG.
QImage jpeg(const QString& path) {
    QImage picture;
    // An empty path or one that is not a file skips the load, and a file that fails to load as
    // JPEG also leaves the image null.
    if (!path.isEmpty() && QFileInfo(path).isFile()) picture.load(path, "JPEG");
    return picture;
}

// Fits the picture inside the label with its proportions kept: an 800×600 photo in the 120×150 box
// shows as 120×90.
void showPicture(QLabel* box, const QImage& picture) {
    box->setPixmap(
        QPixmap::fromImage(picture).scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The avatar of the set named by MENU/Icons on the profile button and, when asked, in the photo box;
// another set name changes neither.
void showAvatarOfIconSet(bool man, QLabel* photoBox) {
    const QString set = iconSet();
    if (set != u"C" && set != u"M") return;
    // The "M" set takes the monochrome pictures on both the button and the box.
    Form1->tbProfil->setIcon(buttonAvatar(man, set == u"M"));
    if (photoBox) photoBox->setPixmap(avatarPicture(man, set == u"M"));
}

// The picture shown when the profile has no photo.
QPixmap noPhotoPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&picture);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside the
    // pixmap.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Aucune photo"));
    return picture;
}

} // namespace

void TForm18::showAvatar(int civiliteId, const QString& photo) {
    // The no-photo picture is drawn once, at the photo box's size, and kept in the hidden
    // imgAucunePhoto.
    if (imgAucunePhoto->pixmap().isNull()) imgAucunePhoto->setPixmap(noPhotoPicture(imgTronche->size()));
    // Without a work file only the colour man avatar is shown, and the profile button is left as
    // it is.
    if (!workFileIsOpen()) {
        imgTronche->setPixmap(avatarPicture(true, false));
        return;
    }
    // Civility id 3 takes the man avatar; the avatar goes on first so that a photo, when shown,
    // replaces it on both.
    showAvatarOfIconSet(civiliteId == 3, imgTronche);
    // A missing or unreadable photo leaves the avatar in place.
    const QImage picture = photoOnProfileButton() ? jpeg(photo) : QImage();
    if (picture.isNull()) return;
    showPicture(imgTronche, picture);
    Form1->tbProfil->setIcon(QIcon(QPixmap::fromImage(picture)));
}

void TForm18::cbUtilisateurCiviliteChange() {
    // Saves the profile first; the avatar update below runs whatever the save returned.
    bttnSaveClick();
    // Any non-zero value, not only 1, keeps the current pictures.
    if (settings().readInteger(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"), 0) != 0)
        return;
    // Id 3 gives the colour man avatar and any other id the woman's, whatever MENU/Icons holds.
    const bool man = idCiviliteDepuisLibelle(cbUtilisateurCivilite->currentText()) == 3;
    Form1->tbProfil->setIcon(buttonAvatar(man, false));
    imgTronche->setPixmap(avatarPicture(man, false));
}

void TForm18::imgTroncheClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    FileDialogState dialog;
    dialog.title = QStringLiteral("Choisir une photo");
    dialog.filter = QStringLiteral("Fichier image JPEG (*.jpg *.jpeg)");
    // Opens in the folder of the last photo picked, or in the folder dossierSpecial gives for
    // picturesFolder the first time.
    dialog.initialFolder = settings().readString(QStringLiteral("FICHIERS"), QStringLiteral("LastPath"),
                                                 dossierSpecial(picturesFolder));
    // A cancelled dialog changes nothing, the folder remembered included.
    if (!interaction().runOpenFileDialog(dialog)) return;
    const QString path = dialog.fileName;
    const QImage picture = jpeg(path);
    // A file that is not a readable JPEG is refused before anything is stored.
    if (picture.isNull()) {
        interaction().information(QStringLiteral("Le fichier « %1 » n'est pas une image JPEG lisible.")
                                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The path is stored before anything is shown, so a failed write leaves the box,
    // OpenPictureDialog and LastPath as they were.
    if (!ecritProfilPhoto(path)) {
        interaction().error(QStringLiteral("La photo n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return;
    }
    OpenPictureDialog.fileName = path;
    showPicture(imgTronche, picture);
    // Only the photo's folder is remembered, as an absolute path, for the next dialog.
    settings().writeString(QStringLiteral("FICHIERS"), QStringLiteral("LastPath"),
                           QFileInfo(path).absolutePath());
}

void TForm18::bttnProfilPhotoSupprimerClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // An empty path clears the stored photo; on failure the box keeps showing the old photo.
    if (!ecritProfilPhoto(QString())) {
        interaction().error(QStringLiteral("La photo n'a pas pu être retirée : ") + Form1->DB.lastError());
        return;
    }
    OpenPictureDialog.fileName.clear();
    if (imgAucunePhoto->pixmap().isNull()) imgAucunePhoto->setPixmap(noPhotoPicture(imgTronche->size()));
    // The profile button's icon is not touched here.
    imgTronche->setPixmap(imgAucunePhoto->pixmap());
}

void TForm18::useImageForProfilButtonClick() {
    // Stores "1" or "0", then goes by the integer read back rather than by the box's tick.
    settings().writeString(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"),
                           useImageForProfilButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const int stored =
        settings().readInteger(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"), 0);
    if (stored == 0) {
        // Off: the icon-set avatar goes back on the profile button only, and the photo box keeps
        // what it shows.
        showAvatarOfIconSet(profilEstMonsieur(), nullptr);
        return;
    }
    const QImage picture = jpeg(profilPhoto());
    // A stored value other than 0 or 1, or a photo path that does not load as JPEG, changes
    // nothing.
    if (stored != 1 || picture.isNull()) return;
    showPicture(imgTronche, picture);
    Form1->tbProfil->setIcon(QIcon(QPixmap::fromImage(picture)));
}
