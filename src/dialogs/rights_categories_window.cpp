/*
 * Runs the tool window that lists the neighbouring-rights categories and deletes them; editing
 * goes through the shared edit panel keyed by editorKey. Showing the window resets that panel and
 * fills the list. Releasing a row either offers deletion for several rows, or opens the panel with
 * one category's name; the arrow keys, the mouse wheel and hiding the window reset the panel
 * again. Each deletion refills the category grid and the page's type combo, so the main page
 * cannot keep a deleted category selected.
 */
#include "dialogs/rights_categories_window.h"

#include "dialogs/category_window_steps.h"
#include "dialogs/list_window_layout.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/edit_panels.h"
#include "pages/neighbouring_rights_lists.h"
#include "pages/reference_combo_fills.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/category_deletions.h"
#include "store/queries.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

TformDVCategories* formDVCategories = nullptr;

namespace {

// The key of the edit panel that this window opens and resets every time.
const QString editorKey = QStringLiteral("droitsvoisinscategoriesgestion");

// The page's category list after deleted categories, so that no save stores a deleted one.
void refillPageCategories() {
    // Signals are blocked during the refill and the reselect, so the page's change handlers do not
    // run on these programmatic changes.
    const QSignalBlocker blocker(Form1->cbDVType);
    rempliComboDroitsVoisinsType(Form1->cbDVType);
    // The first category is selected, or none (-1) when the list is empty.
    Form1->cbDVType->setCurrentIndex(Form1->cbDVType->count() > 0 ? 0 : -1);
}

} // namespace

TformDVCategories::TformDVCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formDVCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de droits voisins"));
    setWindowFlag(Qt::Tool);

    bttnDVCategoriesGestionNouveau = newButton(this, "bttnDVCategoriesGestionNouveau",
                                               QStringLiteral("Ajouter"), QStringLiteral("Ajouter"));
    AdvMetroButton12 =
        newButton(this, "AdvMetroButton12", QStringLiteral("Modifier"), QStringLiteral("Modifier"));
    bttnDVCategoriesGestionSupprimer = newButton(this, "bttnDVCategoriesGestionSupprimer",
                                                 QStringLiteral("Supprimer"), QStringLiteral("Supprimer"));
    grilleDVCategories = newGrid(this, "grilleDVCategories", 2, 2);
    // Several rows can be selected; the mouse-up and delete handlers both read the selection.
    grilleDVCategories->setMultiRowSelection(true);
    layOutListWindow(this,
                     {bttnDVCategoriesGestionNouveau, AdvMetroButton12, bttnDVCategoriesGestionSupprimer},
                     grilleDVCategories);
    resize(420, 360);

    QObject::connect(grilleDVCategories, &Grid::cellClicked, this,
                     guarded([this] { grilleDVCategoriesMouseUp(); }));
    // The hook sees the grid view's events. A wheel turn resets the edit panel but is not
    // consumed. A key press is consumed only when grilleDVCategoriesKeyDown handled it, so Delete
    // does not reach the view.
    new EventHook(grilleDVCategories->view(), [this](QEvent* event) {
        if (event->type() == QEvent::Wheel) reinitialisePanneauEdition(editorKey);
        return event->type() == QEvent::KeyPress &&
               grilleDVCategoriesKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    QObject::connect(bttnDVCategoriesGestionSupprimer, &QPushButton::clicked, this,
                     guarded([this] { bttnDVCategoriesGestionSupprimerClick(); }));
}

void TformDVCategories::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void TformDVCategories::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A row click left the "modif" state and the tool bar's add button marked as in use.
    runGuarded([] {
        // The reset needs both Form1 and Form24; when either is null, nothing runs.
        if (Form1 && Form24) reinitialisePanneauEdition(editorKey);
    });
}

void TformDVCategories::FormShow() {
    showListLines(*grilleDVCategories);
    reinitialisePanneauEdition(editorKey);
    rempliGrilleDVCategories();
    bttnDVCategoriesGestionSupprimer->hide();
    AdvMetroButton12->hide();
}

void TformDVCategories::grilleDVCategoriesMouseUp() {
    // Nothing happens without a work file or when the categories table has no rows.
    if (!workFileIsOpen() || compteLignes(QStringLiteral("droitsvoisinstypes")) == 0) return;
    if (grilleDVCategories->selectedRows().size() >= 2) {
        bttnDVCategoriesGestionSupprimer->show();
        AdvMetroButton12->hide();
        return;
    }
    // A row without a category gives 0, which leaves the buttons as they are.
    const int categorie = categoryOfRow(*grilleDVCategories, grilleDVCategories->currentRow());
    if (categorie == 0) return;
    bttnDVCategoriesGestionSupprimer->show();
    AdvMetroButton12->show();
    // The name is read again from the table by id; an id with no row gives an empty name.
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT dvt_type FROM droitsvoisinstypes WHERE dvt_id = ?;"));
    const QString name = query.bind(1, categorie).next() ? query.text(0) : QString();
    // The panel opens at the grid, and then the popup's edit receives the name.
    ouvrePanneauEdition(grilleDVCategories, editorKey);
    Form24->editDVAjoutRapideCategorie->setText(name);
}

bool TformDVCategories::grilleDVCategoriesKeyDown(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down) reinitialisePanneauEdition(editorKey);
    if (key != Qt::Key_Delete) return false;
    bttnDVCategoriesGestionSupprimerClick();
    return true;
}

void TformDVCategories::bttnDVCategoriesGestionSupprimerClick() {
    if (!workFileIsOpen()) return;
    Grid& grid = *grilleDVCategories;
    // Only the current row's category picks the branch. When payments use it, only that category
    // goes, with its payments, even if other rows are selected.
    const int categorie = categoryOfRow(grid, grid.currentRow());
    if (categorie == 0) return;
    if (compteDroitsVoisinsDepuisType(categorie) > 0) {
        if (!confirmDeletingAll(QStringLiteral("Des versements sont attribués à cette catégorie."))) return;
        if (!deleteRightsCategoryWithPayments(categorie)) {
            reportCategoryDeletionFailed();
            return;
        }
        // The page combo is refilled first, then this list and the cumulated totals grid.
        refillPageCategories();
        rempliGrilleDVCategories();
        rempliGrilleDVCumuls();
    } else {
        // When no payment uses the current category, every selected row's category is passed to
        // the store.
        const QList<int> selected = selectedCategories(grid);
        if (!deleteUnusedRightsCategories(selected)) {
            reportCategoryDeletionFailed();
            return;
        }
        rempliGrilleDVCategories();
        reinitialisePanneauEdition(editorKey);
        refillPageCategories();
    }
    // Both buttons hide again, since the rows they acted on are gone.
    bttnDVCategoriesGestionSupprimer->hide();
    AdvMetroButton12->hide();
}
