#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class SettingsFile;

// The web pages the information window opens.
enum class SupportLink {
    GuidePdf,
    GuideBookStore,
    OnlineSupport,
    WebSite,
    Facebook,
    Twitter,
    Pinterest,
    CompanionAppleStore,
    CompanionGoogleStore,
};

// Where a link leads, from the environment or the settings section LIENS (none is built in):
// - the maker's site (VELMORA_SITE_URL, LIENS/Site): its home page, the guide "fichiers/eBook_v4.pdf"
//   and the support page "help.php" below it;
// - the guide in the book store (VELMORA_GUIDE_STORE_URL, LIENS/GuideLibrairie);
// - the social pages (VELMORA_FACEBOOK_URL, LIENS/Facebook; VELMORA_TWITTER_URL, LIENS/Twitter;
//   VELMORA_PINTEREST_URL, LIENS/Pinterest);
// - the companion application in Apple's store (VELMORA_APPLE_STORE_URL, LIENS/AppleStore), opened
//   with l=fr, ls=1 and mt=8 added to its query; in Google's store (VELMORA_GOOGLE_STORE_URL,
//   LIENS/GoogleStore) with id=<VELMORA_ANDROID_APP_ID, LIENS/ApplicationAndroid> added.
// An empty address while something is missing or is not an http(s) address.
QUrl supportLinkAddress(SupportLink link, const SettingsFile* settings);
// The French message saying which page cannot open for want of its address, and who can give it.
QString missingSupportLinkMessage(SupportLink link);

// The information window: help, links, the program's version and its companion application. Its side
// tabs each carry a close button that closes the window; the pages stay as they were left.
class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);

    QTabWidget* pager = nullptr;
    QWidget* pageSupport = nullptr;
    QWidget* pageAPropos = nullptr;
    QWidget* pageLive = nullptr;

    // The support page's section captions, each hidden with the last link of its section.
    QLabel* lblGuide = nullptr;
    QLabel* lblAide = nullptr;
    QLabel* lblSiteInternet = nullptr;
    QPushButton* bttnProposPrestations = nullptr;
    QPushButton* AdvGlowButton3 = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;
    QPushButton* AdvGlowButton2 = nullptr;
    QToolButton* AdvOfficeImage1 = nullptr;
    QToolButton* AdvOfficeImage3 = nullptr;
    QToolButton* AdvOfficeImage4 = nullptr;
    QLabel* lblVersion = nullptr;
    // Where the user's data lives: the open work file, the work files' folder, the settings file.
    QLabel* lblEmplacements = nullptr;
    QToolButton* imgFacebook = nullptr;
    // Hidden: nothing in the program shows it.
    QPushButton* bttnUpdate = nullptr;
    QToolButton* Image1 = nullptr;
    QToolButton* Image2 = nullptr;
    QToolButton* Image4 = nullptr;

    // Opens the link's address on the desktop; a missing configuration gets a message.
    void openLink(SupportLink link);
    // Shows only the links whose address is configured: a section, or a page, left without any is
    // hidden too.
    void showConfiguredLinks();
    // Runs the main window's update check, which offers a newer version in its update window.
    void bttnUpdateClick();
    // A tab's close button: the window closes, the page stays.
    void pagerClosePage(int index);

protected:
    // Brings the data locations and the links up to date.
    void showEvent(QShowEvent* event) override;

private:
    void connectLink(QAbstractButton* control, SupportLink link);
};

extern TForm20* Form20;
