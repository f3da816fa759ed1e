/*
 * Handles the popups that add rows to prestations and prestationstypes, and the popup that appends
 * a service line to the proposal grid of Form14. After an insert, the matching combos of Form12
 * are refilled and the new entry is selected, with its change handler called as if the user had
 * picked it. showNewDiscount and showNewEmployerInProposal do the same for a discount or employer
 * id in Form13 and Form14. In the add-line popup, the combos chain: choosing a group refills its
 * services, and choosing a service refreshes the amounts and the person count.
 * connectProposalPopups wires all of this through guarded, and it also installs a key filter on
 * the person count.
 */
#include "dialogs/discounts_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/record_popups.h"
#include "dialogs/services_window.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/event_hook.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/money_edit.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/expense_writes.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The value is bound as the single parameter. The result is the first column of the first row, or
// 0 when no row comes back.
int countOf(const QString& sql, const QString& value) {
    SqlStatement query(Form1->DB, sql);
    query.bind(1, value);
    return query.next() ? query.integer(0) : 0;
}

void saveFailed() {
    interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") + Form1->DB.lastError());
}

// prepare may be empty here, so it is tested first; calling an empty std::function would throw
// bad_function_call.
void openBelow(QAbstractButton* button, AnchoredPopup* popup, std::function<void()> prepare = {}) {
    QObject::connect(button, &QAbstractButton::clicked, button, guarded([button, popup, prepare] {
                         if (prepare) prepare();
                         popup->popupAtControl(button, AnchoredPopup::Direction::BelowCentre);
                     }));
}

} // namespace

void TForm24::AdvMetroButton5Click() {
    const QString name = editProposPrestation->text().trimmed();
    // A blank name or a closed work file closes the popup without writing anything. Because the
    // name is trimmed, "  abc " is checked and stored as "abc".
    if (!workFileIsOpen() || name.isEmpty()) {
        GroupePrestationsPopup->closePopup();
        return;
    }
    // This compares the texts with plain =, unlike the expense category check in the saves file,
    // which wraps both sides in LOWER. A duplicate leaves the popup open with the name still
    // typed.
    if (countOf(QStringLiteral("SELECT COUNT(*) FROM prestations WHERE p_libelle = ?;"), name) > 0) {
        interaction().information(QStringLiteral("Cette prestation existe déjà..."));
        return;
    }
    SqlStatement insert(Form1->DB, QStringLiteral("INSERT INTO prestations (p_libelle) VALUES (?);"));
    if (!insert.bind(1, name).execute()) {
        saveFailed();
        return;
    }
    // Form12 is refilled and its change handler is called, so that window moves to the new entry.
    rempliComboPrestation(Form12->cbProposPrestationsPourTypes);
    selectComboLabel(Form12->cbProposPrestationsPourTypes, name);
    Form12->cbProposPrestationsPourTypesChange();
    editProposPrestation->clear();
    GroupePrestationsPopup->closePopup();
}

void TForm24::AdvMetroButton6Click() {
    const QString name = editProposPrestationType->text().trimmed();
    if (!workFileIsOpen() || name.isEmpty()) {
        PrestationPopup->closePopup();
        return;
    }
    // The name is checked against every row of prestationstypes, not only those of the chosen
    // group, so one name cannot exist under two groups.
    if (countOf(QStringLiteral("SELECT COUNT(*) FROM prestationstypes WHERE pt_libelle = ?;"), name) > 0) {
        interaction().information(QStringLiteral("Ce type de prestation existe déjà..."));
        return;
    }
    const QString group = cbProposPrestationsPourTypes->currentText();
    const int groupId = idPrestationDepuisLibelle(group);
    // An id of 0 means the combo's current text matched no group, which includes the case of an
    // empty combo.
    if (groupId == 0) {
        interaction().information(QStringLiteral("Créez d'abord un groupe de prestations."));
        return;
    }
    // A non-number stops the save with the raw text quoted in the warning, and the popup stays
    // open.
    const std::optional<double> amount = montantSaisi(meProposPrestationMontant->text());
    if (!amount) {
        interaction().warning(
            QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(meProposPrestationMontant->text()));
        return;
    }
    SqlStatement insert(Form1->DB,
                        QStringLiteral("INSERT INTO prestationstypes (pt_prestation_id, pt_libelle, "
                                       "pt_montant, pt_note, pt_par_personne) VALUES (?, ?, ?, ?, ?);"));
    // The parameters follow the column order of the INSERT, and the check box is stored as 1 or 0.
    insert.bind(1, groupId)
        .bind(2, name)
        .bind(3, *amount)
        .bind(4, memoProposNote->toPlainText())
        .bind(5, cbProposPrestationsParPersonne->isChecked() ? 1 : 0);
    if (!insert.execute()) {
        saveFailed();
        return;
    }
    // The window shows the group the service went into, with the service chosen.
    selectComboLabel(Form12->cbProposPrestationsPourTypes, group);
    // The group is selected before the service combo is refilled from its label, so the list shown
    // is the one the new service went into.
    rempliComboPrestationType(Form12->cbProposPrestationsTypes, group);
    selectComboLabel(Form12->cbProposPrestationsTypes, name);
    Form12->cbProposPrestationsTypesChange();
    // The fields return to their starting values only after a successful insert. A failed write
    // keeps them so the user can try again.
    meProposPrestationMontant->setText(QStringLiteral("0"));
    editProposPrestationType->clear();
    memoProposNote->clear();
    cbProposPrestationsParPersonne->setChecked(false);
    PrestationPopup->closePopup();
}

