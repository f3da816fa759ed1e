/*
 * Tests for the contract edit panel, driven through its widgets as a user would and checked both
 * on screen and in the work file. Each test starts from the fixture, shows the contracts page and
 * clicks the add button, so the panel begins in the "ajout" state. The helpers pick combo items,
 * set calendar selections and emit the signals the panel reacts to. They also join the counted
 * days and hours into one string. The tests cover hours per job, templates, the reimbursed mark of
 * new expenses, micro-enterprise turnover, unlinking expenses and saving the chosen employer.
 */
#include "contracts_page_fixture.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panels.h"
#include "pages/expenses_list.h"
#include "pages/reference_combo_fills.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/multi_column_combo.h"
#include "platform/planner_calendar.h"
#include "platform/tagged_tool_button.h"
#include "rules/legal_rates.h"
#include "rules/rounding.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

namespace {

// Puts the contract panel in add mode before each test and offers helpers that act as the user
// would.
class ContractPanelTest : public ContractsPageFixture {
protected:
    // The base setup must run first, since the page and the add button belong to the window it
    // prepares. If the add state is not reached, the assertion stops the test.
    void SetUp() override {
        ContractsPageFixture::SetUp();
        Form1->pageContratsShow();
        Form1->bttnAddEverything->click();
        ASSERT_EQ(Form1->etatEditionDonnees, "ajout");
    }

    // A program-side setCurrentIndex does not emit activated in Qt, so the helper emits it itself
    // to run the panel's handlers. A missing item fails the test and returns from this helper
    // before any index is set.
    static void choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    // The user's pick of worked dates in the calendar.
    static void pickDates(const QList<QDate>& dates) {
        // Setting the selection alone changes nothing on the panel; its reaction comes only after
        // the user signal emitted next.
        Form1->pcContratsCalendrier->setSelectedDates(dates);
        Q_EMIT Form1->pcContratsCalendrier->selectionChangedByUser();
    }

    // Builds dates of one month, e.g. year 2026, month 3 and {2, 3, 10} give the 2nd, 3rd and 10th
    // of March 2026.
    static QList<QDate> days(int year, int month, std::initializer_list<int> numbers) {
        QList<QDate> dates;
        for (const int day : numbers)
            dates << QDate(year, month, day);
        return dates;
    }

