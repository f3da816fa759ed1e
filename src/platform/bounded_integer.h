#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Integers read from a work file or from the settings file may hold anything a damaged file or
// another program left there. They are read within ±storedIntegerLimit: beyond any count of hours,
// days, pixels or rows a dossier holds, yet small enough that a product by a few units or a sum of a
// score of them still fits an int. Totals over many rows are kept in qint64.
inline constexpr qint64 storedIntegerLimit = 100'000'000;

constexpr bool isWithinStoredLimit(qint64 value) {
    return value >= -storedIntegerLimit && value <= storedIntegerLimit;
}

// The value clamped into the limit.
constexpr int boundedInteger(qint64 value) {
    return int(std::clamp(value, -storedIntegerLimit, storedIntegerLimit));
}

// A running total of stored counts: summed wide, then clamped, so that no count a file holds makes
// it overflow.
constexpr int boundedSum(int total, int value) {
    return boundedInteger(qint64(total) + value);
}

// A real taken as an integer: truncated toward zero, then clamped; not-a-number gives 0.
inline int boundedIntegerFromReal(double value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(std::trunc(value), double(-storedIntegerLimit), double(storedIntegerLimit)));
}

// A stored text taken as an integer: 0 unless it is a whole number, clamped into the limit.
inline int boundedIntegerFromText(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (ok) return boundedInteger(value);
    // A number too long for 64 bits is still a number: its sign tells the side of the limit.
    const double real = text.trimmed().toDouble(&ok);
    return ok ? boundedIntegerFromReal(real) : 0;
}
