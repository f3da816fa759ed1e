/*
 * Prints the quote, the engagement contract or the invoice of the proposal selected in the main
 * window's proposals list. Each run loads that proposal into the proposal editor without showing
 * it and reads the editor's widgets into a ProposalDocument. From it and the person and customer
 * records it builds rows, components and variables, hands them to Form1->frxReport1, prepares the
 * report and shows its preview. The template must already be loaded, which
 * imprimePropositionDepuisMenu does first, and Form1->typeExport names the document in hand. For
 * the invoice, the user agrees to the number, the number is recorded, and the proposal is marked
 * invoiced before the preview.
 */
#include "pages/proposal_documents.h"

#include "dialogs/preferences_window.h"
#include "dialogs/proposal_editor.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/proposal_document_contents.h"
#include "pages/proposal_grids.h"
#include "pages/reference_combo_fills.h"
#include "pages/report_frame.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/report_engine.h"
#include "platform/user_interaction.h"
#include "store/proposal_records.h"
#include "store/system_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

const QString noProposal = QStringLiteral("Aucune proposition n'est sélectionnée...");

// What the documents take from the preferences.
struct DocumentPreferences {
    bool background = false;
    QString backgroundPath;
    QString invoicePrefix;
};

// The preferences window holds them, loaded from the settings at start and kept as they change.
DocumentPreferences preferencesDocuments() {
    const TForm19& preferences = *Form19;
    return {preferences.cbPrefsImageFond->isChecked(), preferences.editPrefsImageFond->text(),
            preferences.cbPrefsFacturesPrefixe->currentText()};
}

// The list's current row: the proposal the editor loads and the document prints, whatever else the
// selection holds.
int selectedProposalRow() {
    return Form1->grilleProposExistantesNew->currentRow();
}

int selectedProposalId() {
    // The id comes from the list's current row; proposalListed treats an id of 0 as no proposal
    // selected.
    return proposalIdOfListRow(*Form1->grilleProposExistantesNew, selectedProposalRow());
}

// The editor loads the selected proposal as its show does, without being shown.
void loadSelectedProposal() {
    // nouvelleProposition is set to 0 before FormShow, which fills the editor widgets that
    // editorProposal reads, so each print path calls this before reading the proposal.
    Form14->nouvelleProposition = 0;
    Form14->FormShow();
}

ProposalDocument editorProposal() {
    const TForm14& editor = *Form14;
    ProposalDocument proposal;
    proposal.title = editor.editProposLibelle->text();
    proposal.customer = editor.cbProposEmployeurs->currentText();
    proposal.customerId = comboId(editor.cbProposEmployeurs);
    proposal.written = editor.dtpProposDateRedaction->date();
    proposal.delayText = editor.cbProposDelais->currentText();
    proposal.total = TForm14::montantDe(editor.meProposTotal);
    proposal.charges = TForm14::montantDe(editor.meProposCharges);
    proposal.discountedTotal = TForm14::montantDe(editor.meProposTotalRemise);
    // Optional fields are set only while their boxes are ticked; an unticked discount, time or
    // duration stays empty, and the documents print their fallback or hide the line.
    if (editor.cbProposRemise->isChecked()) proposal.discount = editor.cbProposRemises->currentText();
    proposal.place = editor.editProposCommune->text();
    if (editor.cbProposHeure->isChecked()) proposal.time = editor.dtpProposHeure->time();
    if (editor.cbProposDuree->isChecked()) proposal.duration = editor.dtpProposDuree->time();
    // The whole grid is taken, header and trailing empty row included; proposalDocumentRows and
    // invoiceDocumentRows trim it as each document needs.
    proposal.lines = gridTable(*editor.grillePropos);
    proposal.travelCosts = fraisDeplacementsProposition();
    return proposal;
}

// The background picture under each page of the document; one that cannot be
// read is told and the document printed without it.
void layBackground(const QStringList& pages) {
    const DocumentPreferences preferences = preferencesDocuments();
    // With the preference off or no path set there is no picture and no warning.
    if (!preferences.background || preferences.backgroundPath.isEmpty()) return;
    const QImage picture(preferences.backgroundPath);
    if (picture.isNull()) {
        interaction().warning(QStringLiteral("L'image de fond « %1 » n'a pas pu être lue : le document est "
                                             "imprimé sans elle.")
                                  .arg(QDir::toNativeSeparators(preferences.backgroundPath)));
        return;
    }
    // The same picture overlays each named template page: two for the contract, one for the quote
    // and one for the invoice.
    for (const QString& page : pages)
        Form1->frxReport1->setPageOverlay(page, picture);
}

void setVariables(const QList<ReportVariable>& variables) {
    for (const ReportVariable& variable : variables)
        Form1->frxReport1->setVariable(variable.name, variable.expression);
}

void showDocument(const QString& fileName, const DocumentTitle& document) {
    setPreviewPdf(fileName, document);
    Form1->frxReport1->showPreparedReport(Form1->frxPDFExport);
    // Master is emptied once the preview has been shown; each print fills it again before
    // preparing.
    Form1->Master.clear();
}

// Status 3 in the work file and in the list's row.
void markInvoiced(int row, int id) {
    // When the work file does not take the status, the list row and the status combo are left as
    // they were.
    if (!marquePropositionFacturee(id)) {
        interaction().error(QStringLiteral("Le statut « Facturée » n'a pas pu être enregistré : ") +
                            Form1->DB.lastError());
        return;
    }
    Grid& grid = *Form1->grilleProposExistantesNew;
    grid.setCell(0, row, pictureCell(proposalStatusPicture(3)));
    grid.setCell(proposalsListStatusColumn, row, QString::number(3));
    // Signals from the status combo are blocked while it is set, so handlers connected to its
    // change do not run for this update.
    const QSignalBlocker blocker(Form1->cbProposStatuts);
    Form1->cbProposStatuts->setCurrentIndex(proposalItemOfStatus(3));
}

