#include "platform/french_format.h"

#include "platform/number_input.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

const QLocale& frenchLocale() {
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

bool showsOnlyZeros(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
}

} // namespace

QString formatDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::optional<QDate> parseDate(const QString& text) {
    // d/M/yyyy with one or two digits for the day and month and four for the year, read by hand:
    // long lists read thousands of dates.
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    const auto number = [&](int minDigits, int maxDigits) -> std::optional<int> {
        int value = 0;
        int digits = 0;
        while (pos < trimmed.size() && digits < maxDigits && trimmed[pos] >= u'0' && trimmed[pos] <= u'9') {
            value = value * 10 + (trimmed[pos++].unicode() - u'0');
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    };
    const auto slash = [&] { return pos < trimmed.size() && trimmed[pos++] == u'/'; };
    const std::optional<int> day = number(1, 2);
    if (!day || !slash()) return std::nullopt;
    const std::optional<int> month = number(1, 2);
    if (!month || !slash()) return std::nullopt;
    const std::optional<int> year = number(4, 4);
    if (!year || pos != trimmed.size()) return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

namespace {

// A magnitude below 1E13 in hundredths, rounded to the nearest from its exact binary value as the
// locale's conversion rounds it. nullopt on an exact half, whose rounding is left to that conversion,
// and on larger magnitudes, NaN and infinities. Long lists write thousands of amounts: the conversion
// is most of an amount's time.
std::optional<quint64> roundedHundredths(double absolute) {
    if (!(absolute >= 0 && absolute < 1e13)) return std::nullopt;
    // absolute = significand × 2^-shift, exactly; below 1E13 the shift is at least 9.
    const auto bits = std::bit_cast<quint64>(absolute);
    const int biasedExponent = int(bits >> 52);
    quint64 significand = bits & ((quint64(1) << 52) - 1);
    if (biasedExponent != 0) significand |= quint64(1) << 52;
    const int shift = biasedExponent != 0 ? 1075 - biasedExponent : 1074;
    const quint64 scaled = significand * 100; // below 2^60
    if (shift >= 64) return 0;                // below a sixteenth of a hundredth
    const quint64 whole = scaled >> shift;
    const quint64 rest = scaled & ((quint64(1) << shift) - 1);
    const quint64 half = quint64(1) << (shift - 1);
    if (rest == half) return std::nullopt;
    return whole + (rest > half ? 1 : 0);
}

// The length of a run of digits with its thousands grouped.
qsizetype groupedSize(QStringView digits) {
    return digits.size() + (digits.size() - 1) / 3;
}

// Writes a run of digits at `out` with its thousands grouped by narrow no-break spaces, as the French
// locale writes them, and returns the end. Written directly: long lists format thousands of amounts and
// the locale's formatter is slow.
QChar* writeGrouped(QChar* out, QStringView digits) {
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) *out++ = QChar(0x202F);
        *out++ = digits[i];
    }
    return out;
}

// Whole units with their thousands grouped, a comma and the decimals, after a minus when `minus`,
// followed by `unit`.
QString groupedWithDecimals(QStringView units, QStringView decimals, bool minus, const QString& unit) {
    QString written((minus ? 1 : 0) + groupedSize(units) + 1 + decimals.size() + unit.size(),
                    Qt::Uninitialized);
    QChar* out = written.data();
    if (minus) *out++ = u'-';
    out = writeGrouped(out, units);
    *out++ = u',';
    out = std::copy(decimals.begin(), decimals.end(), out);
    std::copy(unit.begin(), unit.end(), out);
    return written;
}

// Hundredths written with two decimals and their thousands grouped, after a minus when `minus`, followed
// by `unit`.
QString groupedCents(quint64 cents, bool minus, const QString& unit) {
    // The units' digits from the last, quicker than the general conversion.
    char16_t units[20];
    qsizetype first = std::size(units);
    for (quint64 rest = cents / 100; first == std::size(units) || rest > 0; rest /= 10)
        units[--first] = char16_t(u'0' + rest % 10);
    const char16_t decimals[] = {char16_t(u'0' + cents / 10 % 10), char16_t(u'0' + cents % 10)};
    return groupedWithDecimals(QStringView(units + first, units + std::size(units)), QStringView(decimals, 2),
                               minus, unit);
}

// A magnitude below 1E15 with two decimals and its thousands grouped, followed by `unit`. The digits
// are those of the locale's conversion, written by hand where roundedHundredths knows them.
QString groupedTwoDecimals(double absolute, const QString& unit) {
    if (const std::optional<quint64> cents = roundedHundredths(absolute))
        return groupedCents(*cents, false, unit);
    const QString digits = QString::number(absolute, 'f', 2);
    return groupedWithDecimals(QStringView(digits).chopped(3), QStringView(digits).last(2), false, unit);
}

} // namespace

