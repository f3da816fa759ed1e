/*
 * Walks the unemployment-benefit page in several ways: how it is reached from the dashboard, the
 * alert menu and a navigation button's menu; which computation each mode of cbAssedic runs; what
 * the monthly declaration lists and details; what exported reports carry; and how a payment joins
 * the history. Each test builds its own work file, often changing it with SQL before startProgram
 * so the program loads the change. It then drives the page by widget names and checks grids,
 * fichierPreferences settings, report variables captured by scripted.previews, and rows read back
 * from the file.
 */
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/headered_list_box.h"
#include "platform/prepared_report.h"
#include "platform/rich_text_log.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
#include "store/queries.h"
#include "support/rights_text_lines.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class UnemploymentStory : public UserStory {
protected:
    // A right click's context-menu request on the widget.
    static void openContextMenu(QWidget* widget) {
        QWidget* target = widget;
        // A scroll area's mouse events reach its viewport, so the request goes there rather than
        // to the frame.
        if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget)) target = scrolled->viewport();
        // The context-menu request is sent straight to the widget at its centre, with both local
        // and global positions, so no real right click is needed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &event);
        settle();
    }
    // Clicks the print button, chooses Exporter in the sticky menu, and returns the newest
    // captured report. It relies on the export adding a preview, since last() needs a non-empty
    // list.
    PreparedReport exportPage() {
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
        return scripted.previews().last();
    }
    static QDate periodStart(const QString& path) {
        // Reads the start date of the period the user record marks as current, converting the SQL
        // text to a QDate.
        return dateSqlVersDate(readValue(path, "SELECT p_date_debut FROM periodes WHERE p_id = (SELECT "
                                               "u_periode_en_cours FROM utilisateur)")
                                   .toString());
    }
};

TEST_F(UnemploymentStory, TheDashboardsAnalysisButtonOpensThePageWithTheAnalysisWritten) {
    makeDemonstrationFile();
    startProgram();
    // The program opens on the dashboard, so the switch below is the button's doing.
    ASSERT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);

    click("AdvMetroButton7");

    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pagePoleEmploi);
    EXPECT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Analyses, bilans et taux");
    // The analysis mode is stored as index 1; the alert test below expects 0 for the monthly
    // declaration.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("POLE EMPLOI", "ActionMenuIndex", -1), 1);
    const QStringList lines = rightsTextLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("Vos droits en cours démarrent le "))
        << lines.join('\n').toStdString();
}

// Each mode's report prints the page's figures under the page's own labels, and the monthly
// declaration prints none of the figures it leaves empty.
TEST_F(UnemploymentStory, EachModesReportPrintsThePagesFiguresUnderTheirLabels) {
    makeDemonstrationFile();
    startProgram();
    click("AdvMetroButton7");
    ASSERT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Analyses, bilans et taux");
    const Grid& amounts = *find<Grid>("grilleAssedicMontants");
    // Column 1 holds HTML, so parseCellHtml keeps only the text a reader sees.
    const auto shown = [&amounts](int row) { return parseCellHtml(amounts.cell(1, row)).plainText; };
    const auto printPage = [this] {
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
        return scripted.previews().last();
    };
    // These report variables hold figures the monthly declaration leaves empty, so its report must
    // not carry them.
    const QStringList neverFilledByTheDeclaration{"journéesAnalysées", "heuresPrestations", "allocationBrute",
                                                  "retraiteComplémentaire", "allocationNette"};

    ASSERT_EQ(amounts.cell(0, 0), "Salaires bruts");
    // Rows 0 and 1 must differ, or swapping bruts and brutsAbattus in the report would go
    // unnoticed.
    ASSERT_NE(shown(0), shown(1));
    const PreparedReport analyses = printPage();
    EXPECT_EQ(analyses.templateName, "analyses.fr3");
    EXPECT_EQ(analyses.variables.value("bruts"), shown(0));
    EXPECT_EQ(analyses.variables.value("brutsAbattus"), shown(1));
    EXPECT_TRUE(analyses.variables.contains("allocationBrute"));

    chooseItem("cbAssedic", "Actualisation mensuelle");
    // The combo's second item is chosen; the declaration test below expects that choice stored as
    // Mois 1.
    chooseItem("cbActualisationMois", find<QComboBox>("cbActualisationMois")->itemText(1));
    ASSERT_FALSE(shown(0).isEmpty());
    const PreparedReport declaration = printPage();
    EXPECT_EQ(declaration.templateName, "actualisation.fr3");
    EXPECT_EQ(declaration.variables.value("bruts"), shown(0));
    EXPECT_EQ(declaration.variables.value("brutsAbattus"), shown(1));
    for (const QString& name : neverFilledByTheDeclaration)
        EXPECT_FALSE(declaration.variables.contains(name)) << name.toStdString();
}

