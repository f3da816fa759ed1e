#pragma once

#include <QString>

// The reports of the rule pages. Mode 0 writes the PDF file into the export folder, named after its
// title and subject, without showing anything; any other mode (the print menu passes -1) shows the
// preview, which proposes `fileName` on the desktop. True once the report was shown or written;
// false when the template or the export folder could not be used (the user was told), or the
// export was cancelled.
bool imprimeFrais(int mode, const QString& fileName);
bool imprimeSecuriteSociale(int mode, const QString& fileName);
bool imprimeConges(int mode);
bool imprimeFiscalite(int mode);
// The unemployment-insurance page's report for the mode of its combo cbAssedic; nothing without one.
bool imprimePoleEmploi(int mode, const QString& fileName);
