/*
 * Holds a map's state but shows only a label carrying a notice. Each setter stores its value and
 * calls redraw(), which calls the virtual render(). A process-wide factory lets the program
 * install another view class. createMapView() falls back to this plain view when no factory is
 * installed.
 */
#include "platform/map_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

MapViewFactory& factory() {
    // A function-local static, built on the first call, so it exists whenever setMapViewFactory()
    // or createMapView() first runs.
    static MapViewFactory installed;
    return installed;
}

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    // The label must exist before render() runs at the end of the constructor.
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("mapViewText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    setMinimumSize(200, 150);
    // A virtual call made in the constructor reaches this class's render() only, never a
    // subclass's.
    render();
}

void MapView::setCentre(const GeoPoint& centre) {
    m_centre = centre;
    redraw();
}

void MapView::setZoom(int zoom) {
    m_zoom = zoom;
    redraw();
}

void MapView::panTo(const GeoPoint& point) {
    m_centre = point;
    redraw();
}

void MapView::clearMarkers() {
    m_markers.clear();
    redraw();
}

void MapView::addMarker(const GeoPoint& point) {
    m_markers.append(point);
    redraw();
}

void MapView::setRoutes(const QList<QList<GeoPoint>>& routes, int shown) {
    m_routes = routes;
    // An index out of range, such as 3 among 2 routes, shows no route (-1).
    m_shownRoute = shown >= 0 && shown < routes.size() ? shown : -1;
    redraw();
}

void MapView::showRoute(int index) {
    m_shownRoute = index >= 0 && index < m_routes.size() ? index : -1;
    redraw();
}

void MapView::clearRoutes() {
    m_routes.clear();
    m_shownRoute = -1;
    redraw();
}

void MapView::setWeatherLayer(bool shown) {
    m_weather = shown;
    redraw();
}

void MapView::setTrafficLayer(bool shown) {
    m_traffic = shown;
    redraw();
}

void MapView::setNotice(const QString& notice) {
    m_notice = notice;
    redraw();
}

void MapView::redraw() {
    render();
}

void MapView::render() {
    // Guards any call made before the constructor has created the label.
    if (!m_text) return;
    // This view draws no map: it says why, and says nothing of what a map would hold.
    m_text->setText(m_notice.isEmpty() ? QStringLiteral("La carte ne peut pas s'afficher sur cet ordinateur.")
                                       : m_notice);
}

void setMapViewFactory(MapViewFactory installed) {
    factory() = std::move(installed);
}

MapView* createMapView(QWidget* parent) {
    // An empty std::function tests false, so the plain view is made when no factory has been
    // installed.
    return factory() ? factory()(parent) : new MapView(parent);
}
