#include "dialogs/information_window.h"
#include "dialogs/portal_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "support/user_story.h"

#include <QTabBar>
#include <QTabWidget>

// Buttons, links and pictures that lead to an outside address are there only while that address is
// configured; a section or a page left without any is not shown either.
namespace {

class OutsideAddressesStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        makeDemonstrationFile();
    }

    static void configurePortals() {
        SettingsFile& settings = *Form1->fichierPreferences;
        const char* const portals[][2] = {
            {"Authentification", "http://127.0.0.1:9"},
            {"EspaceCandidat", "http://127.0.0.1:9"},
            {"ClientId", "candidat"},
            {"State", "Abcdefgh12345678"},
            {"Nonce", "Zyxwvuts87654321"},
            {"CongesSpectacles", "http://127.0.0.1:9/membres"},
            {"AutoEntrepreneur", "http://127.0.0.1:9/ae"},
        };
        for (const auto& [key, value] : portals)
            settings.writeString("PORTAILS", key, value);
        settings.writeString("GUSO", "Site", "http://127.0.0.1:9/");
    }

    // Whether each command that opens a portal or the GUSO's simulator is shown on its page, and in
    // the profile.
    static QStringList shownCommands() {
        QStringList shown;
        const auto note = [&shown](const char* name) {
            if (find<QWidget>(name)->isVisible()) shown << name;
        };
        showPage("tbPoleEmploi");
        chooseItem("cbAssedic", "Actualisation mensuelle");
        note("bttnAssedicActualiser");
        showPage("tbConges");
        note("bttnCongesDeclarer");
        showPage("tbFiscalite");
        note("AdvGlassButton7");
        showPage("tbPropositions");
        chooseTab("pageManagerTabs", "Propositions");
        note("AdvSmoothButton1");
        onNextModal([&](QWidget* profile) {
            // Each stands on its own tab of the profile.
            for (const char* button : {"bttnPECheck", "bttnCSCheck", "bttnAECheck"})
                if (!find<QWidget>(button)->isHidden()) shown << button;
            profile->close();
        });
        click("tbProfil");
        return shown;
    }

    // The information window's tabs and the controls it shows, as the user sees it.
    struct InformationSeen {
        QStringList tabs;
        QStringList controls;
    };
    static InformationSeen seenInInformationWindow() {
        InformationSeen seen;
        onNextModal([&](QWidget* window) {
            QTabWidget* pager = Form20->pager;
            const QTabBar* tabs = pager->tabBar();
            for (int index = 0; index < pager->count(); ++index) {
                if (!pager->isTabVisible(index)) continue;
                seen.tabs << pager->widget(index)->objectName();
                chooseTab("pager", tabs->tabText(index));
                for (QWidget* control : pager->currentWidget()->findChildren<QWidget*>())
                    if (control->isVisible() && !control->objectName().isEmpty() &&
                        control->objectName() != "lblEmplacements")
                        seen.controls << control->objectName();
            }
            window->close();
        });
        click("bttnInfo");
        return seen;
    }
};

TEST_F(OutsideAddressesStory, WithoutAnyAddressNoCommandLeadsOutside) {
    startProgram();
    EXPECT_EQ(shownCommands(), QStringList());

    const InformationSeen seen = seenInInformationWindow();
    EXPECT_EQ(seen.tabs, QStringList{"pageAPropos"});
    EXPECT_EQ(seen.controls, (QStringList{"lblNomLogiciel", "lblVersion"}));
}

TEST_F(OutsideAddressesStory, EachConfiguredAddressShowsItsCommandsAndTheirPortalOpens) {
    startProgram();
    configurePortals();
    EXPECT_EQ(shownCommands(),
              (QStringList{"bttnAssedicActualiser", "bttnCongesDeclarer", "AdvGlassButton7",
                           "AdvSmoothButton1", "bttnPECheck", "bttnCSCheck", "bttnAECheck"}));

    showPage("tbConges");
    click("bttnCongesDeclarer");
    EXPECT_TRUE(Form16->isVisible());
    EXPECT_EQ(Form16->windowTitle(), "Congés Spectacles");
    Form16->hide();

    // A portal whose address goes away no longer opens, and its command goes with it.
    Form1->fichierPreferences->writeString("PORTAILS", "CongesSpectacles", "");
    showPage("tbTableauDeBord");
    showPage("tbConges");
    EXPECT_FALSE(find<QWidget>("bttnCongesDeclarer")->isVisible());
}

TEST_F(OutsideAddressesStory, TheInformationWindowShowsTheConfiguredLinksInTheirSections) {
    startProgram();
    // The maker's site alone: the guide as PDF, the support and the site, no store and no network.
    Form1->fichierPreferences->writeString("LIENS", "Site", "https://aide.example/velmora/");
    InformationSeen seen = seenInInformationWindow();
    EXPECT_EQ(seen.tabs, (QStringList{"pageSupport", "pageAPropos"}));
    EXPECT_EQ(seen.controls,
              (QStringList{"lblGuide", "bttnProposPrestations", "lblAide", "AdvGlowButton1",
                           "lblSiteInternet", "AdvGlowButton2", "lblNomLogiciel", "lblVersion"}));

    // A network page and the companion in one store: the guide's and the help's sections go.
    Form1->fichierPreferences->writeString("LIENS", "Site", "");
    Form1->fichierPreferences->writeString("LIENS", "Twitter", "https://gazouillis.example/velmora");
    Form1->fichierPreferences->writeString("LIENS", "AppleStore", "https://pomme.example/app/velmora-live");
    seen = seenInInformationWindow();
    EXPECT_EQ(seen.tabs, (QStringList{"pageSupport", "pageAPropos", "pageLive"}));
    EXPECT_EQ(seen.controls, (QStringList{"lblSiteInternet", "AdvOfficeImage3", "lblNomLogiciel",
                                          "lblVersion", "Image1", "Image2"}));
}

} // namespace
