#pragma once

#include "platform/portal_browser.h"

class QWebEngineProfile;
class QWebEngineView;

// The portal window's browser in Qt WebEngine, on an off-the-record profile: the portals' cookies,
// cache and form data stay in memory and go with the window.
class WebPortalBrowser : public PortalBrowser {
    Q_OBJECT
public:
    explicit WebPortalBrowser(QWidget* parent = nullptr);
    ~WebPortalBrowser() override;

    void navigate(const QUrl& address) override;
    QUrl location() const override;
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override;

    QWebEngineView* view() const { return m_view; }
    QWebEngineProfile* profile() const { return m_profile; }

private:
    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
};

// Makes the portal window's browser a web one; run before the window first shows.
void installWebPortalBrowser();
