/*
 * Tests GeoServices against a LoopbackHttpServer that answers fixed bodies on given paths. geocode
 * sends the address as q with accept-language=fr and reads every place's lat and lon, routes asks
 * for a driving route between two points and reads each route's first leg and geometry, and every
 * failure comes back as a GeoError with a kind and a message. legDisplay turns a leg's seconds and
 * metres into its shown form.
 */
#include "platform/geo_services.h"
#include "support/loopback_http_server.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using Kind = GeoError::Kind;

// Coordinates are [longitude, latitude] pairs, read back as GeoPoint {latitude, longitude}; the
// second route has no geometry at all.
const QByteArray twoRoutes = R"({"code": "Ok", "routes": [
    {"legs": [{"summary": "A6", "duration": 5400.7, "distance": 12340.9}],
     "geometry": {"coordinates": [[2.35, 48.85], [4.83, 45.76]]}},
    {"legs": [{"summary": "N7", "duration": 7200, "distance": 15000}], "geometry": {"coordinates": []}}]})";

// Only the search and route URLs of the five are set; 300 ms keeps the silent-server case short.
GeoServices servicesOn(const LoopbackHttpServer& server) {
    GeoServices services({server.url("/search"), server.url("/osrm/"), {}, {}, {}});
    services.setTimeout(std::chrono::milliseconds(300));
    return services;
}

TEST(GeoServices, ALegShowsWholeHoursAndMinutesAndKilometres) {
    const struct {
        double seconds;
        double metres;
        LegDisplay shown;
    } cases[] = {
        {5400, 12340, {130, "01:30", 12.34}},
        {3660, 999.9, {101, "01:01", 0.999}},
        {59.9, 0, {0, "00:00", 0}},
        {36000 + 59 * 60 + 59, 1000, {1059, "10:59", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(legDisplay(c.seconds, c.metres), c.shown);
    }
}

TEST(GeoServices, AnAddressIsAskedInFrenchAndItsFirstPlaceRead) {
    LoopbackHttpServer server;
    // The first place gives lat as a string and lon as a number, and both are read; both places
    // are returned, in order.
    server.respond("/search", 200, R"([{"lat": "45.7640", "lon": 4.8357}, {"lat": "1", "lon": "2"}])");
    const GeoResult<QList<GeoPoint>> found = servicesOn(server).geocode("3 quai d'Arras 69002 Lyon");
    ASSERT_TRUE(found.ok()) << found.error->message().toStdString();
    ASSERT_EQ(found.value.size(), 2);
    EXPECT_EQ(found.value.first(), (GeoPoint{45.764, 4.8357}));
    ASSERT_EQ(server.requests().size(), 1);
    // FullyDecoded gives back the address with its blanks and apostrophe as typed.
    const QUrlQuery query(QUrl(server.requests().first().path).query());
    EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded), "3 quai d'Arras 69002 Lyon");
    EXPECT_EQ(query.queryItemValue("accept-language"), "fr");
}

TEST(GeoServices, RoutesComeByTheirFirstLegAndNoRouteIsAnEmptyList) {
    LoopbackHttpServer server;
    // The path gives each point as longitude,latitude with six decimals, start first.
    server.respond("/osrm/route/v1/driving/2.350000,48.850000;4.830000,45.760000", 200, twoRoutes);
    const GeoResult<QList<RouteLeg>> found = servicesOn(server).routes({48.85, 2.35}, {45.76, 4.83});
    ASSERT_TRUE(found.ok()) << found.error->message().toStdString();
    ASSERT_EQ(found.value.size(), 2);
    EXPECT_EQ(found.value[0].summary, "A6");
    EXPECT_DOUBLE_EQ(found.value[0].durationSeconds, 5400.7);
    EXPECT_EQ(found.value[0].path, QList<GeoPoint>({{48.85, 2.35}, {45.76, 4.83}}));
    EXPECT_EQ(found.value[1].summary, "N7");

    // No route is an empty list, not an error.
    EXPECT_EQ(readRoutesAnswer(R"({"code": "NoRoute", "routes": []})"), QList<RouteLeg>());
}

// A 500 is Http, a body that is not JSON or a place without a readable position is BadAnswer, and
// a server that never answers is Timeout after the 300 ms.
TEST(GeoServices, EachFailureHasItsKindAndAFrenchReason) {
    const struct {
        const char* name;
        int status;
        QByteArray body;
        bool silent;
        Kind kind;
    } cases[] = {
        {"HTTP 500", 500, "erreur", false, Kind::Http},
        {"garbage", 200, "<html>pas du JSON</html>", false, Kind::BadAnswer},
        {"place without position", 200, R"([{"lat": "x"}])", false, Kind::BadAnswer},
        {"silence", 200, "[]", true, Kind::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.respond("/search", c.status, c.body);
        server.setSilent(c.silent);
        const GeoResult<QList<GeoPoint>> found = servicesOn(server).geocode("Lyon");
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error->kind, c.kind);
        EXPECT_FALSE(found.error->message().isEmpty());
    }
    // Nothing listens on that port, which gives Network; with no URL at all both calls give
    // NotConfigured.
    GeoServices closed({LoopbackHttpServer::closedPortUrl("/search"), {}, {}, {}, {}});
    EXPECT_EQ(closed.geocode("Lyon").error->kind, Kind::Network);
    const GeoServices none({{}, {}, {}, {}, {}});
    EXPECT_EQ(none.geocode("Lyon").error->kind, Kind::NotConfigured);
    EXPECT_EQ(none.routes({}, {}).error->kind, Kind::NotConfigured);
    // The message carries the HTTP status in parentheses.
    EXPECT_EQ((GeoError{Kind::Http, 503}.message()),
              "Le service de cartographie a répondu par une erreur (503).");
}

} // namespace
