/*
 * Builds the expense categories dialog: a grid with multi-row selection and three buttons above
 * it. Releasing a row click decides whether "Modifier" and "Supprimer" are visible. For a single
 * category, it also copies the name into Form24's category edit and opens the
 * "fraiscategoriesgestion" edit panel; hiding the dialog resets that panel. Deleting removes
 * either the current row's category together with its expenses after a confirmation, or every
 * selected unused category. The FRAIS settings that named a deleted category then go back to 1,
 * and the expenses page's lists are filled again.
 */
#include "dialogs/expense_categories_window.h"

#include "dialogs/category_window_steps.h"
#include "dialogs/list_window_layout.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/expense_categories_list.h"
#include "pages/expenses_list.h"
#include "pages/reference_combo_fills.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/category_deletions.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

TformFraisCategories* formFraisCategories = nullptr;

namespace {

// Settings section that holds the remembered expense categories.
const QString section = QStringLiteral("FRAIS");

// The expenses page after deleted categories: the remembered categories that named one of them go back
// to 1, then the filter and the panel's list are filled again and show them.
void refreshExpensesPageCategories(const QList<int>& deleted) {
    TForm1* f = Form1;
    SettingsFile& settings = *f->fichierPreferences;
    // Both the filter's category and the one preset for new expenses are checked; an unset key
    // counts as 1.
    for (const QString& key : {QStringLiteral("Catégorie"), QStringLiteral("Catégorie_Nouveau")})
        if (deleted.contains(settings.readInteger(section, key, 1)))
            settings.writeString(section, key, QStringLiteral("1"));
    // The combos are filled again with the category for new expenses selected, after any reset
    // above.
    refillExpenseCategoryCombos(settings.readInteger(section, QStringLiteral("Catégorie_Nouveau"), 1));
}

} // namespace

TformFraisCategories::TformFraisCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formFraisCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de frais"));
    // The Qt::Tool flag makes the dialog a tool window.
    setWindowFlag(Qt::Tool);

    bttnFraisCategoriesGestionNouveau = newButton(this, "bttnFraisCategoriesGestionNouveau",
                                                  QStringLiteral("Ajouter"), QStringLiteral("Ajouter"));
    AdvMetroButton12 =
        newButton(this, "AdvMetroButton12", QStringLiteral("Modifier"), QStringLiteral("Modifier"));
    bttnFraisCategoriesGestionSupprimer = newButton(this, "bttnFraisCategoriesGestionSupprimer",
                                                    QStringLiteral("Supprimer"), QStringLiteral("Supprimer"));
    grilleCategoriesFrais = newGrid(this, "grilleCategoriesFrais", 2, 2);
    // Several rows can be selected so that unused categories can be deleted together.
    grilleCategoriesFrais->setMultiRowSelection(true);
    layOutListWindow(
        this, {bttnFraisCategoriesGestionNouveau, AdvMetroButton12, bttnFraisCategoriesGestionSupprimer},
        grilleCategoriesFrais);
    resize(420, 360);

    QObject::connect(grilleCategoriesFrais, &Grid::cellClicked, this,
                     guarded([this] { grilleCategoriesFraisMouseUp(); }));
    // The hook looks at key presses on the grid's view; the lambda returns true only when the key
    // handler used the key.
    new EventHook(grilleCategoriesFrais->view(), [this](QEvent* event) {
        return event->type() == QEvent::KeyPress &&
               grilleCategoriesFraisKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    QObject::connect(bttnFraisCategoriesGestionSupprimer, &QPushButton::clicked, this,
                     guarded([this] { bttnFraisCategoriesGestionSupprimerClick(); }));
}

void TformFraisCategories::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void TformFraisCategories::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A row click marked the tool bar's add button as in use; the expenses page's panel is closed.
    runGuarded([] {
        if (Form1 && Form24) reinitialisePanneauEdition(QStringLiteral("fraiscategoriesgestion"));
    });
}

void TformFraisCategories::FormShow() {
    showListLines(*grilleCategoriesFrais);
    rempliGrilleCategoriesFrais();
    bttnFraisCategoriesGestionSupprimer->hide();
    AdvMetroButton12->hide();
}

void TformFraisCategories::grilleCategoriesFraisMouseUp() {
    // Nothing happens without a work file or when the fraistypes table has no rows.
    if (!workFileIsOpen() || compteLignes(QStringLiteral("fraistypes")) == 0) return;
    // Two or more selected rows allow deletion only, since editing needs a single category.
    if (grilleCategoriesFrais->selectedRows().size() >= 2) {
        bttnFraisCategoriesGestionSupprimer->show();
        AdvMetroButton12->hide();
        return;
    }
    const int categorie = categoryOfRow(*grilleCategoriesFrais, grilleCategoriesFrais->currentRow());
    // A category of 0 stops here and leaves the buttons as they were.
    if (categorie == 0) return;
    // Category categorieFraisProtegee is never offered for deletion.
    bttnFraisCategoriesGestionSupprimer->setVisible(categorie != categorieFraisProtegee);
    AdvMetroButton12->show();
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT ft_type FROM fraistypes WHERE fraistypes.ft_id = ?;"));
    // If no row matches the id, the edit keeps its previous text.
    if (query.bind(1, categorie).next()) Form24->editFraisCategoriesGestionCategorie->setText(query.text(0));
    ouvrePanneauEdition(grilleCategoriesFrais, QStringLiteral("fraiscategoriesgestion"));
}

bool TformFraisCategories::grilleCategoriesFraisKeyDown(int key) {
    if (key != Qt::Key_Delete) return false;
    bttnFraisCategoriesGestionSupprimerClick();
    return true;
}

void TformFraisCategories::bttnFraisCategoriesGestionSupprimerClick() {
    if (!workFileIsOpen()) return;
    Grid& grid = *grilleCategoriesFrais;
    const int row = grid.currentRow();
    const int categorie = categoryOfRow(grid, row);
    if (categorie == 0) return;
    // When expenses use the category, only the current row's category is handled, whatever else is
    // selected.
    if (compteFraisDepuisFraisType(categorie) > 0) {
        if (!confirmDeletingAll(QStringLiteral("Des notes de frais sont attribuées à cette catégorie.")))
            return;
        if (categorie != categorieFraisProtegee) {
            if (!deleteExpenseCategoryWithExpenses(categorie)) {
                reportCategoryDeletionFailed();
                return;
            }
            // The row is removed in place rather than by refilling the grid. The expenses list and
            // the totals by type are filled again because that category's expenses are gone.
            grid.removeRow(row);
            grid.clearSelection();
            refreshExpensesPageCategories({categorie});
            rempliListeFrais();
            rempliCumulsFrais(QStringLiteral("type"));
        }
    } else {
        // deleteUnusedExpenseCategories returns the ids it removed, or nothing when it fails. Only
        // those ids reset the remembered settings.
        const QList<int> selected = selectedCategories(grid);
        const std::optional<QList<int>> deleted = deleteUnusedExpenseCategories(selected);
        if (!deleted) {
            reportCategoryDeletionFailed();
            return;
        }
        rempliGrilleCategoriesFrais();
        refreshExpensesPageCategories(*deleted);
    }
    // After a deletion the selection no longer matches the buttons, so both are hidden until the
    // next row click.
    bttnFraisCategoriesGestionSupprimer->hide();
    AdvMetroButton12->hide();
}
