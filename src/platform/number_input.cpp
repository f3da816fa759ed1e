/*
 * Rewrites a typed number into C-locale form before converting it: the sign, the integer digits
 * with the group blanks removed, a '.', the decimal digits, then the exponent. Blanks around the
 * whole text are trimmed first.
 */
#include "platform/number_input.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

std::optional<double> parseTypedNumber(const QString& text) {
    // Sign, integer part (blanks allowed only between groups of three digits), decimal part after
    // "," or ".", exponent.
    static const QRegularExpression shape(
        QStringLiteral("^([+-]?)"
                       "([0-9]{1,3}(?:[ \\x{00A0}\\x{202F}][0-9]{3})+|[0-9]*)"
                       "(?:[.,]([0-9]*))?"
                       "([eE][+-]?[0-9]+)?\\z"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;

    QString integerPart = match.captured(2);
    const QString decimalPart = match.captured(3);
    // A text with no digits before or after the separator, such as a lone sign or ",", is refused.
    // ",5" becomes "0.5" and "12," becomes "12.0".
    if (integerPart.isEmpty() && decimalPart.isEmpty()) return std::nullopt;
    // Drops the blanks between groups: "1 234" becomes "1234".
    integerPart.remove(QRegularExpression(QStringLiteral("[^0-9]")));

    const QString plain = match.captured(1) + (integerPart.isEmpty() ? QStringLiteral("0") : integerPart) +
                          u'.' + (decimalPart.isEmpty() ? QStringLiteral("0") : decimalPart) +
                          match.captured(4);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // A conversion that fails, or an infinite value from an exponent such as "1e999", is refused.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
