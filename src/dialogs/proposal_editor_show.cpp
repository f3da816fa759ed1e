/*
 * Prepares the proposal editor at each show, loads a stored proposal into it and saves it.
 * FormShow fills the reference combos only when a work file is open and restores the remembered
 * choices. It then resets every field and, for an existing proposal, calls loadProposal for the
 * Manager list's current row. It ends with cbProposRemisesChange to sync the discount note and
 * total. bttnAddClick checks the fields, turns grid rows into lines and hands them to saveProposal
 * with propositionChargeeId. It then refreshes the proposals grid and the event popup's combo.
 */
#include "dialogs/proposal_editor.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/proposal_grids.h"
#include "pages/reference_combo_fills.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimeEdit>

namespace {

// The same section that remember writes into.
const QString section = QStringLiteral("PROPOSITIONS");

// Selects the remembered index of the combo, or its first item.
void selectRemembered(QComboBox* combo, const char* key) {
    // No change signal leaves the combo while the index is restored.
    const QSignalBlocker blocker(combo);
    const int index = Form1->fichierPreferences->readInteger(section, QString::fromLatin1(key), 0);
    // An out-of-range index, for example 5 remembered for a list of 3 items, falls back to 0; an
    // empty list gets -1, no selection.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : (combo->count() > 0 ? 0 : -1));
}

QString plainCell(const Grid& grid, int col, int row) {
    // Cells hold HTML markup, so only their plain text is parsed or looked up.
    return parseCellHtml(grid.cell(col, row)).plainText;
}

} // namespace

void TForm14::prepareGrid() {
    Grid& grid = *grillePropos;
    grid.view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    grid.clearCells();
    // Row 0 for the titles and row 1 as the empty bottom row that new lines go into.
    grid.setRowCount(2);
    // Column 5 has width 0: it holds the plain amount that calculeTotalProposition reads.
    grid.setColumnWidths({100, 150, 150, 250, 100, 0, 100});
    const QString titles[] = {QStringLiteral("Date"),     QStringLiteral("Prestation"),
                              QStringLiteral("Type"),     QStringLiteral("Détails"),
                              QStringLiteral("Montant"),  QString(),
                              QStringLiteral("Personnes")};
    for (int col = 0; col < 7; ++col)
        grid.setCell(col, 0, titles[col]);
}

void TForm14::resetFields() {
    // Clears every line, so a proposal is always loaded into a fresh two-row grid.
    prepareGrid();
    cbProposRemise->setChecked(false);
    meProposTotal->setText(formatTwoDecimals(0));
    meProposTotalRemise->setText(formatTwoDecimals(0));
    editProposLibelle->clear();
    dtpProposDateRedaction->setDate(currentDate());
    {
        const QSignalBlocker blocker(cbProposRemises);
        // Blocked so the reset to the first discount does not fire a handler; FormShow's last call
        // updates the note.
        cbProposRemises->setCurrentIndex(cbProposRemises->count() > 0 ? 0 : -1);
    }
    editProposCommune->clear();
    // Defaults for a new proposal; loadProposal overwrites both with the stored times.
    dtpProposHeure->setTime(QTime(20, 0, 0));
    dtpProposDuree->setTime(QTime(4, 0, 0));
    meProposCharges->setText(QStringLiteral("0"));
    // Called directly because no signal runs it here: it refills the town and legal form from the
    // selected customer after the clear above.
    cbProposEmployeursChange();
    cbProposHeure->setChecked(true);
    cbProposDuree->setChecked(true);
}

void TForm14::FormShow() {
    bttnDelPrestation->hide();
    dtpProposDateRedaction->setDate(currentDate());
    const bool open = workFileIsOpen();
    if (open) {
        rempliComboEmployeur(cbProposEmployeurs);
        rempliComboQualite(cbProposQualite);
        selectRemembered(cbProposEmployeurs, "Employeur");
        rempliComboRemise(cbProposRemises);
        selectRemembered(cbProposRemises, "Remise");
        rempliComboDelai(cbProposDelais);
        selectRemembered(cbProposDelais, "Delai");
    }
    // The charges combo has fixed items, so its remembered index is restored even without a work
    // file.
    selectRemembered(cbProposCharges, "Charges");
    lblProposRemise->setVisible(open);
    resetFields();
    // Reset before any load, so a skipped or failed load is saved as a new proposal.
    propositionChargeeId = 0;
    if (nouvelleProposition == 0 && open) loadProposal();
    cbProposRemisesChange();
}

