/*
 * Keeps the contracts list's filters in step with the CONTRATS section of the preferences file.
 * The show handler restores the boxes, button groups, period and sort indicator from that section.
 * Each filter handler writes its value there and then calls cbContratsPeriodeChange, which sets
 * the range dates, stores the period and refills the list. Controls are changed under signal
 * blockers, so restoring one filter does not run another handler. The type and job filters are
 * coupled: job 5 disables the type filter, and the fourth type goes with job 4, each side
 * adjusting the other.
 */
#include "mainwindow/contracts_page.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/contract_template_menu.h"
#include "pages/contracts_list.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "pages/remembered_dates.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString section = QStringLiteral("CONTRATS");
constexpr int microEnterpriseJob = 5;
constexpr int generalSchemeJob = 4;

// Every key read or written in this file lives in the CONTRATS section.
int setting(const char* key, int defaultValue) {
    return Form1->fichierPreferences->readInteger(section, QString::fromLatin1(key), defaultValue);
}

void store(const char* key, int value) {
    Form1->fichierPreferences->writeInteger(section, QString::fromLatin1(key), value);
}

// A stored 1 ticks the box and enables its combo, 0 clears and disables; other values leave both.
void restoreFilterBox(QCheckBox* box, QComboBox* combo, int stored) {
    if (stored != 0 && stored != 1) return;
    // The box's signals are blocked so that setting it emits nothing while a filter is restored or
    // reset.
    const QSignalBlocker blocker(box);
    box->setChecked(stored == 1);
    combo->setEnabled(stored == 1);
}

void restoreButtonGroup(QButtonGroup* group, int stored) {
    // QButtonGroup::button returns null for an id with no button, so a stored value outside the
    // group's ids leaves the group as it is.
    if (QAbstractButton* button = group->button(stored)) {
        const QSignalBlocker blocker(group);
        button->setChecked(true);
    }
}

void selectLabelOf(QComboBox* combo, void (*lookup)(int, QString&), int id) {
    selectComboLabel(combo, edit_panel::labelOf(lookup, id));
}

// The range pickers and their label are shown only for "Période définie", index 3 of the period
// combo.
void setRangeShown(ContractsPage& page, bool shown) {
    page.dtpContratsPeriodeDu->setVisible(shown);
    page.lblContratsAu->setVisible(shown);
    page.dtpContratsPeriodeAu->setVisible(shown);
}

// Blocks the picker's signals so that a date set by code does not reach the range handlers, which
// would remember it and switch the period to "Période définie".
void setDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

} // namespace

