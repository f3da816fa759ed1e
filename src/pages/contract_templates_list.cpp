/*
 * Reads the templates of the open work file into LigneModeleContrat rows, turns each into its 13
 * cell texts and writes them into the templates window's grid. litLignesModelesContrats reads the
 * rows and looks up their labels. cellulesModeleContrat formats the cells.
 * rempliGrilleContratsModeles lays the grid out and fills it inside one update batch.
 */
#include "pages/contract_templates_list.h"

#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/grid_layouts_records.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

namespace {

// The job whose type ids are looked up among the micro-enterprise types rather than the contract
// types.
constexpr int microEnterpriseJob = 5;

} // namespace

std::vector<LigneModeleContrat> litLignesModelesContrats() {
    std::vector<LigneModeleContrat> lignes;
    if (!workFileIsOpen()) return lignes;
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT cm_id, cm_emploi_id, cm_type_id, cm_employeur, cm_libelle, "
                                      "cm_nbre_jours, cm_nbre_heures, cm_salaire_brut, cm_salaire_net, "
                                      "cm_salaire_net_a_payer FROM contratsmodeles ORDER BY cm_libelle ;"));
    while (query.next()) {
        // emplace_back returns the new element, so each column is written straight into it in the
        // vector.
        LigneModeleContrat& ligne = lignes.emplace_back();
        ligne.id = query.integer(0);
        ligne.emploiId = query.integer(1);
        ligne.typeId = query.integer(2);
        ligne.employeurId = query.integer(3);
        ligne.libelle = query.text(4);
        ligne.jours = query.integer(5);
        ligne.heures = query.integer(6);
        ligne.brut = query.real(7);
        ligne.net = query.real(8);
        ligne.netAPayer = query.real(9);
    }
    // The labels are looked up once the list is read: the lookups share the connection.
    for (LigneModeleContrat& ligne : lignes) {
        ligne.employeur = edit_panel::labelOf(libelleEmployeurDepuisId, ligne.employeurId);
        ligne.emploi = edit_panel::labelOf(libelleEmploiDepuisId, ligne.emploiId);
        // Job 5 takes its type label from the micro-enterprise type lookup; every other job takes
        // it from the contract type lookup, with the same typeId.
        ligne.type =
            edit_panel::labelOf(ligne.emploiId == microEnterpriseJob ? libelleAutoEntrepreneurTypeDepuisId
                                                                     : libelleContratTypeDepuisId,
                                ligne.typeId);
    }
    return lignes;
}

std::array<QString, contractTemplatesColumnCount> cellulesModeleContrat(const LigneModeleContrat& ligne) {
    return {
        QString::number(ligne.id),          QString::number(ligne.emploiId), QString::number(ligne.typeId),
        QString::number(ligne.employeurId), escapeCellText(ligne.libelle),   escapeCellText(ligne.employeur),
        escapeCellText(ligne.emploi),       escapeCellText(ligne.type),      QString::number(ligne.jours),
        QString::number(ligne.heures),      formatMoney(ligne.brut),         formatMoney(ligne.net),
        formatMoney(ligne.netAPayer)};
}

void rempliGrilleContratsModeles() {
    Grid& grid = *formContratsModeles->grilleContratsModeles;
    const GridUpdateBatch batch(grid);
    prepareGrilleContratsModeles();
    const std::vector<LigneModeleContrat> lignes = litLignesModelesContrats();
    // Row 0 holds the titles. With no template, one empty row is kept below them, so the count is
    // never under 2.
    grid.setRowCount(std::max<int>(2, static_cast<int>(lignes.size()) + 1));
    int row = 1;
    for (const LigneModeleContrat& ligne : lignes) {
        const auto cells = cellulesModeleContrat(ligne);
        // Column indexes follow the order of the cellulesModeleContrat array: columns 0 to 3 are
        // the ids, then the label, employer, job, type, days, hours and the three amounts.
        for (int col = 0; col < contractTemplatesColumnCount; ++col)
            grid.setCell(col, row, cells[col]);
        ++row;
    }
}
