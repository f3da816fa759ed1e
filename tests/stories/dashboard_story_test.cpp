/*
 * Drives the dashboard of the main window as a user would, through the UserStory helpers, and
 * checks what the screens, the settings file and the work file show afterwards. Each test builds a
 * work file and then starts the program. The file is either the demonstration one or one made by
 * createWorkFile and opened at start through the "Demarrage" setting. Checks read widgets found by
 * object name, the preferences in Form1->fichierPreferences, and the database through readValue,
 * so startProgram must run before any find.
 */
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/timeline.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Uses the set-up and helpers of UserStory unchanged.
class DashboardStory : public UserStory {};

// The month titles of the activity list, in the order shown.
QStringList monthTitles() {
    const Grid& activity = *Form1->grilleTDB;
    QStringList titles;
    for (int row = 0; row < activity.rowCount(); ++row) {
        const QString title = activity.cell(2, row);
        // Only rows whose third column ends in " 2025" or " 2026" are kept, so the order of the
        // month headings can be compared while rows of other kinds are skipped. The grid is read
        // straight from Form1, so this only works after startProgram.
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
    // With fewer than two titles, reversing would leave the list equal and the two orders could
    // not be told apart.
    ASSERT_GE(oldestFirst.size(), 2);

    click("bttnTDBSens");
    // Each click flips the order and stores it under "LISTE CACHETS"/"Sens": DESC after the first
    // click, ASC after the second.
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
    // The badge must equal the number of enabled entries of the alerts menu; with the file never
    // backed up, at least one of them is enabled.
    for (QAction* item : find<QMenu>("popupAlertes")->actions())
        enabled += item->isEnabled() ? 1 : 0;
    EXPECT_GE(enabled, 1);
    EXPECT_EQ(find<QLabel>("statutAlertesBadge")->text(), QString::number(enabled));
    // The first entry is expected disabled, as nothing monthly is due on the 12th.
    EXPECT_FALSE(find<QMenu>("popupAlertes")->actions().at(0)->isEnabled());

    // The menu is reached through the status item before its entry is triggered; the backup alert
    // must switch the page control to the files page.
    click("statutAlertes");
    triggerMenuItem(find<QMenu>("popupAlertes"), "Sauvegarde de vos données");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
}

TEST_F(DashboardStory, AnEligiblePeriodIsExtendedByTheAnneeBlanche) {
    const QString path =
        createWorkFile({.fileName = QStringLiteral("Ancien.vl4"), .rightsStart = QDate(2020, 7, 1)});
    // Setting Demarrage to 1 before startProgram makes it open the file just made, which the
    // ASSERT on db_path checks.
    Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    ASSERT_EQ(Form1->db_path, path);
    // The label is kept so the check below can show that the extension is appended to it rather
    // than replacing it.
    const QString label = find<QComboBox>("cbArchivesLibelle")->currentText();

    // The confirmation question must mention the année blanche, and the scripted Yes lets the
    // extension go ahead.
    scripted.expectQuestion(MessageAnswer::Yes, QStringLiteral("année blanche"));
    click("bttnAnneeBlanche");

    // For rights starting 01/07/2020, the flag is stored on user 1, the current period now ends
    // 31/12/2021, the label gains that date and the button is hidden.
    EXPECT_EQ(readValue(path, "SELECT u_annee_blanche FROM utilisateur WHERE u_id = 1").toInt(), 1);
    EXPECT_EQ(readValue(path, "SELECT p_date_fin FROM periodes WHERE p_id = (SELECT u_periode_en_cours FROM "
                              "utilisateur)")
                  .toString(),
              "2021-12-31 00:00:00.000");
    EXPECT_EQ(find<QComboBox>("cbArchivesLibelle")->currentText(),
              label + ", étendue au 31/12/2021 (année blanche)");
    EXPECT_TRUE(find<QPushButton>("bttnAnneeBlanche")->isHidden());
}

TEST_F(DashboardStory, APeriodOfAYearFromMidMonthKeepsEachMonthApart) {
    // A year from 13 December 2025: December comes twice, in 2025 and in 2026.
    createWorkFile({.rightsStart = QDate(2025, 12, 13)});
    const QString contract = QStringLiteral(
        "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_jours, "
        "c_nbre_heures, c_salaire_brut, c_type, c_effectue) SELECT MIN(e_id), 1, '%1 00:00:00.000', "
        "'%1 00:00:00.000', 1, 12, %2, 1, 1 FROM employeurs;");
    // One contract in each December: 100 on 15/12/2025 and 300 on 05/12/2026, both inside the year
    // of rights that starts 13/12/2025.
    exec(contract.arg("2025-12-15").arg(100));
    exec(contract.arg("2026-12-05").arg(300));
    Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();

    chooseTab("pageTableauDeBordTabs", "Graphiques");
    auto* series = qobject_cast<QBarSeries*>(find<QChartView>("chartTDB")->chart()->series().at(0));
    ASSERT_EQ(series->barSets().size(), 1);
    const QBarSet& bars = *series->barSets().at(0);
    // Two bars in date order show that the two Decembers were not summed into one.
    ASSERT_EQ(bars.count(), 2);
    EXPECT_EQ(bars.at(0), 100.0);
    EXPECT_EQ(bars.at(1), 300.0);
    const QStringList categories =
        qobject_cast<QBarCategoryAxis*>(series->attachedAxes().at(0))->categories();
    ASSERT_EQ(categories.size(), 2);
    // The labels differ, yet both read DÉCEMBRE once zero-width spaces (U+200B) are removed. So
    // only those invisible characters keep the two categories apart.
    EXPECT_NE(categories.at(0), categories.at(1));
    for (const QString& label : categories)
        EXPECT_EQ(QString(label).remove(QChar(0x200B)), "DÉCEMBRE");

    // The time line is cut by month: every month it spans is named once, in order.
    const QStringList labels = find<TimelineControl>("timeLineTDB_ARE")->divisionLabels();
    // A year from 13/12/2025 touches thirteen calendar months, December 2025 to December 2026, so
    // there are at least 13 labels.
    ASSERT_GE(labels.size(), 13);
    for (int index = 1; index < labels.size(); ++index) {
        // Labels read "MM yyyy", and prefixing "01 " turns them into dates. Each must be exactly
        // one month after the one before, so no month is skipped or repeated.
        const QDate previous = QDate::fromString("01 " + labels.at(index - 1), "dd MM yyyy");
        EXPECT_EQ(QDate::fromString("01 " + labels.at(index), "dd MM yyyy"), previous.addMonths(1))
            << labels.join(", ").toStdString();
    }
    EXPECT_EQ(labels.count("12 2025"), 1);
    EXPECT_EQ(labels.count("12 2026"), 1);
}

TEST_F(DashboardStory, TheTimeLinesSectionsAddUpToThePeriodsDays) {
    // Seen on 12/12/2026, a period from 17/05/2026 to 16/05/2027: 209 days before today, then today and
    // the 155 days after it.
    createWorkFile({.rightsStart = QDate(2026, 5, 17)});
    Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
    startProgram();
    chooseTab("pageTableauDeBordTabs", "Tableau de bord");

    const QList<TimelineSection> sections = find<TimelineControl>("timeLineTDB_ARE")->sections();
    // From 17/05 to 11/12/2026 is 15+30+31+31+30+31+30+11 = 209 days. From 12/12/2026 to
    // 16/05/2027 is 20+31+28+31+30+16 = 156 days, today included. 209 + 156 = 365, the whole
    // period, and the first section's end is shown as today.
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].start, QDate(2026, 5, 17));
    EXPECT_EQ(sections[0].end, QDate(2026, 12, 12));
    EXPECT_EQ(sections[1].end, QDate(2027, 5, 16));
    EXPECT_EQ(sections[0].caption, "209 jours");
    EXPECT_EQ(sections[0].hint, "209 jours indemnisés");
    EXPECT_EQ(sections[1].caption, "156 jours");
    EXPECT_EQ(sections[1].hint, "156 jours d'indemnisation restants");
}

} // namespace
