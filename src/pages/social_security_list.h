#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The social-security periods list grilleSecuriteSociale: one row per period of the page's filter,
// 10 columns, the last (hidden) holding the period's id.

inline constexpr int socialSecurityListColumnCount = 10;

// Which periods the list shows.
struct FiltreSecuriteSociale {
    // Periods starting between these stored-date texts, both included; every date when unset.
    std::optional<std::pair<QString, QString>> debutEntre;
    // Only this category (ss_type_id) when set.
    std::optional<int> categorie;
    bool plusRecentesDabord = false;
};

// One period as the list shows it; dates are display texts, shown as stored when unreadable.
struct LignePeriodeSecuriteSociale {
    int type = 0;
    int rembourse = 0;
    int rembourseMutuelle = 0;
    QString libelleType;
    QString debut;
    QString fin;
    double totalIJ = 0;
    int ald = 0;
    QString note;
    int id = 0;
    bool operator==(const LignePeriodeSecuriteSociale&) const = default;
};

using CellulesPeriodeSecuriteSociale = std::array<QString, socialSecurityListColumnCount>;

// The picture name of a category (1 "ACCIDENT" … 7 "PHARMACIE"); empty for any other.
QString imageTypeSecuriteSociale(int type);
// The cell texts of one row; the work file's texts are escaped so that they show as typed.
CellulesPeriodeSecuriteSociale cellulesPeriodeSecuriteSociale(const LignePeriodeSecuriteSociale& ligne);

// The filter the page's controls and settings ask for: the period combo (0 "Tous", 1 "Période de
// référence", 2 "Année en cours" from the program's clock, 3 "Période définie"), the category box and
// combo, and SECURITE SOCIALE/ClassementGrillePrestations ("DESC" lists the newest first).
FiltreSecuriteSociale filtreSecuriteSocialeDeLaPage();
// Reads the periods of the filter from the open work file, by start date.
std::vector<LignePeriodeSecuriteSociale> litPeriodesSecuriteSociale(const FiltreSecuriteSociale& filtre);

// Lays grilleSecuriteSociale out again and fills it for the page's filter; with no work file open the
// list is only titled and emptied.
void rempliGrilleSecuriteSociale();
