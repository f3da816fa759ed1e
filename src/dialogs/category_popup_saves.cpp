/*
 * Save handlers of two category popups: one renames the expense category chosen in the expense
 * categories list, the other adds or renames a neighbouring-rights category. Each writes with a
 * bound SqlStatement on Form1->DB; on failure it reports the database error and returns with the
 * popup still open, otherwise it refreshes the combos and lists that show category names and
 * closes the popup. The rights handler picks its path from the popup's tag, then from
 * Form1->etatEditionDonnees.
 */
#include "dialogs/category_window_steps.h"
#include "dialogs/expense_categories_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/expense_categories_list.h"
#include "pages/expenses_list.h"
#include "pages/neighbouring_rights_lists.h"
#include "pages/reference_combo_fills.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString rightsEditorKey = QStringLiteral("droitsvoisinscategoriesgestion");

// Appends Form1->DB's last error, so it must be called right after the failed statement.
void saveFailed() {
    interaction().error(QStringLiteral("La catégorie n'a pas pu être enregistrée : ") +
                        Form1->DB.lastError());
}

// The page's category list, with `categorie` chosen (the first one when it is not listed).
void refillRightsCategories(int categorie = 0) {
    QComboBox* combo = Form1->cbDVType;
    const QSignalBlocker blocker(combo);
    rempliComboDroitsVoisinsType(combo);
    // Index 0 first, so an id of 0 or one whose label is not listed leaves the first category
    // chosen; an empty list gets no choice (-1).
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    if (categorie != 0) {
        const QString label = edit_panel::labelOf(libelleDroitsVoisinsTypeDepuisId, categorie);
        if (combo->findText(label) >= 0) selectComboLabel(combo, label);
    }
}

} // namespace

void TForm24::renameExpenseCategory() {
    Grid& grid = *formFraisCategories->grilleCategoriesFrais;
    // 0 for the title row or no current row; then nothing is written and the popup just closes.
    const int categorie = categoryOfRow(grid, grid.currentRow());
    if (categorie == 0) {
        FraisCategoriePopup->closePopup();
        return;
    }
    const QString name = editFraisCategoriesGestionCategorie->text();
    SqlStatement update(Form1->DB, QStringLiteral("UPDATE fraistypes SET ft_type = ? WHERE ft_id = ?;"));
    if (!update.bind(1, name).bind(2, categorie).execute()) {
        saveFailed();
        return;
    }
    // The list cell is rewritten in place, escaped for the cell's HTML, instead of refilling the
    // list.
    grid.setCell(1, grid.currentRow(), escapeCellText(name));
    // The refill is given the id of the category the page currently shows.
    refillExpenseCategoryCombos(idFraisTypeDepuisLibelle(Form1->cbFraisType->currentText()));
    // The page's list names the categories too.
    rempliListeFrais();
    rempliCumulsFrais(QStringLiteral("type"));
    FraisCategoriePopup->closePopup();
}

void TForm24::AdvMetroButton16Click() {
    const QString name = editDVAjoutRapideCategorie->text();
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        DroitsVoisinsCategoriePopup->closePopup();
        return;
    }
    // Tag 1 is the quick-add path: it checks for a duplicate name, ignoring case through LOWER,
    // then inserts.
    if (DroitsVoisinsCategoriePopup->tag() == 1) {
        SqlStatement existing(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM droitsvoisinstypes WHERE "
                                                        "LOWER(dvt_type) = LOWER(?);"));
        if (existing.bind(1, name).next() && existing.integer(0) > 0) {
            interaction().information(QStringLiteral("Cette catégorie existe déjà..."));
            // A duplicate, say "concert" when "Concert" exists, keeps the popup open so the name
            // can be changed.
            return;
        }
        SqlStatement insert(Form1->DB,
                            QStringLiteral("INSERT INTO droitsvoisinstypes (dvt_type) VALUES (?);"));
        if (!insert.bind(1, name).execute()) {
            saveFailed();
            return;
        }
        // The page's combo chooses the row just inserted, by its new id.
        refillRightsCategories(static_cast<int>(Form1->DB.lastInsertRowId()));
        formDVCategories->bttnDVCategoriesGestionSupprimer->hide();
        formDVCategories->AdvMetroButton12->hide();
        DroitsVoisinsCategoriePopup->closePopup();
        return;
    }
    if (name.isEmpty()) {
        interaction().information(QStringLiteral("Veuillez saisir un nom pour la nouvelle catégorie."));
        DroitsVoisinsCategoriePopup->closePopup();
        return;
    }
    // A state other than "ajout" or "modif" writes nothing but still resets the panel and closes
    // the popup.
    const QString state = Form1->etatEditionDonnees;
    if (state == QLatin1String("ajout")) {
        SqlStatement insert(Form1->DB,
                            QStringLiteral("INSERT INTO droitsvoisinstypes (dvt_type) VALUES (?);"));
        if (!insert.bind(1, name).execute()) {
            saveFailed();
            return;
        }
        rempliGrilleDVCategories();
        refillRightsCategories();
    } else if (state == QLatin1String("modif")) {
        Grid& grid = *formDVCategories->grilleDVCategories;
        const int categorie = categoryOfRow(grid, grid.currentRow());
        SqlStatement update(Form1->DB,
                            QStringLiteral("UPDATE droitsvoisinstypes SET dvt_type = ? WHERE dvt_id = ?;"));
        // A current row with no category is reported as a failed save, without running the update.
        if (categorie == 0 || !update.bind(1, name).bind(2, categorie).execute()) {
            saveFailed();
            return;
        }
        refillRightsCategories();
        // The page's list names the categories too; its fill lays the categories list out again.
        rempliGrilleDVCategories();
    }
    reinitialisePanneauEdition(rightsEditorKey);
    DroitsVoisinsCategoriePopup->closePopup();
}
