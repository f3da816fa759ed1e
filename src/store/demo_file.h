#pragma once

#include <QString>

// Builds the demonstration work file at `path`: a made-up profile whose jobs follow `sampleKind` (the
// item of the wizard's sample list: 0 an artist, 1 a technician, 2 an artist and technician), a first
// reference period started 210 days ago, the fifteen remembered dates, six sample employers, thirteen
// expenses and the contracts of last year and this year, all dated from today; the file is marked as a
// demonstration (f_demo = 1). When `fileToCopy` is not empty, that file is first copied as "Copie de " + its
// name into the storage folder (PROFIL/Stockage, else the documents folder's "Velmora"); a failed copy stops
// everything. An existing file at `path` is replaced only after the user agreed; a failed build leaves
// nothing behind and says so. The open work file is not touched. Returns true when the file was built.
bool buildDemonstrationFile(const QString& path, int sampleKind, const QString& fileToCopy);
