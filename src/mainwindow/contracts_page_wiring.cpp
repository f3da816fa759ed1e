/*
 * Connects each control of the contracts page and its edit panel to its ContractsPage handler.
 * Every connection goes through on, which wraps the handler in guarded and uses the sender as the
 * context object, so the connection ends when the control is destroyed. Combos use activated,
 * buttons and boxes use clicked, and line edits use textEdited. These Qt signals fire on user
 * action and not on changes made by code, so the handlers' own updates do not call them back. Key
 * presses and wheel turns of the list are caught by EventHook filters. connectContractsPage ends
 * by wiring the edit panel.
 */
#include "mainwindow/contracts_page.h"

#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/multi_column_combo.h"
#include "platform/planner_calendar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

namespace {

// Lambdas may take fewer arguments than the signal carries, as Qt allows, so most handlers here
// ignore the signal's values.
template <class Sender, class Signal, class Handler> void on(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, sender, guarded(std::move(handler)));
}

} // namespace

void ContractsPage::connectContractsPage() {
    on(cbContratsPeriode, &QComboBox::activated, [this] { cbContratsPeriodeChange(); });
    on(dtpContratsPeriodeDu, &QDateEdit::userDateChanged, [this] { dtpContratsPeriodeDuChange(); });
    on(dtpContratsPeriodeAu, &QDateEdit::userDateChanged, [this] { dtpContratsPeriodeAuChange(); });
    on(bttnEffectuesTous, &QPushButton::clicked, [this] { bttnEffectuesTousClick(); });
    on(bttnEffectuesOui, &QPushButton::clicked, [this] { bttnEffectuesOuiClick(); });
    on(bttnEffectuesNon, &QPushButton::clicked, [this] { bttnEffectuesNonClick(); });
    on(bttnPayesTous, &QPushButton::clicked, [this] { bttnPayesTousClick(); });
    on(bttnPayesOui, &QPushButton::clicked, [this] { bttnPayesOuiClick(); });
    on(bttnPayesNon, &QPushButton::clicked, [this] { bttnPayesNonClick(); });
    on(bttnContratsTriReset, &QToolButton::clicked, [this] { bttnContratsTriResetClick(); });
    on(cbContratsTypesTri, &QCheckBox::clicked, [this] { cbContratsTypesTriClick(); });
    on(comboContratsTypesTri, &QComboBox::activated, [this] { comboContratsTypesTriClick(); });
    on(checkContratsEmploisTri, &QCheckBox::clicked, [this] { checkContratsEmploisTriClick(); });
    on(comboContratsEmploisTri, &QComboBox::activated, [this] { comboContratsEmploisTriClick(); });
    on(cbContratsEmployeursTri, &QCheckBox::clicked, [this] { cbContratsEmployeursTriClick(); });
    on(comboContratsEmployeursTri, &QComboBox::activated, [this] { comboContratsEmployeursTriClick(); });

    on(grilleContrats, &Grid::currentRowChangedByUser, [this] { grilleContratsClick(); });
    // The row click runs first and closes the panel; then the cell's own handling shows the row
    // buttons and toggles a flag column.
    on(grilleContrats, &Grid::cellClicked, [this](int col, int row) {
        grilleContratsClick();
        grilleContratsClickCell(col, row);
    });
    on(grilleContrats, &Grid::cellDoubleClicked, [this](int, int row) {
        // A double click on row 0 does nothing.
        if (row > 0) grilleContratsDblClick();
    });
    on(grilleContrats, &Grid::fixedCellClicked, [this](int col, int row) {
        // Only fixed cells in row 0 reach the sort handler.
        if (row == 0) grilleContratsFixedCellClick(col);
    });
    new EventHook(grilleContrats->view(), [this](QEvent* event) {
        // Returning false, for other events and for keys that grilleContratsKeyDown does not use,
        // leaves the event to the view.
        if (event->type() != QEvent::KeyPress) return false;
        return grilleContratsKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    new EventHook(grilleContrats->view()->viewport(), [this](QEvent* event) {
        // Every wheel event over the viewport is consumed, so the view never scrolls on its own. A
        // purely horizontal turn (y delta 0) does nothing.
        if (event->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta < 0) grilleContratsMouseWheelDown();
        if (delta > 0) grilleContratsMouseWheelUp();
        return true;
    });
    // Only the user switches these sheets.
    on(TabsContrats, &QTabWidget::currentChanged, [this](int index) { TabsContratsChange(index); });
    on(bttnContratsModeles, &QPushButton::clicked, [this] { bttnContratsModelesClick(); });
    on(bttnContratsEdit, &QToolButton::clicked, [this] { bttnContratsEditClick(); });
    on(bttnContratsDupliquer, &QToolButton::clicked, [this] { bttnContratsDupliquerClick(); });
    on(bttnContratsMultiDel, &QToolButton::clicked, [this] { bttnContratsMultiDelClick(); });
    connectContractEditPanel();
}

void ContractsPage::connectContractEditPanel() {
    on(pcContratsCalendrier, &PlannerCalendar::selectionChangedByUser,
       [this] { pcContratsCalendrierMouseUp(); });
    on(checkContratsMemoriserEmployeur, &QCheckBox::clicked,
       [this] { checkContratsMemoriserEmployeurClick(); });
    on(cbContratsEmploi, &QComboBox::activated, [this] { cbContratsEmploiClick(); });
    // The combo itself is passed as the sender argument.
    on(cbContratsType, &QComboBox::activated, [this] { cbContratsTypeClick(cbContratsType); });
    on(cbContratsEmployeur, &QComboBox::activated, [this] { cbContratsEmployeurClick(); });
    on(cbContratsAbattement, &QComboBox::activated, [this] { cbContratsAbattementClick(); });
    on(editDeclaBrut, &QLineEdit::textEdited, [this] { editDeclaBrutChange(); });
    on(editDeclaNet, &QLineEdit::textEdited, [this] { editDeclaNetChange(); });
    on(editContratPAS, &QLineEdit::textEdited, [this] { editContratPASChange(); });
    on(buttonContratsAjoutFournisseur, &QToolButton::clicked,
       [this] { buttonContratsAjoutFournisseurClick(); });
    on(bttnFraisAdd, &QToolButton::clicked, [this] { bttnFraisAddClick(); });
    on(AdvMetroButton6, &QToolButton::clicked, [this] { AdvMetroButton6Click(); });
    // The activated index is passed on, so the handler knows which expense was chosen.
    on(cbContratsFraisALier, &QComboBox::activated, [this](int index) { cbContratsFraisALierSelect(index); });
    on(bttnContratsValider, &QToolButton::clicked, [this] { bttnContratsValiderClick(); });
}
