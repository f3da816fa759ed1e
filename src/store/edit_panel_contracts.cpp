#include "store/edit_panel_steps.h"

#include "mainwindow/main_window.h"
#include "pages/add_button_mode.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/multi_column_combo.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/edit_panel_state.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "pages/ui_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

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
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (int shown = year - 1; shown <= year + 1; ++shown)
        combo->addItem(QStringLiteral("%1").arg(shown, 4, 10, QLatin1Char('0')));
    combo->setCurrentIndex(1);
}

bool employerExists(int id) {
    if (!workFileIsOpen()) return false;
    SqlStatement query(workFileContext().DB, QStringLiteral("SELECT 1 FROM employeurs WHERE e_id = ?;"));
    query.bind(1, id);
    return query.next();
}

// The employer of a new contract: the remembered one while CONTRATS/MemoriserEmployeurParDefaut asks
// for it and that employer exists, employer 1 otherwise. Deleted employers leave gaps in the ids, so
// the remembered id is looked up itself rather than compared with the number of employers.
int defaultEmployerId() {
    const SettingsFile* settings = workFileContext().fichierPreferences;
    const QString section = QStringLiteral("CONTRATS");
    if (settings->readInteger(section, QStringLiteral("MemoriserEmployeurParDefaut"), 1) != 1) return 1;
    const int id = settings->readInteger(section, QStringLiteral("EmployeurParDefaut"), 1);
    return employerExists(id) ? id : 1;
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
    f->cbContratsType->clear();
    if (!workFileIsOpen()) return;
    f->showContractKind(jobId, jobId == 4 ? std::optional<int>(4) : std::nullopt);
    f->cbContratsTypeClick();
}

void clearLinkedExpenses(Grid* grid) {
    for (int row = grid->rowCount() - 2; row >= 0; --row)
        supprimeLigneGrille(row, grid);
    for (int col = 0; col < grid->columnCount(); ++col)
        grid->setCell(col, grid->rowCount() - 1, QString());
}

void useSystemColour(QWidget* control, QPalette::ColorRole role) {
    QPalette palette = control->palette();
    palette.setColor(role, QGuiApplication::palette().color(role));
    control->setPalette(palette);
}

// The calendar shows the day's month with that day as its one selected date.
void showCalendarDay(PlannerCalendar* calendar, const QDate& day) {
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
    f->editContratsDatesTravaillees->setText(
        QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()));
    fillPaymentYears(f->cbContratsAnneeEncaissement, today.year());
    f->bttnContratsValider->show();
    f->cbContratsEffectue->setChecked(true);
    f->TabsPanelContrats->setCurrentIndex(0);
    boutonAjoutModeAnnuler();
    f->editContratPAS->setText(formatNumber(profilPas()));
    f->editDeclaHeures->setText(QString::number(
        defaultContractHours(f->dtpDeclaDebut->date(), f->dtpDeclaFin->date(), heuresParCachet())));
}

void resetContracts() {
    TForm1* f = Form1;
    f->panelContrats->hide();
    f->bttnContratsModeles->show();
    selectComboId(f->cbContratsEmployeur, defaultEmployerId());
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
    if (emploi == libellesEmplois[0])
        f->editDeclaHeures->setText(QStringLiteral("12"));
    else if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        f->editDeclaHeures->setText(QStringLiteral("8"));
    f->contratModeleActifNbreJours = 0;
    f->contratModeleActifNbreHeures = 0;
    f->loadedContractId = 0;
    boutonAjoutModeNouveau();
}

} // namespace edit_panel

namespace {

// An expense that no contract links yet, as the contract panel offers it.
struct LinkableExpense {
    QString id;
    QString date;
    QString category;
    QString amount;
};

// The ids in column 0 of the linked-expenses grid; a cell that holds no id excludes nothing.
QSet<int> linkedExpenseIds(const Grid& grid) {
    QSet<int> ids;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (const std::optional<int> id = parseUnsignedInteger(grid.cell(0, row).trimmed())) ids.insert(*id);
    return ids;
}

// The expenses linked to no contract and not in `shown`, newest first.
std::vector<LinkableExpense> linkableExpenses(const QSet<int>& shown) {
    std::vector<LinkableExpense> expenses;
    if (!workFileIsOpen()) return expenses;
    // The category labels come with the rows rather than one lookup per expense.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT f_id, ft_type, f_montant, f_date FROM frais "
                                      "LEFT JOIN fraistypes ON ft_id = f_categorie "
                                      "WHERE f_id NOT IN (SELECT frais_id FROM contrats_frais) "
                                      "ORDER BY f_date DESC;"));
    while (query.next()) {
        if (shown.contains(query.integer(0))) continue;
        LinkableExpense& expense = expenses.emplace_back();
        expense.id = query.text(0);
        // An unreadable stored date is shown as it stands rather than losing the expense.
        try {
            expense.date = formatDate(dateSqlVersDate(query.text(3)));
        } catch (const ConversionError&) {
            expense.date = query.text(3);
        }
        expense.category = query.text(1);
        expense.amount = formatTwoDecimals(query.real(2));
    }
    return expenses;
}

} // namespace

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

    const QSet<int> shown = linkedExpenseIds(*f->grilleFraisLies);
    f->grilleFraisLies->setColumnWidths({0, 170, 75});
    for (const LinkableExpense& expense : linkableExpenses(shown)) {
        dropDown->addRow({expense.id, expense.date, expense.category, expense.amount});
        f->ComboBox1->addItem(QStringList{expense.id, expense.date, expense.category, expense.amount}.join(
            QStringLiteral(" | ")));
    }
    dropDown->setPlaceholderText(QStringLiteral("Notes de frais"));
    dropDown->setCurrentIndex(-1);
}

int defaultContractHours(const QDate& start, const QDate& end, int hoursPerDay) {
    const qint64 days = std::max<qint64>(start.daysTo(end) + 1, 1);
    return static_cast<int>(days > 4 ? days * 8 : days * hoursPerDay);
}
