/*
 * Checks, with GoogleTest, how ouvrePanneauEdition and reinitialisePanneauEdition drive the record
 * editors of the main window and of the separate windows, each chosen by a table name. Each test
 * builds a work file through the EditPanelStateTest fixture and moves controls away from the state
 * it expects. It then calls one of the two functions and reads back Form1->etatEditionDonnees, the
 * tag and text of bttnAddEverything, and the controls of the matching panel. Table-driven cases
 * (EditorCase, DefaultCase and local case arrays) list, per table, the sender that opens each mode
 * and the value each control must return to. State is shared through the global window pointers,
 * so every case first spoils or resets what the previous case left.
 */
#include "pages/edit_panels.h"
#include "store/edit_panel_state.h"

#include "dialogs/contract_templates_window.h"
#include "dialogs/new_period_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "pages/add_button_mode.h"
#include "pages/reference_combo_fills.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/queries.h"
#include "store/variables.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

// Shows texts as texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Control = std::function<QWidget*()>;

// Fixture whose helpers prepare a work file, the profile's job and the preference settings that
// the editors read.
class EditPanelStateTest : public AppFixture {
protected:
    // A work file whose profile has the job `job` (1 Artiste … 5 Auto Entrepreneur), with the combos
    // filled as the pages and windows fill them when they show.
    void openWorkFile(int job = 1) {
        // The work file comes first because the fills read what it holds when they run. The
        // employer test below has to call rempliComboEmployeur again to see the rows it inserts.
        createWorkFile();
        setProfileJob(job);
        // Both the main window's contract combos and the template window's combos are filled,
        // because the opening and reset tests check default selections in each.
        rempliComboEmployeur(Form1->cbContratsEmployeur);
        rempliComboEmploi(Form1->cbContratsEmploi);
        rempliComboAbattement(Form1->cbContratsAbattement);
        rempliComboFraisType(Form1->cbFraisType);
        rempliComboSecuriteSocialeType(Form1->cbSecuriteSocialeType);
        rempliComboDroitsVoisinsType(Form1->cbDVType);
        rempliComboEmploi(formContratsModeles->cbContratsModelesEmploi);
        rempliComboContratType(formContratsModeles->cbContratsModelesType);
        rempliComboEmployeur(formContratsModeles->cbContratsModelesEmployeur);
    }

    // Points profile row 1 at job `job`. ASSERT_TRUE inside a void helper leaves only this helper
    // on failure, so the calling test goes on with the old job.
    static void setProfileJob(int job) {
        ASSERT_TRUE(
            executeSql(QStringLiteral("UPDATE utilisateur SET u_emploi_id = %1 WHERE u_id = 1;").arg(job)));
    }

    // Writes through Form1's preferences file, so the next open or reset sees the value. Section
    // and key come in as UTF-8 because keys such as Catégorie_Nouveau carry accents.
    static void setSetting(const char* section, const char* key, const QString& value) {
        Form1->fichierPreferences->writeString(QString::fromUtf8(section), QString::fromUtf8(key), value);
    }
};

// ---- Opening: the state, the look of the add button and the mode of the editor ----

struct EditorCase {
    // Table name passed to both functions, which pick the editor from it.
    const char* table;
    // Sender that opens the editor in add mode. It is a lambda so that the widget is fetched when
    // the case runs.
    std::function<QObject*()> addSender;
    // Sender that opens the editor in modify mode: the list or grid of its records.
    std::function<QObject*()> modifySender;
    // The main window's panels turn the add button into "Annuler"; the other editors leave it.
    bool mainWindowPanel;
    // Panel whose caption and colour show the mode. It is null for the window editors, and the
    // test then skips the caption, colour and tooltip checks that use saveButton and addHint.
    std::function<CaptionPanel*()> panel;
    Control saveButton;
    // Tooltip expected on the save button in add mode. In modify mode every editor with a panel is
    // expected to show "Modifier".
    const char* addHint;
    // Controls shown in modify mode and hidden in add mode.
    std::vector<Control> modifyOnly;
};

// Lists eleven editors. The first five are panels of the main window opened from
// bttnAddEverything; the other six belong to separate windows and open from their own new button.
std::vector<EditorCase> editorCases() {
    // Form1 and formContratsModeles are copied into the lambdas when the list is built, while the
    // other windows' pointers are read each time a lambda runs.
    TForm1* f = Form1;
    TformContratsModeles* templates = formContratsModeles;
    return {
        {"contrats",
         [=] { return f->bttnAddEverything; },
         [=] { return f->grilleContrats; },
         true,
         [=] { return f->panelContrats; },
         [=] { return f->bttnContratsValider; },
         "Ajouter",
         {[=] { return f->bttnContratsDupliquer; }}},
        {"employeurs",
         [=] { return f->bttnAddEverything; },
         [=] { return f->grilleEmployeurs; },
         true,
         [=] { return f->pnlEmployeurs; },
         [=] { return f->bttnEmployeursValider; },
         "Nouveau",
         {[=] { return f->bttnEmployeursSupprimer; }, [=] { return f->EmployeursEditBttn; }}},
        {"frais",
         [=] { return f->bttnAddEverything; },
         [=] { return f->listeFrais; },
         true,
         [=] { return f->pnlFrais; },
         [=] { return f->bttnFraisValider; },
         "Ajouter",
         {[=] { return f->bttnFraisDupliquer; }}},
        {"securitesociale",
         [=] { return f->bttnAddEverything; },
         [=] { return f->grilleSecuriteSociale; },
         true,
         [=] { return f->pnlSecuriteSociale; },
         [=] { return f->bttnSecuriteSocialeValider; },
         "Ajouter",
         {}},
        {"droitsvoisins",
         [=] { return f->bttnAddEverything; },
         [=] { return f->grilleDroitsVoisins; },
         true,
         [=] { return f->pnlDV; },
         [=] { return f->bttnDVValider; },
         "Ajouter",
         {[=] { return f->bttnDVDupliquer; }}},
        {"contratsmodeles",
         [=] { return templates->bttnContratsModelesNouveau; },
         [=] { return templates->grilleContratsModeles; },
         false,
         [=] { return templates->pnlContratsModeles; },
         [=] { return templates->bttnContratsModelesValider; },
         "Ajouter",
         {}},
        {"periodes",
         [] { return Form10->bttnPeriodesGestionNouveau; },
         [] { return Form10->listePeriodes; },
         false,
         nullptr,
         nullptr,
         nullptr,
         {}},
        {"congeshistorique",
         [] { return formCongesHistorique->bttnCongesHistoriqueNouveau; },
         [] { return formCongesHistorique->listeCongesHistorique; },
         false,
         nullptr,
         nullptr,
         nullptr,
         {[] { return formCongesHistorique->bttnCongesHistoriqueSupprimer; }}},
        {"fiscalitehistorique",
         [] { return formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau; },
         [] { return formFiscaliteHistorique->listeFiscaliteHistorique; },
         false,
         nullptr,
         nullptr,
         nullptr,
         {[] { return formFiscaliteHistorique->bttnFiscaliteHistoriqueSupprimer; }}},
        {"assedichistorique",
         [] { return formAssedicHistorique->bttnAssedicHistoriqueNouveau; },
         [] { return formAssedicHistorique->grillePEHistorique; },
         false,
         nullptr,
         nullptr,
         nullptr,
         {[] { return formAssedicHistorique->bttnAssedicHistoriqueSupprimer; }}},
        {"droitsvoisinscategoriesgestion",
         [] { return formDVCategories->bttnDVCategoriesGestionNouveau; },
         [] { return formDVCategories->grilleDVCategories; },
         false,
         nullptr,
         nullptr,
         nullptr,
         {[] { return formDVCategories->bttnDVCategoriesGestionSupprimer; }}},
    };
}

