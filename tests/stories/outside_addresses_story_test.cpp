#include "dialogs/information_window.h"
#include "dialogs/portal_window.h"
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/settings_file.h"
#include "support/loopback_http_server.h"
#include "support/user_story.h"

#include <QLabel>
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

// The map services come from the settings section CARTES for the scope (the tests' environment
// variables, which would win over it, are taken away).
struct MapServicesFromSettings {
    static constexpr const char* variables[] = {"VELMORA_GEOCODER_URL", "VELMORA_ROUTES_URL",
                                                "VELMORA_MAP_TILES_URL", "VELMORA_WEATHER_TILES_URL",
                                                "VELMORA_TRAFFIC_TILES_URL"};
    MapServicesFromSettings() {
        for (const char* variable : variables)
            qunsetenv(variable);
    }
    ~MapServicesFromSettings() {
        for (const char* variable : variables)
            qputenv(variable, "");
    }
};

TEST_F(OutsideAddressesStory, TheMapWindowOffersWhatItsConfiguredServicesGiveAndSaysWhatIsMissing) {
    const MapServicesFromSettings fromSettings;
    // The window locates the home as it closes; tiles are only drawn by the web map.
    LoopbackHttpServer server;
    server.respond("/geocodeur", 200, R"([{"lat": "45.76", "lon": "4.83"}])");
    const auto address = [&server](const QString& key) {
        const QString path = "/" + key.toLower();
        return key == "Geocodeur" || key == "Trajets" ? server.url(path).toString()
                                                      : server.url(path).toString() + "/{z}/{x}/{y}.png";
    };
    startProgram();
    const QStringList everything{"WebBrowser1",     "lblTrajets",     "lblTime",  "lblKm",
                                 "bttnTrajets",     "cbTrajets",      "bttnHome", "bttnDestination",
                                 "AdvMetroButton1", "AdvMetroButton2"};
    const QString routes = "lblTrajets lblTime lblKm bttnTrajets cbTrajets";
    const struct {
        QString configured;
        QString shown; // empty: no "Cartes et Trajets" button
        QString unavailable;
    } cases[] = {
        {"", "", ""},
        {"Trajets Meteo Circulation", "", ""},
        {"Tuiles Geocodeur Trajets Meteo Circulation", everything.join(' '), ""},
        {"Geocodeur", "bttnHome bttnDestination",
         "La carte et les trajets ne sont pas disponibles : leurs services ne sont pas configurés."},
        {"Tuiles Meteo", "WebBrowser1 AdvMetroButton1",
         "La localisation des adresses, les trajets et la circulation ne sont pas disponibles : leurs "
         "services ne sont pas configurés."},
        // The layers lie on the map: without it they are not offered.
        {"Geocodeur Trajets Circulation", routes + " bttnHome bttnDestination",
         "La carte n'est pas disponible : son service n'est pas configuré."},
        {"Tuiles Geocodeur Meteo Circulation",
         "WebBrowser1 bttnHome bttnDestination AdvMetroButton1 AdvMetroButton2",
         "Les trajets ne sont pas disponibles : leur service n'est pas configuré."},
        {"Tuiles Geocodeur Trajets Meteo",
         "WebBrowser1 " + routes + " bttnHome bttnDestination AdvMetroButton1",
         "La circulation n'est pas disponible : son service n'est pas configuré."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured.toStdString());
        for (const char* key : {"Geocodeur", "Trajets", "Tuiles", "Meteo", "Circulation"})
            Form1->fichierPreferences->writeString(
                "CARTES", key, c.configured.split(' ').contains(key) ? address(key) : QString());
        showPage("tbTableauDeBord");
        showPage("tbEmployeurs");
        ASSERT_EQ(find<QWidget>("bttnEmployeursMap")->isVisible(), !c.shown.isEmpty());
        if (c.shown.isEmpty()) continue;

        clickCell("grilleEmployeurs", employersListNameColumn, 1);
        QStringList shown;
        QString unavailable;
        onNextModal([&](QWidget* window) {
            for (const QString& name : everything)
                if (window->findChild<QWidget*>(name)->isVisible()) shown << name;
            const auto* sentence = window->findChild<QLabel*>("lblUnavailable");
            if (sentence->isVisible()) unavailable = sentence->text();
            // Without the map the window is no larger than its controls.
            if (!shown.contains("WebBrowser1")) {
                EXPECT_EQ(window->size(), window->sizeHint());
            }
            window->close();
        });
        click("bttnEmployeursMap");
        EXPECT_EQ(shown.join(' '), c.shown);
        EXPECT_EQ(unavailable, c.unavailable);
    }
}

} // namespace
