/*
 * Puts a WebEngine view behind the PortalBrowser interface. It uses a private profile owned by the
 * widget, so nothing persists beyond the window. Each successful load is reported through
 * documentComplete with the view's URL.
 */
#include "webview/web_portal_browser.h"

#include "webview/web_engine_support.h"

#include <QLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

WebPortalBrowser::WebPortalBrowser(QWidget* parent) : PortalBrowser(parent) {
    if (QWidget* text = findChild<QWidget*>(QStringLiteral("portalBrowserText"))) text->hide();
    // A profile without a storage name keeps nothing on disk.
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("portalBrowserView"));
    // The page is a child of the view, so deleting the view takes the page with it.
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // Failed loads emit nothing.
        if (ok) Q_EMIT documentComplete(m_view->url());
    });
}

// The page must go before its profile.
WebPortalBrowser::~WebPortalBrowser() {
    // m_profile is a child of this widget, made before the view. Deleting the view here removes
    // its page while that profile still exists.
    delete m_view;
}

void WebPortalBrowser::navigate(const QUrl& address) {
    m_view->load(address);
}

QUrl WebPortalBrowser::location() const {
    return m_view->url();
}

void WebPortalBrowser::runJavaScript(const QString& script, std::function<void(const QVariant&)> done) {
    // The callback is moved into the lambda, and an empty `done` is skipped, so callers may ignore
    // the result.
    m_view->page()->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
        if (done) done(result);
    });
}

void installWebPortalBrowser() {
    // As root without the sandbox turned off, the plain portal browser stays.
    if (!webEngineCanRun()) return;
    setPortalBrowserFactory([](QWidget* parent) -> PortalBrowser* { return new WebPortalBrowser(parent); });
}
