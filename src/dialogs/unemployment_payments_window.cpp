/*
 * Builds the job-centre payment history window on top of PaymentHistoryWindow's list and buttons,
 * adding a period chooser, two date pickers and a total label. The period combo drives the window:
 * its handler shows or hides the pickers, stores the choice under POLE EMPLOI/DatesTri and, with a
 * work file open, refills the list. Changing either picker remembers its date and then forces
 * "Période définie" through that same handler. afterShow restores the stored choice with signals
 * blocked and runs the handler once, so each show fills the list exactly once, by the handler or
 * directly.
 */
#include "dialogs/unemployment_payments_window.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/payment_history_lists.h"
#include "pages/remembered_dates.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "store/profile_accessors.h"
#include "store/queries.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TformAssedicHistorique* formAssedicHistorique = nullptr;

namespace {

// Index of "Période définie", the last of the combo's four entries; it is also the upper bound
// accepted for a stored choice.
constexpr int chosenDates = 3;

// Describes the history for the base window: its table, its settings section, a flag, and the
// query that loads one payment's date and amount by its id.
const PaymentHistoryKind jobCentre{
    "assedichistorique", "POLE EMPLOI", true,
    "SELECT ah_date, ah_montant FROM assedichistorique WHERE assedichistorique.ah_id=?;"};

} // namespace

// The base window creates the add and delete buttons and the list under the given object names,
// with 3 as its last argument; their pointers are then taken back from it.
TformAssedicHistorique::TformAssedicHistorique(QWidget* parent)
    : PaymentHistoryWindow(parent, jobCentre, "formAssedicHistorique",
                           QStringLiteral("France Travail - Historique des versements"),
                           "bttnAssedicHistoriqueNouveau", "bttnAssedicHistoriqueSupprimer",
                           "grillePEHistorique", 3) {
    bttnAssedicHistoriqueNouveau = addButton();
    bttnAssedicHistoriqueSupprimer = deleteButton();
    grillePEHistorique = list();

    cbAssedicHistoriquePeriode =
        newComboBox(this, "cbAssedicHistoriquePeriode",
                    {QStringLiteral("Tous"), QStringLiteral("Période de référence"),
                     QStringLiteral("Année en cours"), QStringLiteral("Période définie")});
    dtpAssedicHistoriqueDu = newDatePicker(this, "dtpAssedicHistoriqueDu");
    lblAu = newLabel(this, "lblAu", QStringLiteral("au"));
    dtpAssedicHistoriqueAu = newDatePicker(this, "dtpAssedicHistoriqueAu");
    lblTotal = newLabel(this, "lblTotal", formatMoney(0));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* period = new QHBoxLayout;
    period->addWidget(cbAssedicHistoriquePeriode);
    period->addWidget(dtpAssedicHistoriqueDu);
    period->addWidget(lblAu);
    period->addWidget(dtpAssedicHistoriqueAu);
    period->addStretch(1);
    // The base window's layout is used as a QVBoxLayout: the period row is inserted above the list
    // and the total is appended below it.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertLayout(0, period);
    layout->addWidget(lblTotal);

    // activated and userDateChanged fire only on user edits, not on setCurrentIndex or setDate,
    // which is why code that changes the combo calls the period handler itself; each handler runs
    // inside guarded.
    connect(cbAssedicHistoriquePeriode, &QComboBox::activated, this,
            guarded([this] { cbAssedicHistoriquePeriodeChange(); }));
    connect(dtpAssedicHistoriqueDu, &QDateEdit::userDateChanged, this,
            guarded([this] { dtpAssedicHistoriqueDuChange(); }));
    connect(dtpAssedicHistoriqueAu, &QDateEdit::userDateChanged, this,
            guarded([this] { dtpAssedicHistoriqueAuChange(); }));
}

void TformAssedicHistorique::refill() {
    rempliGrillePEHistorique();
}

void TformAssedicHistorique::afterShow() {
    {
        // Signals are blocked while the stored choice is restored, and a stored value outside 0 to
        // 3, such as 7 or -1, falls back to 0 ("Tous").
        const QSignalBlocker blocker(cbAssedicHistoriquePeriode);
        const int choice = Form1->fichierPreferences->readInteger(QStringLiteral("POLE EMPLOI"),
                                                                  QStringLiteral("DatesTri"), 0);
        cbAssedicHistoriquePeriode->setCurrentIndex(choice >= 0 && choice <= chosenDates ? choice : 0);
    }
    // Run by hand so the pickers' visibility matches the restored choice and, with a work file
    // open, the list is filled.
    cbAssedicHistoriquePeriodeChange();
    // Without a work file the period handler leaves the list alone: it is laid out empty.
    if (!workFileIsOpen()) refill();
}

void TformAssedicHistorique::cbAssedicHistoriquePeriodeChange() {
    resetEditor();
    const int choice = cbAssedicHistoriquePeriode->currentIndex();
    const bool chosen = choice == chosenDates;
    dtpAssedicHistoriqueDu->setVisible(chosen);
    lblAu->setVisible(chosen);
    dtpAssedicHistoriqueAu->setVisible(chosen);
    // The choice is written back on every run, even when it has not changed, so the stored value
    // always matches the combo.
    Form1->fichierPreferences->writeInteger(QStringLiteral("POLE EMPLOI"), QStringLiteral("DatesTri"),
                                            choice);
    if (workFileIsOpen()) refill();
}

void TformAssedicHistorique::dtpAssedicHistoriqueDuChange() {
    chosenDateChanged(14, dtpAssedicHistoriqueDu);
}

void TformAssedicHistorique::dtpAssedicHistoriqueAuChange() {
    chosenDateChanged(15, dtpAssedicHistoriqueAu);
}

// Remembers the picker's date, switches the combo to "Période définie" with its signals blocked,
// then runs the period handler itself, so the new range refills the list once.
void TformAssedicHistorique::chosenDateChanged(int rememberedDate, QDateEdit* picker) {
    retientDatePeriode(rememberedDate, *picker);
    {
        const QSignalBlocker blocker(cbAssedicHistoriquePeriode);
        cbAssedicHistoriquePeriode->setCurrentIndex(chosenDates);
    }
    cbAssedicHistoriquePeriodeChange();
}

// The popup edits the payment through Form24's date picker and amount field; the third field is
// left null.
PaymentPopupFields TformAssedicHistorique::popupFields() const {
    return {Form24->dtpAssedicHistoriqueDate, Form24->meAssedicHistoriqueMontant, nullptr};
}

// After a deletion the list is rebuilt through the same refill that a period change uses.
void TformAssedicHistorique::afterDeletion() {
    refill();
}
