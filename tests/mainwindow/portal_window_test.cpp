/*
 * Checks the portal address helpers and the window that shows a portal page. One shared
 * configuration feeds jobCentreSignInAddress, isBareAuthenticationHost, portalPage and
 * TForm16::formScript, and their results are parsed back and compared piece by piece. The window
 * tests set Form16->destination before each show(), so one show both picks the portal and loads
 * its first page. The two portals that configure() writes to the PORTAILS section open. The
 * sign-in portal, left without its pieces, raises a warning that the fixture's scripted recorder
 * must expect.
 */
#include "dialogs/portal_addresses.h"
#include "dialogs/portal_window.h"
#include "mainwindow/main_window.h"
#include "platform/portal_browser.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {

// Every piece of the sign-in address is set. The tests below blank one field at a time to get an
// empty address, and the fixed state and nonce let the expected query be compared literally.
PortalConfiguration configuration() {
    PortalConfiguration portals;
    portals.authenticationHost = QUrl("https://authentification.example");
    portals.candidateSite = QUrl("https://candidat.example");
    portals.clientId = "client-candidat";
    portals.state = "Ab12Cd34Ef56Gh78";
    portals.nonce = "Zy98Xw76Vu54Ts32";
    portals.leaveFundSite = QUrl("https://conges.example/");
    portals.microEnterpriseSite = QUrl("https://micro.example/");
    return portals;
}

TEST(PortalAddresses, TheSignInAddressParsesBackToItsParts) {
    const QUrl signIn = jobCentreSignInAddress(configuration());
    ASSERT_TRUE(signIn.isValid());
    EXPECT_EQ(signIn.scheme(), "https");
    EXPECT_EQ(signIn.host(), "authentification.example");
    EXPECT_EQ(signIn.path(), "/connexion/XUI/");
    // The fragment is read fully encoded because its own items carry an encoded URL. Reading it
    // decoded would turn the escaped separators inside goto into real ones.
    const QString fragment = signIn.fragment(QUrl::FullyEncoded);
    ASSERT_TRUE(fragment.startsWith("login/&"));
    // Dropping the six-character "login/" prefix leaves a query string that QUrlQuery can split
    // into items.
    const QUrlQuery parameters(fragment.mid(QStringLiteral("login/").size()));
    // realm is compared encoded: the slash of /individu travels as %2F.
    EXPECT_EQ(parameters.queryItemValue("realm", QUrl::FullyEncoded), "%2Findividu");

    // goto is decoded once to give the authorize address. StrictMode makes isValid() fail on any
    // character left unescaped.
    const QUrl authorize(parameters.queryItemValue("goto", QUrl::FullyDecoded), QUrl::StrictMode);
    ASSERT_TRUE(authorize.isValid());
    EXPECT_EQ(authorize.host(), "authentification.example");
    // QUrl::port() returns -1 when no port is written, so 443 here means the inner address spells
    // the port out even though the configured host has none.
    EXPECT_EQ(authorize.port(), 443);
    EXPECT_EQ(authorize.path(), "/connexion/oauth2/authorize");
    const QUrlQuery query(authorize);
    const QList<std::pair<QString, QString>> expected = {
        {"realm", "/individu"},
        {"response_type", "id_token token"},
        {"scope", "openid idRci profile contexteAuthentification email courrier notifications etatcivil logW "
                  "individu pilote nomenclature coordonnees navigation reclamation prdvl idIdentiteExterne "
                  "pole_emploi"},
        {"client_id", "client-candidat"},
        {"state", "Ab12Cd34Ef56Gh78"},
        {"nonce", "Zy98Xw76Vu54Ts32"},
        {"redirect_uri", "https://candidat.example/espacepersonnel"},
    };
    // Comparing the list of pairs checks the order as well as the values. The decoded scope keeps
    // its spaces.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded), expected);
    // The personal space's address travels encoded inside the encoded goto.
    EXPECT_TRUE(query.query(QUrl::FullyEncoded).contains("redirect_uri=https%3A%2F%2Fcandidat.example"));

    // A configured port (a loopback host) is kept; each missing piece leaves no address.
    PortalConfiguration loopback = configuration();
    // An http loopback host on port 8123 must keep that port both in the sign-in address and in
    // the goto inside it.
    loopback.authenticationHost = QUrl("http://127.0.0.1:8123");
    const QUrl local = jobCentreSignInAddress(loopback);
    EXPECT_EQ(local.port(), 8123);
    // mid(6) drops the "login/" prefix as above.
    const QUrlQuery localParameters(local.fragment(QUrl::FullyEncoded).mid(6));
    EXPECT_EQ(QUrl(localParameters.queryItemValue("goto", QUrl::FullyDecoded)).port(), 8123);
    // The pointer-to-member loop blanks clientId, state and nonce in turn. Any one of them empty
    // makes jobCentreSignInAddress return an empty QUrl.
    for (QString PortalConfiguration::*text :
         {&PortalConfiguration::clientId, &PortalConfiguration::state, &PortalConfiguration::nonce}) {
        PortalConfiguration incomplete = configuration();
        incomplete.*text = QString();
        EXPECT_TRUE(jobCentreSignInAddress(incomplete).isEmpty());
    }
}

