/*
 * Tests the main window's navigation bar and top panel: page commands, the "Nouveau" add button,
 * docking, button sizes, captions, icon sets and highlighting. Controls are used through click or
 * trigger, or through their handlers directly, and the results are read from the settings the
 * window writes, the current page and highlightedNavigationButtons. disposeBarreNavigation lays
 * the bar out again from the current settings, so tests write settings, call it, and activate the
 * central layout before reading any geometry. Modal dialogs are closed by a zero-delay timer
 * queued before the command, which fires inside the dialog's own event loop.
 */
#include "dialogs/information_window.h"
#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panels.h"
#include "pages/navigation_bar_layout.h"
#include "pages/navigation_highlight.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/navigation_states.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class NavigationTest : public AppFixture {
protected:
    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    // Renders the icon at 32 px and converts it to ARGB32, so it compares pixel for pixel with
    // picture().
    static QImage pictureOf(const QToolButton* button) {
        return button->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage picture(const QString& name) {
        return toolbarPictures().picture(name).convertToFormat(QImage::Format_ARGB32);
    }

    // Runs the command, which opens the dialog modally; the dialog is closed as soon as it shows.
    // Returns whether it showed as the modal window.
    static bool opensModally(QDialog* dialog, const std::function<void()>& command) {
        bool modal = false;
        QTimer::singleShot(0, dialog, [&] {
            modal = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            dialog->reject();
        });
        command();
        return modal;
    }

    // The side of the pages where the navigation bar stands: "T", "B", "L" or "R".
    static std::string barSide() {
        const QRect bar = Form1->pnlTB->geometry();
        const QRect pages = Form1->pageControl->geometry();
        // The bar is entirely above or below the pages; otherwise its right edge tells left from
        // right.
        if (bar.bottom() < pages.top()) return "T";
        if (bar.top() > pages.bottom()) return "B";
        return bar.right() < pages.left() ? "L" : "R";
    }

    // The layout is activated after the resize so that geometries are final before they are read.
    static void layOutAndShow() {
        Form1->show();
        Form1->resize(1400, 980);
        Form1->centralWidget()->layout()->activate();
    }
};

// Each case lists a button, the page index it must show and whether the add button shows there.
// Every click writes the index as LastTabUsed. Only the files page hides the print button and
// leaves every button unhighlighted, giving the highlight colour to the files picture instead.
TEST_F(NavigationTest, EachCommandActivatesItsPageAndHighlightsItsButton) {
    createWorkFile();
    const struct {
        QToolButton* MainBars::*button;
        int page;
        bool newButton;
    } commands[] = {
        {&MainBars::tbTableauDeBord, 1, false}, {&MainBars::tbEmployeurs, 2, true},
        {&MainBars::tbContrats, 3, true},       {&MainBars::tbFrais, 4, true},
        {&MainBars::tbPoleEmploi, 8, false},    {&MainBars::tbConges, 6, false},
        {&MainBars::tbFiscalite, 7, false},     {&MainBars::tbSecuriteSociale, 5, true},
        {&MainBars::tbDroitsVoisins, 10, true}, {&MainBars::tbPropositions, 9, false},
        {&MainBars::bttnFichiers, 0, true},
    };
    for (const auto& command : commands) {
        QToolButton* button = Form1->*command.button;
        SCOPED_TRACE(button->objectName().toStdString());
        button->click();
        EXPECT_EQ(Form1->pageControl->currentIndex(), command.page);
        EXPECT_EQ(settings().readInteger("CONFIGURATION", "LastTabUsed", -1), command.page);
        EXPECT_EQ(Form1->bttnAddEverything->isHidden(), !command.newButton);
        EXPECT_EQ(Form1->bttnImpressions->isHidden(), command.page == 0);
        const bool filesPage = command.page == 0;
        EXPECT_EQ(highlightedNavigationButtons(),
                  filesPage ? QStringList() : QStringList{button->objectName()});
        EXPECT_EQ(Form1->bttnFichiersPictureColour, filesPage ? navigationHighlight : filesPictureAtRest);
    }
}

TEST_F(NavigationTest, APageChangeBuildsThePrintMenuOnce) {
    createWorkFile();
    struct ItemCounter : QObject {
        int added = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Counts every action added to the menu, without filtering anything out.
            if (event->type() == QEvent::ActionAdded) ++added;
            return false;
        }
    } counter;
    Form1->aspmImpressions->installEventFilter(&counter);
    Form1->tbFraisClick();
    EXPECT_GT(counter.added, 0);
    // The number of additions equals the final number of items, so the menu was filled once and
    // not added to twice.
    EXPECT_EQ(counter.added, Form1->aspmImpressions->actions().size());
}

