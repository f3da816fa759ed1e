/*
 * Checks the Base64 helpers: the string encoder and decoder, buffer variants that return the count
 * written, and password storage that passes through Windows-1252 bytes. Standard vectors and all
 * 256 byte values check round trips, and extra cases show how partial or oddly padded input is
 * decoded.
 */
#include "store/base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeBase64(QByteArray(c.bytes)), c.text);
        EXPECT_EQ(decodeBase64(c.text), QByteArray(c.bytes)) << c.text;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The lengths 254, 255 and 256 leave remainders 2, 0 and 1 modulo 3, giving one, zero and two
    // padding characters. The output has no line breaks, and 256 bytes give (256 + 2) / 3 * 4 =
    // 344 characters.
    for (qsizetype length : {qsizetype(254), qsizetype(255), qsizetype(256)}) {
        const QString text = encodeBase64(all.left(length));
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_FALSE(text.contains(u'\n'));
        EXPECT_EQ(decodeBase64(text), all.left(length));
    }
}

// Only complete groups of four characters are decoded, so "Z" and "Zm9" give nothing and "Zm9vYg"
// gives "foo". A newline after a group is ignored. A padded group in the middle ("Zg==Zm8=") still
// lets the next group be read, and "Zg=x" yields just "f".
TEST(Base64, DecodingReadsWholeGroupsOfFourOnly) {
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"", ""},          {"Z", ""},           {"Zm9", ""},   {"Zm9vYg", "foo"},
        {"Zm9v\n", "foo"}, {"Zg==Zm8=", "ffo"}, {"Zg=x", "f"}, {"Zm8=", "fo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeBase64(c.text), c.bytes) << c.text;
}

// Encoding 4 bytes writes 8 characters. Decoding returns 4 for "Zm9vYg==" and 5 for "Zm9vYmE=",
// but given only 7 characters the incomplete last group is skipped, so only 3 bytes come back.
TEST(Base64, BufferWorkersReturnTheCountWritten) {
    char text[8];
    EXPECT_EQ(encodeBase64Tampon("foob", text, 4), 8);
    EXPECT_EQ(QByteArray(text, 8), "Zm9vYg==");
    char bytes[6];
    EXPECT_EQ(decodeBase64Tampon("Zm9vYg==", bytes, 8), 4);
    EXPECT_EQ(decodeBase64Tampon("Zm9vYmE=", bytes, 8), 5);
    EXPECT_EQ(QByteArray(bytes, 5), "fooba");
    EXPECT_EQ(decodeBase64Tampon("Zm9vYmE=", bytes, 7), 3);
}

// The stored text is padded by the password length modulo 3: one byte gives "==", two give "=",
// three give none.
TEST(Base64, PasswordLengthsGiveTheirPadding) {
    const struct {
        const char* password;
        const char* stored;
    } cases[] = {
        {"a", "YQ=="},        {"ab", "YWI="},        {"abc", "YWJj"},
        {"abcd", "YWJjZA=="}, {"abcde", "YWJjZGU="}, {"abcdef", "YWJjZGVm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passwordToStored(c.password), c.stored);
        EXPECT_EQ(passwordFromStored(c.stored), c.password);
    }
}

// é and € are one byte each in Windows-1252 (E9 and 80), so "é€" is stored from two bytes as
// "6YA=". A null stored text reads back as a null password.
TEST(Base64, PasswordsAreStoredAsWindows1252Bytes) {
    const struct {
        const char* password;
        const char* stored;
        QByteArray bytes;
    } cases[] = {
        {"é€", "6YA=", "\xE9\x80"},
        {"café", "Y2Fm6Q==", "caf\xE9"},
        {"€uro", "gHVybw==", "\x80uro"},
        {"mot de passe é€", "bW90IGRlIHBhc3NlIOmA", "mot de passe \xE9\x80"},
    };
    for (const auto& c : cases) {
        const QString password = QString::fromUtf8(c.password);
        EXPECT_EQ(passwordToStored(password), c.stored);
        EXPECT_EQ(decodeBase64(c.stored), c.bytes);
        EXPECT_EQ(passwordFromStored(c.stored), password);
    }
    EXPECT_EQ(passwordFromStored(QString()), QString());
}

} // namespace