void TForm24::AjoutDePrestationPopupShow() {
    // The service date starts at the proposal's writing date each time the popup opens.
    dtpProposDatePrestations->setDate(Form14->dtpProposDateRedaction->date());
    rempliComboPrestation(cbProposPrestations);
    selectFirstComboItem(cbProposPrestations);
    cbProposPrestationsChange();
    // This runs after the chain above. If the first service is per person,
    // editNombrePersonnesChange has already turned an empty count into "1", so only otherwise does
    // it become "0". cbProposPrestationsTypesChange then runs a second time with that count.
    if (editNombrePersonnes->text().isEmpty()) editNombrePersonnes->setText(QStringLiteral("0"));
    cbProposPrestationsTypesChange();
}

void TForm24::cbProposPrestationsChange() {
    // The services are filled for the group's label and the first one is chosen, so the amounts
    // always describe a listed service.
    rempliComboPrestationType(cbProposPrestationsTypes, cbProposPrestations->currentText());
    selectFirstComboItem(cbProposPrestationsTypes);
    cbProposPrestationsTypesChange();
}

void TForm24::cbProposPrestationsTypesChange() {
    // All four amount fields first take the unit price. A per-person service then replaces
    // lblMontantTotal and mePrestaMontant with count × price: for example, 3 persons at 25 gives
    // 75. For other services those fields keep the unit price, and the count widgets are hidden.
    const ServiceFigures service = litPrestationType(cbProposPrestationsTypes->currentText());
    lblPrestasMontant->setText(formatMoney(service.price));
    lblMontantTotal->setText(formatMoney(service.price));
    meMontant->setText(formatTwoDecimals(service.price));
    mePrestaMontant->setText(formatTwoDecimals(service.price));
    lblProposNote->setText(service.note);
    const bool perPerson = service.perPerson;
    if (perPerson) editNombrePersonnesChange();
    for (QWidget* part : {static_cast<QWidget*>(lblFois), static_cast<QWidget*>(editNombrePersonnes),
                          static_cast<QWidget*>(lblEgale), static_cast<QWidget*>(lblMontantTotal)})
        part->setVisible(perPerson);
}

void TForm24::editNombrePersonnesChange() {
    // An emptied count is put back to "1". Text that toInt cannot read counts as 0, and an
    // unreadable meMontant counts as 0 too, so either case gives a total of 0.
    if (editNombrePersonnes->text().isEmpty()) editNombrePersonnes->setText(QStringLiteral("1"));
    const double total = editNombrePersonnes->text().toInt() * parseMoney(meMontant->text()).value_or(0);
    lblMontantTotal->setText(formatMoney(total));
    mePrestaMontant->setText(formatTwoDecimals(total));
}

// Returning true swallows the key. Backspace is done by hand: it always drops the last character,
// whatever the cursor or selection, and then recomputes, because setText does not emit textEdited.
bool TForm24::editNombrePersonnesKeyPress(int key, const QString& text) {
    if (key == Qt::Key_Backspace) {
        QString count = editNombrePersonnes->text();
        count.chop(1);
        editNombrePersonnes->setText(count);
        editNombrePersonnes->setCursorPosition(static_cast<int>(count.size()));
        editNombrePersonnesChange();
        return true;
    }
    // Keys with no printable text, such as arrows, Delete or Enter, reach the field. Of printable
    // text, only a single digit passes: "5" goes through, while "a" or "-" is blocked.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    return !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9');
}