TEST_F(NavigationTest, TheProfileInformationAndPreferencesWindowsOpenModally) {
    Form1->tbContratsClick();
    EXPECT_TRUE(opensModally(Form18, [] { Form1->tbProfil->click(); }));
    EXPECT_TRUE(opensModally(Form20, [] { Form1->bttnInfo->click(); }));
    EXPECT_TRUE(opensModally(Form19, [] { Form1->bttnPrefs->click(); }));
    // Opening the three windows leaves the contracts page in place.
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);
}

TEST_F(NavigationTest, NouveauOpensTheEditPanelThenCancelsIt) {
    createWorkFile();
    Form1->tbEmployeursClick();
    // The first click enters add mode: etatEditionDonnees becomes "ajout", the tag becomes 1 and
    // the caption becomes Annuler. The second click cancels and restores tag 0.
    Form1->bttnAddEverything->click();
    EXPECT_FALSE(Form1->pnlEmployeurs->isHidden());
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 1);
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Annuler");
    EXPECT_EQ(Form1->pnlEmployeurs->caption(), "Nouveau");

    Form1->bttnAddEverything->click();
    EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 0);
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Nouveau");
    EXPECT_TRUE(Form1->bttnEmployeursSupprimer->isHidden());
    EXPECT_TRUE(Form1->EmployeursEditBttn->isHidden());
    // After the cancel, the first print item is disabled.
    EXPECT_FALSE(Form1->aspmImpressions->actions().first()->isEnabled());

    // An employer being modified is cancelled the same way.
    ouvrePanneauEdition(Form1->grilleEmployeurs, "employeurs");
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_FALSE(Form1->EmployeursEditBttn->isHidden());
    Form1->bttnAddEverything->click();
    EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
    EXPECT_TRUE(Form1->EmployeursEditBttn->isHidden());

    Form1->tbSecuriteSocialeClick();
    Form1->dbtSecuriteSocialeId->setText("12");
    Form1->bttnAddEverything->click();
    // On the social-security page, add mode resets the id field from 12 to "0".
    EXPECT_EQ(Form1->dbtSecuriteSocialeId->text(), "0");
    Form1->bttnAddEverything->click();
    EXPECT_TRUE(Form1->bttnSSEdit->isHidden());
    EXPECT_TRUE(Form1->bttnSSMultiDel->isHidden());

    Form1->tbContratsClick();
    Form1->bttnAddEverything->click();
    EXPECT_FALSE(Form1->panelContrats->isHidden());
    Form1->bttnAddEverything->click();
    EXPECT_TRUE(Form1->panelContrats->isHidden());
    for (const QWidget* button :
         {static_cast<QWidget*>(Form1->bttnContratsDupliquer), static_cast<QWidget*>(Form1->bttnContratsEdit),
          static_cast<QWidget*>(Form1->bttnContratsMultiDel)})
        EXPECT_TRUE(button->isHidden());
}

TEST_F(NavigationTest, NouveauOnTheOtherPages) {
    createWorkFile();
    Form1->tbTableauDeBordClick();
    // On the dashboard the add command does nothing.
    Form1->bttnAddEverythingClick();
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 0);
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());

    Form1->bttnFichiersClick();
    EXPECT_TRUE(opensModally(Form17, [] { Form1->bttnAddEverything->click(); }));

    Form1->tbPropositionsClick();
    Form1->pageManagerTabs->setCurrentWidget(Form1->tabPropositions);
    // On the proposals tab the add command opens Form14 modally; on the structures tab it opens
    // nothing.
    EXPECT_TRUE(opensModally(Form14, [] { Form1->bttnAddEverythingClick(); }));
    Form1->pageManagerTabs->setCurrentWidget(Form1->tabStructures);
    Form1->bttnAddEverythingClick();
    EXPECT_FALSE(Form14->isVisible());
}

TEST_F(NavigationTest, TheShowHideButtonTogglesTheBarAndRemembersIt) {
    Form1->bttnShowHideMenu->click();
    EXPECT_TRUE(Form1->pnlTB->isHidden());
    // The check state follows the bar's visibility, and MENU/Visible is written on each click.
    EXPECT_FALSE(Form1->bttnShowHideMenu->isChecked());
    EXPECT_FALSE(settings().readBool("MENU", "Visible", true));
    Form1->bttnShowHideMenu->click();
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());
    EXPECT_TRUE(settings().readBool("MENU", "Visible", false));

    // Laid out hidden, the bar keeps the button pressed; the next click shows the bar all the same.
    settings().writeBool("MENU", "Visible", false);
    // After a layout with Visible false, the bar is hidden while the button stays checked, so the
    // next click leads to a shown bar.
    disposeBarreNavigation();
    ASSERT_TRUE(Form1->bttnShowHideMenu->isChecked());
    Form1->bttnShowHideMenu->click();
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());
}

