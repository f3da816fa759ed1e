/*
 * Walks the contracts page as a user would: adding a contract through the side panel and calendar,
 * editing one by double click and saving with Return, duplicating and deleting. It also checks
 * that the totals grids fit their pages, that micro-enterprise contracts are saved with their
 * activity kind, and what is said when the list filters hide a new contract. Helpers click a
 * calendar day at its drawn cell, click a tab by its caption, and find a contract's grid row by
 * the id in column 14. Saved values are read straight from the work file with SQL and compared
 * with the grid and the widgets.
 */
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class ContractsStory : public UserStory {
protected:
    // A click on a day of the panel's calendar, with Ctrl to add it to the days already picked.
    static void clickDay(QDate day, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        auto* calendar = find<PlannerCalendar>("pcContratsCalendrier");
        // An empty rectangle means the day is not drawn in the shown month, and the helper stops
        // there.
        const QRect cell = calendar->dateRect(day);
        ASSERT_FALSE(cell.isEmpty()) << day.toString(Qt::ISODate).toStdString();
        QWidget* viewport = calendar->findChild<QTableView*>()->viewport();
        // The click goes to the calendar table's viewport, at the cell centre mapped from calendar
        // coordinates, so the calendar handles it as a real mouse click.
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers, viewport->mapFrom(calendar, cell.center()));
        settle();
    }

    static void showTab(const QString& tabsName, const QString& caption) {
        QTabBar* bar = find<QTabWidget>(tabsName)->tabBar();
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index) == caption) {
                // Clicking the tab bar, rather than setting the index, lets the widget react as it
                // does to a user; with no matching caption the test fails with that caption.
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
                settle();
                return;
            }
        FAIL() << "no tab " << caption.toStdString();
    }

    // The grid row showing the contract, -1 when none does.
    static int rowOfContract(const Grid& grid, qlonglong id) {
        // Row 0 is the header; column 14 holds the contract id as text.
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(14, row) == QString::number(id)) return row;
        return -1;
    }
};