// Each editor is opened twice, in add mode and in modify mode, each time from a fresh reset. The
// mode-only controls and the caption are first set to the opposite of what opening must produce,
// so each expectation fails unless the opening changes it.
TEST_F(EditPanelStateTest, OpeningFromTheAddOrTheListSenderSetsTheStateAndTheLookOfTheEditor) {
    openWorkFile();
    for (const EditorCase& c : editorCases()) {
        for (const bool adding : {true, false}) {
            SCOPED_TRACE(std::string(c.table) + (adding ? " ajout" : " modif"));
            // Resetting first leaves the mode empty and the add button's tag at 0, so the expected
            // tag of 1 can only come from the opening.
            reinitialisePanneauEdition(QString::fromLatin1(c.table));
            // Gives bttnAddEverything its "Nouveau" text. Window editors leave it alone, so it
            // must still read "Nouveau" afterwards, while main-window panels switch it to
            // "Annuler".
            boutonAjoutModeNouveau();
            // Visible in add mode and hidden in modify mode: the reverse of what the opening must
            // produce.
            for (const Control& control : c.modifyOnly)
                control()->setVisible(adding);
            if (c.panel) {
                c.panel()->setCaption(QStringLiteral("autre"));
                c.saveButton()->setToolTip(QStringLiteral("autre"));
            }

            // The sender is the only thing that differs between the two rounds: the add sender
            // must give "ajout" and the list sender "modif".
            ouvrePanneauEdition(adding ? c.addSender() : c.modifySender(), QString::fromLatin1(c.table));

            EXPECT_EQ(Form1->etatEditionDonnees, adding ? "ajout" : "modif");
            // The tag goes to 1 for every editor in the list, including those of the separate
            // windows.
            EXPECT_EQ(Form1->bttnAddEverything->tag(), 1);
            EXPECT_EQ(Form1->bttnAddEverything->text(), c.mainWindowPanel ? "Annuler" : "Nouveau");
            for (const Control& control : c.modifyOnly)
                EXPECT_EQ(control()->isHidden(), adding) << control()->objectName().toStdString();
            if (c.panel) {
                EXPECT_FALSE(c.panel()->isHidden());
                // Add mode expects libelleNouveau and couleurModeAjout; modify mode expects
                // libelleModification and couleurModeModification. The mode colour passes through
                // qColorFromPlatform before being compared with the caption's colour.
                EXPECT_EQ(c.panel()->caption(), adding ? libelleNouveau : libelleModification);
                EXPECT_EQ(c.panel()->captionColor(),
                          qColorFromPlatform(adding ? couleurModeAjout : couleurModeModification));
                EXPECT_EQ(c.saveButton()->toolTip(), adding ? QString::fromLatin1(c.addHint) : "Modifier");
            }
        }
    }
}

// bttnContratsEdit is neither the add sender nor the list sender, so the mode, the caption and the
// duplicate button stay as set here. The contract panel is still shown and filled.
TEST_F(EditPanelStateTest, OpeningFromAnotherSenderKeepsTheStateButStillPreparesTheContractPanel) {
    openWorkFile();
    // u_pas 7.5 is expected back in editContratPAS as "7,5", with a decimal comma.
    ASSERT_TRUE(executeSql(QStringLiteral("UPDATE utilisateur SET u_pas = 7.5 WHERE u_id = 1;")));
    TForm1* f = Form1;
    f->etatEditionDonnees = QStringLiteral("modif");
    f->bttnContratsDupliquer->show();
    f->panelContrats->setCaption(QStringLiteral("Modification"));
    // The year combo starts empty and disabled, so its three years and its enabled state must come
    // from the opening.
    f->cbContratsAnneeEncaissement->clear();
    f->cbContratsAnneeEncaissement->setEnabled(false);
    f->cbContratsEffectue->setChecked(false);
    f->TabsPanelContrats->setCurrentIndex(2);
    // 1 to 5 March is five days; at 8 hours a day for job 1 this gives the expected "40" hours.
    f->dtpDeclaDebut->setDate(QDate(2026, 3, 1));
    f->dtpDeclaFin->setDate(QDate(2026, 3, 5));

    ouvrePanneauEdition(f->bttnContratsEdit, QStringLiteral("contrats"));

    EXPECT_EQ(f->etatEditionDonnees, "modif");
    EXPECT_EQ(f->bttnAddEverything->tag(), 1);
    EXPECT_FALSE(f->bttnContratsDupliquer->isHidden());
    EXPECT_EQ(f->panelContrats->caption(), "Modification");
    EXPECT_FALSE(f->panelContrats->isHidden());
    EXPECT_TRUE(f->bttnContratsModeles->isHidden());
    EXPECT_TRUE(f->cbContratsAnneeEncaissement->isEnabled());
    // Three years around the current year: 2025, 2026 and 2027, with 2026 selected.
    EXPECT_EQ(f->cbContratsAnneeEncaissement->count(), 3);
    EXPECT_EQ(f->cbContratsAnneeEncaissement->itemText(0), "2025");
    EXPECT_EQ(f->cbContratsAnneeEncaissement->itemText(2), "2027");
    EXPECT_EQ(f->cbContratsAnneeEncaissement->currentText(), "2026");
    // The worked dates are filled with today, 12/12/2026.
    EXPECT_EQ(f->editContratsDatesTravaillees->text(), "12/12/2026");
    EXPECT_TRUE(f->cbContratsEffectue->isChecked());
    // The tab set to 2 above goes back to the first tab.
    EXPECT_EQ(f->TabsPanelContrats->currentIndex(), 0);
    EXPECT_EQ(f->editContratPAS->text(), "7,5");
    EXPECT_EQ(f->editDeclaHeures->text(), "40");
    EXPECT_EQ(f->bttnAddEverything->text(), "Annuler");
}

