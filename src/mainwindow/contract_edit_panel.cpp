/*
 * Builds the contract edit panel: a captioned panel of fixed width, hidden at first, that holds
 * four tabbed sheets (general, amounts, details and linked expenses) with a save button beneath
 * them. createContractEditPanel creates the tab widget and passes each sheet builder a fresh sheet
 * from addSheet, so the order of the calls is the order of the tabs. Each builder stores its
 * widgets in ContractsPage members and then arranges them in layouts set on its sheet. Two date
 * pickers and a line edit are also created on the panel body but never laid out and kept hidden,
 * so they only carry values for other methods. Nothing in this file connects signals or fills the
 * combo boxes.
 */
#include "mainwindow/contracts_page.h"

#include "mainwindow/page_controls.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/multi_column_combo.h"
#include "platform/planner_calendar.h"
#include "store/profile_accessors.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

void ContractsPage::createContractEditPanel(QWidget* page) {
    // The panel is 360 pixels wide and starts hidden. A hidden widget takes no room in the page's
    // layout, so the list tabs fill the page until the panel is shown.
    panelContrats = newCaptionPanel(page, "panelContrats", QStringLiteral("Nouveau"));
    panelContrats->setFixedWidth(360);
    panelContrats->hide();
    QWidget* body = panelContrats->body();
    TabsPanelContrats = new QTabWidget(body);
    TabsPanelContrats->setObjectName(QStringLiteral("TabsPanelContrats"));
    // Each sheet is created by addSheet and then filled by its builder, so the tabs appear in the
    // order of these four calls.
    createContractGeneralSheet(addSheet(TabsPanelContrats, nullptr, QStringLiteral("Général")));
    createContractAmountsSheet(addSheet(TabsPanelContrats, nullptr, QStringLiteral("Montants")));
    createContractDetailsSheet(addSheet(TabsPanelContrats, nullptr, QStringLiteral("Détails")));
    createContractExpensesSheet(addSheet(TabsPanelContrats, nullptr, QStringLiteral("Frais liés")));

    // These three widgets belong to the body but never get a layout, and they are hidden straight
    // away. They only hold values; applyContractTemplate, for example, sets the end date from the
    // start date.
    dtpDeclaDebut = newDatePicker(body, "dtpDeclaDebut");
    dtpDeclaFin = newDatePicker(body, "dtpDeclaFin");
    editContratsDatesTravaillees = newLineEdit(body, "editContratsDatesTravaillees");
    // The casts give the initializer list a single element type, QWidget*, because the three
    // pointers have different types.
    for (QWidget* held : {static_cast<QWidget*>(dtpDeclaDebut), static_cast<QWidget*>(dtpDeclaFin),
                          static_cast<QWidget*>(editContratsDatesTravaillees)})
        held->hide();

    bttnContratsValider = newPictureButton(body, "bttnContratsValider", QStyle::SP_DialogSaveButton,
                                           QStringLiteral("Ajouter / Modifier"));

    // The tab widget gets stretch 1 and the button gets 0, so any extra height goes to the tabs
    // and the button stays right-aligned below them.
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(TabsPanelContrats, 1);
    layout->addWidget(bttnContratsValider, 0, Qt::AlignRight);
}

