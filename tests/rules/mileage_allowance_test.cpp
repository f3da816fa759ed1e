/*
 * Tests the mileage allowance computed from an income year, a vehicle kind and power, and a
 * distance. indemniteKilometriquePour takes the vehicle directly, and expectAllowances checks a
 * list of cases against it. The cases cover band edges, the scale chosen for each year, and cases
 * where no scale applies and the result is 0. The fixture test checks indemniteKilometrique, which
 * reads the vehicle from the user row in the database.
 */
#include "rules/mileage_allowance.h"

#include "support/rules_fixture.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// These are the kind codes stored in Vehicule.type. The kinds 0 and 4 used below have no scale.
constexpr int car = 1, motorcycle = 2, moped = 3;

struct Trip {
    int year;
    Vehicule vehicle;
    double distance;
    double allowance;
};

void expectAllowances(std::initializer_list<Trip> trips) {
    for (const Trip& c : trips)
        EXPECT_NEAR(indemniteKilometriquePour(c.year, c.vehicle, c.distance), c.allowance, 1e-9)
            << c.year << " kind " << c.vehicle.type << " power " << c.vehicle.puissance << " " << c.distance
            << " km";
}

// Just above a band edge, the amount can be lower than at the edge itself: car power 5 in 2014
// gives 2715 at 5000 km but 2713.1525 at 5000.5 km. The result is 0 for 2011, for kinds 0 and 4,
// for car power 8 and for motorcycle power -1.
TEST(MileageAllowance, EachBandOfEachKind) {
    expectAllowances({
        {2014, {car, 5}, 5000, 2715},
        {2014, {car, 5}, 5000.5, 2713.1525},
        {2014, {car, 5}, 20000, 7288},
        {2014, {car, 5}, 20001, 7280.364},
        {2011, {car, 5}, 5000, 0},
        {2012, {car, 5}, 5000, 2680},
        {2013, {car, 5}, 5000, 2700},
        {2015, {car, 5}, 5000, 2715},
        {2016, {car, 5}, 5000, 2715}, // 2014's scale, no longer 0
        {2017, {car, 5}, 5000, 2715},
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
    });
}

// The published amounts, and each scale at its year of effect and the year before.
TEST(MileageAllowance, PublishedScalesByIncomeYear) {
    expectAllowances({
        {2014, {car, 6}, 4000, 2272},
        {2014, {car, 5}, 6000, 3018},
        {2014, {car, 7}, 22000, 8822},
        {2018, {car, 3}, 6000, 2526},
        {2020, {car, 4}, 4000, 2092},
        {2023, {car, 5}, 7000, 3894},
        {2023, {car, 7}, 6000, 3879},
        {2023, {motorcycle, 4}, 4500, 1527},
        // 4 CV beyond 20,000 km: 0.332 × d, as the 2015 arrêté reads.
        {2014, {car, 4}, 25000, 8300},
        {2015, {car, 4}, 25000, 8300},
        {2013, {car, 4}, 25000, 8250},
        // 2018 changed the small cars only.
        {2017, {car, 1}, 1000, 410},
        {2018, {car, 1}, 1000, 451},
        {2018, {car, 6}, 1000, 568},
        {2018, {motorcycle, 2}, 1000, 338},
        {2019, {car, 6}, 1000, 574},
        {2020, {car, 0}, 30000, 11040},
        {2021, {car, 7}, 10000, 5175},
        {2021, {motorcycle, 6}, 7000, 2275},
        {2022, {car, 2}, 1000, 529},
        {2025, {motorcycle, 1}, 3000, 1185},
        {2026, {car, 5}, 5000, 3180}, // the newest scale until the next is published
        // The moped bands move from 2,000 / 5,000 km to 3,000 / 6,000 km in 2019.
        {2018, {moped, 0}, 3000, 601},
        {2019, {moped, 0}, 3000, 816},
        {2019, {moped, 0}, 3000.5, 608.032},
        {2019, {moped, 0}, 6001, 882.147},
        {2021, {moped, 0}, 2000, 598},
        {2024, {moped, 0}, 4000, 1027},
        {2024, {moped, 0}, 7000, 1386},
    });
}

using MileageAllowanceProfile = RulesFixture;

// The profile's vehicle, type 2 with power 2, is the same as motorcycle 2 above, so 2012 at 3500
// km must again give 1040.5. With no utilisateur row left, there is no vehicle and the allowance
// is 0.
TEST_F(MileageAllowanceProfile, TakesTheProfilesVehicle) {
    sql("UPDATE utilisateur SET u_vehicule_type = 2, u_vehicule_puissance = 2;");
    EXPECT_NEAR(indemniteKilometrique(2012, 3500), 1040.5, 1e-9);
    sql("DELETE FROM utilisateur;");
    EXPECT_EQ(indemniteKilometrique(2012, 3500), 0);
}

} // namespace
