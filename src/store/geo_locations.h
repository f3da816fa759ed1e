#pragma once

#include "platform/geo_services.h"

#include <optional>

// Where the person's home (utilisateur) and an employer stand, as stored in the open work file, and
// located through the geocoder while the stored position is 0, 0.

// A position asked for: known (stored or just found and stored), not found by the geocoder or with no
// address to look for (nothing stored), or the service's failure (nothing stored).
struct Location {
    std::optional<GeoPoint> point;
    std::optional<GeoError> error;
};

// The home: its stored position, else the geocoded "address postcode town country", stored at once.
Location localiseDomicile(const GeoServices& services);
// The employer of that id, the same way from "address postcode town".
Location localiseEmployeur(const GeoServices& services, int employerId);
// The services at the addresses configured now (environment, else the settings file).
GeoServices servicesCartographie();
// The town of the home, as stored.
QString communeDomicile();
