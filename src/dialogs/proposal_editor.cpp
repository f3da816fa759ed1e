/*
 * Builds the proposal editor's widgets and layout and connects each control to its handler,
 * wrapped by guarded. Changes to the charges, the charges mode, the discount switch or the
 * discount choice end in calculeTotalProposition, then appliqueRemiseProposition. In that order,
 * the discounted total is computed from a fresh plain total. Combo choices are written to the
 * PROPOSITIONS section of the preferences file under fixed keys, which selectRemembered reads back
 * on show. Every close goes through done, and done hides two buttons of the main window.
 */
#include "dialogs/proposal_editor.h"

#include "dialogs/services_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/proposal_totals.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_input_hooks.h"
#include "platform/wheel_guard.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "pages/ui_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

TForm14* Form14 = nullptr;

namespace {

// Shows hours, minutes and seconds, the same HH:mm:ss form that bttnAddClick writes and
// loadProposal parses.
QTimeEdit* newTimePicker(QWidget* owner, const char* name) {
    auto* picker = new QTimeEdit(owner);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return picker;
}

// Writes a combo index under key in the PROPOSITIONS section; selectRemembered reads the same keys
// when the window is shown.
void remember(const char* key, int index) {
    Form1->fichierPreferences->writeInteger(QStringLiteral("PROPOSITIONS"), QString::fromLatin1(key), index);
}

} // namespace

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Proposition"));
    createControls();
    connectHandlers();
    installWheelGuard(this);
}

