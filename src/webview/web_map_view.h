#pragma once

#include "platform/map_view.h"

class QWebEngineView;

// The map view drawn by our own web page with Leaflet (Debian's libjs-leaflet) in Qt WebEngine, on the
// configured map tiles. Kept in a library of its own: only the program and this library's tests link
// the browser.
class WebMapView : public MapView {
    Q_OBJECT
public:
    explicit WebMapView(QWidget* parent = nullptr);

    bool isPageLoaded() const override { return m_loaded; }
    // The browser, made at the first showing; null before.
    QWebEngineView* browser() const { return m_browser; }

    // The folder holding leaflet.js and leaflet.css.
    static QString leafletFolder();

protected:
    void render() override;
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* m_browser = nullptr;
    bool m_loaded = false;
    bool m_loadedBefore = false;
};

// Makes every map view of the program's windows a web map; run before the windows are created.
void installWebMapView();
