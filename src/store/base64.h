#pragma once

#include <QByteArray>
#include <QString>

// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/"), "=" padding and no line breaks: the
// form in which work files store the owner's password.

// Writes the text of `length` bytes of `source` into `destination`, which must hold
// 4 * ceil(length / 3) characters; returns the number of characters written.
qsizetype encodeBase64Tampon(const char* source, char* destination, qsizetype length);
// Decodes the first `length` characters of `text` into `destination`, which must hold
// 3 * (length / 4) bytes, and returns the number of bytes written. The text is read in whole groups
// of four characters (a trailing partial group is ignored); a group gives one byte when its third
// character is "=", two when its fourth is, else three. Characters outside the alphabet read as zero bits.
qsizetype decodeBase64Tampon(const char* text, char* destination, qsizetype length);

// The Base64 text of `bytes`: 4 * ceil(n / 3) characters for n bytes.
QString encodeBase64(const QByteArray& bytes);
// The bytes of a Base64 text, read as decodeBase64Tampon does; a text shorter than four characters
// gives no byte.
QByteArray decodeBase64(const QString& text);

// The stored form of a password: the Base64 text of its Windows-1252 bytes, so that files made by
// the earlier releases still unlock. Characters outside the code page are stored as '?'.
QString passwordToStored(const QString& password);
// The password a stored form holds; the empty text for an empty stored form.
QString passwordFromStored(const QString& stored);
