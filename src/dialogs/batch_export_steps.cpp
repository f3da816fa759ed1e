/*
 * Brings the main window into the mode whose document each batch step prints, prints that
 * document, and names its file. The run calls prepareBatchDocument and then writeBatchDocument for
 * each ticked step. batchDocumentFileName is called before any page is prepared, so titles come
 * from the combos' item texts at the same indexes prepareBatchDocument chooses, not from their
 * current choices. Combos are set with their signals blocked, so each page's handler runs just
 * once, called explicitly.
 */
#include "dialogs/batch_export_steps.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "pages/main_list_reports.h"
#include "pages/page_activation.h"
#include "pages/report_titles.h"
#include "pages/rule_page_reports.h"
#include "pages/tax_page_fill.h"
#include "platform/clock.h"
#include "platform/settings_file.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Sets a page's combo as a user's choice would, before the caller runs its handler.
void choose(QComboBox* combo, int index) {
    // With its signals blocked, the combo does not run its handler; the caller runs the handler
    // once itself.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

// The profile window's show reloads the profile; shown off screen, nothing flashes.
void prepareProfile() {
    TForm18& profile = *Form18;
    // Hidden right after, the window's show handler has run without the window ever appearing. The
    // attribute is cleared so that a later show by the user is seen.
    profile.setAttribute(Qt::WA_DontShowOnScreen, true);
    profile.show();
    profile.hide();
    profile.setAttribute(Qt::WA_DontShowOnScreen, false);
    profile.chargeCochesExport();
}

// Shows the page and puts its period combo on `index` through the combo's handler, unless the page
// shows that choice already: its show handler has then filled it from that stored choice.
template <class Handler> void showInMode(QWidget* page, QComboBox* combo, int index, Handler handler) {
    activeOnglet(page);
    // For example, FraisAnnee asks for index 2. If the combo is already on 2, the page's show has
    // filled it for that period, and the handler is not run a second time.
    if (combo->currentIndex() == index) return;
    choose(combo, index);
    handler();
}

// The list of the contracts to come: "Planifiés" is stored first, so that the page's show, when it
// runs, fills the list with it.
void preparePlannedContracts() {
    TForm1& f = *Form1;
    // 2 is also the id of the planned button checked next, and the first argument
    // contractsDocumentTitle is given for this step.
    f.fichierPreferences->writeInteger(QStringLiteral("CONTRATS"), QStringLiteral("EffectueOuNon"), 2);
    if (QAbstractButton* planned = f.doneFilterButtons->button(2)) {
        // The group's signals are blocked so checking the button runs no handler; the stored
        // setting already has the same value.
        const QSignalBlocker blocker(f.doneFilterButtons);
        planned->setChecked(true);
    }
    const bool shownBefore = f.pageControl->currentWidget() == f.pageContrats;
    activeOnglet(f.pageContrats);
    // A page not shown before and already on period 0 was filled by its show from the stored
    // "Planifiés". Otherwise (the page was already shown, or is on another period), the period is
    // set to 0 and its handler fills the list again.
    if (!shownBefore && f.cbContratsPeriode->currentIndex() == 0) return;
    choose(f.cbContratsPeriode, 0);
    f.cbContratsPeriodeChange();
}

void prepareExpenses(int period) {
    TForm1& f = *Form1;
    showInMode(f.pageFrais, f.cbFraisPeriode, period, [&f] { f.cbFraisPeriodeChange(); });
}

void prepareSocialSecurity(int period) {
    TForm1& f = *Form1;
    showInMode(f.pageSecuriteSociale, f.cbSecuriteSocialePeriode, period,
               [&f] { f.cbSecuriteSocialePeriodeChange(); });
}

void prepareMonthlyDeclaration(int month) {
    TForm1& f = *Form1;
    activeOnglet(f.pagePoleEmploi);
    // Any mode other than 0 (index 1 is the analyses, as the Analyses step uses it) is switched
    // back to the monthly declaration.
    if (f.cbAssedic->currentIndex() != 0) {
        // The month first: the mode's handler lays the declaration out and fills it for that month.
        choose(f.cbActualisationMois, month);
        choose(f.cbAssedic, 0);
        f.cbAssedicChange();
        return;
    }
    // Already in the declaration mode, only the month changes, through its own handler.
    showInMode(f.pagePoleEmploi, f.cbActualisationMois, month, [&f] { f.cbActualisationMoisChange(); });
}

} // namespace

