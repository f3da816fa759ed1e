#pragma once

#include <QString>

// Builds the demonstration work file at `path` from the wizard's sample page (Form17): a made-up
// profile whose jobs follow cbFichiersDemoType, a first reference period started 210 days ago, the
// fifteen remembered dates, six sample employers, thirteen expenses and the contracts of last year
// and this year, all dated from today; the file is marked as a demonstration (f_demo = 1), opened and
// shown on the dashboard. With cbFichierDemo ticked and a work file open, that file is first copied as
// "Copie de " + its name into the storage folder (PROFIL/Stockage, else the documents folder's
// "Velmora"); a failed copy stops everything. An existing file at `path` is replaced only after the
// user agreed; a failed build leaves nothing behind and says so. Returns true when the file was made
// and opened.
bool creeFichierDemonstration(const QString& path);
