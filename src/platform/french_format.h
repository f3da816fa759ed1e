#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The program's own French formats, independent of the machine's locale.

// "dd/MM/yyyy", always zero-padded.
QString formatDate(const QDate& date);
// Reads a display date "dd/MM/yyyy" (also "d/M/yyyy"); nullopt when it names no real date.
std::optional<QDate> parseDate(const QString& text);

// An amount in the French currency form: "1 234,50 €" (negative "-1 234,50 €").
QString formatMoney(double amount);

// The general number form used inside sentences and captions: shortest form, up to 15 significant
// digits, decimal comma, no grouping ("22,5792", "63", "-0,5").
QString formatNumber(double value);
