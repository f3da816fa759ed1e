#include "rules/rights_text.h"

#include "mainwindow/tform1.h"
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
    for (const LigneTexteDroits& ligne : lignesPlafondHeuresMensuelles(mode, debut, fin)) {
        if (ligne.directe)
            Form1->reAssedic->appendLine(ligne.texte);
        else
            ajouteLigneAssedic(ligne.couleur, ligne.texte);
    }
}
