/*
 * Runs the social-security entitlement rules at the page's verification date and writes the
 * answers into grilleSecuriteSocialeDroits. verifieDroitsSecuriteSociale first checks that a work
 * file is open and holds contracts. It then gathers the sums with sommesDroitsSecuriteSociale and
 * lets droitsSecuriteSociale decide each right. Finally it fills six fixed cells with "Oui" or the
 * coloured "Non" that celluleNonDroits builds.
 */
#include "pages/social_security_rights.h"

#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "rules/social_security_rights.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QDateEdit>

QString celluleNonDroits(const QString& couleur) {
    // The colour text is escaped before it goes into the attribute, so "FF8080" gives a FONT tag
    // with color "#FF8080".
    return QStringLiteral("<P align=\"right\"><FONT color=\"#") + escapeCellText(couleur) +
           QStringLiteral("\">Non</FONT></P>");
}

void verifieDroitsSecuriteSociale() {
    const QDate debutPeriode = debutPeriodeEnCours();
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    if (compteLignes(QStringLiteral("contrats")) == 0) {
        interaction().information(msgDroitsSociauxSansContrat);
        return;
    }
    const QDate verification = Form1->dtpSecuriteSocialeVerification->date();
    const DroitsSecuriteSociale droits = droitsSecuriteSociale(
        sommesDroitsSecuriteSociale(verification, currentDate(), debutPeriode), verification);

    // Every "Non" cell is built once from the preference, with "FF8080" when the key is absent.
    const QString non = celluleNonDroits(workFileContext().fichierPreferences->readString(
        QStringLiteral("COULEURS"), QStringLiteral("MontantsNegatifs"), QStringLiteral("FF8080")));
    // Each right has a fixed cell. Column 3 holds accident at work, professional illness and
    // medical costs on rows 2, 3 and 1. Column 1 holds sickness up to six months, sickness beyond
    // six months and maternity or paternity on rows 1 to 3.
    const struct {
        int col, row;
        bool oui;
    } answers[] = {
        {3, 2, droits.accidentDuTravail},  {3, 3, droits.maladieProfessionnelle},
        {3, 1, droits.fraisMedicaux},      {1, 1, droits.maladieJusqua6Mois},
        {1, 2, droits.maladiePlusDe6Mois}, {1, 3, droits.materniteOuPaternite},
    };
    Grid& grid = *Form1->grilleSecuriteSocialeDroits;
    for (const auto& answer : answers)
        grid.setCell(answer.col, answer.row, answer.oui ? QStringLiteral("Oui") : non);
}