void TForm14::loadProposal() {
    const Grid& list = *Form1->grilleProposExistantesNew;
    // A proposal that litProposition cannot read leaves the window in its reset state.
    const std::optional<StoredProposal> stored = litProposition(proposalIdOfListRow(list, list.currentRow()));
    if (!stored) return;
    propositionChargeeId = stored->id;
    editProposLibelle->setText(stored->title);
    selectComboId(cbProposEmployeurs, stored->employerId);
    Grid& grid = *grillePropos;
    for (const StoredProposalLine& line : stored->lines) {
        // Each line fills the empty bottom row r, then the grid grows by one so an empty row stays
        // last: 2 rows before the first line, 3 after it.
        const int r = grid.rowCount() - 1;
        // Text cells are escaped because cells hold HTML; column 4 gets the money format and
        // column 5 the plain two-decimal number that the total reads.
        const QString cells[] = {escapeCellText(storedDateDisplayText(line.storedDate)),
                                 escapeCellText(line.group),
                                 escapeCellText(line.service),
                                 escapeCellText(line.note),
                                 formatMoney(line.amount),
                                 formatTwoDecimals(line.amount),
                                 QString::number(line.persons)};
        for (int col = 0; col < 7; ++col)
            grid.setCell(col, r, cells[col]);
        grid.setRowCount(r + 2);
    }
    // Discount id 1 stands for no discount, so any other id ticks the box; bttnAddClick saves 1
    // when the box is unticked.
    cbProposRemise->setChecked(stored->discountId != 1);
    // The label is rebuilt as the two-decimal amount, a space, then the euro symbol for kind 1 or
    // % for any other kind, and matched against the combo's items.
    if (stored->discountId != 1 && stored->discountKind >= 0)
        selectComboLabel(cbProposRemises,
                         formatTwoDecimals(stored->discountAmount) + QLatin1Char(' ') +
                             (stored->discountKind == 1 ? symboleEuro : QStringLiteral("%")));
    // For example, delayNumber 3 with delayKind 1 selects "3 mois"; any other kind reads as jours.
    if (stored->hasDelay)
        selectComboLabel(cbProposDelais,
                         QString::number(stored->delayNumber) + QLatin1Char(' ') +
                             (stored->delayKind == 1 ? QStringLiteral("mois") : QStringLiteral("jours")));
    const QDate date = dateSqlVersDate(stored->storedDate);
    // A stored date that cannot be read leaves today's date in place.
    if (date.isValid()) dtpProposDateRedaction->setDate(date);
    editProposCommune->setText(stored->place);
    dtpProposHeure->setTime(QTime::fromString(stored->time, QStringLiteral("HH:mm:ss")));
    dtpProposDuree->setTime(QTime::fromString(stored->duration, QStringLiteral("HH:mm:ss")));
    meProposCharges->setText(formatTwoDecimals(stored->charges));
    {
        const QSignalBlocker blocker(cbProposCharges);
        // chargesFlag 1 maps to index 0, Incluses; bttnAddClick writes the reverse mapping.
        cbProposCharges->setCurrentIndex(stored->chargesFlag == 1 ? 0 : 1);
    }
    QString kind;
    libelleQualiteDepuisId(stored->qualityId, kind);
    selectComboLabel(cbProposQualite, kind);
    cbProposHeure->setChecked(stored->timeShown);
    cbProposDuree->setChecked(stored->durationShown);
    // Only the plain total is computed here; FormShow's closing call to cbProposRemisesChange
    // computes the discounted one.
    calculeTotalProposition();
}

