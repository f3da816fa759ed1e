/*
 * Caps a declared month's allowance under a multiple of that month's social-security ceiling,
 * choosing the rule by today's date rather than by the declared month.
 */
#include "rules/monthly_allowance_ceiling.h"

#include "rules/legal_rates.h"

#include <algorithm>

namespace {

const QDate firstCeiling(2014, 7, 1);
const QDate ceilingOf2016(2016, 8, 1);

} // namespace

double plafondCumulMensuel(const QDate& moisDeclare, const QDate& aujourdhui) {
    if (aujourdhui < firstCeiling) return 0;
    const double factor = aujourdhui < ceilingOf2016 ? 1.4 : 1.18;
    return factor * plafondMensuelSecuriteSociale(moisDeclare);
}

double allocationMensuellePlafonnee(double abattus, double allocation, const QDate& moisDeclare,
                                    const QDate& aujourdhui) {
    const double ceiling = plafondCumulMensuel(moisDeclare, aujourdhui);
    if (aujourdhui < firstCeiling) return allocation;
    if (aujourdhui < ceilingOf2016) {
        // With the 1.4 rule, a ceiling of 5000 and abated pay of 4800 cut an allowance of 500 to
        // 200; pay above the ceiling gives a negative result, raised to 0 below.
        if (abattus + allocation > ceiling) allocation = ceiling - abattus;
    } else if (abattus > ceiling) {
        allocation = 0;
    } else if (abattus + allocation > ceiling) {
        allocation -= abattus + allocation - ceiling;
    }
    return std::max(allocation, 0.0);
}
