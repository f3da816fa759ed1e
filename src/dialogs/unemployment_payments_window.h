#pragma once

#include "dialogs/payment_history_window.h"

class QComboBox;
class QDateEdit;
class QLabel;

// The history of the allowances paid by the job centre, for a chosen period, with their total.
class TformAssedicHistorique : public PaymentHistoryWindow {
    Q_OBJECT
public:
    explicit TformAssedicHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnAssedicHistoriqueNouveau = nullptr;
    QPushButton* bttnAssedicHistoriqueSupprimer = nullptr;
    Grid* grillePEHistorique = nullptr;
    // The period: "Tous", "Période de référence", "Année en cours", "Période définie" (the two
    // pickers, shown for that choice only).
    QComboBox* cbAssedicHistoriquePeriode = nullptr;
    QDateEdit* dtpAssedicHistoriqueDu = nullptr;
    QLabel* lblAu = nullptr;
    QDateEdit* dtpAssedicHistoriqueAu = nullptr;
    // The total of the listed payments.
    QLabel* lblTotal = nullptr;

    void refill() override;
    // The period chosen: closes the editor, shows the pickers for "Période définie" only, stores the
    // choice (POLE EMPLOI/DatesTri) and, with a work file open, refills the list.
    void cbAssedicHistoriquePeriodeChange();
    // A picker changed: its date becomes the remembered date 14 ("Du") or 15 ("Au") and the period
    // "Période définie" is chosen.
    void dtpAssedicHistoriqueDuChange();
    void dtpAssedicHistoriqueAuChange();

protected:
    PaymentPopupFields popupFields() const override;
    void afterShow() override;
    void afterDeletion() override;

private:
    void chosenDateChanged(int rememberedDate, QDateEdit* picker);
};

extern TformAssedicHistorique* formAssedicHistorique;
