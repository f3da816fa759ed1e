/*
 * Builds the information window and resolves its web links. Each SupportLink maps through
 * linkSources to an environment variable and a LIENS settings key. supportLinkAddress reads that
 * address, then either derives the guide or support page below the site root or appends store
 * query items; it returns an empty URL when nothing usable is configured. The constructor lays out
 * three side tabs and connects each link control to openLink. On every showing, showEvent
 * refreshes the data-location text, and showConfiguredLinks hides controls, section captions and
 * whole tabs whose links lack an address.
 */
#include "dialogs/information_window.h"

#include "mainwindow/main_window.h"
#include "platform/configured_address.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

// Starts null; the constructor does not assign it.
TForm20* Form20 = nullptr;

namespace {

// The settings section every link key is read from.
const QString linksSection = QStringLiteral("LIENS");
const QString licenceText =
    QStringLiteral("Licence : logiciel fourni pour un usage personnel, tous droits réservés.");

// An address's two configuration names: the environment variable and the key within the LIENS
// section.
struct LinkSource {
    const char* variable;
    const char* key;
};

// Shared by the PDF guide, online support and web site links; it is also linkSource's fallback.
constexpr LinkSource siteSource{"VELMORA_SITE_URL", "Site"};
// Not a link of its own: it holds the Google Play application id, read only to build that store's
// query.
constexpr LinkSource androidIdSource{"VELMORA_ANDROID_APP_ID", "ApplicationAndroid"};

// Where each link's address is configured; the three pages of the site share its root.
const std::pair<SupportLink, LinkSource> linkSources[] = {
    {SupportLink::GuidePdf, siteSource},
    {SupportLink::OnlineSupport, siteSource},
    {SupportLink::WebSite, siteSource},
    {SupportLink::GuideBookStore, {"VELMORA_GUIDE_STORE_URL", "GuideLibrairie"}},
    {SupportLink::Facebook, {"VELMORA_FACEBOOK_URL", "Facebook"}},
    {SupportLink::Twitter, {"VELMORA_TWITTER_URL", "Twitter"}},
    {SupportLink::Pinterest, {"VELMORA_PINTEREST_URL", "Pinterest"}},
    {SupportLink::CompanionAppleStore, {"VELMORA_APPLE_STORE_URL", "AppleStore"}},
    {SupportLink::CompanionGoogleStore, {"VELMORA_GOOGLE_STORE_URL", "GoogleStore"}},
};

// Linear search of linkSources; a link absent from the table falls back to the site's source, so
// every value yields some source.
LinkSource linkSource(SupportLink link) {
    for (const auto& [candidate, source] : linkSources)
        if (candidate == link) return source;
    return siteSource;
}

// Hands both names and the LIENS section to configuredSetting; settings is passed on as given,
// even when it is null.
QString setting(const LinkSource& source, const SettingsFile* settings) {
    return configuredSetting(source.variable, settings, linksSection, QString::fromLatin1(source.key));
}

// The page below the site's root, whether or not the configured root ends with "/".
QUrl belowSite(QUrl site, const QString& path) {
    // Without a trailing slash, resolution would replace the root's last segment: a root path /app
    // would resolve help.php to /help.php instead of /app/help.php.
    if (!site.path().endsWith(u'/')) site.setPath(site.path() + u'/');
    // The path is relative, so it lands under the root; the root's own query and fragment do not
    // carry over to the result.
    return site.resolved(QUrl(path));
}

// Adds the pairs after any query items the address already carries.
QUrl withQuery(QUrl address, const QList<std::pair<QString, QString>>& items) {
    QUrlQuery query(address);
    for (const auto& [name, value] : items)
        query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    address.setQuery(query);
    return address;
}

// Adds a push button to the page's column; with autoDefault off, it never becomes the dialog's
// default button when it has focus.
QPushButton* linkButton(QWidget* page, QVBoxLayout* layout, const char* name, const QString& caption,
                        const QString& hint) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

// The pictures that lead to a page: flat buttons bearing the page's name.
QToolButton* pictureLink(QWidget* page, QLayout* layout, const char* name, const QString& caption,
                         const QString& hint = {}) {
    // Auto-raise keeps the button flat until it is hovered, and the pointing cursor marks it as a
    // link.
    auto* picture = new QToolButton(page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setText(caption);
    picture->setToolTip(hint);
    picture->setAutoRaise(true);
    picture->setCursor(Qt::PointingHandCursor);
    layout->addWidget(picture);
    return picture;
}

// A bold caption, returned so that showConfiguredLinks can hide it together with its section.
QLabel* sectionLabel(QWidget* page, QVBoxLayout* layout, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, page);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    return label;
}

// Tabs appear in call order: support, then about, then the companion page.
QWidget* addPage(QTabWidget* pager, const char* name, const QString& caption) {
    auto* page = new QWidget(pager);
    page->setObjectName(QString::fromLatin1(name));
    pager->addTab(page, caption);
    return page;
}

// Where the user's data lives, as things stand.
QString dataLocationsText() {
    // Without the main window there are no paths to report, so the label is left empty.
    if (!Form1) return {};
    // Paths are shown with the platform's native separators, for instance backslashes on Windows.
    const QString workFile = workFileIsOpen()
                                 ? QStringLiteral("Fichier de travail ouvert : ") +
                                       QDir::toNativeSeparators(Form1->db_path)
                                 : QStringLiteral("Aucun fichier de travail n'est ouvert.");
    QStringList lines{QStringLiteral("Vos données restent sur cet ordinateur :"), workFile,
                      QStringLiteral("Dossier des fichiers de travail : ") +
                          QDir::toNativeSeparators(QFileInfo(Form1->fichierTravailParDefaut).absolutePath())};
    // The preferences line is left out when no settings file is loaded.
    if (Form1->fichierPreferences)
        lines << QStringLiteral("Préférences : ") + QDir::toNativeSeparators(Form1->fichierPreferences->path());
    // Joins the items into one line each, giving three or four lines.
    return lines.join(u'\n');
}

} // namespace

