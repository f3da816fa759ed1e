#pragma once

#include "rules/rights_text.h"

#include <QColor>
#include <QString>
#include <vector>

// The unemployment-insurance page's rights text Form1->reAssedic, written from the steps the rules
// compute.

// Appends the text as one line of the rights text, in the colour given, 8 points, regular style,
// without numbering. Those attributes stay the rights text's selection attributes, so lines appended
// directly afterwards take them too.
void ajouteLigneAssedic(const QColor& couleur, const QString& texte);

// Writes the steps into the rights text in order.
void ecritTexteDroits(const std::vector<EtapeTexteDroits>& etapes);
