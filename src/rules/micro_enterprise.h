#pragma once

// Contributions of a micro-enterprise: a social rate by kind of turnover, year and flat-rate tax
// option, a training rate by professional category and a chamber fee by activity, with the local
// rates of Alsace and Moselle. Rates are percentages of turnover.

// What the contributions are computed from.
struct AutoEntrepreneurInputs {
    int annee = 0;
    int mois = 0;         // month of annee whose rates apply, 1 to 12; 0 counts as January
    int categoriePro = 0; // 1 "Commerçant", 2 "Artisan", 3 "Profession libérale"
    int activite = 0;     // 1 to 5, the ids of autoentrepreneuractivites
    bool prelevementLiberatoire = false;
    bool alsace = false;
    bool moselle = false;
    double caVentes = 0;
    double caBIC = 0;
    double caBNC = 0;
};

struct AutoEntrepreneurRates {
    double ventes = 0;
    double bic = 0;
    double bnc = 0;
    double formation = 0;
    double chambre = 0;
};

// The social rates (sales, BIC, BNC) in force in the month of the year (0 counts as January, the rates
// changed on 1 October 2022 and 1 July 2024), the flat-rate option's share added when taken. Months
// before the table's first row take its first row, months after its last its last.
AutoEntrepreneurRates tauxSociauxAutoEntrepreneur(int annee, int mois, bool prelevementLiberatoire);
// The training rate of the category; 0 for a category outside 1 to 3.
double tauxFormationAutoEntrepreneur(int categoriePro, bool alsace);
// The chamber fee of the activity, the Moselle rate winning over the Alsace one; 0 for an activity
// outside 1 to 5.
double tauxChambreAutoEntrepreneur(int activite, bool alsace, bool moselle);
// The contributions in euros, not rounded: each turnover at its social rate, plus the training and
// chamber rates on the total turnover.
double chargesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs, const AutoEntrepreneurRates& rates);

// The module's state: inputs set by the callers before each computation, rates written by it. All
// start at 0.
extern int aeAnnee;
extern int aeMois;
extern int aeCategoriePro;
extern int aeActivite;
extern bool aePrelevementLiberatoire;
extern bool aeAlsace;
extern bool aeMoselle;
extern double aeCAVentes;
extern double aeCABIC;
extern double aeCABNC;
extern double aeTauxVentes;
extern double aeTauxBIC;
extern double aeTauxBNC;
extern double aeTauxFormation;
extern double aeTauxChambre;

// Sets the module's inputs at once.
void ecritEntreesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs);
// Set the module's rates from its inputs.
void calculeTauxSociauxAutoEntrepreneur();
void calculeTauxFormationAutoEntrepreneur();
void calculeTauxChambreAutoEntrepreneur();
// Runs the three rate routines, then gives the contributions of the module's inputs, not rounded.
double calculeChargesAutoEntrepreneur();