void ContractsPage::createContractGeneralSheet(QWidget* sheet) {
    pcContratsCalendrier = newMonthCalendar(sheet, "pcContratsCalendrier");
    // The day count and its unit word sit on the left of the count row; the stretch pushes the
    // hours edit and its "heures" label to the right.
    lblDeclaJours = newLabel(sheet, "lblDeclaJours", QStringLiteral("1"));
    label2 = newLabel(sheet, "label2", QStringLiteral("jour"));
    editDeclaHeures = newLineEdit(sheet, "editDeclaHeures");
    editDeclaHeures->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This check box doubles as the label of the employer row in the form below, so it is both a
    // caption and a control.
    checkContratsMemoriserEmployeur =
        newCheckBox(sheet, "checkContratsMemoriserEmployeur", QStringLiteral("Employeurs :"));
    cbContratsEmployeur = newComboBox(sheet, "cbContratsEmployeur");
    cbContratsEmployeur->setMaxVisibleItems(15);
    // The button beside the employer list opens the employer popup
    // (buttonContratsAjoutFournisseurClick).
    buttonContratsAjoutFournisseur =
        newPictureButton(sheet, "buttonContratsAjoutFournisseur", QStyle::SP_FileDialogNewFolder, QString());
    cbContratsEmploi = newComboBox(sheet, "cbContratsEmploi");
    cbContratsType = newComboBox(sheet, "cbContratsType");
    cbContratsEffectue = newCheckBox(sheet, "cbContratsEffectue", QStringLiteral("Effectué"));
    cbContratsConge =
        newCheckBox(sheet, "cbContratsConge", QStringLiteral("Congés"),
                    QStringLiteral("Cochez cette option si ce contrat doit être pris en compte pour les "
                                   "prochains Congés Spectacles."));
    cbContratsAemFpRecue =
        newCheckBox(sheet, "cbContratsAemFpRecue", QStringLiteral("AEM ou FP reçue"),
                    QStringLiteral("AEM : Attestation Employeur Mensuelle. FP : Fiche de Paie."));

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(lblDeclaJours);
    countRow->addWidget(label2);
    countRow->addStretch(1);
    countRow->addWidget(editDeclaHeures);
    // This unit label is not kept in a member because nothing reads it later.
    countRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("heures")));
    auto* employerRow = new QHBoxLayout;
    employerRow->addWidget(cbContratsEmployeur, 1);
    employerRow->addWidget(buttonContratsAjoutFournisseur);
    auto* boxesRow = new QHBoxLayout;
    boxesRow->addWidget(cbContratsEffectue);
    boxesRow->addWidget(cbContratsConge);
    boxesRow->addWidget(cbContratsAemFpRecue);

    // The form has no parent at this point; addLayout below puts it inside the sheet's vertical
    // layout, under the calendar and the count row.
    auto* form = new QFormLayout;
    form->addRow(checkContratsMemoriserEmployeur, employerRow);
    form->addRow(QStringLiteral("Emploi :"), cbContratsEmploi);
    form->addRow(QStringLiteral("Type:"), cbContratsType);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(pcContratsCalendrier);
    layout->addLayout(countRow);
    layout->addLayout(form);
    layout->addLayout(boxesRow);
    // The final stretch keeps the rows packed at the top when the sheet is taller than its
    // content.
    layout->addStretch(1);
}

