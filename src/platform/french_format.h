#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The program's own French formats, independent of the machine's locale.

// "dd/MM/yyyy", always zero-padded; the empty text for an invalid date.
QString formatDate(const QDate& date);
// Reads a display date "dd/MM/yyyy" (also "d/M/yyyy"); nullopt when it names no real date.
std::optional<QDate> parseDate(const QString& text);

// An amount in the French currency form, two decimals: "1 234,50 €" (negative "-1 234,50 €"). The
// thousands are grouped with a narrow no-break space and "€" follows a no-break space. An amount
// that shows as zero never carries a minus sign.
QString formatMoney(double amount);
// Reads back an amount written by formatMoney; also accepts blanks anywhere, no currency sign and an
// accounting form in parentheses, the number itself read as parseTypedNumber reads it. nullopt when
// the text is not an amount.
std::optional<double> parseMoney(const QString& text);

// The general number form used inside sentences and captions: shortest form, up to 15 significant
// digits, decimal comma, no grouping ("22,5792", "63", "-0,5"). Values from 1E15 up and below 0,00001
// take the exponent form ("1,5E20", "2E-6").
QString formatNumber(double value);

// A number with two decimals and a decimal comma, no grouping: "10,00", "1234,50". A value that shows
// as zero never carries a minus sign.
QString formatTwoDecimals(double value);
// A whole number with its thousands grouped as formatMoney groups them: "2 496", "-1 000".
QString formatWholeNumber(qint64 value);
// A count of hours grouped as formatWholeNumber, followed by " h": "2 496 h".
QString formatHours(qint64 hours);
// A distance with two decimals followed by " km": "12,50 km".
QString formatKilometres(double distance);
// A time of day or a duration in hours and minutes as French writes them: "20h00", "4h00", "9h05";
// the empty text for an invalid time.
QString formatHoursMinutes(const QTime& time);
