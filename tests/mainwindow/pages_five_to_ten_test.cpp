/*
 * Checks that pages five to ten of the main form hold the controls that the rest of the program
 * looks up, that each chart holds its named series, and that the choice lists hold their texts in
 * order. The table built by pageControls pairs each page with the name each control must carry and
 * the pointer read from the form. The first test walks that table; the other two read the form's
 * members directly.
 */
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "support/app_fixture.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Pairs a name with the form member that must carry it as its objectName.
struct NamedControl {
    const char* name;
    QObject* member;
};

// A page widget and the controls that must be found among its descendants.
struct PageControls {
    QWidget* page;
    QList<NamedControl> controls;
};

// The controls the other parts of the program fill or read, page by page.
QList<PageControls> pageControls() {
    // The members are read when the function is called, so a member still unset shows up as a null
    // pointer in the table rather than failing here.
    TForm1* f = Form1;
    // Six pages, each listed with the controls the tests expect on it.
    return {
        {f->pageSecuriteSociale,
         {{"TabsSS", f->TabsSS},
          {"grilleSecuriteSociale", f->grilleSecuriteSociale},
          {"grilleSecuriteSocialeDroits", f->grilleSecuriteSocialeDroits},
          {"dtpSecuriteSocialeVerification", f->dtpSecuriteSocialeVerification},
          {"cbSecuriteSocialePeriode", f->cbSecuriteSocialePeriode},
          {"dtpSecuriteSocialeDu", f->dtpSecuriteSocialeDu},
          {"dtpSecuriteSocialeAu", f->dtpSecuriteSocialeAu},
          {"cbSSTous", f->cbSSTous},
          {"cbSSTypes", f->cbSSTypes},
          {"pnlSecuriteSociale", f->pnlSecuriteSociale},
          {"bttnSecuriteSocialeValider", f->bttnSecuriteSocialeValider},
          {"seSecuriteSocialeJourneesSuspendues", f->seSecuriteSocialeJourneesSuspendues},
          {"dtpSecuriteSocialeDebut", f->dtpSecuriteSocialeDebut},
          {"dtpSecuriteSocialeFin", f->dtpSecuriteSocialeFin},
          {"cbSecuriteSocialeType", f->cbSecuriteSocialeType},
          {"editSecuriteSocialeNote", f->editSecuriteSocialeNote},
          {"cbSecuriteSocialeRembourse", f->cbSecuriteSocialeRembourse},
          {"cbSSRembourseMutuelle", f->cbSSRembourseMutuelle},
          {"cbSecuriteSocialeALD", f->cbSecuriteSocialeALD}}},
        {f->pageConges,
         {{"TabsConges", f->TabsConges},
          {"grilleConges", f->grilleConges},
          {"grilleCongesStatistiques", f->grilleCongesStatistiques},
          {"cbCongesPeriode", f->cbCongesPeriode},
          {"dtpCongesDu", f->dtpCongesDu},
          {"dtpCongesAu", f->dtpCongesAu},
          {"lblCongesAu", f->lblCongesAu}}},
        {f->pageFiscalite,
         {{"TabsFiscalite", f->TabsFiscalite},
          {"grilleFiscalite", f->grilleFiscalite},
          {"advGrilleFiscaliteTotauxParEmployeurs", f->advGrilleFiscaliteTotauxParEmployeurs},
          {"grilleFiscaliteStatistiques", f->grilleFiscaliteStatistiques},
          {"grilleFiscaliteDroitsVoisins", f->grilleFiscaliteDroitsVoisins},
          {"grilleFiscaliteAE", f->grilleFiscaliteAE},
          {"pnlFiscaliteChargesAE", f->pnlFiscaliteChargesAE},
          {"chartFiscalite", f->chartFiscalite},
          {"dtpDeclaFiscaleDu", f->dtpDeclaFiscaleDu},
          {"dtpDeclaFiscaleAu", f->dtpDeclaFiscaleAu},
          {"lblFiscaliteAu", f->lblFiscaliteAu},
          {"cbFiscaliteAE", f->cbFiscaliteAE},
          {"cbFiscalitePrimeEmploi", f->cbFiscalitePrimeEmploi},
          {"cbFiscaliteAELimiter", f->cbFiscaliteAELimiter},
          {"cbFiscaliteArrondis", f->cbFiscaliteArrondis},
          {"cbFiscalitePeriode", f->cbFiscalitePeriode},
          {"cbFiscaliteAEPeriode", f->cbFiscaliteAEPeriode}}},
        {f->pagePoleEmploi,
         {{"TabsPE", f->TabsPE},
          {"grilleAssedicPeriode", f->grilleAssedicPeriode},
          {"grilleAssedicHeures", f->grilleAssedicHeures},
          {"grilleAssedicMontants", f->grilleAssedicMontants},
          {"grilleAssedicAllocations", f->grilleAssedicAllocations},
          {"lblAllocations", f->lblAllocations},
          {"cbAssedic", f->cbAssedic},
          {"cbAssedicSecuriteSociale", f->cbAssedicSecuriteSociale},
          {"pnlNewAllocation", f->pnlNewAllocation},
          {"dtpSimulationDateDebut", f->dtpSimulationDateDebut},
          {"dtpSimulationDateFin", f->dtpSimulationDateFin},
          {"cbSimulationContrats", f->cbSimulationContrats},
          {"cbSimulationFondTransitoire", f->cbSimulationFondTransitoire},
          {"cbActualisationMois", f->cbActualisationMois},
          {"grilleActualisation", f->grilleActualisation},
          {"lblPoleEmploiProchaineAllocation", f->lblPoleEmploiProchaineAllocation},
          {"pnlFranchises", f->pnlFranchises},
          {"listPETAsk", f->listPETAsk},
          {"pnlAssedicTexte", f->pnlAssedicTexte}}},
        {f->pageManager,
         {{"pageManagerTabs", f->pageManagerTabs},
          {"tabPropositions", f->tabPropositions},
          {"grilleProposExistantesNew", f->grilleProposExistantesNew},
          {"GrilleEmployes", f->GrilleEmployes},
          {"GrilleStructures", f->GrilleStructures},
          {"GrilleEvenements", f->GrilleEvenements},
          {"bttnPropositionsDel", f->bttnPropositionsDel},
          {"bttnProposEdit", f->bttnProposEdit},
          {"AdvMetroButton17", f->AdvMetroButton17},
          {"AdvMetroButton19", f->AdvMetroButton19}}},
        {f->pageDroitsVoisins,
         {{"TabsDV", f->TabsDV},
          {"grilleDroitsVoisins", f->grilleDroitsVoisins},
          {"pnlDV", f->pnlDV},
          {"bttnDVDupliquer", f->bttnDVDupliquer},
          {"bttnDVValider", f->bttnDVValider},
          {"bttnDVCategories", f->bttnDVCategories},
          {"cbDVType", f->cbDVType},
          {"dtpDVDate", f->dtpDVDate},
          {"meDVMontant", f->meDVMontant},
          {"editDVNote", f->editDVNote}}},
    };
}

