/*
 * Tests the rights analysis and the simulation on the tbPoleEmploi page against known contracts,
 * and checks that the grids, the text lines from rightsTextLines, the exported report and the
 * preset dates agree. RightsStory prepares files before the program opens them: changeFile runs
 * SQL on the closed file, and makeFileOf2009 moves the current period to 2008-2009 and replaces
 * every contract with two known ones. shownColumn and newAllowance read back what the page shows.
 * Each test starts the program only after the file is ready, then picks the screen from cbAssedic
 * and clicks bttnAssedicGo.
 */
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/prepared_report.h"
#include "platform/rich_text_log.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
#include "store/queries.h"
#include "support/rights_text_lines.h"
#include "support/user_story.h"
#include "support/work_file_rows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QStringList>

namespace {

class RightsStory : public UserStory {
protected:
    // Runs SQL on the closed work file, as the file stands before the program opens it.
    static void changeFile(const QString& path, const std::function<void(SqliteConnection&)>& change) {
        SqliteConnection db;
        // A failed assertion returns from this helper only, so the change is skipped while the
        // caller goes on.
        ASSERT_TRUE(db.open(path));
        change(db);
    }

    // A demonstration file whose current period is 2008-2009, with an artist's two contracts in it.
    QString makeFileOf2009() {
        const QString path = makeDemonstrationFile();
        changeFile(path, [](SqliteConnection& db) {
            // All contracts are deleted first, so only the two inserted below remain; the period
            // changed is the user's current one.
            ASSERT_EQ(
                db.exec(
                    "DELETE FROM contrats;"
                    "UPDATE periodes SET p_date_debut = '2008-09-01 00:00:00.000', p_date_fin = "
                    "'2009-08-31 00:00:00.000' WHERE p_id = (SELECT u_periode_en_cours FROM utilisateur);"),
                SQLITE_OK);
            // The two contracts give 300 + 250 = 550 hours and 4000 + 3000 of gross pay, the 550
            // that the 2009 test reads back.
            insertContract(db, {.debut = QDate(2008, 10, 6),
                                .fin = QDate(2008, 10, 31),
                                .heures = 300,
                                .jours = 25,
                                .salaireBrut = 4000});
            // Its end, 15/07/2009, is the date the analysis shows as the end of the period.
            insertContract(db, {.debut = QDate(2009, 7, 1),
                                .fin = QDate(2009, 7, 15),
                                .heures = 250,
                                .jours = 15,
                                .salaireBrut = 3000});
        });
        return path;
    }

    // Column 1 of a result grid as shown.
    static QStringList shownColumn(const QString& grid) {
        const Grid& g = *find<Grid>(grid);
        QStringList texts;
        // Starts at row 0, so any title row is part of the list.
        for (int row = 0; row < g.rowCount(); ++row)
            texts << parseCellHtml(g.cell(1, row)).plainText;
        return texts;
    }
    // The figure under the panel's caption, which keeps naming it.
    static QString newAllowance() {
        const auto* panel = find<CaptionPanel>("pnlNewAllocation");
        // A wrong caption is recorded as a failure, but the text is still returned.
        EXPECT_EQ(panel->caption(), "Allocation journalière nette");
        return panel->htmlText();
    }
    static QString dump(const QStringList& lines) { return lines.join('\n'); }
};

TEST_F(RightsStory, TheAnalysisOfTheDemonstrationFileShowsItsRights) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");

    const QStringList lines = rightsTextLines();
    ASSERT_FALSE(lines.isEmpty());
    // The failure message shows every line, to see what was written instead.
    EXPECT_TRUE(lines.first().startsWith("Vos droits en cours démarrent le "))
        << lines.join('\n').toStdString();
    // Exactly one line is expected to name the search.
    EXPECT_TRUE(lines.filter("Recherche").size() == 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(find<Grid>("grilleAssedicHeures")->cell(1, 6).endsWith(" h"));
}

// The demonstration file (rights from 16/05/2026, last done contract on 01/12/2026): the analysis takes
// the hours and pay of its whole reference period, and the simulation over the rights period preset
// either way, and the new-period assistant, agree with it.
TEST_F(RightsStory, TheAllowanceOfTheWholeReferencePeriodIsTheSameOnEveryScreenAndOnPaper) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");

