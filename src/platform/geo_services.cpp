/*
 * Builds the outside map services from addresses read through the settings helpers, and runs
 * geocoding and routing requests against them. geocode and routes each build a request address
 * from their configured base and pass it to fetch. fetch waits for the HTTP answer under the
 * timeout and turns any failure into a GeoError. readAnswer then hands the body to
 * readGeocoderAnswer or readRoutesAnswer and reports an unreadable body as BadAnswer. When a
 * service has no address, its request returns NotConfigured before any network contact.
 */
#include "platform/geo_services.h"

#include "platform/configured_address.h"
#include "platform/http_fetch.h"
#include "platform/settings_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>
#include <cmath>

namespace {

// The body size cap handed to fetchWithDeadline is 8 MiB (8 388 608 bytes); an answer flagged
// tooLarge is reported as BadAnswer and is not parsed.
constexpr qint64 maximumAnswerSize = 8 * 1024 * 1024;

// Every service address is read through this one helper, always under the section CARTES, with the
// environment variable name and the key as given.
QString configured(const char* variable, const SettingsFile* settings, const char* key) {
    return configuredSetting(variable, settings, QStringLiteral("CARTES"), QString::fromLatin1(key));
}

// A JSON number, or a text holding one (geocoders often send coordinates as texts).
std::optional<double> jsonNumber(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    // Any JSON kind other than a number or a text (null, bool, object, array) gives nullopt.
    if (!value.isString()) return std::nullopt;
    bool ok = false;
    // A text such as "45.76" becomes 45.76; a text that does not read as a number, or reads as a
    // non-finite value, gives nullopt.
    const double number = value.toString().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// The answer read by `read`, or the failure that stopped it.
template <class T>
GeoResult<T> readAnswer(const GeoResult<QByteArray>& answer, std::optional<T> (*read)(const QByteArray&)) {
    GeoResult<T> result;
    // A transport failure passes through unchanged, and value keeps the default T, an empty list
    // for both callers.
    if (!answer.ok()) {
        result.error = answer.error;
        return result;
    }
    // A reader's nullopt becomes BadAnswer, but an empty list is a success: this is how "nothing
    // found" differs from an unreadable answer.
    if (const std::optional<T> value = read(answer.value))
        result.value = *value;
    else
        result.error = GeoError{GeoError::Kind::BadAnswer};
    return result;
}

QString coordinate(double value) {
    // Fixed notation with six decimals, so 2.35 becomes "2.350000" and the route path never holds
    // an exponent form.
    return QString::number(value, 'f', 6);
}

} // namespace

QString GeoError::message() const {
    switch (kind) {
    case Kind::NotConfigured:
        return QStringLiteral("Aucun service de cartographie n'est configuré.");
    case Kind::Network:
        return QStringLiteral("Le service de cartographie est injoignable.");
    case Kind::Http:
        // The status is written into the text, so 503 gives "…erreur (503).".
        return QStringLiteral("Le service de cartographie a répondu par une erreur (%1).").arg(httpStatus);
    case Kind::Timeout:
        return QStringLiteral("Le service de cartographie n'a pas répondu à temps.");
    case Kind::BadAnswer:
        return QStringLiteral("La réponse du service de cartographie est illisible.");
    }
    // Reached only for a kind value outside the enum.
    return {};
}

GeoServiceAddresses configuredGeoServices(const SettingsFile* settings) {
    // The two request services are read as URLs through webAddress; the three tile templates are
    // kept as raw text, placeholders included.
    return {
        webAddress(configured("VELMORA_GEOCODER_URL", settings, "Geocodeur")),
        webAddress(configured("VELMORA_ROUTES_URL", settings, "Trajets")),
        configured("VELMORA_MAP_TILES_URL", settings, "Tuiles"),
        configured("VELMORA_WEATHER_TILES_URL", settings, "Meteo"),
        configured("VELMORA_TRAFFIC_TILES_URL", settings, "Circulation"),
    };
}

MapFeatures availableMapFeatures(const GeoServiceAddresses& addresses) {
    // Weather and traffic count only when map tiles are configured as well, so a weather address
    // without map tiles gives weather false. Locating and routes need only a valid URL.
    const bool map = !addresses.mapTiles.isEmpty();
    return {map, addresses.geocoder.isValid(), addresses.routes.isValid(),
            map && !addresses.weatherTiles.isEmpty(), map && !addresses.trafficTiles.isEmpty()};
}

GeoServices::GeoServices(GeoServiceAddresses addresses) : m_addresses(std::move(addresses)) {}

bool GeoServices::geocoderConfigured() const {
    return m_addresses.geocoder.isValid();
}

bool GeoServices::routesConfigured() const {
    return m_addresses.routes.isValid();
}

GeoResult<QByteArray> GeoServices::fetch(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Language", "fr");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velmora"));
    // The window stays drawn while it waits; the caller disables its buttons.
    const HttpAnswer answer = fetchWithDeadline(request, m_timeout, maximumAnswerSize);
    // The order of the checks decides the kind. A timeout wins first. Any status other than 0 or
    // 200 is reported as Http before the network error, so a 404 shows its code. A status of 0
    // falls through to the network-error check, and a body cut at the cap is BadAnswer.
    GeoResult<QByteArray> result;
    if (!answer.finished)
        result.error = GeoError{GeoError::Kind::Timeout};
    else if (answer.status != 0 && answer.status != 200)
        result.error = GeoError{GeoError::Kind::Http, answer.status};
    else if (answer.error != QNetworkReply::NoError)
        result.error = GeoError{GeoError::Kind::Network};
    else if (answer.tooLarge)
        result.error = GeoError{GeoError::Kind::BadAnswer};
    else
        result.value = answer.body;
    return result;
}

