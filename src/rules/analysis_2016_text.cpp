#include "rules/analysis_2016.h"

#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "rules/monthly_franchises.h"
#include "rules/rights_display.h"

#include <QLabel>

namespace {

void ajoute(std::vector<EtapeTexteDroits>& texte, const std::vector<EtapeTexteDroits>& etapes) {
    texte.insert(texte.end(), etapes.begin(), etapes.end());
}

QString ligneDebutDroits(const QDate& debutPeriode) {
    return QStringLiteral("Vos droits en cours démarrent le ") + formatDate(debutPeriode) + u'.';
}

} // namespace

std::vector<EtapeTexteDroits> texteDroitsOuverts2016(const QDate& debutPeriode, int heures,
                                                     const QDate& debutEffectif, const QDate& fin,
                                                     const Franchises2016& franchises,
                                                     const std::vector<EtapeTexteDroits>& plafondMensuel) {
    const QString finTexte = formatDate(fin);
    const EtapeTexteDroits vide = ligneDirecte();
    const EtapeTexteDroits grasVert = attributsAssedic(rightsTextGreen, 10, RichTextStyle::Bold);
    std::vector<EtapeTexteDroits> texte{
        ligneDirecte(ligneDebutDroits(debutPeriode)),
        vide,
        attributsAssedic(rightsTextBlack, 8, RichTextStyle::Bold),
        ligneDirecte(QStringLiteral("Recherche du nombre d'heures minimum sur une période de référence de %1 "
                                    "jours, du %2 au %3.")
                         .arg(debutEffectif.daysTo(fin) + 1)
                         .arg(formatDate(debutEffectif), finTexte)),
        vide,
    };
    ajoute(texte, plafondMensuel);
    ajoute(
        texte,
        {
            attributsAssedic(QColor(), 0, RichTextStyles()),
            ligneAssedic(rightsTextGreen,
                         QStringLiteral("Vous avez effectué suffisamment d'heures (%1) au cours de cette "
                                        "période pour prétendre à une réouverture de vos droits.")
                             .arg(heures)),
            vide,
            ligneAssedic(rightsTextBlack,
                         QStringLiteral("S'ils n'ont pas déjà expiré, la date de réexamen de "
                                        "vos droits peut être fixée au %1 ou à leur "
                                        "expiration.")
                             .arg(finTexte)),
            vide,
            ligneAssedic(rightsTextBlack,
                         QStringLiteral("Votre franchise de Congés Payés est de %1 jour(s). "
                                        "Elle vous sera retenue à raison de %2 jours par mois.")
                             .arg(franchises.congesPayes)
                             .arg(announcedPaidLeaveRate(franchises.congesPayes))),
            vide,
            ligneAssedic(rightsTextBlack, QStringLiteral("Votre franchise d'indemnisation est de %1 jour(s).")
                                              .arg(formatNumber(franchises.salaires))),
            franchises.salaires > 0
                ? ligneAssedic(rightsTextBlack, QStringLiteral("Elle sera reparti sur les huit premiers mois "
                                                               "de la periode d'indemnisation."))
                : vide,
            vide,
            ligneAssedic(rightsTextBlack,
                         QStringLiteral("Votre délai d'attente sera de 7 jours au maximum.")),
            vide,
            grasVert,
            ligneDirecte(QStringLiteral("Vous pouvez contacter Pôle Emploi au 39 49.")),
            vide,
            grasVert,
            ligneDirecte(
                QStringLiteral("Vous pouvez également lancer une Simulation pour la prise en compte de "
                               "plus ou moins de contrats afin d'augmenter ou réduire l'allocation "
                               "journalière.")),
            attributsAssedic(QColor(), 8, RichTextStyles()),
        });
    return texte;
}

std::vector<EtapeTexteDroits> texteHeuresManquantes2016(const QDate& debutPeriode, int heuresPalier,
                                                        int heuresComptees, const QDate& debutFenetre,
                                                        const QDate& fin,
                                                        const std::vector<EtapeTexteDroits>& plafondMensuel) {
    const EtapeTexteDroits vide = ligneDirecte();
    std::vector<EtapeTexteDroits> texte{ligneDirecte(ligneDebutDroits(debutPeriode)), vide};
    ajoute(texte, plafondMensuel);
    ajoute(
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
                         QStringLiteral("Actuellement, votre allocation journalière ne peut être "
                                        "calculée.")),
            attributsAssedic(QColor(), 8, RichTextStyles()),
        });
    return texte;
}

QStringList cellulesAllocations2016(const Allocation2016& allocation) {
    return cellulesAllocations(allocation.allocationBrute, allocation.retraiteComplementaire,
                               allocation.csg + allocation.crds + allocation.alsaceMoselle,
                               allocation.allocationNette);
}

void afficheDroitsOuverts2016(const std::vector<EtapeTexteDroits>& texte, const QStringList& allocations) {
    ecritTexteEtAllocations(texte, allocations);
}

void afficheHeuresManquantes2016(const std::vector<EtapeTexteDroits>& texte) {
    ecritTexteSansAllocations(texte);
}

void ecritResultatAnalyse2016(const ResultatAnalyse2016& resultat) {
    ecritAffichageDroits(resultat, afficheDroitsOuverts2016, afficheHeuresManquantes2016);
}