void ContractsPage::pageContratsShow() {
    TForm1* f = Form1;
    // The show writes several settings: the file is saved once, at its end.
    const SettingsBatch batch(*f->fichierPreferences);
    const SettingsFile& settings = *f->fichierPreferences;
    // The cell lines follow the setting of vertical lines, the only lines the list draws.
    grilleContrats->view()->setShowGrid(
        settings.readBool(QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    // Resets the edit panel; for an open file it is reset again once the combos are refilled.
    reinitialisePanneauEdition(QStringLiteral("contrats"));
    rempliMenuModelesContrats();
    // The list sheet shows again: its row buttons wait for a row to be clicked.
    if (TabsContrats->currentWidget() == AdvTabSheet24) AdvTabSheet24Show();

    const bool open = workFileIsOpen();
    if (open) {
        rempliComboContratType(comboContratsTypesTri);
        rempliComboEmploi(cbContratsEmploi);
        rempliComboEmploi(comboContratsEmploisTri);
        rempliComboEmployeur(comboContratsEmployeursTri);
        rempliComboEmployeur(cbContratsEmployeur);
        rempliComboAbattement(cbContratsAbattement);
        rempliComboFraisALier();
        rempliComboFraisType(Form24->cbContratsFraisType);
    }
    // Width 0 hides column 0, which holds each linked expense id.
    grilleFraisLies->setColumnWidths({0, 150, 100});

    // A filter that was never stored comes back off (0); a ticked box also enables its combo.
    restoreFilterBox(cbContratsTypesTri, comboContratsTypesTri, setting("Types", 0));
    restoreFilterBox(checkContratsEmploisTri, comboContratsEmploisTri, setting("Emplois", 0));
    restoreFilterBox(cbContratsEmployeursTri, comboContratsEmployeursTri, setting("EmployeursTriActif", 0));
    // The stored values 0, 1 and 2 are the button ids, so the stored filter checks its own button.
    restoreButtonGroup(doneFilterButtons, setting("EffectueOuNon", 0));
    restoreButtonGroup(paidFilterButtons, setting("PayesOuNon", 0));
    {
        const QSignalBlocker blocker(cbContratsPeriode);
        // The period is set without running its handler; it is applied at the end of the show for
        // an open file.
        cbContratsPeriode->setCurrentIndex(setting("DatesTri", 0));
    }
    {
        const QSignalBlocker blocker(checkContratsMemoriserEmployeur);
        // Remembering the employer defaults to on (1) when it was never stored.
        checkContratsMemoriserEmployeur->setChecked(setting("MemoriserEmployeurParDefaut", 1) == 1);
    }
    grilleContrats->setSortIndicator(4, contractsListDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);

    if (!open) {
        // Nothing of a closed file stays listed or offered.
        for (QComboBox* combo : {comboContratsTypesTri, cbContratsEmploi, comboContratsEmploisTri,
                                 comboContratsEmployeursTri, cbContratsEmployeur, cbContratsAbattement}) {
            const QSignalBlocker blocker(combo);
            combo->clear();
        }
        videGrilleContrats();
        setDate(dtpContratsPeriodeDu, currentDate());
        setDate(dtpContratsPeriodeAu, currentDate());
        setRangeShown(*this, cbContratsPeriode->currentIndex() == 3);
        return;
    }
    reinitialisePanneauEdition(QStringLiteral("contrats"));
    // Recomputes the panel's days and hours from its start and end pickers after the reset.
    dtpDeclaFinChange();
    // The employer filter's value is taken from the current item of the freshly filled combo
    // rather than restored from the settings.
    store("EmployeursTri", comboId(comboContratsEmployeursTri));
    // The type and job filters default to id 1 when never stored; each is selected by the label of
    // its id.
    selectLabelOf(comboContratsTypesTri, libelleContratTypeDepuisId, setting("TypesTri", 1));
    selectLabelOf(comboContratsEmploisTri, libelleEmploiDepuisId, setting("EmploisTri", 1));
    // Runs before the list is filled, so that job 5 has already switched the type filter off.
    applyJobFilterBox();
    // Fills the list once, with every restored filter in place.
    cbContratsPeriodeChange();
}

void ContractsPage::applyJobFilterBox() {
    const bool ticked = checkContratsEmploisTri->isChecked();
    comboContratsEmploisTri->setEnabled(ticked);
    store("Emplois", ticked ? 1 : 0);
    // Only the micro-enterprise job makes the job box drive the type filter: ticked disables both
    // type controls, unticked enables them. Any other job leaves them as they are.
    if (idEmploiDepuisLibelle(comboContratsEmploisTri->currentText()) == microEnterpriseJob) {
        cbContratsTypesTri->setEnabled(!ticked);
        comboContratsTypesTri->setEnabled(!ticked);
    }
}

void ContractsPage::cbContratsPeriodeChange() {
    const bool open = workFileIsOpen();
    // For an open file the range shows the remembered period dates (slot 1 start, slot 2 end);
    // otherwise both pickers show today.
    setDate(dtpContratsPeriodeDu, open ? litDatePeriodePreferee(1).date() : currentDate());
    setDate(dtpContratsPeriodeAu, open ? litDatePeriodePreferee(2).date() : currentDate());
    setRangeShown(*this, cbContratsPeriode->currentIndex() == 3);
    // An empty combo has index -1, which is not stored.
    if (cbContratsPeriode->currentIndex() >= 0) store("DatesTri", cbContratsPeriode->currentIndex());
    rempliGrilleContrats();
}

void ContractsPage::rangeDateChange(int slot, QDateEdit* picker) {
    // The picked date is remembered in its slot (1 start, 2 end) before the list is refilled.
    retientDatePeriode(slot, *picker);
    {
        const QSignalBlocker blocker(cbContratsPeriode);
        // Switches to "Période définie" (3) without running the period handler. DatesTri is not
        // written here, so the stored period choice stays as it was.
        cbContratsPeriode->setCurrentIndex(3);
    }
    rempliGrilleContrats();
}

void ContractsPage::dtpContratsPeriodeDuChange() {
    rangeDateChange(1, dtpContratsPeriodeDu);
}

void ContractsPage::dtpContratsPeriodeAuChange() {
    rangeDateChange(2, dtpContratsPeriodeAu);
}

// tag is also the button's id in doneFilterButtons, which is how the show handler checks the
// button again.
void ContractsPage::doneFilterClick(int tag) {
    store("EffectueOuNon", tag);
    cbContratsPeriodeChange();
}

void ContractsPage::paidFilterClick(int tag) {
    store("PayesOuNon", tag);
    cbContratsPeriodeChange();
}

void ContractsPage::bttnEffectuesTousClick() {
    doneFilterClick(0);
}
void ContractsPage::bttnEffectuesOuiClick() {
    doneFilterClick(1);
}
void ContractsPage::bttnEffectuesNonClick() {
    doneFilterClick(2);
}
void ContractsPage::bttnPayesTousClick() {
    paidFilterClick(0);
}
void ContractsPage::bttnPayesOuiClick() {
    paidFilterClick(1);
}
void ContractsPage::bttnPayesNonClick() {
    paidFilterClick(2);
}

// Every filter is set to 0: the boxes are cleared, their combos disabled, and both groups set to
// "Tous". The chosen type, job, employer and period values stay stored.
void ContractsPage::bttnContratsTriResetClick() {
    restoreFilterBox(cbContratsEmployeursTri, comboContratsEmployeursTri, 0);
    restoreFilterBox(cbContratsTypesTri, comboContratsTypesTri, 0);
    restoreFilterBox(checkContratsEmploisTri, comboContratsEmploisTri, 0);
    restoreButtonGroup(doneFilterButtons, 0);
    restoreButtonGroup(paidFilterButtons, 0);
    for (const char* key : {"EmployeursTriActif", "Emplois", "Types", "EffectueOuNon", "PayesOuNon"})
        store(key, 0);
    cbContratsPeriodeChange();
}

void ContractsPage::cbContratsTypesTriClick() {
    comboContratsTypesTri->setEnabled(cbContratsTypesTri->isChecked());
    store("Types", cbContratsTypesTri->isChecked() ? 1 : 0);
    cbContratsPeriodeChange();
}

void ContractsPage::cbContratsEmployeursTriClick() {
    comboContratsEmployeursTri->setEnabled(cbContratsEmployeursTri->isChecked());
    store("EmployeursTriActif", cbContratsEmployeursTri->isChecked() ? 1 : 0);
    cbContratsPeriodeChange();
}

void ContractsPage::checkContratsEmploisTriClick() {
    // With job 4 shown, ticking or unticking moves the type combo to its fourth item (index 3);
    // TypesTri is not rewritten here.
    if (idEmploiDepuisLibelle(comboContratsEmploisTri->currentText()) == generalSchemeJob) {
        const QSignalBlocker blocker(comboContratsTypesTri);
        comboContratsTypesTri->setCurrentIndex(3);
    }
    applyJobFilterBox();
    cbContratsPeriodeChange();
}

void ContractsPage::comboContratsEmploisTriClick() {
    const int job = idEmploiDepuisLibelle(comboContratsEmploisTri->currentText());
    if (job == generalSchemeJob) {
        const QSignalBlocker blocker(comboContratsTypesTri);
        comboContratsTypesTri->setCurrentIndex(3);
    } else {
        // Any job other than 4 resets the type filter to the type of id 1.
        selectLabelOf(comboContratsTypesTri, libelleContratTypeDepuisId, 1);
    }
    // Job 5 disables both type controls and any other job enables both, whether or not the type
    // box is ticked.
    cbContratsTypesTri->setEnabled(job != microEnterpriseJob);
    comboContratsTypesTri->setEnabled(job != microEnterpriseJob);
    // As the type combo's own handler does, which applies the filters once; they are applied again
    // once the job is stored.
    comboContratsTypesTriClick();
    store("EmploisTri", job);
    cbContratsPeriodeChange();
}

void ContractsPage::comboContratsTypesTriClick() {
    // The fourth type with a job other than 5 selects job 4 in the job combo; EmploisTri is not
    // written here.
    if (idEmploiDepuisLibelle(comboContratsEmploisTri->currentText()) != microEnterpriseJob &&
        comboContratsTypesTri->currentIndex() == 3)
        selectLabelOf(comboContratsEmploisTri, libelleEmploiDepuisId, generalSchemeJob);
    // TypesTri holds the type's id, read back from its label.
    store("TypesTri", idContratTypeDepuisLibelle(comboContratsTypesTri->currentText()));
    cbContratsPeriodeChange();
}

void ContractsPage::comboContratsEmployeursTriClick() {
    // Choosing an employer ticks the filter box without running its handler; EmployeursTriActif is
    // not written here, only EmployeursTri.
    if (!cbContratsEmployeursTri->isChecked()) {
        const QSignalBlocker blocker(cbContratsEmployeursTri);
        cbContratsEmployeursTri->setChecked(true);
    }
    store("EmployeursTri", comboId(comboContratsEmployeursTri));
    cbContratsPeriodeChange();
}

void ContractsPage::checkContratsMemoriserEmployeurClick() {
    store("MemoriserEmployeurParDefaut", checkContratsMemoriserEmployeur->isChecked() ? 1 : 0);
}