// fraiscategoriesgestion is not among the editors. Opening it only sets the add button's tag to 1
// and resetting only puts it back to 0; the mode and the button's text stay as they were.
TEST_F(EditPanelStateTest, AnUnknownTableOnlyMovesTheTagOfTheAddButton) {
    openWorkFile();
    Form1->etatEditionDonnees = QStringLiteral("ajout");
    ouvrePanneauEdition(Form1->bttnAddEverything, QStringLiteral("fraiscategoriesgestion"));
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 1);
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Nouveau");
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");

    reinitialisePanneauEdition(QStringLiteral("fraiscategoriesgestion"));
    EXPECT_EQ(Form1->bttnAddEverything->tag(), 0);
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
}

// ---- The hours proposed when the contract panel opens ----

TEST_F(EditPanelStateTest, OpeningTheContractPanelProposesHoursFromItsDates) {
    openWorkFile();
    // Hours are the day count from start to end, inclusive, times a daily rate. Under five days
    // the rate is 12 hours for job 1 and 8 for jobs 2 and 3; from five days it is 8 for every job.
    // For 1 to 4 March that gives 4×12 = 48 for job 1 and 4×8 = 32 for job 2. Reversed dates count
    // as one day: 12 for job 1, 8 for job 3.
    const struct {
        int job;
        QDate start;
        QDate end;
        const char* hours;
    } cases[] = {
        {1, {2026, 3, 1}, {2026, 3, 4}, "48"}, // four days of an artist: 12 hours each
        {2, {2026, 3, 1}, {2026, 3, 4}, "32"}, // four days of a worker: 8 hours each
        {1, {2026, 3, 1}, {2026, 3, 5}, "40"}, // five days and more: 8 hours each for every job
        {3, {2026, 3, 1}, {2026, 3, 5}, "40"}, {1, {2026, 12, 12}, {2026, 12, 12}, "12"},
        {1, {2026, 3, 5}, {2026, 3, 1}, "12"}, // an end before its start counts one day, never less
        {3, {2026, 3, 5}, {2026, 2, 1}, "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.start).toStdString() + " - " + formatDate(c.end).toStdString());
        setProfileJob(c.job);
        Form1->dtpDeclaDebut->setDate(c.start);
        Form1->dtpDeclaFin->setDate(c.end);
        // The dates are already in the pickers when the panel is opened from the add button, and
        // the hours are worked out from them on opening.
        ouvrePanneauEdition(Form1->bttnAddEverything, QStringLiteral("contrats"));
        EXPECT_EQ(Form1->editDeclaHeures->text(), c.hours);
    }
}

// ---- The end proposed for a new reference period ----

TEST_F(EditPanelStateTest, ANewPeriodEndsTwelveMonthsOrUnderTheOlderRulesAFixedNumberOfDaysAfterItsStart) {
    // For each case the test sets today and the job, sets the start, spoils the end, then opens
    // from the new button. The end must match both the picker and changedPeriodEnd, so the opening
    // and that function agree.
    openWorkFile();
    // The start's date chooses the rule, whatever today's date.
    const struct {
        QDate today;
        int job;
        QDate start;
        QDate end;
    } cases[] = {
        {{2026, 12, 12}, 1, {2024, 1, 10}, {2025, 1, 9}},
        {{2026, 12, 12}, 3, {2026, 12, 13}, {2027, 12, 12}}, // twelve months, not 365 days
        {{2026, 12, 12}, 1, {2027, 3, 1}, {2028, 2, 29}},
        {{2026, 12, 12}, 1, {2028, 2, 29}, {2029, 2, 28}},
        {{2016, 7, 31}, 1, {2016, 8, 1}, {2017, 7, 31}},
        {{2016, 8, 1}, 1, {2016, 3, 1}, {2017, 1, 13}}, // 318 days for an artist
        {{2015, 6, 1}, 2, {2015, 2, 1}, {2015, 12, 1}},  // 303 days for another job
    };
    // Twelve months end the day before the same date a year on: 13/12/2026 gives 12/12/2027, and
    // 1/3/2027 gives 29/2/2028, the day before 1/3/2028 in a leap year. Under the day counts,
    // 1/3/2016 plus 318 days is 13/1/2017 for job 1, and 1/2/2015 plus 303 days is 1/12/2015 for
    // job 2. A start of 1/8/2016 already takes twelve months.
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.start).toStdString());
        // Each today lies on the other side of the rule's change from its start, so the rule shown
        // must come from the start.
        fixedClock.set(QDateTime(c.today, QTime(10, 0)));
        setProfileJob(c.job);
        Form24->dtpPeriodesGestionDebut->setDate(c.start);
        // Spoils the end so that a value left from before cannot pass as the proposed one.
        Form24->dtpPeriodesGestionFin->setDate(QDate(2000, 1, 1));
        ouvrePanneauEdition(Form10->bttnPeriodesGestionNouveau, QStringLiteral("periodes"));
        EXPECT_EQ(Form24->dtpPeriodesGestionFin->date(), c.end);
        EXPECT_EQ(changedPeriodEnd(c.start, c.job), c.end);
    }

    // Changing a period keeps its end.
    Form24->dtpPeriodesGestionFin->setDate(QDate(2000, 1, 1));
    // From the list sender the period opens in modify mode, and the end picker must keep 1 January
    // 2000.
    ouvrePanneauEdition(Form10->listePeriodes, QStringLiteral("periodes"));
    EXPECT_EQ(Form24->dtpPeriodesGestionFin->date(), QDate(2000, 1, 1));
}

