/*
 * Tests the portal window on its own, without a user story. A loopback server serves the pages,
 * and the settings file gives their addresses. showAndLoad sets the destination, shows the window,
 * and waits for the first documentComplete. The helpers then run scripts in the page, or call
 * FillForm, and turn the asynchronous answers into plain return values.
 */
#include "dialogs/portal_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/loopback_http_server.h"
#include "webview/web_portal_browser.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs a script in the page and waits for its result.
QVariant evaluate(PortalBrowser* browser, const QString& script) {
    // An answer that does not come within 20 seconds leaves an invalid QVariant.
    QVariant result;
    QEventLoop loop;
    browser->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// The values of the page's elements of that name, joined by "|".
QString values(PortalBrowser* browser, const QString& name) {
    return evaluate(browser, QStringLiteral("Array.from(document.getElementsByName('%1'))"
                                            ".map(function (e) { return e.value; }).join('|')")
                                 .arg(name))
        .toString();
}

// The result of FillForm, waited for.
bool fill(PortalBrowser* browser, const QString& name, const QString& value) {
    // The optional tells "no answer yet" apart from a false answer; on timeout the EXPECT fails
    // and false is returned.
    std::optional<bool> found;
    TForm16::FillForm(browser, name, value, [&](bool result) { found = result; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 20000));
    return found.value_or(false);
}

// "Ident" occurs in both forms, with a paragraph between them; "autre" starts with a value that a
// fill must leave as it is.
const QByteArray twoForms = R"(<html><body>
<form><input name="Parno"><input name="Ident" type="password"></form>
<p>Entre deux</p>
<form><input name="Ident"><input name="autre" value="inchangé"></form>
</body></html>)";

class WebPortalTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installWebPortalBrowser();
    }
    void TearDown() override {
        setPortalBrowserFactory({});
        AppFixture::TearDown();
    }

    // Shows the window on the destination and waits for its first page.
    bool showAndLoad(const QString& destination) {
        Form16->destination = destination;
        Form16->show();
        // A browser that is not a WebPortalBrowser gives false at once, without waiting.
        auto* browser = qobject_cast<WebPortalBrowser*>(Form16->WebBrowser1);
        if (!browser) return false;
        QSignalSpy loaded(browser, &PortalBrowser::documentComplete);
        // The spy records documentComplete from its creation on, and waits up to 30 seconds for
        // the first page.
        return loaded.wait(30000);
    }

    LoopbackHttpServer server;
};

TEST_F(WebPortalTest, FillingReachesEveryFormElementOfTheNameWithTheValueIntact) {
    server.respond("/", 200, twoForms, "text/html; charset=utf-8");
    server.respond("/vide", 200, "<html><body><input name=\"Ident\"></body></html>", "text/html");
    Form1->fichierPreferences->writeString("PORTAILS", "CongesSpectacles", server.url("/").toString());
    ASSERT_TRUE(showAndLoad("conges"));
    auto* browser = static_cast<WebPortalBrowser*>(Form16->WebBrowser1);
    // The browser's profile must be off the record.
    EXPECT_TRUE(browser->profile()->isOffTheRecord());

    // Without a work file nothing is filled.
    EXPECT_EQ(values(browser, "Ident"), "|");
    // Quotes, a backslash, "</script>", an apostrophe and an accented letter must all arrive as
    // typed.
    const QString value = R"(mot "de" passe \ </script> ' é)";
    EXPECT_TRUE(fill(browser, "Ident", value));
    EXPECT_EQ(values(browser, "Ident"), value + "|" + value);
    EXPECT_EQ(values(browser, "autre"), "inchangé");
    // No element of that name: FillForm answers false.
    EXPECT_FALSE(fill(browser, "absent", "x"));

    // A page without a form: nothing is filled, nothing is said.
    QSignalSpy loaded(browser, &PortalBrowser::documentComplete);
    // This page has an input outside any form; the spy is created before navigating so the signal
    // cannot be missed.
    browser->navigate(server.url("/vide"));
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_FALSE(fill(browser, "Ident", "x"));
    EXPECT_EQ(values(browser, "Ident"), "");
    // No call on the scripted interaction: the failed fill showed no message.
    EXPECT_TRUE(scripted.calls().isEmpty());
}

TEST_F(WebPortalTest, TheJobCentreIdentifierGoesOnlyIntoTheAuthenticationHostAlone) {
    createWorkFile();
    // The identifier holds a double quote, which must reach the field unchanged.
    ASSERT_TRUE(executeSql("UPDATE utilisateur SET u_identifiant_assedic = 'B765\"4321' WHERE u_id = 1;"));
    const QByteArray form = R"(<html><body><form><input name="identifiant"></form></body></html>)";
    server.respond("/", 200, form, "text/html");
    server.respond("/connexion/XUI/", 200, form, "text/html");
    SettingsFile& settings = *Form1->fichierPreferences;
    // The authentication address is the loopback server; the candidate space points to another
    // host.
    settings.writeString("PORTAILS", "Authentification", server.url().toString());
    settings.writeString("PORTAILS", "EspaceCandidat", "https://candidat.example");
    settings.writeString("PORTAILS", "ClientId", "client");
    settings.writeString("PORTAILS", "State", "Ab12Cd34Ef56Gh78");
    settings.writeString("PORTAILS", "Nonce", "Zy98Xw76Vu54Ts32");

    ASSERT_TRUE(showAndLoad("poleemploi"));
    PortalBrowser* browser = Form16->WebBrowser1;
    // The first page completes on /connexion/XUI/ of the authentication address.
    EXPECT_EQ(browser->location().path(), "/connexion/XUI/");
    // The fill would have been asked right after the page completed: its answer comes before this one.
    EXPECT_EQ(values(browser, "identifiant"), "");

    QSignalSpy loaded(browser, &PortalBrowser::documentComplete);
    // On the server's root page the identifier does appear, after the wait below.
    browser->navigate(server.url("/"));
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return values(browser, "identifiant") == "B765\"4321"; }, 20000));
}

TEST_F(WebPortalTest, TheMicroEnterpriseSiteGetsTheSiretTheNamesAndThePassword) {
    createWorkFile();
    ASSERT_TRUE(executeSql("UPDATE utilisateur SET u_ae_siret = '12345678900011', u_ae_password = 'p\\w' "
                           "WHERE u_id = 1;"));
    server.respond("/", 200,
                   R"(<html><body><form><input name="j_siret"><input name="j_nom"><input name="j_prenom">
<input name="j_password" type="password"></form></body></html>)",
                   "text/html");
    Form1->fichierPreferences->writeString("PORTAILS", "AutoEntrepreneur", server.url("/").toString());
    ASSERT_TRUE(showAndLoad("autoentrepreneur"));
    PortalBrowser* browser = Form16->WebBrowser1;
    // Waiting on the password first; once it shows, the other fields are read directly, each with
    // one script.
    EXPECT_TRUE(QTest::qWaitFor([&] { return values(browser, "j_password") == "p\\w"; }, 20000));
    EXPECT_EQ(values(browser, "j_siret"), "12345678900011");
    EXPECT_EQ(values(browser, "j_nom"), "Dupont");
    EXPECT_EQ(values(browser, "j_prenom"), "Camille");
}

} // namespace
