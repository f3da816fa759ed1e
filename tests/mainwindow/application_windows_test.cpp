/*
 * Checks the windows that the fixture builds. Each global window pointer is set, in start-up
 * order, and carries its object name. The secondary dialogs start hidden, are parented to Form1,
 * and fit a small screen. The main window starts with its eleven pages, no file open and its
 * settings in the home folder. Destroying the windows deletes every one and nulls the globals.
 * globalWindows lists every global pointer; secondaryWindows lists the dialogs among them, leaving
 * out Form1, DataModule1, dmSQLite and FrmComposants.
 */
#include "app/application_windows.h"
#include "dialogs/batch_export_window.h"
#include "dialogs/contract_templates_window.h"
#include "dialogs/discounts_window.h"
#include "dialogs/employers_csv_import.h"
#include "dialogs/expense_categories_window.h"
#include "dialogs/grid_image_lists.h"
#include "dialogs/information_window.h"
#include "dialogs/legacy_import_module.h"
#include "dialogs/new_period_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/picture_components.h"
#include "dialogs/portal_window.h"
#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/progress_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/services_window.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/map_window.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The global pointers, in the start-up order.
QList<QObject*> globalWindows() {
    // The globals are read at each call, so after destroyApplicationWindows this list holds nulls
    // rather than old addresses.
    return {
        Form1,
        DataModule1,
        Form5,
        Form7,
        dmSQLite,
        Form10,
        formFraisCategories,
        formCongesHistorique,
        formFiscaliteHistorique,
        formAssedicHistorique,
        formContratsModeles,
        formProgression,
        Form12,
        Form13,
        Form14,
        Form15,
        Form16,
        Form17,
        Form18,
        Form19,
        Form20,
        Form9,
        formDVCategories,
        Form24,
        FrmComposants,
    };
}

// The loops below dereference every entry, so these tests need all the dialogs to exist.
QList<QDialog*> secondaryWindows() {
    return {
        Form5,
        Form7,
        Form10,
        formFraisCategories,
        formCongesHistorique,
        formFiscaliteHistorique,
        formAssedicHistorique,
        formContratsModeles,
        formProgression,
        Form12,
        Form13,
        Form14,
        Form15,
        Form16,
        Form17,
        Form18,
        Form19,
        Form20,
        Form9,
        formDVCategories,
        Form24,
    };
}

using ApplicationWindowsTest = AppFixture;

TEST_F(ApplicationWindowsTest, EveryWindowExistsOnceInTheStartUpOrder) {
    // Stopping here keeps the later checks from running over windows that were never made.
    ASSERT_TRUE(applicationWindowsExist());
    // QList equality compares position by position, so a missing, extra or reordered window fails.
    EXPECT_EQ(applicationWindows(), globalWindows());
    EXPECT_FALSE(globalWindows().contains(nullptr));

    QStringList names;
    for (const QObject* window : applicationWindows())
        names.append(window->objectName());
    // Object names tie each position to its window, for example the fifth must be "dmSQLite".
    EXPECT_EQ(names, (QStringList{"Form1",
                                  "DataModule1",
                                  "Form5",
                                  "Form7",
                                  "dmSQLite",
                                  "Form10",
                                  "formFraisCategories",
                                  "formCongesHistorique",
                                  "formFiscaliteHistorique",
                                  "formAssedicHistorique",
                                  "formContratsModeles",
                                  "formProgression",
                                  "Form12",
                                  "Form13",
                                  "Form14",
                                  "Form15",
                                  "Form16",
                                  "Form17",
                                  "Form18",
                                  "Form19",
                                  "Form20",
                                  "Form9",
                                  "formDVCategories",
                                  "Form24",
                                  "FrmComposants"}));

    for (QDialog* dialog : secondaryWindows()) {
        // Each failure is labelled with the dialog's name.
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_TRUE(dialog->isWindow());
        EXPECT_TRUE(dialog->isHidden());
        // Each dialog is a top-level window yet a child of Form1, so it is deleted with the main
        // window.
        EXPECT_EQ(dialog->parentWidget(), Form1);
    }
    EXPECT_EQ(Form17->windowTitle(), "Assistant");
    EXPECT_EQ(formAssedicHistorique->windowTitle(), "France Travail - Historique des versements");

    // A second creation must add nothing, and the same objects stay in the same order.
    createApplicationWindows();
    EXPECT_EQ(applicationWindows(), globalWindows());
}

