/*
 * Provides the contract editor's open and reset steps and the fill of the expenses drop-down.
 * openContracts shows the panel, sets the mode's buttons and caption, and presets the worked-dates
 * text, the payment years, the done box, the tax rate and the declared hours. resetContracts hides
 * the panel and puts the fields back to their defaults. It resets the job and kind before it reads
 * the job combo to preset the hours. rempliComboFraisALier lists the expenses that can be linked,
 * leaving out the ids already in the linked-expenses grid, in both the multi-column drop-down and
 * ComboBox1.
 */
#include "pages/edit_panel_steps.h"

#include "mainwindow/main_window.h"
#include "pages/add_button_mode.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "pages/ui_helpers.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/multi_column_combo.h"
#include "platform/planner_calendar.h"
#include "store/edit_panel_state.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <optional>
#include <vector>

namespace edit_panel {
namespace {

// Last year, this year and next year, this year selected.
void fillPaymentYears(QComboBox* combo, int year) {
    // Signals are blocked so clearing and refilling do not fire the combo's change handler per
    // item. Years are zero-padded to four digits. Index 1 is the middle item, the year passed in.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (int shown = year - 1; shown <= year + 1; ++shown)
        combo->addItem(QStringLiteral("%1").arg(shown, 4, 10, QLatin1Char('0')));
    combo->setCurrentIndex(1);
}

// The job, the kind and the abatement of a new contract, in agreement: the job is the profile's; the
// kinds are those of its mode, the micro-enterprise activities for job 5 (its contracts count in the
// micro-enterprise figures only with an activity as kind); the kind is the fourth one ("Régime
// Général") for job 4 and the first one otherwise, and the kind's click handler sets the abatement
// that goes with it.
void resetContractKind() {
    TForm1* f = Form1;
    const int jobId = profilEmploiId();
    const QString emploi = labelOf(libelleEmploiDepuisId, jobId);
    selectComboLabel(f->cbContratsEmploi, emploi);
    selectComboLabel(f->cbContratsAbattement, labelOf(pourcentageAbattementDepuisId, profilAbattement()));
    // The kinds are cleared even without a work file. The early return then leaves the kind list
    // empty and the abatement as selected above.
    f->cbContratsType->clear();
    if (!workFileIsOpen()) return;
    // Job 4 asks for kind 4 to be preselected; every other job passes no preselection.
    f->showContractKind(jobId, jobId == 4 ? std::optional<int>(4) : std::nullopt);
    // The click handler is called directly so the abatement follows the kind just chosen.
    f->cbContratsTypeClick();
}

// Rows are removed from the second-last up to row 0, so the rows still to remove keep their
// indexes. The last row stays and only its cells are emptied. A one-row grid skips the loop.
void clearLinkedExpenses(Grid* grid) {
    for (int row = grid->rowCount() - 2; row >= 0; --row)
        supprimeLigneGrille(row, grid);
    for (int col = 0; col < grid->columnCount(); ++col)
        grid->setCell(col, grid->rowCount() - 1, QString());
}

// Puts back the application palette's colour for that one role; the control's other roles stay as
// they are.
void useSystemColour(QWidget* control, QPalette::ColorRole role) {
    QPalette palette = control->palette();
    palette.setColor(role, QGuiApplication::palette().color(role));
    control->setPalette(palette);
}

// The calendar shows the day's month with that day as its one selected date.
void showCalendarDay(PlannerCalendar* calendar, const QDate& day) {
    // Blocked so moving the page and selecting the day do not run the calendar's handlers.
    const QSignalBlocker blocker(calendar);
    calendar->setCurrentPage(day.year(), day.month());
    calendar->setSelectedDates({day});
}

} // namespace

void openContracts(EditMode mode, QObject*) {
    TForm1* f = Form1;
    f->panelContrats->show();
    f->bttnContratsModeles->hide();
    showInModifyMode(f->bttnContratsDupliquer, mode);
    showEditMode(f->panelContrats, f->bttnContratsValider, mode, QStringLiteral("Ajouter"));

    const QDate today = currentDate();
    f->cbContratsAnneeEncaissement->setEnabled(true);
    // Day, month and year without zero padding, as "d/m/yyyy".
    f->editContratsDatesTravaillees->setText(
        QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()));
    fillPaymentYears(f->cbContratsAnneeEncaissement, today.year());
    f->bttnContratsValider->show();
    f->cbContratsEffectue->setChecked(true);
    f->TabsPanelContrats->setCurrentIndex(0);
    boutonAjoutModeAnnuler();
    f->editContratPAS->setText(formatNumber(profilPas()));
    // The default hours come from the current start and end pickers and the hours per cachet.
    f->editDeclaHeures->setText(QString::number(
        defaultContractHours(f->dtpDeclaDebut->date(), f->dtpDeclaFin->date(), heuresParCachet())));
}

