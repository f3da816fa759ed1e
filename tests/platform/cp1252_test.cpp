/*
 * Tests the Windows-1252 conversions in toWindows1252 and fromWindows1252: each listed character
 * and byte maps both ways, all 256 bytes round-trip, and each character without a byte becomes one
 * "?".
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

// Characters whose byte differs from their code point are the ones a Latin-1 shortcut gets wrong.
const struct {
    char32_t codePoint;
    unsigned char byte;
} mapped[] = {
    {U'A', 0x41},   {U'é', 0xE9},   {U'ÿ', 0xFF},   {0x00A0, 0xA0}, {U'€', 0x80},   {U'‚', 0x82},
    {U'ƒ', 0x83},   {U'…', 0x85},   {U'Š', 0x8A},   {U'Œ', 0x8C},   {U'Ž', 0x8E},   {0x2019, 0x92},
    {0x201C, 0x93}, {U'–', 0x96},   {U'—', 0x97},   {U'™', 0x99},   {U'œ', 0x9C},   {U'ž', 0x9E},
    {U'Ÿ', 0x9F},   {0x0081, 0x81}, {0x008D, 0x8D}, {0x008F, 0x8F}, {0x0090, 0x90}, {0x009D, 0x9D},
};

TEST(Windows1252, MapsCharactersToTheirBytesBothWays) {
    for (const auto& m : mapped) {
        const QString text = QString::fromUcs4(&m.codePoint, 1);
        EXPECT_EQ(toWindows1252(text), QByteArray(1, char(m.byte))) << std::hex << unsigned(m.codePoint);
        EXPECT_EQ(fromWindows1252(QByteArray(1, char(m.byte))), text) << std::hex << int(m.byte);
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    // Every byte value 0 to 255 must decode to exactly one character and encode back to the same
    // byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // The emoji takes two UTF-16 units but still yields a single "?", so five characters give five
    // bytes.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("aĀЖ😀b")), QByteArray("a???b"));
    // The byte 0x80 belongs to another character in the table above, so the code point U+0080 has
    // no byte of its own.
    EXPECT_EQ(toWindows1252(QString(QChar(0x0080))), QByteArray("?"));
    EXPECT_EQ(toWindows1252(QString()), QByteArray());
}

} // namespace