TEST_F(UnemploymentStory, TheMonthlyDeclarationListsTheChosenMonthsContracts) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    chooseItem("cbActualisationMois", find<QComboBox>("cbActualisationMois")->itemText(1));

    // The demonstration file has contracts this month (December 2026 by the program's clock).
    const qlonglong thisMonth =
        readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_debut_contrat <= '2026-12-31 00:00:00.000' "
                        "AND c_fin_contrat >= '2026-12-01 00:00:00.000'")
            .toLongLong();
    ASSERT_GT(thisMonth, 0);
    const Grid& declaration = *find<Grid>("grilleActualisation");
    int listed = 0;
    // Only data rows whose column 2 is filled count as listed contracts.
    for (int row = 1; row < declaration.rowCount(); ++row)
        listed += declaration.cell(2, row).isEmpty() ? 0 : 1;
    EXPECT_GE(listed, 1);
    EXPECT_EQ(Form1->fichierPreferences->readInteger("ACTUALISATION", "Mois", -1), 1);
}

TEST_F(UnemploymentStory, TheMonthlyDeclarationsDetailsFillEveryRowOfTheMonth) {
    // The contracts are written into the file before the program starts, so it loads them.
    createWorkFile();
    // December 2026, this month by the program's clock: hours of each kind, two performances.
    const struct {
        int day;
        int hours;
        int kind;
    } contracts[] = {{2, 12, 1}, {3, 10, 1}, {4, 30, 3}, {5, 7, 2}, {7, 5, 4}, {8, 3, 100}};
    for (const auto& c : contracts)
        exec(QStringLiteral(
                 "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                 "c_nbre_jours, c_nbre_heures, c_salaire_brut, c_abattement, c_type, c_effectue) "
                 "SELECT MIN(e_id), 1, '2026-12-%1 00:00:00.000', '2026-12-%1 00:00:00.000', 1, %2, "
                 "100, 1, %3, 1 FROM employeurs;")
                 .arg(c.day, 2, 10, QLatin1Char('0'))
                 .arg(c.hours)
                 .arg(c.kind));
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    chooseItem("cbActualisationMois", "Mois en cours");
    chooseTab("TabsPE", "Détails");

    const Grid& period = *find<Grid>("grilleAssedicPeriode");
    const Grid& hours = *find<Grid>("grilleAssedicHeures");
    // The expected figures follow from the contracts above. 1 to 31 December is 31 days, and six
    // contracts on six distinct days give 6 retained days. Prestations is 12 + 10 = 22 h from the
    // two kind-1 contracts, Formations 30 h from kind 3, and Enseignements 7 h from kind 2.
    // Sécurité Sociale is 5 + 3 = 8 h from kinds 4 and 100, and the total is 22 + 30 + 7 + 8 = 67
    // h.
    const struct {
        const Grid* grid;
        int row;
        const char* title;
        const char* value;
    } rows[] = {
        {&period, 0, "Depuis le", "01/12/2026"},
        {&period, 1, "Jusqu'au", "31/12/2026"},
        {&period, 2, "Journées analysées", "31"},
        {&period, 3, "Journées retenues", "6"},
        {&hours, 0, "Prestations", "22 h"},
        {&hours, 1, "Formations", "30 h"},
        {&hours, 2, "> rejetées", "- 0 h"},
        {&hours, 3, "Enseignements", "7 h"},
        {&hours, 4, "> rejetées", "- 0 h"},
        // The general regime and the micro-enterprise.
        {&hours, 5, "Sécurité Sociale", "8 h"},
        {&hours, 6, "Total", "67 h"},
    };
    for (const auto& r : rows) {
        // fromUtf8 keeps the accented titles intact when the narrow literals are compared.
        EXPECT_EQ(r.grid->cell(0, r.row), QString::fromUtf8(r.title)) << r.title;
        EXPECT_EQ(r.grid->cell(1, r.row), QString::fromUtf8(r.value)) << r.title;
    }
}

