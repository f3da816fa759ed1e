/*
 * A dialog that hosts an embedded browser for three public-service portals. Showing it first
 * checks that the chosen destination has a configured address, and otherwise warns and stays
 * hidden. The first show creates the browser and navigates, and a later show navigates again only
 * when the destination changed. Each finished page load, with a work file open, reads the profile
 * row u_id 1 and runs a small script that focuses and then fills each listed sign-in field. A
 * toolbar button hands the current page to the desktop browser.
 */
#include "dialogs/portal_window.h"

#include "dialogs/portal_addresses.h"
#include "mainwindow/main_window.h"
#include "platform/handler_guard.h"
#include "platform/portal_browser.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "platform/window_stacking.h"
#include "store/queries.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

TForm16* Form16 = nullptr;

namespace {

// One sign-in field and the profile column filled into it.
struct FilledField {
    // The name attribute of the form element, and the index of the profile query column whose text
    // goes into it.
    const char* element;
    int column;
};

// What each portal fills, in order, and the profile query it reads.
struct PortalForm {
    const char* destination;
    const char* query;
    std::initializer_list<FilledField> fields;
};

// Fields are filled in the listed order and each takes the query column given by its index: for
// "autoentrepreneur", j_siret gets column 2 (u_ae_siret) before the name fields.
const PortalForm portalForms[] = {
    {"poleemploi",
     "SELECT u_identifiant_assedic, u_poleemploi_password, u_codepostal FROM utilisateur WHERE u_id = 1;",
     {{"identifiant", 0}}},
    {"conges",
     "SELECT u_conges_spectacles, u_conges_password FROM utilisateur WHERE u_id = 1;",
     {{"Parno", 0}, {"Ident", 1}}},
    {"autoentrepreneur",
     "SELECT u_nom, u_prenom, u_ae_siret, u_ae_password FROM utilisateur WHERE u_id = 1;",
     {{"j_siret", 2}, {"j_nom", 0}, {"j_prenom", 1}, {"j_password", 3}}},
};

// Walks every element of every form: a page without a form gives false, an error while reading the
// page ends the walk with what was found.
const char* const formWalk = R"((function (name, value, fill) {
  if (document.getElementsByTagName('FORM').length === 0) { return false; }
  var found = false;
  try {
    for (var f = 0; f < document.forms.length; f++) {
      var elements = document.forms[f].elements;
      for (var e = 0; e < elements.length; e++) {
        var element = elements[e];
        if (element.name === name) {
          if (fill) { element.value = value; } else { element.focus(); }
          found = true;
        }
      }
    }
  } catch (error) {}
  return found;
}).apply(null, %1);)";

// Without a browser the callback gets false at once; otherwise it gets the script's result as a
// bool once the page has run it.
void runFormScript(PortalBrowser* browser, const QString& script, std::function<void(bool)> done) {
    if (!browser) {
        if (done) done(false);
        return;
    }
    browser->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
        if (done) done(result.toBool());
    });
}

} // namespace

TForm16::TForm16(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Actualisation France Travail"));
    resize(1103, 851);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(65);
    auto* top = new QHBoxLayout(Panel1);
    // The stretch pushes the single button to the right of the 65-pixel top panel.
    top->addStretch(1);
    bttnAssedicHistorique = new QToolButton(Panel1);
    bttnAssedicHistorique->setObjectName(QStringLiteral("bttnAssedicHistorique"));
    bttnAssedicHistorique->setFixedSize(40, 40);
    bttnAssedicHistorique->setText(QStringLiteral("↗"));
    bttnAssedicHistorique->setToolTip(QStringLiteral("Ouvre la page en cours dans votre navigateur"));
    top->addWidget(bttnAssedicHistorique);
    layout->addWidget(Panel1);

    connect(bttnAssedicHistorique, &QToolButton::clicked, this,
            guarded([this] { bttnAssedicHistoriqueClick(); }));
    // The window sees Escape before the page does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works anywhere in the window, the embedded page included, and closes the
    // dialog.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::close);
}