void TForm14::bttnAddClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QString title = editProposLibelle->text().trimmed();
    const Grid& grid = *grillePropos;
    // rowCount - 2 is the number of lines without the title and empty rows; a fresh two-row grid
    // gives 0 and is refused.
    if (title.isEmpty() || grid.rowCount() - 2 < 1) {
        interaction().information(
            QStringLiteral("Un libellé ainsi qu'au moins un élément sont nécessaires."));
        return;
    }
    ProposalHeader header;
    header.title = title;
    header.employerId = comboId(cbProposEmployeurs);
    // An id of 0 is taken as no customer chosen, and nothing is saved.
    if (header.employerId == 0) {
        interaction().information(QStringLiteral("Choisissez l'employeur à qui la proposition est faite."));
        return;
    }
    header.date = dtpProposDateRedaction->date();
    header.place = editProposCommune->text();
    header.time = dtpProposHeure->time().toString(QStringLiteral("HH:mm:ss"));
    header.duration = dtpProposDuree->time().toString(QStringLiteral("HH:mm:ss"));
    // Charges are parsed strictly here, unlike montantDe, which counts unreadable text as 0.
    const std::optional<double> charges = parseMoney(meProposCharges->text());
    if (!charges) {
        interaction().information(QStringLiteral("Le montant des charges « %1 » n'est pas un nombre.")
                                      .arg(meProposCharges->text()));
        return;
    }
    header.charges = *charges;
    // Index 0, Incluses, is stored as 1, the value loadProposal maps back to index 0.
    header.chargesFlag = cbProposCharges->currentIndex() == 0 ? 1 : 0;
    header.qualityId = idQualiteDepuisLibelle(cbProposQualite->currentText());
    header.timeShown = cbProposHeure->isChecked();
    header.durationShown = cbProposDuree->isChecked();

    // An unticked discount box saves id 1, no discount, whatever the combo shows.
    const int discountId =
        cbProposRemise->isChecked() ? idRemiseDepuisTexte(cbProposRemises->currentText()) : 1;
    const QString delay = cbProposDelais->currentText();
    // The delay label is split at spaces into number and unit; for example, "3 mois" gives 3 and
    // "mois".
    const int delayId = idDelaiDepuisNombreEtUnite(extraitChamp(QStringLiteral(" "), delay, 0).toInt(),
                                                   extraitChamp(QStringLiteral(" "), delay, 1));
    std::vector<ProposalLine> lines;
    // Rows 1 to rowCount - 2, skipping the title row and the empty bottom row.
    for (int r = 1; r < grid.rowCount() - 1; ++r) {
        ProposalLine line;
        line.serviceId = idPrestationTypeDepuisLibelle(plainCell(grid, 2, r));
        // A line date that cannot be parsed takes the proposal's date.
        line.date = parseDate(plainCell(grid, 0, r)).value_or(header.date);
        line.persons = grid.cell(6, r).toInt();
        lines.push_back(line);
    }
    // A discount text with no id (0) is saved as 1, no discount; propositionChargeeId names the
    // loaded proposal to replace, 0 for a new one.
    switch (saveProposal(header, lines, discountId == 0 ? 1 : discountId, delayId, propositionChargeeId)) {
    case ProposalSaveResult::TitleTaken:
        interaction().information(
            QStringLiteral("Une autre proposition porte déjà le titre « %1 ». Choisissez-en un autre.")
                .arg(title));
        return;
    case ProposalSaveResult::LinkedToEvent:
        interaction().information(msgPropositionLieeEvenement);
        return;
    case ProposalSaveResult::Failed:
        interaction().error(
            QStringLiteral("La proposition n'a pas pu être enregistrée ; celle qui existait reste "
                           "telle quelle.\r\r") +
            Form1->DB.lastError());
        return;
    case ProposalSaveResult::Saved:
        break;
    }
    // Lists are refreshed only after a successful save; each failure case above returns with the
    // window still open.
    rempliGrillePropositions();
    // The event popup offers the proposal under its title.
    rempliComboProposition(Form24->evenementPropositions);
    // accept ends in done, so FormClose runs here too.
    accept();
}
