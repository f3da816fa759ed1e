#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/headered_list_box.h"
#include "platform/prepared_report.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class MonthlyAllowanceStory : public UserStory {
protected:
    // A new file through the wizard at the first launch: rights open today, 12/12/2026, at 52,30 € a day.
    void createFileWithRightsFromToday() {
        startProgramFirstTime();
        click("W7TaskItem1");
        typeInto("NewFileFirstName", "Camille");
        typeInto("NewFileLastName", "Dupont");
        chooseItem("NewFileJob", "Technicien");
        typeInto("NewFileAllocation", "52,30");
        click("bttnNewEtape2");
        click("bttnNewEtape3");
        typeInto("NewFileFilename", "Droits du jour");
        // The profile window the wizard opens on the new file is closed unchanged.
        onNextModal([](QWidget* profile) { profile->close(); });
        click("AdvGlowButton2");
    }
    PreparedReport printDeclaration() {
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
        return scripted.previews().last();
    }
    // The monthly declaration of this month, whose estimate counts the 13 paid days of December.
    void showThisMonthsDeclaration() {
        createFileWithRightsFromToday();
        showPage("tbPoleEmploi");
        chooseItem("cbAssedic", "Actualisation mensuelle");
        chooseItem("cbActualisationMois", "Mois en cours");
    }
    static void saveValidatedRate(const QString& rate) {
        onNextModal([rate](QWidget*) {
            chooseTab("pager", "France Travail");
            typeInto("meUtilisateurTauxValide", rate);
            click("bttnSave");
        });
        click("tbProfil");
    }
};

TEST_F(MonthlyAllowanceStory, ANewFileWhoseRightsOpenTodayPaysOnlyItsOpenDays) {
    createFileWithRightsFromToday();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");

    // Last month the rights were not open: nothing to estimate, nothing to record.
    chooseItem("cbActualisationMois", "Mois précédent");
    const QString noRights = "Aucun droit ouvert sur ce mois : pas d'allocation à estimer.";
    EXPECT_EQ(find<HeaderedListBox>("listPETAsk")->headerCaption(), noRights);
    EXPECT_TRUE(find<CaptionPanel>("pnlNewAllocation")->htmlText().isEmpty());
    EXPECT_TRUE(find<QLabel>("lblPoleEmploiProchaineAllocation")->text().isEmpty());
    EXPECT_FALSE(find<QPushButton>("bttnAssedicAjouterVersement")->isVisible());
    PreparedReport printed = printDeclaration();
    EXPECT_EQ(printed.variables.value("prochaineAllocation"), noRights);
    EXPECT_EQ(printed.variables.value("calculAllocation"), "");

    // This month: the 7 days from today wait, the 13 days from 19 to 31 December are paid.
    chooseItem("cbActualisationMois", "Mois en cours");
    const QString amount = formatMoney(13 * 52.30);
    const QString working =
        "13 jours indemnisables × " + formatMoney(52.30) + " (taux journalier validé du profil)";
    EXPECT_EQ(find<CaptionPanel>("pnlNewAllocation")->htmlText(), amount + "<br>" + working);
    auto* add = find<QPushButton>("bttnAssedicAjouterVersement");
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(add->text(), "Ajouter " + amount + " à l'historique des versements");
    printed = printDeclaration();
    EXPECT_EQ(printed.variables.value("prochaineAllocation"), amount);
    EXPECT_EQ(printed.variables.value("calculAllocation"), working);
}

// The declaration on screen follows the rate saved in the profile over it: no stale estimate is left
// to record as a payment, and a new rate is estimated without leaving the page.
TEST_F(MonthlyAllowanceStory, TheDeclarationOnScreenFollowsTheRateSavedInTheProfile) {
    showThisMonthsDeclaration();
    auto* add = find<QPushButton>("bttnAssedicAjouterVersement");
    ASSERT_TRUE(add->isVisible());

    saveValidatedRate("");
    EXPECT_EQ(
        find<HeaderedListBox>("listPETAsk")->headerCaption(),
        "Pour estimer votre prochaine allocation, indiquez le taux journalier validé par France Travail.");
    EXPECT_FALSE(add->isVisible());
    EXPECT_TRUE(find<CaptionPanel>("pnlNewAllocation")->htmlText().isEmpty());
    EXPECT_EQ(find<QComboBox>("cbActualisationMois")->currentText(), "Mois en cours");

    saveValidatedRate("45,10");
    EXPECT_EQ(find<CaptionPanel>("pnlNewAllocation")->htmlText(),
              formatMoney(13 * 45.10) + "<br>13 jours indemnisables × " + formatMoney(45.10) +
                  " (taux journalier validé du profil)");
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(add->text(), "Ajouter " + formatMoney(13 * 45.10) + " à l'historique des versements");
}

// An estimate already recorded stays recorded while the profile is opened and closed unchanged: the
// declaration is not filled again, so its button does not offer the same payment twice.
TEST_F(MonthlyAllowanceStory, AnUnchangedProfileLeavesTheDeclarationAsItWas) {
    showThisMonthsDeclaration();
    scripted.expectChoice(0, "Ajouter un versement de " + formatMoney(13 * 52.30) +
                                 " daté du 12/12/2026 à l'historique des versements ?");
    scripted.expectInformation("Le versement a bien été ajouté à l'historique.");
    click("bttnAssedicAjouterVersement");
    auto* add = find<QPushButton>("bttnAssedicAjouterVersement");
    ASSERT_FALSE(add->isEnabled());

    onNextModal([](QWidget* profile) { profile->close(); });
    click("tbProfil");
    EXPECT_FALSE(add->isEnabled());
}

// The micro-enterprise box writes at once: the page's micro-enterprise actions show as the window
// closes by its title bar.
TEST_F(MonthlyAllowanceStory, AMicroEnterpriseTickedInTheProfileShowsItsActionsAtOnce) {
    showThisMonthsDeclaration();
    QListWidget* actions = find<HeaderedListBox>("listPETAsk")->list();
    const auto shown = [actions](const QString& text) {
        const QList<QListWidgetItem*> items = actions->findItems(text, Qt::MatchExactly);
        return items.size() == 1 && !items.first()->isHidden();
    };
    const QString microEnterpriseActions[] = {"Déclarer les revenus non salariés, même nuls",
                                              "Attestation sur l'honneur (AE)"};
    for (const QString& action : microEnterpriseActions)
        ASSERT_FALSE(shown(action)) << action.toStdString();

    onNextModal([](QWidget* profile) {
        chooseTab("pager", "Auto-entrepreneur");
        click("cbProfilAutoEntrepreneur");
        profile->close();
    });
    click("tbProfil");
    for (const QString& action : microEnterpriseActions)
        EXPECT_TRUE(shown(action)) << action.toStdString();
}

} // namespace