TEST_F(NavigationTest, TheBarIsLaidOutFromTheSettings) {
    layOutAndShow();
    // Defaults: small buttons in one row at the top.
    disposeBarreNavigation();
    Form1->centralWidget()->layout()->activate();
    const auto buttons = Form1->navigationButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(5 + int(i) * 92, 5, 90, 60)) << i;
    // 60 px of button plus 5 px of margin above and below.
    EXPECT_EQ(Form1->pnlTB->height(), 70);
    EXPECT_LE(Form1->pnlTB->geometry().bottom(), Form1->pageControl->geometry().top());
    EXPECT_EQ(pictureOf(Form1->bttnShowHideMenu), picture("H"));
    EXPECT_TRUE(Form1->Positionnerenhaut1->isChecked());
    EXPECT_FALSE(Form1->Affichergauche1->isChecked());
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());

    // Large buttons docked at the left.
    settings().writeBool("CONFIGURATION", "ShowToolBarLittle", false);
    settings().writeString("MENU", "Align", "L");
    disposeBarreNavigation();
    Form1->centralWidget()->layout()->activate();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(5, 5 + int(i) * 82, 100, 80)) << i;
    EXPECT_EQ(Form1->pnlTB->width(), 110);
    EXPECT_LE(Form1->pnlTB->geometry().right(), Form1->pageControl->geometry().left());
    EXPECT_EQ(pictureOf(Form1->bttnShowHideMenu), picture("V"));
    EXPECT_TRUE(Form1->Affichergauche1->isChecked());
    EXPECT_FALSE(Form1->Positionnerenhaut1->isChecked());

    // At the right, the show/hide button moves to the right end of the top bar.
    settings().writeString("MENU", "Align", "R");
    disposeBarreNavigation();
    Form1->centralWidget()->layout()->activate();
    // The top panel's layout is activated too, because the show/hide button moves within it.
    Form1->pnlTop->layout()->activate();
    EXPECT_GE(Form1->pnlTB->geometry().left(), Form1->pageControl->geometry().right());
    EXPECT_GT(Form1->bttnShowHideMenu->x(), Form1->bttnInfo->x());

    // Hidden: the bar hides, the button keeps its state.
    settings().writeBool("MENU", "Visible", false);
    disposeBarreNavigation();
    EXPECT_TRUE(Form1->pnlTB->isHidden());
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());

    // An unknown side changes neither the docking nor the ticks, but sizes the buttons.
    settings().writeBool("MENU", "Visible", true);
    settings().writeBool("CONFIGURATION", "ShowToolBarLittle", true);
    settings().writeString("MENU", "Align", "X");
    disposeBarreNavigation();
    // The tick is still on the right item from the earlier "R".
    EXPECT_TRUE(Form1->Afficherdroite1->isChecked());
    EXPECT_TRUE(Form1->bttnShowHideMenu->icon().isNull());
    // The buttons keep the side layout's width and spacing but take the small height: button 3
    // stands at y 5 + 246 = 251, 60 px high.
    EXPECT_EQ(buttons[3]->geometry(), QRect(5, 5 + 3 * 82, 100, 60));
}

