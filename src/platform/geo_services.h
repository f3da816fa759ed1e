#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// Geocoding and road routes from outside services over HTTP, in French. No address is built in: each
// comes from an environment variable, else from the settings section CARTES, and while none is set
// the service contacts nothing and answers "not configured".
//
// - Geocoder (VELMORA_GEOCODER_URL, CARTES/Geocodeur): a search address answering the common form
//   GET <address>?q=<text>&format=json&limit=1&accept-language=fr with a JSON array of places whose
//   "lat" and "lon" are numbers or numeric texts.
// - Routes (VELMORA_ROUTES_URL, CARTES/Trajets): a routing service's base address answering
//   GET <address>/route/v1/driving/<lon>,<lat>;<lon>,<lat>?alternatives=true&overview=full&geometries=geojson
//   with {"code": "Ok", "routes": [{"legs": [{"summary", "duration", "distance"}], "geometry":
//   {"coordinates": [[lon, lat], ...]}}]}; the code "NoRoute" means no route.
// - Map tiles (VELMORA_MAP_TILES_URL, CARTES/Tuiles), weather and traffic layers
//   (VELMORA_WEATHER_TILES_URL, CARTES/Meteo; VELMORA_TRAFFIC_TILES_URL, CARTES/Circulation): tile
//   address templates with {z}, {x} and {y}, used by the map view.

class SettingsFile;

struct GeoPoint {
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const GeoPoint&) const = default;
};

// Why a request gave no answer.
struct GeoError {
    enum class Kind { NotConfigured, Network, Http, Timeout, BadAnswer };
    Kind kind = Kind::Network;
    int httpStatus = 0;
    // The reason in French, for a message box.
    QString message() const;
};

// The first leg of one route: its summary (the main roads), its duration and distance.
struct RouteLeg {
    QString summary;
    double durationSeconds = 0.0;
    double distanceMetres = 0.0;
    // The route's line, to be drawn on a map.
    QList<GeoPoint> path;

    bool operator==(const RouteLeg&) const = default;
};

template <class T> struct GeoResult {
    T value{};
    std::optional<GeoError> error;
    bool ok() const { return !error; }
};

// The addresses configured for the services (environment first, then the settings section CARTES).
struct GeoServiceAddresses {
    QUrl geocoder;
    QUrl routes;
    QString mapTiles;
    QString weatherTiles;
    QString trafficTiles;
};
GeoServiceAddresses configuredGeoServices(const SettingsFile* settings);

// What the map window offers with the configured services: the map on its tiles, the locating of
// addresses, the routes, and the weather and traffic layers, each on its tiles and over the map.
struct MapFeatures {
    bool map = false;
    bool locating = false;
    bool routes = false;
    bool weather = false;
    bool traffic = false;

    bool operator==(const MapFeatures&) const = default;
};
MapFeatures availableMapFeatures(const GeoServiceAddresses& addresses);

// One client of the services; each request waits at most `timeout` in a local event loop.
class GeoServices {
public:
    static constexpr std::chrono::milliseconds maximumTimeout{10000};

    explicit GeoServices(GeoServiceAddresses addresses);

    bool geocoderConfigured() const;
    bool routesConfigured() const;
    const GeoServiceAddresses& addresses() const { return m_addresses; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = std::min(timeout, maximumTimeout); }

    // The places found for an address text, best first; an empty list when none was found.
    GeoResult<QList<GeoPoint>> geocode(const QString& address) const;
    // The road routes from `from` to `to`, each by its first leg; an empty list when there is none.
    GeoResult<QList<RouteLeg>> routes(const GeoPoint& from, const GeoPoint& to) const;

private:
    GeoResult<QByteArray> fetch(const QUrl& url) const;

    GeoServiceAddresses m_addresses;
    std::chrono::milliseconds m_timeout = maximumTimeout;
};

// A leg's duration and distance as the map window shows them: whole hours and whole minutes
// (3 660 s is 01:01), the time as the number hours × 100 + minutes and as "HH:MM", and kilometres.
struct LegDisplay {
    int timeValue = 0;
    QString timeText;
    double kilometres = 0.0;

    bool operator==(const LegDisplay&) const = default;
};
LegDisplay legDisplay(double durationSeconds, double distanceMetres);

// The places of a geocoder's answer; nullopt when it is not one.
std::optional<QList<GeoPoint>> readGeocoderAnswer(const QByteArray& json);
// The routes of a routing service's answer (empty for "NoRoute"); nullopt when it is not one.
std::optional<QList<RouteLeg>> readRoutesAnswer(const QByteArray& json);
