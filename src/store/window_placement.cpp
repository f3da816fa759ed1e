/*
 * Saves and restores a widget's placement in the settings file held by Form1->fichierPreferences,
 * under a section named after the widget's objectName. Form1 and its settings must therefore exist
 * first, and each window needs its own object name. Saving writes the State text and, unless the
 * window is maximised, its normal rectangle. Restoring reads these back and centres the window on
 * its screen when no position is stored.
 */
#include "store/window_placement.h"

#include "mainwindow/tform1.h"
#include "platform/settings_file.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int defaultHeight = 980;
constexpr int defaultWidth = 1400;

QString windowState(const QWidget* window) {
    if (window->isMaximized()) return QStringLiteral("Maxi");
    if (window->isMinimized()) return QStringLiteral("Mini");
    return QStringLiteral("Normal");
}

QSize screenSize(const QWidget* window) {
    // Falls back to the primary screen. With no screen at all the size is QSize(), with width and
    // height -1, so the centring defaults come out as minus half the window's size.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

void sauvePositionFenetre(const QWidget* fenetre) {
    SettingsFile& settings = *Form1->fichierPreferences;
    const QString section = fenetre->objectName();
    settings.writeString(section, QStringLiteral("State"), windowState(fenetre));
    // A maximised window keeps the rectangle saved before. Restoring ignores that rectangle
    // anyway, since it stops at the maximised state.
    if (fenetre->isMaximized()) return;
    // A window never shown has no normal rectangle of its own yet: its geometry is that rectangle.
    QRect normal = fenetre->normalGeometry();
    if (normal.isNull()) normal = fenetre->geometry();
    settings.writeInteger(section, QStringLiteral("Left"), normal.left());
    settings.writeInteger(section, QStringLiteral("Top"), normal.top());
    settings.writeInteger(section, QStringLiteral("Height"), normal.height());
    settings.writeInteger(section, QStringLiteral("Width"), normal.width());
}

void restaurePositionFenetre(QWidget* fenetre) {
    const SettingsFile& settings = *Form1->fichierPreferences;
    const QString section = fenetre->objectName();
    if (settings.readString(section, QStringLiteral("State"), QStringLiteral("Normal")) == u"Maxi") {
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
        return;
    }

    // A stored "Mini" is restored as a normal window. For the defaults, a 640x480 window on a
    // 1920x1080 screen gets left 640 and top 300, then the default size 1400x980.
    fenetre->setWindowState(fenetre->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // The centring defaults use the window's size before the stored or default size is applied.
    const QSize screen = screenSize(fenetre);
    const int left =
        settings.readInteger(section, QStringLiteral("Left"), screen.width() / 2 - fenetre->width() / 2);
    const int top =
        settings.readInteger(section, QStringLiteral("Top"), screen.height() / 2 - fenetre->height() / 2);
    const int height = settings.readInteger(section, QStringLiteral("Height"), defaultHeight);
    const int width = settings.readInteger(section, QStringLiteral("Width"), defaultWidth);
    fenetre->setGeometry(left, top, width, height);
}
