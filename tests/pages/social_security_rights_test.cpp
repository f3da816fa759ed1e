/*
 * Tests verifieDroitsSecuriteSociale, which judges the social-security rights at the verification
 * date. It writes Oui or a coloured Non into rows 1–3 of columns 1 and 3 of
 * grilleSecuriteSocialeDroits. Without a work file or a contract it only shows a message and
 * leaves the grid as it was. The MontantsNegatifs setting "12AB34" becomes the Non font colour
 * "#12AB34".
 */
#include "pages/social_security_rights.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "store/variables.h"
#include "support/app_fixture.h"

#include <QDateEdit>

namespace {

class SocialSecurityRightsCheck : public AppFixture {
protected:
    static QStringList answers() {
        const Grid& grid = *Form1->grilleSecuriteSocialeDroits;
        return {grid.cell(1, 1), grid.cell(1, 2), grid.cell(1, 3),
                grid.cell(3, 1), grid.cell(3, 2), grid.cell(3, 3)};
    }
    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }
};

TEST_F(SocialSecurityRightsCheck, WithoutWorkFileOrContractSaysSoAndKeepsTheAnswers) {
    Form1->grilleSecuriteSocialeDroits->setCell(1, 1, QStringLiteral("Oui"));
    scripted.expectInformation(msgOuvrezUnFichier);
    verifieDroitsSecuriteSociale();
    createWorkFile();
    scripted.expectInformation(msgDroitsSociauxSansContrat);
    verifieDroitsSecuriteSociale();
    EXPECT_EQ(Form1->grilleSecuriteSocialeDroits->cell(1, 1), QStringLiteral("Oui"));
}

TEST_F(SocialSecurityRightsCheck, WritesOuiOrRedNonInTheSettingsColour) {
    createWorkFile();
    ASSERT_TRUE(Form1->fichierPreferences->writeString("COULEURS", "MontantsNegatifs", "12AB34"));
    // One 60-hour contract on 02/11/2026, stored as not done. Only the fourth answer is Oui; once
    // the contract is done, the last two become Oui as well.
    sql("INSERT INTO contrats (c_debut_contrat, c_fin_contrat, c_nbre_heures, c_salaire_brut, c_effectue) "
        "VALUES ('2026-11-02 00:00:00.000', '2026-11-02 00:00:00.000', 60, 10, 0);");
    Form1->dtpSecuriteSocialeVerification->setDate(QDate(2026, 11, 30));
    const QString non = QStringLiteral("<P align=\"right\"><FONT color=\"#12AB34\">Non</FONT></P>");

    verifieDroitsSecuriteSociale();
    const QString oui = QStringLiteral("Oui");
    // Medical costs need no activity since 2016.
    EXPECT_EQ(answers(), (QStringList{non, non, non, oui, non, non})) << "no contract done";

    sql("UPDATE contrats SET c_effectue = 1;");
    verifieDroitsSecuriteSociale();
    EXPECT_EQ(answers(), (QStringList{non, non, non, oui, oui, oui}));
}

} // namespace
