#pragma once

#include <QString>
#include <QStringList>

// Databases of the earlier product, made with the Firebird embedded engine as its user BRENK, in the
// layout of either version. Statements are written as the earlier product wrote them: texts in the
// Windows code page, columns mostly without a character set.

// Creates the database at `path` with the tables of that version (1, or 2 with CACHETS_PLANIFIES)
// and runs the statements on it, in one transaction. Returns an empty text, or the engine's error.
QString createLegacyDatabase(const QString& path, int version, const QStringList& statements);

// Marks the file as the older engine wrote it: its on-disk structure number becomes 10, which the
// Firebird engine refuses.
bool markAsOlderEngine(const QString& path);

// The rows of the two fixtures used by the tests: a small dossier holding every case the conversion
// mends or maps (see the .cpp), for version 1 or 2.
QStringList legacyFixtureRows(int version);

// A dossier of `years` years ending in 2026 with `contracts` declarations spread over a dozen
// establishments, a few expenses per month and (version 2) planned contracts and archives.
QStringList generatedLegacyDossier(int years, int contracts);
