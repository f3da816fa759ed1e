#pragma once

#include <QDate>
#include <QString>
#include <functional>

struct LegacyDossier;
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

// Converts the legacy database at `legacyPath` (version "1" or "2") into fichierConverti(legacyPath),
// showing the files page's progress bar, then asks whether to open the new file. The legacy file is
// only read. An existing work file of that name is replaced only once the user agreed. A database that
// cannot be read, a refusal or a failed write leave no new file, are told in French (but the refusal)
// and reopen the file last opened (FICHIER/Path), as declining the final offer does; yes opens the new
// file on the dashboard. The open dialog's file name names the file open at the end, or is empty.
void convertitFichierAncien(const QString& legacyPath, const QString& version);
