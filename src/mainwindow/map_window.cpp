/*
 * Shows a map dialog for locating the home and the selected employer and for searching routes
 * between them. On each show, FormActivate shows only the controls whose services are configured
 * and names what is missing in one sentence. On close, FormClose re-centres on the home when it
 * can and drops the routes. A route search locates both ends, asks the routing service, lists one
 * combo item per route and draws every line; picking another item only redisplays from the stored
 * routes. The positions stay in the latitude and longitude members between calls, and setBusy
 * disables the search controls while a geocoding or routing call runs.
 */
#include "mainwindow/map_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/map_view.h"
#include "platform/user_interaction.h"
#include "store/geo_locations.h"
#include "store/queries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

TForm9* Form9 = nullptr;

namespace {

// The zoom used when the view is created and after each successful location.
constexpr int locatedZoom = 13;
// The window's size whenever the map is shown again after being hidden.
constexpr QSize sizeWithMap(900, 600);
const QString notLocated = QStringLiteral("Impossible de localiser cette adresse...");

// What the window cannot offer, as one sentence; empty when it offers everything. The layers lie on
// the map: without it, the map alone is named.
QString unavailableSentence(const MapFeatures& features) {
    // plural marks a name that takes a plural verb when it is the only missing item.
    struct Missing {
        QString name;
        bool plural;
    };
    QList<Missing> missing;
    if (!features.map) missing.append({QStringLiteral("la carte"), false});
    if (!features.locating) missing.append({QStringLiteral("la localisation des adresses"), false});
    if (!features.routes) missing.append({QStringLiteral("les trajets"), true});
    // Weather and traffic are layers on the map, so they are named only when the map exists.
    if (features.map && !features.weather) missing.append({QStringLiteral("la météo"), false});
    if (features.map && !features.traffic) missing.append({QStringLiteral("la circulation"), false});
    if (missing.isEmpty()) return {};
    // Names are joined with ", " and " et " before the last one; three missing items give "A, B et
    // C".
    QString names = missing.first().name;
    for (qsizetype i = 1; i < missing.size(); ++i)
        names += (i == missing.size() - 1 ? QStringLiteral(" et ") : QStringLiteral(", ")) + missing.at(i).name;
    names[0] = names[0].toUpper();
    // For example, a missing map and missing locating give "La carte et la localisation des
    // adresses ne sont pas disponibles : leurs services ne sont pas configurés.".
    if (missing.size() > 1)
        return names + QStringLiteral(" ne sont pas disponibles : leurs services ne sont pas configurés.");
    // A single plural item, which can only be the routes, gives "Les trajets ne sont pas
    // disponibles : leur service n'est pas configuré.".
    if (missing.first().plural)
        return names + QStringLiteral(" ne sont pas disponibles : leur service n'est pas configuré.");
    return names + QStringLiteral(" n'est pas disponible : son service n'est pas configuré.");
}

int selectedEmployerId() {
    const Grid& grid = *Form1->grilleEmployeurs;
    const int row = grid.currentRow();
    // With no current data row, the id is 0.
    return row < 1 ? 0 : grid.cell(employersListIdColumn, row).toInt();
}

// Builds a right-aligned, 20-point monospace label in green on black, used for the route readouts.
QLabel* newDisplay(QWidget* parent, const char* name, const QString& initial) {
    auto* display = new QLabel(initial, parent);
    display->setObjectName(QLatin1String(name));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont digits(QStringLiteral("Monospace"));
    digits.setStyleHint(QFont::TypeWriter);
    digits.setPointSize(20);
    display->setFont(digits);
    display->setStyleSheet(QStringLiteral("background: black; color: #40ff40; padding: 2px;"));
    return display;
}

QToolButton* newLayerButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    // The layer buttons are checkable so that they show a pressed state.
    button->setCheckable(true);
    return button;
}

} // namespace

