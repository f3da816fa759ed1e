/*
 * Handles the events sheet of the manager page. Selecting a row stores its event id in
 * Form24->evenementId, which the edit, delete and payments commands then use. selectedEventRow
 * takes row 0 as the header, and an empty cell in column 0 of row 1 as a grid without events.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/manager_grids.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/user_interaction.h"
#include "store/staff_records.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The selected row of the events grid when the grid lists events; -1 otherwise.
int selectedEventRow(const Grid& grid) {
    const int row = grid.currentRow();
    // Example: rowCount 1 (header only), or an empty cell(0, 1), gives -1 for any row; rowCount 5
    // with row 3 selected gives 3.
    const bool hasData = grid.rowCount() > 1 && !grid.cell(0, 1).isEmpty();
    return hasData && row >= 1 && row < grid.rowCount() ? row : -1;
}

} // namespace

void ManagerPage::GrilleEvenementsClick() {
    const int row = selectedEventRow(*GrilleEvenements);
    if (row < 0) return;
    // The event id is read from column 4 of the selected row.
    Form24->evenementId = GrilleEvenements->cell(4, row).toInt();
    for (QPushButton* button : {bttnEvenementsDel, bttnEvenementsEdit, bttnEvenementsPaiements})
        button->show();
}

bool ManagerPage::GrilleEvenementsKeyDown(int key) {
    if (key != Qt::Key_Delete) return false;
    bttnEvenementsDelClick();
    return true;
}

void ManagerPage::bttnEvenementsNewClick() {
    // An id of 0 stands for no event; the delete command ignores it.
    Form24->evenementId = 0;
    Form24->evenementNom->clear();
    Form24->showEvenementsPopOver(bttnEvenementsNew);
}

void ManagerPage::bttnEvenementsEditClick() {
    const int row = selectedEventRow(*GrilleEvenements);
    if (row < 0) return;
    Form24->evenementId = GrilleEvenements->cell(4, row).toInt();
    Form24->showEvenementsPopOver(bttnEvenementsEdit);
}

void ManagerPage::bttnEvenementsDelClick() {
    const int id = Form24->evenementId;
    if (id == 0) return;
    // The grid is refilled even after a failed deletion.
    if (!supprimeEvenement(id))
        interaction().error(QStringLiteral("La suppression n'a pas pu être faite : ") +
                            Form1->DB.lastError());
    rempliGrilleEvenements();
}

void ManagerPage::bttnEvenementsPaiementsClick() {
    // Payments open only while a real event row is selected.
    if (selectedEventRow(*GrilleEvenements) < 0) return;
    prepareGrillePaiements();
    rempliGrillePaiementsEvenement();
    Form24->PaiementsPopup->popupAtControl(bttnEvenementsPaiements, AnchoredPopup::Direction::BelowCentre);
}