void TForm14::createControls() {
    editProposLibelle = newLineEdit(this, "editProposLibelle", QStringLiteral("Libellé de la proposition"));
    dtpProposDateRedaction = newDatePicker(this, "dtpProposDateRedaction");
    cbProposDelais = newComboBox(this, "cbProposDelais");
    editProposCommune = newLineEdit(this, "editProposCommune", QStringLiteral("Commune"));
    cbProposEmployeurs = newComboBox(this, "cbProposEmployeurs");
    bttnPropNewEmpl =
        newButton(this, "bttnPropNewEmpl", QStringLiteral("+"), QStringLiteral("Ajouter un Employeur"));
    cbProposQualite = newComboBox(this, "cbProposQualite");
    cbProposHeure = newCheckBox(this, "cbProposHeure", QStringLiteral("Heure de passage :"));
    dtpProposHeure = newTimePicker(this, "dtpProposHeure");
    cbProposDuree = newCheckBox(this, "cbProposDuree", QStringLiteral("Durée totale de la prestation :"));
    dtpProposDuree = newTimePicker(this, "dtpProposDuree");
    cbProposCharges =
        newComboBox(this, "cbProposCharges", {QStringLiteral("Incluses"), QStringLiteral("Non incluses")});
    meProposCharges = newMoneyEdit(this, "meProposCharges");
    cbProposRemise = newCheckBox(this, "cbProposRemise", QStringLiteral("Remise :"));
    cbProposRemises = newComboBox(this, "cbProposRemises");
    lblProposRemise = newLabel(this, "lblProposRemise", QString());
    AdvMetroButton2 =
        newButton(this, "AdvMetroButton2", QStringLiteral("+"), QStringLiteral("Ajouter une Remise"));
    meProposTotal = newMoneyEdit(this, "meProposTotal");
    // Both totals are computed, not typed: calculeTotalProposition, appliqueRemiseProposition,
    // resetFields and loadProposal set their text.
    meProposTotal->setReadOnly(true);
    meProposTotalRemise = newMoneyEdit(this, "meProposTotalRemise");
    meProposTotalRemise->setReadOnly(true);

    // Seven columns, the ones prepareGrid titles; prepareGrid also resets the rows on every show.
    grillePropos = newGrid(this, "grillePropos", 7, 2);
    grillePropos->setMultiRowSelection(true);
    // Sorting would move the bottom empty row that the line popup writes into.
    grillePropos->setSortOnHeaderClick(false);
    // Column 4 is the formatted amount and column 6 the persons count, both right-aligned as
    // numbers.
    grillePropos->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    grillePropos->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    bttnAddPrestation = newButton(this, "bttnAddPrestation", QStringLiteral("Ajouter"),
                                  QStringLiteral("Ajouter une Prestation à la Proposition"));
    bttnDelPrestation = newButton(this, "bttnDelPrestation", QStringLiteral("Supprimer"),
                                  QStringLiteral("Supprimer la Prestation sélectionnée"));
    AdvMetroButton1 = newButton(this, "AdvMetroButton1", QStringLiteral("Prestations"),
                                QStringLiteral("Gérer les Prestations"));
    bttnAdd = newButton(this, "bttnAdd", QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer"));

    auto* header = new QFormLayout;
    header->addRow(editProposLibelle);
    header->addRow(QStringLiteral("Date de la proposition :"), dtpProposDateRedaction);
    header->addRow(QStringLiteral("Durée de validité :"), cbProposDelais);
    header->addRow(QStringLiteral("Employeur :"), newControlRow(this, {cbProposEmployeurs, bttnPropNewEmpl}));
    header->addRow(QStringLiteral("Qualité :"), cbProposQualite);
    header->addRow(QStringLiteral("Lieu :"), editProposCommune);
    header->addRow(cbProposHeure, dtpProposHeure);
    header->addRow(cbProposDuree, dtpProposDuree);
    header->addRow(QStringLiteral("Charges :"), newControlRow(this, {cbProposCharges, meProposCharges}));
    header->addRow(cbProposRemise, newControlRow(this, {cbProposRemises, AdvMetroButton2, lblProposRemise}));
    header->addRow(QStringLiteral("Montant :"), meProposTotal);
    header->addRow(QStringLiteral("Montant remisé :"), meProposTotalRemise);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(newControlRow(this, {bttnAddPrestation, bttnDelPrestation, AdvMetroButton1}));
    layout->addWidget(grillePropos, 1);
    layout->addWidget(newControlRow(this, {bttnAdd}));
    setSizeGripEnabled(false);
}

void TForm14::connectHandlers() {
    // The sender is also the connection's context object, so Qt drops each connection when its
    // control is destroyed.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    on(bttnAdd, &QPushButton::clicked, [this] { bttnAddClick(); });
    on(bttnDelPrestation, &QPushButton::clicked, [this] { bttnDelPrestationClick(); });
    on(AdvMetroButton1, &QPushButton::clicked, [this] { AdvMetroButton1Click(); });
    // activated fires only on a user choice, not on setCurrentIndex, so restoring remembered
    // indexes or loading a proposal does not run these handlers.
    on(cbProposEmployeurs, &QComboBox::activated, [this] { cbProposEmployeursChange(); });
    on(cbProposDelais, &QComboBox::activated, [this] { cbProposDelaisChange(); });
    on(cbProposCharges, &QComboBox::activated, [this] { cbProposChargesChange(); });
    // textEdited, not textChanged: the setText calls in resetFields and loadProposal do not
    // recompute through this handler.
    on(meProposCharges, &QLineEdit::textEdited, [this] { meProposChargesChange(); });
    on(cbProposRemise, &QCheckBox::clicked, [this] { cbProposRemiseClick(); });
    on(cbProposRemises, &QComboBox::activated, [this] { cbProposRemisesChange(); });
    // The delete button appears only while the user has rows selected; FormShow hides it again on
    // each show.
    on(grillePropos, &Grid::selectionChangedByUser,
       [this] { bttnDelPrestation->setVisible(!grillePropos->selectedRows().isEmpty()); });
    // The Delete key in the grid does the same as the delete button, with the same row checks.
    onKeyPress(grillePropos->view(), [this](int key) {
        if (key == Qt::Key_Delete) bttnDelPrestationClick();
    });
}

void TForm14::showEvent(QShowEvent* event) {
    // FormShow fills the fields before the base class handles the show.
    runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TForm14::done(int result) {
    // FormClose runs before the base done closes the dialog, whether the proposal was saved or
    // not.
    runGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TForm14::FormClose() {
    Form1->bttnPropositionsDel->hide();
    Form1->bttnProposEdit->hide();
}

double TForm14::montantDe(const QLineEdit* edit) {
    // Text that parseMoney rejects counts as 0 instead of stopping the total.
    return parseMoney(edit->text()).value_or(0);
}

void TForm14::calculeTotalProposition() {
    QStringList amounts;
    // Starts at row 1 to skip the titles and reads column 5, the plain-number copy of each amount,
    // not the formatted column 4.
    for (int r = 1; r < grillePropos->rowCount(); ++r)
        amounts << grillePropos->cell(5, r);
    meProposTotal->setText(formatTwoDecimals(
        totalProposition(amounts, cbProposCharges->currentIndex() == 1, montantDe(meProposCharges))));
}

void TForm14::appliqueRemiseProposition() {
    const std::optional<double> discounted =
        totalRemise(montantDe(meProposTotal), cbProposRemise->isChecked(), cbProposRemises->currentText());
    // When totalRemise gives no value, the discounted field keeps its previous text.
    if (discounted) meProposTotalRemise->setText(formatTwoDecimals(*discounted));
}

void TForm14::bttnDelPrestationClick() {
    const int r = grillePropos->currentRow();
    // Refuses row 0 (titles), the bottom empty row (rowCount - 1) and any row without an amount;
    // for example, with 4 rows only rows 1 and 2 can be removed.
    if (r < 1 || r >= grillePropos->rowCount() - 1 || grillePropos->cell(4, r).isEmpty()) return;
    supprimeLigneGrille(r, grillePropos);
    // Both totals are recomputed in order, because the discounted total is derived from the plain
    // one.
    calculeTotalProposition();
    appliqueRemiseProposition();
}

void TForm14::AdvMetroButton1Click() {
    // exec is modal: the editor waits until the services window closes.
    Form12->exec();
}

void TForm14::cbProposEmployeursChange() {
    // Without a work file the list is empty: the remembered customer stays.
    if (!workFileIsOpen()) return;
    // The index is remembered before the lookup, so it is kept even if the query finds no customer
    // row.
    remember("Employeur", cbProposEmployeurs->currentIndex());
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT e_commune, e_qualite_id FROM employeurs WHERE e_id = ?;"));
    query.bind(1, comboId(cbProposEmployeurs));
    // No matching row leaves the town and legal form as they were.
    if (!query.next()) return;
    editProposCommune->setText(query.text(0));
    QString kind;
    // libelleQualiteDepuisId fills kind through its reference argument; the label is then selected
    // in the legal-form combo.
    libelleQualiteDepuisId(query.integer(1), kind);
    selectComboLabel(cbProposQualite, kind);
}

void TForm14::cbProposDelaisChange() {
    remember("Delai", cbProposDelais->currentIndex());
}

void TForm14::cbProposChargesChange() {
    remember("Charges", cbProposCharges->currentIndex());
    // The new charges mode changes the plain total, so the discounted one follows it.
    calculeTotalProposition();
    appliqueRemiseProposition();
}

void TForm14::meProposChargesChange() {
    calculeTotalProposition();
    appliqueRemiseProposition();
}

void TForm14::cbProposRemiseClick() {
    appliqueRemiseProposition();
}

void TForm14::cbProposRemisesChange() {
    // Without a work file, the note, the discounted total and the remembered discount are all left
    // as they are.
    if (!workFileIsOpen()) return;
    // FormShow also calls this handler last, so the note and discounted total match the reset or
    // loaded proposal.
    lblProposRemise->setText(noteRemise(idRemiseDepuisTexte(cbProposRemises->currentText())));
    appliqueRemiseProposition();
    remember("Remise", cbProposRemises->currentIndex());
}
