/*
 * Checks the wording a user reads in the program against exact expected texts, and checks
 * messages, hints and map text against a pattern of text meant only for developers. shownCaption
 * turns a control's name into the text a user sees on it by trying each widget kind in turn, and
 * falls back to a menu action when no widget has that name. Each test makes the demonstration file
 * and starts the program before reading anything, so captions, grids and charts are already filled
 * from a real file.
 */
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "support/user_story.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Fixture that adds only the caption lookup to UserStory; the tests below use it for every control
// they check.
class UserTextsStory : public UserStory {
protected:
    // What a user reads on the control of that name: a tab's caption, a chart's title, a label's
    // text, a button's text (or a picture button's hint), a menu item's text.
    static QString shownCaption(const QString& name) {
        QWidget* widget = nullptr;
        try {
            // find throws MissingWidget when no widget has the name, and menu items are QActions
            // rather than widgets, so the catch retries the lookup as an action.
            widget = find<QWidget>(name);
        } catch (const MissingWidget&) {
            return find<QAction>(name)->text();
        }
        // The specific kinds are tried before the tab search, so a label or button that sits on a
        // tab page reports its own text, not the page's tab caption.
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text().isEmpty() ? button->toolTip() : button->text();
        if (auto* chart = qobject_cast<QChartView*>(widget)) return chart->chart()->title();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
        // The search climbs through every ancestor, but indexOf is only non-negative when the
        // widget is itself a page of that tab widget, so a control nested inside a page never
        // takes the page's caption.
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->indexOf(widget) >= 0)
                return tabs->tabText(tabs->indexOf(widget));
        // Last resort, for a widget that is no tab page and none of the kinds above.
        return widget->windowTitle();
    }
};

// Texts meant for developers: a settings key or an environment variable, a raw coordinate.
bool looksLikeDeveloperText(const QString& text) {
    // Matches an environment-variable prefix, an upper-case word in square brackets as in a
    // settings section, or a number with four or more decimals such as 12.34567; a price like
    // 52.30 does not match. Being static, the pattern is compiled only once.
    static const QRegularExpression developer(QStringLiteral(R"(VELMORA_|\[[A-Z]+\]|\d+\.\d{4,})"));
    return text.contains(developer);
}

// Each row pairs a control's name with the exact caption the user must read on it, including
// accented capitals and the agency's full name.
TEST_F(UserTextsStory, CaptionsNameFranceTravailAndAreSpelledInFull) {
    makeDemonstrationFile();
    startProgram();
    const struct {
        const char* control;
        const char* caption;
    } captions[] = {
        {"tbPoleEmploi", "France Travail"},
        {"pagePoleEmploi", "France Travail"},
        {"tabPoleEmploi", "France Travail"},
        {"bttnPECheck", "Accéder à mon compte France Travail"},
        {"tabEtatCivil", "État civil"},
        {"pageAPropos", "À propos..."},
        {"tabEvenements", "Événements et Spectacles"},
        {"Contratsenattentedepaiment1", "Contrats en attente de paiement"},
        {"lblHeuresCircularProgress", "Heures de la période (507 requises)"},
        {"lblPraCircularProgress", "Jours écoulés de la période"},
        {"chartContratsAnnexes", "Heures par Annexe"},
        {"chartContratsEmplois", "Heures par Emploi"},
        {"chartContratsRevenus", "Répartition des revenus"},
    };
    // The control's name is streamed into the failure message, so a mismatch says which row
    // failed.
    for (const auto& c : captions)
        EXPECT_EQ(shownCaption(c.control), QString::fromUtf8(c.caption)) << c.control;

    // The new-file pages of the wizard are headed by their step.
    EXPECT_EQ(find<QWidget>("New")->findChild<QLabel*>()->text(), "Étape 1 sur 3");
    EXPECT_EQ(find<QWidget>("New3")->findChild<QLabel*>()->text(), "Étape 3 sur 3");
    // The batch window's group of the unemployment documents, and the financial report's column.
    EXPECT_EQ(qobject_cast<QGroupBox*>(find<QWidget>("cbPDFAnalyse")->parentWidget())->title(),
              "France Travail");
    // The report grid only fills once its tab is chosen, so the tab is picked first; cell takes
    // the column before the row, as in grid_widths.cpp, so this reads column 3 of the title row.
    chooseTab("pageTableauDeBordTabs", "Rapports financiers");
    EXPECT_EQ(find<Grid>("tdbGrilleRapportFinancier")->cell(3, 0), "Allocations France Travail");

    // Each pie shows its name above it.
    for (const char* chart : {"chartContratsAnnexes", "chartContratsEmplois", "chartContratsRevenus"}) {
        const QChart& shown = *find<QChartView>(chart)->chart();
        // ASSERT stops this chart's checks when the count is wrong, so first() is never called on
        // an empty list.
        ASSERT_EQ(shown.series().size(), 1) << chart;
        EXPECT_EQ(shown.series().first()->name(), shown.title()) << chart;
    }
}