// A small screen (1024 x 800, less a title bar) holds every secondary window: none needs more room
// than that, its content scrolling where it must.
TEST_F(ApplicationWindowsTest, EverySecondaryWindowFitsOnASmallScreen) {
    // 40 pixels are kept for a title bar, which leaves 1024 x 760.
    const QSize smallScreen(1024, 800 - 40);
    for (QDialog* dialog : secondaryWindows()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // QSize::isEmpty is true when a width or height is zero or less, meaning no minimum was
        // set. The layout's minimumSizeHint then applies: a hint of 900 x 700 passes, while 1100
        // wide fails.
        const QSize least =
            dialog->minimumSize().isEmpty() ? dialog->minimumSizeHint() : dialog->minimumSize();
        EXPECT_LE(least.width(), smallScreen.width());
        EXPECT_LE(least.height(), smallScreen.height());
    }
}

TEST_F(ApplicationWindowsTest, ThePageControlHoldsElevenPagesWithHiddenTabs) {
    QTabWidget* pages = Form1->pageControl;
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->tabBar()->isHidden());

    const QList<QWidget*> members{Form1->pageFichiers, Form1->pageTableauDeBord, Form1->pageEmployeurs,
                                  Form1->pageContrats, Form1->pageFrais,         Form1->pageSecuriteSociale,
                                  Form1->pageConges,   Form1->pageFiscalite,     Form1->pagePoleEmploi,
                                  Form1->pageManager,  Form1->pageDroitsVoisins};
    const QStringList names{"pageFichiers",   "pageTableauDeBord",   "pageEmployeurs",   "pageContrats",
                            "pageFrais",      "pageSecuriteSociale", "pageConges",       "pageFiscalite",
                            "pagePoleEmploi", "pageManager",         "pageDroitsVoisins"};
    // Without this guard, fewer pages would make widget(index) return null, and objectName below
    // would dereference it.
    ASSERT_EQ(pages->count(), 11);
    for (int index = 0; index < 11; ++index) {
        SCOPED_TRACE(index);
        // The pointer and the name are both checked at each index, so a page in the wrong slot
        // fails.
        EXPECT_EQ(pages->widget(index), members[index]);
        EXPECT_EQ(pages->widget(index)->objectName(), names[index]);
    }
}

TEST_F(ApplicationWindowsTest, TheMainWindowStartsWithNoFileAndItsSettingsInTheHome) {
    // ".vl4" alone is the path while no work file is open.
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_FALSE(Form1->DB.isOpen());
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
    EXPECT_TRUE(Form1->OpenDialog.fileName.isEmpty());
    EXPECT_EQ(Form1->texteSurbrillanceOK, QColor(Qt::black));
    EXPECT_TRUE(QDir(homePath("Documents/Velmora")).exists());

    ASSERT_NE(Form1->fichierPreferences, nullptr);
    const QString settingsPath = homePath(".config/Velmora/preferences.ini");
    EXPECT_EQ(Form1->fichierPreferences->path(), settingsPath);
    // The value written through the program's settings is read back by a new SettingsFile on the
    // same path, so the write must reach the file itself.
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("LAUNCHES", "Counter", 1));
    EXPECT_EQ(SettingsFile(settingsPath).readInteger("LAUNCHES", "Counter", 0), 1);
}

TEST_F(ApplicationWindowsTest, DestroyingDeletesEveryWindowAndResetsTheGlobals) {
    // A QPointer turns null when its object is deleted, which tells deleted windows from leaked
    // ones.
    QList<QPointer<QObject>> windows;
    for (QObject* window : applicationWindows())
        windows.append(window);

    destroyApplicationWindows();

    // After destruction the windows are reported absent, with an empty list and every global back
    // to null.
    EXPECT_FALSE(applicationWindowsExist());
    EXPECT_TRUE(applicationWindows().isEmpty());
    for (QObject* global : globalWindows())
        EXPECT_EQ(global, nullptr);
    for (const QPointer<QObject>& window : windows)
        EXPECT_TRUE(window.isNull());
}

} // namespace
