/*
 * Checks that a WebMapView's Leaflet page reflects what the C++ side sets: the page must load,
 * then centre, zoom, marker and shown route are read back from the page's own state and compared.
 * pageState runs a script and blocks in a local event loop until it answers, so each read sees the
 * map after the earlier calls.
 */
#include "webview/web_map_view.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// What the page itself shows, read back from its map.
QJsonObject pageState(WebMapView& view) {
    QJsonObject state;
    QEventLoop loop;
    view.browser()->page()->runJavaScript(QStringLiteral("velmora.state()"), [&](const QVariant& result) {
        state = QJsonDocument::fromJson(result.toString().toUtf8()).object();
        loop.quit();
    });
    // If the script never answers, the loop still ends after 20 seconds and an empty object comes
    // back, which the test's isEmpty assertion then rejects.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return state;
}

TEST(WebMapView, ThePageDrawsTheCentreTheMarkerAndTheShownRoute) {
    ASSERT_TRUE(QFile::exists(WebMapView::leafletFolder() + "/leaflet.js"));
    WebMapView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &MapView::pageLoaded);
    ASSERT_TRUE(loaded.wait(30000));
    // The signal's first argument tells whether the page loaded successfully.
    EXPECT_TRUE(loaded.first().first().toBool());

    view.setZoom(13);
    view.setCentre({45.76, 4.83});
    view.addMarker({45.75, 4.85});
    view.setRoutes({{{48.85, 2.35}, {45.76, 4.83}}, {{1, 1}, {2, 2}}}, 0);
    // Only the first route is drawn, so the page should hold its two points, starting at 48.85.
    view.showRoute(0);
    const QJsonObject state = pageState(view);
    ASSERT_FALSE(state.isEmpty());
    EXPECT_NEAR(state["centre"].toArray()[0].toDouble(), 45.76, 1e-6);
    EXPECT_NEAR(state["centre"].toArray()[1].toDouble(), 4.83, 1e-6);
    EXPECT_EQ(state["zoom"].toInt(), 13);
    ASSERT_EQ(state["markers"].toArray().size(), 1);
    EXPECT_NEAR(state["markers"].toArray()[0].toArray()[1].toDouble(), 4.85, 1e-6);
    ASSERT_EQ(state["route"].toArray().size(), 2);
    EXPECT_NEAR(state["route"].toArray()[0].toArray()[0].toDouble(), 48.85, 1e-6);

    view.clearRoutes();
    // Clearing must leave no drawn route points on the page.
    EXPECT_EQ(pageState(view)["route"].toArray().size(), 0);
}

} // namespace
