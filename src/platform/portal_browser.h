#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QLabel;

// The browser of the portal window. This plain one has no web engine: it shows the address it was
// asked to open as text and never completes a document; the web browser, in a library of its own that
// only the program links, shows the pages.
class PortalBrowser : public QWidget {
    Q_OBJECT
public:
    explicit PortalBrowser(QWidget* parent = nullptr);

    virtual void navigate(const QUrl& address);
    // The address of the page shown (the one asked for, while the plain browser stands in).
    virtual QUrl location() const { return m_address; }
    // Runs the script in the shown page and gives its result to `done`; the plain browser has no page:
    // an invalid result.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done);

Q_SIGNALS:
    // A page finished loading, at that address.
    void documentComplete(const QUrl& location);

private:
    QUrl m_address;
    QLabel* m_text = nullptr;
};

// Makes the portal window's browser: the plain one unless the program installed the web one.
using PortalBrowserFactory = std::function<PortalBrowser*(QWidget* parent)>;
void setPortalBrowserFactory(PortalBrowserFactory factory);
PortalBrowser* createPortalBrowser(QWidget* parent);