GeoResult<QList<GeoPoint>> GeoServices::geocode(const QString& address) const {
    GeoResult<QList<GeoPoint>> result;
    // With no geocoder address, the call fails here without contacting anything.
    if (!geocoderConfigured()) {
        result.error = GeoError{GeoError::Kind::NotConfigured};
        return result;
    }
    QUrl url = m_addresses.geocoder;
    // QUrlQuery starts from the query the configured address already carries, so items such as a
    // key placed in that address are kept. limit=1 asks for at most one place.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("q"), address);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("accept-language"), QStringLiteral("fr"));
    url.setQuery(query);
    return readAnswer(fetch(url), readGeocoderAnswer);
}

GeoResult<QList<RouteLeg>> GeoServices::routes(const GeoPoint& from, const GeoPoint& to) const {
    GeoResult<QList<RouteLeg>> result;
    if (!routesConfigured()) {
        result.error = GeoError{GeoError::Kind::NotConfigured};
        return result;
    }
    QUrl url = m_addresses.routes;
    QString path = url.path();
    // A trailing slash is dropped, so a base path of "/osrm/" and one of "/osrm" both give
    // "/osrm/route/v1/…".
    if (path.endsWith(u'/')) path.chop(1);
    // Each point is written longitude first, then latitude: the start point, then the end point.
    url.setPath(path + QStringLiteral("/route/v1/driving/%1,%2;%3,%4")
                           .arg(coordinate(from.longitude), coordinate(from.latitude),
                                coordinate(to.longitude), coordinate(to.latitude)));
    // setQuery replaces any query the configured address carried; geometries=geojson gives the
    // coordinate arrays that readRoutesAnswer reads.
    url.setQuery(QStringLiteral("alternatives=true&overview=full&geometries=geojson"));
    return readAnswer(fetch(url), readRoutesAnswer);
}

std::optional<QList<GeoPoint>> readGeocoderAnswer(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Bytes that are not JSON, or JSON that is not an array, give nullopt; an empty array gives an
    // empty list.
    if (!document.isArray()) return std::nullopt;
    QList<GeoPoint> places;
    for (const QJsonValue& place : document.array()) {
        const std::optional<double> latitude = jsonNumber(place.toObject().value(QLatin1String("lat")));
        const std::optional<double> longitude = jsonNumber(place.toObject().value(QLatin1String("lon")));
        // One place lacking a readable lat or lon rejects the whole answer rather than being
        // skipped.
        if (!latitude || !longitude) return std::nullopt;
        places.append({*latitude, *longitude});
    }
    return places;
}

std::optional<QList<RouteLeg>> readRoutesAnswer(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject answer = document.object();
    const QString code = answer.value(QLatin1String("code")).toString();
    // "NoRoute" gives an empty list, which readAnswer reports as success with no routes.
    if (code == u"NoRoute") return QList<RouteLeg>();
    if (code != u"Ok" || !answer.value(QLatin1String("routes")).isArray()) return std::nullopt;
    QList<RouteLeg> legs;
    for (const QJsonValue& routeValue : answer.value(QLatin1String("routes")).toArray()) {
        const QJsonObject route = routeValue.toObject();
        // Only the first leg of each route is read. A route whose leg lacks duration or distance
        // rejects the whole answer at the next check.
        const QJsonObject leg = route.value(QLatin1String("legs")).toArray().first().toObject();
        const std::optional<double> duration = jsonNumber(leg.value(QLatin1String("duration")));
        const std::optional<double> distance = jsonNumber(leg.value(QLatin1String("distance")));
        if (!duration || !distance) return std::nullopt;
        RouteLeg& read = legs.emplace_back();
        read.summary = leg.value(QLatin1String("summary")).toString();
        read.durationSeconds = *duration;
        read.distanceMetres = *distance;
        const QJsonArray line =
            route.value(QLatin1String("geometry")).toObject().value(QLatin1String("coordinates")).toArray();
        for (const QJsonValue& point : line) {
            const QJsonArray pair = point.toArray();
            // The geometry holds [lon, lat] pairs, so the two are swapped into GeoPoint's
            // latitude, longitude order.
            read.path.append({pair.at(1).toDouble(), pair.at(0).toDouble()});
        }
    }
    return legs;
}

LegDisplay legDisplay(double durationSeconds, double distanceMetres) {
    // Negative inputs clamp to zero and fractions are cut off. For example, 3 725.9 s becomes 3
    // 725 s, which is 1 h and 2 min, giving timeValue 102 and "01:02". 12 345.6 m becomes 12.345
    // km. Hours above 99 simply print more digits: 360 000 s gives "100:00".
    const qint64 seconds = static_cast<qint64>(std::max(0.0, durationSeconds));
    const qint64 metres = static_cast<qint64>(std::max(0.0, distanceMetres));
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    return {static_cast<int>(hours * 100 + minutes),
            QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0')),
            metres / 1000.0};
}
