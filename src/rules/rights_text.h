#pragma once

#include <QColor>
#include <QDate>
#include <QString>

// The four colours of the rights text's lines.
inline const QColor rightsTextBlack{0x00, 0x00, 0x00};
inline const QColor rightsTextGreen{0x00, 0x80, 0x00};
inline const QColor rightsTextBlue{0x00, 0x00, 0xFF};
inline const QColor rightsTextRed{0xFF, 0x00, 0x00};

// Appends the text as one line of the rights text Form1->reAssedic, in the colour given, 8 points,
// regular style, without numbering. Those attributes stay the rights text's selection attributes,
// so lines appended directly afterwards take them too.
void ajouteLigneAssedic(const QColor& couleur, const QString& texte);

// The monthly hours ceiling check between the dates: writes its warnings into the rights text in
// the modes "analyses" and "simulation"; computes but writes nothing in any other mode.
void verifiePlafondHeuresMensuelles(const QString& mode, const QDate& debut, const QDate& fin);
