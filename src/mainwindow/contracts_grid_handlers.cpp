/*
 * Handles events on the contracts list grid and on the page's inner tabs. Clicking a cell in one
 * of four flag columns flips that flag in the database for the row's contract, then redraws the
 * cell. Clicking the grid outside a cell, pressing the arrow keys, using the wheel, leaving the
 * list tab or opening the templates menu each close the edit panel through closePanel. The edit,
 * duplicate and delete buttons are shown after a cell click and hidden when the list tab is shown.
 * A header click stores the next sort direction in the preferences file.
 */
#include "mainwindow/contracts_page.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/contracts_list.h"
#include "pages/edit_panels.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_interaction.h"
#include "store/queries.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The flag each clickable column of the list shows.
const char* flagColumnOf(int col) {
    // Only columns 2, 3, 11 and 17 map to a flag. Any other column returns null, so clicking it
    // toggles nothing.
    switch (col) {
    case 2:
        return "c_effectue";
    case 3:
        return "c_paye";
    case 11:
        return "c_conges";
    case 17:
        return "c_aem_fp";
    default:
        return nullptr;
    }
}

void closePanel() {
    reinitialisePanneauEdition(QStringLiteral("contrats"));
}

} // namespace

int ContractsPage::contractIdOfRow(int row) const {
    // Row 0 is the title row, so any row below 1 yields 0, the id that grilleContratsClickCell
    // treats as no contract. toInt also yields 0 for text that is not a number.
    if (row < 1) return 0;
    return grilleContrats->cell(contractsListIdColumn, row).toInt();
}

void ContractsPage::grilleContratsClick() {
    closePanel();
    // The edit and duplicate buttons are hidden only while some rows are selected.
    if (!grilleContrats->selectedRows().isEmpty()) {
        bttnContratsDupliquer->hide();
        bttnContratsEdit->hide();
    }
}

void ContractsPage::grilleContratsClickCell(int col, int row) {
    // The duplicate button appears only when a work file is open and holds at least one contract.
    // The edit and delete buttons always appear.
    if (workFileIsOpen() && compteLignes(QStringLiteral("contrats")) > 0) bttnContratsDupliquer->show();
    bttnContratsEdit->show();
    bttnContratsMultiDel->show();
    const char* column = flagColumnOf(col);
    const int id = contractIdOfRow(row);
    if (!column || id == 0) return;
    toggleContractFlag(QString::fromLatin1(column), col, row, id);
}

void ContractsPage::toggleContractFlag(const QString& column, int col, int row, int id) {
    // The column name is inserted into the SQL text because a placeholder cannot name a column.
    // Here it always comes from flagColumnOf.
    SqlStatement read(Form1->DB, QStringLiteral("SELECT %1 FROM contrats WHERE c_id = ?;").arg(column));
    read.bind(1, id);
    if (!read.next()) return;
    const int stored = read.integer(0);
    // A stored value other than 0 or 1 is not a flag this list may decide on.
    if (read.isNull(0) || (stored != 0 && stored != 1)) return;
    // 1 - stored turns 0 into 1 and 1 into 0.
    const int toggled = 1 - stored;
    SqlStatement write(Form1->DB, QStringLiteral("UPDATE contrats SET %1 = ? WHERE c_id = ?;").arg(column));
    if (!write.bind(1, toggled).bind(2, id).execute()) {
        interaction().error(QStringLiteral("La modification du contrat n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return;
    }
    // The cell is redrawn only after the write succeeds, so the grid never shows a flag the
    // database does not hold.
    grilleContrats->setCell(col, row, tickCell(toggled));
}

void ContractsPage::grilleContratsDblClick() {
    bttnContratsEditClick();
}

bool ContractsPage::grilleContratsKeyDown(int key) {
    // Up and Down close the panel but return false, so the grid still moves its selection. Delete
    // is handled here and reported as consumed.
    if (key == Qt::Key_Up || key == Qt::Key_Down) closePanel();
    if (key == Qt::Key_Delete) {
        bttnContratsMultiDelClick();
        return true;
    }
    return false;
}

void ContractsPage::grilleContratsMouseWheel(int notches) {
    closePanel();
    QScrollBar* bar = grilleContrats->view()->verticalScrollBar();
    // Each notch moves the bar by 5. One notch up (1) lowers the value by 5, which scrolls toward
    // the top.
    bar->setValue(bar->value() - notches * 5);
}

void ContractsPage::grilleContratsMouseWheelDown() {
    grilleContratsMouseWheel(-1);
}

void ContractsPage::grilleContratsMouseWheelUp() {
    grilleContratsMouseWheel(1);
}

void ContractsPage::grilleContratsFixedCellClick(int col) {
    // The stored direction is the opposite of the current one: a grid sorted ascending writes
    // "DESC".
    const bool ascending = grilleContrats->sortOrder() == Qt::AscendingOrder;
    Form1->fichierPreferences->writeString(QStringLiteral("CONTRATS"), QStringLiteral("Sens"),
                                           ascending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // Only the start column sorts here; the others leave the order to the next refill.
    if (col == 4) grilleContrats->sortByColumn(4, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ContractsPage::TabsContratsChange(int index) {
    // The add button on the main window is visible only while the list sheet is the current tab.
    const bool onList = TabsContrats->widget(index) == AdvTabSheet24;
    Form1->bttnAddEverything->setVisible(onList);
    if (onList)
        AdvTabSheet24Show();
    else
        closePanel();
}

void ContractsPage::AdvTabSheet24Show() {
    bttnContratsEdit->hide();
    bttnContratsDupliquer->hide();
    bttnContratsMultiDel->hide();
}

void ContractsPage::bttnContratsModelesClick() {
    closePanel();
    QMenu* menu = Form1->popupContratsNouveauxModeles;
    // The templates menu opens under the button's bottom-left corner.
    menu->popup(bttnContratsModeles->mapToGlobal(QPoint(0, bttnContratsModeles->height())));
}
