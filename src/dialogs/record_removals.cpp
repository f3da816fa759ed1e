/*
 * Deletes the records selected on the main window's pages (contracts, employers, expenses, social
 * security periods, neighbouring rights) and adds records from two small popups: an expense linked
 * to a contract and a quickly entered employer. A delete button goes through askRemoval. When the
 * DeleteAlerts preference is off, it runs the removal at once. Otherwise it keeps the button in
 * RemoveSender and opens the confirmation popup, whose button later passes that button to
 * runRemovalOf. Each removal reads ids from a hidden grid column and makes one store call. It
 * reports a failed write with the database's last error, then refills the grids and panels that
 * showed the rows.
 */
#include "dialogs/record_popups.h"

#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "pages/edit_panels.h"
#include "pages/expenses_list.h"
#include "pages/neighbouring_rights_lists.h"
#include "pages/reference_combo_fills.h"
#include "pages/social_security_list.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/number_input.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/contract_writes.h"
#include "store/expense_writes.h"
#include "store/queries.h"
#include "store/record_deletions.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

// The ids in a hidden column of the grid's selected rows, in selection order; rows without an id are
// left out.
QList<int> selectedIds(const Grid& grid, int idColumn) {
    // An empty or non-numeric cell, such as a blank row, adds nothing, so the list can be empty;
    // callers pass it to the store as it is.
    QList<int> ids;
    for (const int row : grid.selectedRows())
        if (const std::optional<int> id = parseUnsignedInteger(grid.cell(idColumn, row).trimmed()))
            ids << *id;
    return ids;
}

void deletionFailed() {
    // Every removal here calls this when its store call fails. The message ends with the
    // database's own last error text.
    interaction().error(
        QStringLiteral("La suppression n'a pas pu être enregistrée ; rien n'a été supprimé.\r\r") +
        Form1->DB.lastError());
}

} // namespace

void TForm24::RemoveContrats() {
    TForm1* f = Form1;
    // Of the removals in this file, only the contract removal checks for an open work file.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // All selected contracts go in one store call. On failure nothing below runs, so the grid
    // still shows them.
    if (!deleteContracts(selectedIds(*f->grilleContrats, contractsListIdColumn))) {
        deletionFailed();
        return;
    }
    // The list's refill also refills the statistics and closes the panel.
    rempliGrilleContrats();
    f->grilleContrats->clearSelection();
    // After the refill, row 1 becomes current: the first row below row 0, which the row checks in
    // this file never treat as a record.
    f->grilleContrats->setCurrentRow(1);
    f->contratModeleActifNbreJours = 0;
    f->contratModeleActifNbreHeures = 0;
    rempliComboFraisALier();
}

bool TForm24::RemoveEmployeurs() {
    Grid& grid = *Form1->grilleEmployeurs;
    const int row = grid.currentRow();
    // Column 13 holds the employer's id. On row 0, or on a row without a readable id, the method
    // returns false, which keeps the confirmation popup open (see runRemovalOf).
    const std::optional<int> id = parseUnsignedInteger(grid.cell(13, row).trimmed());
    if (row < 1 || !id) return false;
    // The employer with id 1 is never deleted.
    if (*id == 1) {
        interaction().information(QStringLiteral("Vous ne pouvez pas supprimer cet employeur..."));
        return false;
    }
    // When contracts use the employer, only answer 0, "Tout", goes on; any other answer leaves
    // everything as it is.
    if (employerContractCount(*id) > 0) {
        const int answer = interaction().choice(
            QStringLiteral(
                "Des contrats sont attribués à cet employeur.\r\rSouhaitez-vous tout supprimer, ou ne "
                "rien faire ?"),
            {QStringLiteral("Tout"), QStringLiteral("Rien"), QStringLiteral("Annuler")},
            QStringLiteral("Vérification des données..."));
        if (answer != 0) return false;
        if (!deleteEmployerWithContracts(*id)) {
            deletionFailed();
            return false;
        }
        grid.removeRow(row);
        return true;
    }
    // Without contracts, the employer is deleted with its templates, and only this path resets the
    // employers' edit panel.
    if (!deleteEmployerAndTemplates(*id)) {
        deletionFailed();
        return false;
    }
    grid.removeRow(row);
    reinitialisePanneauEdition(QStringLiteral("employeurs"));
    return true;
}

