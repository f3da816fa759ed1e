/*
 * Drives the contracts page through the inputs a user gives (header and cell clicks, combo
 * choices, date edits and tab clicks) and checks three things: the listed rows, the work file, and
 * the values stored under CONTRATS in the settings file. Each test starts from the fixture's eight
 * contracts. It shows the page with pageContratsShow so the stored filters are applied, then acts
 * and reads back. The helpers send mouse events or emit the user-choice signals so the page's own
 * handlers run, instead of only setting widget state.
 */
#include "contracts_page_fixture.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/profile_accessors.h"
#include "support/work_file_reader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class ContractsPageHandlersTest : public ContractsPageFixture {
protected:
    // Returns "?" for a missing key, so a key the page never wrote cannot pass as a stored "0".
    static QString setting(const char* key) {
        return Form1->fichierPreferences->readString("CONTRATS", QString::fromLatin1(key), "?");
    }

    static void clickHeader(int column) {
        // The click point is five pixels inside the section's left edge, at half the header's
        // height, so it falls on that column's section.
        QHeaderView* header = Form1->grilleContrats->view()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    static void clickCell(int column, int row) {
        QTableView* view = Form1->grilleContrats->view();
        // Rows are counted as the tests count them, one above the view's model rows: row 1 is the
        // model's row 0. The click goes to the centre of that cell.
        const QModelIndex cell = view->model()->index(row - 1, column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    }

    // Chooses the item as a user does: the combo's own signal for a user's choice.
    static void choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice.
        // Emitting it here runs the handlers connected to it.
        Q_EMIT combo->activated(index);
    }
};

TEST_F(ContractsPageHandlersTest, TheShownPageRestoresTheStoredFilters) {
    // Stored before the show: done filter 1 and paid filter 0, which the show turns into the Oui
    // and Tous buttons.
    setStates(1, 0);
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("CONTRATS", "Types", 7));
    Form1->cbContratsTypesTri->setChecked(true);
    Form1->pageContratsShow();
    EXPECT_TRUE(Form1->bttnEffectuesOui->isChecked());
    EXPECT_TRUE(Form1->bttnPayesTous->isChecked());
    // A stored value neither 0 nor 1 leaves the box as it was: ticked, on the first type.
    EXPECT_TRUE(Form1->cbContratsTypesTri->isChecked());
    // Orphelin is also done and of kind 1, yet only these two are listed: its employer 99 is none
    // of the three.
    EXPECT_EQ(listedNotes(), (QStringList{"artiste-5j", "artiste-4j"}));

    Form1->bttnContratsTriReset->click();
    EXPECT_TRUE(Form1->bttnEffectuesTous->isChecked());
    EXPECT_EQ(setting("EffectueOuNon"), "0");
    EXPECT_EQ(setting("Types"), "0");
    // With every filter cleared, seven of the eight contracts are listed; orphelin stays out.
    EXPECT_EQ(listedNotes().size(), 7);
}

TEST_F(ContractsPageHandlersTest, HeaderClicksStoreTheOppositeDirectionAndOnlyTheStartReSorts) {
    Form1->pageContratsShow();
    ASSERT_EQ(listedNotes().first(), "enseignement");
    // Column 4 stores DESC and reorders at once, so formation-future, starting 01/02/2027, comes
    // first.
    clickHeader(4);
    EXPECT_EQ(setting("Sens"), "DESC");
    EXPECT_EQ(listedNotes().first(), "formation-future");
    // Column 6 only flips the stored direction to ASC and leaves the order. The next refill, here
    // from the done filter, applies ASC and lists enseignement (20/11/2025) first again.
    clickHeader(6);
    EXPECT_EQ(setting("Sens"), "ASC");
    EXPECT_EQ(listedNotes().first(), "formation-future");
    Form1->bttnEffectuesTous->click();
    EXPECT_EQ(listedNotes().first(), "enseignement");
}