TEST_F(UnemploymentStory, ASimulationWindowIsPresetThenTheTypedDatesAreRemembered) {
    const QString path = makeDemonstrationFile();
    {
        // The connection lives in its own scope, so it closes before startProgram opens the same
        // file.
        SqliteConnection db;
        ASSERT_TRUE(db.open(path));
        ASSERT_EQ(
            db.exec("DELETE FROM securitesociale; UPDATE utilisateur SET u_emploi_id = (SELECT e_id FROM "
                    "emplois WHERE e_emploi = 'Artiste');"),
            SQLITE_OK);
    }
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Simulation personnalisée");

    const QDate start = periodStart(path);
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateDebut")->date(), start);
    // The preset window runs from the current period's start, 16 May 2026, to one year less a day
    // later, 15 May 2027.
    ASSERT_EQ(start, QDate(2026, 5, 16));
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateFin")->date(), QDate(2027, 5, 15)) << "the rights period's end";
    EXPECT_FALSE(find<QWidget>("bttnAssedicGo")->isHidden());
    // The simulation mode shows the run button and hides the month choice, which only the
    // declaration uses.
    EXPECT_TRUE(find<QWidget>("cbActualisationMois")->isHidden());

    const QVariant historyStart =
        readValue(path, "SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 14");
    typeDate("dtpSimulationDateDebut", QDate(2025, 2, 3));
    // Typing a simulation start must leave this other preferred-date row unchanged.
    EXPECT_EQ(readValue(path, "SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 14"), historyStart)
        << "the payment history keeps its own range";
    // A restart on the same file shows that the mode and the typed date were saved. The date is
    // stored in row 9 in SQL form.
    startProgram();
    showPage("tbPoleEmploi");
    EXPECT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Simulation personnalisée");
    EXPECT_EQ(find<QDateEdit>("dtpSimulationDateDebut")->date(), QDate(2025, 2, 3));
    EXPECT_EQ(readValue(path, "SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 9").toString(),
              "2025-02-03 00:00:00.000");
}

