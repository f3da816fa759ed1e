#include "rules/rights_text.h"

#include "mainwindow/main_window.h"
#include "platform/rich_text_log.h"
#include "store/rule_aggregates.h"

void ajouteLigneAssedic(const QColor& couleur, const QString& texte) {
    RichTextLog* rightsText = Form1->reAssedic;
    rightsText->setSelectionAttributes({couleur, 8, {}});
    // Numbering goes off before the line goes in, so that this line carries none either.
    rightsText->setNumbering(false);
    rightsText->appendLine(texte);
}

void verifiePlafondHeuresMensuelles(const QString& mode, const QDate& debut, const QDate& fin) {
    ecritTexteDroits(etapesPlafondHeuresMensuelles(mode, debut, fin));
}

EtapeTexteDroits ligneAssedic(const QColor& couleur, const QString& texte) {
    return {EtapeTexteDroits::Genre::Ligne, texte, couleur, 0, std::nullopt};
}

EtapeTexteDroits ligneDirecte(const QString& texte) {
    return {EtapeTexteDroits::Genre::Directe, texte, QColor(), 0, std::nullopt};
}

EtapeTexteDroits attributsAssedic(const QColor& couleur, int taille, std::optional<RichTextStyles> style) {
    return {EtapeTexteDroits::Genre::Attributs, QString(), couleur, taille, style};
}

std::vector<EtapeTexteDroits> etapesPlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                            const QDate& fin) {
    std::vector<EtapeTexteDroits> etapes;
    for (const LigneTexteDroits& ligne : lignesPlafondHeuresMensuelles(mode, debut, fin))
        etapes.push_back(ligne.directe ? ligneDirecte(ligne.texte)
                                       : ligneAssedic(ligne.couleur, ligne.texte));
    return etapes;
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
            if (etape.couleur.isValid()) rightsText->setSelectionColour(etape.couleur);
            if (etape.taille > 0) rightsText->setSelectionSize(etape.taille);
            if (etape.style) rightsText->setSelectionStyle(*etape.style);
            break;
        }
    }
}