// Opens the information window and checks its about page and the locations it names, then checks
// every message shown during the test for developer text.
TEST_F(UserTextsStory, TheInformationWindowTellsWhatIsMissingAndWhereTheDataLives) {
    const QString path = makeDemonstrationFile();
    startProgram();

    bool shown = false;
    // The handler runs while the information window is open modally; closing it lets the click at
    // the end of the call return.
    onNextModal([&](QWidget* window) {
        // No address of the guide is configured here: the window does not offer it.
        EXPECT_TRUE(find<QWidget>("lblGuide")->isHidden());
        chooseTab("pager", "À propos...");
        QStringList about;
        // The about page's texts are spread over several labels, so all of them are joined before
        // searching.
        for (const QLabel* label : find<QWidget>("pageAPropos")->findChildren<QLabel*>())
            about << label->text();
        const QString text = about.join('\n');
        EXPECT_TRUE(text.contains("Velmora")) << text.toStdString();
        EXPECT_TRUE(text.contains("Version ")) << text.toStdString();
        EXPECT_TRUE(text.contains("Licence")) << text.toStdString();
        // The locations label must name both the open work file's path and the settings file.
        EXPECT_TRUE(find<QLabel>("lblEmplacements")->text().contains(path)) << text.toStdString();
        EXPECT_TRUE(find<QLabel>("lblEmplacements")->text().contains("preferences.ini")) << text.toStdString();
        shown = true;
        window->close();
    });
    click("bttnInfo");

    // ASSERT makes sure the handler actually ran, so its checks did not pass by being skipped.
    ASSERT_TRUE(shown);
    // Every message the scripted interaction recorded during the test is checked, not only those
    // of the information window.
    for (const ScriptedInteraction::Call& call : scripted.calls(InteractionKind::Message))
        EXPECT_FALSE(looksLikeDeveloperText(call.text)) << call.text.toStdString();
}

// Checks the files page's folder button hint, and on the employers page that the coordinates stay
// hidden and the map's fallback text reads as plain language.
TEST_F(UserTextsStory, TheFilesAndEmployersPagesShowNoDeveloperText) {
    makeDemonstrationFile();
    startProgram();
    showPage("bttnFichiers");
    const QString hint = find<QWidget>("bttnFichiersDossier")->toolTip();
    EXPECT_EQ(hint, "Afficher le fichier sélectionné dans le gestionnaire de fichiers");

    showPage("tbEmployeurs");
    // Row 1 is the first employer below the title row; editing opens the employer panel.
    clickCell("grilleEmployeurs", employersListNameColumn, 1);
    click("EmployeursEditBttn");
    ASSERT_TRUE(find<QWidget>("pnlEmployeurs")->isVisible());
    // The coordinates the save reads back stay out of sight.
    EXPECT_FALSE(find<QWidget>("lblEmployeursLatitude")->isVisible());
    EXPECT_FALSE(find<QWidget>("lblEmployeursLongitude")->isVisible());

    chooseTab("TabsPanelEmployeurs", "Carte");
    // mapViewText is the label inside the map widget that holds the map's text; it must not be
    // empty, must match no developer pattern and must not mention a zoom level.
    const QString map = find<QWidget>("GMMap")->findChild<QLabel*>("mapViewText")->text();
    EXPECT_FALSE(map.isEmpty());
    EXPECT_FALSE(looksLikeDeveloperText(map)) << map.toStdString();
    EXPECT_FALSE(map.contains("zoom")) << map.toStdString();
}

} // namespace
