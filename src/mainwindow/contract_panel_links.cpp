/*
 * Manages the expenses linked to a contract inside the edit panel, and fills that panel from a
 * contract template. The grilleFraisLies grid always ends with one empty row.
 * clearLinkedExpenseRows resets the grid to that single row, appendLinkedExpense writes into it
 * and adds a new empty row, and linkedExpenseIds reads back the rows whose column 0 parses as an
 * unsigned integer. Choosing an expense in the drop-down appends it and refills the drop-down
 * through rempliComboFraisALier; removing a row does the same refill. applyContractTemplate reads
 * one template by its label, opens the panel and copies the template's values into it, writing the
 * template's expense to the database at once.
 */
#include "mainwindow/contracts_page.h"

#include "dialogs/contract_templates_window.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "pages/ui_helpers.h"
#include "platform/anchored_popup.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/multi_column_combo.h"
#include "platform/sqlite.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_interaction.h"
#include "store/contract_writes.h"
#include "store/expense_writes.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

using edit_panel::labelOf;

} // namespace

void ContractsPage::clearLinkedExpenseRows() {
    Grid& grid = *grilleFraisLies;
    // setRowCount(1) drops every row except the first, and the loop then blanks that row cell by
    // cell. What remains is the single empty row that appendLinkedExpense fills next.
    grid.setRowCount(1);
    for (int col = 0; col < grid.columnCount(); ++col)
        grid.setCell(col, 0, QString());
}

void ContractsPage::appendLinkedExpense(const QString& id, const QString& category, const QString& amount) {
    // The last row is kept empty: it takes the next expense.
    Grid& grid = *grilleFraisLies;
    // For example, with only the empty row the count is 1, so row is 0. The expense goes into row
    // 0 and the count becomes 2, with row 1 as the new empty row.
    const int row = grid.rowCount() - 1;
    grid.setCell(0, row, id);
    grid.setCell(1, row, category);
    grid.setCell(2, row, amount);
    grid.setRowCount(row + 2);
}

QList<int> ContractsPage::linkedExpenseIds() const {
    QList<int> ids;
    // Rows whose id cell is empty or not a number, such as the trailing empty row, are skipped. An
    // id that appears in two rows is returned twice.
    for (int row = 0; row < grilleFraisLies->rowCount(); ++row)
        if (const std::optional<int> id = parseUnsignedInteger(grilleFraisLies->cell(0, row).trimmed()))
            ids << *id;
    return ids;
}

void ContractsPage::cbContratsFraisALierSelect(int index) {
    // A negative index means no entry is chosen, so nothing is appended.
    if (index < 0) return;
    // In the drop-down, column 0 holds the id, 2 the category and 3 the amount. Column 1, the date
    // shown in the closed box, is not copied into the grid.
    appendLinkedExpense(cbContratsFraisALier->cellText(index, 0).trimmed(),
                        cbContratsFraisALier->cellText(index, 2).trimmed(),
                        cbContratsFraisALier->cellText(index, 3).trimmed());
    rempliComboFraisALier();
}

void ContractsPage::AdvMetroButton6Click() {
    // Nothing happens when there is no current row, or when that row's id cell does not parse, as
    // with the trailing empty row.
    const int row = grilleFraisLies->currentRow();
    const std::optional<int> expenseId = parseUnsignedInteger(grilleFraisLies->cell(0, row).trimmed());
    if (row < 0 || !expenseId) return;
    // A contract being added has no link in the work file yet: only the panel's row goes.
    if (Form1->etatEditionDonnees == QStringLiteral("modif") && loadedContractId > 0 &&
        !unlinkExpense(loadedContractId, *expenseId)) {
        // If the link cannot be removed, the database's error is shown and the grid row stays, so
        // the panel and the work file still agree.
        interaction().error(QStringLiteral("La note de frais n'a pas pu être détachée du contrat : ") +
                            Form1->DB.lastError());
        return;
    }
    // The panel's row is removed only after any database unlink has succeeded, and the drop-down
    // is then rebuilt.
    supprimeLigneGrille(row, grilleFraisLies);
    rempliComboFraisALier();
}

