/*
 * Turns a stored date text into the dd/MM/yyyy form shown in grids, and reads it as a QDate. A
 * fast path rearranges the characters of yyyy-MM-dd text, from UTF-16 or UTF-8 alike. Other text
 * goes through dateSqlVersDate and formatDate, and text neither accepts is shown as stored.
 */
#include "store/stored_date_text.h"

#include "platform/errors.h"
#include "platform/french_format.h"
#include "store/queries.h"

#include <QDate>

namespace {

template <class Char> bool isAsciiDigit(Char c) {
    return c >= '0' && c <= '9';
}

// The stored form "yyyy-MM-dd…" turned around without building a date: long lists are mostly dates.
// Nothing for any other text.
template <class Char> std::optional<QString> standardDateDisplay(const Char* c, qsizetype size) {
    // Only the digit positions are checked, not the separators at 4 and 7, and characters past the
    // tenth are ignored; a multi-byte UTF-8 character fails the digit test.
    if (size < 10 || !isAsciiDigit(c[0]) || !isAsciiDigit(c[1]) || !isAsciiDigit(c[2]) ||
        !isAsciiDigit(c[3]) || !isAsciiDigit(c[5]) || !isAsciiDigit(c[6]) || !isAsciiDigit(c[8]) ||
        !isAsciiDigit(c[9]))
        return std::nullopt;
    const auto number = [c](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (c[i] - '0');
        return value;
    };
    // A month 13, or a day past its month's end, fails here and falls back to the slower path.
    if (!QDate::isValid(number(0, 4), number(5, 2), number(8, 2))) return std::nullopt;
    const char16_t display[] = {char16_t(c[8]), char16_t(c[9]), u'/', char16_t(c[5]), char16_t(c[6]),
                                u'/',           char16_t(c[0]), char16_t(c[1]), char16_t(c[2]), char16_t(c[3])};
    return QString(reinterpret_cast<const QChar*>(display), 10);
}

} // namespace

QString storedDateDisplayText(QStringView stored) {
    if (std::optional<QString> display = standardDateDisplay(stored.utf16(), stored.size()))
        return std::move(*display);
    try {
        return formatDate(dateSqlVersDate(stored));
    } catch (const ConversionError&) {
        return stored.toString();
    }
}

QString storedDateDisplayText(QByteArrayView utf8) {
    if (std::optional<QString> display = standardDateDisplay(utf8.data(), utf8.size()))
        return std::move(*display);
    // Decodes only when the fast path failed; the QString overload then tries it once more before
    // converting.
    return storedDateDisplayText(QString::fromUtf8(utf8));
}

std::optional<QDate> storedDate(const QString& stored) {
    try {
        return dateSqlVersDate(stored);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}
