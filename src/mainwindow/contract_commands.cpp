/*
 * Saves, duplicates and bulk-deletes contracts from the contracts page's edit panel.
 * readContractPanel turns every field into ContractValues and throws a UserError with a French
 * message on a bad number. bttnContratsValiderClick checks the values with contractRefusal, then
 * inserts or updates the contract and refreshes the page. After an update only the edited row is
 * rewritten in place; after an insert the list is refilled and the user may be offered to show a
 * record the filters hide. The linked-expense combo is refilled on most exits, but not after a
 * failed save or an overlap refusal.
 */
#include "mainwindow/contracts_page.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "pages/contracts_statistics.h"
#include "pages/edit_panels.h"
#include "pages/hidden_record_notice.h"
#include "pages/reference_combo_fills.h"
#include "platform/anchored_popup.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/number_input.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/contract_writes.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// A whole number typed or shown in the panel; a French message names the field otherwise.
int wholeNumber(const QString& text, const QString& field) {
    // The text is trimmed first, so " 7 " gives 7; anything parseUnsignedInteger rejects throws
    // with the field named, e.g. "Le nombre d'heures doit être un nombre entier (« abc »)."
    const std::optional<int> value = parseUnsignedInteger(text.trimmed());
    if (!value)
        throw UserError(QStringLiteral("Le nombre %1 doit être un nombre entier (« %2 »).").arg(field, text));
    return *value;
}

// An amount typed in the panel; an empty text counts 0.
double amount(const QString& text, const QString& field) {
    // A blank field counts as 0 so optional amounts can stay empty; any other text must parse, or
    // a UserError naming the field is thrown.
    if (text.trimmed().isEmpty()) return 0.0;
    const std::optional<double> value = parseTypedNumber(text);
    if (!value) throw UserError(QStringLiteral("%1 n'est pas un montant valide (« %2 »).").arg(field, text));
    return *value;
}

// Returns the employer's e_guso value, or 0 when no employer has that id.
int employerIsGuso(int employerId) {
    SqlStatement query(Form1->DB, QStringLiteral("SELECT e_guso FROM employeurs WHERE e_id = ?;"));
    query.bind(1, employerId);
    return query.next() ? query.integer(0) : 0;
}

// The database's last error follows the message after two carriage returns, so the user sees what
// the store reported.
void saveFailed(const QString& what) {
    interaction().error(what + QStringLiteral("\r\r") + Form1->DB.lastError());
}

} // namespace

// Fields are read in a fixed order, and the first bad number throws through wholeNumber or amount,
// so no partial values escape. Days are read back from the label the panel computed, not from a
// typed field.
ContractValues ContractsPage::readContractPanel() const {
    ContractValues c;
    c.employerId = comboId(cbContratsEmployeur);
    c.jobId = idEmploiDepuisLibelle(cbContratsEmploi->currentText());
    c.start = dtpDeclaDebut->date();
    c.end = dtpDeclaFin->date();
    c.hours = wholeNumber(editDeclaHeures->text(), QStringLiteral("d'heures"));
    c.gross = amount(editDeclaBrut->text(), QStringLiteral("Le salaire brut"));
    c.net = amount(editDeclaNet->text(), QStringLiteral("Le net imposable"));
    c.abatementId = idAbattementDepuisPourcentage(cbContratsAbattement->currentText());
    c.days = wholeNumber(lblDeclaJours->text(), QStringLiteral("de jours"));
    c.done = cbContratsEffectue->isChecked();
    c.paid = cbContratsPaye->isChecked();
    c.note = editContratsNote->text();
    // In micro-enterprise mode the kind is an id looked up from the activity label; otherwise the
    // combo index plus one is the id.
    c.kind = microEnterpriseShown() ? idAutoEntrepreneurTypeDepuisLibelle(cbContratsType->currentText())
                                    : cbContratsType->currentIndex() + 1;
    c.role = editContratsFonction->text();
    c.leave = cbContratsConge->isChecked();
    c.workedDates = editContratsDatesTravaillees->text();
    c.expenseIds = linkedExpenseIds();
    c.netToPay = amount(editContratNetAPayer->text(), QStringLiteral("Le net à payer"));
    c.cashingYear = cbContratsAnneeEncaissement->currentText();
    c.place = editContratsLieu->text();
    c.aemFp = cbContratsAemFpRecue->isChecked();
    c.withholdingRate = amount(editContratPAS->text(), QStringLiteral("Le taux de prélèvement à la source"));
    return c;
}

