#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "support/user_story.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

class UserTextsStory : public UserStory {};

// Texts meant for developers: a settings key or an environment variable, a raw coordinate.
bool looksLikeDeveloperText(const QString& text) {
    static const QRegularExpression developer(QStringLiteral(R"(VELMORA_|\[[A-Z]+\]|\d+\.\d{4,})"));
    return text.contains(developer);
}

TEST_F(UserTextsStory, TheInformationWindowTellsWhatIsMissingAndWhereTheDataLives) {
    const QString path = makeDemonstrationFile();
    startProgram();

    bool shown = false;
    onNextModal([&](QWidget* window) {
        // No address of the guide is configured here: the window does not offer it.
        EXPECT_TRUE(find<QWidget>("lblGuide")->isHidden());
        chooseTab("pager", "A propos...");
        QStringList about;
        for (const QLabel* label : find<QWidget>("pageAPropos")->findChildren<QLabel*>())
            about << label->text();
        const QString text = about.join('\n');
        EXPECT_TRUE(text.contains("Velmora")) << text.toStdString();
        EXPECT_TRUE(text.contains("Version ")) << text.toStdString();
        EXPECT_TRUE(text.contains("Licence")) << text.toStdString();
        EXPECT_TRUE(find<QLabel>("lblEmplacements")->text().contains(path)) << text.toStdString();
        EXPECT_TRUE(find<QLabel>("lblEmplacements")->text().contains("preferences.ini")) << text.toStdString();
        shown = true;
        window->close();
    });
    click("bttnInfo");

    ASSERT_TRUE(shown);
    for (const ScriptedInteraction::Call& call : scripted.calls(InteractionKind::Message))
        EXPECT_FALSE(looksLikeDeveloperText(call.text)) << call.text.toStdString();
}

TEST_F(UserTextsStory, TheFilesAndEmployersPagesShowNoDeveloperText) {
    makeDemonstrationFile();
    startProgram();
    showPage("bttnFichiers");
    const QString hint = find<QWidget>("bttnFichiersDossier")->toolTip();
    EXPECT_EQ(hint, "Afficher le fichier sélectionné dans le gestionnaire de fichiers");

    showPage("tbEmployeurs");
    clickCell("grilleEmployeurs", employersListNameColumn, 1);
    click("EmployeursEditBttn");
    ASSERT_TRUE(find<QWidget>("pnlEmployeurs")->isVisible());
    // The coordinates the save reads back stay out of sight.
    EXPECT_FALSE(find<QWidget>("lblEmployeursLatitude")->isVisible());
    EXPECT_FALSE(find<QWidget>("lblEmployeursLongitude")->isVisible());

    chooseTab("TabsPanelEmployeurs", "Carte");
    const QString map = find<QWidget>("GMMap")->findChild<QLabel*>("mapViewText")->text();
    EXPECT_FALSE(map.isEmpty());
    EXPECT_FALSE(looksLikeDeveloperText(map)) << map.toStdString();
    EXPECT_FALSE(map.contains("zoom")) << map.toStdString();
}

} // namespace
