#include "platform/french_format.h"

#include "platform/number_input.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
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
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString formatMoney(double amount) {
    // The locale's data writes negative amounts in the accounting form "(0,50 €)"; the program shows
    // them with a leading minus, as French users expect.
    const QString magnitude = frenchLocale().toCurrencyString(std::abs(amount), QString(), 2);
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

QString formatKilometres(double distance) {
    QString text = QString::number(std::abs(distance), 'f', 2).replace(u'.', u',');
    if (distance < 0 && !showsOnlyZeros(text)) text.prepend(u'-');
    return text + QStringLiteral(" km");
}
