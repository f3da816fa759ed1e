#include "rules/mileage_allowance.h"

#include "platform/sqlite.h"
#include "store/work_file_context.h"

#include <algorithm>
#include <iterator>

namespace {

enum Kind { car = 1, motorcycle = 2, moped = 3 };

// One row of a scale for a distance d: up to the first limit rate1 x d, up to the second
// rate2 x d + fixed2, beyond it rate3 x d.
struct Bands {
    double rate1;
    double rate2;
    double fixed2;
    double rate3;
};

struct Limits {
    double first;
    double second;
};

// The scale of an income year, in force until the next scale's year. Cars by power: 1 to 3 CV, 4, 5, 6,
// 7 CV and more; motorcycles: 1 and 2 CV, 3 to 5 CV, more than 5 CV.
struct Scale {
    int fromYear;
    Bands cars[5];
    Bands motorcycles[3];
    Bands mopeds;
    Limits mopedLimits;
};

constexpr Limits carLimits{5000, 20000};
constexpr Limits motorcycleLimits{3000, 6000};
constexpr Limits mopedLimitsTo2018{2000, 5000};
constexpr Limits mopedLimitsFrom2019{3000, 6000};

// Rows of the 2014 scale that the 2018 scale kept.
constexpr Bands car5Cv2014{0.543, 0.305, 1188, 0.364};
constexpr Bands car6Cv2014{0.568, 0.32, 1244, 0.382};
constexpr Bands car7Cv2014{0.595, 0.337, 1288, 0.401};
constexpr Bands motorcycles2014[3]{
    {0.338, 0.084, 760, 0.211}, {0.4, 0.07, 989, 0.235}, {0.518, 0.067, 1351, 0.292}};
constexpr Bands mopeds2014{0.269, 0.063, 412, 0.146};

// Scales by income year. A new scale is one more row; the newest covers every later year, its own
// being published only the year after.
constexpr Scale scales[] = {
    {premiereAnneeBaremeKilometrique,
     {{0.405, 0.242, 818, 0.283},
      {0.487, 0.274, 1063, 0.327},
      {0.536, 0.3, 1180, 0.359},
      {0.561, 0.316, 1223, 0.377},
      {0.587, 0.332, 1278, 0.396}},
     {{0.333, 0.083, 750, 0.208}, {0.395, 0.069, 978, 0.232}, {0.511, 0.067, 1332, 0.289}},
     {0.266, 0.063, 406, 0.144},
     mopedLimitsTo2018},
    {2013,
     {{0.408, 0.244, 820, 0.285},
      {0.491, 0.276, 1077, 0.33},
      {0.54, 0.303, 1182, 0.362},
      {0.565, 0.318, 1238, 0.38},
      {0.592, 0.335, 1282, 0.399}},
     {{0.336, 0.084, 756, 0.21}, {0.398, 0.07, 984, 0.234}, {0.515, 0.067, 1344, 0.291}},
     {0.268, 0.063, 410, 0.145},
     mopedLimitsTo2018},
    // Arrêté of 26 February 2015 (4 CV beyond 20,000 km: 0.332), unchanged for income 2015 to 2017.
    {2014,
     {{0.41, 0.245, 824, 0.286}, {0.493, 0.277, 1082, 0.332}, car5Cv2014, car6Cv2014, car7Cv2014},
     {motorcycles2014[0], motorcycles2014[1], motorcycles2014[2]},
     mopeds2014,
     mopedLimitsTo2018},
    // Income 2018 (DGFiP brochure): new rows for 3 CV and less and 4 CV only.
    {2018,
     {{0.451, 0.270, 906, 0.315}, {0.518, 0.291, 1136, 0.349}, car5Cv2014, car6Cv2014, car7Cv2014},
     {motorcycles2014[0], motorcycles2014[1], motorcycles2014[2]},
     mopeds2014,
     mopedLimitsTo2018},
    // Arrêté of 11 March 2019 (income 2019, kept for 2020).
    {2019,
     {{0.456, 0.273, 915, 0.318},
      {0.523, 0.294, 1147, 0.352},
      {0.548, 0.308, 1200, 0.368},
      {0.574, 0.323, 1256, 0.386},
      {0.601, 0.340, 1301, 0.405}},
     {{0.341, 0.085, 768, 0.213}, {0.404, 0.071, 999, 0.237}, {0.523, 0.068, 1365, 0.295}},
     {0.272, 0.064, 416, 0.147},
     mopedLimitsFrom2019},
    // Arrêté of 15 February 2021.
    {2021,
     {{0.502, 0.300, 1007, 0.350},
      {0.575, 0.323, 1262, 0.387},
      {0.603, 0.339, 1320, 0.405},
      {0.631, 0.355, 1382, 0.425},
      {0.661, 0.374, 1435, 0.446}},
     {{0.375, 0.094, 845, 0.234}, {0.444, 0.078, 1099, 0.261}, {0.575, 0.075, 1502, 0.325}},
     {0.299, 0.070, 458, 0.162},
     mopedLimitsFrom2019},
    // Arrêté of 1 February 2022, kept for income 2023 to 2025.
    {2022,
     {{0.529, 0.316, 1065, 0.370},
      {0.606, 0.340, 1330, 0.407},
      {0.636, 0.357, 1395, 0.427},
      {0.665, 0.374, 1457, 0.447},
      {0.697, 0.394, 1515, 0.470}},
     {{0.395, 0.099, 891, 0.248}, {0.468, 0.082, 1158, 0.275}, {0.606, 0.079, 1583, 0.343}},
     {0.315, 0.079, 711, 0.198},
     mopedLimitsFrom2019},
};

// The scale in force for an income year; none before the first.
const Scale* scaleOf(int annee) {
    const auto later = std::upper_bound(std::begin(scales), std::end(scales), annee,
                                        [](int year, const Scale& scale) { return year < scale.fromYear; });
    return later == std::begin(scales) ? nullptr : &*std::prev(later);
}

// A car or motorcycle power never chosen (0) counts as 5 CV, the 3 to 5 CV row for a motorcycle.
int carRow(int power) {
    if (power == 0) return 2;
    return std::max(power, 3) - 3;
}

int motorcycleRow(int power) {
    if (power == 0 || (power >= 3 && power <= 5)) return 1;
    return power <= 2 ? 0 : 2;
}

double allowance(const Bands& bands, const Limits& limits, double distance) {
    if (distance <= limits.first) return bands.rate1 * distance;
    if (distance <= limits.second) return bands.rate2 * distance + bands.fixed2;
    return bands.rate3 * distance;
}

} // namespace

double indemniteKilometriquePour(int annee, const Vehicule& vehicule, double distance) {
    const Scale* scale = scaleOf(annee);
    if (scale == nullptr) return 0;
    if (vehicule.type == moped) return allowance(scale->mopeds, scale->mopedLimits, distance);
    if (vehicule.puissance < 0 || vehicule.puissance > 7) return 0;
    if (vehicule.type == car) return allowance(scale->cars[carRow(vehicule.puissance)], carLimits, distance);
    if (vehicule.type == motorcycle)
        return allowance(scale->motorcycles[motorcycleRow(vehicule.puissance)], motorcycleLimits, distance);
    return 0;
}

Vehicule vehiculeDuProfil() {
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT u_vehicule_type, u_vehicule_puissance FROM utilisateur WHERE u_id = 1;"));
    if (!query.next()) return {};
    return {query.integer(0), query.integer(1)};
}

double indemniteKilometrique(int annee, double distance) {
    return indemniteKilometriquePour(annee, vehiculeDuProfil(), distance);
}
