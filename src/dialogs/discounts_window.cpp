/*
 * Builds the discounts dialog: a combo of discounts, a read-only note for the chosen one, and add
 * and delete buttons. Showing it fills the combo, picks the first item and shows its note. Each
 * change of choice also makes the proposal editor (Form14) apply its discount again. Deleting runs
 * a DELETE on the remises table, then fills the combo again. Closing fills the proposal editor's
 * own discount combo again, keeping the label it showed if that label still exists. Every handler
 * returns at once when no work file is open.
 */
#include "dialogs/discounts_window.h"

#include "dialogs/proposal_editor.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "platform/handler_guard.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TForm13* Form13 = nullptr;

namespace {} // namespace

TForm13::TForm13(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Gestion des remises"));
    cbProposRemises = newComboBox(this, "cbProposRemises");
    memoProposRemiseExistanteNote = newMemo(this, "memoProposRemiseExistanteNote");
    memoProposRemiseExistanteNote->setReadOnly(true);
    AdvMetroButton15 =
        newButton(this, "AdvMetroButton15", QStringLiteral("+"), QStringLiteral("Ajouter une Remise"));
    AdvMetroButton1 = newButton(this, "AdvMetroButton1", QStringLiteral("-"), QStringLiteral("Supprimer"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(cbProposRemises, 1);
    choice->addWidget(AdvMetroButton15);
    choice->addWidget(AdvMetroButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(memoProposRemiseExistanteNote);
    installWheelGuard(this);

    // activated is emitted only on a user's choice, not on refills or programmatic selection, so
    // FormShow and the delete handler call cbProposRemisesChange themselves.
    QObject::connect(cbProposRemises, &QComboBox::activated, cbProposRemises,
                     guarded([this] { cbProposRemisesChange(); }));
    QObject::connect(AdvMetroButton1, &QPushButton::clicked, AdvMetroButton1,
                     guarded([this] { AdvMetroButton1Click(); }));
}

void TForm13::showEvent(QShowEvent* event) {
    runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

// Overriding done runs FormClose whenever accept, reject or Escape ends the dialog, before the
// base class hides it.
void TForm13::done(int result) {
    runGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TForm13::FormShow() {
    if (!workFileIsOpen()) return;
    rempliComboRemise(cbProposRemises);
    selectFirstComboItem(cbProposRemises);
    cbProposRemisesChange();
}

void TForm13::cbProposRemisesChange() {
    if (!workFileIsOpen()) return;
    memoProposRemiseExistanteNote->setPlainText(
        noteRemise(idRemiseDepuisTexte(cbProposRemises->currentText())));
    Form14->appliqueRemiseProposition();
}

void TForm13::AdvMetroButton1Click() {
    if (!workFileIsOpen() || cbProposRemises->currentIndex() < 0) return;
    const int id = idRemiseDepuisTexte(cbProposRemises->currentText());
    // Ids of 1 and below, including the 0 that an unmatched label may give, stop here with no
    // message and nothing deleted.
    if (id <= 1) return;
    // The delete is refused while any proposal line still carries this discount id.
    if (compteLignesPropositionDeLaRemise(id) > 0) {
        interaction().information(
            QStringLiteral("Cette remise ne peut pas être supprimée car des propositions l'utilisent."));
        return;
    }
    SqlStatement drop(Form1->DB, QStringLiteral("DELETE FROM remises WHERE r_id = ?;"));
    if (!drop.bind(1, id).execute()) {
        interaction().error(QStringLiteral("La suppression n'a pas pu être faite : ") +
                            Form1->DB.lastError());
        return;
    }
    // The combo is filled again from the table instead of dropping one item. The first discount
    // and its note are then shown, which also makes the proposal editor apply its discount again.
    rempliComboRemise(cbProposRemises);
    selectFirstComboItem(cbProposRemises);
    cbProposRemisesChange();
}

void TForm13::FormClose() {
    if (!workFileIsOpen()) return;
    QComboBox* editorDiscounts = Form14->cbProposRemises;
    const QString shown = editorDiscounts->currentText();
    rempliComboRemise(editorDiscounts);
    // The choice is restored by label, not index, because the refill can shift positions. If the
    // label is gone, for example a discount deleted here, the first item is taken instead.
    selectComboLabel(editorDiscounts, shown);
    if (editorDiscounts->currentIndex() < 0) selectFirstComboItem(editorDiscounts);
    Form14->cbProposRemisesChange();
}
