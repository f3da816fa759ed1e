#include "rules/mileage_allowance.h"

#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double precision = 1e-9;
constexpr int car = 1, motorcycle = 2, moped = 3;

TEST(MileageAllowance, EachBandOfEachKind) {
    const struct {
        int year;
        Vehicule vehicle;
        double distance;
        double allowance;
    } cases[] = {
        {2014, {car, 5}, 5000, 2715},
        {2014, {car, 5}, 5000.5, 2713.1525},
        {2014, {car, 5}, 20000, 7288},
        {2014, {car, 5}, 20001, 7280.364},
        {2011, {car, 5}, 5000, 0},
        {2012, {car, 5}, 5000, 2680},
        {2013, {car, 5}, 5000, 2700},
        {2015, {car, 5}, 5000, 2715},
        {2016, {car, 5}, 5000, 0},
        {2013, {car, 0}, 10000, 4212},
        {2013, {car, 2}, 1000, 408},
        {2012, {car, 7}, 30000, 11880},
        {2014, {car, 6}, 4000, 2272},
        {2012, {motorcycle, 2}, 3000, 999},
        {2012, {motorcycle, 2}, 3500, 1040.5},
        {2013, {motorcycle, 0}, 7000, 1638},
        {2014, {motorcycle, 7}, 4000, 1619},
        {2014, {moped, 0}, 2000, 538},
        {2014, {moped, 0}, 2000.5, 538.0315},
        {2012, {moped, 9}, 6000, 864},
        {2014, {0, 5}, 5000, 0},
        {2014, {4, 5}, 5000, 0},
        {2014, {car, 8}, 5000, 0},
        {2014, {motorcycle, -1}, 5000, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(indemniteKilometriquePour(c.year, c.vehicle, c.distance), c.allowance, precision)
            << c.year << " kind " << c.vehicle.type << " power " << c.vehicle.puissance << " " << c.distance
            << " km";
}

using MileageAllowanceProfile = RulesFixture;

TEST_F(MileageAllowanceProfile, TakesTheProfilesVehicle) {
    sql("UPDATE utilisateur SET u_vehicule_type = 2, u_vehicule_puissance = 2;");
    EXPECT_NEAR(indemniteKilometrique(2012, 3500), 1040.5, precision);
    sql("DELETE FROM utilisateur;");
    EXPECT_EQ(indemniteKilometrique(2012, 3500), 0);
}

} // namespace