// ---- Resetting: every field back to its default ----

enum class Aspect { Value, Visibility, Enabled, Caption };

// One expected default: the table whose reset must restore it, the control's name for failure
// messages, a lambda that fetches the control, the aspect compared and its expected text.
struct DefaultCase {
    const char* table;
    const char* control;
    Control widget;
    Aspect aspect;
    // Text compared with shownAspect. For Visibility and Enabled it also tells spoil which way to
    // move the control.
    QString expected;
};

// Expected text of every date picker after a reset. The tests take 12/12/2026 as today, as the
// calendar check after a contract reset also shows.
const QString today = QStringLiteral("12/12/2026");

// What a control shows, as a text.
QString shownValue(QWidget* widget) {
    // Each branch turns the control's state into the text the cases compare: checkboxes read
    // "ticked" or "unticked" and dates go through formatDate. A widget of no listed type records a
    // non-fatal failure and yields an empty text, so its case also fails unless it expected "".
    if (auto* box = qobject_cast<QCheckBox*>(widget)) return box->isChecked() ? "ticked" : "unticked";
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    if (auto* picker = qobject_cast<QDateEdit*>(widget)) return formatDate(picker->date());
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) return QString::number(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    ADD_FAILURE() << "no value for " << widget->objectName().toStdString();
    return {};
}

// Turns the chosen aspect into text: hidden or shown, enabled or disabled, a button's text for
// Caption, and shownValue for Value. isHidden is true only for an explicitly hidden widget, so a
// control inside a hidden panel still reads "shown".
QString shownAspect(QWidget* widget, Aspect aspect) {
    switch (aspect) {
    case Aspect::Visibility:
        return widget->isHidden() ? "hidden" : "shown";
    case Aspect::Enabled:
        return widget->isEnabled() ? "enabled" : "disabled";
    case Aspect::Caption:
        // Caption is listed only for cbFraisFichierJoint, which the Value case reads as a checkbox
        // and which is therefore a QAbstractButton.
        return qobject_cast<QAbstractButton*>(widget)->text();
    case Aspect::Value:
        break;
    }
    return shownValue(widget);
}

// Puts the control away from its default, so that the reset has to bring it back.
void spoil(QWidget* widget, Aspect aspect, const QString& expected) {
    // Moves the aspect to the opposite of what is expected: shown when "hidden" is expected and
    // hidden otherwise, enabled likewise, and the caption to "autre". Values get the opposite
    // checkbox state, another combo item, 1 January 2020, 7 or "sale", none of which any case
    // expects.
    switch (aspect) {
    case Aspect::Visibility:
        widget->setVisible(expected == "hidden");
        return;
    case Aspect::Enabled:
        widget->setEnabled(expected == "disabled");
        return;
    case Aspect::Caption:
        qobject_cast<QAbstractButton*>(widget)->setText(QStringLiteral("autre"));
        return;
    case Aspect::Value:
        break;
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(expected == "unticked");
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Picks the first item whose text differs from the expected one. If none differs or the
        // combo is empty, index -1 leaves it with no current item.
        int other = -1;
        for (int i = 0; i < combo->count() && other < 0; ++i)
            if (combo->itemText(i) != expected) other = i;
        combo->setCurrentIndex(other);
    } else if (auto* picker = qobject_cast<QDateEdit*>(widget))
        picker->setDate(QDate(2020, 1, 1));
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(7);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(QStringLiteral("sale"));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(QStringLiteral("sale"));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(QStringLiteral("sale"));
}

