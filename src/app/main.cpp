#include "app/application_windows.h"
#include "app/start_up.h"
#include "mainwindow/main_window.h"
#include "mainwindow/splash.h"
#include "platform/handler_guard.h"
#include "webview/web_map_view.h"
#include "webview/web_portal_browser.h"

#include <QApplication>
#include <QPointer>
#include <exception>

int main(int argc, char* argv[]) {
    // The embedded browser shares its drawing context with the windows.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    applyProgramLook(app);

    installWebMapView();
    installWebPortalBrowser();
    QPointer<TForm3> splash = new TForm3;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    int result = 1;
    try {
        createWindowsBehindSplash(*splash);
        if (Form1->quitRequested) {
            result = 0;
        } else {
            showMainWindow(QApplication::arguments());
            result = QApplication::exec();
        }
    } catch (...) {
        // The splash stays on top of every window: the message must not show behind it.
        if (splash) splash->hide();
        reportHandlerException(std::current_exception());
    }
    destroyApplicationWindows();
    delete splash;
    return result;
}
