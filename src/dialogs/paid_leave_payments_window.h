#pragma once

#include "dialogs/payment_history_window.h"

// The history of the paid-leave fund's payments; a click on the "Encaissé" cell of a payment ticks
// or unticks it.
class TformCongesHistorique : public PaymentHistoryWindow {
    Q_OBJECT
public:
    explicit TformCongesHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnCongesHistoriqueNouveau = nullptr;
    QPushButton* bttnCongesHistoriqueSupprimer = nullptr;
    Grid* listeCongesHistorique = nullptr;

    void refill() override;

protected:
    PaymentPopupFields popupFields() const override;
    bool cellClickedOwnWay(int column, int row) override;

private:
    // Turns the cashed flag of the payment of that row over, in the work file and in the list.
    void toggleCashed(int row);
};

extern TformCongesHistorique* formCongesHistorique;
