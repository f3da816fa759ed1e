/*
 * Opens the information window from its toolbar button and, inside the modal callback, follows the
 * social link and the help button before closing through a tab's close button. The desktop opens
 * recorded by the scripted interaction are then checked in order, one address per action.
 */
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "support/user_story.h"

namespace {

class InformationStory : public UserStory {};

TEST_F(InformationStory, ALinkOpensItsOneAddressAndATabsCloseButtonClosesTheWindow) {
    makeDemonstrationFile();
    startProgram();
    // Both link settings are written after start but before the window opens, so the window's
    // actions use these values.
    Form1->fichierPreferences->writeString("LIENS", "Site", "https://aide.example/velmora/");
    Form1->fichierPreferences->writeString("LIENS", "Facebook", "https://social.example/velmora");

    bool closed = false;
    onNextModal([&](QWidget* window) {
        EXPECT_EQ(window->objectName(), "Form20");
        chooseTab("pager", "À propos...");
        EXPECT_EQ(find<QWidget>("lblVersion")->property("text").toString().left(8), "Version ");
        click("imgFacebook");
        chooseTab("pager", "Aide et support");
        click("AdvGlowButton1");
        click("pageSupportClose");
        // This is read inside the callback, while the window object still exists.
        closed = !window->isVisible();
    });
    click("bttnInfo");

    EXPECT_TRUE(closed);
    QStringList opened;
    // Only desktop-open calls are collected, in the order they were made.
    for (const ScriptedInteraction::Call& call : scripted.calls(InteractionKind::OpenOnDesktop))
        opened << call.text;
    // The help button opens the site setting with a page name appended, while the social image
    // opens its setting unchanged.
    EXPECT_EQ(opened,
              (QStringList{"https://social.example/velmora", "https://aide.example/velmora/help.php"}));
}

} // namespace
