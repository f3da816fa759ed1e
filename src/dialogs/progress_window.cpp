/*
 * Builds a frameless, always-on-top busy window: a captioned panel holding a round gauge and a
 * fixed label. Work that runs without returning to the event loop drives it. demarre sets the
 * caption and range, detaches the window from its transient parent, shows it, then calls avance.
 * avance moves the gauge, processes only non-input events and repaints at once. Key presses are
 * accepted and dropped, so no key reaches the dialog's default handling.
 */
#include "dialogs/progress_window.h"

#include "platform/caption_panel.h"
#include "platform/circular_gauge.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

TformProgression* formProgression = nullptr;

TformProgression::TformProgression(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formProgression"));
    // Together with WA_ShowWithoutActivating and NoFocus, showing the window leaves keyboard focus
    // on whatever window had it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(260, 240);

    pnlProgression = new CaptionPanel(this);
    pnlProgression->setObjectName(QStringLiteral("pnlProgression"));
    pbProgression = new CircularGauge(pnlProgression->body());
    pbProgression->setObjectName(QStringLiteral("pbProgression"));
    lblProgression = new QLabel(QStringLiteral("Opération en cours..."), pnlProgression->body());
    lblProgression->setObjectName(QStringLiteral("lblProgression"));
    lblProgression->setAlignment(Qt::AlignCenter);

    auto* body = new QVBoxLayout(pnlProgression->body());
    body->addWidget(pbProgression, 1, Qt::AlignCenter);
    body->addWidget(lblProgression);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlProgression);
}

void TformProgression::demarre(const QString& caption, int maximum) {
    pnlProgression->setCaption(caption);
    pbProgression->setRange(0, maximum);
    pbProgression->setValue(0);
    // Shown apart from the main window: desktops hide a window with the one it belongs to.
    create();
    // create() must come first: windowHandle() is null until the native window exists.
    windowHandle()->setTransientParent(nullptr);
    show();
    // Gives the fresh window its first mapping and paint before the caller's work starts.
    avance(0);
}

void TformProgression::avance(int position) {
    pbProgression->setValue(position);
    // Lets the window be mapped and exposed, then painted at once; nothing the user typed or clicked
    // is handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TformProgression::keyPressEvent(QKeyEvent* event) {
    event->accept();
}
