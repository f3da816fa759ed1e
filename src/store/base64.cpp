/*
 * Encodes and decodes Base64 over raw buffers. The QByteArray and QString wrappers size those
 * buffers, and the password helpers pass the text through Windows-1252 bytes on both sides.
 */
#include "store/base64.h"

#include "platform/cp1252.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Stored texts are not checked: a character outside the alphabet, padding included, gives zero bits
// instead of reading outside a table.
unsigned sextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return unsigned(c - 'A');
    if (c >= 'a' && c <= 'z') return unsigned(c - 'a' + 26);
    if (c >= '0' && c <= '9') return unsigned(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0;
}

} // namespace

qsizetype encodeBase64Tampon(const char* source, char* destination, qsizetype length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    qsizetype written = 0;
    // Each pass takes three bytes into a 24-bit group. A final group of one or two bytes is
    // zero-filled and its missing characters become '=', so two bytes give three letters and one
    // '='.
    for (qsizetype i = 0; i < length; i += 3) {
        const qsizetype remaining = length - i;
        const unsigned group = (unsigned(bytes[i]) << 16) |
                               (remaining > 1 ? unsigned(bytes[i + 1]) << 8 : 0u) |
                               (remaining > 2 ? unsigned(bytes[i + 2]) : 0u);
        destination[written++] = alphabet[(group >> 18) & 0x3F];
        destination[written++] = alphabet[(group >> 12) & 0x3F];
        destination[written++] = remaining > 1 ? alphabet[(group >> 6) & 0x3F] : '=';
        destination[written++] = remaining > 2 ? alphabet[group & 0x3F] : '=';
    }
    return written;
}

qsizetype decodeBase64Tampon(const char* text, char* destination, qsizetype length) {
    qsizetype written = 0;
    // Each group of four characters gives 24 bits. The pad test on the third and then the fourth
    // character sets how many of the three bytes are kept: a group ending in "==" gives one byte,
    // and one ending in a single "=" gives two.
    for (qsizetype i = 0; i + 4 <= length; i += 4) {
        const char* c = text + i;
        const unsigned group =
            (sextetOf(c[0]) << 18) | (sextetOf(c[1]) << 12) | (sextetOf(c[2]) << 6) | sextetOf(c[3]);
        const int count = c[2] == '=' ? 1 : c[3] == '=' ? 2 : 3;
        for (int k = 0; k < count; ++k)
            destination[written++] = char((group >> (16 - 8 * k)) & 0xFF);
    }
    return written;
}

QString encodeBase64(const QByteArray& bytes) {
    // Four characters are reserved per started group of three bytes; the resize keeps what the
    // encoder wrote.
    QByteArray text((bytes.size() + 2) / 3 * 4, Qt::Uninitialized);
    text.resize(encodeBase64Tampon(bytes.constData(), text.data(), bytes.size()));
    return QString::fromLatin1(text);
}

QByteArray decodeBase64(const QString& text) {
    const QByteArray characters = toWindows1252(text);
    // Three bytes per whole group is the most a text can give; the resize trims the bytes that
    // padding removed.
    QByteArray bytes(characters.size() / 4 * 3, Qt::Uninitialized);
    bytes.resize(decodeBase64Tampon(characters.constData(), bytes.data(), characters.size()));
    return bytes;
}

QString passwordToStored(const QString& password) {
    return encodeBase64(toWindows1252(password));
}

QString passwordFromStored(const QString& stored) {
    return fromWindows1252(decodeBase64(stored));
}