void TForm24::RemoveFrais() {
    Grid& grid = *Form1->listeFrais;
    const QList<int> ids = selectedIds(grid, 5);
    // The store returns how many of the given expenses it kept because contracts link them, or
    // nothing when the write failed. Example: five selected, two of them linked, gives 2; three
    // are deleted and the message below is shown.
    const std::optional<int> kept = deleteUnlinkedExpenses(ids);
    if (!kept) {
        deletionFailed();
        return;
    }
    if (*kept > 0)
        interaction().error(QStringLiteral(
            "Toutes les notes n'ont pas pu être supprimées car certaines sont liées à des contrats."));
    rempliListeFrais();
    refillExpenseTotals();
    reinitialisePanneauEdition(QStringLiteral("frais"));
    grid.clearSelection();
    // The multi-delete button hides because the selection it acted on was just cleared.
    Form1->bttnFraisMultiDel->hide();
}

void TForm24::RemoveSS() {
    Grid& grid = *Form1->grilleSecuriteSociale;
    // Column 9 of this grid holds each period's id.
    const QList<int> ids = selectedIds(grid, 9);
    if (!deleteSocialSecurityPeriods(ids)) {
        deletionFailed();
        return;
    }
    rempliGrilleSecuriteSociale();
    reinitialisePanneauEdition(QStringLiteral("securitesociale"));
    grid.clearSelection();
}

void TForm24::RemoveDV() {
    Grid& grid = *Form1->grilleDroitsVoisins;
    // Column 5 of this grid holds each row's id.
    const QList<int> ids = selectedIds(grid, 5);
    if (!deleteNeighbouringRights(ids)) {
        deletionFailed();
        return;
    }
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();
    reinitialisePanneauEdition(QStringLiteral("droitsvoisins"));
    grid.clearSelection();
}

// Dispatches on the pressed delete button. Only the employer removal can refuse, and its false
// keeps the confirmation popup open. Any other button returns true, including one that matches no
// branch.
bool TForm24::runRemovalOf(QWidget* deleteButton) {
    TForm1* f = Form1;
    if (deleteButton == f->bttnEmployeursSupprimer && !RemoveEmployeurs()) return false;
    if (deleteButton == f->bttnContratsMultiDel) RemoveContrats();
    if (deleteButton == f->bttnFraisMultiDel) RemoveFrais();
    if (deleteButton == f->bttnSSMultiDel) RemoveSS();
    if (deleteButton == f->bttnDVMultiDel) RemoveDV();
    return true;
}

void TForm24::askRemoval(QWidget* deleteButton) {
    // DeleteAlerts defaults to true, so with no saved value the confirmation popup is shown.
    if (!Form1->fichierPreferences->readBool(QStringLiteral("CONFIGURATION"), QStringLiteral("DeleteAlerts"),
                                             true)) {
        runRemovalOf(deleteButton);
        return;
    }
    // The button is kept so that the popup's confirm button, AdvGlowButton2Click, can run the same
    // removal later.
    RemoveSender = deleteButton;
    RemovePopup->popupAtControl(deleteButton, AnchoredPopup::Direction::BelowCentre);
}

void TForm24::AdvGlowButton2Click() {
    // The popup closes unless the removal refused; a refused employer deletion leaves it open.
    if (runRemovalOf(RemoveSender)) RemovePopup->closePopup();
}

void TForm24::cbContratsFraisTypeClick() {
    // The match is on the exact label: "Kilométrage" asks for a distance, any other type for an
    // amount.
    Label38->setText(cbContratsFraisType->currentText() == QStringLiteral("Kilométrage")
                         ? QStringLiteral("Km :")
                         : QStringLiteral("Montant :"));
}