TEST_F(UnemploymentStory, TheMonthlyUpdateAlertOpensThePageOnTheDeclaration) {
    makeDemonstrationFile();
    // The clock is set before the program starts, so the alerts are built for 28 December 2026.
    fixedClock.set(QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    // The analysis mode is chosen first, so the alert has to switch the mode back to the
    // declaration.
    showPage("tbTableauDeBord");

    click("statutAlertes");
    triggerMenuItem(find<QMenu>("popupAlertes"), "Actualisation de votre situation mensuelle");

    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pagePoleEmploi);
    EXPECT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Actualisation mensuelle");
    EXPECT_FALSE(find<QWidget>("grilleActualisation")->isHidden());
    EXPECT_TRUE(find<QWidget>("bttnAssedicGo")->isHidden());
    EXPECT_EQ(Form1->fichierPreferences->readInteger("POLE EMPLOI", "ActionMenuIndex", -1), 0);

    // The declaration's payment history opens modally; no portal is configured here, so the page
    // offers none.
    EXPECT_FALSE(find<QWidget>("bttnAssedicActualiser")->isVisible());
    QString opened;
    // The handler is registered before the click that opens the dialog. It records the dialog's
    // name, then rejects it so the modal loop returns and the test goes on.
    onNextModal([&opened](QWidget* dialog) {
        opened = dialog->objectName();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    click("bttnAssedicHistorique");
    EXPECT_EQ(opened, "formAssedicHistorique");
}

TEST_F(UnemploymentStory, TheNavigationButtonsMenuOpensTheSimulation) {
    makeDemonstrationFile();
    startProgram();
    auto* button = find<QToolButton>("tbPoleEmploi");
    QContextMenuEvent event(QContextMenuEvent::Mouse, button->rect().center(),
                            button->mapToGlobal(button->rect().center()));
    // The tool button is not a scroll area, so the request goes to the button itself, as in
    // openContextMenu.
    QApplication::sendEvent(button, &event);
    settle();
    triggerMenuItem(find<QMenu>("popupPoleEmploi"), "Simulation personnalisée");
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pagePoleEmploi);
    EXPECT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Simulation personnalisée");
    EXPECT_FALSE(find<QWidget>("dtpSimulationDateFin")->isHidden());
}

TEST_F(UnemploymentStory, AMicroEntrepreneurPrintsTheSwornStatementOfLastMonth) {
    const QString path = makeDemonstrationFile();
    {
        SqliteConnection db;
        ASSERT_TRUE(db.open(path));
        // The doubled quote stores L'Hôte, and the report check below shows the apostrophe reaches
        // the printed name.
        ASSERT_EQ(db.exec("UPDATE utilisateur SET u_autoentrepreneur_flag = 1, u_nom = 'L''Hôte';"),
                  SQLITE_OK);
    }
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    // With the clock at 12/12/2026, the previous month is November, hence "11 / 2026" in the
    // report.
    chooseItem("cbActualisationMois", "Mois précédent");

    QListWidget* actions = find<HeaderedListBox>("listPETAsk")->list();
    const QList<QListWidgetItem*> items =
        actions->findItems("Attestation sur l'honneur (AE)", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    ASSERT_FALSE(items.first()->isHidden());
    // The item is clicked at its own rectangle inside the list's viewport, where the list handles
    // mouse presses.
    QTest::mouseClick(actions->viewport(), Qt::LeftButton, Qt::NoModifier,
                      actions->visualItemRect(items.first()).center());
    settle();

    // One click prints exactly one statement.
    ASSERT_EQ(scripted.previews().size(), 1);
    EXPECT_EQ(scripted.previews().first().variables.value("mois"), "11 / 2026");
    EXPECT_EQ(scripted.previews().first().variables.value("nom"), "L'Hôte");
    EXPECT_EQ(scripted.previews().first().title, "Attestation sur l'honneur");
    EXPECT_EQ(scripted.previews().first().subject, "11 / 2026");
}

// "Exporter" before "Vérifier" computes what "Vérifier" would, then prints those figures; choosing
// again the mode on screen keeps its result.
TEST_F(UnemploymentStory, ExportingBeforeCheckingPrintsTheComputedFigures) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    const Grid& amounts = *find<Grid>("grilleAssedicMontants");
    const auto shown = [&amounts](int row) { return parseCellHtml(amounts.cell(1, row)).plainText; };
    for (const char* mode : {"Analyses, bilans et taux", "Simulation personnalisée"}) {
        // SCOPED_TRACE labels each failure with the mode being checked.
        SCOPED_TRACE(mode);
        chooseItem("cbAssedic", mode);
        ASSERT_TRUE(rightsTextLines().isEmpty());
        // Choosing a mode alone computes nothing, so any figures after the export come from the
        // export.
        ASSERT_TRUE(shown(0).isEmpty());

        const PreparedReport report = exportPage();
        const QStringList lines = rightsTextLines();
        ASSERT_FALSE(lines.isEmpty()) << "the mode's computation ran";
        ASSERT_FALSE(shown(0).isEmpty());
        EXPECT_EQ(report.variables.value("bruts"), shown(0));
        EXPECT_EQ(report.variables.value("brutsAbattus"), shown(1));
        // The report's Rapport variable is the analysis text, joined line by line.
        EXPECT_EQ(report.variables.value("Rapport"), lines.join('\n'));

        // Choosing the mode already shown must not clear or recompute its result.
        chooseItem("cbAssedic", mode);
        EXPECT_EQ(rightsTextLines(), lines) << "the mode on screen keeps its result";
        EXPECT_EQ(exportPage().variables.value("Rapport"), lines.join('\n'));
    }
}

// An analysis computed on the former profile goes when the profile changes over it; the mode and the
// sheet shown stay.
TEST_F(UnemploymentStory, AnAnalysisOnScreenGoesWhenTheProfileChangesOverIt) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");
    chooseTab("TabsPE", "Détails");
    const Grid& amounts = *find<Grid>("grilleAssedicMontants");
    ASSERT_FALSE(rightsTextLines().isEmpty());
    ASSERT_FALSE(parseCellHtml(amounts.cell(1, 0)).plainText.isEmpty());

    // The profile dialog is modal, so its postal code is changed and saved from inside the
    // handler.
    onNextModal([](QWidget*) {
        typeInto("editUtilisateurCP", "67000");
        click("bttnSave");
    });
    click("tbProfil");
    // The former profile's analysis is wiped, while the mode and the sheet chosen before stay as
    // they were.
    EXPECT_TRUE(rightsTextLines().isEmpty());
    EXPECT_TRUE(parseCellHtml(amounts.cell(1, 0)).plainText.isEmpty());
    EXPECT_EQ(find<QComboBox>("cbAssedic")->currentText(), "Analyses, bilans et taux");
    const auto* sheets = find<QTabWidget>("TabsPE");
    EXPECT_EQ(sheets->tabText(sheets->currentIndex()), "Détails");
}

