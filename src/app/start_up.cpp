/*
 * Runs the program's start-up steps in order. The look is applied before any window exists, and
 * the windows are created while the splash shows. Then the main window is shown and the file given
 * on the command line is opened.
 */
#include "app/start_up.h"
#include "mainwindow/open_command.h"

#include "app/application_windows.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "mainwindow/splash.h"
#include "platform/handler_guard.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPalette>
#include <QStringList>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// In the disabled group the texts turn grey and the fields and buttons take the window's colour,
// so a disabled control reads as inactive.
QPalette calmLightPalette() {
    const QColor window(0xF3, 0xF5, 0xF7);
    const QColor text(0x1F, 0x29, 0x33);
    const QColor button(0xE8, 0xEC, 0xF0);
    const QColor highlight(0x3D, 0x8E, 0xC9);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF2, 0xF5));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xE8));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x96, 0xA3));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xF7, 0xF9, 0xFA));
    palette.setColor(QPalette::Mid, QColor(0xC3, 0xCB, 0xD3));
    palette.setColor(QPalette::Dark, QColor(0xA7, 0xB1, 0xBB));
    palette.setColor(QPalette::Shadow, QColor(0x6E, 0x7A, 0x86));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::LinkVisited, highlight.darker(130));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role, QColor(0x9A, 0xA4, 0xAE));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    return palette;
}

} // namespace

void applyProgramLook(QApplication& application) {
    // When the Fusion style cannot be made, the platform's default style stays; the palette is set
    // either way.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QApplication::setPalette(calmLightPalette());

    // Qt's own dialogs speak French whatever the machine's language.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void createWindowsBehindSplash(TForm3& splash, const std::function<void()>& createWindows) {
    // The flag is set in a destructor, so the splash may close both after a normal creation and
    // while an exception from the creation unwinds.
    struct AllowClosing {
        TForm3& splash;
        ~AllowClosing() { splash.FOKToClose = true; }
    } allowClosing{splash};
    if (createWindows)
        createWindows();
    else
        createApplicationWindows();
}

bool openFileGivenAtStart(const QStringList& arguments) {
    // Argument 0 is the program itself. A relative argument is made absolute from the current
    // folder: "notes.x" started in /home/u opens /home/u/notes.x.
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) return false;
    return demandeOuvertureFichier(QFileInfo(arguments.at(1)).absoluteFilePath(), false);
}

void showMainWindow(const QStringList& arguments) {
    // Shown first, so the file opens over a visible main window; runGuarded keeps an error from
    // the opening from reaching the caller.
    Form1->show();
    runGuarded([&arguments] {
        // The wizard of the first start offers to open or create a file: one given is already open.
        if (openFileGivenAtStart(arguments) && Form17->isVisible()) Form17->close();
    });
}
