#pragma once

// The official mileage-allowance scales: the allowance for a year's distance travelled for work with
// the person's vehicle.

// The vehicle of the profile (u_vehicule_type, u_vehicule_puissance).
struct Vehicule {
    int type = 0;      // 1 car, 2 motorcycle, 3 moped
    int puissance = 0; // fiscal horsepower 1 to 7 (7 for "7 CV et +"), 0 when never chosen
};

// The income year of the first scale the program knows.
constexpr int premiereAnneeBaremeKilometrique = 2012;

// The allowance in euros, not rounded, for `distance` km travelled in the income year `annee` with the
// vehicle. A power never chosen counts as 5 CV for a car and as the 3 to 5 CV row for a motorcycle. A
// year after the newest scale takes the newest. 0 for a year before the first scale, a vehicle kind other
// than 1 to 3, or a car or motorcycle power outside 0 to 7. The profile does not say whether a vehicle is
// electric, so the electric vehicles' increase is never applied.
double indemniteKilometriquePour(int annee, const Vehicule& vehicule, double distance);

// The vehicle of the open work file's profile; kind and power 0 when there is no profile row.
Vehicule vehiculeDuProfil();

// The allowance for the profile's vehicle. The caller checks that a work file is open.
double indemniteKilometrique(int annee, double distance);
