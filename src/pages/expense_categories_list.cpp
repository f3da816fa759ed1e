#include "pages/expense_categories_list.h"

#include "dialogs/expense_categories_window.h"
#include "mainwindow/main_window.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "store/queries.h"

std::vector<CategorieFrais> litCategoriesFrais() {
    std::vector<CategorieFrais> categories;
    if (!workFileIsOpen()) return categories;
    SqlStatement query(Form1->DB, QStringLiteral("SELECT ft_id, ft_type FROM fraistypes ORDER BY ft_type;"));
    while (query.next())
        categories.push_back({query.integer(0), query.text(1)});
    return categories;
}

void prepareGrilleCategoriesFrais() {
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
    grid.setRowCount(static_cast<int>(categories.size()) + 1);
    int row = 1;
    for (const CategorieFrais& categorie : categories) {
        grid.setCell(0, row, QString::number(categorie.id));
        grid.setCell(1, row, escapeCellText(categorie.libelle));
        ++row;
    }
    grid.clearSelection();
}