void TForm24::AdvMetroButton3Click() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        ContratAjoutFrais->closePopup();
        return;
    }
    const QString typed = meContratsFraisMontant->text();
    // An empty field counts as 0. Text that parseTypedNumber rejects shows a message and keeps the
    // popup open with the entry as typed.
    const std::optional<double> amount = typed.trimmed().isEmpty() ? 0.0 : parseTypedNumber(typed);
    if (!amount) {
        interaction().information(QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(typed));
        return;
    }
    const int category = idFraisTypeDepuisLibelle(cbContratsFraisType->currentText());
    Frais expense;
    expense.categorie = category;
    expense.details = editContratsFraisNote->text();
    expense.montant = *amount;
    // The expense takes its date from the main window's dtpDeclaDebut picker.
    expense.date = Form1->dtpDeclaDebut->date();
    if (!insereFrais(expense)) {
        interaction().error(QStringLiteral("La note de frais n'a pas pu être enregistrée.\r\r") +
                            Form1->DB.lastError());
        return;
    }
    // The new row's id is the database's last insert id, read right after insereFrais. The amount
    // column gets the text as typed, not the parsed number.
    Form1->appendLinkedExpense(QString::number(Form1->DB.lastInsertRowId()),
                               cbContratsFraisType->currentText(), typed);
    ContratAjoutFrais->closePopup();
}

void TForm24::bttnEmployeursAjoutRapideAjouterClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        EmployeurPopup->closePopup();
        return;
    }
    const QString name = editEmployeursAjoutRapideNom->text();
    const QString town = editEmployeursAjoutRapideCommune->text();
    // Both name and town are required. Focus goes to the name when it is empty, else to the town.
    if (name.isEmpty() || town.isEmpty()) {
        interaction().information(QStringLiteral("Veuillez renseigner le nom et la commune."));
        (name.isEmpty() ? editEmployeursAjoutRapideNom : editEmployeursAjoutRapideCommune)->setFocus();
        return;
    }
    // The duplicate check ignores case through SQL LOWER on both sides. If the count query returns
    // no row, the insert still goes ahead.
    SqlStatement existing(Form1->DB,
                          QStringLiteral("SELECT COUNT(*) FROM employeurs WHERE LOWER(e_raison_sociale) "
                                         "= LOWER(?) AND LOWER(e_commune) = LOWER(?);"));
    existing.bind(1, name).bind(2, town);
    if (existing.next() && existing.integer(0) > 0) {
        interaction().information(QStringLiteral("Cet établissement existe déjà..."));
        return;
    }
    // e_contratmodele_id is written as 0, and e_conventionne as 1 or 0 from the check box.
    SqlStatement insert(
        Form1->DB,
        QStringLiteral("INSERT INTO employeurs (e_raison_sociale, e_adresse, e_codepostal, e_commune, "
                       "e_email, e_interlocuteur, e_telephone, e_fax, e_contratmodele_id, "
                       "e_conventionne) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?);"));
    insert.bind(1, name)
        .bind(2, editEmployeursAjoutRapideAdresse->text())
        .bind(3, editEmployeursAjoutRapideCP->text())
        .bind(4, town)
        .bind(5, editEmployeursAjoutRapideEmail->text())
        .bind(6, editEmployeursAjoutRapideInterlocuteur->text())
        .bind(7, editEmployeursAjoutRapideTelephone->text())
        .bind(8, editEmployeursAjoutRapideFax->text())
        .bind(9, cbEmployeursConventionne->isChecked() ? 1 : 0);
    if (!insert.execute()) {
        interaction().error(QStringLiteral("L'employeur n'a pas pu être enregistré.\r\r") +
                            Form1->DB.lastError());
        return;
    }
    // After its refill, the contracts page's employer combo selects the new id, and the same id
    // goes to showNewEmployerInProposal.
    const int id = static_cast<int>(Form1->DB.lastInsertRowId());
    rempliComboEmployeur(Form1->cbContratsEmployeur);
    selectComboId(Form1->cbContratsEmployeur, id);
    showNewEmployerInProposal(id);
    EmployeurPopup->closePopup();
}
