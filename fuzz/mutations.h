#pragma once

#include <QByteArray>
#include <QString>

#include <random>

// Damage done to valid inputs, drawn from a seeded generator so that a run can be repeated.
using Random = std::mt19937_64;

// A few random bytes flipped, set to edge values, removed, repeated or cut off.
QByteArray mutateBytes(QByteArray bytes, Random& random);

// Damage done inside the SQLite file at `path` with SQL: values of random cells set to hostile ones
// (extreme integers and reals, empty, long or binary texts, impossible dates), tables dropped or
// replaced by views, columns renamed. Falls back to byte damage when the file cannot be opened.
void mutateWorkFile(const QString& path, Random& random);

// Damage done to an ini text line by line: values set to hostile ones, lines cut, repeated or
// removed, keys and sections garbled, an endless line appended.
QByteArray mutateSettings(const QByteArray& text, Random& random);

// Damage done to a CSV text: fields and separators, quotes, line breaks and hostile values.
QByteArray mutateCsv(const QByteArray& text, Random& random);