QString formatMoney(double amount) {
    // The locale's data writes negative amounts in the accounting form "(0,50 €)"; the program shows
    // them with a leading minus, as French users expect.
    const double absolute = std::abs(amount);
    static const QString euro = QStringLiteral("\u00A0€");
    if (const std::optional<quint64> cents = roundedHundredths(absolute))
        return groupedCents(*cents, amount < 0 && *cents > 0, euro);
    const QString magnitude = absolute < 1e15 ? groupedTwoDecimals(absolute, euro)
                                              : frenchLocale().toCurrencyString(absolute, QString(), 2);
    if (amount < 0 && !showsOnlyZeros(magnitude)) return u'-' + magnitude;
    return magnitude;
}

std::optional<double> parseMoney(const QString& text) {
    QString number;
    for (const QChar c : text) {
        if (c == QChar(0x2212))
            number += u'-';
        else if (!c.isSpace() && c != u'€')
            number += c;
    }
    const bool accounting = number.startsWith(u'(') && number.endsWith(u')');
    if (accounting) {
        number = number.mid(1, number.size() - 2);
        if (number.startsWith(u'-')) return std::nullopt; // the parentheses already make it negative
    }
    const std::optional<double> value = parseTypedNumber(number);
    if (!value) return std::nullopt;
    return accounting ? -*value : *value;
}

QString formatNumber(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");

    // Rounding to 15 significant digits first is what makes 0.1 + 0.2 show as "0,3".
    const QString scientific = QString::number(std::abs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    if (exponent >= 15 || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1) text += u',' + digits.mid(1);
        text += u'E' + QString::number(exponent);
    } else if (exponent < 0) {
        text = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
    }
    return value < 0 ? u'-' + text : text;
}

QString formatTwoDecimals(double value) {
    QString text = QString::number(std::abs(value), 'f', 2).replace(u'.', u',');
    if (value < 0 && !showsOnlyZeros(text)) text.prepend(u'-');
    return text;
}

QString formatKilometres(double distance) {
    static const QString km = QStringLiteral(" km");
    const double absolute = std::abs(distance);
    if (absolute >= 1e15) return formatTwoDecimals(distance) + km;
    const QString magnitude = groupedTwoDecimals(absolute, km);
    return distance < 0 && !showsOnlyZeros(magnitude) ? u'-' + magnitude : magnitude;
}

QString formatWholeNumber(qint64 value) {
    const QString digits = QString::number(value < 0 ? quint64(0) - quint64(value) : quint64(value));
    QString written((value < 0 ? 1 : 0) + groupedSize(digits), Qt::Uninitialized);
    QChar* out = written.data();
    if (value < 0) *out++ = u'-';
    writeGrouped(out, digits);
    return written;
}

QString formatHours(qint64 hours) {
    return formatWholeNumber(hours) + QStringLiteral(" h");
}

QString formatHoursMinutes(const QTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("H'h'mm")) : QString();
}
