/*
 * A paid-leave payment history window built on the shared payment-history base: it passes the
 * table, settings section and load query of these payments, then takes the base's buttons and list
 * under the names used elsewhere. Its own behaviour is the click on column 1 of a data row. That
 * click flips the payment's cashed flag in the work file and redraws the tick without going
 * through the selection path, so no popup opens. The list itself is refilled by
 * rempliListeCongesHistorique.
 */
#include "dialogs/paid_leave_payments_window.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/payment_history_lists.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"

#include <QPushButton>

TformCongesHistorique* formCongesHistorique = nullptr;

namespace {

constexpr int cashedColumn = 1;

// Table congeshistorique, sort settings under CONGES, and a multi-row selection also resets the
// editor; the query reads the date, amount and cashed flag of one id.
const PaymentHistoryKind paidLeave{
    "congeshistorique", "CONGES", true,
    "SELECT ch_date, ch_montant, ch_encaisse FROM congeshistorique WHERE congeshistorique.ch_id = ?;"};

} // namespace

TformCongesHistorique::TformCongesHistorique(QWidget* parent)
    : PaymentHistoryWindow(parent, paidLeave, "formCongesHistorique",
                           QStringLiteral("Congés Spectacles - Historique des versements"),
                           "bttnCongesHistoriqueNouveau", "bttnCongesHistoriqueSupprimer",
                           "listeCongesHistorique", 4) {
    bttnCongesHistoriqueNouveau = addButton();
    bttnCongesHistoriqueSupprimer = deleteButton();
    listeCongesHistorique = list();
}

void TformCongesHistorique::refill() {
    rempliListeCongesHistorique();
}

PaymentPopupFields TformCongesHistorique::popupFields() const {
    return {Form24->dtpCongesHistoriqueDate, Form24->meCongesHistoriqueMontant,
            Form24->cbCongesHhistoriqueEncaisse};
}

bool TformCongesHistorique::cellClickedOwnWay(int column, int row) {
    // The row buttons are hidden on every click; a click outside the cashed column returns false,
    // and the base's selection then shows them again as needed.
    setButtons(false, false);
    // Header rows and every other column fall through to the normal selection.
    if (column != cashedColumn || row < listeCongesHistorique->fixedRows()) return false;
    toggleCashed(row);
    return true;
}

void TformCongesHistorique::toggleCashed(int row) {
    bool numeric = false;
    const int id = listeCongesHistorique->cell(0, row).toInt(&numeric);
    if (!numeric) return;
    SqlStatement read(Form1->DB, QStringLiteral("SELECT ch_encaisse FROM congeshistorique WHERE ch_id = ?;"));
    if (!read.bind(1, id).next()) return;
    // The flag is read from the work file rather than from the list: a stored 1 becomes 0, and 0
    // or any other value becomes 1.
    const int cashed = read.integer(0) == 1 ? 0 : 1;
    SqlStatement write(Form1->DB,
                       QStringLiteral("UPDATE congeshistorique SET ch_encaisse = ? WHERE ch_id = ?"));
    // On a failed update the list keeps its old tick, so it still matches the file.
    if (!write.bind(1, cashed).bind(2, id).execute()) {
        interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") +
                            Form1->DB.lastError());
        return;
    }
    listeCongesHistorique->setCell(cashedColumn, row, tickCell(cashed));
}
