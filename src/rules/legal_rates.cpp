#include "rules/legal_rates.h"

#include <span>

namespace {

struct DatedValue {
    int year;
    int month;
    int day;
    double value;
};

// The first row of each table has no date of its own: it covers everything before the second row.
constexpr int startOfTable = 0;

constexpr DatedValue smicHoraire[] = {
    {startOfTable, 0, 0, 7.61},
    {2005, 7, 1, 8.03},
    {2006, 7, 1, 8.27},
    {2007, 7, 1, 8.44},
    {2008, 5, 1, 8.63},
    {2008, 7, 1, 8.71},
    {2009, 7, 1, 8.82},
    {2010, 1, 1, 8.86},
    {2011, 1, 1, 9.00},
    {2011, 12, 1, 9.19},
    {2012, 1, 1, 9.22},
    {2012, 7, 1, 9.40},
    {2013, 1, 1, 9.43},
    {2014, 1, 1, 9.53},
    {2015, 1, 1, 9.61},
    {2016, 1, 1, 9.67},
    {2017, 1, 1, 9.76},
    {2018, 1, 1, 9.88},
    {2019, 1, 1, 10.03},
    {2020, 1, 1, 10.15},
    // Yearly decrees and décret 2024-951 (no change on 1 Jan 2025).
    {2021, 1, 1, 10.25},
    {2021, 10, 1, 10.48},
    {2022, 1, 1, 10.57},
    {2022, 5, 1, 10.85},
    {2022, 8, 1, 11.07},
    {2023, 1, 1, 11.27},
    {2023, 5, 1, 11.52},
    {2024, 1, 1, 11.65},
    {2024, 11, 1, 11.88},
    {2026, 1, 1, 12.02},
};

// From 2013 on: the hourly minimum wage × 35 / 7, rounded up to the euro (Unédic, "Retenues sociales
// sur les allocations"); 48 from 2013, 51 in 2019-2020 and 60 from November 2024 as published.
constexpr DatedValue seuilCsgCrds[] = {
    {startOfTable, 0, 0, 42}, {2007, 7, 1, 43},  {2008, 7, 1, 44}, {2009, 7, 1, 45}, {2012, 1, 1, 47},
    {2013, 1, 1, 48},         {2015, 1, 1, 49},  {2018, 1, 1, 50}, {2019, 1, 1, 51}, {2021, 1, 1, 52},
    {2021, 10, 1, 53},        {2022, 5, 1, 55},  {2022, 8, 1, 56}, {2023, 1, 1, 57}, {2023, 5, 1, 58},
    {2024, 1, 1, 59},         {2024, 11, 1, 60}, {2026, 1, 1, 61},
};

constexpr DatedValue tauxAlsaceMoselle[] = {
    {startOfTable, 0, 0, 1.8},
    {2012, 1, 1, 1.5},
    {2022, 4, 1, 1.3}, // published from 1 April 2022, kept in 2024 and 2025
};

constexpr DatedValue plafondAllocationJournaliere[] = {
    {startOfTable, 0, 0, 121.33},
    {2009, 1, 1, 129.34},
    {2010, 1, 1, 130.51},
    {2011, 1, 1, 133.27},
    {2012, 7, 1, 137.12},
    {2013, 7, 1, 139.61},
    {2014, 7, 1, 141.55},
    // From 2015: the monthly social-security ceiling × 0.95 / 21 to the cent, as every published value
    // is (174.80 from 2024, France Travail).
    {2015, 1, 1, 143.40},
    {2016, 1, 1, 145.58},
    {2017, 1, 1, 147.88},
    {2018, 1, 1, 149.78},
    {2019, 1, 1, 152.77},
    {2020, 1, 1, 155.08},
    {2023, 1, 1, 165.84},
    {2024, 1, 1, 174.80},
    {2025, 1, 1, 177.56},
    {2026, 1, 1, 181.18},
};

// Yearly decrees on the social-security ceiling (no ceiling before 2014 in the rules).
constexpr DatedValue plafondMensuelSecuriteSocialeAnnuel[] = {
    {startOfTable, 0, 0, 0}, {2014, 1, 1, 3129}, {2015, 1, 1, 3170}, {2016, 1, 1, 3218},
    {2017, 1, 1, 3269},      {2018, 1, 1, 3311}, {2019, 1, 1, 3377}, {2020, 1, 1, 3428},
    {2023, 1, 1, 3666},      {2024, 1, 1, 3864}, {2025, 1, 1, 3925}, {2026, 1, 1, 4005},
};

double valueInForce(std::span<const DatedValue> table, const QDate& date) {
    double value = table.front().value;
    if (!date.isValid()) return value;
    for (const DatedValue& row : table.subspan(1)) {
        if (date < QDate(row.year, row.month, row.day)) break;
        value = row.value;
    }
    return value;
}

} // namespace

double smicHoraireALaDate(const QDate& date) {
    return valueInForce(smicHoraire, date);
}

double seuilCsgCrdsALaDate(const QDate& date) {
    return valueInForce(seuilCsgCrds, date);
}

double tauxAlsaceMoselleALaDate(const QDate& date) {
    return valueInForce(tauxAlsaceMoselle, date);
}

double plafondAllocationJournaliereALaDate(const QDate& date) {
    return valueInForce(plafondAllocationJournaliere, date);
}

double plafondMensuelSecuriteSociale(const QDate& mois) {
    if (!mois.isValid()) return 0;
    return valueInForce(plafondMensuelSecuriteSocialeAnnuel, QDate(mois.year(), 1, 1));
}