void TForm24::AdvMetroButton15Click() {
    const QString group = cbProposPrestations->currentText();
    const QString service = cbProposPrestationsTypes->currentText();
    // A missing group or service closes the popup without adding a line.
    if (group.isEmpty() || service.isEmpty()) {
        AjoutDePrestationPopup->closePopup();
        return;
    }
    // The amount comes from mePrestaMontant, which holds the total for a per-person service and
    // the unit price otherwise.
    const std::optional<double> amount = parseMoney(mePrestaMontant->text());
    if (!amount) {
        interaction().warning(
            QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(mePrestaMontant->text()));
        return;
    }
    const QString persons = editNombrePersonnes->text();
    Grid& grid = *Form14->grillePropos;
    // The grid keeps one empty last row. The new line fills it, and the count then grows by one to
    // leave a new empty row: with 4 rows, row 3 is filled and the count becomes 5.
    const int r = grid.rowCount() - 1;
    // Free text is escaped before it goes into a cell. The note column always gets the count
    // appended, for example "Buffet (3 personnes)", even for a service that is not per person.
    const QString cells[] = {formatDate(dtpProposDatePrestations->date()),
                             escapeCellText(group),
                             escapeCellText(service),
                             escapeCellText(lblProposNote->text() + QStringLiteral(" (") + persons +
                                            QStringLiteral(" personnes)")),
                             formatMoney(*amount),
                             formatTwoDecimals(*amount),
                             persons};
    for (int col = 0; col < 7; ++col)
        grid.setCell(col, r, cells[col]);
    // The proposal's totals are recomputed with the new line, and the discount is applied after
    // them.
    Form14->calculeTotalProposition();
    Form14->appliqueRemiseProposition();
    grid.setRowCount(r + 2);
    AjoutDePrestationPopup->closePopup();
}

void TForm24::connectProposalPopups() {
    const auto onClick = [](QPushButton* button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(handler)));
    };
    onClick(AdvMetroButton5, [this] { AdvMetroButton5Click(); });
    onClick(AdvMetroButton6, [this] { AdvMetroButton6Click(); });
    onClick(AdvMetroButton15, [this] { AdvMetroButton15Click(); });
    // The popup is reset to the first group and service on every opening. Only a non-empty person
    // count is kept.
    QObject::connect(AjoutDePrestationPopup, &AnchoredPopup::opened, AjoutDePrestationPopup,
                     guarded([this] { AjoutDePrestationPopupShow(); }));
    // activated fires only when the user picks an entry, not on the selections the change handlers
    // make, so these handlers do not set each other off.
    QObject::connect(cbProposPrestations, &QComboBox::activated, cbProposPrestations,
                     guarded([this] { cbProposPrestationsChange(); }));
    QObject::connect(cbProposPrestationsTypes, &QComboBox::activated, cbProposPrestationsTypes,
                     guarded([this] { cbProposPrestationsTypesChange(); }));
    // textEdited likewise ignores the setText calls made by the handlers.
    QObject::connect(editNombrePersonnes, &QLineEdit::textEdited, editNombrePersonnes,
                     guarded([this] { editNombrePersonnesChange(); }));
    // Only key presses without Ctrl, Alt or Meta reach editNombrePersonnesKeyPress, and its result
    // decides whether the key is blocked.
    new EventHook(editNombrePersonnes, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (select all, copy, …) keep working.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        return editNombrePersonnesKeyPress(key->key(), key->text());
    });

    // Only the group popup empties its field on opening. PrestationPopup gets its group combo
    // filled by its opened handler in connectPopupShowAndClose.
    openBelow(Form12->bttnPrestationAdd, GroupePrestationsPopup, [this] { editProposPrestation->clear(); });
    openBelow(Form12->bttnTypeNew, PrestationPopup);
    // RemisePopup opens from both Form13 and Form14. showNewDiscount updates both windows after a
    // save.
    openBelow(Form13->AdvMetroButton15, RemisePopup);
    openBelow(Form14->bttnAddPrestation, AjoutDePrestationPopup);
    openBelow(Form14->AdvMetroButton2, RemisePopup);
    openBelow(Form14->bttnPropNewEmpl, EmployeurPopup);
}

void TForm24::showNewDiscount(int id) {
    QString unit;
    // typeRemiseDepuisId fills unit through its reference argument.
    typeRemiseDepuisId(id, unit);
    // The label is the amount to two decimals, a space and the unit. The new discount is selected
    // by that label, so each combo finds it only if rempliComboRemise labels its entries the same
    // way.
    const QString text = formatTwoDecimals(montantRemiseDepuisId(id)) + QLatin1Char(' ') + unit;
    rempliComboRemise(Form13->cbProposRemises);
    selectComboLabel(Form13->cbProposRemises, text);
    Form13->cbProposRemisesChange();
    rempliComboRemise(Form14->cbProposRemises);
    selectComboLabel(Form14->cbProposRemises, text);
    Form14->cbProposRemisesChange();
}

void TForm24::showNewEmployerInProposal(int id) {
    rempliComboEmployeur(Form14->cbProposEmployeurs);
    // The employer is selected by id, not by label.
    selectComboId(Form14->cbProposEmployeurs, id);
    Form14->cbProposEmployeursChange();
}
