/*
 * Tests the start-up sequence: the TForm3 splash and its timed self-closing, the creation of the
 * application windows behind it, the program's style and Qt translations, and opening a file
 * passed on the command line. The splash test calls the close-timer slot by hand and shifts
 * FStartTicks to stand in for elapsed time. It then flushes deferred deletions so that a QPointer
 * can see the form destroyed without an event loop. The fixture tests rely on AppFixture's Form1
 * and its temporary work files.
 */
#include "app/application_windows.h"
#include "app/start_up.h"
#include "mainwindow/main_window.h"
#include "mainwindow/splash.h"
#include "platform/settings_file.h"
#include "store/system_helpers.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <stdexcept>

namespace {

// deleteLater only takes effect when the event loop delivers DeferredDelete events. Sending them
// here makes a scheduled destruction happen before the next check runs.
void deliverDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Splash, ShowsTheVersionAndClosesAtTheFirstTickOnceAllowed) {
    // QPointer clears itself when the form is destroyed, which is how the final checks detect the
    // close. The global Form3 must point at the new instance as soon as it is constructed.
    QPointer<TForm3> splash = new TForm3;
    EXPECT_EQ(Form3, splash.data());
    EXPECT_EQ(splash->size(), QSize(520, 416));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->CloseTimer->isActive());
    EXPECT_EQ(splash->CloseTimer->interval(), 1000);
    EXPECT_FALSE(splash->FOKToClose);

    splash->show();
    EXPECT_EQ(splash->lblVersion->text(), versionLogiciel());

    // Started long ago but not allowed yet: a tick leaves it.
    splash->FStartTicks -= 5000;
    // The slot is called directly rather than waiting for the 1000 ms timer, so each case is
    // checked exactly once and without delay.
    splash->CloseTimerTimerTimer();
    deliverDeletions();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());

    // Allowed, but the clock has not moved since its creation: still there.
    splash->FOKToClose = true;
    // A start set 60000 ms in the future gives a negative elapsed time, which must not count as
    // the minimum display time even when closing is allowed.
    splash->FStartTicks = TForm3::monotonicMilliseconds() + 60000;
    splash->CloseTimerTimerTimer();
    deliverDeletions();
    ASSERT_FALSE(splash.isNull());

    // With one second elapsed and closing allowed, the tick schedules the deletion. Once it is
    // delivered, both the QPointer and the global Form3 are null.
    splash->FStartTicks = TForm3::monotonicMilliseconds() - 1000;
    splash->CloseTimerTimerTimer();
    deliverDeletions();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(Form3, nullptr);
}

using StartUpTest = AppFixture;

TEST_F(StartUpTest, WindowsAreCreatedBeforeTheSplashMayClose) {
    // Without existing windows, the createApplicationWindows call inside the callback really
    // builds them, and Form1 is expected to be the first of them.
    destroyApplicationWindows();
    TForm3 splash;
    bool allowedDuringCreation = true;
    // The callback samples FOKToClose while creation runs, which shows that the flag is raised
    // only after the callback returns.
    createWindowsBehindSplash(splash, [&] {
        allowedDuringCreation = splash.FOKToClose;
        createApplicationWindows();
    });
    EXPECT_FALSE(allowedDuringCreation);
    EXPECT_TRUE(applicationWindowsExist());
    EXPECT_EQ(applicationWindows().first(), Form1);
    EXPECT_TRUE(splash.FOKToClose);
}

TEST_F(StartUpTest, AFailingCreationStillLetsTheSplashClose) {
    destroyApplicationWindows();
    TForm3 splash;
    // The exception must leave createWindowsBehindSplash unchanged, yet FOKToClose still becomes
    // true, so the splash is not left open after a failed start.
    EXPECT_THROW(createWindowsBehindSplash(splash, [] { throw std::runtime_error("création impossible"); }),
                 std::runtime_error);
    EXPECT_TRUE(splash.FOKToClose);
}

TEST_F(StartUpTest, TheLookIsFusionWithQtDialogsInFrench) {
    // The palette and style are global to the QApplication shared by all tests, so both are saved
    // here and restored at the end.
    const QPalette before = QApplication::palette();
    const QString styleBefore = QApplication::style()->name();
    applyProgramLook(*qApp);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    // A Window colour lightness above 200 checks for a light palette without depending on an exact
    // colour.
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    QApplication::setPalette(before);
    QApplication::setStyle(styleBefore);
}

TEST_F(StartUpTest, AFileGivenAsFirstArgumentOpensAsTheOpenCommandOpensIt) {
    const QString path = createWorkFile({.fileName = QStringLiteral("Donné en argument.vl4")});
    // This start-up setting keeps the restarted program from opening a file on its own, as the
    // assertion after the restart confirms.
    Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "0");
    restartProgram();
    Form1->show();
    ASSERT_FALSE(Form1->DB.isOpen());

    // A list holding only the program name must open nothing, because the first entry is never
    // taken as a file.
    openFileGivenAtStart({QStringLiteral("velmora")});
    EXPECT_FALSE(Form1->DB.isOpen());
    openFileGivenAtStart({QStringLiteral("velmora"), path});
    EXPECT_EQ(Form1->db_path, path);
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
}

} // namespace
