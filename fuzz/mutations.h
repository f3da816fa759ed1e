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

// Leaves the SQLite file at `path` as a kill in the middle of a write leaves it: some new pages in the
// file and beside it the hot journal ("-journal") holding the old ones. False when the file took no
// such write; it is then as it was.
bool leaveInTheMiddleOfAWrite(const QString& path);

// Sets the header's read and write versions of the SQLite file `bytes` to write-ahead logging.
void askForWriteAheadLog(QByteArray& bytes);

// Damage done to an ini text line by line: values set to hostile ones, lines cut, repeated or
// removed, keys and sections garbled, an endless line appended.
QByteArray mutateSettings(const QByteArray& text, Random& random);

// A settings file that names known work files up to its size limit, most of them gone, now and then
// the existing file `existing`, after the settings of `text`.
QByteArray fillWithKnownFiles(const QByteArray& text, const QString& existing, Random& random);

// Damage done to a CSV text: fields and separators, quotes, line breaks and hostile values.
QByteArray mutateCsv(const QByteArray& text, Random& random);
