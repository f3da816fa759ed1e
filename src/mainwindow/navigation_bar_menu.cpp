/*
 * Handles the navigation bar's context menu: which side the bar docks to, small or large buttons,
 * shown or hidden captions, and colour or monochrome icons. The docking and icon choices are
 * written to the "MENU" section of the main window's preferences file. Size and caption toggles go
 * through the preferences window's check boxes, which hold those settings. Docking and size
 * changes then lay the bar out again through disposeBarreNavigation.
 */
#include "dialogs/preferences_window.h"
#include "mainwindow/main_window.h"
#include "pages/navigation_bar_layout.h"
#include "platform/settings_file.h"
#include "platform/toolbar_pictures.h"
#include "platform/user_interaction.h"
#include "store/profile_accessors.h"
#include "store/queries.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The pictures of the ten page buttons, in bar order after tbProfil, without their set's suffix.
const char* const pagePictures[] = {"TB_TDB", "TB_Employeurs", "TB_Contrats", "TB_Frais", "TB_PE",
                                    "TB_CS",  "TB_FISC",       "TB_SS",       "TB_CD",    "TB_MANAGER"};

// The navigation buttons' captions while captions are shown, in bar order.
const char* const shownCaptions[] = {
    "Profil", "Tableau de Bord", "Employeurs",       "Contrats",       "Frais",  "France Travail",
    "Congés", "Fiscalité",       "Sécurité Sociale", "Droits voisins", "Manager"};

// Turns the picture stored under this name in the shared toolbar pictures into an icon.
QIcon namedPicture(const QString& name) {
    return QIcon(QPixmap::fromImage(toolbarPictures().picture(name)));
}

// Every setting here goes to the main window's preferences file, so Form1 must already exist.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

} // namespace

// Stores the side letter under MENU/Align, then lays the bar out again so the new side takes
// effect at once.
void MainBars::dockFromMenu(const char* align) {
    settings().writeString(QStringLiteral("MENU"), QStringLiteral("Align"), QString::fromLatin1(align));
    disposeBarreNavigation();
}

void MainBars::Positionnerenhaut1Click() {
    dockFromMenu("T");
}

void MainBars::Affichergauche1Click() {
    dockFromMenu("L");
}

void MainBars::Afficherdroite1Click() {
    dockFromMenu("R");
}

void MainBars::Positionnerenbas1Click() {
    dockFromMenu("B");
}

// The two items toggle the preferences' boxes, which hold the bar's settings in use.
void MainBars::GrandePetitetaille1Click() {
    // The box is flipped with its signals blocked, so no toggle signal fires, and its handler is
    // then called once directly.
    QCheckBox* box = Form19->cbPrefsShowLittleTB;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(!box->isChecked());
    }
    Form19->cbPrefsShowLittleTBClick();
    // A size change needs the bar laid out again; the caption toggle below does not.
    disposeBarreNavigation();
}

void MainBars::AfficherMasquerletexte1Click() {
    QCheckBox* box = Form19->cbPrefsShowMabelTB;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(!box->isChecked());
    }
    Form19->cbPrefsShowMabelTBClick();
}

void MainBars::showNavigationCaptions(bool shown) {
    // Button i takes caption i, so the bar must list its buttons in the captions' order and have
    // no more than eleven; hidden captions are empty texts.
    const auto buttons = navigationButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(shown ? QString::fromUtf8(shownCaptions[i]) : QString());
}

void MainBars::Icnesencouleurs1Click() {
    applyIconSet('C');
}

void MainBars::Icnesmonochromes1Click() {
    applyIconSet('M');
}

void MainBars::applyIconSet(char set) {
    const bool monochrome = set == 'M';
    // The male picture is also used when no work file is open.
    const bool man = !workFileIsOpen() || profilEstMonsieur();
    // A woman's profile in monochrome gives "FEMALE_M"; in colour the profile picture has no
    // suffix, unlike the page pictures, which take "_C".
    tbProfil->setIcon(namedPicture(QString::fromLatin1(man ? "MALE" : "FEMALE") +
                                   QString::fromLatin1(monochrome ? "_M" : "")));
    const QString photo = profilPhoto();
    // The photo replaces the gender picture only when the setting is 1 and the path names an
    // existing file; a failed JPEG load keeps the gender picture and reports the path.
    if (settings().readInteger(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"), 0) == 1 &&
        !photo.isEmpty() && QFileInfo(photo).isFile()) {
        QImage picture;
        if (picture.load(photo, "JPEG"))
            tbProfil->setIcon(QIcon(QPixmap::fromImage(picture)));
        else
            interaction().error(QStringLiteral("L'image ") + photo +
                                QStringLiteral(" n'est pas une image JPEG lisible."));
    }

    const auto buttons = navigationButtons();
    // Starts at 1 because button 0 is tbProfil; button i takes pagePictures[i - 1], so button 1 in
    // colour gets "TB_TDB_C".
    for (std::size_t i = 1; i < buttons.size(); ++i)
        buttons[i]->setIcon(namedPicture(QString::fromLatin1(pagePictures[i - 1]) +
                                         QString::fromLatin1(monochrome ? "_M" : "_C")));

    // Stored as the single letter 'C' or 'M'.
    settings().writeString(QStringLiteral("MENU"), QStringLiteral("Icons"), QString(QChar::fromLatin1(set)));
    // Both actions are set explicitly, so exactly one of them ends up checked.
    Icnesencouleurs1->setChecked(!monochrome);
    Icnesmonochromes1->setChecked(monochrome);
}
