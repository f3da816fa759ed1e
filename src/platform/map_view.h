#pragma once

#include "platform/geo_services.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;

// A map shown in a window: its centre, zoom, markers, routes (one shown at a time) and the weather and
// traffic layers. This class keeps that state and, drawing no map, says why in one sentence; the web
// map, in a library of its own that only the program links, draws it on map tiles. Setters change the
// state and redraw.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    GeoPoint centre() const { return m_centre; }
    void setCentre(const GeoPoint& centre);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // Moves the view to the point (the web map glides there).
    void panTo(const GeoPoint& point);

    const QList<GeoPoint>& markers() const { return m_markers; }
    void clearMarkers();
    void addMarker(const GeoPoint& point);

    // The routes' lines; `shown` is the one drawn, -1 none.
    const QList<QList<GeoPoint>>& routes() const { return m_routes; }
    int shownRoute() const { return m_shownRoute; }
    void setRoutes(const QList<QList<GeoPoint>>& routes, int shown);
    void showRoute(int index);
    void clearRoutes();

    bool weatherLayer() const { return m_weather; }
    void setWeatherLayer(bool shown);
    bool trafficLayer() const { return m_traffic; }
    void setTrafficLayer(bool shown);

    // A French notice over the map (no service configured, for instance); empty hides it.
    QString notice() const { return m_notice; }
    void setNotice(const QString& notice);

    // Draws the state again.
    void redraw();
    // Whether the map page has loaded (always true for this plain view).
    virtual bool isPageLoaded() const { return true; }

Q_SIGNALS:
    // The map page finished loading; `firstTime` on its first load.
    void pageLoaded(bool firstTime);

protected:
    // Draws the state; the plain view writes it as text.
    virtual void render();

private:
    GeoPoint m_centre{48.853, 2.35};
    int m_zoom = 12;
    QList<GeoPoint> m_markers;
    QList<QList<GeoPoint>> m_routes;
    int m_shownRoute = -1;
    bool m_weather = false;
    bool m_traffic = false;
    QString m_notice;
    QLabel* m_text = nullptr;
};

// Makes the map views of the windows: the plain view unless the program installed the web one.
using MapViewFactory = std::function<MapView*(QWidget* parent)>;
void setMapViewFactory(MapViewFactory factory);
MapView* createMapView(QWidget* parent);
