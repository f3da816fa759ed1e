#pragma once

#include "platform/rich_text_attributes.h"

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

// One step of a rights text computed apart from the control, so that the rules can build their text
// without touching it.
struct EtapeTexteDroits {
    enum class Genre {
        Ligne,     // a line in `couleur`, 8 points, regular, without numbering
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

// A line in the colour given, 8 points, regular, without numbering.
EtapeTexteDroits ligneAssedic(const QColor& couleur, const QString& texte);
// A line appended with the attributes in force; a blank line without attributes for an empty text.
EtapeTexteDroits ligneDirecte(const QString& texte = {});
// A change of the selection attributes; an invalid colour, a size of 0 or no style leave that one as is.
EtapeTexteDroits attributsAssedic(const QColor& couleur, int taille, std::optional<RichTextStyles> style);

// The monthly hours ceiling check between the dates, as the analyses and simulations write it within
// their texts: its warnings in the modes "analyses" and "simulation", none in any other mode.
std::vector<EtapeTexteDroits> verifiePlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                             const QDate& fin);