// Lists, per table, every control that the reset must put back and its default. Both "frais" and
// "droitsvoisins" expect Form24's editFraisCategoriesGestionCategorie to be emptied.
std::vector<DefaultCase> defaultCases() {
    TForm1* f = Form1;
    TformContratsModeles* m = formContratsModeles;
    // The amount labels show a zero, then a space, then symboleEuro.
    const QString zeroEuro = QStringLiteral("0 ") + symboleEuro;
    using A = Aspect;
    // The contract hours default of "12" is job 1's proposal for one day, since dtpDeclaDebut and
    // dtpDeclaFin both reset to today.
    return {
        {"contrats", "panelContrats", [=] { return f->panelContrats; }, A::Visibility, "hidden"},
        {"contrats", "bttnContratsModeles", [=] { return f->bttnContratsModeles; }, A::Visibility, "shown"},
        {"contrats", "cbContratsEmployeur", [=] { return f->cbContratsEmployeur; }, A::Value, "Inconnu"},
        {"contrats", "cbContratsType", [=] { return f->cbContratsType; }, A::Value, "Prestations"},
        {"contrats", "cbContratsEffectue", [=] { return f->cbContratsEffectue; }, A::Value, "unticked"},
        {"contrats", "cbContratsConge", [=] { return f->cbContratsConge; }, A::Value, "ticked"},
        {"contrats", "cbContratsPaye", [=] { return f->cbContratsPaye; }, A::Value, "unticked"},
        {"contrats", "cbContratsEmploi", [=] { return f->cbContratsEmploi; }, A::Value, "Artiste"},
        {"contrats", "cbContratsAbattement", [=] { return f->cbContratsAbattement; }, A::Value, "20"},
        {"contrats", "dtpDeclaDebut", [=] { return f->dtpDeclaDebut; }, A::Value, today},
        {"contrats", "dtpDeclaFin", [=] { return f->dtpDeclaFin; }, A::Value, today},
        {"contrats", "editDeclaBrut", [=] { return f->editDeclaBrut; }, A::Value, "0"},
        {"contrats", "editDeclaNet", [=] { return f->editDeclaNet; }, A::Value, "0"},
        {"contrats", "editContratNetAPayer", [=] { return f->editContratNetAPayer; }, A::Value, "0"},
        {"contrats", "editContratsFonction", [=] { return f->editContratsFonction; }, A::Value, ""},
        {"contrats", "editContratsNote", [=] { return f->editContratsNote; }, A::Value, ""},
        {"contrats", "editContratsLieu", [=] { return f->editContratsLieu; }, A::Value, ""},
        {"contrats", "lblBrutApresAbattement", [=] { return f->lblBrutApresAbattement; }, A::Value, zeroEuro},
        {"contrats", "lblContratPASMontant", [=] { return f->lblContratPASMontant; }, A::Value, zeroEuro},
        {"contrats", "editDeclaHeures", [=] { return f->editDeclaHeures; }, A::Value, "12"},

        {"employeurs", "pnlEmployeurs", [=] { return f->pnlEmployeurs; }, A::Visibility, "hidden"},
        {"employeurs", "editEmployeursNom", [=] { return f->editEmployeursNom; }, A::Value, ""},
        {"employeurs", "editEmployeursAdresse", [=] { return f->editEmployeursAdresse; }, A::Value, ""},
        {"employeurs", "editEmployeursCP", [=] { return f->editEmployeursCP; }, A::Value, ""},
        {"employeurs", "editEmployeursCommune", [=] { return f->editEmployeursCommune; }, A::Value, ""},
        {"employeurs", "editEmployeursEmail", [=] { return f->editEmployeursEmail; }, A::Value, ""},
        {"employeurs", "editEmployeursInterlocuteur", [=] { return f->editEmployeursInterlocuteur; },
         A::Value, ""},
        {"employeurs", "editEmployeursTelephone", [=] { return f->editEmployeursTelephone; }, A::Value, ""},
        {"employeurs", "editEmployeursFax", [=] { return f->editEmployeursFax; }, A::Value, ""},
        {"employeurs", "cbEmployeursAssocierContrat", [=] { return f->cbEmployeursAssocierContrat; },
         A::Value, "unticked"},
        {"employeurs", "cbEmployeursContratModele", [=] { return f->cbEmployeursContratModele; }, A::Enabled,
         "disabled"},

        {"frais", "bttnFraisCategories", [=] { return f->bttnFraisCategories; }, A::Visibility, "shown"},
        {"frais", "pnlFrais", [=] { return f->pnlFrais; }, A::Visibility, "hidden"},
        {"frais", "dtpFraisDate", [=] { return f->dtpFraisDate; }, A::Value, today},
        {"frais", "cbFraisType", [=] { return f->cbFraisType; }, A::Value, "Kilométrage"},
        {"frais", "meFraisMontant", [=] { return f->meFraisMontant; }, A::Value, "0"},
        {"frais", "editFraisNote", [=] { return f->editFraisNote; }, A::Value, ""},
        {"frais", "cbFraisFichierJoint", [=] { return f->cbFraisFichierJoint; }, A::Value, "unticked"},
        {"frais", "cbFraisFichierJoint", [=] { return f->cbFraisFichierJoint; }, A::Caption,
         "Joindre un fichier..."},
        {"frais", "editFraisCategoriesGestionCategorie",
         [] { return Form24->editFraisCategoriesGestionCategorie; }, A::Value, ""},

        {"securitesociale", "pnlSecuriteSociale", [=] { return f->pnlSecuriteSociale; }, A::Visibility,
         "hidden"},
        {"securitesociale", "dtpSecuriteSocialeDebut", [=] { return f->dtpSecuriteSocialeDebut; }, A::Value,
         today},
        {"securitesociale", "dtpSecuriteSocialeFin", [=] { return f->dtpSecuriteSocialeFin; }, A::Value,
         today},
        {"securitesociale", "cbSecuriteSocialeType", [=] { return f->cbSecuriteSocialeType; }, A::Value,
         "Maladie"},
        {"securitesociale", "editSecuriteSocialeNote", [=] { return f->editSecuriteSocialeNote; }, A::Value,
         ""},
        {"securitesociale", "cbSecuriteSocialeRembourse", [=] { return f->cbSecuriteSocialeRembourse; },
         A::Value, "unticked"},
        {"securitesociale", "cbSSRembourseMutuelle", [=] { return f->cbSSRembourseMutuelle; }, A::Value,
         "unticked"},
        {"securitesociale", "cbSecuriteSocialeALD", [=] { return f->cbSecuriteSocialeALD; }, A::Value,
         "unticked"},

        {"droitsvoisins", "bttnDVCategories", [=] { return f->bttnDVCategories; }, A::Visibility, "shown"},
        {"droitsvoisins", "pnlDV", [=] { return f->pnlDV; }, A::Visibility, "hidden"},
        {"droitsvoisins", "dtpDVDate", [=] { return f->dtpDVDate; }, A::Value, today},
        {"droitsvoisins", "cbDVType", [=] { return f->cbDVType; }, A::Value, "Artiste-interprète"},
        {"droitsvoisins", "meDVMontant", [=] { return f->meDVMontant; }, A::Value, "0"},
        {"droitsvoisins", "editDVNote", [=] { return f->editDVNote; }, A::Value, ""},
        {"droitsvoisins", "editFraisCategoriesGestionCategorie",
         [] { return Form24->editFraisCategoriesGestionCategorie; }, A::Value, ""},

        {"contratsmodeles", "pnlContratsModeles", [=] { return m->pnlContratsModeles; }, A::Visibility,
         "hidden"},
        {"contratsmodeles", "bttnContratsModelesNouveau", [=] { return m->bttnContratsModelesNouveau; },
         A::Visibility, "shown"},
        {"contratsmodeles", "editContratsModelesLibelle", [=] { return m->editContratsModelesLibelle; },
         A::Value, ""},
        {"contratsmodeles", "cbContratsModelesEmploi", [=] { return m->cbContratsModelesEmploi; }, A::Value,
         "Artiste"},
        {"contratsmodeles", "cbContratsModelesType", [=] { return m->cbContratsModelesType; }, A::Value,
         "Prestations"},
        {"contratsmodeles", "cbContratsModelesEmployeur", [=] { return m->cbContratsModelesEmployeur; },
         A::Value, "Inconnu"},
        {"contratsmodeles", "editContratsModelesJours", [=] { return m->editContratsModelesJours; }, A::Value,
         "0"},
        {"contratsmodeles", "editContratsModelesHeures", [=] { return m->editContratsModelesHeures; },
         A::Value, "0"},
        {"contratsmodeles", "editContratsModelesBrut", [=] { return m->editContratsModelesBrut; }, A::Value,
         "0"},
        {"contratsmodeles", "editContratsModelesNet", [=] { return m->editContratsModelesNet; }, A::Value,
         "0"},
        {"contratsmodeles", "editContratsModelesNetAPayer", [=] { return m->editContratsModelesNetAPayer; },
         A::Value, "0"},
        {"contratsmodeles", "cbContratsModelesAssocierFrais",
         [=] { return m->cbContratsModelesAssocierFrais; }, A::Value, "unticked"},
        {"contratsmodeles", "editContratsModelesFraisNote", [=] { return m->editContratsModelesFraisNote; },
         A::Value, ""},
        {"contratsmodeles", "meFraisMontant", [=] { return m->meFraisMontant; }, A::Value, "0"},
        {"contratsmodeles", "bttnDel", [=] { return m->bttnDel; }, A::Visibility, "hidden"},
        {"contratsmodeles", "bttnEdit", [=] { return m->bttnEdit; }, A::Visibility, "hidden"},

        {"periodes", "bttnPeriodesGestionNouveau", [] { return Form10->bttnPeriodesGestionNouveau; },
         A::Visibility, "shown"},
        {"periodes", "dtpPeriodesGestionDebut", [] { return Form24->dtpPeriodesGestionDebut; }, A::Value,
         today},
        {"periodes", "dtpPeriodesGestionFin", [] { return Form24->dtpPeriodesGestionFin; }, A::Value, today},
        {"periodes", "editPeriodesGestionNotes", [] { return Form24->editPeriodesGestionNotes; }, A::Value,
         ""},
        {"periodes", "dtpPeriodesNouvelleDebut", [] { return Form5->dtpPeriodesNouvelleDebut; }, A::Value,
         today},
        {"periodes", "dtpPeriodesNouvelleFin", [] { return Form5->dtpPeriodesNouvelleFin; }, A::Value, today},
        {"periodes", "editPeriodesNouvelleNotes", [] { return Form5->editPeriodesNouvelleNotes; }, A::Value,
         ""},
        {"periodes", "editArchivageSRJ", [] { return Form5->editArchivageSRJ; }, A::Value, ""},

        {"congeshistorique", "dtpCongesHistoriqueDate", [] { return Form24->dtpCongesHistoriqueDate; },
         A::Value, today},
        {"congeshistorique", "meCongesHistoriqueMontant", [] { return Form24->meCongesHistoriqueMontant; },
         A::Value, ""},
        {"congeshistorique", "cbCongesHhistoriqueEncaisse",
         [] { return Form24->cbCongesHhistoriqueEncaisse; }, A::Value, "unticked"},

        {"fiscalitehistorique", "bttnFiscaliteHistoriqueNouveau",
         [] { return formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau; }, A::Visibility, "shown"},
        {"fiscalitehistorique", "dtpFiscaliteHistoriqueDate",
         [] { return Form24->dtpFiscaliteHistoriqueDate; }, A::Value, today},
        {"fiscalitehistorique", "meFiscaliteHistoriqueMontant",
         [] { return Form24->meFiscaliteHistoriqueMontant; }, A::Value, "0"},

        {"assedichistorique", "dtpAssedicHistoriqueDate", [] { return Form24->dtpAssedicHistoriqueDate; },
         A::Value, today},
        {"assedichistorique", "meAssedicHistoriqueMontant", [] { return Form24->meAssedicHistoriqueMontant; },
         A::Value, "0"},

        {"droitsvoisinscategoriesgestion", "editDVAjoutRapideCategorie",
         [] { return Form24->editDVAjoutRapideCategorie; }, A::Value, ""},
    };
}