// An address that webAddress rejects comes back empty and ends the lookup before any page or query
// is added, so a derived link is missing whenever its base is.
QUrl supportLinkAddress(SupportLink link, const SettingsFile* settings) {
    const QUrl address = webAddress(setting(linkSource(link), settings));
    if (address.isEmpty()) return {};
    // The web site, book-store guide, Facebook, Twitter and Pinterest links fall to default and
    // open the configured address unchanged.
    switch (link) {
    case SupportLink::GuidePdf:
        return belowSite(address, QStringLiteral("fichiers/eBook_v4.pdf"));
    case SupportLink::OnlineSupport:
        return belowSite(address, QStringLiteral("help.php"));
    case SupportLink::CompanionAppleStore:
        // Appends l=fr, ls=1 and mt=8; query items already on the store address stay.
        return withQuery(address, {{QStringLiteral("l"), QStringLiteral("fr")},
                                   {QStringLiteral("ls"), QStringLiteral("1")},
                                   {QStringLiteral("mt"), QStringLiteral("8")}});
    case SupportLink::CompanionGoogleStore: {
        // Google Play also needs the application id: with the store address set but no id, the
        // link counts as missing.
        const QString application = setting(androidIdSource, settings);
        if (application.isEmpty()) return {};
        return withQuery(address, {{QStringLiteral("id"), application}});
    }
    default:
        return address;
    }
}

// Gives missingAddressMessage the French name of the page, and that function composes the full
// text.
QString missingSupportLinkMessage(SupportLink link) {
    switch (link) {
    case SupportLink::GuidePdf:
        return missingAddressMessage(QStringLiteral("Le guide de l'utilisateur"));
    case SupportLink::GuideBookStore:
        return missingAddressMessage(QStringLiteral("Le guide de l'utilisateur au format iBooks"));
    case SupportLink::OnlineSupport:
        return missingAddressMessage(QStringLiteral("Le support en ligne"));
    case SupportLink::WebSite:
        return missingAddressMessage(QStringLiteral("Le site internet de Velmora"));
    case SupportLink::Facebook:
        return missingAddressMessage(QStringLiteral("La page Facebook de Velmora"));
    case SupportLink::Twitter:
        return missingAddressMessage(QStringLiteral("La page Twitter de Velmora"));
    case SupportLink::Pinterest:
        return missingAddressMessage(QStringLiteral("La page Pinterest de Velmora"));
    case SupportLink::CompanionAppleStore:
        return missingAddressMessage(QStringLiteral("La page de Velmora Live dans l'App Store"));
    case SupportLink::CompanionGoogleStore:
        return missingAddressMessage(QStringLiteral("La page de Velmora Live sur Google Play"));
    }
    // Reached only for a value outside the enumeration, since each of the nine listed links
    // returns above.
    return missingAddressMessage(QStringLiteral("Cette page"));
}