// An invoice number is given for good: a proposal not invoiced yet is invoiced only once the user
// agreed to the number it will keep.
bool invoiceIssueAgreed() {
    // A proposal that already has a recorded number goes on without being asked again.
    if (recordedInvoiceNumber(selectedProposalId())) return true;
    QString question = QStringLiteral("Émettre la facture %1 ? La proposition passera à l'état « Facturée » "
                                      "et ce numéro lui restera attaché.")
                           .arg(nextInvoiceNumber(preferencesDocuments().invoicePrefix));
    if (litPersonneDocument().siret.trimmed().isEmpty())
        question += QStringLiteral("\r\rVotre numéro SIRET n'est pas indiqué dans le profil ; il est "
                                   "obligatoire sur une facture.");
    // choice gives the index of the button pressed: 0 is "Émettre", and any other answer stops the
    // invoice.
    return interaction().choice(question, {QStringLiteral("Émettre"), QStringLiteral("Annuler")}) == 0;
}

// The list holds a proposal and one is selected: a list left with its empty row lists none.
bool proposalListed() {
    // A list with only its empty row has one row, so at least two are needed, and the current
    // row's id must also be non-zero.
    return Form1->grilleProposExistantesNew->rowCount() >= 2 && selectedProposalId() != 0;
}

} // namespace

bool imprimeDocumentProposition() {
    if (!proposalListed()) {
        interaction().information(noProposal);
        return false;
    }
    Report& report = *Form1->frxReport1;
    // Without a loaded template nothing is shown and no message is given here.
    if (!report.isLoaded()) return false;
    // typeExport, set by the menu before the template is loaded, tells the contract from the
    // quote; any other value prints as a quote.
    const bool contract = Form1->typeExport == QLatin1String("contratSimple");
    loadSelectedProposal();
    layBackground(contract ? QStringList{QStringLiteral("Contrat_1"), QStringLiteral("Contrat_2")}
                           : QStringList{QStringLiteral("Proposition")});
    const ProposalDocument proposal = editorProposal();
    const DocumentPerson person = litPersonneDocument();
    const DocumentCustomer customer = litClientDocument(proposal.customerId);
    Form1->Master = proposalDocumentRows(proposal.lines);
    showReportComponents(proposalDocumentComponents(
        contract ? ProposalDocumentKind::Contract : ProposalDocumentKind::Quote, proposal, person, customer));
    setVariables(proposalDocumentVariables(proposal, person, customer));
    if (!report.prepareReport()) return false;
    showDocument(contract ? QStringLiteral("Contrat d'engagement.pdf") : QStringLiteral("Proposition.pdf"),
                 proposalDocumentTitle(contract, proposal.title));
    return true;
}

QString numeroFacture() {
    QString error;
    const auto number = numeroFactureProposition(selectedProposalId(), preferencesDocuments().invoicePrefix,
                                                 currentDate(), &error);
    if (!number) {
        interaction().error(QStringLiteral("Le numéro de facture n'a pas pu être enregistré : ") + error +
                            QStringLiteral("\nLa facture n'a pas été produite."));
        return {};
    }
    return *number;
}

bool imprimeFacture() {
    Report& report = *Form1->frxReport1;
    const int row = selectedProposalRow();
    // row < 1 rules out both no current row and the header row 0. The agreement is asked before
    // anything is loaded, so cancelling leaves the editor and the work file untouched.
    if (!report.isLoaded() || row < 1 || !invoiceIssueAgreed()) return false;
    loadSelectedProposal();
    layBackground({QStringLiteral("Facture")});
    // A refused number returns here after numeroFacture has told the user, with the proposal not
    // marked invoiced.
    const QString number = numeroFacture();
    if (number.isEmpty()) return false;
    const ProposalDocument proposal = editorProposal();
    Form1->Master = invoiceDocumentRows(proposal.lines);
    const DocumentCustomer customer = litClientDocument(proposal.customerId);
    const DocumentPerson person = litPersonneDocument();
    showReportComponents(
        proposalDocumentComponents(ProposalDocumentKind::Invoice, proposal, person, customer));
    setVariables(invoiceDocumentVariables(proposal, person, customer, currentDate(), number));
    if (!report.prepareReport()) return false;
    // Only an invoice ready to show is marked, before the preview as the list
    // expects.
    markInvoiced(row, selectedProposalId());
    showDocument(QStringLiteral("Facture %1.pdf").arg(number), invoiceDocumentTitle(number));
    return true;
}

void imprimePropositionDepuisMenu(int item) {
    Report& report = *Form1->frxReport1;
    switch (item) {
    case 0:
    case 1:
        // The same name chooses the template file and later tells imprimeDocumentProposition which
        // document to build.
        Form1->typeExport = item == 0 ? QStringLiteral("proposition") : QStringLiteral("contratSimple");
        if (!report.loadFromFile(Form1->typeExport + QStringLiteral(".fr3"))) return;
        imprimeDocumentProposition();
        break;
    // The list is checked before the invoice template is loaded, since imprimeFacture relies on
    // its caller for that check.
    case 3:
        if (!proposalListed()) {
            interaction().information(noProposal);
            return;
        }
        Form1->typeExport = QStringLiteral("facture");
        if (!report.loadFromFile(QStringLiteral("facture.fr3"))) return;
        imprimeFacture();
        break;
    // Any other item, 2 included, does nothing here.
    default:
        break;
    }
}
