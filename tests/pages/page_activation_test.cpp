/*
 * Tests activeOnglet and the print menu it builds. For each of eleven main pages, activation shows
 * the page, runs that page's show handler once, returns its inner tab control to the first tab and
 * rebuilds aspmImpressions. The rebuilt menu holds Exporter, a separator, the page's check
 * options, a separator and "Exports multiples...". SetUp swaps every pageShowHandlers entry for a
 * counter and writes "0" to several option keys, so the expected check marks are fixed. The other
 * tests cover pages changed by other code, repeated activation, widgets that are not pages,
 * auto-hide, and how toggled options reach the settings file.
 */
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "pages/print_menu.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The print menu as the user sees it, one text per item: a separator "---", a command its caption,
// a check item "[x] caption" or "[ ] caption", with " (grisé)" when disabled.
using Items = std::vector<std::string>;

// Renders each item as the comment above describes, in the menu's own order, so whole menus
// compare as one list.
Items menuItems() {
    Items items;
    for (const QAction* item : Form1->aspmImpressions->actions()) {
        QString text;
        if (item->isSeparator())
            text = QStringLiteral("---");
        else if (item->isCheckable())
            text = (item->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + item->text();
        else
            text = item->text();
        if (!item->isEnabled()) text += QStringLiteral(" (grisé)");
        items.push_back(text.toStdString());
    }
    return items;
}

// Wraps a page's options in the fixed items that every built menu shares.
Items withFrame(const Items& options) {
    Items items{"Exporter", "---"};
    items.insert(items.end(), options.begin(), options.end());
    items.insert(items.end(), {"---", "Exports multiples..."});
    return items;
}

// The index order here matches shown, pageShowHandlers and the table in innerTabs.
QList<QWidget*> pages() {
    return {Form1->pageFichiers,   Form1->pageTableauDeBord,   Form1->pageEmployeurs,   Form1->pageContrats,
            Form1->pageFrais,      Form1->pageSecuriteSociale, Form1->pageConges,       Form1->pageFiscalite,
            Form1->pagePoleEmploi, Form1->pageManager,         Form1->pageDroitsVoisins};
}

// The inner page control of the page of that index (none for the files page), with a second tab to
// move away from the first.
QTabWidget* innerTabs(int pageIndex) {
    // Indexed like pages(). Adds placeholder tabs until there are at least two, so that setting
    // index 1 is a real move away from the first tab.
    const TForm1& f = *Form1;
    QTabWidget* const inner[] = {
        nullptr,      f.pageTableauDeBordTabs, f.TabsEmployeurs, f.TabsContrats,    f.TabsFrais, f.TabsSS,
        f.TabsConges, f.TabsFiscalite,         f.TabsPE,         f.pageManagerTabs, f.TabsDV};
    QTabWidget* tabs = inner[pageIndex];
    if (tabs) {
        EXPECT_TRUE(pages()[pageIndex]->isAncestorOf(tabs));
        while (tabs->count() < 2)
            tabs->addTab(new QWidget(tabs), QStringLiteral("Onglet"));
    }
    return tabs;
}

// Counts the items added to a menu.
class AddedItemCounter : public QObject {
public:
    int added = 0;
    // Counts every ActionAdded event and returns false, so the menu still receives each event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ActionAdded) ++added;
        return false;
    }
};

class PageActivationTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Each handler only bumps its own counter, so a test can see which page fill ran and how
        // often.
        for (int index = 0; index < int(shown.size()); ++index)
            Form1->pageShowHandlers[index] = [this, index] { ++shown[index]; };
        // These keys set to "0" make their options start unchecked. The expected menus below
        // depend on them.
        settings().writeString("TDB", "ImpressionsJourJ", "0");
        settings().writeString("EMPLOYEURS", "ImpressionsCumuls", "0");
        settings().writeString("CONTRATS", "ImpressionsFiltres", "0");
        settings().writeString("SECURITE SOCIALE", "ImpressionsListePeriodes", "0");
        settings().writeString("FISCALITE", "ImpressionsTotauxParEmployeurs", "0");
        settings().writeString("ACTUALISATION", "ImpressionsListeContrats", "0");
        settings().writeString("SIMULATION", "ImpressionsExplications", "0");
        settings().writeString("DROITS VOISINS", "ImpressionsCompteRendu", "0");
    }

    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    // The settings as they stand in the file.
    static QByteArray settingsOnDisk() {
        QFile file(settings().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int totalShown() const { return std::accumulate(shown.begin(), shown.end(), 0); }

    QAction* item(int index) const { return Form1->aspmImpressions->actions().value(index); }

    // One counter per page, at the same index as in pages().
    std::array<int, 11> shown{};
};

TEST_F(PageActivationTest, EachPageShowsFillsOnceAndOffersItsPrintOptions) {
    // Index 0 of cbAssedic sets the pagePoleEmploi options checked in expectedMenus. For
    // pageManager (index 9), the menu stays as the previous page left it.
    Form1->cbAssedic->setCurrentIndex(0);
    const Items unchanged{"(unchanged)"};
    const Items expectedMenus[] = {
        withFrame({}),
        withFrame({"[x] Compte rendu", "[ ] État à ce jour", "[x] Liste des contrats"}),
        withFrame({"[ ] Cumuls pour la sélection (grisé)", "[x] Liste des employeurs"}),
        withFrame({"[ ] Filtres", "[x] Compte rendu", "[x] Liste des contrats"}),
        withFrame({"[x] Filtres", "[x] Liste des frais"}),
        withFrame({"[x] Vérification des droits", "[ ] Liste des périodes"}),
        withFrame({"[x] Compte rendu", "[x] Liste des contrats"}),
        withFrame({"[x] Compte rendu", "[ ] Revenus par employeurs", "[x] Liste des contrats"}),
        withFrame({"[x] Compte rendu", "[ ] Liste des contrats"}),
        unchanged,
        withFrame({"[ ] Compte rendu", "[x] Liste des versements"}),
    };

    // The page control stands on the files page at start; the tour goes from there, one page after
    // the other, so that each activation changes the visible page.
    Items previousMenu;
    for (int index = 0; index < 11; ++index) {
        SCOPED_TRACE(index);
        QWidget* page = pages()[index];
        QTabWidget* tabs = innerTabs(index);
        if (tabs) tabs->setCurrentIndex(1);
        shown.fill(0);

        activeOnglet(page);

        EXPECT_EQ(Form1->pageControl->currentWidget(), page);
        EXPECT_EQ(shown[index], 1);
        EXPECT_EQ(totalShown(), 1);
        // The print button is hidden on the files page only.
        EXPECT_EQ(Form1->bttnImpressions->isHidden(), index == 0);
        if (tabs) {
            EXPECT_EQ(tabs->currentIndex(), 0);
        }
        EXPECT_EQ(menuItems(), expectedMenus[index] == unchanged ? previousMenu : expectedMenus[index]);
        previousMenu = menuItems();
    }
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_TRUE(Form1->bttnShowHideMenu->isChecked());
}

TEST_F(PageActivationTest, OneActivationBuildsTheMenuOnceAndRunsTheHandlerOnce) {
    AddedItemCounter counter;
    Form1->aspmImpressions->installEventFilter(&counter);

    activeOnglet(Form1->pageContrats);

    // Seven additions is exactly the pageContrats menu: five fixed items and three options. So the
    // menu was built once, with no earlier build added on top.
    EXPECT_EQ(counter.added, 7);
    EXPECT_EQ(shown[3], 1);
    EXPECT_EQ(totalShown(), 1);
}

TEST_F(PageActivationTest, APageChangedByOtherCodeNeitherFillsNorRebuildsTheMenu) {
    activeOnglet(Form1->pageContrats);
    const Items menu = menuItems();
    shown.fill(0);

    // setCurrentWidget goes around activeOnglet, so no handler runs and the menu stays as built.
    Form1->pageControl->setCurrentWidget(Form1->pageFrais);
    Form1->pageControl->setCurrentWidget(Form1->pageFichiers);

    EXPECT_EQ(totalShown(), 0);
    EXPECT_EQ(menuItems(), menu);
    EXPECT_FALSE(Form1->bttnImpressions->isHidden());
}

// Even though the control already shows the files page, the first activation still runs its fill.
TEST_F(PageActivationTest, TheFirstActivationFillsThePageTheControlAlreadyShows) {
    ASSERT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    activeOnglet(Form1->pageFichiers);
    EXPECT_EQ(shown[0], 1);
}

// Activating the visible page again does not run its handler a second time. It still resets the
// tabs to 0 and rereads the options, so "Liste des frais" shows unchecked after the setting
// changes.
TEST_F(PageActivationTest, ActivatingTheVisiblePageAgainDoesNotFillItButResetsTabsAndMenu) {
    QTabWidget* tabs = innerTabs(4);
    activeOnglet(Form1->pageFrais);
    tabs->setCurrentIndex(1);
    settings().writeBool("FRAIS", "ImpressionsListe", false);

    activeOnglet(Form1->pageFrais);

    EXPECT_EQ(shown[4], 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(menuItems(), withFrame({"[x] Filtres", "[ ] Liste des frais"}));
}

// Mode 1 checks "Rapport" and mode 2 leaves it unchecked. With no mode (-1), the two options come
// out with empty captions.
TEST_F(PageActivationTest, UnemploymentInsuranceOptionsFollowTheMode) {
    const struct {
        int mode;
        Items options;
    } cases[] = {
        {1, {"[x] Compte rendu", "[x] Rapport"}},
        {2, {"[x] Compte rendu", "[ ] Rapport"}},
        {-1, {"[ ] ", "[ ] "}},
    };
    for (const auto& [mode, options] : cases) {
        SCOPED_TRACE(mode);
        Form1->cbAssedic->setCurrentIndex(mode);
        activeOnglet(Form1->pagePoleEmploi);
        EXPECT_EQ(menuItems(), withFrame(options));
    }
}

// Auto-hide hides pnlTB and unchecks bttnShowHideMenu without emitting toggled, so toggles stays
// 0.
TEST_F(PageActivationTest, AutoHideHidesTheNavigationBarAndReleasesItsButton) {
    settings().writeBool("MENU", "AutoHide", true);
    int toggles = 0;
    QObject::connect(Form1->bttnShowHideMenu, &QToolButton::toggled, [&toggles] { ++toggles; });

    activeOnglet(Form1->pageTableauDeBord);

    EXPECT_TRUE(Form1->pnlTB->isHidden());
    EXPECT_FALSE(Form1->bttnShowHideMenu->isChecked());
    EXPECT_EQ(toggles, 0);
}

TEST_F(PageActivationTest, AWidgetThatIsNotAPageChangesNothing) {
    activeOnglet(Form1->pageContrats);
    const Items menu = menuItems();
    shown.fill(0);

    QWidget stranger;
    // Neither a widget outside the page control nor nullptr moves the page, runs a handler or
    // touches the menu.
    activeOnglet(&stranger);
    activeOnglet(nullptr);

    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);
    EXPECT_EQ(totalShown(), 0);
    EXPECT_EQ(menuItems(), menu);
}

// Item 4 on pageContrats is "Liste des contrats". Triggering it writes "0" under its key in the
// file, read back through a fresh SettingsFile, and leaves the Filtres key alone. The state
// survives leaving the page and coming back, and item 2 (Filtres) then stores "1".
TEST_F(PageActivationTest, ToggledOptionIsStoredUnderItsKeyAndKeptAcrossPages) {
    activeOnglet(Form1->pageContrats);
    ASSERT_EQ(item(4)->text(), "Liste des contrats");

    item(4)->trigger();

    EXPECT_EQ(SettingsFile(settings().path()).readString("CONTRATS", "ImpressionsListeContrats", "?"), "0");
    EXPECT_EQ(SettingsFile(settings().path()).readString("CONTRATS", "ImpressionsFiltres", "?"), "0");
    activeOnglet(Form1->pageFrais);
    activeOnglet(Form1->pageContrats);
    EXPECT_EQ(menuItems(), withFrame({"[ ] Filtres", "[x] Compte rendu", "[ ] Liste des contrats"}));

    item(2)->trigger();
    EXPECT_EQ(SettingsFile(settings().path()).readString("CONTRATS", "ImpressionsFiltres", "?"), "1");
}

TEST_F(PageActivationTest, ExportAndBatchItemsRunTheirCommandsWithoutWritingSettings) {
    activeOnglet(Form1->pageTableauDeBord);
    const QByteArray before = settingsOnDisk();

    // Item 0, Exporter, previews the dashboard report (tdb.fr3).
    item(0)->trigger();
    ASSERT_EQ(scripted.previews().size(), 1);
    EXPECT_EQ(scripted.previews().first().templateName, "tdb.fr3");

    QString opened;
    // The zero-delay timer fires inside the modal dialog's event loop. It records which dialog
    // opened and closes it, so the trigger below can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->close();
        }
    });
    item(Form1->aspmImpressions->actions().size() - 1)->trigger();
    EXPECT_EQ(opened, "Form7");

    EXPECT_EQ(settingsOnDisk(), before);
}

// With no mode, item 2 is a captionless option; triggering it leaves the settings file byte for
// byte the same.
TEST_F(PageActivationTest, OptionsWithoutCaptionStoreNothing) {
    Form1->cbAssedic->setCurrentIndex(-1);
    activeOnglet(Form1->pagePoleEmploi);
    const QByteArray before = settingsOnDisk();

    item(2)->trigger();

    EXPECT_EQ(settingsOnDisk(), before);
}

// construitMenuImpressions builds the pageConges menu. Called for pageManager, it leaves that menu
// in place.
TEST_F(PageActivationTest, OlderMenuBuilderGivesThePageItsMenuAndLeavesTheStaffPageAlone) {
    construitMenuImpressions(Form1->pageConges);
    const Items congesMenu = withFrame({"[x] Compte rendu", "[x] Liste des contrats"});
    EXPECT_EQ(menuItems(), congesMenu);

    construitMenuImpressions(Form1->pageManager);
    EXPECT_EQ(menuItems(), congesMenu);
}

} // namespace
