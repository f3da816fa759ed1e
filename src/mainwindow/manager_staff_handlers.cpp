/*
 * Handles the staff and structures sheet. Clicks in the staff grid and the structures tree record
 * the chosen staff member or structure in Form24's employeId and structureId, and the popups and
 * delete actions read those fields. A staff row dragged onto the tree is added in three steps: the
 * drag start records the staff id, the drop records the target row, and the drag end inserts the
 * member and refills the tree. Staff ids are read from column 2 of the staff grid and column 3 of
 * the tree's member rows; the tree's node rows are structures.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/manager_grids.h"
#include "platform/anchored_popup.h"
#include "platform/errors.h"
#include "platform/grid.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/staff_records.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// True when the grid lists something: its first data row has a text in `col`.
bool hasData(const Grid& grid, int col) {
    // Callers pass column 0 for the staff grid and column 1 for the structures tree.
    return grid.rowCount() > 1 && !grid.cell(col, 1).isEmpty();
}

// The selected data row of the grid, -1 when none.
int selectedDataRow(const Grid& grid) {
    // Row 0 holds the titles, and a current row outside the grid (such as -1) counts as none.
    const int row = grid.currentRow();
    return row >= 1 && row < grid.rowCount() ? row : -1;
}

} // namespace

void ManagerPage::pageManagerShow() {
    // Both ids are cleared so that no earlier choice carries over into the page's popups.
    Form24->employeId = 0;
    Form24->structureId = 0;
    // Switching to the structures sheet goes through currentChanged, where connectStaffAndEvents
    // fills it.
    pageManagerTabs->setCurrentWidget(tabStructures);
}

void ManagerPage::GrilleEmployesClick() {
    const int row = selectedDataRow(*GrilleEmployes);
    // With an empty list or no data row, employeId keeps its previous value.
    if (hasData(*GrilleEmployes, 0) && row > 0) Form24->employeId = GrilleEmployes->cell(2, row).toInt();
}

void ManagerPage::GrilleEmployesMouseUp() {
    GrilleEmployesClick();
    // The buttons need exactly one selected row; with two rows selected, both are hidden.
    const bool one = hasData(*GrilleEmployes, 0) && GrilleEmployes->selectedRows().size() == 1;
    bttnEmployesDel->setVisible(one);
    bttnEmployesEdit->setVisible(one);
}

bool ManagerPage::GrilleEmployesKeyDown(int key) {
    if (key != Qt::Key_Delete) return false;
    bttnEmployesDelClick();
    return true;
}

void ManagerPage::openEmployeeEditor(QWidget* button) {
    TForm24& popups = *Form24;
    // An id of 0, or one with no stored record, clears the form and opens no popup.
    if (popups.employeId == 0) {
        popups.ClearEmployeForm();
        return;
    }
    const std::optional<EmployeFiche> fiche = lireEmploye(popups.employeId);
    if (!fiche) {
        popups.ClearEmployeForm();
        return;
    }
    popups.prenom->setText(fiche->prenom);
    popups.nom->setText(fiche->nom);
    popups.adresse->setText(fiche->adresse);
    popups.cp->setText(fiche->codePostal);
    popups.ville->setText(fiche->ville);
    // dobCharge keeps the stored text as read, whatever the picker can show.
    popups.dobCharge = fiche->dob;
    try {
        popups.dob->setDate(dateSqlVersDate(fiche->dob));
    } catch (const ConversionError&) {
        // The picker cannot show it: the save keeps the stored text unless the user picks a date.
    }
    // dobAffiche records the picker's date once it is loaded, also when the conversion failed and
    // the picker kept its previous date.
    popups.dobAffiche = popups.dob->date();
    popups.lieuDeNaissance->setText(fiche->lieuNaissance);
    popups.nir->setText(fiche->nir);
    popups.fonction->setText(fiche->fonction);
    popups.EmployePopup->popupAtControl(button, AnchoredPopup::Direction::BelowCentre);
}

void ManagerPage::bttnEmployesEditClick() {
    if (selectedDataRow(*GrilleEmployes) < 0 || !hasData(*GrilleEmployes, 0)) return;
    openEmployeeEditor(bttnEmployesEdit);
}

void ManagerPage::bttnEmployesDelClick() {
    const int row = selectedDataRow(*GrilleEmployes);
    if (row < 0 || !hasData(*GrilleEmployes, 0)) return;
    const int id = GrilleEmployes->cell(2, row).toInt();
    // A staff member listed in any structure is not deleted; the user is told why.
    if (employeMembreDUneStructure(id)) {
        interaction().information(QStringLiteral(
            "Cet employé ne peut pas être supprimé car vous l'utilisez pour certaines structures."));
        return;
    }
    if (!supprimeEmploye(id))
        interaction().error(QStringLiteral("La suppression n'a pas pu être faite : ") +
                            Form1->DB.lastError());
    // The grid is refilled after both a successful and a failed delete.
    rempliGrilleEmployes();
}

void ManagerPage::GrilleEmployesOleDragStart(int row) {
    dragsource = GrilleEmployes;
    dragRow = row;
    Form1->employeIdDnd = GrilleEmployes->cell(2, row).toInt();
    // A drop row left over from an earlier drag is cleared, so only a drop during this drag
    // counts.
    structureDropRow = -1;
}

void ManagerPage::GrilleStructuresOleDragDrop(Grid* source, int dropRow) {
    // Only drops that come from this drag's staff grid are recorded.
    if (source == dragsource && source == GrilleEmployes) structureDropRow = dropRow;
}

void ManagerPage::GrilleEmployesOleDragStop(bool dropped) {
    // The drag state is reset before anything else, so every exit leaves no drag pending.
    const int dropRow = structureDropRow;
    structureDropRow = -1;
    dragsource = nullptr;
    const int employe = Form1->employeIdDnd;
    // dropRow > 0 rules out both the title row and -1 (no drop); an id of 0 means the start
    // recorded no staff member.
    if (dropped && dropRow > 0 && employe != 0) {
        // Both node and member rows give a structure name, so a drop on a member joins that
        // member's structure; an id of 0 means no structure matched, and then nothing is added and
        // nothing is refilled.
        const int structure = idStructureDepuisLibelle(structureDeLigne(*GrilleStructures, dropRow));
        if (structure != 0) {
            if (!ajouteEmployeDragueAStructure(employe, structure))
                interaction().error(QStringLiteral("L'employé n'a pas pu être ajouté à la structure : ") +
                                    Form1->DB.lastError());
            rempliGrilleStructures();
        }
    }
    Form1->employeIdDnd = 0;
}

void ManagerPage::GrilleStructuresClick() {
    // An empty tree leaves both ids and the buttons as they are.
    if (!hasData(*GrilleStructures, 1)) return;
    const int row = selectedDataRow(*GrilleStructures);
    if (row > 0) {
        // A node row sets structureId from the row's structure name; a member row sets employeId
        // from column 3.
        if (GrilleStructures->isNode(row))
            Form24->structureId = idStructureDepuisLibelle(structureDeLigne(*GrilleStructures, row));
        else
            Form24->employeId = GrilleStructures->cell(3, row).toInt();
    }
    // Once the tree has data, the buttons show even when no row is selected; their handlers check
    // the row again.
    AdvMetroButton17->show();
    AdvMetroButton19->show();
}

void ManagerPage::GrilleStructuresMouseUp() {
    if (!hasData(*GrilleStructures, 1)) return;
    AdvMetroButton17->show();
    AdvMetroButton19->show();
}

bool ManagerPage::GrilleStructuresKeyDown(int key) {
    // Delete is consumed and routed through the same removal as the button.
    if (key != Qt::Key_Delete) return false;
    AdvMetroButton17Click();
    return true;
}

void ManagerPage::AdvMetroButton19Click() {
    const int row = selectedDataRow(*GrilleStructures);
    if (row < 0 || !hasData(*GrilleStructures, 1)) return;
    // A structure row opens the structure popup filled in with its name; a member row opens the
    // staff editor for that member.
    if (GrilleStructures->isNode(row)) {
        Form24->structureNom->setText(structureDeLigne(*GrilleStructures, row));
        Form24->StructurePopup->popupAtControl(AdvMetroButton19, AnchoredPopup::Direction::BelowCentre);
        return;
    }
    Form24->employeId = GrilleStructures->cell(3, row).toInt();
    openEmployeeEditor(AdvMetroButton19);
}

void ManagerPage::AdvMetroButton17Click() {
    const int row = selectedDataRow(*GrilleStructures);
    if (row < 0 || !hasData(*GrilleStructures, 1)) return;
    // Neither call receives the row: the row only decides whether a structure is deleted or a
    // member is removed.
    if (GrilleStructures->isNode(row))
        supprimeStructureSelectionnee();
    else
        retireEmployeDeStructure();
}