void prepareBatchDocument(const BatchDocument& document) {
    TForm1& f = *Form1;
    switch (document.step) {
    case BatchStep::TableauDeBord:
        activeOnglet(f.pageTableauDeBord);
        break;
    case BatchStep::Profil:
        prepareProfile();
        break;
    case BatchStep::Employeurs:
        activeOnglet(f.pageEmployeurs);
        break;
    case BatchStep::FraisTous:
        prepareExpenses(0);
        break;
    case BatchStep::FraisPeriodeReference:
        prepareExpenses(1);
        break;
    case BatchStep::FraisAnnee:
        prepareExpenses(2);
        break;
    case BatchStep::ContratsPlanifies:
        preparePlannedContracts();
        break;
    case BatchStep::SecuriteSocialeTous:
        prepareSocialSecurity(0);
        break;
    case BatchStep::SecuriteSocialePeriodeReference:
        prepareSocialSecurity(1);
        break;
    case BatchStep::SecuriteSocialeAnnee:
        prepareSocialSecurity(2);
        break;
    case BatchStep::Conges:
        showInMode(f.pageConges, f.cbCongesPeriode, 0, [&f] { f.cbCongesPeriodeChange(); });
        break;
    case BatchStep::Fiscalite:
        showInMode(f.pageFiscalite, f.cbFiscalitePeriode, 0, [&f] { f.cbFiscalitePeriodeChange(); });
        break;
    case BatchStep::ActualisationMoisPrecedent:
        prepareMonthlyDeclaration(0);
        break;
    case BatchStep::ActualisationMoisEnCours:
        prepareMonthlyDeclaration(1);
        break;
    case BatchStep::Analyses:
        activeOnglet(f.pagePoleEmploi);
        // Mode 1 and its handler lay out the analyses, and the Go click computes them before
        // printing.
        choose(f.cbAssedic, 1);
        f.cbAssedicChange();
        f.bttnAssedicGoClick();
        break;
    }
}

bool writeBatchDocument(const BatchDocument& document) {
    switch (document.step) {
    case BatchStep::TableauDeBord:
        // False from a print, or a step outside the switch, makes the run stop at this document.
        return imprimeTableauDeBord(0);
    case BatchStep::Profil:
        return imprimeProfil(0);
    case BatchStep::Employeurs:
        return imprimeEmployeurs(0);
    case BatchStep::FraisTous:
    case BatchStep::FraisPeriodeReference:
    case BatchStep::FraisAnnee:
        return imprimeFrais(0, {});
    case BatchStep::ContratsPlanifies:
        return imprimeContrats(0);
    case BatchStep::SecuriteSocialeTous:
    case BatchStep::SecuriteSocialePeriodeReference:
    case BatchStep::SecuriteSocialeAnnee:
        return imprimeSecuriteSociale(0, {});
    case BatchStep::Conges:
        return imprimeConges(0);
    case BatchStep::Fiscalite:
        return imprimeFiscalite(0);
    case BatchStep::ActualisationMoisPrecedent:
    case BatchStep::ActualisationMoisEnCours:
    case BatchStep::Analyses:
        return imprimePoleEmploi(0, {});
    }
    return false;
}

namespace {

DocumentTitle batchDocumentTitle(BatchStep step) {
    const TForm1& f = *Form1;
    // Read once from the program's clock, the year goes into the social security titles and picks
    // the tax year item.
    const int year = currentDate().year();
    switch (step) {
    case BatchStep::TableauDeBord:
        return dashboardDocumentTitle();
    case BatchStep::Profil:
        return profileDocumentTitle();
    case BatchStep::Employeurs:
        return employersDocumentTitle();
    case BatchStep::FraisTous:
        return expensesDocumentTitle(f.cbFraisPeriode->itemText(0));
    case BatchStep::FraisPeriodeReference:
        return expensesDocumentTitle(f.cbFraisPeriode->itemText(1));
    case BatchStep::FraisAnnee:
        return expensesDocumentTitle(f.cbFraisPeriode->itemText(2));
    case BatchStep::ContratsPlanifies:
        // The same planned filter (2) and period (0) that preparePlannedContracts sets.
        return contractsDocumentTitle(2, 0, {});
    case BatchStep::SecuriteSocialeTous:
        return socialSecurityDocumentTitle(0, year, {}, {});
    case BatchStep::SecuriteSocialePeriodeReference:
        return socialSecurityDocumentTitle(1, year, {}, {});
    case BatchStep::SecuriteSocialeAnnee:
        return socialSecurityDocumentTitle(2, year, {}, {});
    case BatchStep::Conges:
        return paidLeaveDocumentTitle(f.cbCongesPeriode->itemText(0));
    case BatchStep::Fiscalite:
        // The page lists its years when shown: the first is the current one.
        return taxDocumentTitle(taxIncomeYearItem(year));
    case BatchStep::ActualisationMoisPrecedent:
        return unemploymentDocumentTitle(0, f.cbActualisationMois->itemText(0));
    case BatchStep::ActualisationMoisEnCours:
        return unemploymentDocumentTitle(0, f.cbActualisationMois->itemText(1));
    case BatchStep::Analyses:
        return unemploymentDocumentTitle(1, {});
    }
    // A step outside the switch gives an empty title.
    return {};
}

} // namespace

QString batchDocumentFileName(const BatchDocument& document) {
    // The name depends only on the step, the combos' items and the year, so it can be computed for
    // every ticked step before the run.
    return documentFileName(batchDocumentTitle(document.step));
}
