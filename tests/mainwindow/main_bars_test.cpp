/*
 * Tests for the layout of the main window's two bars. Each top-bar button must have its object
 * name, tooltip, parent panel pnlTop and an icon. The navigation buttons returned by
 * navigationButtons() must sit in pnlTB in bar order, with their captions and icons. The tests
 * also check that after a resize the top bar sits above pageControl and the navigation bar to its
 * left.
 */
#include "mainwindow/main_window.h"
#include "platform/tagged_tool_button.h"
#include "support/app_fixture.h"

#include <QFrame>
#include <QLayout>
#include <QTabWidget>
#include <string>

namespace {

class MainBarsTest : public AppFixture {};

TEST_F(MainBarsTest, TopBarButtonsCarryTheirNamesAndHints) {
    const struct {
        QToolButton* button;
        const char* name;
        const char* hint;
    } buttons[] = {
        {Form1->bttnFichiers, "bttnFichiers", "Gérer les Carrières"},
        {Form1->bttnShowHideMenu, "bttnShowHideMenu", "Afficher ou masquer la barre d'outils"},
        {Form1->bttnImpressions, "bttnImpressions", "Exporter ou Imprimer"},
        {Form1->bttnCalc, "bttnCalc", "Afficher la Calculette"},
        {Form1->bttnPrefs, "bttnPrefs", "Afficher les Préférences"},
        {Form1->bttnInfo, "bttnInfo", "Informations et Support"},
    };
    for (const auto& [button, name, hint] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), name);
        // Hints contain accented text, so they are converted from UTF-8 before comparing.
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_EQ(button->parentWidget(), Form1->pnlTop);
        EXPECT_FALSE(button->icon().isNull());
    }
    // Initially the add button reads "Nouveau" with tag 0, the toolbar toggle is checked, and the
    // print button is hidden.
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Nouveau");
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 0);
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());
    EXPECT_TRUE(Form1->bttnImpressions->isHidden());
}

TEST_F(MainBarsTest, NavigationButtonsStandInBarOrderWithTheirCaptions) {
    const char* const expected[][2] = {
        {"tbProfil", "Profil"},
        {"tbTableauDeBord", "Tableau de bord"},
        {"tbEmployeurs", "Employeurs"},
        {"tbContrats", "Contrats"},
        {"tbFrais", "Frais"},
        {"tbPoleEmploi", "France Travail"},
        {"tbConges", "Congés Spectacles"},
        {"tbFiscalite", "Fiscalité"},
        {"tbSecuriteSociale", "Sécurité Sociale"},
        {"tbDroitsVoisins", "Droits Voisins"},
        {"tbPropositions", "Manager"},
    };
    const auto buttons = Form1->navigationButtons();
    int previousBottom = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i][0]);
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->objectName(), expected[i][0]);
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(expected[i][1]));
        EXPECT_EQ(buttons[i]->parentWidget(), Form1->pnlTB);
        EXPECT_FALSE(buttons[i]->icon().isNull());
        // Each button must start strictly below the previous one's bottom edge, which checks the
        // vertical order. The start value 0 means the first must start below y = 0.
        EXPECT_GT(buttons[i]->y(), previousBottom);
        previousBottom = buttons[i]->geometry().bottom();
    }
}

TEST_F(MainBarsTest, TopBarAboveAndNavigationBarLeftOfThePages) {
    // Layouts are activated by hand so geometries are computed without showing the window.
    Form1->resize(1200, 900);
    Form1->layout()->activate();
    Form1->centralWidget()->layout()->activate();

    const QRect pages = Form1->pageControl->geometry();
    // The top bar ends at or above the page area, and the navigation bar ends at or left of it.
    EXPECT_LE(Form1->pnlTop->geometry().bottom(), pages.top());
    EXPECT_LE(Form1->pnlTB->geometry().right(), pages.left());
    EXPECT_GT(pages.width(), 0);
}

} // namespace