TEST_F(ContractsStory, ANewContractTypedInThePanelIsSavedAndListedThenDeletedThroughTheConfirmation) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    const Grid& list = *find<Grid>("grilleContrats");
    // Count taken first, so the grid can be checked to gain one row and then lose it again.
    const qlonglong before = readValue(path, "SELECT COUNT(*) FROM contrats").toLongLong();

    click("bttnAddEverything");
    ASSERT_TRUE(find<CaptionPanel>("panelContrats")->isVisible());
    chooseItem("cbContratsEmploi", "Technicien");
    // A kind that implies no job leaves the technician's job as it is.
    chooseItem("cbContratsType", "Enseignements");
    EXPECT_EQ(find<QComboBox>("cbContratsEmploi")->currentText(), "Technicien");
    // The second day is picked with Ctrl, so both stay picked; the panel then shows 2 days and
    // fills in 16 hours.
    clickDay(QDate(2026, 12, 14));
    clickDay(QDate(2026, 12, 15), Qt::ControlModifier);
    EXPECT_EQ(find<QLabel>("lblDeclaJours")->text(), "2");
    EXPECT_EQ(find<QLineEdit>("editDeclaHeures")->text(), "16");
    // The employer is read from the combo rather than named, so the test follows whatever the
    // demonstration file holds.
    const QString employer = find<QComboBox>("cbContratsEmployeur")->itemText(1);
    chooseItem("cbContratsEmployeur", employer);
    showTab("TabsPanelContrats", "Montants");
    typeInto("editDeclaBrut", "1234,5");
    typeInto("editDeclaNet", "950");
    showTab("TabsPanelContrats", "Détails");
    // The quotes, angle brackets and apostrophe check that the note is stored as typed; the
    // apostrophe is doubled in the query that finds the row.
    const QString note = QStringLiteral("Repetition \"Le <Cid>\" d'hiver");
    typeInto("editContratsNote", note);
    click("bttnContratsValider");

    const QList<QVariantList> saved = readRows(
        path, "SELECT c_id, c_debut_contrat, c_fin_contrat, c_nbre_jours, c_nbre_heures, c_salaire_brut, "
              "c_salaire_net, e_raison_sociale, c_dates_travaillees, c_emploi_id, c_type FROM contrats "
              "JOIN employeurs ON "
              "c_employeur_id = e_id WHERE c_note = '" +
                  QString(note).replace("'", "''") + "'");
    ASSERT_EQ(saved.size(), 1);
    const QVariantList& row = saved.first();
    // Start and end are the first and last picked days, stored as text with a zero time.
    EXPECT_EQ(row[1].toString(), "2026-12-14 00:00:00.000");
    EXPECT_EQ(row[2].toString(), "2026-12-15 00:00:00.000");
    EXPECT_EQ(row[3].toLongLong(), 2);
    EXPECT_EQ(row[4].toLongLong(), 16);
    EXPECT_DOUBLE_EQ(row[5].toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(row[6].toDouble(), 950.0);
    EXPECT_EQ(row[7].toString(), employer);
    // The picked days are kept as a comma-joined list in day/month/year form.
    EXPECT_EQ(row[8].toString(), "14/12/2026,15/12/2026");
    EXPECT_EQ(row[9].toLongLong(), 3);
    EXPECT_EQ(row[10].toLongLong(), 2);
    EXPECT_FALSE(find<CaptionPanel>("panelContrats")->isVisible());
    const qlonglong id = row[0].toLongLong();
    const int listed = rowOfContract(list, id);
    ASSERT_GT(listed, 0);
    // One header row is subtracted, so the grid lists one contract more than before.
    EXPECT_EQ(list.rowCount() - 1, before + 1);

    // A click on column 5 selects the row; the multi-delete button then opens the confirmation
    // popup, and the second button confirms.
    clickCell("grilleContrats", 5, listed);
    click("bttnContratsMultiDel");
    ASSERT_TRUE(find<AnchoredPopup>("RemovePopup")->isVisible());
    click("AdvGlowButton2");
    EXPECT_FALSE(find<AnchoredPopup>("RemovePopup")->isVisible());
    EXPECT_EQ(
        readValue(path, QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_id = %1").arg(id)).toLongLong(),
        0);
    EXPECT_EQ(rowOfContract(list, id), -1);
    EXPECT_EQ(list.rowCount() - 1, before);
}

TEST_F(ContractsStory, ADoubleClickedContractIsChangedAndSavedWithEnterThenDuplicated) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    const Grid& list = *find<Grid>("grilleContrats");
    const qlonglong id = list.cell(14, 1).toLongLong();
    ASSERT_GT(id, 0);

    QTableView* view = list.view();
    // Model row 0 is the grid's first data row, the one whose id was read.
    const QModelIndex cell = view->model()->index(0, 5);
    // A double click as the mouse makes it: a click, then the second press and its release.
    const QPoint place = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    settle();
    ASSERT_TRUE(find<CaptionPanel>("panelContrats")->isVisible());
    // The double click opened the panel in edit mode, as "modif", not as a new contract.
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    showTab("TabsPanelContrats", "Détails");
    typeInto("editContratsNote", "note changee");
    // Return in the note field saves without the validate button.
    pressKey("editContratsNote", Qt::Key_Return);

    const QString ofContract = QStringLiteral(" FROM contrats WHERE c_id = %1").arg(id);
    EXPECT_EQ(readValue(path, "SELECT c_note" + ofContract).toString(), "note changee");
    // The edited contract stays in the first row, and column 13 shows the new note.
    EXPECT_EQ(list.cell(14, 1).toLongLong(), id);
    EXPECT_EQ(list.cell(13, 1), "note changee");
    EXPECT_FALSE(find<CaptionPanel>("panelContrats")->isVisible());

    const qlonglong before = readValue(path, "SELECT COUNT(*) FROM contrats").toLongLong();
    clickCell("grilleContrats", 5, 1);
    click("bttnContratsDupliquer");
    // The duplicate copies the note, so two rows now carry it and the file and grid each gain one
    // contract.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_note = 'note changee'").toLongLong(), 2);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM contrats").toLongLong(), before + 1);
    EXPECT_EQ(list.rowCount() - 1, before + 1);
}

