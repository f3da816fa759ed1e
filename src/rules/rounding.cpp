#include "rules/rounding.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

enum class Tie { AwayFromZero, ToEven };

// A double holds any decimal of 15 significant digits exactly enough to give it back.
constexpr int significantDigits = 15;
constexpr double wholeTolerance = 1e-9;

std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The value's 15 significant digits as an integer and the power of ten of its last digit:
// |value| = digits x 10^exponent.
struct Decimal {
    std::int64_t digits = 0;
    int exponent = 0;
};

Decimal toDecimal(double magnitude) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                   significantDigits - 1)
                         .ptr;
    Decimal decimal;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') decimal.digits = decimal.digits * 10 + (*p - '0');
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);
    decimal.exponent = exponent - (significantDigits - 1);
    return decimal;
}

double roundDecimal(double value, int decimals, Tie tie) {
    Q_ASSERT(decimals >= 0 && decimals <= significantDigits);
    if (!std::isfinite(value)) return value;
    if (value == 0) return 0.0;

    Decimal decimal = toDecimal(std::abs(value));
    const int droppedDigits = -decimals - decimal.exponent;
    if (droppedDigits <= 0) return value; // no digit beyond the place
    if (droppedDigits > significantDigits) {
        decimal.digits = 0; // below a tenth of the place: never a half
    } else {
        const std::int64_t divisor = powerOfTen(droppedDigits);
        const std::int64_t remainder = decimal.digits % divisor;
        decimal.digits /= divisor;
        const bool up = 2 * remainder > divisor ||
                        (2 * remainder == divisor && (tie == Tie::AwayFromZero || decimal.digits % 2 != 0));
        if (up) ++decimal.digits;
    }
    if (decimal.digits == 0) return 0.0;
    // Both operands are exact integers below 2^53, so the one correctly rounded division gives the double
    // nearest to the rounded decimal.
    const double magnitude = double(decimal.digits) / double(powerOfTen(decimals));
    return value < 0 ? -magnitude : magnitude;
}

double snappedToWhole(double value) {
    const double nearest = std::round(value);
    return std::abs(value - nearest) <= wholeTolerance ? nearest : value;
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals) {
    return roundDecimal(value, decimals, Tie::AwayFromZero);
}

double roundToCents(double value) {
    return roundHalfAwayFromZero(value, 2);
}

double roundHalfToEven(double value, int decimals) {
    return roundDecimal(value, decimals, Tie::ToEven);
}

double roundToCentsHalfToEven(double value) {
    return roundHalfToEven(value, 2);
}

double floorExact(double value) {
    return std::floor(snappedToWhole(value));
}

double ceilExact(double value) {
    return std::ceil(snappedToWhole(value));
}
