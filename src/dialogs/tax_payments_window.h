#pragma once

#include "dialogs/payment_history_window.h"

// The history of tax payments and credits.
class TformFiscaliteHistorique : public PaymentHistoryWindow {
    Q_OBJECT
public:
    explicit TformFiscaliteHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnFiscaliteHistoriqueNouveau = nullptr;
    QPushButton* bttnFiscaliteHistoriqueSupprimer = nullptr;
    Grid* listeFiscaliteHistorique = nullptr;

    void refill() override;

protected:
    PaymentPopupFields popupFields() const override;
};

extern TformFiscaliteHistorique* formFiscaliteHistorique;
