#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class PortalBrowser;
class QFrame;
class QToolButton;

// The public-service portal window: an embedded browser opening the portal named by `destination`
// and filling its sign-in fields from the work file's profile. Shown without waiting; closing hides it
// and the next showing opens the portal's first page again.
class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    // Which portal the window opens on: "poleemploi", "conges" or "autoentrepreneur".
    QString destination;

    QFrame* Panel1 = nullptr;
    QToolButton* bttnAssedicHistorique = nullptr;
    // Made at the first showing; null before.
    PortalBrowser* WebBrowser1 = nullptr;

    // Sets the caption and opens the destination's portal; an unknown or unconfigured destination
    // changes nothing.
    void FormShow();
    // A page finished loading: fills the destination's sign-in fields from the profile. The job
    // centre's identifier goes only into a page of the authentication host alone.
    void WebBrowser1DocumentComplete(const QUrl& location);
    // Opens the browser's current address in the desktop's browser.
    void bttnAssedicHistoriqueClick();

    // Writes the value into every form element of that name, or gives it the focus; `done` receives
    // whether any was found (false without a form). A failure while reading the page ends the search
    // silently with what was found so far.
    static void FillForm(PortalBrowser* browser, const QString& name, const QString& value,
                         std::function<void(bool)> done = {});
    static void FocusForm(PortalBrowser* browser, const QString& name, std::function<void(bool)> done = {});
    // The scripts they run: the name and the value travel as JSON literals.
    static QString formScript(const QString& name, const QString* value);

    // Showing the window while it is open brings it to the front and, for another portal, opens it.
    // A destination whose address is not configured gets a message and leaves the window as it was.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureBrowser();
    // The destination whose portal was opened last.
    QString m_openedDestination;
};

extern TForm16* Form16;