TForm9::TForm9(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Cartes"));
    resize(sizeWithMap);

    WebBrowser1 = createMapView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setZoom(locatedZoom);
    lblTrajets = new QLabel(this);
    lblTrajets->setObjectName(QStringLiteral("lblTrajets"));
    lblUnavailable = new QLabel(this);
    lblUnavailable->setObjectName(QStringLiteral("lblUnavailable"));
    lblUnavailable->setWordWrap(true);
    // The initial texts follow the display formats: "00:00" for the time, and seven characters
    // with two decimals for the distance, as written by showChosenRoute.
    lblTime = newDisplay(this, "lblTime", QStringLiteral("00:00"));
    lblKm = newDisplay(this, "lblKm", QStringLiteral("0000.00"));
    bttnTrajets = newButton(this, "bttnTrajets", QStringLiteral("Trajets"));
    bttnHome =
        newButton(this, "bttnHome", QStringLiteral("Domicile"), QStringLiteral("Localiser le domicile"));
    bttnDestination = newButton(this, "bttnDestination", QStringLiteral("Destination"),
                                 QStringLiteral("Localiser la destination"));
    cbTrajets = new QComboBox(this);
    cbTrajets->setObjectName(QStringLiteral("cbTrajets"));
    AdvMetroButton1 =
        newLayerButton(this, "AdvMetroButton1", QStringLiteral("Météo"), QStringLiteral("Afficher la Météo"));
    AdvMetroButton2 = newLayerButton(this, "AdvMetroButton2", QStringLiteral("Circulation"),
                                     QStringLiteral("Afficher les conditions de circulation"));

    m_routeDisplays = new QWidget(this);
    auto* displays = new QGridLayout(m_routeDisplays);
    displays->setContentsMargins(0, 0, 0, 0);
    displays->addWidget(lblTime, 0, 0);
    displays->addWidget(new QLabel(QStringLiteral("H MN"), m_routeDisplays), 0, 1);
    displays->addWidget(lblKm, 1, 0);
    displays->addWidget(new QLabel(QStringLiteral("KM"), m_routeDisplays), 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(m_routeDisplays);
    side->addWidget(bttnTrajets);
    side->addWidget(bttnHome);
    side->addWidget(bttnDestination);
    side->addWidget(cbTrajets);
    auto* layers = new QHBoxLayout;
    layers->addWidget(AdvMetroButton1);
    layers->addWidget(AdvMetroButton2);
    side->addLayout(layers);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(WebBrowser1, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUnavailable);
    layout->addWidget(lblTrajets);
    layout->addLayout(body, 1);

    // The button passes itself as the sender, so a click always runs a full search.
    connect(bttnTrajets, &QPushButton::clicked, this, guarded([this] { bttnTrajetsClick(bttnTrajets); }));
    connect(bttnHome, &QPushButton::clicked, this, guarded([this] { bttnHomeClick(); }));
    connect(bttnDestination, &QPushButton::clicked, this, guarded([this] { bttnDestinationClick(); }));
    // Only the user's choice (activated) triggers a redisplay; changes made under a QSignalBlocker
    // do not.
    connect(cbTrajets, &QComboBox::activated, this, guarded([this] { cbTrajetsChange(); }));
    connect(AdvMetroButton1, &QToolButton::clicked, this, guarded([this] { AdvMetroButton1Click(); }));
    connect(AdvMetroButton2, &QToolButton::clicked, this, guarded([this] { AdvMetroButton2Click(); }));
    // The view is redrawn only after its first page load.
    connect(WebBrowser1, &MapView::pageLoaded, this, [this](bool firstTime) {
        if (firstTime) WebBrowser1->redraw();
    });
}

void TForm9::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The controls are set up after the base class has shown the dialog, and an exception from
    // FormActivate goes through runGuarded.
    runGuarded([this] { FormActivate(); });
}