// For each table the test spoils all its controls, sets the mode to "modif" and the tag to 1, and
// resets. It then expects an empty mode, tag 0 and each of that table's controls at its default.
// Tables are reset one after another on the same window state, and each default is checked right
// after its own table's reset.
TEST_F(EditPanelStateTest, ResettingPutsEveryFieldBackToItsDefault) {
    openWorkFile();
    const std::vector<DefaultCase> cases = defaultCases();
    QStringList tables;
    // Collects each distinct table once, in the order of its first appearance.
    for (const DefaultCase& c : cases)
        if (!tables.contains(QString::fromLatin1(c.table))) tables.append(QString::fromLatin1(c.table));

    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        for (const DefaultCase& c : cases)
            if (table == QLatin1String(c.table)) spoil(c.widget(), c.aspect, c.expected);
        Form1->etatEditionDonnees = QStringLiteral("modif");
        Form1->bttnAddEverything->setTag(1);

        reinitialisePanneauEdition(table);

        EXPECT_EQ(Form1->etatEditionDonnees, "");
        EXPECT_EQ(Form1->bttnAddEverything->tag(), 0);
        for (const DefaultCase& c : cases) {
            if (table != QLatin1String(c.table)) continue;
            EXPECT_EQ(shownAspect(c.widget(), c.aspect), c.expected) << c.control;
        }
    }
}

// With bttnAddEverything first given its "Annuler" look, resetting a main-window panel turns it
// back to "Nouveau", while resetting a window editor leaves "Annuler".
TEST_F(EditPanelStateTest, ResettingAMainWindowPanelGivesTheAddButtonItsNewLookAndAWindowLeavesIt) {
    openWorkFile();
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.table);
        boutonAjoutModeAnnuler();
        reinitialisePanneauEdition(QString::fromLatin1(c.table));
        EXPECT_EQ(Form1->bttnAddEverything->text(), c.mainWindowPanel ? "Nouveau" : "Annuler");
    }
}

