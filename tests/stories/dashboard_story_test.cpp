#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class DashboardStory : public UserStory {};

// The month titles of the activity list, in the order shown.
QStringList monthTitles() {
    const Grid& activity = *Form1->grilleTDB;
    QStringList titles;
    for (int row = 0; row < activity.rowCount(); ++row) {
        const QString title = activity.cell(2, row);
        if (title.endsWith(QStringLiteral(" 2025")) || title.endsWith(QStringLiteral(" 2026")))
            titles << title;
    }
    return titles;
}

TEST_F(DashboardStory, TheSortButtonReversesTheActivityList) {
    makeDemonstrationFile();
    startProgram();
    chooseTab("pageTableauDeBordTabs", "Activité détaillée");
    const QStringList oldestFirst = monthTitles();
    ASSERT_GE(oldestFirst.size(), 2);

    click("bttnTDBSens");
    EXPECT_EQ(Form1->fichierPreferences->readString("LISTE CACHETS", "Sens", ""), "DESC");
    QStringList newestFirst = oldestFirst;
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(monthTitles(), newestFirst);

    click("bttnTDBSens");
    EXPECT_EQ(Form1->fichierPreferences->readString("LISTE CACHETS", "Sens", ""), "ASC");
    EXPECT_EQ(monthTitles(), oldestFirst);
}

TEST_F(DashboardStory, TheAlertsCountOnTheButtonAndTheBackupAlertLeadsToTheFilesPage) {
    makeDemonstrationFile();
    startProgram();

    // On the 12th no monthly update is due; a file never backed up is.
    int enabled = 0;
    for (QAction* item : find<QMenu>("popupAlertes")->actions())
        enabled += item->isEnabled() ? 1 : 0;
    EXPECT_GE(enabled, 1);
    EXPECT_EQ(find<QLabel>("statutAlertesBadge")->text(), QString::number(enabled));
    EXPECT_FALSE(find<QMenu>("popupAlertes")->actions().at(0)->isEnabled());

    click("statutAlertes");
    triggerMenuItem(find<QMenu>("popupAlertes"), "Sauvegarde de vos données");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
}

TEST_F(DashboardStory, AnEligiblePeriodIsExtendedByTheAnneeBlanche) {
    const QString path =
        createWorkFile({.fileName = QStringLiteral("Ancien.vl4"), .rightsStart = QDate(2020, 7, 1)});
    Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    ASSERT_EQ(Form1->db_path, path);
    const QString label = find<QComboBox>("cbArchivesLibelle")->currentText();

    scripted.expectQuestion(MessageAnswer::Yes, QStringLiteral("année blanche"));
    click("bttnAnneeBlanche");

    EXPECT_EQ(readValue(path, "SELECT u_annee_blanche FROM utilisateur WHERE u_id = 1").toInt(), 1);
    EXPECT_EQ(readValue(path, "SELECT p_date_fin FROM periodes WHERE p_id = (SELECT u_periode_en_cours FROM "
                              "utilisateur)")
                  .toString(),
              "2021-12-31 00:00:00.000");
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->currentText(),
              label + ", étendue au 31/12/2021 (année blanche)");
    EXPECT_TRUE(find<QPushButton>("bttnAnneeBlanche")->isHidden());
}

} // namespace
