#include "platform/cp1252.h"

#include <QList>
#include <array>
#include <optional>

namespace {

// Code points of the bytes 0x80 to 0x9F, where the code page departs from Latin-1. The five bytes
// the code page leaves undefined keep their own code point, as Windows does.
constexpr std::array<char16_t, 32> highControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return highControlBlock[byte - 0x80];
    return byte;
}

// The byte for a code point, or nullopt when the code page has none.
std::optional<char> byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return char(codePoint);
    for (std::size_t i = 0; i < highControlBlock.size(); ++i) {
        if (highControlBlock[i] == codePoint) return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Iterating by code point turns a character outside the basic plane into one '?', not two.
    for (const char32_t codePoint : text.toUcs4()) {
        bytes.append(byteOf(codePoint).value_or('?'));
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(codePointOf(static_cast<unsigned char>(byte))));
    return text;
}