// Builds the three tabs, names their close buttons, then connects every link control; link
// visibility is settled later, in showEvent, not here.
TForm20::TForm20(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Informations et Support"));
    // Requests a tool window with only the title, system menu and close-button hints.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is fixed, so the user cannot resize the window.
    setFixedSize(639, 656);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pager = new QTabWidget(this);
    pager->setObjectName(QStringLiteral("pager"));
    // Tabs sit on the right side; each carries a close button that pagerClosePage turns into
    // closing the whole window.
    pager->setTabPosition(QTabWidget::East);
    pager->setTabsClosable(true);
    layout->addWidget(pager);

    pageSupport = addPage(pager, "pageSupport", QStringLiteral("Aide et support"));
    auto* support = new QVBoxLayout(pageSupport);
    lblGuide = sectionLabel(pageSupport, support, "lblGuide", QStringLiteral("Guide de l'utilisateur"));
    const QString guideHint = QStringLiteral("Consulter le Guide de l'utilisateur");
    // Both guide buttons share one tooltip.
    bttnProposPrestations =
        linkButton(pageSupport, support, "bttnProposPrestations", QStringLiteral("Format PDF"), guideHint);
    AdvGlowButton3 =
        linkButton(pageSupport, support, "AdvGlowButton3", QStringLiteral("Format iBooks"), guideHint);
    lblAide = sectionLabel(pageSupport, support, "lblAide", QStringLiteral("Aide"));
    AdvGlowButton1 = linkButton(pageSupport, support, "AdvGlowButton1", QStringLiteral("Support en ligne"),
                                QStringLiteral("Accéder au Support en ligne"));
    lblSiteInternet = sectionLabel(pageSupport, support, "lblSiteInternet", QStringLiteral("Site internet"));
    AdvGlowButton2 = linkButton(pageSupport, support, "AdvGlowButton2", QStringLiteral("Site de Velmora"),
                                QStringLiteral("Ouvrir le site internet"));
    // The three social pictures sit in one row under the web-site caption, so they count towards
    // that section's visibility.
    auto* social = new QHBoxLayout;
    AdvOfficeImage1 = pictureLink(pageSupport, social, "AdvOfficeImage1", QStringLiteral("Facebook"));
    AdvOfficeImage3 = pictureLink(pageSupport, social, "AdvOfficeImage3", QStringLiteral("Twitter"));
    AdvOfficeImage4 = pictureLink(pageSupport, social, "AdvOfficeImage4", QStringLiteral("Pinterest"));
    support->addLayout(social);
    support->addStretch(1);

    pageAPropos = addPage(pager, "pageAPropos", QStringLiteral("À propos..."));
    auto* about = new QVBoxLayout(pageAPropos);
    // The program name is enlarged to 1.6 times its font's point size; for example, 9 pt becomes
    // 14.4 pt.
    QLabel* name = sectionLabel(pageAPropos, about, "lblNomLogiciel", nomLogiciel);
    QFont large = name->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    name->setFont(large);
    // The version label is kept as a member; the licence label below is not.
    lblVersion = new QLabel(QStringLiteral("Version ") + versionLogiciel(), pageAPropos);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    about->addWidget(lblVersion);
    about->addWidget(new QLabel(licenceText, pageAPropos));
    lblEmplacements = new QLabel(pageAPropos);
    lblEmplacements->setObjectName(QStringLiteral("lblEmplacements"));
    lblEmplacements->setWordWrap(true);
    // The text is selectable so that the user can copy a path.
    lblEmplacements->setTextInteractionFlags(Qt::TextSelectableByMouse);
    about->addSpacing(12);
    about->addWidget(lblEmplacements);
    imgFacebook = pictureLink(pageAPropos, about, "imgFacebook", QStringLiteral("Facebook"),
                              QStringLiteral("Signaler que vous aimez Velmora sur Facebook"));
    bttnUpdate = linkButton(pageAPropos, about, "bttnUpdate", QStringLiteral("Mise à jour"),
                            QStringLiteral("Vérifier la disponibilité d'une mise à jour"));
    // Built and connected but hidden; no code in this window shows it.
    bttnUpdate->hide();
    about->addStretch(1);

    pageLive = addPage(pager, "pageLive", QStringLiteral("Velmora Live"));
    auto* live = new QVBoxLayout(pageLive);
    // Fixed lines converted from UTF-8, since the literals contain accented letters.
    for (const char* text : {"Velmora Live", "le compagnon d'Velmora", "Pour tous, partout, tout le temps",
                             "entièrement gratuit"})
        live->addWidget(new QLabel(QString::fromUtf8(text), pageLive));
    auto* stores = new QHBoxLayout;
    // Image1 and Image2 both open the same Apple store address.
    Image1 = pictureLink(pageLive, stores, "Image1", QStringLiteral("App Store"));
    Image2 = pictureLink(pageLive, stores, "Image2", QStringLiteral("App Store (iPad)"));
    Image4 = pictureLink(pageLive, stores, "Image4", QStringLiteral("Google Play"));
    live->addLayout(stores);
    live->addStretch(1);

    // The close buttons carry names of their own, so that each tab's can be told apart.
    for (int index = 0; index < pager->count(); ++index)
        for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget* close = pager->tabBar()->tabButton(index, side))
                close->setObjectName(pager->widget(index)->objectName() + QStringLiteral("Close"));

    // Some links are opened by two controls: Facebook by AdvOfficeImage1 and imgFacebook, and the
    // Apple store by Image1 and Image2.
    connectLink(bttnProposPrestations, SupportLink::GuidePdf);
    connectLink(AdvGlowButton3, SupportLink::GuideBookStore);
    connectLink(AdvGlowButton1, SupportLink::OnlineSupport);
    connectLink(AdvGlowButton2, SupportLink::WebSite);
    connectLink(AdvOfficeImage1, SupportLink::Facebook);
    connectLink(imgFacebook, SupportLink::Facebook);
    connectLink(AdvOfficeImage3, SupportLink::Twitter);
    connectLink(AdvOfficeImage4, SupportLink::Pinterest);
    connectLink(Image1, SupportLink::CompanionAppleStore);
    connectLink(Image2, SupportLink::CompanionAppleStore);
    connectLink(Image4, SupportLink::CompanionGoogleStore);
    connect(bttnUpdate, &QPushButton::clicked, this, guarded([this] { bttnUpdateClick(); }));
    // Any tab's close button reaches pagerClosePage with that tab's index.
    connect(pager, &QTabWidget::tabCloseRequested, this,
            guarded([this](int index) { pagerClosePage(index); }));
}

