/*
 * Checks the controls of the main window that other code reaches by object name. For each page, a
 * table lists the name, the class it must inherit and the sheet or panel that must contain it.
 * findOnPage resolves a name to a widget, or to a chart series together with the chart view that
 * shows it. Further tests check inner tab captions, choice list items, the files page label, the
 * dashboard gauges and that choice lists ignore the wheel without focus.
 */
#include "mainwindow/main_window.h"
#include "platform/circular_gauge.h"
#include "support/app_fixture.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QWheelEvent>
#include <string>

namespace {

using PageMember = QWidget* TForm1::*;

// A control the rest of the program reaches by name, the kind of control it must be and the sheet or
// panel of its page that holds it (none: anywhere on the page).
struct ControlCase {
    const char* name;
    // Passed to QObject::inherits, so a base class such as QAbstractButton or QWidget accepts any
    // subclass.
    const char* kind;
    // Object name of a widget that must be an ancestor of the control; nullptr skips that check.
    const char* holder;
};

struct PageCase {
    const char* page;
    // Pointer to the page member of TForm1, read through Form1->* so the table needs no live
    // window.
    PageMember member;
    std::initializer_list<ControlCase> controls;
};

// Holders may be a tab sheet, a panel or a tab widget itself. A series is held through its chart
// view: Series13 lives in the chart of chartTDB, so AdvTabSheet31 must contain that view.
const PageCase pageCases[] = {
    {"pageFichiers",
     &TForm1::pageFichiers,
     {
         {"listeDesFichiers", "HtmlListBox", nullptr},
         {"lblFichiersRoot", "QLabel", nullptr},
         {"lblFichiersInfo", "QLabel", nullptr},
         {"AdvMetroButton4", "QAbstractButton", nullptr},
         {"BackupPanel", "QWidget", nullptr},
         {"pnlFichiersEnCours", "QWidget", nullptr},
         {"pbProgression", "QProgressBar", nullptr},
     }},
    {"pageTableauDeBord",
     &TForm1::pageTableauDeBord,
     {
         {"pageTableauDeBordTabs", "QTabWidget", nullptr},
         {"grilleTdbStats", "Grid", "tabTableauDeBord"},
         {"lblDossierValidable", "QLabel", "tabTableauDeBord"},
         {"heuresCircularProgress", "CircularGauge", "tabTableauDeBord"},
         {"praCircularProgress", "CircularGauge", "tabTableauDeBord"},
         {"timeLineTDB_ARE", "TimelineControl", "tabTableauDeBord"},
         {"grilleTDB", "Grid", "tabActivite"},
         {"bttnTDBSens", "QAbstractButton", "tabActivite"},
         {"chartTDB", "QChartView", "AdvTabSheet31"},
         {"Series13", "QBarSeries", "AdvTabSheet31"},
         {"lblTdbPeriodeAllongement", "QLabel", nullptr},
         {"pcTDB", "PlannerCalendar", "tabTableauDeBord"},
         {"cbTDBJourneesEnGras", "QComboBox", nullptr},
     }},
    {"pageEmployeurs",
     &TForm1::pageEmployeurs,
     {
         {"TabsEmployeurs", "QTabWidget", nullptr},
         {"grilleEmployeurs", "Grid", "AdvTabSheet27"},
         {"grilleEmployeursCumulsStats", "Grid", "AdvTabSheet28"},
         {"cbEmployeursCumuls", "QComboBox", "AdvTabSheet28"},
         {"pnlEmployeurs", "QWidget", nullptr},
         {"TabsPanelEmployeurs", "QTabWidget", "pnlEmployeurs"},
         {"AdvTabSheet3", "QWidget", "TabsPanelEmployeurs"},
         {"tabCarte", "QWidget", "TabsPanelEmployeurs"},
         {"AdvTabSheet4", "QWidget", "TabsPanelEmployeurs"},
         {"bttnEmployeursSupprimer", "QAbstractButton", nullptr},
         {"EmployeursEditBttn", "QAbstractButton", nullptr},
         {"bttnEmployeursValider", "QAbstractButton", "pnlEmployeurs"},
         {"editEmployeursNom", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursAdresse", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursCP", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursCommune", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursEmail", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursInterlocuteur", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursTelephone", "QLineEdit", "pnlEmployeurs"},
         {"editEmployeursFax", "QLineEdit", "pnlEmployeurs"},
         {"cbEmployeursAssocierContrat", "QCheckBox", "pnlEmployeurs"},
         {"cbEmployeursContratModele", "QComboBox", "pnlEmployeurs"},
     }},
    {"pageContrats",
     &TForm1::pageContrats,
     {
         {"TabsContrats", "QTabWidget", nullptr},
         {"grilleContrats", "Grid", "AdvTabSheet24"},
         {"grilleContratsHeures", "Grid", "TabsContrats"},
         {"grilleContratsStats", "Grid", "TabsContrats"},
         {"grilleContratsRevenus", "Grid", "TabsContrats"},
         {"Series10", "QPieSeries", "TabsContrats"},
         {"Series11", "QPieSeries", "TabsContrats"},
         {"Series12", "QPieSeries", "TabsContrats"},
         {"panelContrats", "QWidget", nullptr},
         {"TabsPanelContrats", "QTabWidget", "panelContrats"},
         {"bttnContratsModeles", "QAbstractButton", nullptr},
         {"bttnContratsDupliquer", "QAbstractButton", nullptr},
         {"bttnContratsValider", "QAbstractButton", "panelContrats"},
         {"editContratsDatesTravaillees", "QLineEdit", "panelContrats"},
         {"dtpDeclaDebut", "QDateEdit", "panelContrats"},
         {"dtpDeclaFin", "QDateEdit", "panelContrats"},
         {"editDeclaHeures", "QLineEdit", "panelContrats"},
         {"cbContratsEmployeur", "QComboBox", "panelContrats"},
         {"cbContratsType", "QComboBox", "panelContrats"},
         {"cbContratsEmploi", "QComboBox", "panelContrats"},
         {"cbContratsAbattement", "QComboBox", "panelContrats"},
         {"cbContratsAnneeEncaissement", "QComboBox", "panelContrats"},
         {"cbContratsEffectue", "QCheckBox", "panelContrats"},
         {"cbContratsConge", "QCheckBox", "panelContrats"},
         {"cbContratsPaye", "QCheckBox", "panelContrats"},
         {"pcContratsCalendrier", "PlannerCalendar", "panelContrats"},
         {"editDeclaBrut", "QLineEdit", "panelContrats"},
         {"editDeclaNet", "QLineEdit", "panelContrats"},
         {"editContratNetAPayer", "QLineEdit", "panelContrats"},
         {"editContratPAS", "QLineEdit", "panelContrats"},
         {"editContratsFonction", "QLineEdit", "panelContrats"},
         {"editContratsNote", "QLineEdit", "panelContrats"},
         {"editContratsLieu", "QLineEdit", "panelContrats"},
         {"lblBrutApresAbattement", "QLabel", "panelContrats"},
         {"lblContratPASMontant", "QLabel", "panelContrats"},
         {"grilleFraisLies", "Grid", "panelContrats"},
         {"cbContratsFraisALier", "QComboBox", "panelContrats"},
         {"ComboBox1", "QComboBox", "panelContrats"},
         {"cbContratsPeriode", "QComboBox", "AdvTabSheet24"},
         {"dtpContratsPeriodeDu", "QDateEdit", "AdvTabSheet24"},
         {"dtpContratsPeriodeAu", "QDateEdit", "AdvTabSheet24"},
         {"checkContratsEmploisTri", "QCheckBox", "AdvTabSheet24"},
         {"comboContratsEmploisTri", "QComboBox", "AdvTabSheet24"},
         {"cbContratsTypesTri", "QCheckBox", "AdvTabSheet24"},
         {"comboContratsTypesTri", "QComboBox", "AdvTabSheet24"},
         {"cbContratsEmployeursTri", "QCheckBox", "AdvTabSheet24"},
         {"comboContratsEmployeursTri", "QComboBox", "AdvTabSheet24"},
         {"bttnEffectuesTous", "QAbstractButton", "AdvTabSheet24"},
         {"bttnEffectuesOui", "QAbstractButton", "AdvTabSheet24"},
         {"bttnEffectuesNon", "QAbstractButton", "AdvTabSheet24"},
         {"bttnPayesTous", "QAbstractButton", "AdvTabSheet24"},
         {"bttnPayesOui", "QAbstractButton", "AdvTabSheet24"},
         {"bttnPayesNon", "QAbstractButton", "AdvTabSheet24"},
     }},
    {"pageFrais",
     &TForm1::pageFrais,
     {
         {"TabsFrais", "QTabWidget", nullptr},
         {"listeFrais", "Grid", nullptr},
         {"advSGFraisCumuls", "Grid", nullptr},
         {"advSGFraisCumulsEmployeurs", "Grid", nullptr},
         {"advSGKmCumuls", "Grid", nullptr},
         {"pnlFraisTotal", "QWidget", nullptr},
         {"Series5", "QPieSeries", nullptr},
         {"Series6", "QPieSeries", nullptr},
         {"cbFraisPeriode", "QComboBox", nullptr},
         {"dtpFraisDu", "QDateEdit", nullptr},
         {"dtpFraisAu", "QDateEdit", nullptr},
         {"cbFraisTous", "QCheckBox", nullptr},
         {"cbFraisTypesTri", "QComboBox", nullptr},
         {"cbFraisNonAssocies", "QCheckBox", nullptr},
         {"pnlFrais", "QWidget", nullptr},
         {"bttnFraisDupliquer", "QAbstractButton", nullptr},
         {"bttnFraisValider", "QAbstractButton", "pnlFrais"},
         {"bttnFraisCategories", "QAbstractButton", nullptr},
         {"cbFraisType", "QComboBox", "pnlFrais"},
         {"dtpFraisDate", "QDateEdit", "pnlFrais"},
         {"meFraisMontant", "QWidget", "pnlFrais"},
         {"editFraisNote", "QWidget", "pnlFrais"},
         {"cbFraisFichierJoint", "QCheckBox", "pnlFrais"},
         {"lblFraisMontant", "QLabel", "pnlFrais"},
     }},
};

// The control of that name on the page and the widget that shows it (a chart series is shown by its
// chart view); both null when the page has none.
std::pair<QObject*, QWidget*> findOnPage(QWidget* page, const QString& name) {
    // A widget match wins first; findChild searches every descendant, not only direct children.
    if (auto* widget = page->findChild<QWidget*>(name)) return {widget, widget};
    // Chart series are not widgets, so they are searched for by name in the series of every chart
    // view on the page.
    for (QChartView* view : page->findChildren<QChartView*>())
        for (QAbstractSeries* series : view->chart()->series())
            if (series->objectName() == name) return {series, view};
    // A null pair makes the test's ASSERT_NE fail for that name.
    return {nullptr, nullptr};
}

using PageControlsTest = AppFixture;

TEST_F(PageControlsTest, EveryNamedControlIsOnItsPage) {
    for (const PageCase& page : pageCases) {
        // Dereferences the member pointer on the live main window to get the page widget.
        QWidget* pageWidget = Form1->*page.member;
        for (const ControlCase& control : page.controls) {
            // The trace names page and control, so a failure in this shared loop points at the
            // entry that failed.
            SCOPED_TRACE(std::string(page.page) + " / " + control.name);
            const auto [object, shownBy] = findOnPage(pageWidget, QString::fromLatin1(control.name));
            // ASSERT_NE returns from the whole test, so the first missing control ends it and
            // later entries go unchecked.
            ASSERT_NE(object, nullptr);
            // On failure, the actual class name is printed next to the expected kind.
            EXPECT_TRUE(object->inherits(control.kind)) << object->metaObject()->className();
            if (!control.holder) continue;
            auto* holder = pageWidget->findChild<QWidget*>(QString::fromLatin1(control.holder));
            ASSERT_NE(holder, nullptr);
            // For a series, shownBy is its chart view, so the holder must contain the view rather
            // than the series.
            EXPECT_TRUE(holder->isAncestorOf(shownBy));
        }
    }
}

TEST_F(PageControlsTest, InnerTabsCarryTheirCaptions) {
    // Captions are compared in tab order, so a reordered or extra tab fails as well as a renamed
    // one.
    const struct {
        QTabWidget* tabs;
        QStringList captions;
    } cases[] = {
        {Form1->pageTableauDeBordTabs,
         {"Tableau de bord", "Activité détaillée", "Rapports financiers", "Graphiques"}},
        {Form1->TabsEmployeurs, {"Employeurs", "Cumuls", "Graphiques"}},
        {Form1->TabsPanelEmployeurs, {"Coordonnées", "Carte", "Détails"}},
        {Form1->TabsContrats, {"Contrats", "Cumuls", "Graphiques"}},
        {Form1->TabsPanelContrats, {"Général", "Montants", "Détails", "Frais liés"}},
        {Form1->TabsFrais, {"Liste des frais", "Cumuls", "Graphiques"}},
    };
    for (const auto& c : cases) {
        QStringList captions;
        for (int index = 0; index < c.tabs->count(); ++index)
            captions.append(c.tabs->tabText(index));
        // Joining with '|' compares count, order and text in one string; the std::string
        // conversion prints both sides readably on failure.
        EXPECT_EQ(captions.join('|').toStdString(), c.captions.join('|').toStdString());
    }
}

TEST_F(PageControlsTest, ChoiceListsOfferTheirItems) {
    // Expected items in order for each choice list; both period lists must offer the same four
    // choices.
    const struct {
        QComboBox* combo;
        QStringList items;
    } cases[] = {
        {Form1->cbContratsPeriode, {"Tous", "Période de référence", "Année en cours", "Période définie"}},
        {Form1->cbFraisPeriode, {"Tous", "Période de référence", "Année en cours", "Période définie"}},
        {Form1->cbTDBJourneesEnGras, {"Tous", "Effectués", "Planifiés"}},
        {Form1->tdbRevenusPourCumuls, {"Bruts", "Nets", "Nets à payer"}},
        {Form1->tdbRevenusPEPourCumuls, {"Projection automatisée", "Historique réel"}},
    };
    for (const auto& c : cases) {
        QStringList items;
        for (int index = 0; index < c.combo->count(); ++index)
            items.append(c.combo->itemText(index));
        // The object name is printed so a failure shows which list differs.
        EXPECT_EQ(items.join('|').toStdString(), c.items.join('|').toStdString())
            << c.combo->objectName().toStdString();
    }
    // The root label of the files page must show this text.
    EXPECT_EQ(Form1->lblFichiersRoot->text().toStdString(), "Disque local");
}

// Each gauge must have its maximum and show its value followed by a unit letter, e.g. 0 reads "0h"
// and, after setValue(507), "507h".
TEST_F(PageControlsTest, DashboardGaugesShowHoursAndDaysUpToTheirMaxima) {
    const struct {
        CircularGauge* gauge;
        double maximum;
        const char* empty;
        const char* full;
    } cases[] = {
        {Form1->heuresCircularProgress, 507, "0h", "507h"},
        {Form1->praCircularProgress, 318, "0j", "318j"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.gauge->maximum(), c.maximum);
        EXPECT_EQ(c.gauge->text().toStdString(), c.empty);
        // Setting the gauge to its maximum checks the text at the top of its range, not just the
        // starting value.
        c.gauge->setValue(c.maximum);
        EXPECT_EQ(c.gauge->text().toStdString(), c.full);
    }
}

TEST_F(PageControlsTest, PageChoiceListsIgnoreTheWheelWithoutFocus) {
    // None of these lists is given focus, so a wheel that changed the selection would be handled
    // without focus.
    for (QComboBox* combo : {Form1->cbTDBJourneesEnGras, Form1->cbContratsPeriode, Form1->cbContratsEmployeur,
                             Form1->cbEmployeursCumuls, Form1->cbFraisPeriode}) {
        // At least two items are needed, or a scroll down from index 0 would have nowhere to go
        // and the check would prove nothing.
        if (combo->count() < 2) combo->addItems({"a", "b"});
        combo->setCurrentIndex(0);
        // A point inside the combo box in its own coordinates, mapped to global for the event.
        const QPointF centre(5, 5);
        // Angle delta (0, -120) is one wheel notch downward, with no pixel delta, buttons,
        // modifiers or scroll phase, and not inverted.
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // The index stays 0 only if the list ignored the wheel.
        EXPECT_EQ(combo->currentIndex(), 0) << combo->objectName().toStdString();
    }
}

} // namespace
