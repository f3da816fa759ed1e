#pragma once

#include "platform/rich_text_log.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The four colours of the rights text's lines.
inline const QColor rightsTextBlack{0x00, 0x00, 0x00};
inline const QColor rightsTextGreen{0x00, 0x80, 0x00};
inline const QColor rightsTextBlue{0x00, 0x00, 0xFF};
inline const QColor rightsTextRed{0xFF, 0x00, 0x00};
// The colour of the annex line, set directly.
inline const QColor rightsTextTeal{0x00, 0x80, 0x80};

// Appends the text as one line of the rights text Form1->reAssedic, in the colour given, 8 points,
// regular style, without numbering. Those attributes stay the rights text's selection attributes,
// so lines appended directly afterwards take them too.
void ajouteLigneAssedic(const QColor& couleur, const QString& texte);

// The monthly hours ceiling check between the dates: writes its warnings into the rights text in
// the modes "analyses" and "simulation"; computes but writes nothing in any other mode.
void verifiePlafondHeuresMensuelles(const QString& mode, const QDate& debut, const QDate& fin);

// One step of a rights text computed apart from the control, so that the rules can build their text
// without touching it.
struct EtapeTexteDroits {
    enum class Genre {
        Ligne,     // a line through ajouteLigneAssedic, in `couleur`
        Directe,   // a line appended with the selection attributes in force; blank when `texte` is empty
        Attributs, // a change of the selection attributes: the colour when valid, the size when above 0,
                   // the style when set
    };
    Genre genre = Genre::Directe;
    QString texte;
    QColor couleur;
    int taille = 0;
    std::optional<RichTextStyles> style;

    bool operator==(const EtapeTexteDroits&) const = default;
};

// A line in the colour given, as ajouteLigneAssedic writes it.
EtapeTexteDroits ligneAssedic(const QColor& couleur, const QString& texte);
// A line appended with the attributes in force; a blank line without attributes for an empty text.
EtapeTexteDroits ligneDirecte(const QString& texte = {});
// A change of the selection attributes; an invalid colour, a size of 0 or no style leave that one as is.
EtapeTexteDroits attributsAssedic(const QColor& couleur, int taille, std::optional<RichTextStyles> style);

// The steps of the monthly hours ceiling check between the dates (see verifiePlafondHeuresMensuelles).
std::vector<EtapeTexteDroits> etapesPlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                            const QDate& fin);
// Writes the steps into Form1->reAssedic in order.
void ecritTexteDroits(const std::vector<EtapeTexteDroits>& etapes);