// The browser starts when the window first shows: the program's start does not wait for it.
void TForm16::ensureBrowser() {
    // The browser is created only once and is added under the top panel; later calls return at
    // once.
    if (WebBrowser1) return;
    WebBrowser1 = createPortalBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    layout()->addWidget(WebBrowser1);
    connect(WebBrowser1, &PortalBrowser::documentComplete, this,
            guarded([this](const QUrl& location) { WebBrowser1DocumentComplete(location); }));
}

void TForm16::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TForm16::setVisible(bool visible) {
    // Hiding is never blocked. A destination whose address is missing is not shown at all; an
    // unknown destination, which carries no message, is refused silently.
    if (visible) {
        // The window opens only on a portal whose address is configured.
        const PortalPage page =
            portalPage(destination, configuredPortals(Form1 ? Form1->fichierPreferences : nullptr));
        if (page.address.isEmpty()) {
            if (!page.missingConfiguration.isEmpty()) interaction().warning(page.missingConfiguration);
            return;
        }
    }
    // Measured before the base call, this is true only when the window was already on screen; a
    // first show goes through showEvent instead.
    const bool alreadyShown = visible && isVisible();
    // Opened from a modal window (the profile), the portal stands over that window and takes input.
    if (visible) {
        QWidget* modal = QApplication::activeModalWidget();
        // The window is stacked above the active modal window when there is one other than itself,
        // and above its parent otherwise.
        stackAbove(this, modal && modal != this ? modal : parentWidget());
    }
    QDialog::setVisible(visible);
    if (!alreadyShown) return;
    raise();
    activateWindow();
    // A window shown again is brought to the front, and it navigates again only when the
    // destination differs from the one last opened.
    if (destination != m_openedDestination) FormShow();
}

void TForm16::FormShow() {
    ensureBrowser();
    const PortalPage page =
        portalPage(destination, configuredPortals(Form1 ? Form1->fichierPreferences : nullptr));
    if (page.address.isEmpty()) return;
    setWindowTitle(page.caption);
    // The destination is recorded only once navigation starts, so a refused destination does not
    // count as opened.
    m_openedDestination = destination;
    WebBrowser1->navigate(page.address);
}

void TForm16::WebBrowser1DocumentComplete(const QUrl& location) {
    if (!Form1 || !workFileIsOpen()) return;
    const PortalForm* form = nullptr;
    for (const PortalForm& candidate : portalForms)
        if (destination == QLatin1String(candidate.destination)) form = &candidate;
    if (!form) return;
    // The job centre's fields are filled only when the loaded page is the bare authentication
    // host, not on any other page of the portal.
    if (destination == u"poleemploi" &&
        !isBareAuthenticationHost(location, configuredPortals(Form1->fichierPreferences).authenticationHost))
        return;

    SqlStatement query(Form1->DB, QString::fromLatin1(form->query));
    // When the profile row is missing, each field is still focused and then set to empty text.
    const bool found = query.next();
    for (const FilledField& field : form->fields) {
        const QString name = QString::fromLatin1(field.element);
        // Each field is focused and then filled; both scripts are queued without waiting for their
        // results.
        FocusForm(WebBrowser1, name);
        FillForm(WebBrowser1, name, found ? query.text(field.column) : QString());
    }
}

void TForm16::bttnAssedicHistoriqueClick() {
    if (!WebBrowser1) return;
    const QUrl location = WebBrowser1->location();
    // Without a browser or a loaded page, the button does nothing.
    if (location.isEmpty()) return;
    interaction().openOnDesktop(location.toString(QUrl::FullyEncoded));
}

QString TForm16::formScript(const QString& name, const QString* value) {
    // The arguments become a JSON array, so the name and value reach the script as quoted string
    // literals: FocusForm("Ident") gives ["Ident","",false], which focuses without filling.
    const QJsonArray arguments{name, value ? *value : QString(), value != nullptr};
    return QString::fromLatin1(formWalk).arg(
        QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)));
}

void TForm16::FillForm(PortalBrowser* browser, const QString& name, const QString& value,
                       std::function<void(bool)> done) {
    runFormScript(browser, formScript(name, &value), std::move(done));
}

void TForm16::FocusForm(PortalBrowser* browser, const QString& name, std::function<void(bool)> done) {
    runFormScript(browser, formScript(name, nullptr), std::move(done));
}
