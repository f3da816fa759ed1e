#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The display form "dd/MM/yyyy" of a stored date text; a text that names no date is shown as stored.
QString storedDateDisplayText(QStringView stored);
// The same from the stored text's UTF-8 bytes, as a query gives them.
QString storedDateDisplayText(QByteArrayView utf8);
// The date a stored date text names; nullopt for the empty text (no date given) or one that names no
// date.
std::optional<QDate> storedDate(const QString& stored);
