/*
 * Builds and drives the paid-leave page: a contracts sheet (period filter, history and portal
 * buttons, contracts grid) and a totals sheet. The period list chooses between the current period
 * and chosen dates. pageCongesShow restores that choice and the dates from the settings with
 * signals blocked, then runs cbCongesPeriodeChange. Every filter handler also ends there; it
 * refills the grids and stores the choice. Chosen dates are kept with retientDatePeriode and read
 * back with litDatePeriodePreferee under slots 5 and 6. The CONGES settings section also holds the
 * grid's sort column and direction.
 */
#include "mainwindow/paid_leave_page.h"

#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/portal_addresses.h"
#include "dialogs/portal_window.h"
#include "mainwindow/grid_display.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/paid_leave_fill.h"
#include "pages/remembered_dates.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/profile_accessors.h"
#include "store/queries.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

void PaidLeavePage::createPaidLeavePage(QWidget* page) {
    TabsConges = newInnerTabs(page, "TabsConges");

    QWidget* contracts = addSheet(TabsConges, nullptr, QStringLiteral("Contrats"));
    auto* periodBox = newGroupBox(contracts, nullptr, QStringLiteral("Période"));
    // Item 0 is the current period and item 1 the chosen dates, which chosenDatesItem relies on.
    cbCongesPeriode = newComboBox(periodBox, "cbCongesPeriode",
                                  {QStringLiteral("Période en cours"), QStringLiteral("Période définie")});
    dtpCongesDu = newDatePicker(periodBox, "dtpCongesDu");
    lblCongesAu = newLabel(periodBox, "lblCongesAu", QStringLiteral("au"));
    dtpCongesAu = newDatePicker(periodBox, "dtpCongesAu");
    auto* periodRow = new QHBoxLayout(periodBox);
    periodRow->addWidget(cbCongesPeriode);
    periodRow->addWidget(dtpCongesDu);
    periodRow->addWidget(lblCongesAu);
    periodRow->addWidget(dtpCongesAu);

    bttnCongesHistorique =
        newButton(contracts, "bttnCongesHistorique", QStringLiteral("Historique des versements"));
    bttnCongesDeclarer = newButton(contracts, "bttnCongesDeclarer", QStringLiteral("Mon compte en ligne"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(periodBox);
    topRow->addStretch(1);
    topRow->addWidget(bttnCongesHistorique);
    topRow->addWidget(bttnCongesDeclarer);

    // Ten columns and two rows, row 0 being the title row by default.
    grilleConges = newGrid(contracts, "grilleConges", 10, 2);
    auto* contractsLayout = new QVBoxLayout(contracts);
    contractsLayout->addLayout(topRow);
    contractsLayout->addWidget(grilleConges, 1);

    QWidget* totals = addSheet(TabsConges, nullptr, QStringLiteral("Cumuls"));
    // Seven rows with no fixed row, so every row is a statistic.
    grilleCongesStatistiques = newGrid(totals, "grilleCongesStatistiques", 2, 7, 0);
    auto* totalsLayout = new QVBoxLayout(totals);
    totalsLayout->addWidget(new QLabel(QStringLiteral("Statistiques"), totals));
    totalsLayout->addWidget(grilleCongesStatistiques, 1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(TabsConges);
    installWheelGuard(page);
    grilleConges->setSortOnHeaderClick(true);
    alignColumns(*grilleConges, {2, 3, 5, 6}, Qt::AlignRight);
    presentSummaryGrid(*grilleCongesStatistiques);
    // Connected last, once every control it connects exists.
    connectPaidLeavePage();
}

namespace {

const QString section = QStringLiteral("CONGES");
constexpr int chosenStartSlot = 5;
constexpr int chosenEndSlot = 6;
// Index of "Période définie" in the list built in createPaidLeavePage.
constexpr int chosenDatesItem = 1;

// Blocking the picker keeps dates written from code from running the userDateChanged handlers,
// which would store them again and re-enter cbCongesPeriodeChange.
void setDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

} // namespace

void PaidLeavePage::pageCongesShow() {
    prepareGrillesConges();
    // The portal button shows only when the "conges" portal is configured.
    bttnCongesDeclarer->setVisible(portalConfigured(QStringLiteral("conges"), Form1->fichierPreferences));
    {
        const QSignalBlocker blocker(cbCongesPeriode);
        cbCongesPeriode->setCurrentIndex(
            std::clamp(Form1->fichierPreferences->readInteger(section, QStringLiteral("DatesTri"), 0), 0, 1));
    }
    // Without an open work file there are no remembered dates, so both pickers show today's date.
    const bool open = workFileIsOpen();
    setDate(dtpCongesDu, open ? litDatePeriodePreferee(chosenStartSlot).date() : currentDate());
    setDate(dtpCongesAu, open ? litDatePeriodePreferee(chosenEndSlot).date() : currentDate());
    cbCongesPeriodeChange();
}

void PaidLeavePage::cbCongesPeriodeChange() {
    prepareGrillesConges();
    const int index = cbCongesPeriode->currentIndex();
    const bool chosenDates = index == chosenDatesItem;
    dtpCongesDu->setVisible(chosenDates);
    lblCongesAu->setVisible(chosenDates);
    dtpCongesAu->setVisible(chosenDates);
    // The current period fills only with a work file open. Chosen dates reload the pickers from
    // their slots and fill "PERIODE" either way.
    if (!chosenDates) {
        if (workFileIsOpen()) rempliPageConges(QStringLiteral("COMPLET"));
    } else {
        if (workFileIsOpen()) {
            setDate(dtpCongesDu, litDatePeriodePreferee(chosenStartSlot).date());
            setDate(dtpCongesAu, litDatePeriodePreferee(chosenEndSlot).date());
        }
        rempliPageConges(QStringLiteral("PERIODE"));
    }
    // The choice is written after the fill, including index 0.
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("DatesTri"), index);
}

void PaidLeavePage::dtpCongesDuChange() {
    // The date is stored first because cbCongesPeriodeChange reloads both pickers from the slots;
    // otherwise it would restore the old date.
    retientDatePeriode(chosenStartSlot, *dtpCongesDu);
    cbCongesPeriodeChange();
}

void PaidLeavePage::dtpCongesAuChange() {
    retientDatePeriode(chosenEndSlot, *dtpCongesAu);
    cbCongesPeriodeChange();
}

void PaidLeavePage::bttnCongesHistoriqueClick() {
    // Modal: returns once the history window closes.
    formCongesHistorique->exec();
}

void PaidLeavePage::bttnCongesDeclarerClick() {
    // The destination is set before show so the window opens on the paid-leave portal.
    Form16->destination = QStringLiteral("conges");
    Form16->show();
}

void PaidLeavePage::grilleCongesFixedCellClick(int col) {
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("Liste_Col"), col);
    Form1->fichierPreferences->writeString(
        section, QStringLiteral("Liste_Sens"),
        grilleConges->sortOrder() == Qt::DescendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

void PaidLeavePage::connectPaidLeavePage() {
    const auto on = [](auto* sender, auto signal, auto handler) {
        // Using the sender as context drops the connection when the sender is destroyed; each
        // handler runs wrapped by guarded.
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    // activated fires only on a user choice, not on setCurrentIndex from code.
    on(cbCongesPeriode, &QComboBox::activated, [this] { cbCongesPeriodeChange(); });
    on(dtpCongesDu, &QDateEdit::userDateChanged, [this] { dtpCongesDuChange(); });
    on(dtpCongesAu, &QDateEdit::userDateChanged, [this] { dtpCongesAuChange(); });
    on(bttnCongesHistorique, &QPushButton::clicked, [this] { bttnCongesHistoriqueClick(); });
    on(bttnCongesDeclarer, &QPushButton::clicked, [this] { bttnCongesDeclarerClick(); });
    on(grilleConges, &Grid::fixedCellClicked, [this](int col, int row) {
        // Only clicks on row 0, the title row, record the sort.
        if (row == 0) grilleCongesFixedCellClick(col);
    });
}
