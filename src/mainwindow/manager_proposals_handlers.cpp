/*
 * Runs the Proposals sheet of the Manager page: it lays out and fills the proposals list, mirrors
 * the selected proposal's status in the status list, and edits, deletes or changes the status of
 * the selected proposal. It also stores the sort order a header click asks for.
 * connectProposalsSheet wires the tab changes, grid, Delete key, buttons and status list to these
 * handlers, each wrapped by guarded. Every command that acts on a proposal first asks
 * selectedProposalRow for its row and stops on 0. The main window's shared add button is renamed
 * "Nouvelle" when the sheet is shown and given back by tabPropositionsExit when the sheet or the
 * page is left.
 */
#include "dialogs/discounts_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/record_popups.h"
#include "dialogs/services_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/manager_page.h"
#include "pages/cell_texts.h"
#include "pages/proposal_grids.h"
#include "pages/reference_combo_fills.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_input_hooks.h"
#include "platform/user_interaction.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

namespace {

// Preferences section that holds the sort keys written by grilleProposExistantesNewFixedCellClick.
const QString section = QStringLiteral("PROPOSITIONS");

// The list row the proposals commands act on; 0 when none holds a proposal.
int selectedProposalRow(const Grid& grid) {
    // The first selected row wins over the current row; for example, with row 4 selected and row 2
    // current, row 4 is used.
    const QList<int> selected = grid.selectedRows();
    const int row = selected.isEmpty() ? grid.currentRow() : selected.first();
    // Row 0 holds the titles, and a row with no title text is not a proposal, such as the blank
    // row 1 that tabPropositionsShow leaves when no work file is open.
    if (row < 1 || row >= grid.rowCount() || grid.cell(proposalsListTitleColumn, row).isEmpty()) return 0;
    return row;
}

bool hasDataRow(const Grid& grid) {
    // The list counts as filled when row 1, the first under the titles, has a text in column 0;
    // the empty layout has two rows with a blank row 1, which this rejects.
    return grid.rowCount() > 1 && !grid.cell(0, 1).isEmpty();
}

} // namespace

void ManagerPage::tabPropositionsShow() {
    Grid& grid = *grilleProposExistantesNew;
    // Two rows are the titles plus one blank data row, so the empty state still shows a row under
    // the titles; rempliGrillePropositions takes over the filling when a work file is open.
    grid.setRowCount(2);
    // A width of 0 hides the untitled columns 2, 5 and 7; column 0 has no title but stays 50 wide
    // because it shows the status picture (see cbProposStatutsChange).
    grid.setColumnWidths({50, 100, 0, 300, 300, 0, 100, 0});
    const QString titles[proposalsListColumnCount] = {QString(),
                                                      QStringLiteral("Date"),
                                                      QString(),
                                                      QStringLiteral("Nom de la proposition"),
                                                      QStringLiteral("Raison Sociale"),
                                                      QString(),
                                                      QStringLiteral("Montant"),
                                                      QString()};
    for (int col = 0; col < proposalsListColumnCount; ++col)
        grid.setCell(col, 0, titles[col]);
    grid.setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    // Without a work file, row 1 is blanked so that hasDataRow and selectedProposalRow both see an
    // empty list.
    if (workFileIsOpen())
        rempliGrillePropositions();
    else
        for (int col = 0; col < proposalsListColumnCount; ++col)
            grid.setCell(col, 1, QString());
    // The edit and delete buttons stay hidden until a click on a filled list shows them again.
    bttnPropositionsDel->hide();
    bttnProposEdit->hide();
    // The simulator button is offered only when gusoSimulatorAddress finds a configured site.
    AdvSmoothButton1->setVisible(!gusoSimulatorAddress().isEmpty());
    // "Nouvelle" opens a new proposal on this sheet only.
    Form1->bttnAddEverything->setText(QStringLiteral("Nouvelle"));
    Form1->bttnAddEverything->show();
}

// The button is hidden only while the Manager page is current, where pageManagerTabsChange shows
// it on the proposals sheet alone; when the page itself was left, the button is renamed but its
// visibility is left to the new page.
void ManagerPage::tabPropositionsExit() {
    Form1->bttnAddEverything->setText(QStringLiteral("Nouveau"));
    if (Form1->pageControl->currentWidget() == Form1->pageManager) Form1->bttnAddEverything->hide();
}

void ManagerPage::grilleProposExistantesNewClick() {
    const Grid& grid = *grilleProposExistantesNew;
    const int row = selectedProposalRow(grid);
    if (row > 0) {
        bool ok = false;
        // The status column holds the integer status; a non-numeric text (ok false) or a status
        // with no list item (item below 0) leaves the status list as it was.
        const int item = proposalItemOfStatus(grid.cell(proposalsListStatusColumn, row).toInt(&ok));
        if (ok && item >= 0) {
            // The blocker keeps this programmatic index change from reaching any listener of the
            // list's signals; the store handler listens to activated only.
            const QSignalBlocker blocker(cbProposStatuts);
            cbProposStatuts->setCurrentIndex(item);
        }
    }
    // The buttons follow whether the list holds data at all, not whether the clicked row is a
    // proposal.
    bttnPropositionsDel->hide();
    bttnProposEdit->hide();
    if (hasDataRow(grid)) {
        bttnPropositionsDel->show();
        bttnProposEdit->show();
    }
}

// The stored sense is the inverse of the grid's order at the moment of the click: a grid sorted
// descending writes "ASC", any other order writes "DESC".
void ManagerPage::grilleProposExistantesNewFixedCellClick(int col) {
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeInteger(section, QStringLiteral("Liste_Col"), col);
    settings.writeString(section, QStringLiteral("Liste_Sens"),
                         grilleProposExistantesNew->sortOrder() == Qt::DescendingOrder
                             ? QStringLiteral("ASC")
                             : QStringLiteral("DESC"));
}