void TForm20::showEvent(QShowEvent* event) {
    // Refreshed before handing over to QDialog, so the first paint already reflects the current
    // work file and link settings.
    lblEmplacements->setText(dataLocationsText());
    showConfiguredLinks();
    QDialog::showEvent(event);
}

void TForm20::showConfiguredLinks() {
    // Settings are null when the main window is absent, and that null is passed down to every
    // address lookup.
    const SettingsFile* settings = Form1 ? Form1->fichierPreferences : nullptr;
    // Shows the controls whose link is configured; whether any of them is shown.
    const auto show = [settings](std::initializer_list<std::pair<QWidget*, SupportLink>> controls) {
        bool any = false;
        for (const auto& [control, link] : controls) {
            // A control counts as configured when supportLinkAddress gives a non-empty URL, so a
            // Google store address without an application id hides Image4.
            const bool configured = !supportLinkAddress(link, settings).isEmpty();
            control->setVisible(configured);
            // Every control's visibility is set even after one configured link has been found.
            any = any || configured;
        }
        return any;
    };
    // Each caption follows its section's controls; with neither guide address configured, the
    // guide caption is hidden.
    lblGuide->setVisible(show(
        {{bttnProposPrestations, SupportLink::GuidePdf}, {AdvGlowButton3, SupportLink::GuideBookStore}}));
    lblAide->setVisible(show({{AdvGlowButton1, SupportLink::OnlineSupport}}));
    lblSiteInternet->setVisible(show({{AdvGlowButton2, SupportLink::WebSite},
                                      {AdvOfficeImage1, SupportLink::Facebook},
                                      {AdvOfficeImage3, SupportLink::Twitter},
                                      {AdvOfficeImage4, SupportLink::Pinterest}}));
    // The about page's Facebook picture is handled alone; this method never hides the about tab.
    show({{imgFacebook, SupportLink::Facebook}});
    const bool companion = show({{Image1, SupportLink::CompanionAppleStore},
                                 {Image2, SupportLink::CompanionAppleStore},
                                 {Image4, SupportLink::CompanionGoogleStore}});
    // isHidden reads each label's own flag, whereas isVisible would also report false whenever the
    // support page is not the current tab.
    pager->setTabVisible(pager->indexOf(pageSupport),
                         !lblGuide->isHidden() || !lblAide->isHidden() || !lblSiteInternet->isHidden());
    // The companion tab is shown when at least one store picture has an address.
    pager->setTabVisible(pager->indexOf(pageLive), companion);
}

void TForm20::connectLink(QAbstractButton* control, SupportLink link) {
    // Captures link by value, so each control opens its own address.
    connect(control, &QAbstractButton::clicked, this, guarded([this, link] { openLink(link); }));
}

void TForm20::openLink(SupportLink link) {
    // The address is recomputed on each click, so settings changed since the window was shown
    // still apply.
    const QUrl address = supportLinkAddress(link, Form1 ? Form1->fichierPreferences : nullptr);
    if (address.isEmpty()) {
        interaction().warning(missingSupportLinkMessage(link));
        return;
    }
    // The fully encoded form goes to the desktop handler, and the warning shows the readable form.
    if (!interaction().openOnDesktop(address.toString(QUrl::FullyEncoded)))
        interaction().warning(QStringLiteral("Impossible d'ouvrir l'adresse %1.").arg(address.toString()));
}

void TForm20::bttnUpdateClick() {
    Form1->checkForUpdate();
}

void TForm20::pagerClosePage(int) {
    // The page is not removed: the next opening shows every page again.
    close();
}
