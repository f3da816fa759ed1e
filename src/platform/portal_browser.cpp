/*
 * Builds the portal window's browser through a factory held in a function-local static.
 * createPortalBrowser calls the installed factory when there is one and otherwise makes the plain
 * browser, which only shows the requested address in a label.
 */
#include "platform/portal_browser.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

PortalBrowserFactory& factory() {
    static PortalBrowserFactory installed;
    return installed;
}

} // namespace

PortalBrowser::PortalBrowser(QWidget* parent) : QWidget(parent) {
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("portalBrowserText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // Plain text keeps the address from being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
}

void PortalBrowser::navigate(const QUrl& address) {
    m_address = address;
    m_text->setText(QStringLiteral("Le navigateur intégré n'est pas disponible : le bouton en haut à droite "
                                   "ouvre la page dans votre navigateur.\n\n") +
                    address.toString());
}

void PortalBrowser::runJavaScript(const QString&, std::function<void(const QVariant&)> done) {
    // The callback runs at once with an invalid QVariant, and no script runs.
    if (done) done(QVariant());
}

void setPortalBrowserFactory(PortalBrowserFactory installed) {
    factory() = std::move(installed);
}

PortalBrowser* createPortalBrowser(QWidget* parent) {
    return factory() ? factory()(parent) : new PortalBrowser(parent);
}
