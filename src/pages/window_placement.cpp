#include "pages/window_placement.h"

#include "platform/settings_file.h"
#include "store/work_file_context.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int defaultHeight = 980;
constexpr int defaultWidth = 1400;

QString windowState(const QWidget* window) {
    if (window->isMaximized()) return QStringLiteral("Maxi");
    if (window->isMinimized()) return QStringLiteral("Mini");
    return QStringLiteral("Normal");
}

const QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void sauvePositionFenetre(const QWidget* fenetre) {
    SettingsFile& settings = *workFileContext().fichierPreferences;
    const SettingsBatch batch(settings);
    const QString section = fenetre->objectName();
    settings.writeString(section, QStringLiteral("State"), windowState(fenetre));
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
    const SettingsFile& settings = *workFileContext().fichierPreferences;
    const QString section = fenetre->objectName();
    if (settings.readString(section, QStringLiteral("State"), QStringLiteral("Normal")) == u"Maxi") {
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
        return;
    }

    fenetre->setWindowState(fenetre->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // The centring defaults use the window's size before the stored or default size is applied.
    const QScreen* display = screenOf(fenetre);
    const QSize screen = display ? display->geometry().size() : QSize();
    const int left =
        settings.readInteger(section, QStringLiteral("Left"), screen.width() / 2 - fenetre->width() / 2);
    const int top =
        settings.readInteger(section, QStringLiteral("Top"), screen.height() / 2 - fenetre->height() / 2);
    const int height = settings.readInteger(section, QStringLiteral("Height"), defaultHeight);
    const int width = settings.readInteger(section, QStringLiteral("Width"), defaultWidth);
    // A minimum the window sets itself holds; else its layout's, which is all a window never shown has.
    const QSize minimum =
        fenetre->minimumSize().isEmpty() ? fenetre->minimumSizeHint() : fenetre->minimumSize();
    fenetre->setGeometry(fitIntoArea(QRect(left, top, width, height),
                                     display ? display->availableGeometry() : QRect(), minimum));
}

QRect fitIntoArea(const QRect& wanted, const QRect& available, const QSize& minimum) {
    if (available.isEmpty()) return wanted;
    const QSize size = wanted.size().boundedTo(available.size()).expandedTo(minimum);
    // A window larger than the area starts at its top-left corner.
    const int left =
        std::max(available.left(), std::min(wanted.left(), available.right() - size.width() + 1));
    const int top = std::max(available.top(), std::min(wanted.top(), available.bottom() - size.height() + 1));
    return QRect(QPoint(left, top), size);
}
