#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <optional>

// How the grid orders the values of one column. The column's kind is found from its non-empty values:
// all dates "dd/MM/yyyy" sort as dates, all numbers (money "1 234,50 €", "12,5 km", "-3") as numbers,
// anything else as text, case- and accent-aware in French. Empty values come first in ascending order.

// The text a cell sorts by: its plain text, else its picture name, else its icon number.
QString gridSortText(const QString& cellText);

// Reads a number as the grid shows it: blanks (also non-breaking) as thousands separators, "," or "."
// as decimal separator, an optional unit after it ("€", "km", "h", "j", "%"). nullopt otherwise.
std::optional<double> parseGridNumber(const QString& text);

// The order that sorts `values`: the indices of `values`, stable for equal values.
QList<int> gridSortOrder(const QList<QString>& values, Qt::SortOrder order);

// A sort direction as the settings store it: "ASC" or "DESC".
QString sortDirectionText(Qt::SortOrder order);
// The order of a stored sort direction: "DESC" (without regard to case or surrounding blanks) is
// descending; any other text, the empty one included, ascending.
Qt::SortOrder sortOrderFromDirection(const QString& direction);
