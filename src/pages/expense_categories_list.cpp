/*
 * Reads the expense categories and fills from them both the categories window's list and the
 * expenses page's category combos. rempliGrilleCategoriesFrais lays the grid out and writes one
 * row per category under the title row, inside one update batch. refillExpenseCategoryCombos is
 * for use after a category changes: it refills the filter and panel combos and restores their
 * selections with signals blocked.
 */
#include "pages/expense_categories_list.h"

#include "dialogs/expense_categories_window.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/grid_layout_steps.h"
#include "pages/reference_combo_fills.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

#include <QComboBox>
#include <QSignalBlocker>

std::vector<CategorieFrais> litCategoriesFrais() {
    std::vector<CategorieFrais> categories;
    if (!workFileIsOpen()) return categories;
    // Sorted by label, so the grid lists the categories alphabetically.
    SqlStatement query(Form1->DB, QStringLiteral("SELECT ft_id, ft_type FROM fraistypes ORDER BY ft_type;"));
    while (query.next())
        categories.push_back({query.integer(0), query.text(1)});
    return categories;
}

void prepareGrilleCategoriesFrais() {
    // Column 0 gets width 0, which hides the id that rows are identified by, while column 1 shows
    // the label.
    applyListGridLayout(*formFraisCategories->grilleCategoriesFrais,
                        {.columns = 2,
                         .clearFirst = true,
                         .titles = {QString(), QStringLiteral("Catégorie de frais")},
                         .firstLaunchWidths = {},
                         .widths = {0, 350}});
}

void rempliGrilleCategoriesFrais() {
    Grid& grid = *formFraisCategories->grilleCategoriesFrais;
    const GridUpdateBatch batch(grid);
    prepareGrilleCategoriesFrais();
    const std::vector<CategorieFrais> categories = litCategoriesFrais();
    // Unlike the other lists there is no two-row minimum: with no category the grid has only its
    // title row.
    grid.setRowCount(static_cast<int>(categories.size()) + 1);
    int row = 1;
    for (const CategorieFrais& categorie : categories) {
        grid.setCell(0, row, QString::number(categorie.id));
        grid.setCell(1, row, escapeCellText(categorie.libelle));
        ++row;
    }
    grid.clearSelection();
}

void refillExpenseCategoryCombos(int panelCategory) {
    TForm1* f = Form1;
    {
        const QSignalBlocker blocker(f->cbFraisTypesTri);
        rempliComboFraisType(f->cbFraisTypesTri);
        // The filter's selection comes from FRAIS/Catégorie (1 when the key is absent), so the
        // filter keeps its stored category instead of resetting.
        selectComboLabel(f->cbFraisTypesTri,
                         edit_panel::labelOf(libelleFraisTypeDepuisId,
                                             f->fichierPreferences->readInteger(
                                                 QStringLiteral("FRAIS"), QStringLiteral("Catégorie"), 1)));
    }
    // The block keeps the refill and the reselection from emitting change signals from the panel
    // combo.
    const QSignalBlocker blocker(f->cbFraisType);
    rempliComboFraisTypePremierChoisi(f->cbFraisType);
    const QString label = edit_panel::labelOf(libelleFraisTypeDepuisId, panelCategory);
    // When the category is no longer listed, for example after a deletion, the combo keeps what
    // the fill selected, which the header gives as its first item.
    if (f->cbFraisType->findText(label) >= 0) selectComboLabel(f->cbFraisType, label);
}
