/*
 * Reads the neighbouring-rights payments, their per-society totals and their categories from the
 * work file. It fills the page's payments grid, its bar chart, its totals grid and the categories
 * window's grid. The filter comes from the page's checkbox and the settings file. Each reader
 * returns an empty list when no work file is open. rempliGrilleDroitsVoisins applies the layouts,
 * which also empty the totals grid, so rempliGrilleDVCategories refills the payments and totals
 * before the categories.
 */
#include "pages/neighbouring_rights_lists.h"

#include "dialogs/rights_categories_window.h"
#include "mainwindow/main_window.h"
#include "pages/bar_series_fill.h"
#include "pages/cell_texts.h"
#include "pages/grid_layout_steps.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"

#include <QBarSeries>
#include <QCheckBox>
#include <algorithm>

namespace {

// Settings section that holds the society filter and the list order.
const QString section = QStringLiteral("DROITS VOISINS");

// One bar per payment: two payments of one society are two bars under the same label.
void writeBars(const std::vector<LigneDroitVoisin>& lignes) {
    QList<double> amounts;
    QStringList societies;
    amounts.reserve(qsizetype(lignes.size()));
    societies.reserve(qsizetype(lignes.size()));
    for (const LigneDroitVoisin& ligne : lignes) {
        amounts.append(ligne.montant);
        societies.append(ligne.organisme);
    }
    fillLabelledBars(*Form1->Series3, QStringLiteral("Versements"), amounts, societies);
}

} // namespace

FiltreDroitsVoisins filtreDroitsVoisinsDeLaPage() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    FiltreDroitsVoisins filtre;
    // Only a ticked box sets a society, read from OrganismesTri with a default of 1. Unticked, the
    // filter keeps its default.
    if (Form1->cbDVOrganismesTous->isChecked())
        filtre.organisme = settings.readInteger(section, QStringLiteral("OrganismesTri"), 1);
    // Newest first only when the stored direction, ASC by default, maps to descending order.
    filtre.plusRecentsDabord =
        sortOrderFromDirection(settings.readString(section, QStringLiteral("ClassementGrilleVersements"),
                                                   QStringLiteral("ASC"))) == Qt::DescendingOrder;
    return filtre;
}

std::vector<LigneDroitVoisin> litListeDroitsVoisins(const FiltreDroitsVoisins& filtre) {
    std::vector<LigneDroitVoisin> lignes;
    if (!workFileIsOpen()) return lignes;
    // The society condition is added only with a filter, its id bound as parameter 1. dv_id orders
    // payments of the same date. The left joins keep payments that have no matching society or
    // category row.
    SqlStatement query(
        Form1->DB,
        QStringLiteral(
            "SELECT dv_id, dv_date, dvo_nom, dv_montant, dvt_type, dv_details FROM "
            "droitsvoisins LEFT JOIN droitsvoisinsorganismes ON dvo_id = dv_organisme_id LEFT JOIN "
            "droitsvoisinstypes ON dvt_id = dv_categorie ") +
            (filtre.organisme ? QStringLiteral("WHERE (dv_organisme_id = ?) ") : QString()) +
            QStringLiteral("ORDER BY dv_date ") +
            (filtre.plusRecentsDabord ? QStringLiteral("DESC") : QStringLiteral("ASC")) +
            QStringLiteral(", dv_id;"));
    if (filtre.organisme) query.bind(1, *filtre.organisme);
    while (query.next())
        lignes.push_back({query.integer(0), storedDateDisplayText(query.utf8(1)), query.text(2),
                          query.real(3), query.text(4), query.text(5)});
    return lignes;
}

std::vector<CumulOrganisme> litCumulsDroitsVoisins() {
    std::vector<CumulOrganisme> cumuls;
    if (!workFileIsOpen()) return cumuls;
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT dvo_id, dvo_nom, SUM(dv_montant) FROM droitsvoisinsorganismes "
                                      "LEFT JOIN droitsvoisins ON dvo_id = dv_organisme_id GROUP BY dvo_id "
                                      "ORDER BY dvo_id ASC;"));
    while (query.next())
        cumuls.push_back({query.integer(0), query.text(1), query.real(2)});
    return cumuls;
}

std::vector<CategorieDroitsVoisins> litCategoriesDroitsVoisins() {
    std::vector<CategorieDroitsVoisins> categories;
    if (!workFileIsOpen()) return categories;
    SqlStatement query(Form1->DB, QStringLiteral("SELECT dvt_id, dvt_type FROM droitsvoisinstypes ORDER BY "
                                                 "dvt_type;"));
    while (query.next())
        categories.push_back({query.integer(0), query.text(1)});
    return categories;
}

