/*
 * Tests for the information window (Form20), run inside the app fixture, whose scripted
 * interactions record desktop opens and messages instead of performing them. Link addresses
 * written to the "LIENS" section of the main window's settings file must each lead to exactly one
 * recorded open for the matching control. Invalid or incomplete settings must give a user warning
 * and open nothing. The tests also cover the tab close control and Escape hiding the window, the
 * version label, and the hidden update button. That button fetches its update file from a loopback
 * HTTP server named through an environment variable.
 */
#include "dialogs/information_window.h"
#include "dialogs/update_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "store/system_helpers.h"
#include "support/app_fixture.h"
#include "support/loopback_http_server.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class InformationWindowTest : public AppFixture {
protected:
    // Writes a complete set of links. The last pair is an application identifier, not an address,
    // and the store link in the first test appends it as "?id=fr.velmora.live".
    void configureLinks() {
        SettingsFile& settings = *Form1->fichierPreferences;
        const char* const links[][2] = {
            {"Site", "https://aide.example/velmora"},
            {"GuideLibrairie", "https://livres.example/guide"},
            {"Facebook", "https://social.example/velmora"},
            {"Twitter", "https://gazouillis.example/velmora"},
            {"Pinterest", "https://epingles.example/velmora"},
            {"AppleStore", "https://pomme.example/app/velmora-live"},
            {"GoogleStore", "https://magasin.example/store/apps/details"},
            {"ApplicationAndroid", "fr.velmora.live"},
        };
        for (const auto& [key, value] : links)
            settings.writeString("LIENS", key, value);
    }

    // Returns the text of every recorded desktop-open call, oldest first, so a caller can take a
    // count before an action and inspect only the calls that follow it.
    QStringList openedAddresses() const {
        QStringList opened;
        for (const ScriptedInteraction::Call& call : scripted.calls(InteractionKind::OpenOnDesktop))
            opened << call.text;
        return opened;
    }
};

TEST_F(InformationWindowTest, EachLinkOpensExactlyItsAddress) {
    configureLinks();
    const struct {
        const char* control;
        const char* address;
    } links[] = {
        {"bttnProposPrestations", "https://aide.example/velmora/fichiers/eBook_v4.pdf"},
        {"AdvGlowButton3", "https://livres.example/guide"},
        {"AdvGlowButton1", "https://aide.example/velmora/help.php"},
        {"AdvGlowButton2", "https://aide.example/velmora"},
        {"AdvOfficeImage1", "https://social.example/velmora"},
        {"imgFacebook", "https://social.example/velmora"},
        {"AdvOfficeImage3", "https://gazouillis.example/velmora"},
        {"AdvOfficeImage4", "https://epingles.example/velmora"},
        {"Image1", "https://pomme.example/app/velmora-live?l=fr&ls=1&mt=8"},
        {"Image2", "https://pomme.example/app/velmora-live?l=fr&ls=1&mt=8"},
        {"Image4", "https://magasin.example/store/apps/details?id=fr.velmora.live"},
    };
    Form20->show();
    for (const auto& link : links) {
        SCOPED_TRACE(link.address);
        // Whatever page shows, the control opens its one address.
        Form20->pager->setCurrentIndex(1);
        // Snapshot the count so mid(before) keeps only this click's opens; comparing with a
        // one-element list fails if the click opens no address or more than one.
        const qsizetype before = openedAddresses().size();
        // Controls are looked up by object name, so a renamed control stops the loop at the ASSERT
        // instead of dereferencing null.
        auto* control = Form20->findChild<QAbstractButton*>(link.control);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
        const QStringList opened = openedAddresses().mid(before);
        EXPECT_EQ(opened, QStringList{link.address});
    }
}

TEST_F(InformationWindowTest, AnUnconfiguredLinkSaysInTheUsersWordsWhatCannotOpen) {
    // A site's address that is not a web one counts as missing.
    Form1->fichierPreferences->writeString("LIENS", "Site", "file:///etc/passwd");
    Form1->fichierPreferences->writeString("LIENS", "GoogleStore", "https://magasin.example/details");
    // Each expected warning is queued before the click that raises it.
    scripted.expectWarning("Le guide de l'utilisateur ne peut pas s'ouvrir");
    Form20->bttnProposPrestations->click();
    // The store alone is not enough: the application's identifier is needed too.
    scripted.expectWarning("Google Play ne peut pas s'ouvrir");
    Form20->Image4->click();
    // Neither click reached the desktop.
    EXPECT_TRUE(openedAddresses().isEmpty());
    // The settings' keys and the environment's variables are for the README, not for the user.
    for (const ScriptedInteraction::Call& call : scripted.calls(InteractionKind::Message)) {
        EXPECT_FALSE(call.text.contains("VELMORA_")) << call.text.toStdString();
        EXPECT_FALSE(call.text.contains("LIENS")) << call.text.toStdString();
    }
}

TEST_F(InformationWindowTest, ATabsCloseButtonClosesTheWindowAndKeepsEveryPage) {
    configureLinks();
    Form20->show();
    Form20->pager->setCurrentWidget(Form20->pageAPropos);
    QWidget* close = Form20->findChild<QWidget*>("pageLiveClose");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(Form20->isVisible());
    // Closing removes no tab; all three pages remain.
    EXPECT_EQ(Form20->pager->count(), 3);

    Form20->show();
    EXPECT_EQ(Form20->pager->currentWidget(), Form20->pageAPropos);
    // Escape on the window hides it as the close control does.
    QTest::keyClick(Form20, Qt::Key_Escape);
    EXPECT_FALSE(Form20->isVisible());
}

TEST_F(InformationWindowTest, TheAboutPageShowsTheVersionAndHidesTheUpdateButton) {
    // The label is "Version " followed by versionLogiciel(), set without the window being shown.
    EXPECT_EQ(Form20->lblVersion->text(), "Version " + versionLogiciel());
    Form20->show();
    Form20->pager->setCurrentWidget(Form20->pageAPropos);
    // Even on its own page the update button is not visible; the next test reaches it by a
    // programmatic click.
    EXPECT_FALSE(Form20->bttnUpdate->isVisible());
}

TEST_F(InformationWindowTest, TheHiddenUpdateButtonRunsTheUpdateCheck) {
    LoopbackHttpServer server;
    // Serves an update file advertising version 999.0 and a download address.
    server.respond("/mise-a-jour.txt", 200, "version=999.0\nurl=https://telechargements.example/velmora\n");
    // Points the update check at the loopback server. The variable is emptied right after the
    // click so later tests don't use it.
    qputenv("VELMORA_UPDATE_URL", server.url("/mise-a-jour.txt").toString().toUtf8());
    Form20->bttnUpdate->click();
    qputenv("VELMORA_UPDATE_URL", "");
    // The click made exactly one request to the server before returning.
    EXPECT_EQ(server.requests().size(), 1);
    // The update wizard is found as a child of Form1 named "WebUpdateWizard". It is closed at the
    // end so it doesn't stay open.
    auto* wizard = Form1->findChild<UpdateWindow*>("WebUpdateWizard");
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    wizard->close();
}

} // namespace
