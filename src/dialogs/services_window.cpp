/*
 * Runs the services window, which has a combo of groups and a combo of the chosen group's
 * services. Read-only fields show the chosen service's amount, note and per-person flag, and
 * buttons delete a group or a service. Choices cascade: filling the groups selects the first
 * group, which refills its services and selects the first service, which fills the fields. The
 * change handlers are connected to QComboBox::activated, which Qt emits only on a user's choice,
 * so each programmatic refill here calls the next handler itself. A group is deleted only when its
 * services combo is empty; a service only when no proposal line uses it.
 */
#include "dialogs/services_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "platform/french_format.h"
#include "platform/handler_guard.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TForm12* Form12 = nullptr;

namespace {

// Every failed delete shows the fixed text followed by the database's last error.
void deleteFailed() {
    interaction().error(QStringLiteral("La suppression n'a pas pu être faite : ") + Form1->DB.lastError());
}

} // namespace

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Gestion des prestations"));

    auto* box = newGroupBox(this, "GroupBox1", QStringLiteral("Prestations existantes"));
    cbProposPrestationsPourTypes = newComboBox(box, "cbProposPrestationsPourTypes");
    bttnPrestationAdd =
        newButton(box, "bttnPrestationAdd", QStringLiteral("+"), QStringLiteral("Ajouter un Groupe"));
    bttnPrestationDel = newButton(box, "bttnPrestationDel", QStringLiteral("-"), QStringLiteral("Supprimer"));
    cbProposPrestationsTypes = newComboBox(box, "cbProposPrestationsTypes");
    bttnTypeNew = newButton(box, "bttnTypeNew", QStringLiteral("+"),
                            QStringLiteral("Ajouter une Prestation dans le Groupe sélectionné"));
    bttnTypeDel = newButton(box, "bttnTypeDel", QStringLiteral("-"), QStringLiteral("Supprimer"));
    meProposTypeMontant = newMoneyEdit(box, "meProposTypeMontant");
    // The amount, note and per-person fields are disabled, so they only display what
    // cbProposPrestationsTypesChange writes into them.
    meProposTypeMontant->setEnabled(false);
    memoProposTypeNote = newMemo(box, "memoProposTypeNote");
    memoProposTypeNote->setEnabled(false);
    cbProposTypeParPersonne = newCheckBox(box, "cbProposTypeParPersonne", QStringLiteral("par personne"));
    cbProposTypeParPersonne->setEnabled(false);

    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Groupe :"),
                 newControlRow(box, {cbProposPrestationsPourTypes, bttnPrestationAdd, bttnPrestationDel}));
    form->addRow(QStringLiteral("Prestation :"),
                 newControlRow(box, {cbProposPrestationsTypes, bttnTypeNew, bttnTypeDel}));
    form->addRow(QStringLiteral("Montant :"),
                 newControlRow(box, {meProposTypeMontant, cbProposTypeParPersonne}));
    form->addRow(memoProposTypeNote);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    installWheelGuard(this);

    // Each connection uses its sender as context, so it ends with that widget, and each handler is
    // wrapped in guarded.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    on(cbProposPrestationsPourTypes, &QComboBox::activated, [this] { cbProposPrestationsPourTypesChange(); });
    on(cbProposPrestationsTypes, &QComboBox::activated, [this] { cbProposPrestationsTypesChange(); });
    on(bttnPrestationDel, &QPushButton::clicked, [this] { bttnPrestationDelClick(); });
    on(bttnTypeDel, &QPushButton::clicked, [this] { bttnTypeDelClick(); });
}

void TForm12::showEvent(QShowEvent* event) {
    // FormShow runs before QDialog's own show handling, so the combos are filled before the window
    // appears.
    runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TForm12::FormShow() {
    // Without a work file, the combos keep whatever they held before.
    if (!workFileIsOpen()) return;
    rempliComboPrestation(cbProposPrestationsPourTypes);
    selectFirstComboItem(cbProposPrestationsPourTypes);
    cbProposPrestationsPourTypesChange();
}

void TForm12::cbProposPrestationsPourTypesChange() {
    // The services are looked up by the group's label text.
    rempliComboPrestationType(cbProposPrestationsTypes, cbProposPrestationsPourTypes->currentText());
    selectFirstComboItem(cbProposPrestationsTypes);
    cbProposPrestationsTypesChange();
}

void TForm12::cbProposPrestationsTypesChange() {
    const ServiceFigures service = litPrestationType(cbProposPrestationsTypes->currentText());
    // An unknown service leaves the amount blank, and a found price goes through
    // formatTwoDecimals. The note and the flag are set from the lookup in both cases.
    meProposTypeMontant->setText(service.found ? formatTwoDecimals(service.price) : QString());
    memoProposTypeNote->setPlainText(service.note);
    cbProposTypeParPersonne->setChecked(service.perPerson);
}

void TForm12::bttnPrestationDelClick() {
    if (!workFileIsOpen() || cbProposPrestationsPourTypes->currentIndex() < 0) return;
    // The services combo is filled for the chosen group, so any current text means the group still
    // holds services, and the group is kept.
    if (!cbProposPrestationsTypes->currentText().isEmpty()) {
        interaction().showMessage(MessageIcon::None, {},
                                  QStringLiteral("Supprimer d'abord les Types de la Prestation."));
        return;
    }
    SqlStatement drop(Form1->DB, QStringLiteral("DELETE FROM prestations WHERE p_id = ?;"));
    // The group id comes from its label. A failed write leaves both combos as they were.
    if (!drop.bind(1, idPrestationDepuisLibelle(cbProposPrestationsPourTypes->currentText())).execute()) {
        deleteFailed();
        return;
    }
    rempliComboPrestation(cbProposPrestationsPourTypes);
    selectFirstComboItem(cbProposPrestationsPourTypes);
    cbProposPrestationsPourTypesChange();
}

void TForm12::bttnTypeDelClick() {
    if (!workFileIsOpen() || cbProposPrestationsTypes->currentIndex() < 0) return;
    const int id = idPrestationTypeDepuisLibelle(cbProposPrestationsTypes->currentText());
    if (compteLignesPropositionDuType(id) > 0) {
        interaction().information(
            QStringLiteral("Cette prestation ne peut pas être supprimée car des propositions "
                           "l'utilisent."));
        return;
    }
    // The group's position is remembered because refilling the groups combo resets the choice.
    const int group = cbProposPrestationsPourTypes->currentIndex();
    SqlStatement drop(Form1->DB, QStringLiteral("DELETE FROM prestationstypes WHERE pt_id = ?;"));
    if (!drop.bind(1, id).execute()) {
        deleteFailed();
        return;
    }
    rempliComboPrestation(cbProposPrestationsPourTypes);
    {
        const QSignalBlocker blocker(cbProposPrestationsPourTypes);
        // Signals are blocked while the index is restored. When the list got shorter, the first
        // group is chosen: index 3 with 3 groups left falls back to 0.
        cbProposPrestationsPourTypes->setCurrentIndex(group < cbProposPrestationsPourTypes->count() ? group
                                                                                                    : 0);
    }
    // Called directly, because setCurrentIndex does not emit activated, to list the services of
    // the restored group.
    cbProposPrestationsPourTypesChange();
}