void ecritLigneDroitVoisin(Grid& grid, int row, const LigneDroitVoisin& ligne) {
    grid.setCell(0, row, ligne.date);
    grid.setCell(1, row, escapeCellText(ligne.organisme));
    grid.setCell(2, row, formatMoney(ligne.montant));
    grid.setCell(3, row, escapeCellText(ligne.categorie));
    grid.setCell(4, row, escapeCellText(ligne.details));
    grid.setCell(droitsVoisinsIdColumn, row, QString::number(ligne.id));
}

void prepareGrillesDroitsVoisins() {
    // keepWidth marks the columns that keep their width. The last column, which holds the id, has
    // no title and width 0.
    constexpr int keep = keepWidth;
    applyListGridLayout(
        *Form1->grilleDroitsVoisins,
        {.columns = 6,
         .clearFirst = true,
         .titles = {QStringLiteral("Date"), QStringLiteral("Organisme"), QStringLiteral("Montant"),
                    QStringLiteral("Type"), QStringLiteral("Détails"), QString()},
         .firstLaunchWidths = {100, 100, 80, 100, 400},
         .widths = {keep, keep, keep, keep, keep, 0}});
    applyListGridLayout(*formDVCategories->grilleDVCategories,
                        {.columns = 2,
                         .clearFirst = true,
                         .titles = {QString(), QStringLiteral("Catégorie")},
                         .firstLaunchWidths = {},
                         .widths = {0, 100}});
    // The totals grid has only its widths set and its cells cleared; it has no title row.
    Grid& totals = *Form1->grilleDVCumuls;
    const GridUpdateBatch batch(totals);
    totals.setColumnWidths({100, 100});
    totals.clearCells();
}

void rempliGrilleDroitsVoisins() {
    Grid& grid = *Form1->grilleDroitsVoisins;
    const GridUpdateBatch batch(grid);
    const FiltreDroitsVoisins filtre = filtreDroitsVoisinsDeLaPage();
    prepareGrillesDroitsVoisins();
    const std::vector<LigneDroitVoisin> lignes = litListeDroitsVoisins(filtre);
    writeBars(lignes);
    // There are at least two rows, the title and one empty row, when there is no payment. n
    // payments give n + 1 rows.
    grid.setRowCount(std::max<int>(2, static_cast<int>(lignes.size()) + 1));
    int row = 1;
    for (const LigneDroitVoisin& ligne : lignes)
        ecritLigneDroitVoisin(grid, row++, ligne);
    // A header click reverses the order the list shows.
    grid.setSortIndicator(0, filtre.plusRecentsDabord ? Qt::DescendingOrder : Qt::AscendingOrder);
    grid.clearSelection();
}

void rempliGrilleDVCumuls() {
    Grid& grid = *Form1->grilleDVCumuls;
    const GridUpdateBatch batch(grid);
    grid.clearCells();
    if (!workFileIsOpen()) {
        // With no work file, the total caption is blanked as well as the cells.
        Form1->pnlDVTotal->setCaption(QString());
        return;
    }
    const std::vector<CumulOrganisme> cumuls = litCumulsDroitsVoisins();
    // Every society gets its row, so that the rows add up to the total.
    grid.setRowCount(std::max<int>(1, static_cast<int>(cumuls.size())));
    double total = 0;
    int row = 0;
    for (const CumulOrganisme& cumul : cumuls) {
        grid.setCell(0, row, escapeCellText(cumul.nom));
        grid.setCell(1, row, formatMoney(cumul.montant));
        total += cumul.montant;
        ++row;
    }
    Form1->pnlDVTotal->setCaption(QStringLiteral("Total : ") + formatMoney(total));
}

void rempliGrilleDVCategories() {
    // The payments list's layout empties the totals too: both come back, labels renamed.
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();
    Grid& grid = *formDVCategories->grilleDVCategories;
    const GridUpdateBatch batch(grid);
    const std::vector<CategorieDroitsVoisins> categories = litCategoriesDroitsVoisins();
    // Row 0 is left for the titles, and the ids go to column 0, which has width 0.
    grid.setRowCount(static_cast<int>(categories.size()) + 1);
    int row = 1;
    for (const CategorieDroitsVoisins& categorie : categories) {
        grid.setCell(0, row, QString::number(categorie.id));
        grid.setCell(1, row, escapeCellText(categorie.libelle));
        ++row;
    }
}
