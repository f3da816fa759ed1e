/*
 * Sets up the tax-payments history window. It passes PaymentHistoryWindow this kind's descriptor,
 * the window's title and the object names of its controls. It then keeps the base's add button,
 * delete button and list in named members. refill and popupFields link the base to this kind's
 * list filler and to Form24's tax fields.
 */
#include "dialogs/tax_payments_window.h"

#include "dialogs/record_popups.h"
#include "pages/payment_history_lists.h"
#include "platform/money_edit.h"

#include <QPushButton>

TformFiscaliteHistorique* formFiscaliteHistorique = nullptr;

namespace {

// Table, settings key, a flag, and the query that reads one payment by id.
const PaymentHistoryKind tax{
    "fiscalitehistorique", "FISCALITE", false,
    "SELECT fh_date, fh_montant, fh_credit FROM fiscalitehistorique WHERE fiscalitehistorique.fh_id = ?;"};

} // namespace

TformFiscaliteHistorique::TformFiscaliteHistorique(QWidget* parent)
    : PaymentHistoryWindow(parent, tax, "formFiscaliteHistorique",
                           QStringLiteral("Fiscalité - Historique des versements"),
                           "bttnFiscaliteHistoriqueNouveau", "bttnFiscaliteHistoriqueSupprimer",
                           "listeFiscaliteHistorique", 4) {
    bttnFiscaliteHistoriqueNouveau = addButton();
    bttnFiscaliteHistoriqueSupprimer = deleteButton();
    listeFiscaliteHistorique = list();
}

void TformFiscaliteHistorique::refill() {
    rempliListeFiscaliteHistorique();
}

PaymentPopupFields TformFiscaliteHistorique::popupFields() const {
    // Hands over Form24's tax date, amount and credit controls, in that order.
    return {Form24->dtpFiscaliteHistoriqueDate, Form24->meFiscaliteHistoriqueMontant,
            Form24->cbFiscaliteHistoriqueCredit};
}
