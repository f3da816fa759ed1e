/*
 * Turns the rules' text steps into lines of Form1->reAssedic, in order. A Ligne step resets
 * colour, size and style through ajouteLigneAssedic. A Directe step appends with whatever
 * attributes are current, and an Attributs step changes only what it carries. So an Attributs step
 * affects every following Directe line until the next Ligne.
 */
#include "pages/rights_text.h"

#include "mainwindow/main_window.h"
#include "platform/rich_text_log.h"

void ajouteLigneAssedic(const QColor& couleur, const QString& texte) {
    RichTextLog* rightsText = Form1->reAssedic;
    rightsText->setSelectionAttributes({couleur, 8, {}});
    // Numbering goes off before the line goes in, so that this line carries none either.
    rightsText->setNumbering(false);
    rightsText->appendLine(texte);
}

void ecritTexteDroits(const std::vector<EtapeTexteDroits>& etapes) {
    RichTextLog* rightsText = Form1->reAssedic;
    for (const EtapeTexteDroits& etape : etapes) {
        switch (etape.genre) {
        case EtapeTexteDroits::Genre::Ligne:
            ajouteLigneAssedic(etape.couleur, etape.texte);
            break;
        case EtapeTexteDroits::Genre::Directe:
            if (etape.texte.isEmpty())
                rightsText->appendBlankLine();
            else
                rightsText->appendLine(etape.texte);
            break;
        case EtapeTexteDroits::Genre::Attributs:
            // An invalid colour, a size of 0 or less, or an empty style each leave that attribute
            // unchanged.
            if (etape.couleur.isValid()) rightsText->setSelectionColour(etape.couleur);
            if (etape.taille > 0) rightsText->setSelectionSize(etape.taille);
            if (etape.style) rightsText->setSelectionStyle(*etape.style);
            break;
        }
    }
}
