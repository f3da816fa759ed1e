/*
 * Builds and runs the start-up splash. The constructor fixes the borderless window at 520 by 416,
 * centres it, puts the version label near its bottom right and starts a repeating one-second timer
 * whose ticks try to close it. showEvent fills in the version through FormShow, and paintEvent
 * draws the gradient and the program's name. The global Form3 points at the live splash from
 * construction until the destructor, which runs when a close deletes the window.
 */
#include "mainwindow/splash.h"

#include "platform/handler_guard.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TForm3* Form3 = nullptr;

namespace {

constexpr int splashWidth = 520;
constexpr int splashHeight = 416;
// The timer repeats each second, so the splash can stay up to about one interval after FOKToClose
// is set.
constexpr int closeInterval = 1000;

} // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FStartTicks(monotonicMilliseconds()) {
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    // A close deletes the window, which runs the destructor and so clears Form3.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(splashWidth, splashHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Centres the window in the usable area of the primary screen; with no screen it keeps its
        // default position.
        move(available.center() - rect().center());
    }

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setBold(true);
    lblVersion->setFont(font);
    QPalette palette = lblVersion->palette();
    palette.setColor(QPalette::WindowText, QColor(87, 87, 87));
    lblVersion->setPalette(palette);
    // Bottom right strip: x from 300 to 500 and y from 382 to 400 in the 520 by 416 window.
    lblVersion->setGeometry(splashWidth - 220, splashHeight - 34, 200, 18);

    CloseTimer = new QTimer(this);
    CloseTimer->setObjectName(QStringLiteral("CloseTimer"));
    CloseTimer->setInterval(closeInterval);
    connect(CloseTimer, &QTimer::timeout, this, guarded([this] { CloseTimerTimerTimer(); }));
    CloseTimer->start();
}

TForm3::~TForm3() {
    // Clears the global only while it still points at this splash.
    if (Form3 == this) Form3 = nullptr;
}

qint64 TForm3::monotonicMilliseconds() {
    QElapsedTimer clock;
    clock.start();
    // Time since the clock's reference point, so values from separate calls compare as one
    // monotonic count.
    return clock.msecsSinceReference();
}

void TForm3::FormShow() {
    lblVersion->setText(versionLogiciel());
}

void TForm3::CloseTimerTimerTimer() {
    // The first tick comes after about 1000 ms, which always passes the elapsed test, so
    // FOKToClose decides.
    if (monotonicMilliseconds() - FStartTicks > 1 && FOKToClose) close();
}

void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The base handler runs first; the version text is set again on every show.
    runGuarded([this] { FormShow(); });
}

// The splash picture: the program's name on a calm gradient.
void TForm3::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xF4, 0xF7, 0xFA));
    background.setColorAt(1, QColor(0xD9, 0xE6, 0xF0));
    painter.fillRect(rect(), background);
    painter.fillRect(QRect(0, 0, width(), 8), QColor(0x57, 0xBA, 0xEB));
    painter.setPen(QColor(0xB8, 0xC6, 0xD3));
    // The -1 adjustment keeps the border's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont title(QStringLiteral("Tahoma"), 40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0x3C, 0x4A, 0x5A));
    // The name is centred across the full width in the band from y 120 to 210.
    painter.drawText(QRect(0, 120, width(), 90), Qt::AlignCenter, nomLogiciel);
}
