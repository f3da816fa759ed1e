#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The proposal editor's totals, from the texts its controls hold.

// The sum of the lines' plain amounts (the grid's hidden column); empty texts are skipped, and so is
// a text that is no amount. The charges are added when they are not included in the prices.
double totalProposition(const QStringList& lineAmounts, bool chargesNotIncluded, double charges);
// The total after the discount shown as "10,00 %" or "50,00 €": unticked, the total; ticked on a total
// of 0, 0; a percentage or an amount in euros taken off (not bounded below). nullopt for a discount
// text of any other form (none listed): the discounted total then stays as it was.
std::optional<double> totalRemise(double total, bool discountTicked, const QString& discountText);
