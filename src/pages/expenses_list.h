#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The expenses page's list listeFrais and its totals (advSGFraisCumuls, advSGFraisCumulsEmployeurs,
// advSGKmCumuls, pnlFraisTotal and the two pies). Category 1 is mileage: its amounts are kilometres.

inline constexpr int categorieKilometrage = 1;

// Which expenses the list and the category totals show.
struct FiltreFrais {
    // Expenses dated between these stored-date texts, both included; every date when unset.
    std::optional<std::pair<QString, QString>> dateEntre;
    // Only this category when set (the list only: the totals keep every category).
    std::optional<int> categorie;
    // Only the expenses no contract links.
    bool nonAssocies = false;
    bool plusRecentesDabord = false;
};

// One row of the list: an expense linked to several contracts comes once per link.
struct LigneFrais {
    int id = 0;
    int categorie = 0;
    QString libelle;
    double montant = 0;
    QString date;
    QString details;
    bool fichierJoint = false;
    bool rembourse = false;
    bool operator==(const LigneFrais&) const = default;
};

struct CumulCategorie {
    int categorie = 0;
    QString libelle;
    double montant = 0;
    bool operator==(const CumulCategorie&) const = default;
};

struct CumulEmployeur {
    QString raisonSociale;
    double kilometres = 0;
    double depenses = 0;
    bool operator==(const CumulEmployeur&) const = default;
};

// How the totals grids are sorted (FRAIS/Cumuls_* settings).
struct TriCumulsFrais {
    bool categoriesParLibelle = true;
    bool categoriesDecroissantes = false;
    // 0 the employer's name, 1 the kilometres, 2 the expenses.
    int colonneEmployeurs = 0;
    bool employeursDecroissants = false;
};

struct CumulsFrais {
    // Every expense in euros of the file, whatever the period.
    double totalEuros = 0;
    std::vector<CumulCategorie> categories;
    // Expenses linked to contracts, all dates, per employer.
    std::vector<CumulEmployeur> employeurs;
    // Mileage of the period.
    std::optional<CumulCategorie> kilometres;
};

// The filter the page's controls and settings ask for: cbFraisPeriode (0 "Tous", 1 "Période de
// référence", 2 "Année en cours" from the program's clock, 3 the two pickers), cbFraisTous with
// FRAIS/Catégorie, cbFraisNonAssocies and FRAIS/ClassementGrilleFrais.
FiltreFrais filtreFraisDeLaPage();
// The expenses of the filter from the open work file, by date.
std::vector<LigneFrais> litListeFrais(const FiltreFrais& filtre);
// The totals of the open work file; only the period of the filter counts.
CumulsFrais calculeCumulsFrais(const FiltreFrais& filtre, const TriCumulsFrais& tri);

// The text of the amount column: kilometres for mileage, euros otherwise.
QString texteMontantFrais(int categorie, double montant);

// Lays listeFrais out again and fills it for the page's filter.
void rempliListeFrais();
// Fills the totals, the total panel and the pies; `cle` "type" sorts the category totals by label,
// anything else by amount. Does nothing without a work file.
void rempliCumulsFrais(const QString& cle);
// rempliCumulsFrais in the category order the user chose last (FRAIS/Cumuls_Col 0 sorts by label).
void refillExpenseTotals();
