/*
 * Exercises the periods popup of the main window: a management window that adds and deletes
 * periods, and an assistant that records a new period and can update the profile. Both open from
 * the same popup reached by one button, through openPeriodsMenuItem. After each window closes the
 * tests check the periods and utilisateur tables of the work file and the number of entries in the
 * period combo box.
 */
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMenu>

namespace {

// The work file whose one period starts on 01/09/2026, reopened at the start; today is 12/12/2026.
class PeriodsStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = createWorkFile();
        // Written before startProgram, since the program reads this setting as it starts.
        Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
        startProgram();
    }

    void openPeriodsMenuItem(const QString& item) {
        click("AdvSmoothButton2");
        triggerMenuItem(find<QMenu>("popUpTbArchives"), item);
    }

    QString path;
};

TEST_F(PeriodsStory, ThePeriodsWindowAddsAPeriodThroughItsPopupAndDeletesOne) {
    onNextModal([&](QWidget* window) {
        const Grid& list = *find<Grid>("listePeriodes");
        EXPECT_EQ(list.rowCount(), 2);

        click("bttnPeriodesGestionNouveau");
        typeDate("dtpPeriodesGestionDebut", QDate(2024, 1, 8));
        // Typing a start fills the end one year on, less a day: 08/01/2024 gives 07/01/2025.
        EXPECT_EQ(find<QDateEdit>("dtpPeriodesGestionFin")->date(), QDate(2025, 1, 7));
        typeInto("editPeriodesGestionNotes", "Tournée \"Été\" <2024>");
        typeInto("dtpPeriodesGestionConges", "5");
        click("AdvMetroButton4");

        EXPECT_EQ(list.rowCount(), 3);
        // Row 0 is the header, so row 1 is the oldest period: the new 2024 one now comes before
        // the 01/09/2026 one.
        EXPECT_EQ(list.cell(1, 1), "08/01/2024") << "oldest first";
        // The notes' quotes and angle brackets come back unchanged once the cell's HTML is parsed.
        EXPECT_EQ(parseCellHtml(list.cell(4, 1)).plainText, "Tournée \"Été\" <2024>");

        // Deleting the selected row 1 removes the period just added and leaves the original.
        clickCell("listePeriodes", 1, 1);
        click("deleteButton");
        EXPECT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.cell(1, 1), "01/09/2026");
        window->close();
    });
    openPeriodsMenuItem("Gérer les périodes");

    // After the window closes the file holds only the original period and the combo lists a single
    // entry.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM periodes").toInt(), 1);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM periodes WHERE p_notes LIKE 'Tournée%'").toInt(), 0);
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->count(), 1);
}

TEST_F(PeriodsStory, TheAssistantRecordsANewRightAndUpdatesTheProfile) {
    onNextModal([&](QWidget*) {
        typeDate("dtpPeriodesNouvelleDebut", QDate(2027, 3, 1));
        // Across a leap year the end is 29/02/2028: one year after 01/03/2027, less a day.
        EXPECT_EQ(find<QDateEdit>("dtpPeriodesNouvelleFin")->date(), QDate(2028, 2, 29));
        typeInto("editArchivageTaux", "63,10");
        typeInto("editArchivageConges", "3");
        // Ticking this box makes validation also write the new start and the rate 63,10 into the
        // profile's utilisateur row.
        click("cbArchivesMAJ");
        click("bttnPeriodesNouvelleValider");
    });
    openPeriodsMenuItem("Assistant nouvelle période");

    // The label spells out both dates, and p_conges keeps the typed 3.
    EXPECT_EQ(readRows(path, "SELECT p_libelle, p_conges, p_attente FROM periodes WHERE p_date_debut = "
                             "'2027-03-01 00:00:00.000'"),
              (QList<QVariantList>{{"Période du 01/03/2027 au 29/02/2028", 3LL, 7LL}}));
    EXPECT_EQ(readRows(path, "SELECT u_date_debut_dossier, u_taux_valide FROM utilisateur"),
              (QList<QVariantList>{{"2027-03-01 00:00:00.000", 63.1}}));
    // The new period adds a second entry to the period combo.
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->count(), 2);
}

} // namespace