// Fills the linked-expense grid with cells 1–3, 11–13 and 21–23, selects two dates, moves the
// calendar to January 2025, colours two controls red and sets the template's days and hours. Each
// of these must be undone by the reset.
TEST_F(EditPanelStateTest, ResettingTheContractPanelEmptiesItsExpensesCalendarColoursAndTemplate) {
    openWorkFile();
    TForm1* f = Form1;
    f->grilleFraisLies->setRowCount(3);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            f->grilleFraisLies->setCell(col, row, QStringLiteral("%1").arg(10 * row + col + 1));
    f->pcContratsCalendrier->setSelectedDates({QDate(2026, 3, 4), QDate(2026, 3, 5)});
    f->pcContratsCalendrier->setCurrentPage(2025, 1);
    // Base is the background role of the date picker and Text the text role of the hours field.
    // The reset must bring both back to the application palette.
    for (auto [control, role] : {std::pair<QWidget*, QPalette::ColorRole>{f->dtpDeclaFin, QPalette::Base},
                                 {f->editDeclaHeures, QPalette::Text}}) {
        QPalette palette = control->palette();
        palette.setColor(role, Qt::red);
        control->setPalette(palette);
    }
    f->contratModeleActifNbreJours = 3;
    f->contratModeleActifNbreHeures = 36;

    reinitialisePanneauEdition(QStringLiteral("contrats"));

    // The grid keeps one emptied row rather than none. ASSERT stops the test here otherwise,
    // because the cell reads below need row 0.
    ASSERT_EQ(f->grilleFraisLies->rowCount(), 1);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(f->grilleFraisLies->cell(col, 0), "");
    // Only today stays selected, and the calendar shows its month, December 2026.
    EXPECT_EQ(f->pcContratsCalendrier->selectedDates(), QList<QDate>{QDate(2026, 12, 12)});
    EXPECT_EQ(f->pcContratsCalendrier->yearShown(), 2026);
    EXPECT_EQ(f->pcContratsCalendrier->monthShown(), 12);
    EXPECT_EQ(f->dtpDeclaFin->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(f->editDeclaHeures->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(f->contratModeleActifNbreJours, 0);
    EXPECT_EQ(f->contratModeleActifNbreHeures, 0);
}

// After a reset, jobs 1 to 3 get one day's hours for the today-to-today span: 12 for job 1 and 8
// for jobs 2 and 3. Job 4 keeps the "99" put in first, so the reset leaves its hours alone, and
// job 5 gets 0.
TEST_F(EditPanelStateTest, ResettingTheContractPanelSetsHoursForTheJobsThatHaveThem) {
    const struct {
        int job;
        const char* hours;
        // A micro-enterprise job's hours come from its turnover, which a reset panel does not have.
    } cases[] = {{1, "12"}, {2, "8"}, {3, "8"}, {4, "99"}, {5, "0"}};
    openWorkFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        setProfileJob(c.job);
        // "99" matches no proposal, so a field the reset leaves untouched shows as "99".
        Form1->editDeclaHeures->setText(QStringLiteral("99"));
        reinitialisePanneauEdition(QStringLiteral("contrats"));
        EXPECT_EQ(Form1->editDeclaHeures->text(), c.hours);
    }
}

// ---- The employer, the kind and the job of a new contract ----

TEST_F(EditPanelStateTest, ANewContractTakesTheRememberedEmployerWhileItExistsAndEmployerOneOtherwise) {
    // A new contract takes the remembered employer only when MemoriserEmployeurParDefaut is "1"
    // and EmployeurParDefaut names an id still present; every other case falls back to "Inconnu".
    openWorkFile();
    // Employers 1 to 7, of which 4 and 6 were deleted: five rows whose highest id is 7.
    for (int id = 2; id <= 7; ++id)
        ASSERT_TRUE(executeSql(
            QStringLiteral("INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (%1, 'Employeur %1');")
                .arg(id)));
    ASSERT_TRUE(executeSql(QStringLiteral("DELETE FROM employeurs WHERE e_id IN (4, 6);")));
    ASSERT_EQ(compteLignes(QStringLiteral("employeurs")), 5);
    // Refilled so that the combo lists the five remaining employers.
    rempliComboEmployeur(Form1->cbContratsEmployeur);

    const struct {
        const char* remember;
        const char* employer;
        const char* selected;
    } cases[] = {
        {"1", "7", "Employeur 7"},                        // above the number of employers, but it exists
        {"1", "3", "Employeur 3"}, {"1", "4", "Inconnu"}, // deleted
        {"1", "99", "Inconnu"},    {"1", "0", "Inconnu"}, {"0", "3", "Inconnu"}, // nothing remembered
        {"2", "3", "Inconnu"},
    };
    // Id 7 is chosen although only five employers remain, so the lookup goes by id, not by
    // position. Id 4 is gone and 99 or 0 never existed, so each gives "Inconnu". A memory flag of
    // "0" or "2" ignores even the existing id 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remember) + " " + c.employer);
        setSetting("CONTRATS", "MemoriserEmployeurParDefaut", QString::fromLatin1(c.remember));
        setSetting("CONTRATS", "EmployeurParDefaut", QString::fromLatin1(c.employer));
        // The selection is cleared so that the one seen after the reset is the one the reset made.
        Form1->cbContratsEmployeur->setCurrentIndex(-1);
        reinitialisePanneauEdition(QStringLiteral("contrats"));
        EXPECT_EQ(Form1->cbContratsEmployeur->currentText(), c.selected);
    }
}

// With neither setting present, the reset selects "Inconnu", even though a second employer is
// listed and a selection was made beforehand.
TEST_F(EditPanelStateTest, ANewContractTakesTheSettingsDefaultsForItsEmployer) {
    openWorkFile();
    ASSERT_TRUE(
        executeSql(QStringLiteral("INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (2, 'Autre');")));
    rempliComboEmployeur(Form1->cbContratsEmployeur);
    Form1->cbContratsEmployeur->setCurrentIndex(0);
    Form1->fichierPreferences->deleteKey(QStringLiteral("CONTRATS"),
                                         QStringLiteral("MemoriserEmployeurParDefaut"));
    Form1->fichierPreferences->deleteKey(QStringLiteral("CONTRATS"), QStringLiteral("EmployeurParDefaut"));
    reinitialisePanneauEdition(QStringLiteral("contrats"));
    EXPECT_EQ(Form1->cbContratsEmployeur->currentText(), "Inconnu");
}