TEST_F(ContractsPageHandlersTest, TheJobAndTypeFiltersFollowEachOther) {
    Form1->pageContratsShow();
    Form1->checkContratsEmploisTri->click();
    // Choosing a job also moves the type combo to index 3 and stores the job's id 4. Only
    // regime-general has job 4.
    choose(Form1->comboContratsEmploisTri, "Régime Général");
    EXPECT_EQ(Form1->comboContratsTypesTri->currentIndex(), 3);
    EXPECT_EQ(setting("EmploisTri"), "4");
    EXPECT_EQ(listedNotes(), QStringList{"regime-general"});

    // Going to another type and back to index 3 sets the job combo back to the job that goes with
    // that type.
    choose(Form1->comboContratsTypesTri, Form1->comboContratsTypesTri->itemText(0));
    choose(Form1->comboContratsTypesTri, Form1->comboContratsTypesTri->itemText(3));
    EXPECT_EQ(Form1->comboContratsEmploisTri->currentText(), "Régime Général");

    choose(Form1->comboContratsEmploisTri, "Auto Entrepreneur");
    EXPECT_FALSE(Form1->cbContratsTypesTri->isEnabled());
    EXPECT_FALSE(Form1->comboContratsTypesTri->isEnabled());
    // The type filter, even ticked, no longer applies.
    Form1->cbContratsTypesTri->setChecked(true);
    // The refill still lists micro, of kind 101, alone.
    Form1->bttnEffectuesTous->click();
    EXPECT_EQ(listedNotes(), QStringList{"micro"});
}

TEST_F(ContractsPageHandlersTest, AFlagClickTogglesTheStoredFlagAndLeavesTheRow) {
    setStates(1, 0);
    // A paid value of 2 is neither 0 nor 1; the click on column 3 below must leave it as it is.
    sql("UPDATE contrats SET c_paye = 2 WHERE c_note = 'artiste-5j';");
    Form1->pageContratsShow();
    // listedNotes counts from 0, the grid rows from 1.
    const int row = static_cast<int>(listedNotes().indexOf("artiste-5j")) + 1;
    clickCell(2, row);
    EXPECT_EQ(readValue(Form1->db_path, "SELECT c_effectue FROM contrats WHERE c_id = 1").toLongLong(), 0);
    EXPECT_EQ(Form1->grilleContrats->cell(2, row), tickCell(0));
    // The row no longer matches the done filter 1 yet stays where it was, and the edit button is
    // still shown.
    EXPECT_EQ(listedNotes().at(row - 1), "artiste-5j");
    EXPECT_TRUE(Form1->bttnContratsEdit->isVisibleTo(Form1));

    const QString paidCell = Form1->grilleContrats->cell(3, row);
    // The click leaves both the stored 2 and the cell's text unchanged.
    clickCell(3, row);
    EXPECT_EQ(readValue(Form1->db_path, "SELECT c_paye FROM contrats WHERE c_id = 1").toLongLong(), 2);
    EXPECT_EQ(Form1->grilleContrats->cell(3, row), paidCell);
}

TEST_F(ContractsPageHandlersTest, TheChosenDatesAreRememberedAcrossPeriodChoices) {
    Form1->pageContratsShow();
    Form1->dtpContratsPeriodeDu->setDate(QDate(2026, 3, 1));
    // The signal is emitted explicitly so the page's handler runs. The handler switches the period
    // combo to index 3 and stores the date as preferred date 1.
    Q_EMIT Form1->dtpContratsPeriodeDu->userDateChanged(QDate(2026, 3, 1));
    EXPECT_EQ(Form1->cbContratsPeriode->currentIndex(), 3);
    EXPECT_EQ(litDatePeriodePreferee(1).date(), QDate(2026, 3, 1));
    // Tous hides the date edits. Choosing Période définie again brings back 01/03/2026 rather than
    // another date, and DatesTri stores 3.
    choose(Form1->cbContratsPeriode, "Tous");
    EXPECT_TRUE(Form1->dtpContratsPeriodeDu->isHidden());
    choose(Form1->cbContratsPeriode, "Période définie");
    EXPECT_EQ(Form1->dtpContratsPeriodeDu->date(), QDate(2026, 3, 1));
    EXPECT_EQ(setting("DatesTri"), "3");
}

TEST_F(ContractsPageHandlersTest, LeavingTheListSheetHidesNewAndClosesThePanel) {
    Form1->pageContratsShow();
    // The Add button enters the "ajout" editing state that the tab change must clear.
    Form1->bttnAddEverything->click();
    ASSERT_EQ(Form1->etatEditionDonnees, "ajout");
    QTabBar* tabs = Form1->TabsContrats->tabBar();
    // Leaving for the second tab drops the editing state and hides Add. Back on the list tab, Add
    // returns while the multiple-delete button stays hidden.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    EXPECT_EQ(Form1->etatEditionDonnees, "");
    EXPECT_FALSE(Form1->bttnAddEverything->isVisibleTo(Form1));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    EXPECT_TRUE(Form1->bttnAddEverything->isVisibleTo(Form1));
    EXPECT_FALSE(Form1->bttnContratsMultiDel->isVisibleTo(Form1));
}

} // namespace
