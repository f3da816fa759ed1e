#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <vector>

// Small text routines shared by every subsystem: fields, separators, numbers, dates and colours.

// A contract's worked dates in memory: one (day, month, year) triple per date, in text order.
using TTableauDatesTravaillees = std::vector<std::array<int, 3>>;

// Field `index` (from 0; a negative index counts as 0) of a text cut at every `delimiter`.
// Adjacent delimiters give empty fields, an index past the last field the empty text, a text
// without the delimiter is its own field 0.
QString extraitChamp(const QString& delimiter, const QString& text, int index);

// The text with every ',' turned into '.' and every '.' into ','.
QString inverseVirgulePoint(const QString& text);
// True when the text holds at least one ','.
bool contientVirgule(const QString& text);
// True when the text holds no ',' (so also for the empty text).
bool sansVirgule(const QString& text);
// The text with every "'" written twice, for use between single quotes in SQL.
QString doubleApostrophes(const QString& text);
// The text with a-z turned into A-Z; every other character, accented letters included, unchanged.
QString majusculesAscii(const QString& text);

// A whole number written with the digits 0-9 only (no sign, no blank); nullopt otherwise or when it
// does not fit an int.
std::optional<int> parseUnsignedInteger(QStringView text);

// A decimal typed with "," or "." (blanks as thousands separators); a blank text gives 0.
// Throws ConversionError with a French message when the text is not a number.
double texteVersReel(const QString& text);

// The fields of one CSV line cut at `separator`, the double quote quoting (two quotes inside a
// quoted field give one). An empty line gives no field; a final separator gives a final empty field.
QStringList decoupeLigneCsv(const QString& line, QChar separator);

// The worked dates of a comma-separated list of day/month/year items (blanks also separate
// items). An item that is not three whole numbers separated by "/" is skipped.
TTableauDatesTravaillees decodeDatesTravaillees(const QString& text);
// The same, replacing `dates`.
void decodeDatesTravaillees(const QString& text, TTableauDatesTravaillees& dates);

// The largest of the values; 0 when there is none.
int maximumEntiers(std::span<const int> values);

// The six-digit upper-case colour text "RRGGBB" of a platform colour value (red in the low byte).
QString couleurVersTexte(quint32 colour);
// The platform colour value of a colour text "RRGGBB" (either case). Throws ConversionError with a
// French message when the text is not six hexadecimal digits.
quint32 texteVersCouleur(const QString& text);
