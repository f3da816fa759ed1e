#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, in which the earlier releases stored password bytes.

// Characters outside the code page become '?'.
QByteArray toWindows1252(const QString& text);
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in the code page, map to the same code points.
QString fromWindows1252(const QByteArray& bytes);