TEST_F(NavigationTest, TheTopPanelButtonsKeepTheirDistancesFromTheEdges) {
    layOutAndShow();
    QFrame* top = Form1->pnlTop;
    QToolButton* showHide = Form1->bttnShowHideMenu;
    const auto rightGap = [top](const QToolButton* button) {
        // QRect::right() is the last pixel column, hence the extra 1.
        return top->width() - button->geometry().right() - 1;
    };
    // An unknown side leaves the show/hide button where it stood.
    const struct {
        const char* align;
        int showHideLeft; // negative: its distance from the right edge beyond its width; 0: unchanged
        int infoRightGap;
    } cases[] = {{"T", 42, 10}, {"B", 42, 10}, {"L", 46, 10}, {"R", -46, 110}, {"X", 0, 10}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.align);
        settings().writeString("MENU", "Align", entry.align);
        const QPoint showHideBefore = showHide->pos();
        disposeBarreNavigation();
        Form1->centralWidget()->layout()->activate();
        if (entry.showHideLeft == 0) {
            EXPECT_EQ(showHide->pos(), showHideBefore);
        }
        // Two window widths show that right-hand distances follow the panel's right edge.
        for (const int width : {1400, 1100}) {
            Form1->resize(width, 980);
            Form1->centralWidget()->layout()->activate();
            if (entry.showHideLeft > 0) {
                EXPECT_EQ(showHide->x(), entry.showHideLeft);
            } else if (entry.showHideLeft < 0) {
                EXPECT_EQ(rightGap(showHide), -entry.showHideLeft);
            }
            if (entry.showHideLeft != 0) {
                // The show/hide button sits 7 px above the top panel's bottom edge.
                EXPECT_EQ(showHide->y(), top->height() - showHide->height() - 7);
            }
            EXPECT_EQ(rightGap(Form1->bttnInfo), entry.infoRightGap);
            // Calc, prefs and info are spaced 10 px apart.
            EXPECT_EQ(Form1->bttnInfo->x() - Form1->bttnPrefs->geometry().right() - 1, 10);
            EXPECT_EQ(Form1->bttnPrefs->x() - Form1->bttnCalc->geometry().right() - 1, 10);
        }
    }
    // The show/hide button's first place stays free: the add button stands after it.
    EXPECT_GT(Form1->bttnAddEverything->x(), 42 + showHide->width());
}

TEST_F(NavigationTest, EachPositionItemIsKeptForTheNextStart) {
    const struct {
        QAction* MainBars::*item;
        const char* align;
    } items[] = {
        {&MainBars::Positionnerenbas1, "B"},
        {&MainBars::Afficherdroite1, "R"},
        {&MainBars::Affichergauche1, "L"},
        {&MainBars::Positionnerenhaut1, "T"},
    };
    layOutAndShow();
    for (const auto& entry : items) {
        SCOPED_TRACE(entry.align);
        (Form1->*entry.item)->trigger();
        Form1->centralWidget()->layout()->activate();
        EXPECT_EQ(settings().readString("MENU", "Align", ""), entry.align);
        EXPECT_TRUE((Form1->*entry.item)->isChecked());
        // The setting, the tick and the bar's actual side all agree, and they still do after a
        // restart.
        EXPECT_EQ(barSide(), entry.align);

        restartProgram();
        layOutAndShow();
        EXPECT_TRUE((Form1->*entry.item)->isChecked());
        EXPECT_EQ(barSide(), entry.align);
    }
}

TEST_F(NavigationTest, TheIconSetAndCaptionsOfTheSettingsApplyAtStart) {
    const struct {
        const char* icons;
        bool captions;
        const char* fiscalitePicture;
        bool colourTicked;
        bool monochromeTicked;
    } cases[] = {
        {"M", true, "TB_FISC_M", false, true},
        {"C", false, "TB_FISC_C", true, false},
        // An unknown set leaves the pictures the buttons were built with, and the setting as it is.
        {"X", true, "TB_FISC_C", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        restartProgram();
        settings().writeString("MENU", "Icons", c.icons);
        settings().writeBool("CONFIGURATION", "ShowToolBarLabels", c.captions);
        Form1->show();
        EXPECT_EQ(pictureOf(Form1->tbFiscalite), picture(c.fiscalitePicture));
        EXPECT_EQ(settings().readString("MENU", "Icons", ""), c.icons);
        EXPECT_EQ(Form1->Icnesencouleurs1->isChecked(), c.colourTicked);
        EXPECT_EQ(Form1->Icnesmonochromes1->isChecked(), c.monochromeTicked);
        EXPECT_EQ(Form1->tbConges->text(), c.captions ? "Congés" : "");
        EXPECT_EQ(Form1->tbProfil->text(), c.captions ? "Profil" : "");
    }
}

TEST_F(NavigationTest, CaptionsAndSizeToggleFromTheBarMenu) {
    // Each trigger flips ShowToolBarLabels; with labels off, every navigation button's text is
    // empty.
    Form1->AfficherMasquerletexte1->trigger();
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "ShowToolBarLabels", true));
    for (const QToolButton* button : Form1->navigationButtons())
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();

    Form1->AfficherMasquerletexte1->trigger();
    EXPECT_TRUE(settings().readBool("CONFIGURATION", "ShowToolBarLabels", false));
    EXPECT_EQ(Form1->tbTableauDeBord->text(), "Tableau de Bord");
    EXPECT_EQ(Form1->tbConges->text(), "Congés");
    EXPECT_EQ(Form1->tbDroitsVoisins->text(), "Droits voisins");
    EXPECT_EQ(Form1->tbProfil->text(), "Profil");

    Form1->GrandePetitetaille1->trigger();
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "ShowToolBarLittle", true));
    // The large size is 80 px high with 12 pt text; the small size is 60 px with 8 pt.
    EXPECT_EQ(Form1->tbPoleEmploi->height(), 80);
    EXPECT_EQ(Form1->tbPoleEmploi->font().pointSize(), 12);
    Form1->GrandePetitetaille1->trigger();
    EXPECT_EQ(Form1->tbPoleEmploi->height(), 60);
    EXPECT_EQ(Form1->tbPoleEmploi->font().pointSize(), 8);
}

