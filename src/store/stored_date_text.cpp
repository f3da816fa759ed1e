#include "store/stored_date_text.h"

#include "platform/errors.h"
#include "platform/french_format.h"
#include "store/queries.h"

#include <QDate>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString storedDateDisplayText(QStringView stored) {
    // The stored form "yyyy-MM-dd…" is turned around without building a date: long lists are mostly
    // dates. Any other text takes the general reading.
    if (stored.size() >= 10) {
        const QChar* c = stored.constData();
        const bool digits = isAsciiDigit(c[0]) && isAsciiDigit(c[1]) && isAsciiDigit(c[2]) &&
                            isAsciiDigit(c[3]) && isAsciiDigit(c[5]) && isAsciiDigit(c[6]) &&
                            isAsciiDigit(c[8]) && isAsciiDigit(c[9]);
        const auto number = [c](int from, int count) {
            int value = 0;
            for (int i = from; i < from + count; ++i)
                value = value * 10 + (c[i].unicode() - u'0');
            return value;
        };
        if (digits && QDate::isValid(number(0, 4), number(5, 2), number(8, 2))) {
            const QChar display[] = {c[8], c[9], u'/', c[5], c[6], u'/', c[0], c[1], c[2], c[3]};
            return QString(display, 10);
        }
    }
    try {
        return formatDate(dateSqlVersDate(stored));
    } catch (const ConversionError&) {
        return stored.toString();
    }
}

std::optional<QDate> storedDate(const QString& stored) {
    try {
        return dateSqlVersDate(stored);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}
