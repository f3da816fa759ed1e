/*
 * Builds the three kinds of rights-text steps and turns the monthly hours ceiling lines into those
 * steps, so the rules can produce text without touching a control.
 */
#include "rules/rights_text.h"

#include "rules/monthly_hours_ceiling.h"

EtapeTexteDroits ligneAssedic(const QColor& couleur, const QString& texte) {
    // The fields follow the struct's order: genre, texte, couleur, taille, style.
    return {EtapeTexteDroits::Genre::Ligne, texte, couleur, 0, std::nullopt};
}

EtapeTexteDroits ligneDirecte(const QString& texte) {
    return {EtapeTexteDroits::Genre::Directe, texte, QColor(), 0, std::nullopt};
}

EtapeTexteDroits attributsAssedic(const QColor& couleur, int taille, std::optional<RichTextStyles> style) {
    return {EtapeTexteDroits::Genre::Attributs, QString(), couleur, taille, style};
}

std::vector<EtapeTexteDroits> verifiePlafondHeuresMensuelles(const QString& mode, const QDate& debut,
                                                             const QDate& fin) {
    std::vector<EtapeTexteDroits> etapes;
    // The lines keep their order. A direct line drops its colour, and every other line becomes a
    // coloured Ligne step.
    for (const LigneTexteDroits& ligne : lignesPlafondHeuresMensuelles(mode, debut, fin))
        etapes.push_back(ligne.directe ? ligneDirecte(ligne.texte)
                                       : ligneAssedic(ligne.couleur, ligne.texte));
    return etapes;
}