TEST(PortalAddresses, OnlyTheAuthenticationHostAloneCountsAsItsAddress) {
    // A location counts as bare when scheme, host (compared without case) and port match and
    // nothing is added except a trailing slash or a fragment. For example, ":443" equals the
    // implied https port, while ":8443", http, an added path or a query all fail.
    const struct {
        const char* location;
        bool bare;
    } cases[] = {
        {"https://authentification.example", true},
        {"https://authentification.example/", true},
        {"https://AUTHENTIFICATION.example:443/", true},
        {"https://authentification.example/#ancre", true},
        {"https://authentification.example/connexion/XUI/", false},
        {"https://authentification.example/?goto=x", false},
        {"http://authentification.example/", false},
        {"https://authentification.example:8443/", false},
        {"https://autre.example/", false},
        {"", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(isBareAuthenticationHost(QUrl(entry.location), configuration().authenticationHost),
                  entry.bare)
            << entry.location;
    // With explicit loopback ports, 8123 matches 8123 and 8124 does not.
    EXPECT_TRUE(isBareAuthenticationHost(QUrl("http://127.0.0.1:8123/"), QUrl("http://127.0.0.1:8123")));
    EXPECT_FALSE(isBareAuthenticationHost(QUrl("http://127.0.0.1:8124/"), QUrl("http://127.0.0.1:8123")));
}

TEST(PortalAddresses, EachDestinationHasItsCaptionAndAddress) {
    const PortalConfiguration portals = configuration();
    EXPECT_EQ(portalPage("poleemploi", portals).caption, "Actualisation mensuelle auprès de France Travail");
    EXPECT_EQ(portalPage("poleemploi", portals).address, jobCentreSignInAddress(portals));
    EXPECT_EQ(portalPage("conges", portals).caption, "Congés Spectacles");
    EXPECT_EQ(portalPage("conges", portals).address, QUrl("https://conges.example/"));
    EXPECT_EQ(portalPage("autoentrepreneur", portals).caption, "Régime des Auto Entrepreneurs");
    EXPECT_EQ(portalPage("autoentrepreneur", portals).address, QUrl("https://micro.example/"));
    // An unknown destination gives an empty caption; the window test below shows that such a
    // destination changes nothing.
    EXPECT_TRUE(portalPage("ailleurs", portals).caption.isEmpty());
    // With an empty configuration the address is empty, and missingConfiguration holds the text
    // the window shows as its "ne peut pas s'ouvrir" warning.
    const PortalPage unset = portalPage("conges", {});
    EXPECT_TRUE(unset.address.isEmpty());
    EXPECT_TRUE(unset.missingConfiguration.startsWith("Le portail « Congés Spectacles » ne peut pas s'ouvrir"))
        << unset.missingConfiguration.toStdString();
}

// The name and the value reach the page as JSON literals, whatever they hold.
TEST(PortalAddresses, TheFormScriptCarriesNameAndValueAsJsonLiterals) {
    // The value holds a quote, a backslash, a closing script tag and an apostrophe. Only the quote
    // and the backslash are escaped in the JSON literal; the rest come out as typed.
    const QString value = R"(a"b\c</script>')";
    const QString script = TForm16::formScript("Ident", &value);
    EXPECT_TRUE(script.contains(R"(["Ident","a\"b\\c</script>'",true])")) << script.toStdString();
    // A null value pointer gives an empty string and false as the third element, whereas a given
    // value gives true.
    EXPECT_TRUE(TForm16::formScript("j_nom", nullptr).contains(R"(["j_nom","",false])"));
}

class PortalWindowTest : public AppFixture {
protected:
    // Only the two portals read from the settings file are written, so the sign-in portal stays
    // unconfigured.
    void configure() {
        SettingsFile& settings = *Form1->fichierPreferences;
        settings.writeString("PORTAILS", "CongesSpectacles", "https://conges.example/");
        settings.writeString("PORTAILS", "AutoEntrepreneur", "https://micro.example/");
    }
};

TEST_F(PortalWindowTest, EachShowingOpensThePortalAskedFor) {
    configure();
    Form16->destination = "conges";
    // show() loads the destination's address and takes the window title from its caption.
    Form16->show();
    ASSERT_NE(Form16->WebBrowser1, nullptr);
    EXPECT_EQ(Form16->windowTitle(), "Congés Spectacles");
    EXPECT_EQ(Form16->WebBrowser1->location(), QUrl("https://conges.example/"));

    // Another portal asked while the window is open is opened.
    Form16->destination = "autoentrepreneur";
    // A second show() on the visible window switches it to the new destination.
    Form16->show();
    EXPECT_EQ(Form16->windowTitle(), "Régime des Auto Entrepreneurs");
    EXPECT_EQ(Form16->WebBrowser1->location(), QUrl("https://micro.example/"));

    // The address button opens the page shown.
    QTest::mouseClick(Form16->bttnAssedicHistorique, Qt::LeftButton);
    ASSERT_NE(scripted.lastCall(), nullptr);
    EXPECT_EQ(scripted.lastCall()->kind, InteractionKind::OpenOnDesktop);
    EXPECT_EQ(scripted.lastCall()->text, "https://micro.example/");

    // Escape closes; the next showing opens the first page again.
    Form16->WebBrowser1->navigate(QUrl("https://micro.example/declaration"));
    QTest::keyClick(Form16, Qt::Key_Escape);
    EXPECT_FALSE(Form16->isVisible());
    Form16->show();
    EXPECT_EQ(Form16->WebBrowser1->location(), QUrl("https://micro.example/"));
}

TEST_F(PortalWindowTest, AnUnconfiguredPortalSaysItCannotOpenAndAnUnknownOneChangesNothing) {
    Form16->destination = "poleemploi";
    // The warning is expected before show(). The window stays hidden because the portal has no
    // address.
    scripted.expectWarning("ne peut pas s'ouvrir");
    Form16->show();
    EXPECT_FALSE(Form16->isVisible());

    Form16->destination = "ailleurs";
    // An unknown destination raises no message and shows no window.
    Form16->show();
    EXPECT_FALSE(Form16->isVisible());

    // Open on a configured portal, the window stays on it when asked for one that is not.
    configure();
    Form16->destination = "conges";
    Form16->show();
    // Asking for an unconfigured portal while one is open warns but keeps the current title and
    // page.
    Form16->destination = "poleemploi";
    scripted.expectWarning("ne peut pas s'ouvrir");
    Form16->show();
    EXPECT_TRUE(Form16->isVisible());
    EXPECT_EQ(Form16->windowTitle(), "Congés Spectacles");
    EXPECT_EQ(Form16->WebBrowser1->location(), QUrl("https://conges.example/"));
}

} // namespace