void ManagerPage::bttnProposEditClick() {
    const int row = selectedProposalRow(*grilleProposExistantesNew);
    // Row 0 means no proposal is selected, so nothing happens.
    if (row == 0) return;
    // A status of "3" freezes the proposal: the editor is refused with an error.
    if (grilleProposExistantesNew->cell(proposalsListStatusColumn, row) == QLatin1String("3")) {
        interaction().error(msgPropositionFactureeFigee);
        return;
    }
    // A row chosen through the selection is made current before the editor runs modally with
    // nouvelleProposition cleared.
    grilleProposExistantesNew->setCurrentRow(row);
    Form14->nouvelleProposition = 0;
    Form14->exec();
}

void ManagerPage::bttnPropositionsDelClick() {
    // The event popup offers the proposals left.
    if (supprimePropositionSelectionnee()) rempliComboProposition(Form24->evenementPropositions);
}

void ManagerPage::bttnProposPrestationsClick() {
    Form12->exec();
}

void ManagerPage::AdvMetroButton13Click() {
    Form13->exec();
}

void ManagerPage::cbProposStatutsChange() {
    // Without a work file there is no database to update, so the choice is ignored.
    if (!workFileIsOpen()) return;
    Grid& grid = *grilleProposExistantesNew;
    const int row = selectedProposalRow(grid);
    if (row == 0) return;
    // A status-3 row takes no new status: the user is told, and the list is put back on that
    // status's item without emitting signals.
    if (grid.cell(proposalsListStatusColumn, row) == QLatin1String("3")) {
        interaction().information(msgPropositionFactureeFigee);
        const QSignalBlocker blocker(cbProposStatuts);
        cbProposStatuts->setCurrentIndex(proposalItemOfStatus(3));
        return;
    }
    // The list item is mapped back to a status, and pl_id comes from the row through
    // proposalIdOfListRow.
    const int status = proposalStatusOfItem(cbProposStatuts->currentIndex());
    SqlStatement update(Form1->DB,
                        QStringLiteral("UPDATE propositionslibelles SET pl_statut = ? WHERE pl_id = ?;"));
    // On a failed update the database's error text is shown and the row's cells are left
    // unchanged.
    if (!update.bind(1, status).bind(2, proposalIdOfListRow(grid, row)).execute()) {
        interaction().error(QStringLiteral("Le statut n'a pas pu être enregistré : ") +
                            Form1->DB.lastError());
        return;
    }
    // After a successful update the row's picture and status cell are rewritten in place, so the
    // list matches the database without a refill.
    grid.setCell(0, row, pictureCell(proposalStatusPicture(status)));
    grid.setCell(proposalsListStatusColumn, row, QString::number(status));
}

void ManagerPage::connectProposalsSheet() {
    // The sender is also the connection's context, so each connection ends when its sender is
    // destroyed.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    // The sheet left is remembered so that leaving the proposals sheet gives "Nouveau" back.
    // The sheets act only while the page is shown (the page's activation turns them back to the
    // first one), and leaving the page leaves the proposals sheet too.
    TForm1* window = static_cast<TForm1*>(this);
    // The last sheet lives behind a shared pointer so that the lambda, which is not mutable and is
    // copied into guarded and connect, can still update one value across calls.
    auto previous = std::make_shared<QWidget*>(pageManagerTabs->currentWidget());
    on(pageManagerTabs, &QTabWidget::currentChanged, [this, window, previous] {
        QWidget* sheet = pageManagerTabs->currentWidget();
        // Leaving the proposals sheet gives the button back even when the page itself is not
        // current.
        if (*previous == tabPropositions && sheet != tabPropositions) tabPropositionsExit();
        *previous = sheet;
        // A sheet change made while another page is shown fills nothing; the page's activation
        // takes care of that later.
        if (window->pageControl->currentWidget() != window->pageManager) return;
        if (sheet == tabPropositions) tabPropositionsShow();
    });
    // Leaving the whole page while the proposals sheet is current counts as leaving the sheet.
    on(window->pageControl, &QTabWidget::currentChanged, [this, window] {
        if (window->pageControl->currentWidget() != window->pageManager &&
            pageManagerTabs->currentWidget() == tabPropositions)
            tabPropositionsExit();
    });
    Grid* grid = grilleProposExistantesNew;
    on(grid, &Grid::cellClicked, [this] { grilleProposExistantesNewClick(); });
    on(grid, &Grid::cellDoubleClicked, [this] { bttnProposEditClick(); });
    // Only clicks on the title row (row 0) set the sort.
    on(grid, &Grid::fixedCellClicked, [this](int col, int row) {
        if (row == 0) grilleProposExistantesNewFixedCellClick(col);
    });
    // The Delete key in the list's view deletes the selected proposal, just like the delete
    // button.
    onKeyPress(grid->view(), [this](int key) {
        if (key == Qt::Key_Delete) bttnPropositionsDelClick();
    });
    on(bttnProposEdit, &QPushButton::clicked, [this] { bttnProposEditClick(); });
    on(bttnPropositionsDel, &QPushButton::clicked, [this] { bttnPropositionsDelClick(); });
    on(bttnProposPrestations, &QPushButton::clicked, [this] { bttnProposPrestationsClick(); });
    on(AdvMetroButton13, &QPushButton::clicked, [this] { AdvMetroButton13Click(); });
    // The user's choice only: the list follows the selected row without storing anything.
    on(cbProposStatuts, &QComboBox::activated, [this] { cbProposStatutsChange(); });
}
