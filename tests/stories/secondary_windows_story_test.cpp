#include "dialogs/employers_csv_import.h"
#include "dialogs/portal_window.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "pages/window_placement.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "support/user_story.h"

#include <QCollator>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

class SecondaryWindowsStory : public UserStory {
protected:
    // A click as the desktop delivers it: to the window first, so that a window blocked by a modal
    // one never sees it.
    static void clickThroughWindow(QWidget* button) {
        QWidget* window = button->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(window, button->rect().center()));
        settle();
    }
};

TEST_F(SecondaryWindowsStory, APortalOpenedFromTheModalProfileTakesTheUsersClicks) {
    createWorkFile();
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeString("CONFIGURATION", "Demarrage", "1");
    settings.writeString("PORTAILS", "CongesSpectacles", "http://127.0.0.1:9/membres");
    startProgram();

    bool clicked = false;
    onNextModal([&](QWidget* profile) {
        chooseTab("pager", "Coordonnées administratives");
        click("bttnCSCheck");
        ASSERT_TRUE(Form16->isVisible());
        clickThroughWindow(find<QToolButton>("bttnAssedicHistorique"));
        clicked = true;
        Form16->hide();
        profile->close();
    });
    click("tbProfil");

    ASSERT_TRUE(clicked);
    const auto openings = scripted.calls(InteractionKind::OpenOnDesktop);
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings.first().text, "http://127.0.0.1:9/membres");
}