    // Joins the days label, the unit label and the hours field with spaces, e.g. "3 jours 24".
    static QString counted() {
        return Form1->lblDeclaJours->text() + " " + Form1->label2->text() + " " +
               Form1->editDeclaHeures->text();
    }
};

// The cases run one after another on the same open panel, each choosing its job and then its
// dates. For example, one Ouvrier day gives 8 hours and three give 24. One Artiste day gives 12,
// and the six August 2016 days give 72. The same six days of July 2016 give only 48, and only
// those grouped cases turn the hours text to the test's colour.
TEST_F(ContractPanelTest, WorkedDatesGiveTheDaysAndHoursOfTheJob) {
    const struct {
        const char* job;
        QList<QDate> dates;
        const char* expected;
        bool grouped;
    } cases[] = {
        {"Artiste", days(2026, 3, {2}), "1 jour 12", false},
        {"Ouvrier", days(2026, 3, {2}), "1 jour 8", false},
        {"Technicien", days(2026, 3, {2}), "1 jour 8", false},
        {"Régime Général", days(2026, 3, {2}), "1 jour 0", false},
        {"Technicien", days(2016, 7, {4, 5, 6, 7, 8, 9}), "6 jours 48", true},
        {"Artiste", days(2016, 7, {4, 5, 6, 7, 8, 9}), "6 jours 48", true},
        {"Artiste", days(2016, 8, {1, 2, 3, 4, 5, 6}), "6 jours 72", false},
        {"Ouvrier", days(2026, 3, {2, 3, 10}), "3 jours 24", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + std::to_string(c.dates.size()));
        choose(Form1->cbContratsEmploi, QString::fromUtf8(c.job));
        pickDates(c.dates);
        EXPECT_EQ(counted(), c.expected);
        EXPECT_EQ(Form1->editDeclaHeures->palette().color(QPalette::Text) == QColor(0x11, 0x22, 0x33),
                  c.grouped);
        // The contract starts on the first picked date and ends on the last.
        EXPECT_EQ(Form1->dtpDeclaDebut->date(), c.dates.first());
        EXPECT_EQ(Form1->dtpDeclaFin->date(), c.dates.last());
        // Done once started (today is 12/12/2026).
        EXPECT_TRUE(Form1->cbContratsEffectue->isChecked());
        // The collection year follows the year of the last worked date, e.g. "2016" for the July
        // and August 2016 cases.
        EXPECT_EQ(Form1->cbContratsAnneeEncaissement->currentText(), QString::number(c.dates.last().year()));
    }
    // A 2027 date lies after the test's today, so the contract is not marked done. The
    // worked-dates field lists it as dd/MM/yyyy.
    pickDates(days(2027, 1, {4}));
    EXPECT_FALSE(Form1->cbContratsEffectue->isChecked());
    EXPECT_EQ(Form1->editContratsDatesTravaillees->text(), "04/01/2027");
}

TEST_F(ContractPanelTest, ATemplateCountsTheDaysOfItsSpanAndWritesItsExpenseAtOnce) {
    // The template holds 9 days and 72 hours, job 2, employer 3, a gross of 900 and an associated
    // expense of type 4 for 35.5.
    sql("INSERT INTO contratsmodeles (cm_libelle, cm_emploi_id, cm_type_id, cm_nbre_jours, cm_nbre_heures, "
        "cm_salaire_brut, cm_salaire_net, cm_employeur, cm_associer_frais, cm_fraistype_id, "
        "cm_frais_montant, "
        "cm_frais_details) VALUES ('Tournée', 2, 1, 9, 72, 900, 700, 3, 1, 4, 35.5, 'essence');");
    // The start date is set first because the template derives the end from it: 2 March plus 9
    // days, counted inclusively, ends on 10 March.
    Form1->dtpDeclaDebut->setDate(QDate(2026, 3, 2));
    Form1->applyContractTemplate("Tournée");
    // Applying a template fills the panel but leaves it in add mode.
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
    EXPECT_EQ(Form1->dtpDeclaFin->date(), QDate(2026, 3, 10));
    EXPECT_EQ(counted(), "9 jours 72");
    // Ids 2 and 3 of the template show as the fixture's "Ouvrier" and "Opéra".
    EXPECT_EQ(Form1->cbContratsEmploi->currentText(), "Ouvrier");
    EXPECT_EQ(Form1->cbContratsEmployeur->currentText(), "Opéra");
    EXPECT_EQ(Form1->editDeclaBrut->text(), "900,00");
    // The expense is written to the work file at once, before any save, and is dated the
    // contract's start.
    const QList<QVariantList> expense =
        readRows(Form1->db_path, "SELECT f_id, f_montant, f_details, f_date FROM frais");
    ASSERT_EQ(expense.size(), 1);
    EXPECT_EQ(expense[0][3].toString(), "2026-03-02 00:00:00.000");
    // The linked grid shows the new expense's id in column 0 and its amount, with a comma and two
    // decimals, in column 2.
    EXPECT_EQ(Form1->grilleFraisLies->cell(0, 0), expense[0][0].toString());
    EXPECT_EQ(Form1->grilleFraisLies->cell(2, 0), "35,50");
    EXPECT_EQ(Form1->grilleFraisLies->rowCount(), 2);
}

// Files converted from the earlier product give the reimbursed mark a default of 1: expenses made
// without the expense panel write it, not reimbursed.
TEST_F(ContractPanelTest, ExpensesMadeOutsideTheExpensePanelAreNotReimbursed) {
    // Rebuilding the column with a default of 1 reproduces a converted file. The expense already
    // present gives the duplicate path a row to copy.
    sql("ALTER TABLE frais DROP COLUMN f_rembourse;"
        "ALTER TABLE frais ADD COLUMN f_rembourse INTEGER DEFAULT 1;"
        "INSERT INTO contratsmodeles (cm_libelle, cm_nbre_jours, cm_employeur, cm_associer_frais, "
        "cm_fraistype_id, cm_frais_montant) VALUES ('Tournée', 2, 3, 1, 4, 35.5);"
        "INSERT INTO frais (f_categorie, f_details, f_montant, f_date, f_fichier, f_rembourse) VALUES "
        "(4, 'péage', 9, '2026-11-02 00:00:00.000', '', 0);");
    // Each path must write 0 itself, since relying on the column default would give 1.
    const struct {
        const char* path;
        std::function<void()> makeExpense;
    } cases[] = {
        {"contract template", [] { Form1->applyContractTemplate("Tournée"); }},
        {"contract panel's popup",
         [] {
             // Fills the amount in the contract panel's expense popup, then confirms it.
             Form24->meContratsFraisMontant->setText("12");
             Form24->AdvMetroButton3Click();
         }},
        {"duplicate",
         [] {
             // Period index 0, with "all" unchecked, lists the existing expense. Row 1 is its row,
             // and the assertion checks it is filled before duplicating.
             Form1->pageFraisShow();
             Form1->cbFraisPeriode->setCurrentIndex(0);
             Form1->cbFraisTous->setChecked(false);
             rempliListeFrais();
             ASSERT_FALSE(Form1->listeFrais->cell(5, 1).isEmpty());
             Form1->listeFrais->setCurrentRow(1);
             Form1->bttnFraisDupliquerClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // New rows are those with an id above the largest one before the action.
        const QVariant before = readValue(Form1->db_path, "SELECT MAX(f_id) FROM frais");
        c.makeExpense();
        const QList<QVariantList> made =
            readRows(Form1->db_path, "SELECT f_rembourse FROM frais WHERE f_id > " + before.toString());
        // Each path adds exactly one row, and it is marked not reimbursed.
        EXPECT_EQ(made, (QList<QVariantList>{{0LL}}));
    }
}

TEST_F(ContractPanelTest, AMicroEnterpriseSaleDeclaresItsTurnoverAndTheHoursItStandsFor) {
    // Choosing this job relabels the amount as billed and disables the net field.
    choose(Form1->cbContratsEmploi, "Auto Entrepreneur");
    EXPECT_EQ(Form1->Label1->text(), "Montant facturé :");
    EXPECT_FALSE(Form1->editDeclaNet->isEnabled());
    choose(Form1->cbContratsType, "Ventes de marchandises (BIC)");
    Form1->editDeclaBrut->setText("1000");
    // setText does not emit textEdited in Qt, so it is emitted by hand to run the panel's
    // recalculation.
    Q_EMIT Form1->editDeclaBrut->textEdited("1000");
    // For a sale of goods, 1000 billed is shown as 290 after the allowance.
    EXPECT_EQ(Form1->lblBrutApresAbattement->text(), QStringLiteral("290 €"));
    // The hours stand for 290 divided by the hourly rate at the test date, rounded half away from
    // zero and then cut to an integer.
    const double wage = smicHoraireALaDate(QDate(2026, 12, 12));
    EXPECT_EQ(Form1->editDeclaHeures->text(),
              QString::number(static_cast<int>(roundHalfAwayFromZero(290 / wage))));
    // The disabled net field shows the billed amount unchanged.
    EXPECT_EQ(Form1->editDeclaNet->text(), "1000");
}

TEST_F(ContractPanelTest, UnlinkingDropsThePanelRowAndForALoadedContractItsLinkAtOnce) {
    // Expense 12 is linked to contract 1 both in the link table and in its own field. Expense 15
    // is free.
    sql("INSERT INTO frais (f_id, f_categorie, f_montant, f_contrat_lie) VALUES (12, 1, 10, '1'), (15, 2, "
        "20, '');"
        "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 12);");
    // A new contract: the expense chosen then unlinked only leaves the panel.
    rempliComboFraisALier();
    // Only the free expense, 15, is offered.
    ASSERT_EQ(Form1->cbContratsFraisALier->count(), 1);
    Form1->cbContratsFraisALierSelect(0);
    EXPECT_EQ(Form1->grilleFraisLies->cell(0, 0), "15");
    Form1->grilleFraisLies->setCurrentRow(0);
    // For a new contract, unlinking only clears the grid row, and the work file keeps no link to
    // remove.
    Form1->AdvMetroButton6->click();
    EXPECT_EQ(Form1->grilleFraisLies->cell(0, 0), "");
    // The unlinked expense stays on offer, so the list still holds one item.
    EXPECT_EQ(Form1->cbContratsFraisALier->count(), 1);

    // A loaded contract loses the link in the work file, and its expense is free again.
    Form1->pageContratsShow();
    // List rows start at 1, hence the index is shifted by one.
    Form1->grilleContrats->setCurrentRow(static_cast<int>(listedNotes().indexOf("artiste-5j")) + 1);
    Form1->bttnContratsEditClick();
    ASSERT_EQ(Form1->grilleFraisLies->cell(0, 0), "12");
    Form1->grilleFraisLies->setCurrentRow(0);
    Form1->AdvMetroButton6->click();
    // For a loaded contract, the link row and the expense's own link are cleared immediately,
    // without pressing save.
    EXPECT_EQ(readValue(Form1->db_path, "SELECT COUNT(*) FROM contrats_frais").toLongLong(), 0);
    EXPECT_EQ(readValue(Form1->db_path, "SELECT f_contrat_lie FROM frais WHERE f_id = 12").toString(), "");
}

TEST_F(ContractPanelTest, TheChosenEmployerIsSavedEvenWhenAnotherHasTheSameName) {
    // Two employers share a name and differ only by town, so any lookup by the shown text could
    // not tell them apart.
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune) VALUES (5, 'Studio', 'Lyon'), "
        "(6, 'Studio', 'Nantes');");
    rempliComboEmployeur(Form1->cbContratsEmployeur);
    // The item is found by its data, the employer id, not by its text.
    const int second = Form1->cbContratsEmployeur->findData(6);
    ASSERT_GE(second, 0);
    Form1->cbContratsEmployeur->setCurrentIndex(second);
    Q_EMIT Form1->cbContratsEmployeur->activated(second);
    Form1->editContratsNote->setText("studio");
    Form1->bttnContratsValider->click();
    EXPECT_EQ(
        readValue(Form1->db_path, "SELECT c_employeur_id FROM contrats WHERE c_note = 'studio'").toLongLong(),
        6);
}

} // namespace
