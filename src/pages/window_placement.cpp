#include "pages/window_placement.h"

#include "platform/settings_file.h"
#include "store/work_file_context.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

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

// The owner's rectangle on the desktop, frame included.
QRect ownerRectangle(const QWidget* owner) {
    if (owner->isMinimized() && owner->normalGeometry().isValid()) return owner->normalGeometry();
    return owner->frameGeometry();
}

// The dynamic property holding where the placer last put a window.
constexpr char placedAt[] = "velmoraPlacedAt";

// Places every dialog over the main window as it is about to be shown, and again each time the dialog
// changes its own size while it stays where it was put: a message box takes its size only once shown,
// and a wizard's page may ask for more room.
class SecondaryWindowPlacer : public QObject {
public:
    explicit SecondaryWindowPlacer(QWidget* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events the desktop sends (a window given back after minimising, a border the user drags)
        // leave the window where it is.
        if ((event->type() != QEvent::Show && event->type() != QEvent::Resize) || event->spontaneous())
            return false;
        auto* window = qobject_cast<QDialog*>(watched);
        if (!window || !window->isWindow() || !m_mainWindow || window == m_mainWindow) return false;
        if (event->type() == QEvent::Resize &&
            (!window->isVisible() || window->property(placedAt) != window->geometry().topLeft()))
            return false;
        centreOnOwner(window, m_mainWindow);
        window->setProperty(placedAt, window->geometry().topLeft());
        return false;
    }

private:
    QPointer<QWidget> m_mainWindow;
};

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

QRect centredOnOwner(const QSize& size, const QRect& owner, const QRect& available, const QSize& minimum,
                     const QMargins& frame) {
    const QSize framed = size.grownBy(frame);
    const QRect wanted(owner.left() + (owner.width() - framed.width()) / 2,
                       owner.top() + (owner.height() - framed.height()) / 2, framed.width(), framed.height());
    const QSize framedMinimum = minimum.isEmpty() ? QSize() : minimum.grownBy(frame);
    return fitIntoArea(wanted, available, framedMinimum).marginsRemoved(frame);
}

void centreOnOwner(QWidget* window, const QWidget* owner) {
    const QScreen* display = nullptr;
    QRect ownerPlace;
    if (owner && owner->isVisible()) {
        ownerPlace = ownerRectangle(owner);
        display = QGuiApplication::screenAt(ownerPlace.center());
    }
    if (!display) display = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect available = display->availableGeometry();
    if (ownerPlace.isNull()) ownerPlace = available;
    // The desktop's frame is known once a window has been shown; the owner's stands in for a new one.
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && owner && owner->windowHandle()) frame = owner->windowHandle()->frameMargins();
    window->setGeometry(centredOnOwner(window->size(), ownerPlace, available, window->minimumSize(), frame));
}

void placeSecondaryWindowsOver(QWidget* mainWindow) {
    QCoreApplication::instance()->installEventFilter(new SecondaryWindowPlacer(mainWindow));
}
