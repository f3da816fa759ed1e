/*
 * Gives the order in which a column's cell values sort. gridSortText reduces a cell's markup to
 * the text it sorts by, trying shortcuts for plain text and a lone centred picture before the full
 * parse. gridSortOrder classes the column from its non-empty values as dates, numbers or text,
 * builds one key per value, then stable-sorts a list of indices. For descending order the
 * comparison is swapped, so empty values come last and equal values keep their first order.
 */
#include "platform/grid_sort.h"

#include "platform/grid_cell_html.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::optional<qint64> parseGridDate(const QString& text) {
    // Day first, then month, then a four-digit year; a day the month lacks makes an invalid date
    // and gives nullopt.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) return std::nullopt;
    // The Julian day is an integer that orders as the dates do.
    return date.toJulianDay();
}

enum class ColumnKind { Date, Number, Text };

// A centred picture alone, as the picture columns write it: its key is the picture's name, which the
// full parse would give too, so long status columns skip that parse.
std::optional<QString> centredPictureName(const QString& cellText) {
    static const QLatin1String head("<P align=\"center\"><IMG src=\"");
    static const QLatin1String tail("\"></P>");
    // At least one character must lie between the head and the tail.
    if (cellText.size() <= head.size() + tail.size() || !cellText.startsWith(head) || !cellText.endsWith(tail))
        return std::nullopt;
    const QString name = cellText.mid(head.size(), cellText.size() - head.size() - tail.size());
    const bool simple = std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'"' || c == u'<' || c == u'>' || c == u'&' || c == u'\r';
    });
    // Names with quotes, angle brackets, ampersands or carriage returns, and "idx:" icon
    // references, are left to the full parse.
    if (!simple || name.startsWith(QLatin1String("idx:"), Qt::CaseInsensitive)) return std::nullopt;
    return name;
}

} // namespace

QString gridSortText(const QString& cellText) {
    // Without markup, entities or carriage returns the parse would give the text back unchanged.
    const bool plain = std::none_of(cellText.begin(), cellText.end(),
                                    [](QChar c) { return c == u'<' || c == u'&' || c == u'\r'; });
    // Text of blanks only sorts as empty.
    if (plain) return cellText.trimmed().isEmpty() ? QString() : cellText;
    if (std::optional<QString> picture = centredPictureName(cellText)) return *picture;
    const CellHtml cell = parseCellHtml(cellText);
    // Non-blank text wins over a picture; after it come the picture name, then the icon number.
    if (!cell.plainText.trimmed().isEmpty()) return cell.plainText;
    if (!cell.pictureName.isEmpty()) return cell.pictureName;
    if (cell.iconIndex >= 0) return QString::number(cell.iconIndex);
    return {};
}

std::optional<double> parseGridNumber(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^([+\\-\\x{2212}]?)(\\d+(?:[.,]\\d+)?)(€|km|h|j|%)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace()) compact += c;
    const QRegularExpressionMatch match = pattern.match(compact);
    if (!match.hasMatch()) return std::nullopt;
    QString digits = match.captured(2);
    digits.replace(u',', u'.');
    bool ok = false;
    const double magnitude = QLocale::c().toDouble(digits, &ok);
    if (!ok) return std::nullopt;
    // A minus sign of either kind negates the magnitude.
    return match.captured(1).isEmpty() || match.captured(1) == u"+" ? magnitude : -magnitude;
}

QList<int> gridSortOrder(const QList<QString>& values, Qt::SortOrder order) {
    const qsizetype count = values.size();
    std::vector<bool> empty(count);
    std::vector<double> numbers(count);
    std::vector<qint64> dates(count);
    bool allDates = true;
    bool allNumbers = true;
    for (qsizetype i = 0; i < count; ++i) {
        empty[i] = values[i].trimmed().isEmpty();
        if (empty[i]) continue;
        // Once a value fails, that kind is not tried again; its slots for later values stay zero
        // and are never read.
        if (allDates) {
            const std::optional<qint64> date = parseGridDate(values[i]);
            allDates = date.has_value();
            if (date) dates[i] = *date;
        }
        if (allNumbers) {
            const std::optional<double> number = parseGridNumber(values[i]);
            allNumbers = number.has_value();
            if (number) numbers[i] = *number;
        }
    }
    // Dates are chosen before numbers; a column of empty values only keeps both flags true,
    // becomes Date and sorts all its values as equal.
    const ColumnKind kind = allDates ? ColumnKind::Date : allNumbers ? ColumnKind::Number : ColumnKind::Text;

    std::vector<QCollatorSortKey> textKeys;
    if (kind == ColumnKind::Text) {
        // Sort keys are built once per value, and only for text columns, rather than on every
        // comparison.
        QCollator collator{QLocale(QLocale::French, QLocale::France)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        textKeys.reserve(count);
        for (const QString& value : values)
            textKeys.push_back(collator.sortKey(value));
    }

    const auto less = [&](int a, int b) {
        // An empty value sorts before a non-empty one, and two empty values are equal.
        if (empty[a] || empty[b]) return empty[a] && !empty[b];
        switch (kind) {
        case ColumnKind::Date:
            return dates[a] < dates[b];
        case ColumnKind::Number:
            return numbers[a] < numbers[b];
        case ColumnKind::Text:
            break;
        }
        return textKeys[a].compare(textKeys[b]) < 0;
    };
    QList<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(indices.begin(), indices.end(), less);
    else
        std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return less(b, a); });
    return indices;
}

QString sortDirectionText(Qt::SortOrder order) {
    return order == Qt::DescendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

Qt::SortOrder sortOrderFromDirection(const QString& direction) {
    return direction.trimmed().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0 ? Qt::DescendingOrder
                                                                                        : Qt::AscendingOrder;
}
