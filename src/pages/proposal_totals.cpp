/*
 * Computes the editor's totals from the texts of its controls, a text that fails to parse counting
 * as 0.
 */
#include "pages/proposal_totals.h"

#include "platform/french_format.h"
#include "store/text_helpers.h"
#include "store/variables.h"

double totalProposition(const QStringList& lineAmounts, bool chargesNotIncluded, double charges) {
    double total = 0;
    for (const QString& amount : lineAmounts)
        total += parseMoney(amount).value_or(0);
    return chargesNotIncluded ? total + charges : total;
}

std::optional<double> totalRemise(double total, bool discountTicked, const QString& discountText) {
    if (!discountTicked) return total;
    // A zero total skips parsing the text.
    if (total == 0) return 0.0;
    // Field 0 is the amount and field 1 the unit: "10,00 %" on 200 gives 180, and "50,00 €" on 200
    // gives 150.
    const QString unit = extraitChamp(QStringLiteral(" "), discountText, 1);
    const std::optional<double> amount = parseMoney(extraitChamp(QStringLiteral(" "), discountText, 0));
    if (!amount) return std::nullopt;
    if (unit == symboleEuro) return total - *amount;
    if (unit == QLatin1String("%")) return total - total * *amount / 100;
    return std::nullopt;
}