// The totals sheets show every row and title of their grids, without scroll bars, across the room the
// window gives them.
TEST_F(ContractsStory, TotalsGridsShowAllTheirCellsInTheRoomOfTheirPage) {
    makeDemonstrationFile();
    startProgram();
    // A fixed window size gives the grids a known room to fill.
    Form1->resize(1024, 700);
    const auto showsAll = [](const QString& gridName, const QString& longestTitle) {
        SCOPED_TRACE(gridName.toStdString());
        const Grid& grid = *find<Grid>(gridName);
        const QTableView* view = grid.view();
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view->verticalScrollBar()->isVisible());
        int shown = 0;
        for (int col = 0; col < grid.columnCount(); ++col)
            shown += view->horizontalHeader()->sectionSize(col);
        // The column widths plus both frame borders reach the grid's width to within 2 pixels.
        EXPECT_GE(shown + 2 * view->frameWidth(), grid.width() - 2) << "the columns fill the grid";
        // The first column is wider than its longest title, so that title is not cut.
        EXPECT_GT(view->horizontalHeader()->sectionSize(0),
                  view->fontMetrics().horizontalAdvance(longestTitle));
    };
    showPage("tbContrats");
    chooseTab("TabsContrats", "Cumuls");
    showsAll("grilleContratsHeures", "Enseignements");
    showsAll("grilleContratsRevenus", "Salaires bruts");
    showPage("tbFrais");
    chooseTab("TabsFrais", "Cumuls");
    showsAll("advSGFraisCumuls", "Documentation");
}

// A micro-enterprise contract is saved with its activity as kind, whether the job comes from the profile
// or from the template linked to the client: its turnover then counts in the micro-enterprise figures.
TEST_F(ContractsStory, AMicroEnterpriseContractIsSavedWithItsActivity) {
    // Case one takes the job from the profile and expects kind 102. Case two takes it from
    // template 9, linked to employer 1, and expects kind 101.
    const struct {
        const char* setup;
        const char* activity;
        qlonglong kind;
    } cases[] = {
        {"UPDATE utilisateur SET u_emploi_id = 5;", "Prestations de services BNC", 102},
        {"INSERT INTO contratsmodeles (cm_id, cm_libelle, cm_emploi_id, cm_type_id, cm_nbre_jours, "
         "cm_nbre_heures, cm_salaire_brut, cm_salaire_net, cm_employeur) VALUES (9, 'Atelier', 5, 101, 1, 0, "
         "300, 300, 1); UPDATE employeurs SET e_contratmodele_id = 9 WHERE e_id = 1;",
         "Prestations de services BIC", 101},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activity);
        // Each case gets its own work file, Micro0.vl4 then Micro1.vl4, so the second case does
        // not see the first case's contract.
        const QString path = createWorkFile({.fileName = QStringLiteral("Micro%1.vl4").arg(index++)});
        // The setup SQL runs on the new file before the program starts.
        exec(QString::fromUtf8(c.setup));
        Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
        startProgram();
        showPage("tbContrats");
        click("bttnAddEverything");
        chooseItem("cbContratsEmployeur", find<QComboBox>("cbContratsEmployeur")->itemText(0));
        EXPECT_EQ(find<QComboBox>("cbContratsEmploi")->currentText(), "Auto Entrepreneur");
        // For this job the amount label reads "Montant facturé :", so the gross field holds the
        // invoiced amount.
        EXPECT_EQ(find<QLabel>("Label1")->text(), "Montant facturé :");
        chooseItem("cbContratsType", QString::fromUtf8(c.activity));
        showTab("TabsPanelContrats", "Montants");
        typeInto("editDeclaBrut", "300");
        click("bttnContratsValider");
        // The fresh file holds this one contract only, with job 5, the case's kind and the 300
        // typed.
        EXPECT_EQ(readRows(path, "SELECT c_emploi_id, c_type, c_salaire_brut FROM contrats"),
                  (QList<QVariantList>{{5LL, c.kind, 300.0}}));
    }
}

