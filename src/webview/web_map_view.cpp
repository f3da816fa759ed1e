/*
 * Shows the map in an embedded browser. A fixed HTML page using Leaflet exposes velmora.apply.
 * render serialises the whole MapView state to JSON and passes it to that function, which redraws
 * markers, route, overlays and notice from scratch. The browser is created at the first show.
 * render does nothing until a load has succeeded; from then on loadFinished drives the first
 * render and pageLoaded. installWebMapView registers the factory only when webEngineCanRun allows
 * it.
 */
#include "webview/web_map_view.h"

#include "mainwindow/main_window.h"
#include "webview/web_engine_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QUrl>
#include <QWebEngineView>

namespace {

// The page: a full-window map whose state the view sends whole through velmora.apply().
const char* const mapPage = R"(<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8">
<link rel="stylesheet" href="leaflet.css">
<script src="leaflet.js"></script>
<style>html, body, #carte { margin: 0; height: 100%; }
#avis { position: absolute; z-index: 1000; top: 8px; left: 50px; right: 8px; background: #fff8d0;
  padding: 4px 8px; font: 13px sans-serif; display: none; }</style>
</head><body><div id="carte"></div><div id="avis"></div>
<script>
var velmora = (function () {
  var map = L.map('carte', { zoomControl: true, attributionControl: false });
  var tiles = null, weather = null, traffic = null;
  var markers = L.layerGroup().addTo(map), route = L.layerGroup().addTo(map);
  var state = null;
  function layer(url) { return url ? L.tileLayer(url, { maxZoom: 19 }) : null; }
  function toggle(current, url, shown) {
    if (current) { map.removeLayer(current); }
    var next = shown ? layer(url) : null;
    if (next) { next.addTo(map); }
    return next;
  }
  return {
    apply: function (s) {
      state = s;
      if (!tiles && s.tiles) { tiles = layer(s.tiles).addTo(map); }
      map.setView([s.centre[0], s.centre[1]], s.zoom, { animate: false });
      markers.clearLayers();
      s.markers.forEach(function (m) { L.marker([m[0], m[1]]).addTo(markers); });
      route.clearLayers();
      if (s.route.length > 1) { L.polyline(s.route, { opacity: 0.5 }).addTo(route); }
      weather = toggle(weather, s.weatherTiles, s.weather);
      traffic = toggle(traffic, s.trafficTiles, s.traffic);
      var avis = document.getElementById('avis');
      avis.textContent = s.notice;
      avis.style.display = s.notice ? 'block' : 'none';
    },
    state: function () {
      var c = map.getCenter();
      var shown = [];
      markers.eachLayer(function (m) { var p = m.getLatLng(); shown.push([p.lat, p.lng]); });
      var line = [];
      route.eachLayer(function (l) { line = l.getLatLngs().map(function (p) { return [p.lat, p.lng]; }); });
      return JSON.stringify({ centre: [c.lat, c.lng], zoom: map.getZoom(), markers: shown, route: line });
    }
  };
})();
</script></body></html>)";

// The order is [latitude, longitude], the order the page reads for setView, L.marker and the route
// polyline.
QJsonArray pointArray(const GeoPoint& point) {
    return {point.latitude, point.longitude};
}

} // namespace

WebMapView::WebMapView(QWidget* parent) : MapView(parent) {}

// The browser starts when the map is first shown: the program's start does not wait for it.
void WebMapView::showEvent(QShowEvent* event) {
    MapView::showEvent(event);
    // Later shows return here, so each view gets only one browser.
    if (m_browser) return;
    // The base view's text placeholder, found by object name, is hidden once the browser takes its
    // place.
    if (QWidget* text = findChild<QWidget*>(QStringLiteral("mapViewText"))) text->hide();
    m_browser = new QWebEngineView(this);
    m_browser->setObjectName(QStringLiteral("mapBrowser"));
    layout()->addWidget(m_browser);
    // A failed load leaves m_loaded false, so render stays a no-op and pageLoaded is not emitted.
    connect(m_browser, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok) return;
        m_loaded = true;
        render();
        // m_loadedBefore is set only after the emit, so the first successful load signals true and
        // any later reload signals false.
        Q_EMIT pageLoaded(!m_loadedBefore);
        m_loadedBefore = true;
    });
    // The trailing slash makes the base URL the folder itself, so the page's relative "leaflet.js"
    // and "leaflet.css" resolve inside it; without the slash the folder name would be dropped.
    m_browser->setHtml(QString::fromUtf8(mapPage),
                       QUrl::fromLocalFile(leafletFolder() + QStringLiteral("/")));
}

QString WebMapView::leafletFolder() {
    return QStringLiteral("/usr/share/javascript/leaflet");
}

void WebMapView::render() {
    // Before the page has loaded, velmora does not exist yet, and a script calling it would fail.
    if (!m_loaded || !m_browser) return;
    // Form1 may be null, for example in a test without a main window. Then the settings file
    // passed is null.
    const GeoServiceAddresses services = configuredGeoServices(Form1 ? Form1->fichierPreferences : nullptr);
    QJsonArray shownMarkers;
    for (const GeoPoint& marker : markers())
        shownMarkers.append(pointArray(marker));
    QJsonArray line;
    // A negative shownRoute() means no route, which leaves `line` empty. The page draws a polyline
    // only from two points up.
    if (shownRoute() >= 0)
        for (const GeoPoint& point : routes().at(shownRoute()))
            line.append(pointArray(point));
    // Every key is sent each time because apply replaces the whole state. The page adds the base
    // tiles only on the first apply whose `tiles` is non-empty, so a later change of map tiles
    // shows only after a reload. Weather and traffic are removed and rebuilt on every call.
    const QJsonObject state{
        {QStringLiteral("centre"), pointArray(centre())},
        {QStringLiteral("zoom"), zoom()},
        {QStringLiteral("markers"), shownMarkers},
        {QStringLiteral("route"), line},
        {QStringLiteral("tiles"), services.mapTiles},
        {QStringLiteral("weatherTiles"), services.weatherTiles},
        {QStringLiteral("trafficTiles"), services.trafficTiles},
        {QStringLiteral("weather"), weatherLayer()},
        {QStringLiteral("traffic"), trafficLayer()},
        {QStringLiteral("notice"), notice()},
    };
    // The compact JSON text is inserted as a JavaScript object literal argument, and no result is
    // awaited.
    m_browser->page()->runJavaScript(
        QStringLiteral("velmora.apply(%1);")
            .arg(QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact))));
}

void installWebMapView() {
    // Otherwise the factory is left as it was, and the plain map views remain.
    if (!webEngineCanRun()) return;
    setMapViewFactory([](QWidget* parent) -> MapView* { return new WebMapView(parent); });
}
