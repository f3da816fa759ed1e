#include "rules/mileage_allowance.h"

#include "mainwindow/main_window.h"
#include "platform/sqlite.h"

#include <algorithm>
#include <iterator>

namespace {

enum Kind { car = 1, motorcycle = 2, moped = 3 };

// One line of a scale: for the years firstYear to lastYear and the powers minPower to maxPower of one
// kind of vehicle, d up to limit1 gives rate1 x d, up to limit2 gives rate2 x d + fixed2, beyond
// limit2 rate3 x d. A power never chosen (0) is looked up as defaultPower.
struct ScaleLine {
    int firstYear;
    int lastYear;
    int kind;
    int minPower;
    int maxPower;
    double limit1;
    double limit2;
    double rate1;
    double rate2;
    double fixed2;
    double rate3;
};

constexpr double carLimit1 = 5000, carLimit2 = 20000;
constexpr double motoLimit1 = 3000, motoLimit2 = 6000;
constexpr double mopedLimit1 = 2000, mopedLimit2 = 5000;

constexpr ScaleLine scales[] = {
    {2012, 2012, car, 1, 3, carLimit1, carLimit2, 0.405, 0.242, 818, 0.283},
    {2012, 2012, car, 4, 4, carLimit1, carLimit2, 0.487, 0.274, 1063, 0.327},
    {2012, 2012, car, 5, 5, carLimit1, carLimit2, 0.536, 0.3, 1180, 0.359},
    {2012, 2012, car, 6, 6, carLimit1, carLimit2, 0.561, 0.316, 1223, 0.377},
    {2012, 2012, car, 7, 7, carLimit1, carLimit2, 0.587, 0.332, 1278, 0.396},
    {2012, 2012, motorcycle, 1, 2, motoLimit1, motoLimit2, 0.333, 0.083, 750, 0.208},
    {2012, 2012, motorcycle, 3, 5, motoLimit1, motoLimit2, 0.395, 0.069, 978, 0.232},
    {2012, 2012, motorcycle, 6, 7, motoLimit1, motoLimit2, 0.511, 0.067, 1332, 0.289},
    {2012, 2012, moped, 0, 0, mopedLimit1, mopedLimit2, 0.266, 0.063, 406, 0.144},

    {2013, 2013, car, 1, 3, carLimit1, carLimit2, 0.408, 0.244, 820, 0.285},
    {2013, 2013, car, 4, 4, carLimit1, carLimit2, 0.491, 0.276, 1077, 0.33},
    {2013, 2013, car, 5, 5, carLimit1, carLimit2, 0.54, 0.303, 1182, 0.362},
    {2013, 2013, car, 6, 6, carLimit1, carLimit2, 0.565, 0.318, 1238, 0.38},
    {2013, 2013, car, 7, 7, carLimit1, carLimit2, 0.592, 0.335, 1282, 0.399},
    {2013, 2013, motorcycle, 1, 2, motoLimit1, motoLimit2, 0.336, 0.084, 756, 0.21},
    {2013, 2013, motorcycle, 3, 5, motoLimit1, motoLimit2, 0.398, 0.07, 984, 0.234},
    {2013, 2013, motorcycle, 6, 7, motoLimit1, motoLimit2, 0.515, 0.067, 1344, 0.291},
    {2013, 2013, moped, 0, 0, mopedLimit1, mopedLimit2, 0.268, 0.063, 410, 0.145},

    {2014, 2015, car, 1, 3, carLimit1, carLimit2, 0.41, 0.245, 824, 0.286},
    {2014, 2015, car, 4, 4, carLimit1, carLimit2, 0.493, 0.277, 1082, 0.333},
    {2014, 2015, car, 5, 5, carLimit1, carLimit2, 0.543, 0.305, 1188, 0.364},
    {2014, 2015, car, 6, 6, carLimit1, carLimit2, 0.568, 0.32, 1244, 0.382},
    {2014, 2015, car, 7, 7, carLimit1, carLimit2, 0.595, 0.337, 1288, 0.401},
    {2014, 2015, motorcycle, 1, 2, motoLimit1, motoLimit2, 0.338, 0.084, 760, 0.211},
    {2014, 2015, motorcycle, 3, 5, motoLimit1, motoLimit2, 0.4, 0.07, 989, 0.235},
    {2014, 2015, motorcycle, 6, 7, motoLimit1, motoLimit2, 0.518, 0.067, 1351, 0.292},
    {2014, 2015, moped, 0, 0, mopedLimit1, mopedLimit2, 0.269, 0.063, 412, 0.146},
};

// The power a scale line is looked up with: mopeds have none; a car or motorcycle whose power was
// never chosen counts as 5 CV (the 3 to 5 CV row for a motorcycle).
int scalePower(const Vehicule& vehicule) {
    if (vehicule.type == moped) return 0;
    return vehicule.puissance == 0 ? 5 : vehicule.puissance;
}

} // namespace

double indemniteKilometriquePour(int annee, const Vehicule& vehicule, double distance) {
    if (vehicule.type != moped && (vehicule.puissance < 0 || vehicule.puissance > 7)) return 0;
    const int power = scalePower(vehicule);
    const auto line = std::find_if(std::begin(scales), std::end(scales), [&](const ScaleLine& candidate) {
        return annee >= candidate.firstYear && annee <= candidate.lastYear &&
               candidate.kind == vehicule.type && power >= candidate.minPower && power <= candidate.maxPower;
    });
    if (line == std::end(scales)) return 0;
    if (distance <= line->limit1) return line->rate1 * distance;
    if (distance <= line->limit2) return line->rate2 * distance + line->fixed2;
    return line->rate3 * distance;
}

Vehicule vehiculeDuProfil() {
    SqlStatement query(
        Form1->DB,
        QStringLiteral("SELECT u_vehicule_type, u_vehicule_puissance FROM utilisateur WHERE u_id = 1;"));
    if (!query.next()) return {};
    return {query.integer(0), query.integer(1)};
}

double indemniteKilometrique(int annee, double distance) {
    return indemniteKilometriquePour(annee, vehiculeDuProfil(), distance);
}