TEST_F(SecondaryWindowsStory, TheCsvImportOpensAboveTheWizardThatStaysOnTop) {
    startProgramFirstTime();
    QWidget* wizard = find<QWidget>("Form17");
    ASSERT_TRUE(wizard->isVisible());
    ASSERT_TRUE(wizard->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    bool opened = false;
    onNextModal([&](QWidget* importWindow) {
        // The desktop keeps a window over the one it belongs to, in the same layer.
        EXPECT_EQ(importWindow, Form15);
        EXPECT_EQ(importWindow->windowHandle()->transientParent(), wizard->windowHandle());
        EXPECT_TRUE(importWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        opened = true;
        importWindow->close();
    });
    click("W7TaskItem4");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(SecondaryWindowsStory, AtFirstStartAFileGivenToOpenLeavesNoWizardOverIt) {
    const QString given = createWorkFile({.fileName = QStringLiteral("Ouvert depuis le bureau.vl4")});
    startProgramFirstTime({given});
    EXPECT_EQ(Form1->db_path, given);
    EXPECT_FALSE(find<QWidget>("Form17")->isVisible());

    // A file that cannot be opened leaves the wizard to the user.
    scripted.expectInformation("Le fichier absent.vl4 est introuvable.");
    startProgramFirstTime({homePath("absent.vl4")});
    EXPECT_TRUE(find<QWidget>("Form17")->isVisible());
}

TEST_F(SecondaryWindowsStory, TheMainWindowAndTheProfileOpenLargeEnoughForTheirContent) {
    createWorkFile();
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeString("CONFIGURATION", "Demarrage", "1");
    // A placement stored smaller than the window can be.
    settings.writeInteger("Form1", "Width", 600);
    settings.writeInteger("Form1", "Height", 400);
    startProgram();
    EXPECT_GE(Form1->width(), 1024);
    EXPECT_GE(Form1->height(), 800);

    bool shown = false;
    onNextModal([&](QWidget* profile) {
        const QTabBar* tabs = find<QTabWidget>("pager")->tabBar();
        ASSERT_EQ(tabs->count(), 5);
        // Every side tab lies within the bar: none is reached by scrolling.
        EXPECT_LE(tabs->tabRect(tabs->count() - 1).bottom(), tabs->height());
        EXPECT_EQ(tabs->tabRect(0).top(), 0);
        shown = true;
        profile->close();
    });
    click("tbProfil");
    EXPECT_TRUE(shown);
}

TEST_F(SecondaryWindowsStory, SecondaryWindowsOpenCentredOnTheMainWindowWhereverItIsAndWhollyOnScreen) {
    makeDemonstrationFile();
    startProgram();
    Form1->fichierPreferences->writeString("PORTAILS", "CongesSpectacles", "http://127.0.0.1:9/membres");
    const QRect available = Form1->screen()->availableGeometry();
    showPage("tbConges");

    for (const QPoint place : {QPoint(0, 0), QPoint(-300, -250), QPoint(available.right() - 200, 100)}) {
        SCOPED_TRACE(place.x());
        Form1->move(place);
        QRect opened;
        onNextModal([&](QWidget* window) {
            opened = window->frameGeometry();
            window->close();
        });
        click("bttnCongesHistorique");
        EXPECT_TRUE(available.contains(opened));
        // As near the main window's centre as lying on the screen allows (give or take the test
        // desktop's frame, which it shifts a window by).
        const QRect centred = centredOnOwner(opened.size(), Form1->frameGeometry(), available);
        EXPECT_LE((opened.topLeft() - centred.topLeft()).manhattanLength(), 4)
            << opened.x() << "," << opened.y() << " for " << centred.x() << "," << centred.y();

        // The portal, larger than this screen, opens at the screen's size, wholly on it.
        click("bttnCongesDeclarer");
        ASSERT_TRUE(Form16->isVisible());
        EXPECT_TRUE(available.contains(Form16->frameGeometry()));
        EXPECT_EQ(Form16->frameGeometry().size(), QSize(1103, 851).boundedTo(available.size()));
        Form16->hide();
    }
}

// How far the window's place is from the one centred on the main window (wholly on screen).
int offCentre(const QWidget* window) {
    const QRect available = Form1->screen()->availableGeometry();
    const QRect placed = window->frameGeometry();
    return (placed.topLeft() - centredOnOwner(placed.size(), Form1->frameGeometry(), available).topLeft())
        .manhattanLength();
}

TEST_F(SecondaryWindowsStory, MessageBoxesOpenCentredOnTheMainWindow) {
    makeDemonstrationFile();
    startProgram();
    Form1->move(120, 40);
    // The program's own boxes: their size, known only once they show, is what places them.
    UserInteraction* script = installInteraction(nullptr);
    QString asked;
    int distance = -1;
    onNextModal([&](QWidget* box) {
        asked = box->findChild<QLabel*>("qt_msgbox_label")->text();
        distance = offCentre(box);
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == "Non") button->click();
    });
    // Closing the main window asks about a backup copy.
    Form1->close();
    installInteraction(script);
    EXPECT_TRUE(asked.contains("copie de sauvegarde")) << asked.toStdString();
    EXPECT_LE(distance, 4);
}

TEST_F(SecondaryWindowsStory, TheWizardStaysCentredWhenItsPagesAskForMoreRoom) {
    startProgramFirstTime();
    auto* wizard = find<QWidget>("Form17");
    ASSERT_TRUE(wizard->isVisible());
    const QSize first = wizard->size();
    EXPECT_LE(offCentre(wizard), 4);

    // The sample file's page, then back and through the new file's three steps.
    for (const char* button :
         {"W7TaskItem3", "homeButtonSample", "W7TaskItem1", "bttnNewEtape2", "bttnNewEtape3"}) {
        click(button);
        EXPECT_LE(offCentre(wizard), 4) << button;
    }
    EXPECT_NE(wizard->size(), first) << "the pages asked for no more room: nothing was shown";
}

TEST_F(SecondaryWindowsStory, EnterInAFieldOfTheProposalEditorPressesNoButton) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");

    bool typed = false;
    onNextModal([&](QWidget* editor) {
        typeInto("editProposLibelle", "Gala");
        pressKey("editProposLibelle", Qt::Key_Return);
        // The quick employer's "+" would open its popup under the button.
        EXPECT_FALSE(find<QWidget>("EmployeurPopup")->isVisible());
        EXPECT_TRUE(editor->isVisible());
        typed = true;
        editor->close();
    });
    click("bttnAddEverything");
    EXPECT_TRUE(typed);
}

TEST_F(SecondaryWindowsStory, AHeaderClickSortsTheProposalsAndTheOrderIsKept) {
    const QString path = makeDemonstrationFile();
    {
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        for (const auto& [id, title] : {std::pair(91, "Bal"), std::pair(92, "atelier"), std::pair(93, "Concert")})
            ASSERT_EQ(file.exec(QStringLiteral(
                                    "INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, "
                                    "pl_statut, pl_qualite) VALUES (%1, '%2', 1, '2026-11-20', 0, 1);"
                                    "INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                                    "p_prestationtype_id, p_delai_id, p_date, p_nbre_personnes) VALUES "
                                    "(%1, 1, 1, 1, 1, '2026-12-24', 1);")
                                    .arg(id)
                                    .arg(title)),
                      SQLITE_OK);
    }
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    // The program starts twice: the list is looked for each time.
    const auto titles = [] {
        const Grid& grid = *find<Grid>("grilleProposExistantesNew");
        QStringList texts;
        for (int row = 1; row < grid.rowCount(); ++row)
            texts << parseCellHtml(grid.cell(3, row)).plainText;
        return texts;
    };
    // The titles in French order, case aside, as a reader expects them.
    const auto inOrder = [](QStringList texts, Qt::SortOrder order) {
        QCollator collator{QLocale(QLocale::French, QLocale::France)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
            return order == Qt::AscendingOrder ? collator.compare(a, b) < 0 : collator.compare(a, b) > 0;
        });
        return texts;
    };
    ASSERT_GE(titles().size(), 3);

    clickHeader("grilleProposExistantesNew", 3);
    const QStringList first = titles();
    const Qt::SortOrder firstOrder =
        first == inOrder(first, Qt::AscendingOrder) ? Qt::AscendingOrder : Qt::DescendingOrder;
    EXPECT_EQ(first, inOrder(first, firstOrder));
    clickHeader("grilleProposExistantesNew", 3);
    const Qt::SortOrder secondOrder =
        firstOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    EXPECT_EQ(titles(), inOrder(first, secondOrder));

    // The list comes back in the order last asked for.
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    EXPECT_EQ(titles(), inOrder(first, secondOrder));
}

} // namespace
