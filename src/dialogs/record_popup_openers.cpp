/*
 * Connects the record popups to the buttons that open them, and to what happens when they open or
 * close. connectOpeners makes each button, on click, run a preparation step and then show its
 * popup centred below itself. connectPopupShowAndClose adds handlers to the popups' opened and
 * closed signals that fill combos or tidy the windows they serve. Every handler is wrapped by
 * guarded before Qt connects it. Both methods only make connections, so the forms and popups they
 * name must already exist, and calling either one twice would connect each handler twice.
 */
#include "dialogs/record_popups.h"

#include "dialogs/expense_categories_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "store/queries.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Opens the popup below the button once `prepare` has readied its panel.
void openBelow(QAbstractButton* button, AnchoredPopup* popup, std::function<void()> prepare) {
    // The button is the connection's context, so the handler goes away with the button. prepare
    // runs before popupAtControl, so the panel is ready by the time it shows.
    QObject::connect(button, &QAbstractButton::clicked, button, guarded([button, popup, prepare] {
                         prepare();
                         popup->popupAtControl(button, AnchoredPopup::Direction::BelowCentre);
                     }));
}

// A new record of a secondary window: its editor reset and in the add state.
std::function<void()> newRecordOf(QObject* button, const char* table) {
    // The table name is converted with fromLatin1, so it must be plain Latin-1 text. The editor is
    // reset before it is opened on that table.
    return [button, table] {
        reinitialisePanneauEdition(QString::fromLatin1(table));
        ouvrePanneauEdition(button, QString::fromLatin1(table));
    };
}

} // namespace

void TForm24::connectPopupShowAndClose() {
    TForm1* f = Form1;
    // Both helpers accept any callable. The popup is the connection's context, so its handlers are
    // dropped when it is destroyed.
    const auto onOpen = [](AnchoredPopup* popup, auto handler) {
        QObject::connect(popup, &AnchoredPopup::opened, popup, guarded(std::move(handler)));
    };
    const auto onClose = [](AnchoredPopup* popup, auto handler) {
        QObject::connect(popup, &AnchoredPopup::closed, popup, guarded(std::move(handler)));
    };
    onOpen(PrestationPopup, [this] {
        // The combo is filled each time the popup opens, and its first entry is chosen only if it
        // has at least one. An empty list keeps whatever index it had.
        rempliComboPrestation(cbProposPrestationsPourTypes);
        if (cbProposPrestationsPourTypes->count() > 0) cbProposPrestationsPourTypes->setCurrentIndex(0);
    });
    onOpen(RemisePopup, [this] {
        // With no work file open, the discount kind combo is left untouched.
        if (!workFileIsOpen()) return;
        rempliComboTypeRemise(cbProposRemiseType);
        // Index 0 is set without checking the count. AdvMetroButton7Click treats index 1 as the
        // euro kind and any other index as "%", so the popup opens on the percent kind.
        cbProposRemiseType->setCurrentIndex(0);
    });
    onOpen(DroitsVoisinsCategoriePopup, [this] { editDVAjoutRapideCategorie->setFocus(); });
    // The delete and edit buttons of the categories window hide however the popup closes, whether
    // by a save or by a plain dismissal.
    onClose(DroitsVoisinsCategoriePopup, [] {
        formDVCategories->bttnDVCategoriesGestionSupprimer->hide();
        formDVCategories->AdvMetroButton12->hide();
    });
    onClose(EmployePopup, [f] {
        // Closing the employee popup leaves the grid with no selection and its row buttons hidden.
        f->GrilleEmployes->clearSelection();
        f->bttnEmployesDel->hide();
        f->bttnEmployesEdit->hide();
    });
    onClose(EvenementPopup, [f] {
        f->bttnEvenementsDel->hide();
        f->bttnEvenementsEdit->hide();
    });
}

void TForm24::connectOpeners() {
    TForm1* f = Form1;
    // The four "Nouveau" buttons reset their table's editor and open it in the add state before
    // the popup shows.
    openBelow(Form10->bttnPeriodesGestionNouveau, ArchivesPopup,
              newRecordOf(Form10->bttnPeriodesGestionNouveau, "periodes"));
    openBelow(formAssedicHistorique->bttnAssedicHistoriqueNouveau, HistoriquePEPopup,
              newRecordOf(formAssedicHistorique->bttnAssedicHistoriqueNouveau, "assedichistorique"));
    openBelow(formCongesHistorique->bttnCongesHistoriqueNouveau, HistoriqueCongesPopup,
              newRecordOf(formCongesHistorique->bttnCongesHistoriqueNouveau, "congeshistorique"));
    openBelow(formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau, FiscaliteHistoriquePopup,
              newRecordOf(formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau, "fiscalitehistorique"));
    // "Modifier" shows the payment the list's selection loaded.
    openBelow(formAssedicHistorique->AdvMetroButton12, HistoriquePEPopup, [] {});
    openBelow(formCongesHistorique->AdvMetroButton12, HistoriqueCongesPopup, [] {});
    openBelow(formFiscaliteHistorique->AdvMetroButton12, FiscaliteHistoriquePopup, [] {});
    // Tag 0 is set here and on the window's own edit button. The main form's quick-add button sets
    // tag 1 instead.
    openBelow(formDVCategories->bttnDVCategoriesGestionNouveau, DroitsVoisinsCategoriePopup, [this] {
        newRecordOf(formDVCategories->bttnDVCategoriesGestionNouveau, "droitsvoisinscategoriesgestion")();
        DroitsVoisinsCategoriePopup->setTag(0);
    });
    openBelow(f->bttnDVNewCatAdd, DroitsVoisinsCategoriePopup,
              [this] { DroitsVoisinsCategoriePopup->setTag(1); });
    // For FraisCategoriePopup, tag 0 makes AdvMetroButton8Click insert a new category, and any
    // non-zero tag makes it call renameExpenseCategory.
    openBelow(f->bttnFraisNouveauType, FraisCategoriePopup, [this] { FraisCategoriePopup->setTag(0); });
    openBelow(formDVCategories->AdvMetroButton12, DroitsVoisinsCategoriePopup,
              [this] { DroitsVoisinsCategoriePopup->setTag(0); });
    openBelow(formFraisCategories->bttnFraisCategoriesGestionNouveau, FraisCategoriePopup, [this] {
        // The name field is emptied only on this opener. The main form's opener and the edit
        // opener keep whatever text the field already holds.
        editFraisCategoriesGestionCategorie->clear();
        FraisCategoriePopup->setTag(0);
    });
    // Tag 1 sends the next save to renameExpenseCategory instead of inserting a row.
    openBelow(formFraisCategories->AdvMetroButton12, FraisCategoriePopup,
              [this] { FraisCategoriePopup->setTag(1); });
    openBelow(f->bttnEmployesNew, EmployePopup, [this] {
        // The record id is reset before the form is cleared, and both happen before the popup
        // shows. StructurePopup's opener does the same with structureId.
        employeId = 0;
        ClearEmployeForm();
    });
    openBelow(f->AdvMetroButton16, StructurePopup, [this] {
        structureId = 0;
        structureNom->clear();
    });
}