TEST_F(NavigationTest, IconSetsFollowTheProfileAndItsPhoto) {
    // Without a file the profile button shows the man of the set.
    Form1->Icnesmonochromes1->trigger();
    EXPECT_EQ(pictureOf(Form1->tbProfil), picture("MALE_M"));
    EXPECT_EQ(pictureOf(Form1->tbFiscalite), picture("TB_FISC_M"));
    EXPECT_EQ(settings().readString("MENU", "Icons", ""), "M");
    EXPECT_TRUE(Form1->Icnesmonochromes1->isChecked());
    EXPECT_FALSE(Form1->Icnesencouleurs1->isChecked());

    // Civility 0 shows the female picture and civility 2 the male one; triggering an icon item
    // applies the icons again, profile included.
    createWorkFile({.civility = 0});
    Form1->Icnesencouleurs1->trigger();
    EXPECT_EQ(pictureOf(Form1->tbProfil), picture("FEMALE"));
    EXPECT_EQ(pictureOf(Form1->tbFiscalite), picture("TB_FISC_C"));
    EXPECT_EQ(settings().readString("MENU", "Icons", ""), "C");
    EXPECT_TRUE(Form1->Icnesencouleurs1->isChecked());

    createWorkFile({.fileName = "Lui.vl4", .civility = 2});
    Form1->Icnesmonochromes1->trigger();
    EXPECT_EQ(pictureOf(Form1->tbProfil), picture("MALE_M"));

    // The photo replaces the picture when asked and readable.
    const QString photo = homePath("photo.jpg");
    QImage portrait(48, 20, QImage::Format_RGB32);
    portrait.fill(Qt::darkCyan);
    ASSERT_TRUE(portrait.save(photo, "JPEG"));
    ASSERT_TRUE(
        executeSql(QStringLiteral("UPDATE utilisateur SET u_photo = '%1' WHERE u_id = 1;").arg(photo)));
    Form1->Icnesmonochromes1->trigger();
    // A photo path alone is not enough: PROFIL/IsPhotoOnProfilButton must be 1.
    EXPECT_EQ(pictureOf(Form1->tbProfil), picture("MALE_M"));
    settings().writeInteger("PROFIL", "IsPhotoOnProfilButton", 1);
    Form1->Icnesmonochromes1->trigger();
    // The icon's only size is the photo's own 48 × 20, so the photo is used unscaled.
    EXPECT_EQ(Form1->tbProfil->icon().availableSizes(), QList<QSize>{QSize(48, 20)});

    QFile damaged(photo);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("pas une image");
    damaged.close();
    // An unreadable photo reports an error naming the file and falls back to the set's picture.
    scripted.expectError("photo.jpg");
    Form1->Icnesmonochromes1->trigger();
    EXPECT_EQ(pictureOf(Form1->tbProfil), picture("MALE_M"));
}

TEST_F(NavigationTest, OnlyTheLastHighlightedButtonStaysHighlighted) {
    // Highlighting a button clears the highlight from any other.
    surligneBoutonNavigation(Form1->tbConges);
    EXPECT_EQ(highlightedNavigationButtons(), QStringList{"tbConges"});
    EXPECT_EQ(Form1->bttnFichiersPictureColour, filesPictureAtRest);

    surligneBoutonNavigation(Form1->tbFrais);
    EXPECT_EQ(highlightedNavigationButtons(), QStringList{"tbFrais"});

    // nullptr clears every highlight and gives the highlight colour to the files picture.
    surligneBoutonNavigation(nullptr);
    EXPECT_TRUE(highlightedNavigationButtons().isEmpty());
    EXPECT_EQ(Form1->bttnFichiersPictureColour, navigationHighlight);

    // A control that is no navigation button highlights none of them.
    surligneBoutonNavigation(Form1->pageConges);
    EXPECT_TRUE(highlightedNavigationButtons().isEmpty());
    EXPECT_EQ(Form1->bttnFichiersPictureColour, filesPictureAtRest);
}

} // namespace
