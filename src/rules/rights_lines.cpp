/*
 * Builds the blocks of the rights text that analyses and simulations of several protocols share. A
 * text is a vector of steps in which style steps from attributsAssedic are interleaved with plain
 * lines from ligneDirecte, coloured lines from ligneAssedic and the shared empty line. Callers
 * assemble a result by appending these blocks in order with ajouteEtapes. Each builder splices the
 * caller's monthly ceiling warnings in at its own fixed place.
 */
#include "rules/rights_lines.h"

#include "platform/french_format.h"
#include "rules/rights_display.h"

namespace {

// A single empty-line step, copied into every text that needs a blank line.
const EtapeTexteDroits vide = ligneDirecte();

// This helper and the two after it name style steps that several texts reuse.
EtapeTexteDroits styleNormal() {
    return attributsAssedic(QColor(), 0, RichTextStyles());
}

EtapeTexteDroits taille8Normal() {
    return attributsAssedic(QColor(), 8, RichTextStyles());
}

EtapeTexteDroits grasVert10() {
    return attributsAssedic(rightsTextGreen, 10, RichTextStyle::Bold);
}

} // namespace

// Keeps the order of `etapes`, and an empty list leaves the text as it is.
void ajouteEtapes(TexteDroits& texte, const TexteDroits& etapes) {
    texte.insert(texte.end(), etapes.begin(), etapes.end());
}

QString ligneDebutDroits(const QDate& debutPeriode) {
    return QStringLiteral("Vos droits en cours démarrent le ") + formatDate(debutPeriode) + u'.';
}

TexteDroits debutDroitsOuvertsAnalyse(const QDate& debutPeriode, int heures, const QDate& debutEffectif,
                                      const QDate& fin, const TexteDroits& plafondMensuel) {
    // The window length counts both ends. A window from 1 January to 31 January gives daysTo 30,
    // shown as 31 days.
    TexteDroits texte{
        ligneDirecte(ligneDebutDroits(debutPeriode)),
        vide,
        attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
        ligneDirecte(QStringLiteral("Recherche du nombre d'heures minimum sur une période de référence de %1 "
                                    "jours, du %2 au %3.")
                         .arg(debutEffectif.daysTo(fin) + 1)
                         .arg(formatDate(debutEffectif), formatDate(fin))),
        vide,
    };
    // The ceiling warnings sit between the window line and the green hours line; when the list is
    // empty, nothing is added there.
    ajouteEtapes(texte, plafondMensuel);
    // Here the re-examination date shown is `fin`, the end of the window searched.
    ajouteEtapes(texte,
                 {
                     styleNormal(),
                     ligneAssedic(rightsTextGreen,
                                  QStringLiteral("Vous avez effectué suffisamment d'heures (%1) au cours "
                                                 "de cette période pour prétendre à une réouverture de "
                                                 "vos droits.")
                                      .arg(heures)),
                     vide,
                     ligneAssedic(rightsTextBlack,
                                  QStringLiteral("S'ils n'ont pas déjà expiré, la date de réexamen de "
                                                 "vos droits peut être fixée au %1 ou à leur "
                                                 "expiration.")
                                      .arg(formatDate(fin))),
                     vide,
                 });
    return texte;
}

TexteDroits finDroitsOuvertsAnalyse() {
    // Meant to follow the debutDroitsOuvertsAnalyse block and whatever the caller inserts after
    // it; it ends on a size-8 style step.
    return {
        vide,
        grasVert10(),
        ligneDirecte(QStringLiteral("Vous pouvez contacter France Travail au 39 49.")),
        vide,
        grasVert10(),
        ligneDirecte(QStringLiteral("Vous pouvez également lancer une Simulation pour la prise en compte de "
                                    "plus ou moins de contrats afin d'augmenter ou réduire l'allocation "
                                    "journalière.")),
        taille8Normal(),
    };
}

TexteDroits texteHeuresManquantesAnalyse(const QDate& debutPeriode, int heuresPalier, int heuresComptees,
                                         const QDate& debutFenetre, const QDate& fin,
                                         const TexteDroits& plafondMensuel) {
    // Unlike the met-threshold text, no window line comes before the ceiling warnings; the
    // searched window is stated only after the red line.
    TexteDroits texte{ligneDirecte(ligneDebutDroits(debutPeriode)), vide};
    ajouteEtapes(texte, plafondMensuel);
    // The missing hours are heuresPalier less heuresComptees. For example, 600 needed and 450
    // counted give 150.
    ajouteEtapes(
        texte,
        {
            attributsAssedic(rightsTextRed, 0, RichTextStyle::Bold),
            ligneDirecte(QStringLiteral("Malgré un allongement de la période de référence, vous ne totalisez "
                                        "pas un nombre d'heures suffisant.")),
            vide,
            attributsAssedic(rightsTextBlack, 0, RichTextStyle::Bold),
            ligneDirecte(QStringLiteral("Recherche des heures effectuées sur la période du %1 au %2.")
                             .arg(formatDate(debutFenetre), formatDate(fin))),
            ligneAssedic(rightsTextRed,
                         QStringLiteral("Il vous manque à ce jour %1 heure(s) avant de pouvoir "
                                        "prétendre à une réouverture de vos droits.")
                             .arg(heuresPalier - heuresComptees)),
            vide,
            ligneAssedic(rightsTextRed,
                         QStringLiteral("Actuellement, votre allocation journalière ne peut être calculée.")),
            taille8Normal(),
        });
    return texte;
}