using PagesFiveToTenTest = AppFixture;

// For each entry, the member must exist, carry its name, and be the one object of that name under
// its page. A second object with the same name on that page, or the control sitting on another
// page, makes the lookup return a different list.
TEST_F(PagesFiveToTenTest, EveryControlIsOnItsPageUnderItsName) {
    for (const PageControls& page : pageControls()) {
        // Names the page in any failure message, because the same control name may be checked on
        // several pages.
        SCOPED_TRACE(page.page->objectName().toStdString());
        for (const NamedControl& control : page.controls) {
            SCOPED_TRACE(control.name);
            // An ASSERT leaves the whole test body, so the first null member ends the test before
            // the later pages are checked.
            ASSERT_NE(control.member, nullptr);
            EXPECT_EQ(control.member->objectName(), control.name);
            // findChildren searches recursively by default, so controls nested in tabs, panels or
            // grids are still found under their page.
            const QList<QObject*> found = page.page->findChildren<QObject*>(control.name);
            // Comparing against a one-element list fails on both a missing control and a
            // duplicate, not only on a wrong pointer.
            EXPECT_EQ(found, QList<QObject*>{control.member});
        }
    }
}

// Each of the four series must carry its display name and be attached to the chart of its view.
// Only the first two series also have their kind checked.
TEST_F(PagesFiveToTenTest, ChartsHoldTheirNamedSeries) {
    // Each case pairs the series, the view whose chart must hold it, and the name the series must
    // carry.
    const struct {
        QAbstractSeries* series;
        QChartView* view;
        const char* name;
    } cases[] = {
        {Form1->Series1, Form1->chartFiscalite, "Nets imposables"},
        {Form1->Series2, Form1->chartFiscaliteEmployeurs, "Cumuls par employeurs"},
        {Form1->Series4, Form1->chartFiscaliteAE, "Auto Entrepreneur"},
        {Form1->Series3, Form1->chartDV, "Versements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.series, nullptr);
        EXPECT_EQ(c.series->name(), c.name);
        // Dereferences the view without a check, so a null chart view crashes this test instead of
        // failing it.
        EXPECT_TRUE(c.view->chart()->series().contains(c.series));
    }
    // A bar series for the taxable totals and a pie series for the per-employer totals; the types
    // of Series3 and Series4 are not checked.
    EXPECT_EQ(Form1->Series1->type(), QAbstractSeries::SeriesTypeBar);
    EXPECT_EQ(Form1->Series2->type(), QAbstractSeries::SeriesTypePie);
}

// Each combo box must hold exactly these texts in this order and must not be editable, so a user
// can only pick one of the listed items.
TEST_F(PagesFiveToTenTest, ListsHoldTheItemsTheHandlersChooseBy) {
    const struct {
        QComboBox* combo;
        QStringList items;
    } combos[] = {
        {Form1->cbSecuriteSocialePeriode,
         {"Tous", "Période de référence", "Année en cours", "Période définie"}},
        {Form1->cbCongesPeriode, {"Période en cours", "Période définie"}},
        {Form1->cbFiscaliteAEPeriode,
         {"Mois précédent", "Mois en cours", "1er Trimestre", "2e Trimestre", "3e Trimestre",
          "4e Trimestre"}},
        {Form1->cbAssedic,
         {"Actualisation mensuelle", "Analyses, bilans et taux", "Simulation personnalisée"}},
        {Form1->cbActualisationMois, {"Mois précédent", "Mois en cours"}},
        {Form1->cbSimulationContrats, {"Tous les contrats", "Contrats effectués", "Contrats planifiés"}},
        {Form1->cbProposStatuts, {"Rédigée", "Envoyée", "Acceptée", "Refusée", "Facturée"}},
    };
    // The trace uses the combo's own objectName, so a failure names the control even when the
    // first test would not.
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        QStringList items;
        // Reads the items by index, so both the order and the count must match; an extra or
        // missing item fails the comparison.
        for (int i = 0; i < c.combo->count(); ++i)
            items.append(c.combo->itemText(i));
        EXPECT_EQ(items, c.items);
        // An editable combo would let free text reach the handlers in place of one of the listed
        // items.
        EXPECT_FALSE(c.combo->isEditable());
    }

    // The headered list box is checked through its header caption and through its inner list
    // widget's rows.
    HeaderedListBox* actions = Form1->listPETAsk;
    EXPECT_EQ(actions->headerCaption(), "Prochaine allocation");
    QStringList items;
    for (int i = 0; i < actions->list()->count(); ++i)
        items.append(actions->list()->item(i)->text());
    // The three action texts must appear in this order, with their exact wording, apostrophe and
    // accents included.
    EXPECT_EQ(items, (QStringList{"Envoyer les contrats au-delà du 12e à France Travail par e-mail",
                                  "Attestation sur l'honneur (AE)",
                                  "Déclarer les revenus non salariés, même nuls"}));
}

} // namespace
