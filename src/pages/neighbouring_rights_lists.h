#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Grid;

// The neighbouring-rights page's lists: the payments list grilleDroitsVoisins with its bar chart
// Series3, the totals per collecting society grilleDVCumuls with the total panel pnlDVTotal, and the
// categories list of the categories window. Data rows are read apart from the grid writes.

// Which payments the list shows: those of one society (DROITS VOISINS/OrganismesTri while
// cbDVOrganismesTous is ticked) or all, by date (ClassementGrilleVersements).
struct FiltreDroitsVoisins {
    std::optional<int> organisme;
    bool plusRecentsDabord = false;
};

// One payment as the list shows it.
struct LigneDroitVoisin {
    int id = 0;
    // Display date "dd/MM/yyyy".
    QString date;
    QString organisme;
    double montant = 0;
    QString categorie;
    QString details;
    bool operator==(const LigneDroitVoisin&) const = default;
};

// One collecting society and the sum of all its payments (0 without any).
struct CumulOrganisme {
    int id = 0;
    QString nom;
    double montant = 0;
    bool operator==(const CumulOrganisme&) const = default;
};

struct CategorieDroitsVoisins {
    int id = 0;
    QString libelle;
    bool operator==(const CategorieDroitsVoisins&) const = default;
};

// Columns of the payments list; column 5 holds the payment id.
inline constexpr int droitsVoisinsIdColumn = 5;

// The filter the page's box and settings ask for.
FiltreDroitsVoisins filtreDroitsVoisinsDeLaPage();
// The payments of the open work file for the filter, by date; none without a work file.
std::vector<LigneDroitVoisin> litListeDroitsVoisins(const FiltreDroitsVoisins& filtre);
// Every society of the open work file in id order with its total; none without a work file.
std::vector<CumulOrganisme> litCumulsDroitsVoisins();
// The categories by label; none without a work file.
std::vector<CategorieDroitsVoisins> litCategoriesDroitsVoisins();
// Writes the six cells of a list row (markup escaped, the amount in euros, the id last).
void ecritLigneDroitVoisin(Grid& grid, int row, const LigneDroitVoisin& ligne);

// Empties and titles the payments list, the categories list and the totals.
void prepareGrillesDroitsVoisins();
// Fills the payments list and the chart (one bar per payment, labelled with its society).
void rempliGrilleDroitsVoisins();
// Fills the totals, one row per society in id order, whatever the filter, and the total panel; empties
// both without a work file.
void rempliGrilleDVCumuls();
// Fills the categories window's list (and the payments list and totals on the way).
void rempliGrilleDVCategories();
