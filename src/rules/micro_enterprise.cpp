#include "rules/micro_enterprise.h"

#include <algorithm>
#include <iterator>

int aeAnnee = 0;
int aeCategoriePro = 0;
int aeActivite = 0;
bool aePrelevementLiberatoire = false;
bool aeAlsace = false;
bool aeMoselle = false;
double aeCAVentes = 0;
double aeCABIC = 0;
double aeCABNC = 0;
double aeTauxVentes = 0;
double aeTauxBIC = 0;
double aeTauxBNC = 0;
double aeTauxFormation = 0;
double aeTauxChambre = 0;

namespace {

struct SocialRatesFrom {
    int firstYear;
    double ventes;
    double bic;
    double bnc;
};

// A row applies from its year until the next row's; the first also covers every earlier year.
constexpr SocialRatesFrom socialRates[] = {
    {2012, 12.0, 21.3, 21.3}, {2013, 14.0, 24.6, 24.6}, {2014, 14.1, 24.6, 24.6},
    {2015, 13.3, 22.9, 22.9}, {2016, 13.4, 23.1, 23.1},
};

// The flat-rate income-tax option's share of each social rate.
constexpr double optionVentes = 1.0;
constexpr double optionBIC = 1.7;
constexpr double optionBNC = 2.2;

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

AutoEntrepreneurRates tauxSociauxAutoEntrepreneur(int annee, bool prelevementLiberatoire) {
    const auto later =
        std::upper_bound(std::begin(socialRates), std::end(socialRates), annee,
                         [](int year, const SocialRatesFrom& row) { return year < row.firstYear; });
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
    if (activite < 1 || activite > static_cast<int>(std::size(chamberRates))) return 0;
    const ChamberRates& rates = chamberRates[activite - 1];
    if (moselle) return rates.moselle;
    return alsace ? rates.alsace : rates.plain;
}

double chargesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs, const AutoEntrepreneurRates& rates) {
    const double total = inputs.caVentes + inputs.caBIC + inputs.caBNC;
    const double social = inputs.caVentes * rates.ventes / 100 + inputs.caBIC * rates.bic / 100 +
                          inputs.caBNC * rates.bnc / 100;
    return social + total * rates.formation / 100 + total * rates.chambre / 100;
}

void ecritEntreesAutoEntrepreneur(const AutoEntrepreneurInputs& inputs) {
    aeAnnee = inputs.annee;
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
    const AutoEntrepreneurRates rates = tauxSociauxAutoEntrepreneur(aeAnnee, aePrelevementLiberatoire);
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
    const AutoEntrepreneurInputs inputs{aeAnnee,  aeCategoriePro, aeActivite, aePrelevementLiberatoire,
                                        aeAlsace, aeMoselle,      aeCAVentes, aeCABIC,
                                        aeCABNC};
    const AutoEntrepreneurRates rates{aeTauxVentes, aeTauxBIC, aeTauxBNC, aeTauxFormation, aeTauxChambre};
    return chargesAutoEntrepreneur(inputs, rates);
}