void TForm9::done(int result) {
    // Cleanup runs before the base class closes the dialog.
    runGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TForm9::showEmployer(const GeoPoint& position) {
    WebBrowser1->setCentre(position);
    // The employer's marker replaces any earlier markers.
    WebBrowser1->clearMarkers();
    WebBrowser1->addMarker(position);
}

void TForm9::FormActivate() {
    lblTrajets->setText(QStringLiteral("Cliquez sur Trajets pour effectuer les recherches..."));
    // The features available depend on which service addresses are configured.
    const MapFeatures features = availableMapFeatures(servicesCartographie().addresses());
    for (QWidget* control : {static_cast<QWidget*>(lblTrajets), m_routeDisplays,
                             static_cast<QWidget*>(bttnTrajets), static_cast<QWidget*>(cbTrajets)})
        control->setVisible(features.routes);
    bttnHome->setVisible(features.locating);
    bttnDestination->setVisible(features.locating);
    AdvMetroButton1->setVisible(features.weather);
    AdvMetroButton2->setVisible(features.traffic);
    const QString unavailable = unavailableSentence(features);
    lblUnavailable->setText(unavailable);
    lblUnavailable->setVisible(!unavailable.isEmpty());
    // Without the map the window holds its controls alone; with it, the size the user gave it stays.
    const bool mapWasHidden = WebBrowser1->isHidden();
    WebBrowser1->setVisible(features.map);
    // The layout first lowers the window's minimum size to the controls left.
    layout()->activate();
    // Without the map the window shrinks to its controls; a map coming back restores 900×600; a
    // map that stays keeps the user's size.
    if (!features.map)
        resize(sizeHint());
    else if (mapWasHidden)
        resize(sizeWithMap);
}

void TForm9::FormClose() {
    // Re-centring on the home needs both a work file and a geocoder.
    if (workFileIsOpen() && servicesCartographie().geocoderConfigured()) bttnHomeClick();
    // The routes are dropped, so the next combo choice runs a full search rather than a redisplay.
    m_routes.clear();
    WebBrowser1->clearRoutes();
    cbTrajets->clear();
}

void TForm9::setBusy(bool busy) {
    for (QWidget* control : {static_cast<QWidget*>(bttnTrajets), static_cast<QWidget*>(bttnHome),
                             static_cast<QWidget*>(bttnDestination), static_cast<QWidget*>(cbTrajets)})
        control->setEnabled(!busy);
}

bool TForm9::locateHome() {
    // The controls are disabled only while the home is being located, and enabled again before any
    // message is shown.
    setBusy(true);
    const Location home = localiseDomicile(servicesCartographie());
    setBusy(false);
    if (home.error) {
        interaction().information(home.error->message());
        return false;
    }
    // A search without an error but without a point gets a plain message that the address cannot
    // be found.
    if (!home.point) {
        interaction().showMessage(MessageIcon::None, {}, notLocated);
        return false;
    }
    latitudeDomicile = home.point->latitude;
    longitudeDomicile = home.point->longitude;
    return true;
}

void TForm9::bttnHomeClick() {
    // Nothing moves when the home cannot be located.
    if (!locateHome()) return;
    const GeoPoint home{latitudeDomicile, longitudeDomicile};
    WebBrowser1->setZoom(locatedZoom);
    WebBrowser1->setCentre(home);
    WebBrowser1->panTo(home);
}

void TForm9::bttnDestinationClick() {
    setBusy(true);
    // With no employer row current the id is 0, and the lookup receives it as it is.
    const Location employer = localiseEmployeur(servicesCartographie(), selectedEmployerId());
    setBusy(false);
    if (employer.error) {
        interaction().information(employer.error->message());
        return;
    }
    if (!employer.point) {
        interaction().showMessage(MessageIcon::None, {}, notLocated);
        return;
    }
    // The position is kept for the next route search.
    latitudeEmployeur = employer.point->latitude;
    longitudeEmployeur = employer.point->longitude;
    WebBrowser1->setZoom(locatedZoom);
    WebBrowser1->panTo(*employer.point);
}

void TForm9::cbTrajetsChange() {
    // The chosen index is stored first, and then the search runs with the combo as its sender.
    routeIndex = cbTrajets->currentIndex();
    bttnTrajetsClick(cbTrajets);
}

void TForm9::bttnTrajetsClick(QObject* sender) {
    // With no stored routes, for example after FormClose, a combo choice runs a full search.
    if (sender == cbTrajets && !m_routes.isEmpty()) {
        // Another route of the same search: only the displays and the line change.
        showChosenRoute();
        return;
    }
    const Grid& grid = *Form1->grilleEmployeurs;
    // The label names the home's commune and the text of column 7 of the current employer row, or
    // of row 1 when no row is current.
    lblTrajets->setText(communeDomicile() + QStringLiteral(" > ") +
                        grid.cell(7, std::max(grid.currentRow(), 1)));
    // When the home cannot be located, the search stops before anything is cleared.
    if (!locateHome()) return;
    const GeoServices services = servicesCartographie();
    setBusy(true);
    const Location employer = localiseEmployeur(services, selectedEmployerId());
    // This path and the routing path turn the busy state off again before any message.
    if (employer.error) {
        setBusy(false);
        interaction().information(employer.error->message());
        return;
    }
    // An employer the geocoder cannot find keeps its stored position; the routing then says so.
    if (employer.point) {
        latitudeEmployeur = employer.point->latitude;
        longitudeEmployeur = employer.point->longitude;
    }
    // Old routes are dropped before routing, so a failed search leaves none stored.
    m_routes.clear();
    WebBrowser1->clearRoutes();
    const GeoResult<QList<RouteLeg>> found =
        services.routes({latitudeDomicile, longitudeDomicile}, {latitudeEmployeur, longitudeEmployeur});
    setBusy(false);
    if (!found.ok()) {
        interaction().information(found.error->message());
        return;
    }
    // An empty answer counts as no route and gets its own error.
    if (found.value.isEmpty()) {
        interaction().error(QStringLiteral(
            "Aucun trajet n'est disponible pour l'adresse de cet employeur. Peut-être est-elle erronnée..."));
        return;
    }
    m_routes = found.value;
    {
        // The items are rebuilt without signals, so the search does not run again; routeIndex goes
        // back to the first route.
        const QSignalBlocker blocker(cbTrajets);
        cbTrajets->clear();
        for (int n = 0; n < m_routes.size(); ++n)
            cbTrajets->addItem(QStringLiteral("Trajet %1 : par %2").arg(n + 1).arg(m_routes.at(n).summary));
        routeIndex = 0;
    }
    QList<QList<GeoPoint>> lines;
    for (const RouteLeg& route : m_routes)
        lines.append(route.path);
    // Every route is drawn, and the chosen index tells the view which one to show.
    WebBrowser1->setRoutes(lines, routeIndex);
    showChosenRoute();
}

void TForm9::showChosenRoute() {
    // An index outside the stored routes, such as -1 from an empty combo, changes nothing.
    if (routeIndex < 0 || routeIndex >= m_routes.size()) return;
    {
        const QSignalBlocker blocker(cbTrajets);
        cbTrajets->setCurrentIndex(routeIndex);
    }
    const RouteLeg& leg = m_routes.at(routeIndex);
    // legDisplay turns the leg's seconds and metres into the time text and a kilometre value.
    const LegDisplay display = legDisplay(leg.durationSeconds, leg.distanceMetres);
    lblTime->setText(display.timeText);
    // The kilometres are zero-padded to seven characters with two decimals: 12.5 km gives
    // "0012.50".
    lblKm->setText(QStringLiteral("%1").arg(display.kilometres, 7, 'f', 2, QLatin1Char('0')));
    WebBrowser1->showRoute(routeIndex);
}

void TForm9::AdvMetroButton1Click() {
    // The layer toggles according to the view's own state, not the button's checked state.
    WebBrowser1->setWeatherLayer(!WebBrowser1->weatherLayer());
}

void TForm9::AdvMetroButton2Click() {
    WebBrowser1->setTrafficLayer(!WebBrowser1->trafficLayer());
}
