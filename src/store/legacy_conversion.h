#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "store/legacy_dossier.h"

#include <optional>

class WorkFileWriter;

// Converting the earlier product's InterBase databases (".bbk") into work files.

// The text with each double quote replaced by two single quotes.
QString guillemetsVersApostrophes(const QString& text);

// The ".vl4" work file a legacy file converts into: the same folder and name, its last four characters
// (the dot and the extension) replaced.
QString fichierConverti(const QString& legacyPath);

// Writes the dossier into a new work file being built: the profile, the first reference period, the
// fifteen remembered dates, employers (but "Inconnu", which the new file already has), expenses,
// contracts with their worked dates and year of payment, and (version 2) the archived periods.
// Categories the new file lacks are added; an abatement it lacks becomes row 1 (0 %). A legacy date
// that is empty leaves the stored date empty (the file start: today; an archive is left out).
// `progress` receives 20 to 100 as the steps end.
void writeConvertedDossier(WorkFileWriter& file, const LegacyDossier& dossier, const QDate& today,
                           const std::function<void(int)>& progress = {});

// What reading a legacy database gave: its dossier, or the French message saying why it could not be
// read.
struct LegacyReading {
    std::optional<LegacyDossier> dossier;
    QString failure;
};

// Reads the legacy database at `legacyPath` (version "1" or "2") whole; the file is only read.
LegacyReading litFichierAncien(const QString& legacyPath, const QString& version);

// Builds fichierConverti(legacyPath) from the dossier (buildWorkFile: an existing work file of that name
// is replaced only once the user agreed; a failure leaves no new file and is told in French). `progress`
// receives 20 to 100 as the steps end. Returns true when the file was written.
bool ecritFichierConverti(const QString& legacyPath, const LegacyDossier& dossier,
                          const std::function<void(int)>& progress);
