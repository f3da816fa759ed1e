/*
 * Shared text conversions: cutting fields and CSV lines, swapping decimal marks, quoting for SQL,
 * parsing digits and decimals, reading worked-date lists and converting colour texts. The
 * functions keep no state apart from two function-local regular expressions built on first use.
 * Bad input is reported as nullopt, as skipped items or as a ConversionError, depending on the
 * function.
 */
#include "store/text_helpers.h"

#include "platform/errors.h"
#include "platform/number_input.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

QString extraitChamp(const QString& delimiter, const QString& text, int index) {
    if (delimiter.isEmpty()) return index <= 0 ? text : QString();
    // The appended delimiter closes the last field like the others.
    QString rest = text + delimiter;
    // Each pass drops one field and its delimiter. With ";" and "a;;b", rest goes from "a;;b;" to
    // ";b;" to "b;", so index 2 gives "b". Index 3 leaves an empty rest with no delimiter and
    // gives the empty text.
    for (int i = 0; i < index; ++i) {
        const qsizetype found = rest.indexOf(delimiter);
        if (found < 0) return {};
        rest.remove(0, found + delimiter.size());
    }
    const qsizetype end = rest.indexOf(delimiter);
    return end < 0 ? QString() : rest.left(end);
}

QString inverseVirgulePoint(const QString& text) {
    QString result = text;
    // Both marks are swapped in one pass, so "1.234,5" becomes "1,234.5". Two successive replace()
    // calls would turn every mark into the same character.
    for (QChar& c : result) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return result;
}

bool contientVirgule(const QString& text) {
    return text.contains(u',');
}

bool sansVirgule(const QString& text) {
    return !contientVirgule(text);
}

QString doubleApostrophes(const QString& text) {
    QString result = text;
    return result.replace(u'\'', QStringLiteral("''"));
}

QString majusculesAscii(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

double texteVersReel(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    if (const std::optional<double> value = parseTypedNumber(text)) return *value;
    throw ConversionError(QStringLiteral("« %1 » n'est pas un nombre valide.").arg(text));
}

QStringList decoupeLigneCsv(const QString& line, QChar separator) {
    QStringList fields;
    if (line.isEmpty()) return fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // A quote toggles quoting wherever it stands, not only at the start of a field, and the
        // quotes themselves are dropped. For example, "a""b",c gives the fields a"b and c, and a
        // separator between quotes stays in its field.
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field.append(c);
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    fields.append(field);
    return fields;
}

std::optional<int> parseUnsignedInteger(QStringView text) {
    // Checked by hand: every stored date of a long list goes through here.
    if (text.isEmpty() ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Nine digits are at most 999999999, below the int limit, so the hand loop cannot overflow.
    // Longer texts, leading zeros included, go to toInt, which rejects values beyond the int
    // range.
    if (text.size() <= 9) {
        int value = 0;
        for (const QChar c : text)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

TTableauDatesTravaillees decodeDatesTravaillees(const QString& text) {
    static const QRegularExpression itemSeparators(QStringLiteral("[,\\s]+"));
    TTableauDatesTravaillees dates;
    // Values are not checked as calendar dates. "31/2/2020 x 1/2" gives only {31, 2, 2020},
    // because the other two items are not three numbers.
    for (const QString& item : text.split(itemSeparators, Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u'/');
        if (parts.size() != 3) continue;
        const std::optional<int> day = parseUnsignedInteger(parts[0]);
        const std::optional<int> month = parseUnsignedInteger(parts[1]);
        const std::optional<int> year = parseUnsignedInteger(parts[2]);
        if (day && month && year) dates.push_back({*day, *month, *year});
    }
    return dates;
}

void decodeDatesTravaillees(const QString& text, TTableauDatesTravaillees& dates) {
    dates = decodeDatesTravaillees(text);
}

int maximumEntiers(std::span<const int> values) {
    // With only negative values the result is the largest of them, not 0.
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

QString couleurVersTexte(quint32 colour) {
    return QStringLiteral("%1%2%3")
        .arg(colour & 0xFF, 2, 16, QChar(u'0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QChar(u'0'))
        .toUpper();
}

quint32 texteVersCouleur(const QString& text) {
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}\\z"));
    if (!sixHexDigits.match(text).hasMatch())
        throw ConversionError(QStringLiteral("« %1 » n'est pas une couleur valide.").arg(text));
    // The first pair of digits goes to the low byte, mirroring couleurVersTexte. "123456" gives
    // 0x563412, which couleurVersTexte turns back into "123456".
    const quint32 red = text.mid(0, 2).toUInt(nullptr, 16);
    const quint32 green = text.mid(2, 2).toUInt(nullptr, 16);
    const quint32 blue = text.mid(4, 2).toUInt(nullptr, 16);
    return red | (green << 8) | (blue << 16);
}
