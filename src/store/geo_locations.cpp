/*
 * Finds where the home and an employer stand. readPlace loads the stored latitude, longitude and
 * address columns of one row. locate then returns the stored position, or asks the geocoder for
 * the address and writes its first answer back. The two public locators differ only in their SQL:
 * the home row has u_id 1 and takes no parameter, while the employer row is chosen by id.
 */
#include "store/geo_locations.h"

#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/work_file_context.h"

#include <QStringList>

namespace {

struct Place {
    GeoPoint stored;
    QString address;
};

// Reads the stored position and the address fields (joined by blanks) of one row.
Place readPlace(const QString& sql, int id) {
    SqlStatement query(workFileContext().DB, sql);
    // An id of 0 binds nothing, because the home query has no placeholder.
    if (id) query.bind(1, id);
    Place place;
    // A missing row gives the default place, which locate reports as not found.
    if (!query.next()) return place;
    place.stored = {query.real(0), query.real(1)};
    QStringList parts;
    for (int column = 2; column < query.columnCount(); ++column)
        parts << query.text(column);
    // Columns from 2 on are joined: "3 rue Haute", "75001", "Paris" give "3 rue Haute 75001
    // Paris". An empty field leaves a doubled blank.
    place.address = parts.join(u' ');
    return place;
}

Location locate(const GeoServices& services, const Place& place, const QString& update, int id) {
    // Only a position equal to GeoPoint{} counts as unknown; any other stored value is returned
    // without a lookup.
    if (place.stored != GeoPoint{}) return {place.stored, std::nullopt};
    // No address given: nothing to look for, the place is not found.
    if (place.address.trimmed().isEmpty()) return {};
    const GeoResult<QList<GeoPoint>> found = services.geocode(place.address);
    // A service failure returns no point and the error, storing nothing.
    if (!found.ok()) return {std::nullopt, found.error};
    if (found.value.isEmpty()) return {};
    // Of several matches only the first is kept and stored.
    const GeoPoint point = found.value.first();
    SqlStatement store(workFileContext().DB, update);
    store.bind(1, point.latitude).bind(2, point.longitude);
    // The id goes to position 3 only for an employer; the home update has two placeholders.
    if (id) store.bind(3, id);
    // A position the file refused is simply located again next time.
    store.execute();
    return {point, std::nullopt};
}

} // namespace

Location localiseDomicile(const GeoServices& services) {
    const Place home = readPlace(QStringLiteral("SELECT u_latitude, u_longitude, u_adresse, u_codepostal, "
                                                "u_commune, u_pays FROM utilisateur WHERE u_id = 1;"),
                                 0);
    return locate(services, home,
                  QStringLiteral("UPDATE utilisateur SET u_latitude = ?, u_longitude = ? WHERE u_id = 1;"),
                  0);
}

Location localiseEmployeur(const GeoServices& services, int employerId) {
    const Place employer =
        readPlace(QStringLiteral("SELECT e_latitude, e_longitude, e_adresse, e_codepostal, "
                                 "e_commune FROM employeurs WHERE e_id = ?;"),
                  employerId);
    return locate(services, employer,
                  QStringLiteral("UPDATE employeurs SET e_latitude = ?, e_longitude = ? WHERE e_id = ?;"),
                  employerId);
}

GeoServices servicesCartographie() {
    // Built anew on each call from the open work file's fichierPreferences.
    return GeoServices(configuredGeoServices(workFileContext().fichierPreferences));
}

QString communeDomicile() {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT u_commune FROM utilisateur WHERE u_id = 1;"));
    // Empty when the home row is missing.
    return query.next() ? query.text(0) : QString();
}