TexteDroits texteSansContrat() {
    return {attributsAssedic(rightsTextBlack, 0, RichTextStyle::Bold),
            ligneDirecte(QStringLiteral("Vous n'avez pas encore enregistré de contrat..."))};
}

TexteDroits texteSansHeuresSimulation() {
    return {
        attributsAssedic(rightsTextBlack, 0, RichTextStyle::Bold),
        ligneDirecte(QStringLiteral("Vous n'avez pas encore enregistré de contrat sur cette période..."))};
}

TexteDroits texteSansBaremeAnalyse(const QDate& debutPeriode, const QString& emploi) {
    return {ligneDirecte(ligneDebutDroits(debutPeriode)), vide, ligneSansBareme(emploi)};
}

// The job fills %3 and is followed by a literal "s"; `futur` only changes the verb's tense.
TexteDroits ligneAnnexe(const QString& annexe, const QString& emploi, bool futur) {
    return {
        attributsAssedic(rightsTextTeal, 8, RichTextStyle::Bold),
        ligneDirecte(
            QStringLiteral("Compte tenu de la répartition de vos heures, vous %1 de l'annexe %2 (%3s).")
                .arg(futur ? QStringLiteral("dépendrez") : QStringLiteral("dépendez"), annexe, emploi)),
        attributsAssedic(rightsTextBlack, 0, RichTextStyles()),
        vide,
    };
}

TexteDroits debutSimulationDroitsOuverts(const QDate& debut, const QDate& fin, const QDate& debutPeriode,
                                         int heures, const QDate& finContrats,
                                         const TexteDroits& plafondMensuel) {
    // The same both-ends day count as the analysis: debut 1 March and fin 10 March give 10 days.
    TexteDroits texte{
        attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
        ligneDirecte(
            QStringLiteral("Recherche des heures sur une période de référence de %1 jours, du %2 au %3.")
                .arg(debut.daysTo(fin) + 1)
                .arg(formatDate(debut), formatDate(fin))),
    };
    // The warning is added only when the current period starts strictly after the window start; an
    // equal date shows nothing.
    if (debutPeriode > debut)
        texte.push_back(
            ligneAssedic(rightsTextRed, QStringLiteral("ATTENTION: vos droits sont ouverts depuis le ") +
                                            formatDate(debutPeriode) + u'.'));
    texte.push_back(vide);
    ajouteEtapes(texte, plafondMensuel);
    // Unlike the analysis, the re-examination date here is `finContrats`, not the window end
    // `fin`.
    ajouteEtapes(texte,
                 {
                     styleNormal(),
                     ligneAssedic(rightsTextGreen,
                                  QStringLiteral("Vous aurez effectué suffisamment d'heures (%1) au cours "
                                                 "de cette période pour prétendre à une réouverture de "
                                                 "vos droits.")
                                      .arg(heures)),
                     ligneAssedic(rightsTextBlack,
                                  QStringLiteral("S'ils n'ont pas déjà expiré, la date de réexamen de "
                                                 "vos droits pourra être fixée au %1 ou à leur "
                                                 "expiration.")
                                      .arg(formatDate(finContrats))),
                     vide,
                 });
    return texte;
}

// Appended after debutSimulationDroitsOuverts' block and ends on the size-8 style step.
TexteDroits finSimulationDroitsOuverts() {
    return {
        vide,
        grasVert10(),
        ligneDirecte(QStringLiteral("Contactez France Travail au 39 49 !")),
        taille8Normal(),
    };
}

TexteDroits texteSimulation425Jours() {
    return {
        attributsAssedic(rightsTextRed, 8, RichTextStyle::Bold),
        ligneDirecte(
            QStringLiteral("Actuellement, Velmora ne peut calculer vos droits au-delà d'une période de "
                           "référence de 425 jours.")),
    };
}

EtapeTexteDroits lignePeriodesGroupees(int periodesGroupees) {
    return ligneAssedic(
        rightsTextBlue,
        QStringLiteral("Vous avez déclaré des cachets groupés sur %1 période(s).").arg(periodesGroupees));
}

TexteDroits texteSimulationHeuresManquantes(const QDate& debut, const QDate& fin, int seuil, int heures,
                                            int periodesGroupees, const TexteDroits& plafondMensuel) {
    // Unlike the analysis version, no period-start line opens this text.
    TexteDroits texte{
        attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
        ligneDirecte(QStringLiteral("Recherche des heures effectuées sur la période du %1 au %2.")
                         .arg(formatDate(debut), formatDate(fin))),
        vide,
    };
    ajouteEtapes(texte, plafondMensuel);
    // Example: seuil 600 and heures 450 give 600 hours needed and 150 missing; the date shown is
    // the window end `fin`.
    texte.push_back(
        ligneAssedic(rightsTextRed, QStringLiteral("Sur cette période, vous devrez totaliser %1 heures. "
                                                   "Au %2, il vous manquera %3 heure(s) avant de "
                                                   "pouvoir prétendre à une réouverture de vos "
                                                   "droits.")
                                        .arg(seuil)
                                        .arg(formatDate(fin))
                                        .arg(seuil - heures)));
    texte.push_back(vide);
    // With no grouped periods, only this line is dropped; the empty lines on either side stay, so
    // two blanks follow each other.
    if (periodesGroupees != 0) texte.push_back(lignePeriodesGroupees(periodesGroupees));
    texte.push_back(vide);
    texte.push_back(ligneAssedic(
        rightsTextRed, QStringLiteral("Actuellement, votre allocation journalière ne peut être calculée.")));
    texte.push_back(taille8Normal());
    return texte;
}
