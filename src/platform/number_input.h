#pragma once

#include <QString>
#include <optional>

// Reads a number typed with "," or "." as decimal separator, with blanks (also non-breaking ones)
// as thousands separators: "45,50", "45.50", "1 234,50" and "1234.5" all read. An empty text or a
// text that is not a number gives nullopt.
std::optional<double> parseTypedNumber(const QString& text);