    // The allowance chain as shown: 55,78 − 1,31 = 54,47, then 54,47 − 0,27 = 54,20, the net
    // figure.
    const QStringList allowances{formatMoney(55.78), "- " + formatMoney(1.31), formatMoney(54.47),
                                 "- " + formatMoney(0.27), formatMoney(54.20)};
    // 16/05/2026 to 01/12/2026 counted inclusively is 16 + 30 + 31 + 31 + 30 + 31 + 30 + 1 = 200
    // days; 59 of them are retained.
    EXPECT_EQ(shownColumn("grilleAssedicPeriode"), QStringList({"16/05/2026", "01/12/2026", "200", "59", "0"}));
    const QStringList hours = shownColumn("grilleAssedicHeures");
    EXPECT_EQ(hours.value(0), "708 h");
    EXPECT_EQ(hours.value(6), "708 h");
    // The reduced pay is 80 % of the gross: 10030 × 0,8 = 8024.
    EXPECT_EQ(shownColumn("grilleAssedicMontants"), QStringList({formatMoney(10030), formatMoney(8024)}));
    EXPECT_EQ(shownColumn("grilleAssedicAllocations"), allowances);
    EXPECT_EQ(newAllowance(), formatMoney(54.20));
    QStringList lines = rightsTextLines();
    // The expected lines carry accents, so each is read with fromUtf8 before the comparison.
    for (const char* line :
         {"Recherche du nombre d'heures minimum sur une période de référence de 200 jours, du 16/05/2026 au "
          "01/12/2026.",
          "Vous avez effectué suffisamment d'heures (708) au cours de cette période pour prétendre à une "
          "réouverture de vos droits.",
          "Votre franchise de Congés Payés est de 7 jour(s). Elle vous sera retenue à raison de 2 jours par "
          "mois.",
          "Votre franchise d'indemnisation est de 0 jour(s)."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << dump(lines).toStdString();

    click("bttnImpressions");
    triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
    // The export is captured as a preview; the last one is the report just made.
    const PreparedReport report = scripted.previews().last();
    EXPECT_EQ(report.templateName, "analyses.fr3");
    const QList<std::pair<const char*, QString>> printed{
        {"Du", "16/05/2026"},
        {"Au", "01/12/2026"},
        {"journéesAnalysées", "200"},
        {"journéesRetenues", "59"},
        {"heuresPrestations", "708 h"},
        {"heuresTotal", "708 h"},
        {"bruts", formatMoney(10030)},
        {"brutsAbattus", formatMoney(8024)},
        {"allocationBrute", allowances[0]},
        {"retraiteComplémentaire", allowances[1]},
        {"csgCrds", allowances[3]},
        {"allocationNette", allowances[4]},
    };
    // A name missing from the report gives an empty string, which fails against its value.
    for (const auto& [name, value] : printed)
        EXPECT_EQ(report.variables.value(QString::fromUtf8(name)), value) << name;

    // The simulation chosen from the list presets the rights period, twelve months from its start.
    chooseItem("cbAssedic", "Simulation personnalisée");
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateDebut")->date(), QDate(2026, 5, 16));
    // Twelve months from 16/05/2026, less a day, ends on 15/05/2027.
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateFin")->date(), QDate(2027, 5, 15));
    click("bttnAssedicGo");
    EXPECT_EQ(newAllowance(), formatMoney(54.20));
    lines = rightsTextLines();
    EXPECT_TRUE(lines.filter("Votre franchise de Congés Payés est de 7 jour(s).").size() == 1)
        << dump(lines).toStdString();

    // Opened in simulation mode, the page shows the same window and the same allowance.
    startProgram();
    showPage("tbPoleEmploi");
    ASSERT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Simulation personnalisée");
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateDebut")->date(), QDate(2026, 5, 16));
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateFin")->date(), QDate(2027, 5, 15));
    click("bttnAssedicGo");
    EXPECT_EQ(newAllowance(), formatMoney(54.20));
    lines = rightsTextLines();
    EXPECT_TRUE(lines.filter("Votre franchise de Congés Payés est de 7 jour(s).").size() == 1)
        << dump(lines).toStdString();

    // The new-period assistant proposes the end of a rights period too.
    onNextModal([](QWidget* window) {
        // The assistant proposes a start of 12/12/2026 and an end a year later, less a day; moving
        // the start by a day moves the end with it.
        EXPECT_EQ(find<QDateEdit>("dtpPeriodesNouvelleDebut")->date(), QDate(2026, 12, 12));
        EXPECT_EQ(find<QDateEdit>("dtpPeriodesNouvelleFin")->date(), QDate(2027, 12, 11));
        typeDate("dtpPeriodesNouvelleDebut", QDate(2026, 12, 13));
        EXPECT_EQ(find<QDateEdit>("dtpPeriodesNouvelleFin")->date(), QDate(2027, 12, 12));
        window->close();
    });
    showPage("tbTableauDeBord");
    click("AdvSmoothButton2");
    // The handler registered above runs when this menu item opens the assistant.
    triggerMenuItem(find<QMenu>("popUpTbArchives"), "Assistant nouvelle période");
}

TEST_F(RightsStory, AnalysisAndSimulationOfA2009PeriodFollowThe2007Rules) {
    makeFileOf2009();
    startProgram();
    showPage("tbPoleEmploi");

    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");
    QStringList lines = rightsTextLines();
    // 550 hours is the sum of the two contracts of makeFileOf2009.
    EXPECT_TRUE(
        lines.contains("Vous avez effectué suffisamment d'heures (550) au cours de cette période pour "
                       "prétendre à une réouverture de vos droits."))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Votre différé d'indemnisation est de 0 jours."))
        << lines.join('\n').toStdString();
    EXPECT_EQ(find<Grid>("grilleAssedicPeriode")->cell(1, 1), "15/07/2009");

    chooseItem("cbAssedic", "Simulation personnalisée");
    chooseItem("cbSimulationContrats", "Contrats effectués");
    typeDate("dtpSimulationDateDebut", QDate(2008, 9, 1));
    // 01/09/2008 to 16/07/2009 counted inclusively is 319 days, as the expected line states.
    typeDate("dtpSimulationDateFin", QDate(2009, 7, 16));
    click("bttnAssedicGo");
    lines = rightsTextLines();
    EXPECT_EQ(lines.value(0),
              "Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 10 (Artistes).");
    EXPECT_TRUE(lines.contains(
        "Recherche des heures sur une période de référence de 319 jours, du 01/09/2008 au 16/07/2009."))
        << lines.join('\n').toStdString();
    EXPECT_EQ(find<Grid>("grilleAssedicHeures")->cell(1, 6), "550 h");
}

TEST_F(RightsStory, AnUnreadableStoredDateIsReportedAndNothingIsWritten) {
    const QString path = makeFileOf2009();
    changeFile(path, [](SqliteConnection& db) {
        // Only the 250-hour contract gets an end date that cannot be read as a date.
        ASSERT_EQ(db.exec("UPDATE contrats SET c_fin_contrat = 'bientôt' WHERE c_nbre_heures = 250;"),
                  SQLITE_OK);
    });
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    // The error is expected before the click, so the scripted interaction answers the message the
    // analysis raises.
    scripted.expectError();
    click("bttnAssedicGo");
    // No text is written when the analysis stops on the bad date.
    EXPECT_TRUE(rightsTextLines().isEmpty());
}

} // namespace