// The profile's job and abatement row decide the kind, job and abatement shown after a reset. Job
// 4 gives "Régime Général" as both kind and job, with abatement 0 even under profile row 2. The
// other jobs give "Prestations", their own job and the profile's abatement.
TEST_F(EditPanelStateTest, TheContractKindAfterAResetAgreesWithTheJobAndTheAbatement) {
    openWorkFile();
    const struct {
        int job;
        int abatement;           // the profile's abatement row: 1 is 0 %, 2 is 20 %
        const char* shownBefore; // the job left in the panel by the last contract
        const char* kind;
        const char* jobShown;
        const char* abatementShown;
    } cases[] = {
        {1, 2, "Régime Général", "Prestations", "Artiste", "20"},
        {4, 2, "Artiste", "Régime Général", "Régime Général", "0"},
        {3, 2, "Régime Général", "Prestations", "Technicien", "20"},
        {2, 1, "Artiste", "Prestations", "Ouvrier", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        setProfileJob(c.job);
        ASSERT_TRUE(executeSql(
            QStringLiteral("UPDATE utilisateur SET u_abattement = %1 WHERE u_id = 1;").arg(c.abatement)));
        // The job left by a previous contract differs from the expected one in each case, so the
        // reset has to replace it.
        selectComboLabel(Form1->cbContratsEmploi, QString::fromUtf8(c.shownBefore));

        reinitialisePanneauEdition(QStringLiteral("contrats"));

        EXPECT_EQ(Form1->cbContratsType->currentText(), QString::fromUtf8(c.kind));
        EXPECT_EQ(Form1->cbContratsEmploi->currentText(), QString::fromUtf8(c.jobShown));
        EXPECT_EQ(Form1->cbContratsAbattement->currentText(), c.abatementShown);
        // The kind's handler finds nothing to change in the kind and the abatement.
        Form1->cbContratsTypeClick();
        EXPECT_EQ(Form1->cbContratsType->currentText(), QString::fromUtf8(c.kind));
        EXPECT_EQ(Form1->cbContratsAbattement->currentText(), c.abatementShown);
    }
}

// openWorkFile is not called, so no work file exists. The combos are first given items and a
// selection, so that the emptied kind combo and the cleared job selection can be seen after the
// reset.
TEST_F(EditPanelStateTest, WithoutAWorkFileTheContractResetEmptiesTheKindsAndSelectsNoLabel) {
    Form1->cbContratsType->addItems({QStringLiteral("Prestations"), QStringLiteral("Régime Général")});
    Form1->cbContratsEmploi->addItems({QStringLiteral("Artiste")});
    Form1->cbContratsEmploi->setCurrentIndex(0);
    Form1->etatEditionDonnees = QStringLiteral("ajout");

    reinitialisePanneauEdition(QStringLiteral("contrats"));

    EXPECT_EQ(Form1->cbContratsType->count(), 0);
    EXPECT_EQ(Form1->cbContratsEmploi->currentIndex(), -1);
    EXPECT_EQ(Form1->etatEditionDonnees, "");
    EXPECT_TRUE(Form1->panelContrats->isHidden());
}

// ---- The expense panel remembers its category ----

TEST_F(EditPanelStateTest, OpeningTheExpensePanelSelectsTheRememberedCategory) {
    // Opening the expense panel selects the category stored under FRAIS/Catégorie_Nouveau and sets
    // the amount label from it. "5" gives "Communication" with "Montant :", and "1" gives
    // "Kilométrage" with "Kilométrage :". In both cases the categories button is hidden and the
    // panel shown.
    openWorkFile();
    const struct {
        const char* remembered;
        const char* category;
        const char* amountLabel;
    } cases[] = {
        {"5", "Communication", "Montant :"},
        {"1", "Kilométrage", "Kilométrage :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        setSetting("FRAIS", "Catégorie_Nouveau", QString::fromLatin1(c.remembered));
        ouvrePanneauEdition(Form1->bttnAddEverything, QStringLiteral("frais"));
        EXPECT_EQ(Form1->cbFraisType->currentText(), QString::fromUtf8(c.category));
        EXPECT_EQ(Form1->lblFraisMontant->text(), QString::fromUtf8(c.amountLabel));
        EXPECT_TRUE(Form1->bttnFraisCategories->isHidden());
        EXPECT_FALSE(Form1->pnlFrais->isHidden());
    }
}

// Checks what each other editor resets on opening. The employer panel returns to tab 0 with its
// save button shown, and the social security panel returns to 0 suspended days with its save
// button shown. cbDVType returns to index 0 with bttnDVCategories hidden.
TEST_F(EditPanelStateTest, OpeningTheOtherEditorsSetsTheirCommonFields) {
    openWorkFile();
    TForm1* f = Form1;
    // Each control is first moved from its default: tab 2, save button hidden, spin at 4, combo at
    // index 3.
    f->TabsPanelEmployeurs->setCurrentIndex(2);
    f->bttnEmployeursValider->hide();
    ouvrePanneauEdition(f->grilleEmployeurs, QStringLiteral("employeurs"));
    EXPECT_EQ(f->TabsPanelEmployeurs->currentIndex(), 0);
    EXPECT_FALSE(f->bttnEmployeursValider->isHidden());

    f->seSecuriteSocialeJourneesSuspendues->setValue(4);
    f->bttnSecuriteSocialeValider->hide();
    ouvrePanneauEdition(f->bttnAddEverything, QStringLiteral("securitesociale"));
    EXPECT_EQ(f->seSecuriteSocialeJourneesSuspendues->value(), 0);
    EXPECT_FALSE(f->bttnSecuriteSocialeValider->isHidden());

    f->cbDVType->setCurrentIndex(3);
    ouvrePanneauEdition(f->grilleDroitsVoisins, QStringLiteral("droitsvoisins"));
    EXPECT_EQ(f->cbDVType->currentIndex(), 0);
    EXPECT_TRUE(f->bttnDVCategories->isHidden());

    TformContratsModeles* m = formContratsModeles;
    // The reset hides bttnDel, bttnEdit and the panel. Opening from the grid in modify mode must
    // then show bttnDel and the save button, hide the new button and leave bttnEdit hidden.
    reinitialisePanneauEdition(QStringLiteral("contratsmodeles"));
    ouvrePanneauEdition(m->grilleContratsModeles, QStringLiteral("contratsmodeles"));
    EXPECT_TRUE(m->bttnContratsModelesNouveau->isHidden());
    EXPECT_FALSE(m->bttnDel->isHidden());
    EXPECT_TRUE(m->bttnEdit->isHidden());
    EXPECT_FALSE(m->bttnContratsModelesValider->isHidden());
}

} // namespace