void resetContracts() {
    TForm1* f = Form1;
    f->panelContrats->hide();
    f->bttnContratsModeles->show();
    selectComboId(f->cbContratsEmployeur, defaultContractEmployerId());
    // Runs before the job combo is read below, so the hours preset follows the profile's job.
    resetContractKind();
    clearLinkedExpenses(f->grilleFraisLies);
    f->cbContratsEffectue->setChecked(false);
    f->cbContratsConge->setChecked(true);
    f->cbContratsPaye->setChecked(false);

    const QDate today = currentDate();
    setToday(f->dtpDeclaDebut);
    setToday(f->dtpDeclaFin);
    useSystemColour(f->dtpDeclaFin, QPalette::Base);
    useSystemColour(f->editDeclaHeures, QPalette::Text);
    showCalendarDay(f->pcContratsCalendrier, today);
    for (QLineEdit* amount : {f->editDeclaBrut, f->editDeclaNet, f->editContratNetAPayer})
        amount->setText(QStringLiteral("0"));
    for (QLineEdit* text : {f->editContratsFonction, f->editContratsNote, f->editContratsLieu})
        text->clear();
    const QString zero = QStringLiteral("0 ") + symboleEuro;
    f->lblBrutApresAbattement->setText(zero);
    f->lblContratPASMontant->setText(zero);

    const QString emploi = f->cbContratsEmploi->currentText();
    // The first job presets 12 hours, the second and third preset 8. Any other job keeps the hours
    // text as it was.
    if (emploi == libellesEmplois[0])
        f->editDeclaHeures->setText(QStringLiteral("12"));
    else if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        f->editDeclaHeures->setText(QStringLiteral("8"));
    // The template's day and hour counts and the loaded contract id are zeroed with the fields.
    f->contratModeleActifNbreJours = 0;
    f->contratModeleActifNbreHeures = 0;
    f->loadedContractId = 0;
    boutonAjoutModeNouveau();
}

} // namespace edit_panel

namespace {

// The ids in column 0 of the linked-expenses grid; a cell that holds no id excludes nothing.
QSet<int> linkedExpenseIds(const Grid& grid) {
    // Cells are trimmed before parsing. A cell that does not parse is skipped, and repeated ids
    // collapse in the set.
    QSet<int> ids;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (const std::optional<int> id = parseUnsignedInteger(grid.cell(0, row).trimmed())) ids.insert(*id);
    return ids;
}

} // namespace

// Both combos are filled with signals blocked. The Id column is kept in each row at zero width.
// ComboBox1 gets the same rows as single texts joined by " | ".
void rempliComboFraisALier() {
    TForm1* f = Form1;
    MultiColumnComboBox* dropDown = f->cbContratsFraisALier;
    const QSignalBlocker dropDownBlocker(dropDown);
    const QSignalBlocker comboBlocker(f->ComboBox1);
    dropDown->setColumns({QStringLiteral("Id"), QStringLiteral("Date"), QStringLiteral("Catégorie"),
                          QStringLiteral("Montant")});
    dropDown->setColumnWidth(0, 0);
    dropDown->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    f->ComboBox1->clear();

    // Read before the grid's widths are set; these ids are excluded from linkableExpenses.
    const QSet<int> shown = linkedExpenseIds(*f->grilleFraisLies);
    f->grilleFraisLies->setColumnWidths({0, 170, 75});
    QList<QStringList> rows;
    QStringList lines;
    for (const LinkableExpense& expense : linkableExpenses(shown)) {
        rows.append({expense.id, expense.date, expense.category, expense.amount});
        lines.append(rows.last().join(QStringLiteral(" | ")));
    }
    dropDown->addRows(rows);
    f->ComboBox1->addItems(lines);
    dropDown->setPlaceholderText(QStringLiteral("Notes de frais"));
    // No row is selected, so the placeholder shows.
    dropDown->setCurrentIndex(-1);
}