void ContractsPage::createContractAmountsSheet(QWidget* sheet) {
    Label1 = newLabel(sheet, "Label1", QStringLiteral("Salaire brut :"));
    editDeclaBrut = newMoneyEdit(sheet, "editDeclaBrut", 10);
    lblCachetAbattement = newLabel(sheet, "lblCachetAbattement", QStringLiteral("Abattement:"));
    cbContratsAbattement = newComboBox(sheet, "cbContratsAbattement");
    lblContratsPourcentage = newLabel(sheet, "lblContratsPourcentage", QStringLiteral("%"));
    lblApresAbattement = newLabel(sheet, "lblApresAbattement", QStringLiteral("Brut abattu :"));
    // This label starts empty, and nothing in this file writes to it.
    lblBrutApresAbattement = newLabel(sheet, "lblBrutApresAbattement", QString());
    editDeclaNet = newMoneyEdit(sheet, "editDeclaNet", 10);
    editContratNetAPayer = newMoneyEdit(sheet, "editContratNetAPayer", 10);
    // The "Payé en" box and the year list share one row that is added to the form without a label,
    // so that row spans both columns.
    cbContratsPaye = newCheckBox(sheet, "cbContratsPaye", QStringLiteral("Payé en"));
    cbContratsAnneeEncaissement = newComboBox(sheet, "cbContratsAnneeEncaissement");
    editContratPAS = newMoneyEdit(sheet, "editContratPAS", 10);
    // This label starts empty and sits after the withholding rate and its "%" sign.
    lblContratPASMontant = newLabel(sheet, "lblContratPASMontant", QString());

    auto* abatementRow = new QHBoxLayout;
    abatementRow->addWidget(cbContratsAbattement, 1);
    abatementRow->addWidget(lblContratsPourcentage);
    auto* paidRow = new QHBoxLayout;
    paidRow->addWidget(cbContratsPaye);
    paidRow->addWidget(cbContratsAnneeEncaissement, 1);
    auto* withholdingRow = new QHBoxLayout;
    withholdingRow->addWidget(editContratPAS, 1);
    withholdingRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("%")));
    withholdingRow->addWidget(lblContratPASMontant, 1);

    // Unlike the general sheet, this form is set directly on the sheet, so every row of the
    // amounts tab goes through it.
    auto* form = new QFormLayout(sheet);
    form->addRow(Label1, editDeclaBrut);
    form->addRow(lblCachetAbattement, abatementRow);
    form->addRow(lblApresAbattement, lblBrutApresAbattement);
    form->addRow(QStringLiteral("Net imposable:"), editDeclaNet);
    form->addRow(QStringLiteral("Net à payer :"), editContratNetAPayer);
    form->addRow(paidRow);
    form->addRow(QStringLiteral("Prél. Source:"), withholdingRow);
}

void ContractsPage::createContractDetailsSheet(QWidget* sheet) {
    editContratsFonction = newLineEdit(sheet, "editContratsFonction", QStringLiteral("Fonction"));
    editContratsLieu = newLineEdit(sheet, "editContratsLieu", QStringLiteral("Lieu"));
    editContratsNote = newLineEdit(sheet, "editContratsNote", QStringLiteral("Notes"));

    // The three edits are stacked, and the stretch keeps them at the top of the tab.
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(editContratsFonction);
    layout->addWidget(editContratsLieu);
    layout->addWidget(editContratsNote);
    layout->addStretch(1);
}

void ContractsPage::createContractExpensesSheet(QWidget* sheet) {
    // Column 0 of this grid holds each expense's id, column 1 its category and column 2 its
    // amount, as appendLinkedExpense writes them.
    grilleFraisLies = newGrid(sheet, "grilleFraisLies", 3, 1, 0, 0);
    // A width of 0 hides the id column from view; linkedExpenseIds and AdvMetroButton6Click still
    // read the ids from it.
    grilleFraisLies->setColumnWidths({0, 150, 100});
    // The three-column drop-down is built directly rather than through a helper, so its object
    // name is set by hand.
    cbContratsFraisALier = new MultiColumnComboBox(sheet);
    cbContratsFraisALier->setObjectName(QStringLiteral("cbContratsFraisALier"));
    // The closed box names the chosen expense by its date; column 0 holds its hidden id.
    cbContratsFraisALier->setModelColumn(1);
    // The one-line list of the same expenses stays filled for the callers that read it, but only the
    // three-column drop-down is shown.
    ComboBox1 = newComboBox(sheet, "ComboBox1");
    ComboBox1->hide();
    // bttnFraisAdd opens the popup for a new expense (bttnFraisAddClick). AdvMetroButton6 removes
    // the grid's current row (AdvMetroButton6Click).
    bttnFraisAdd = newPictureButton(sheet, "bttnFraisAdd", QStyle::SP_FileDialogNewFolder, QString());
    AdvMetroButton6 = newPictureButton(sheet, "AdvMetroButton6", QStyle::SP_DialogDiscardButton, QString());

    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(cbContratsFraisALier, 1);
    pickRow->addWidget(bttnFraisAdd);
    pickRow->addWidget(AdvMetroButton6);

    // The picker row sits above the grid, and the grid takes all remaining height.
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(pickRow);
    layout->addWidget(grilleFraisLies, 1);
}
