#pragma once

#include <QString>
#include <QStringList>

// The row of grilleFiscaliteDroitsVoisins that holds the mileage allowance, under the societies' rows.
inline constexpr int mileageAllowanceRow = 9;

// The labels of the taxable-net bars as the category axis takes them: the axis keeps one category per
// distinct text, so a repeated or empty label gets zero-width spaces that keep it apart while it shows
// the same.
QStringList libellesBarresDistincts(const QStringList& libelles);

// The period combo's item for a year's income: "Revenus de 2026".
QString taxIncomeYearItem(int year);

// Fills the tax page from the open work file and the page's controls and settings: "COMPLET" for the
// tax year of the period combo's item, "PERIODE" for the dates of its pickers. Does nothing with no
// work file open; writes nothing to the work file.
void rempliPageFiscalite(const QString& mode);
