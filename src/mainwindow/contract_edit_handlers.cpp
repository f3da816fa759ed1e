/*
 * Keeps the contract edit panel's derived figures in step with what the user types or picks. Day
 * and hour counts come from the planner calendar or from the start and end dates; the abated gross
 * comes from the gross and the abatement percentage; the withheld amount comes from the net and
 * the rate; a micro-enterprise's turnover and hours come from the invoiced amount. Job 5 switches
 * the panel to micro-enterprise mode, which brings other labels and contract kinds and disables
 * the net, the hours and the abatement. Writes made by code go through signal blockers, so filling
 * one field does not set off the handlers of another.
 */
#include "mainwindow/contracts_page.h"

#include "mainwindow/main_window.h"
#include "pages/contract_panel_figures.h"
#include "pages/contracts_statistics.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/multi_column_combo.h"
#include "platform/number_input.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "rules/legal_rates.h"
#include "rules/rounding.h"
#include "store/contract_writes.h"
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
#include <QSignalBlocker>
#include <QToolButton>

namespace {

using edit_panel::labelOf;

// The job id that puts the panel in micro-enterprise mode; it is compared with
// idEmploiDepuisLibelle of the job shown.
constexpr int microEnterpriseJob = 5;

// The stored colour is a hex text without '#', such as "0080C0"; a text that makes no valid colour
// falls back to 0080C0.
QColor groupedColour() {
    const QString stored = Form1->fichierPreferences->readString(
        QStringLiteral("CONTRATS"), QStringLiteral("CouleurContratsGroupes"), QStringLiteral("0080C0"));
    const QColor colour(QLatin1Char('#') + stored);
    return colour.isValid() ? colour : QColor(0x00, 0x80, 0xC0);
}

// Only the Text role changes, so the control's background and its other roles stay as they were.
void setTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

// The blocker stops filling a field by code from emitting any of its signals.
void setText(QLineEdit* edit, const QString& text) {
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// The typed amount, or nothing while the text is empty or not a number yet.
std::optional<double> typedAmount(const QLineEdit* edit) {
    return parseTypedNumber(edit->text());
}

} // namespace

bool ContractsPage::microEnterpriseShown() const {
    return idEmploiDepuisLibelle(cbContratsEmploi->currentText()) == microEnterpriseJob;
}

// The hours take the grouped colour for a grouped count and go back to the application's text
// colour otherwise, so an earlier grouped colour never stays behind.
void ContractsPage::showDayCount(const ContractDayCount& count) {
    lblDeclaJours->setText(QString::number(count.days));
    label2->setText(count.dayLabel());
    setText(editDeclaHeures, QString::number(count.hours));
    setTextColour(editDeclaHeures,
                  count.grouped ? groupedColour() : QGuiApplication::palette().color(QPalette::Text));
}

// Offers the year before, the year itself and the year after: for 2024 the items are 2023, 2024
// and 2025. A selected text that is not among them, empty for instance, picks index 1, the middle
// year.
void ContractsPage::fillCashingYears(int year, const QString& selected) {
    const QSignalBlocker blocker(cbContratsAnneeEncaissement);
    cbContratsAnneeEncaissement->clear();
    for (int shown = year - 1; shown <= year + 1; ++shown)
        cbContratsAnneeEncaissement->addItem(QString::number(shown));
    const int index = cbContratsAnneeEncaissement->findText(selected);
    cbContratsAnneeEncaissement->setCurrentIndex(index >= 0 ? index : 1);
}

void ContractsPage::pcContratsCalendrierMouseUp() {
    // The start and end pickers take the first and last selected dates. With nothing selected they
    // keep their dates, and the count is still shown for the empty selection.
    const QList<QDate> dates = pcContratsCalendrier->selectedDates();
    setText(editContratsDatesTravaillees, workedDatesText(dates));
    if (!dates.isEmpty()) {
        const QSignalBlocker startBlocker(dtpDeclaDebut);
        const QSignalBlocker endBlocker(dtpDeclaFin);
        dtpDeclaDebut->setDate(dates.first());
        dtpDeclaFin->setDate(dates.last());
    }
    // A contract is done once it has started.
    cbContratsEffectue->setChecked(dtpDeclaDebut->date() <= currentDate());
    showDayCount(workedDatesCount(dates, hoursPerWorkedDay(cbContratsEmploi->currentText())));
    // The cashing year follows the end date: an end in 2025 offers 2024 to 2026 with 2025
    // selected.
    const int year = dtpDeclaFin->date().year();
    fillCashingYears(year, QString::number(year));
}

void ContractsPage::dtpDeclaFinChange() {
    showDayCount(spanCount(dtpDeclaDebut->date(), dtpDeclaFin->date(),
                           hoursPerWorkedDay(cbContratsEmploi->currentText())));
}

// Three controls are disabled and three are hidden; cbContratsAbattement is in both lists, so
// micro-enterprise mode both disables and hides it.
void ContractsPage::switchPanelMode(bool microEnterprise) {
    checkContratsMemoriserEmployeur->setText(microEnterprise ? QStringLiteral("Clients :")
                                                             : QStringLiteral("Employeurs :"));
    Label1->setText(microEnterprise ? QStringLiteral("Montant facturé :") : QStringLiteral("Salaire brut :"));
    lblApresAbattement->setText(microEnterprise ? QStringLiteral("CA à déclarer :")
                                                : QStringLiteral("Brut abattu :"));
    for (QWidget* control : {static_cast<QWidget*>(editDeclaNet), static_cast<QWidget*>(editDeclaHeures),
                             static_cast<QWidget*>(cbContratsAbattement)})
        control->setEnabled(!microEnterprise);
    for (QWidget* control :
         {static_cast<QWidget*>(lblCachetAbattement), static_cast<QWidget*>(cbContratsAbattement),
          static_cast<QWidget*>(lblContratsPourcentage)})
        control->setVisible(!microEnterprise);
}

// Blocked so refilling the kinds does not fire cbContratsType's handlers; the caller then chooses
// the selection.
void ContractsPage::fillContractKinds(bool microEnterprise) {
    const QSignalBlocker blocker(cbContratsType);
    if (microEnterprise)
        rempliComboAutoEntrepreneurType(cbContratsType);
    else
        rempliComboContratType(cbContratsType);
}

// A missing kind selects the first item. Otherwise a micro-enterprise kind is found by its label
// and a contract kind by index kind - 1, so kind 1 is the first entry. The figures are recomputed
// before the panel mode is switched.
void ContractsPage::showContractKind(int jobId, std::optional<int> kindId) {
    const bool microEnterprise = jobId == microEnterpriseJob;
    fillContractKinds(microEnterprise);
    if (!kindId)
        selectFirstComboItem(cbContratsType);
    else if (microEnterprise)
        selectComboLabel(cbContratsType, labelOf(libelleAutoEntrepreneurTypeDepuisId, *kindId));
    else {
        const QSignalBlocker blocker(cbContratsType);
        cbContratsType->setCurrentIndex(*kindId - 1);
    }
    if (microEnterprise)
        calculsContratAE();
    else
        showAbatedGross();
    switchPanelMode(microEnterprise);
}

// The label is left unchanged while the gross is empty or not a number; an unreadable percentage
// counts as 0.
void ContractsPage::showAbatedGross() {
    const std::optional<double> gross = typedAmount(editDeclaBrut);
    if (!gross) return;
    const double percentage = parseTypedNumber(cbContratsAbattement->currentText()).value_or(0.0);
    lblBrutApresAbattement->setText(formatMoney(abatedAmount(*gross, percentage)));
}

void ContractsPage::showWithheldAmount() {
    const std::optional<double> net = typedAmount(editDeclaNet);
    if (!net) return;
    const double rate = typedAmount(editContratPAS).value_or(0.0);
    // The rate is a percentage: a net of 1000 at 7.5 gives 75.00, rounded to cents.
    lblContratPASMontant->setText(formatMoney(roundToCents(rate * *net / 100.0)));
}

// Loads only when a file is open, the contracts table has rows, the grid has a row beyond row 0
// and the current row's id is positive; the statistics are refreshed in every case.
void ContractsPage::bttnContratsEditClick() {
    const int row = grilleContrats->currentRow();
    const int id = contractIdOfRow(row);
    const std::optional<ContractValues> contract = workFileIsOpen() &&
                                                           compteLignes(QStringLiteral("contrats")) > 0 &&
                                                           grilleContrats->rowCount() > 1 && id > 0
                                                       ? readContract(id)
                                                       : std::nullopt;
    if (contract) loadContract(id, *contract);
    rempliStatistiquesContrats();
}

// Opens the panel and stores loadedContractId before filling it, because bttnContratsValiderClick
// saves to that id. Fields are filled with their signals blocked, and the derived labels are
// computed by direct calls. showContractKind runs near the end because it refills the kind combo
// and recomputes the abated gross or, for micro-enterprise, the turnover and hours from the fields
// already filled.
void ContractsPage::loadContract(int id, const ContractValues& c) {
    ouvrePanneauEdition(grilleContrats, QStringLiteral("contrats"));
    loadedContractId = id;
    selectComboId(cbContratsEmployeur, c.employerId);
    selectComboLabel(cbContratsEmploi, labelOf(libelleEmploiDepuisId, c.jobId));
    {
        const QSignalBlocker startBlocker(dtpDeclaDebut);
        const QSignalBlocker endBlocker(dtpDeclaFin);
        dtpDeclaDebut->setDate(c.start);
        dtpDeclaFin->setDate(c.end);
    }
    setText(editDeclaBrut, formatTwoDecimals(c.gross));
    setText(editDeclaNet, formatTwoDecimals(c.net));
    selectComboLabel(cbContratsAbattement, labelOf(pourcentageAbattementDepuisId, c.abatementId));
    showAbatedGross();
    cbContratsEffectue->setChecked(c.done);
    cbContratsPaye->setChecked(c.paid);
    setText(editContratsNote, c.note);
    setText(editContratsDatesTravaillees, c.workedDates);
    setText(editContratNetAPayer, formatTwoDecimals(c.netToPay));
    setText(editContratsLieu, c.place);
    setText(editDeclaHeures, QString::number(c.hours));
    lblDeclaJours->setText(QString::number(c.days));
    // Exactly one day reads "jour"; 0, 2 and more read "jours".
    label2->setText(c.days == 1 ? QStringLiteral("jour") : QStringLiteral("jours"));
    cbContratsAemFpRecue->setChecked(c.aemFp);
    setText(editContratPAS, formatTwoDecimals(c.withholdingRate));
    showWithheldAmount();

    {
        const QSignalBlocker blocker(pcContratsCalendrier);
        pcContratsCalendrier->setCurrentPage(c.start.year(), c.start.month());
        QList<QDate> worked;
        // The stored worked dates are decoded into day, month and year and selected on the
        // calendar, which opens on the start month.
        for (const auto& [day, month, year] : decodeDatesTravaillees(c.workedDates))
            worked << QDate(year, month, day);
        pcContratsCalendrier->setSelectedDates(worked);
    }

    clearLinkedExpenseRows();
    // An expense id with no row in frais is skipped rather than shown empty.
    for (const int expenseId : c.expenseIds) {
        SqlStatement expense(Form1->DB,
                             QStringLiteral("SELECT f_categorie, f_montant FROM frais WHERE f_id = ?;"));
        expense.bind(1, expenseId);
        if (!expense.next()) continue;
        appendLinkedExpense(QString::number(expenseId), labelOf(libelleFraisTypeDepuisId, expense.integer(0)),
                            formatTwoDecimals(expense.real(1)));
    }
    // Years are offered around the start year here, whereas a calendar pick uses the end year; a
    // stored year outside that range falls back to the middle one.
    fillCashingYears(c.start.year(), c.cashingYear);

    showContractKind(c.jobId, c.kind);
    setText(editContratsFonction, c.role);
    cbContratsConge->setChecked(c.leave);
    // For the Artiste profile only, a span of 5 days or more, counting both ends, colours the
    // hours as grouped: 1 to 5 March gives 4 + 1 = 5 days.
    if (profilEmploi() == QStringLiteral("Artiste")) {
        const bool grouped = c.start.daysTo(c.end) + 1 >= 5;
        setTextColour(editDeclaHeures,
                      grouped ? groupedColour() : QGuiApplication::palette().color(QPalette::Text));
    }
    rempliComboFraisALier();
}

void ContractsPage::cbContratsEmploiClick() {
    if (!workFileIsOpen()) return;
    // In micro-enterprise mode the hours are set to 0, the activity kinds are loaded and the
    // turnover computed, and abatement id 1 is selected before the mode is switched.
    if (microEnterpriseShown()) {
        fillContractKinds(true);
        setText(editDeclaHeures, QStringLiteral("0"));
        cbContratsTypeClick();
        selectComboLabel(cbContratsAbattement, labelOf(pourcentageAbattementDepuisId, 1));
        switchPanelMode(true);
        return;
    }
    fillContractKinds(false);
    {
        const QSignalBlocker blocker(cbContratsType);
        // Job 4 selects the fourth contract kind (index 3); any other job selects the first kind.
        cbContratsType->setCurrentIndex(idEmploiDepuisLibelle(cbContratsEmploi->currentText()) == 4 ? 3 : 0);
    }
    editDeclaNet->setEnabled(true);
    const QList<QDate> dates = pcContratsCalendrier->selectedDates();
    const int n = static_cast<int>(dates.size());
    // A grouped selection counts 8 hours for each selected date, so 5 dates spanning 5 days give
    // 40; otherwise the hours are the number of dates times the job's hours per day.
    const bool grouped = !dates.isEmpty() && dates.first().daysTo(dates.last()) + 1 >= 5;
    setText(editDeclaHeures,
            QString::number(n * (grouped ? 8 : hoursPerWorkedDay(cbContratsEmploi->currentText()))));
    setTextColour(editDeclaHeures,
                  grouped ? groupedColour() : QGuiApplication::palette().color(QPalette::Text));
    switchPanelMode(false);
}

void ContractsPage::cbContratsTypeClick(QObject*) {
    if (microEnterpriseShown()) {
        calculsContratAE();
        return;
    }
    // For a contract kind the abatement follows the kind: the first kind takes the profile's
    // abatement, and any other kind takes abatement id 1.
    selectComboLabel(
        cbContratsAbattement,
        labelOf(pourcentageAbattementDepuisId, cbContratsType->currentIndex() == 0 ? profilAbattement() : 1));
    // Only the fourth kind implies a job; the others leave the job shown.
    if (cbContratsType->currentIndex() == 3)
        selectComboLabel(cbContratsEmploi, labelOf(libelleEmploiDepuisId, 4));
}

void ContractsPage::cbContratsEmployeurClick() {
    // An employer linked to a contract template fills the job, the end date (start plus the
    // template's days minus one, so 3 days from 10 March end on 12 March), the hours, the gross
    // and the net, then the kind. The employer is stored as the default whether or not it has a
    // template.
    const int employerId = comboId(cbContratsEmployeur);
    SqlStatement linked(
        Form1->DB,
        QStringLiteral("SELECT cm_emploi_id, cm_type_id, cm_nbre_jours, cm_nbre_heures, cm_salaire_brut, "
                       "cm_salaire_net FROM contratsmodeles JOIN employeurs ON e_contratmodele_id = "
                       "cm_id WHERE employeurs.e_id = ?;"));
    linked.bind(1, employerId);
    if (linked.next()) {
        const int jobId = linked.integer(0);
        selectComboLabel(cbContratsEmploi, labelOf(libelleEmploiDepuisId, jobId));
        {
            const QSignalBlocker blocker(dtpDeclaFin);
            dtpDeclaFin->setDate(dtpDeclaDebut->date().addDays(linked.integer(2) - 1));
        }
        // dtpDeclaFinChange recounts the days, and the template's hours then replace the hours it
        // counted.
        dtpDeclaFinChange();
        setText(editDeclaHeures, linked.text(3));
        setText(editDeclaBrut, formatTwoDecimals(linked.real(4)));
        setText(editDeclaNet, formatTwoDecimals(linked.real(5)));
        // A micro-enterprise template lists the activities: its kind is one of them.
        showContractKind(jobId, linked.integer(1));
        showWithheldAmount();
    }
    Form1->fichierPreferences->writeInteger(QStringLiteral("CONTRATS"), QStringLiteral("EmployeurParDefaut"),
                                            employerId);
}

void ContractsPage::cbContratsAbattementClick() {
    showAbatedGross();
}

void ContractsPage::editDeclaBrutChange() {
    // Empty text changes nothing. In micro-enterprise mode the net mirrors the invoiced amount
    // before the turnover is computed; otherwise the abated gross is shown with formatNumber and
    // the euro symbol.
    if (editDeclaBrut->text().isEmpty()) return;
    if (microEnterpriseShown()) {
        setText(editDeclaNet, editDeclaBrut->text());
        calculsContratAE();
        return;
    }
    const std::optional<double> gross = typedAmount(editDeclaBrut);
    if (!gross) return;
    const double percentage = parseTypedNumber(cbContratsAbattement->currentText()).value_or(0.0);
    lblBrutApresAbattement->setText(formatNumber(abatedAmount(*gross, percentage)) + u' ' + symboleEuro);
}

void ContractsPage::editDeclaNetChange() {
    showWithheldAmount();
}

void ContractsPage::editContratPASChange() {
    showWithheldAmount();
}

// An empty invoiced field counts as 0, so clearing it shows a turnover of 0. The hours come from
// the turnover and the rate smicHoraireALaDate gives for today.
void ContractsPage::calculsContratAE() {
    const int activity = idAutoEntrepreneurTypeDepuisLibelle(cbContratsType->currentText());
    // A text that is not an amount yet leaves the figures as they are.
    const std::optional<double> invoiced =
        editDeclaBrut->text().isEmpty() ? std::optional<double>(0.0) : typedAmount(editDeclaBrut);
    if (!invoiced) return;
    const double turnover = microEnterpriseTurnover(activity, *invoiced);
    lblBrutApresAbattement->setText(formatNumber(turnover) + u' ' + symboleEuro);
    setText(editDeclaHeures,
            QString::number(microEnterpriseHours(turnover, smicHoraireALaDate(currentDate()))));
}
