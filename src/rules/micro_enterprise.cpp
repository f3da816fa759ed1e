/*
 * Works out a micro-enterprise's contributions from its turnover. The social rates come from a
 * table searched by year and month, raised by a fixed share when the flat-rate tax option is
 * taken; the training rate comes from the professional category, and the chamber fee from the
 * activity and the Alsace or Moselle flags. The pure routines take everything as arguments. The
 * globals hold one set of inputs, written by ecritEntreesAutoEntrepreneur; the calcule routines
 * read them and store the rates back, and calculeChargesAutoEntrepreneur runs the three rate
 * routines before summing.
 */
#include "rules/micro_enterprise.h"

#include <algorithm>
#include <iterator>
#include <utility>

int aeAnnee = 0;
int aeMois = 0;
int aeCategoriePro = 0;
int aeActivite = 0;
bool aePrelevementLiberatoire = false;
bool aeAlsace = false;
bool aeMoselle = false;
double aeCAVentes = 0;
double aeCABIC = 0;
double aeCABNC = 0;
// Overwritten on every call of calculeChargesAutoEntrepreneur, so a rate written here directly
// does not reach its result.
double aeTauxVentes = 0;
double aeTauxBIC = 0;
double aeTauxBNC = 0;
double aeTauxFormation = 0;
double aeTauxChambre = 0;

namespace {

// Rows must stay in ascending (year, month) order, because tauxSociauxAutoEntrepreneur finds the
// row in force by binary search.
struct SocialRatesFrom {
    int year;
    int month;
    double ventes;
    double bic;
    double bnc;
};

// Sales / BIC services / BNC. A row applies from the first day of its month until the next row's; the
// first also covers everything earlier, the last everything later.
// clang-format off
constexpr SocialRatesFrom socialRates[] = {
    {2012, 1, 12.0, 21.3, 21.3},
    {2013, 1, 14.0, 24.6, 24.6},
    {2014, 1, 14.1, 24.6, 24.6},
    {2015, 1, 13.3, 22.9, 22.9},
    {2016, 1, 13.4, 23.1, 23.1},
    {2017, 1, 13.1, 22.7, 22.7},  // the one publication found for 2017
    {2018, 1, 12.8, 22.0, 22.0},  // décret 2022-1529
    {2022, 10, 12.3, 21.2, 21.1}, // décret 2022-1529
    {2024, 7, 12.3, 21.2, 23.1},  // Bpifrance Création, 2024
    {2025, 1, 12.3, 21.2, 24.6},  // Bpifrance Création, 2025
    {2026, 1, 12.3, 21.2, 25.6},  // décret 2025-943
};
// clang-format on

// The flat-rate income-tax option's share of each social rate.
constexpr double optionVentes = 1.0;
constexpr double optionBIC = 1.7;
constexpr double optionBNC = 2.2;

// Row activite - 1 of chamberRates; Alsace and Moselle differ from the plain rate only for
// activities 2 and 4.
struct ChamberRates {
    double plain;
    double alsace;
    double moselle;
};

// By activity 1 to 5.
constexpr ChamberRates chamberRates[] = {
    {0.044, 0.044, 0.044}, {0.48, 0.65, 0.83},    {0.015, 0.015, 0.015},
    {0.22, 0.29, 0.37},    {0.007, 0.007, 0.007},
};

} // namespace

AutoEntrepreneurRates tauxSociauxAutoEntrepreneur(int annee, int mois, bool prelevementLiberatoire) {
    // Clamping turns 0 into January and 13 or more into December before the search.
    const int month = std::clamp(mois, 1, 12);
    // upper_bound yields the first row strictly after (annee, month), and the row before it is in
    // force. For June 2024 that is the October 2022 row, so BNC is 21.1, or 23.3 with the option.
    const auto later =
        std::upper_bound(std::begin(socialRates), std::end(socialRates), std::pair{annee, month},
                         [](const std::pair<int, int>& at, const SocialRatesFrom& row) {
                             return at < std::pair{row.year, row.month};
                         });
    // The first row is taken here only when the date is before January 2012.
    const SocialRatesFrom& row = later == std::begin(socialRates) ? socialRates[0] : *std::prev(later);
    AutoEntrepreneurRates rates{row.ventes, row.bic, row.bnc};
    if (prelevementLiberatoire) {
        rates.ventes += optionVentes;
        rates.bic += optionBIC;
        rates.bnc += optionBNC;
    }
    return rates;
}

double tauxFormationAutoEntrepreneur(int categoriePro, bool alsace) {
    switch (categoriePro) {
    case 1:
        return 0.1;
    case 2:
        return alsace ? 0.17 : 0.3;
    case 3:
        return 0.2;
    default:
        return 0;
    }
}

double tauxChambreAutoEntrepreneur(int activite, bool alsace, bool moselle) {
    // Guards the index into chamberRates; activity 0 gives no fee.
    if (activite < 1 || activite > static_cast<int>(std::size(chamberRates))) return 0;
    const ChamberRates& rates = chamberRates[activite - 1];
    // Tested first, so a profile with both flags set gets the Moselle rate.
    if (moselle) return rates.moselle;
    return alsace ? rates.alsace : rates.plain;
}

double chargesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs, const AutoEntrepreneurRates& rates) {
    // All rates are percentages. Sales of 1000 at 12.3, with training 0.1 and chamber 0.015, give
    // 123 + 1 + 0.15 = 124.15.
    const double total = inputs.caVentes + inputs.caBIC + inputs.caBNC;
    const double social = inputs.caVentes * rates.ventes / 100 + inputs.caBIC * rates.bic / 100 +
                          inputs.caBNC * rates.bnc / 100;
    return social + total * rates.formation / 100 + total * rates.chambre / 100;
}

void ecritEntreesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs) {
    aeAnnee = inputs.annee;
    aeMois = inputs.mois;
    aeCategoriePro = inputs.categoriePro;
    aeActivite = inputs.activite;
    aePrelevementLiberatoire = inputs.prelevementLiberatoire;
    aeAlsace = inputs.alsace;
    aeMoselle = inputs.moselle;
    aeCAVentes = inputs.caVentes;
    aeCABIC = inputs.caBIC;
    aeCABNC = inputs.caBNC;
}

void calculeTauxSociauxAutoEntrepreneur() {
    const AutoEntrepreneurRates rates =
        tauxSociauxAutoEntrepreneur(aeAnnee, aeMois, aePrelevementLiberatoire);
    aeTauxVentes = rates.ventes;
    aeTauxBIC = rates.bic;
    aeTauxBNC = rates.bnc;
}

void calculeTauxFormationAutoEntrepreneur() {
    aeTauxFormation = tauxFormationAutoEntrepreneur(aeCategoriePro, aeAlsace);
}

void calculeTauxChambreAutoEntrepreneur() {
    aeTauxChambre = tauxChambreAutoEntrepreneur(aeActivite, aeAlsace, aeMoselle);
}

double calculeChargesAutoEntrepreneur() {
    calculeTauxSociauxAutoEntrepreneur();
    calculeTauxFormationAutoEntrepreneur();
    calculeTauxChambreAutoEntrepreneur();
    const AutoEntrepreneurInputs inputs{
        aeAnnee,  aeMois,    aeCategoriePro, aeActivite, aePrelevementLiberatoire,
        aeAlsace, aeMoselle, aeCAVentes,     aeCABIC,    aeCABNC};
    const AutoEntrepreneurRates rates{aeTauxVentes, aeTauxBIC, aeTauxBNC, aeTauxFormation, aeTauxChambre};
    return chargesAutoEntrepreneur(inputs, rates);
}