TEST_F(UnemploymentStory, TheEstimatedAllowanceIsAddedToThePaymentsAfterAQuestion) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    chooseItem("cbActualisationMois", "Mois en cours");
    const auto payments = [&path] {
        // Counts every payment in the history, so only the difference before and after matters.
        return readValue(path, "SELECT COUNT(*) FROM assedichistorique").toInt();
    };
    const int paymentsBefore = payments();

    // The panel's first line, before the first <br>, is the amount, and it must read back as
    // money.
    const QString amount = find<CaptionPanel>("pnlNewAllocation")->htmlText().section("<br>", 0, 0);
    ASSERT_TRUE(parseMoney(amount)) << amount.toStdString();
    auto* add = find<QPushButton>("bttnAssedicAjouterVersement");
    ASSERT_TRUE(add->isVisible());
    EXPECT_EQ(add->text(), "Ajouter " + amount + " à l'historique des versements");
    const QString question =
        "Ajouter un versement de " + amount + " daté du 12/12/2026 à l'historique des versements ?";

    // Choice 1 is the second button, Annuler, as the button list checked below shows.
    scripted.expectChoice(1, question);
    click("bttnAssedicAjouterVersement");
    EXPECT_EQ(scripted.lastCall()->buttons, (QStringList{"Ajouter", "Annuler"}));
    EXPECT_EQ(payments(), paymentsBefore) << "« Annuler » writes nothing";

    // Choice 0 is Ajouter, and a confirmation message follows the write.
    scripted.expectChoice(0, question);
    scripted.expectInformation("Le versement a bien été ajouté à l'historique.");
    click("bttnAssedicAjouterVersement");
    EXPECT_EQ(payments(), paymentsBefore + 1);
    // The payment is dated by the program's clock, 12/12/2026, and stored in SQL form with the
    // panel's amount.
    EXPECT_EQ(readValue(path, "SELECT ah_date FROM assedichistorique ORDER BY ah_id DESC LIMIT 1").toString(),
              "2026-12-12 00:00:00.000");
    EXPECT_DOUBLE_EQ(
        readValue(path, "SELECT ah_montant FROM assedichistorique ORDER BY ah_id DESC LIMIT 1").toDouble(),
        *parseMoney(amount));
    // The button is disabled once the payment is recorded, so the same allowance cannot be added
    // twice.
    EXPECT_FALSE(add->isEnabled()) << "recorded once";
}

} // namespace
