#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/headered_list_box.h"
#include "platform/prepared_report.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"

#include <QLabel>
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

} // namespace
