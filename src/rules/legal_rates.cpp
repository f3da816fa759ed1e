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
    {startOfTable, 0, 0, 7.61}, {2005, 7, 1, 8.03},  {2006, 7, 1, 8.27},  {2007, 7, 1, 8.44},
    {2008, 5, 1, 8.63},         {2008, 7, 1, 8.71},  {2009, 7, 1, 8.82},  {2010, 1, 1, 8.86},
    {2011, 1, 1, 9.00},         {2011, 12, 1, 9.19}, {2012, 1, 1, 9.22},  {2012, 7, 1, 9.40},
    {2013, 1, 1, 9.43},         {2014, 1, 1, 9.53},  {2015, 1, 1, 9.61},  {2016, 1, 1, 9.67},
    {2017, 1, 1, 9.76},         {2018, 1, 1, 9.88},  {2019, 1, 1, 10.03}, {2020, 1, 1, 10.15},
};

constexpr DatedValue seuilCsgCrds[] = {
    {startOfTable, 0, 0, 42}, {2007, 7, 1, 43}, {2008, 7, 1, 44}, {2009, 7, 1, 45},
    {2012, 1, 1, 47},         {2014, 1, 1, 48}, {2015, 1, 1, 49},
};

constexpr DatedValue tauxAlsaceMoselle[] = {
    {startOfTable, 0, 0, 1.8},
    {2012, 1, 1, 1.5},
};

constexpr DatedValue plafondAllocationJournaliere[] = {
    {startOfTable, 0, 0, 121.33}, {2009, 1, 1, 129.34}, {2010, 1, 1, 130.51}, {2011, 1, 1, 133.27},
    {2012, 7, 1, 137.12},         {2013, 7, 1, 139.61}, {2014, 7, 1, 141.55}, {2016, 1, 1, 145.58},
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

double plafondMensuelSecuriteSocialePourAnnee(int year) {
    if (year < 2014) return 0;
    switch (year) {
    case 2014:
        return 3129;
    case 2015:
        return 3170;
    case 2016:
        return 3218;
    default:
        return 3269;
    }
}
