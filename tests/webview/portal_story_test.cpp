/*
 * User stories for the portal window: the program starts on a demonstration file, and a loopback
 * HTTP server plays the portal site. SetUp installs the embedded browser once the base setup is
 * done, and TearDown removes that factory before the base teardown. The story then goes through
 * the main window's buttons and checks what the page's fields hold.
 */
#include "dialogs/portal_window.h"
#include "mainwindow/main_window.h"
#include "platform/portal_browser.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/loopback_http_server.h"
#include "support/user_story.h"
#include "webview/web_portal_browser.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

// The portal stories need the embedded browser, which only this test program links.
namespace {

class PortalStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        installWebPortalBrowser();
    }
    void TearDown() override {
        setPortalBrowserFactory({});
        UserStory::TearDown();
    }

    // The values the page's elements of that name hold, joined by "|".
    static QString pageValues(const QString& name) {
        // The script's answer comes back through a callback, so a local event loop waits for it;
        // after 20 seconds with no answer the loop quits and the result stays empty.
        QString result;
        QEventLoop loop;
        find<PortalBrowser>("WebBrowser1")
            ->runJavaScript(QStringLiteral("Array.from(document.getElementsByName('%1'))"
                                           ".map(function (e) { return e.value; }).join('|')")
                                .arg(name),
                            [&](const QVariant& value) {
                                result = value.toString();
                                loop.quit();
                            });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }

    LoopbackHttpServer server;
};

TEST_F(PortalStory, TheLeaveAccountButtonOpensTheFundsSiteWithTheMembersSignInFilled) {
    // "Ident" occurs in both forms, so a filled value shows twice, joined by "|".
    server.respond("/", 200, R"(<html><body>
<form><input name="Parno"><input name="Ident" type="password"></form>
<form><input name="Ident"></form></body></html>)",
                   "text/html; charset=utf-8");
    const QString path = makeDemonstrationFile();
    {
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        // The password holds a quote, an accented letter and "</script>", to show it reaches the
        // page unchanged.
        ASSERT_EQ(file.exec("UPDATE utilisateur SET u_conges_password = 'sé\"cret</script>' WHERE u_id = 1;"),
                  SQLITE_OK);
    }
    startProgram();
    // Written after the start, into the running program's settings, before the page is opened from
    // the main window.
    Form1->fichierPreferences->writeString("PORTAILS", "CongesSpectacles", server.url("/").toString());

    showPage("tbConges");
    click("bttnCongesDeclarer");
    // Each poll of qWaitFor runs a script of its own; the wait gives up after 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return pageValues("Parno") == "1234567890"; }, 30000));
    EXPECT_EQ(pageValues("Ident"), "sé\"cret</script>|sé\"cret</script>");
    EXPECT_EQ(find<QWidget>("Form16")->windowTitle(), "Congés Spectacles");

    click("bttnAssedicHistorique");
    // The scripted interaction records the desktop open instead of opening anything: exactly one
    // call, with the portal's address.
    const auto opened = scripted.calls(InteractionKind::OpenOnDesktop);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().text, server.url("/").toString());

    // Escape, pressed on the window's button, closes the portal window.
    pressKey("bttnAssedicHistorique", Qt::Key_Escape);
    EXPECT_FALSE(Form16->isVisible());
}

} // namespace