void ContractsPage::bttnFraisAddClick() {
    TForm24* popups = Form24;
    // The popup's fields are reset before it opens: the type list is refreshed, the amount is set
    // to "0", the note is cleared and the type with id 1 is selected.
    popups->cbContratsFraisTypeClick();
    popups->meContratsFraisMontant->setText(QStringLiteral("0"));
    popups->editContratsFraisNote->clear();
    selectComboLabel(popups->cbContratsFraisType, labelOf(libelleFraisTypeDepuisId, 1));
    popups->ContratAjoutFrais->popupAtControl(bttnFraisAdd, AnchoredPopup::Direction::LeftCentre);
}

void ContractsPage::buttonContratsAjoutFournisseurClick() {
    Form24->EmployeurPopup->popupAtControl(buttonContratsAjoutFournisseur,
                                           AnchoredPopup::Direction::LeftCentre);
}

// If no template has this label, the method returns before changing anything. If several templates
// share the label, only the first row read is used.
void ContractsPage::applyContractTemplate(const QString& label) {
    SqlStatement read(
        Form1->DB,
        QStringLiteral("SELECT cm_emploi_id, cm_type_id, cm_nbre_jours, cm_nbre_heures, cm_salaire_brut, "
                       "cm_salaire_net, cm_employeur, cm_associer_frais, cm_fraistype_id, "
                       "cm_frais_montant, cm_frais_details, cm_salaire_net_a_payer FROM contratsmodeles "
                       "WHERE cm_libelle = ?;"));
    read.bind(1, label);
    if (!read.next()) return;
    const int jobId = read.integer(0);
    const int kindId = read.integer(1);
    const int days = read.integer(2);
    const QString hours = read.text(3);
    const double gross = read.real(4);
    const double net = read.real(5);
    const int employerId = read.integer(6);
    // The template counts as carrying an expense only when cm_associer_frais is exactly 1.
    const bool withExpense = read.integer(7) == 1;
    const int expenseCategory = read.integer(8);
    const double expenseAmount = read.real(9);
    const QString expenseDetails = read.text(10);
    const double netToPay = read.real(11);

    {
        // The end date is start plus days minus one, so a 3-day template starting on day D ends on
        // D+2. The blocker stops the change signal, and dtpDeclaFinChange is then called once by
        // hand.
        const QSignalBlocker blocker(dtpDeclaFin);
        dtpDeclaFin->setDate(dtpDeclaDebut->date().addDays(days - 1));
    }
    dtpDeclaFinChange();
    // The panel is opened in add mode first, and loadedContractId is set to 0 after that. Because
    // of this, AdvMetroButton6Click will not try to unlink expenses from a stored contract.
    ouvrePanneauEdition(Form1->bttnAddEverything, QStringLiteral("contrats"));
    loadedContractId = 0;
    selectComboLabel(cbContratsEmploi, labelOf(libelleEmploiDepuisId, jobId));
    editDeclaHeures->setText(hours);
    {
        // Blocking the gross and net edits keeps their change handlers from running while the
        // template's amounts are written. The net-to-pay edit is not blocked.
        const QSignalBlocker gross_(editDeclaBrut);
        const QSignalBlocker net_(editDeclaNet);
        editDeclaBrut->setText(formatTwoDecimals(gross));
        editDeclaNet->setText(formatTwoDecimals(net));
        editContratNetAPayer->setText(formatTwoDecimals(netToPay));
    }
    selectComboId(cbContratsEmployeur, employerId);

    showContractKind(jobId, kindId);

    if (!withExpense) return;
    // The template's expense is written at once, whether or not the contract is saved.
    Frais expense;
    expense.categorie = expenseCategory;
    expense.details = expenseDetails;
    expense.montant = expenseAmount;
    expense.date = dtpDeclaDebut->date();
    // If the insert fails, the error is shown and no row is added to the grid.
    if (!insereFrais(expense)) {
        interaction().error(QStringLiteral("La note de frais du modèle n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return;
    }
    // lastInsertRowId gives the new expense's id. It goes into the hidden column 0, so
    // linkedExpenseIds will return it with the others.
    appendLinkedExpense(QString::number(Form1->DB.lastInsertRowId()),
                        labelOf(libelleFraisTypeDepuisId, expenseCategory), formatTwoDecimals(expenseAmount));
}