// Acts only in the "ajout" or "modif" state; in any other state it only refreshes the
// linked-expense combo.
void ContractsPage::bttnContratsValiderClick() {
    const QString state = Form1->etatEditionDonnees;
    if (state != QStringLiteral("ajout") && state != QStringLiteral("modif")) {
        rempliComboFraisALier();
        return;
    }
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        rempliComboFraisALier();
        return;
    }
    // Every figure is read and checked before anything is written.
    const ContractValues contract = readContractPanel();
    const bool isNew = state == QStringLiteral("ajout");
    const ContractRefusal refusal =
        contractRefusal(contract, isNew, microEnterpriseShown(), cbContratsType->currentIndex());
    if (refusal != ContractRefusal::None) {
        interaction().information(contractRefusalMessage(refusal));
        // An overlap refusal leaves the linked-expense combo as it is; every other refusal
        // refreshes it.
        if (refusal != ContractRefusal::OneSocialSecurityOverlap &&
            refusal != ContractRefusal::SeveralSocialSecurityOverlaps)
            rempliComboFraisALier();
        return;
    }

    if (isNew) {
        const std::optional<int> id = insertContract(contract);
        if (!id) {
            saveFailed(QStringLiteral("Le contrat n'a pas pu être enregistré."));
            return;
        }
        // The period handler refills the list. The new contract may fall outside the period or the
        // filters, so offerToShowHiddenRecord looks for its id in contractsListIdColumn; its
        // callback sets the period to index 0 and runs bttnContratsTriResetClick.
        cbContratsPeriodeChange();
        reinitialisePanneauEdition(QStringLiteral("contrats"));
        rempliComboFraisALier();
        offerToShowHiddenRecord(*grilleContrats, contractsListIdColumn, *id, QStringLiteral("Le contrat"),
                                [this] {
                                    cbContratsPeriode->setCurrentIndex(0);
                                    bttnContratsTriResetClick();
                                });
        return;
    }

    // An edit needs a loaded id above 0; an id of 0 or less is reported like a failed update.
    const int id = loadedContractId;
    if (id <= 0 || !updateContract(id, contract)) {
        saveFailed(QStringLiteral("Les modifications du contrat n'ont pas pu être enregistrées."));
        return;
    }
    rewriteContractRow(id, contract);
    rempliStatistiquesContrats();
    reinitialisePanneauEdition(QStringLiteral("contrats"));
    rempliComboFraisALier();
}

void ContractsPage::rewriteContractRow(int id, const ContractValues& c) {
    // The row keeps its place in the list, even when it no longer matches the filters or the order.
    int row = -1;
    // The scan starts at row 1 and stops at the first row whose id matches; if no row shows the
    // contract, the list is left untouched.
    for (int candidate = 1; candidate < grilleContrats->rowCount() && row < 0; ++candidate)
        if (contractIdOfRow(candidate) == id) row = candidate;
    if (row < 0) return;
    ContractListRow shown;
    shown.kind = c.kind;
    shown.guso = employerIsGuso(c.employerId);
    shown.done = c.done;
    shown.paid = c.paid;
    shown.start = formatDate(c.start);
    shown.end = formatDate(c.end);
    shown.employerId = c.employerId;
    shown.jobId = c.jobId;
    shown.hours = c.hours;
    shown.days = c.days;
    shown.gross = c.gross;
    shown.net = c.net;
    shown.leave = c.leave;
    shown.role = c.role;
    shown.note = c.note;
    shown.id = id;
    shown.aemFp = c.aemFp;
    shown.netToPay = c.netToPay;
    ecritLigneContrat(row, shown);
}

// Nothing is written without an open work file.
void ContractsPage::bttnContratsDupliquerClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // Only a contract of the list is copied: with none loaded, nothing is inserted.
    bttnContratsEditClick();
    if (Form1->etatEditionDonnees != QStringLiteral("modif") || loadedContractId <= 0) return;
    if (!insertContractCopy(readContractPanel())) {
        saveFailed(QStringLiteral("Le contrat n'a pas pu être dupliqué."));
        return;
    }
    rempliGrilleContrats();
}

void ContractsPage::bttnContratsMultiDelClick() {
    Form24->askRemoval(bttnContratsMultiDel);
}