// A new contract the list's filters leave out is saved, and the save says so: "OK" keeps the filters,
// "Afficher tout" clears the period, the boxes and the buttons as their own controls do and selects it.
TEST_F(ContractsStory, ANewContractTheFiltersHideIsToldAndShownOnRequest) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    const Grid& list = *find<Grid>("grilleContrats");
    const QString employer = find<QComboBox>("cbContratsEmployeur")->itemText(1);
    const QString otherEmployer = find<QComboBox>("comboContratsEmployeursTri")->itemText(2);
    // The panel's employer must differ from the filter's employer, so the new contract is hidden
    // by that filter.
    ASSERT_NE(employer, otherEmployer);
    // Three filters are set before any contract is added: the reference period, done contracts
    // only, and the other employer.
    chooseItem("cbContratsPeriode", "Période de référence");
    click("bttnEffectuesOui");
    click("cbContratsEmployeursTri");
    chooseItem("comboContratsEmployeursTri", otherEmployer);
    const auto addPlannedContract = [&](QDate day, const QString& note) {
        click("bttnAddEverything");
        clickDay(day);
        chooseItem("cbContratsEmployeur", employer);
        showTab("TabsPanelContrats", "Détails");
        typeInto("editContratsNote", note);
        click("bttnContratsValider");
        // Only contracts not yet done are looked up, which is how a contract added from the
        // calendar is stored here.
        return readValue(path, "SELECT c_id FROM contrats WHERE c_effectue = 0 AND c_note = '" + note + "'")
            .toLongLong();
    };
    const QString told = "Le contrat est enregistré, mais les filtres de la liste le masquent.";

    // Choice 1 is "OK": the filters stay, the contract is not listed, the done button stays on and
    // its setting stays 1.
    scripted.expectChoice(1, told);
    const qlonglong kept = addPlannedContract(QDate(2026, 12, 14), "Gardé");
    ASSERT_GT(kept, 0);
    EXPECT_EQ(scripted.lastCall()->buttons, QStringList({"Afficher tout", "OK"}));
    EXPECT_EQ(rowOfContract(list, kept), -1);
    EXPECT_TRUE(find<QPushButton>("bttnEffectuesOui")->isChecked());
    EXPECT_EQ(Form1->fichierPreferences->readInteger("CONTRATS", "EffectueOuNon", -1), 1);

    // Choice 0 is "Afficher tout": the period goes to "Tous", the buttons to all, the employer box
    // is cleared and each setting is 0. Both new contracts are listed and the new one is selected.
    scripted.expectChoice(0, told);
    const qlonglong shown = addPlannedContract(QDate(2026, 12, 16), "Montré");
    ASSERT_GT(shown, 0);
    ASSERT_GT(rowOfContract(list, shown), 0);
    EXPECT_EQ(list.currentRow(), rowOfContract(list, shown));
    EXPECT_GT(rowOfContract(list, kept), 0);
    // Once the filters are cleared, the grid lists every contract in the file.
    EXPECT_EQ(list.rowCount() - 1, readValue(path, "SELECT COUNT(*) FROM contrats").toLongLong());
    EXPECT_EQ(find<QComboBox>("cbContratsPeriode")->currentText(), "Tous");
    EXPECT_TRUE(find<QPushButton>("bttnEffectuesTous")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("cbContratsEmployeursTri")->isChecked());
    const SettingsFile& settings = *Form1->fichierPreferences;
    for (const char* key : {"DatesTri", "EffectueOuNon", "EmployeursTriActif"})
        EXPECT_EQ(settings.readInteger("CONTRATS", key, -1), 0) << key;
}

} // namespace
