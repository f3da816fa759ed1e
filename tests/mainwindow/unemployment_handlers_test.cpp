/*
 * Tests the unemployment page of Form1, where cbAssedic selects a mode: 0 for the monthly
 * declaration, 1 for analyses, and 2 for a custom simulation. The fixture creates a work file and
 * sets the current period's start to 01/01/2024 through SQL. Mode changes go through chooseMode,
 * which sets the combo with its signals blocked and then calls cbAssedicChange once. The tests
 * check the layout of each mode and the settings it stores, the simulation window presets, the
 * transitional fund helpers, recording an estimate into assedichistorique, the sworn statement
 * report, the grid colours, and the profile reload when a file opens.
 */
#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/simulation_presets.h"
#include "pages/sworn_statement.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "platform/prepared_report.h"
#include "platform/rich_text_log.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/work_file_open.h"
#include "support/app_fixture.h"
#include "support/printed_lines.h"
#include "support/work_file_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

class UnemploymentPageTest : public AppFixture {
protected:
    // Every test starts with a work file open and the current period starting on 01/01/2024.
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        setPeriodStart(QDate(2024, 1, 1));
    }
    // An ASSERT in a void helper returns only from the helper; the failure is still recorded, with
    // the statement text attached.
    static void sql(const QString& statement) {
        ASSERT_TRUE(executeSql(statement)) << statement.toStdString();
    }
    static void setPeriodStart(QDate start) {
        // The current period is the periodes row named by utilisateur.u_periode_en_cours;
        // dateVersSql gives the date in the form stored in the file.
        sql(QStringLiteral("UPDATE periodes SET p_date_debut = '%1' WHERE p_id = (SELECT u_periode_en_cours "
                           "FROM utilisateur);")
                .arg(dateVersSql(start)));
    }
    static void setJob(const QString& job) {
        // The job is looked up by its text in emplois. A name with no matching row would store
        // NULL through the subquery.
        sql(QStringLiteral(
                "UPDATE utilisateur SET u_emploi_id = (SELECT e_id FROM emplois WHERE e_emploi = '%1');")
                .arg(job));
    }
    static void chooseMode(int mode) {
        {
            // Blocking the combo's signals keeps setCurrentIndex from running any connected
            // handler, so the explicit call below runs the change logic exactly once.
            const QSignalBlocker blocker(Form1->cbAssedic);
            Form1->cbAssedic->setCurrentIndex(mode);
        }
        Form1->cbAssedicChange();
    }
    static int storedMode() {
        // The -1 default tells "nothing stored" apart from mode 0.
        return Form1->fichierPreferences->readInteger("POLE EMPLOI", "ActionMenuIndex", -1);
    }
    static QStringList printMenu() {
        // Separators appear among the actions with empty text, which is why the expected menus
        // contain empty strings.
        QStringList captions;
        for (const QAction* item : Form1->aspmImpressions->actions())
            captions << item->text();
        return captions;
    }
    // QListWidget::item returns null for an index out of range, so callers must pass an existing
    // row.
    static QListWidgetItem& followUp(int index) { return *Form1->listPETAsk->list()->item(index); }
};

TEST_F(UnemploymentPageTest, EachModeLaysThePageOutAndIsStored) {
    // The job centre's portal is configured: its command shows with the declaration.
    for (const auto& [key, value] :
         {std::pair("Authentification", "http://127.0.0.1:9"),
          std::pair("EspaceCandidat", "http://127.0.0.1:9"), std::pair("ClientId", "candidat"),
          std::pair("State", "Abcdefgh12345678"), std::pair("Nonce", "Zyxwvuts87654321")})
        Form1->fichierPreferences->writeString("PORTAILS", key, value);
    const struct {
        int mode;
        const char* caption;
        const char* allowance;
        const char* reportItem;
    } cases[] = {
        {0, "Actualisation mensuelle", "Prochaine allocation mensuelle", "Liste des contrats"},
        {1, "Analyses, bilans et taux", "Allocation journalière nette", "Rapport"},
        {2, "Simulation personnalisée", "Allocation journalière nette", "Rapport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A leftover line is added before each switch so the test can check that the change
        // empties reAssedic.
        Form1->reAssedic->appendLine("ancien résultat");
        chooseMode(c.mode);
        const bool declaration = c.mode == 0;
        EXPECT_EQ(storedMode(), c.mode);
        EXPECT_EQ(Form1->pnlAssedic->caption(), c.caption);
        EXPECT_EQ(Form1->pnlNewAllocation->caption(), c.allowance);
        // Only the fourth entry of the print menu depends on the mode: the contract list in
        // declaration mode, a report otherwise.
        EXPECT_EQ(printMenu(),
                  (QStringList{"Exporter", "", "Compte rendu", c.reportItem, "", "Exports multiples..."}));
        EXPECT_TRUE(Form1->reAssedic->lines().isEmpty());
        // Declaration mode shows the month combo, the refresh button, the declaration grid and the
        // follow-up list, and hides the others. The options panel is hidden only in mode 1. The
        // end date and contract choice appear only in mode 2.
        EXPECT_EQ(Form1->bttnAssedicGo->isHidden(), declaration);
        EXPECT_EQ(Form1->cbActualisationMois->isHidden(), !declaration);
        EXPECT_EQ(Form1->bttnAssedicActualiser->isHidden(), !declaration);
        EXPECT_EQ(Form1->grilleActualisation->isHidden(), !declaration);
        EXPECT_EQ(Form1->pnlAssedicTexte->isHidden(), declaration);
        EXPECT_EQ(Form1->listPETAsk->isHidden(), !declaration);
        EXPECT_EQ(Form1->grilleAssedicAllocations->isHidden(), declaration);
        EXPECT_EQ(Form1->cbAssedicSecuriteSociale->isHidden(), declaration);
        EXPECT_EQ(Form1->pnlPEOptions->isHidden(), c.mode == 1);
        EXPECT_EQ(Form1->dtpSimulationDateFin->isHidden(), c.mode != 2);
        EXPECT_EQ(Form1->cbSimulationContrats->isHidden(), c.mode != 2);
        // The clock shows 2026: the transitional fund is no longer offered.
        EXPECT_TRUE(Form1->cbSimulationFondTransitoire->isHidden());
        // The declaration offers to record its estimate once it shows one.
        if (!declaration) {
            EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isHidden());
        }
    }
}

TEST_F(UnemploymentPageTest, ModeTwoPresetsTheWindowFromThePeriodStartAndTheJob) {
    // Worked example: the period starts on 01/01/2024 and the end shown is 31/05/2024. The three
    // listed jobs end on 31/12/2024, or on 10/01/2025 with a 10-day social security period. Any
    // other job keeps 31/05/2024 and gets the 10 days, giving 10/06/2024.
    const struct {
        const char* job;
        int extensionDays;
        QDate end;
    } cases[] = {
        // The end of the rights period that starts on 01/01/2024: twelve months.
        {"Artiste", 0, QDate(2024, 12, 31)},
        {"Ouvrier", 0, QDate(2024, 12, 31)},
        {"Technicien", 0, QDate(2024, 12, 31)},
        {"Artiste", 10, QDate(2025, 1, 10)},
        // Any other job keeps the end shown, with the extension added.
        {"Régime Général", 10, QDate(2024, 6, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " +" + std::to_string(c.extensionDays));
        setJob(c.job);
        // The previous case's social security periods are removed so that an extension applies
        // only in the cases that insert one.
        sql("DELETE FROM securitesociale;");
        if (c.extensionDays)
            insertSocialSecurityPeriod(Form1->DB,
                                       {.debut = QDate(2024, 3, 1), .incidencePeriode = c.extensionDays});
        {
            // The end date is set without signals, so no change handler stores it or empties
            // results before the mode is chosen.
            const QSignalBlocker blocker(Form1->dtpSimulationDateFin);
            Form1->dtpSimulationDateFin->setDate(QDate(2024, 5, 31));
        }
        chooseMode(2);
        EXPECT_EQ(Form1->dtpSimulationDateDebut->date(), QDate(2024, 1, 1));
        EXPECT_EQ(Form1->dtpSimulationDateFin->date(), c.end);
    }
}

TEST_F(UnemploymentPageTest, ModeTwoTakesTheStoredContractChoiceOrItsDefault) {
    SettingsFile& settings = *Form1->fichierPreferences;
    for (const auto& [stored, index] :
         {std::pair{"2", 2}, std::pair{"0", 0}, std::pair{"7", 1}, std::pair{"x", 0}}) {
        SCOPED_TRACE(stored);
        settings.writeString("SIMULATION", "Contrats", stored);
        chooseMode(2);
        EXPECT_EQ(Form1->cbSimulationContrats->currentIndex(), index);
    }
}

TEST_F(UnemploymentPageTest, ShowingThePageRestoresTheModeOnlyWhileRemembered) {
    chooseMode(2);
    // Preferred dates 9 and 10 hold the simulation start and end, as the option-change test
    // confirms by reading them back.
    ASSERT_TRUE(ecritDatePeriodePreferee(9, QDate(2023, 2, 3)));
    ASSERT_TRUE(ecritDatePeriodePreferee(10, QDate(2023, 12, 20)));
    // While the memo box is ticked, showing the page restores the stored mode and takes the dates
    // from the preferred-date store, not from the mode's presets.
    Form1->pagePoleEmploiShow();
    EXPECT_EQ(Form1->cbAssedic->currentIndex(), 2);
    // The remembered dates, not the presets of a choice of the mode.
    EXPECT_EQ(Form1->dtpSimulationDateDebut->date(), QDate(2023, 2, 3));
    EXPECT_EQ(Form1->dtpSimulationDateFin->date(), QDate(2023, 12, 20));

    // Unticking the memo box makes the next showing fall back to declaration mode, yet the stored
    // index stays 2.
    Form1->cbPEMemoAction->click();
    Form1->pagePoleEmploiShow();
    EXPECT_EQ(Form1->cbAssedic->currentIndex(), 0);
    EXPECT_FALSE(Form1->grilleActualisation->isHidden());
    EXPECT_TRUE(Form1->bttnAssedicGo->isHidden());
    EXPECT_EQ(storedMode(), 2) << "the last choice is kept";

    Form1->cbPEMemoAction->click();
    EXPECT_EQ(storedMode(), 0) << "ticking the box again stores the mode on screen";
}

TEST_F(UnemploymentPageTest, StoredIndicesOutOfRangeGiveTheDefaults) {
    SettingsFile& settings = *Form1->fichierPreferences;
    // Only modes 0 to 2 exist and a month index cannot be negative. Both out-of-range values fall
    // back to index 0 and the matching caption.
    settings.writeInteger("POLE EMPLOI", "ActionMenuIndex", 7);
    settings.writeInteger("ACTUALISATION", "Mois", -2);
    Form1->pagePoleEmploiShow();
    EXPECT_EQ(Form1->cbAssedic->currentIndex(), 0);
    EXPECT_EQ(Form1->pnlAssedic->caption(), "Actualisation mensuelle");
    EXPECT_EQ(Form1->cbActualisationMois->currentIndex(), 0);
}

TEST_F(UnemploymentPageTest, WithoutAFileTheDeclarationAsksForOneAndTheWindowIsToday) {
    // With no work file, the declaration's header asks for a file. The simulation clears that
    // header and sets both dates to the fixture clock's current date.
    leaveNoWorkFileOpen();
    chooseMode(0);
    EXPECT_EQ(Form1->listPETAsk->headerCaption(),
              "Pour estimer votre prochaine allocation, ouvrez d'abord un fichier.");
    chooseMode(2);
    EXPECT_TRUE(Form1->listPETAsk->headerCaption().isEmpty());
    EXPECT_EQ(Form1->dtpSimulationDateDebut->date(), QDate(2026, 12, 12));
    EXPECT_EQ(Form1->dtpSimulationDateFin->date(), QDate(2026, 12, 12));
}

TEST_F(UnemploymentPageTest, TheDeclarationsMonthIsRemembered) {
    chooseMode(0);
    // A stale caption is set first, so the test can show that the month change replaces it.
    Form1->listPETAsk->setHeaderCaption("ancienne estimation");
    Form1->cbActualisationMois->setCurrentIndex(1);
    Form1->cbActualisationMoisChange();
    EXPECT_EQ(Form1->fichierPreferences->readInteger("ACTUALISATION", "Mois", -1), 1);
    // The month's declaration replaces the former estimate.
    EXPECT_NE(Form1->listPETAsk->headerCaption(), "ancienne estimation");
    Form1->pagePoleEmploiShow();
    EXPECT_EQ(Form1->cbActualisationMois->currentIndex(), 1);
}

TEST_F(UnemploymentPageTest, ChangedOptionsEmptyTheResultAndAreRemembered) {
    chooseMode(2);
    // result fills the three outputs and emptied checks that all three are cleared. Each option
    // change must both clear them and store its own value.
    const auto result = [] {
        Form1->reAssedic->appendLine("résultat");
        Form1->pnlNewAllocation->setHtmlText("42,00 €");
        Form1->grilleAssedicHeures->setCell(1, 6, "507 h");
    };
    const auto emptied = [] {
        EXPECT_TRUE(Form1->reAssedic->lines().isEmpty());
        EXPECT_TRUE(Form1->pnlNewAllocation->htmlText().isEmpty());
        EXPECT_TRUE(Form1->grilleAssedicHeures->cell(1, 6).isEmpty());
    };
    result();
    // The date edits are not blocked here, so their own signals run the change handlers; the combo
    // change is called explicitly below.
    Form1->dtpSimulationDateDebut->setDate(QDate(2024, 2, 1));
    emptied();
    EXPECT_EQ(litDatePeriodePreferee(9).date(), QDate(2024, 2, 1));
    result();
    Form1->dtpSimulationDateFin->setDate(QDate(2024, 12, 1));
    emptied();
    EXPECT_EQ(litDatePeriodePreferee(10).date(), QDate(2024, 12, 1));

    result();
    Form1->cbSimulationContrats->setCurrentIndex(2);
    Form1->cbSimulationContratsChange();
    emptied();
    EXPECT_EQ(Form1->fichierPreferences->readString("SIMULATION", "Contrats", ""), "2");

    result();
    Form1->cbAssedicSecuriteSociale->click();
    emptied();
    // The default of true is only read when nothing is stored, so the equality shows that the
    // click wrote the box's actual state.
    EXPECT_EQ(Form1->fichierPreferences->readBool("POLE EMPLOI", "SecuriteSociale", true),
              Form1->cbAssedicSecuriteSociale->isChecked());
}

TEST_F(UnemploymentPageTest, TheTransitionalFundWindow) {
    const QDate period(2006, 9, 1);
    // The fund is still offered on 31/12/2007 and no longer from 01/01/2008.
    EXPECT_TRUE(fondTransitoireOffert(QDate(2007, 12, 31)));
    EXPECT_FALSE(fondTransitoireOffert(QDate(2008, 1, 1)));
    const struct {
        const char* cas;
        std::optional<QDate> lastDoneEnd;
        QDate start, end;
        const char* caption;
    } cases[] = {
        {"ended from April 2007: the year ends with it", QDate(2007, 6, 30), QDate(2006, 7, 1),
         QDate(2007, 6, 30), "Allocation transitoire"},
        {"ended before: the year starts with the period", QDate(2007, 3, 31), period, QDate(2007, 8, 31),
         "Allocation transitoire"},
        {"no done contract: as before April 2007", std::nullopt, period, QDate(2007, 8, 31),
         "Allocation transitoire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        const FenetreFondTransitoire window = fenetreFondTransitoire(period, c.lastDoneEnd);
        EXPECT_EQ(window.debut, c.start);
        EXPECT_EQ(window.fin, c.end);
        EXPECT_EQ(legendeFondTransitoire(window.fin), c.caption);
    }
    // A window ending on 31/03/2007 gets the other caption, unlike the later ends in the table
    // above.
    EXPECT_EQ(legendeFondTransitoire(QDate(2007, 3, 31)), "Fond transitoire");
}

TEST_F(UnemploymentPageTest, TheTransitionalFundBoxBefore2008) {
    // The fixed clock is set inside 2007 so the box is offered. The single contract ends on
    // 20/05/2007.
    fixedClock.set(QDateTime(QDate(2007, 10, 1), QTime(10, 0)));
    setPeriodStart(QDate(2006, 9, 1));
    insertContract(Form1->DB, {.debut = QDate(2007, 5, 2), .fin = QDate(2007, 5, 20), .heures = 10});
    chooseMode(2);
    ASSERT_FALSE(Form1->cbSimulationFondTransitoire->isHidden());
    EXPECT_EQ(Form1->cbSimulationFondTransitoire->text(), "Allocation transitoire");

    Form1->cbSimulationFondTransitoire->click();
    // Ticking sets the year ending with the contract, 21/05/2006 to 20/05/2007, and locks the
    // start date.
    EXPECT_EQ(Form1->dtpSimulationDateDebut->date(), QDate(2006, 5, 21));
    EXPECT_EQ(Form1->dtpSimulationDateFin->date(), QDate(2007, 5, 20));
    EXPECT_FALSE(Form1->dtpSimulationDateDebut->isEnabled());
    // A date set by the box must not overwrite preferred date 9, which still holds the user's own
    // choice.
    EXPECT_FALSE(litDatePeriodePreferee(9).date() == QDate(2006, 5, 21))
        << "a date set by the box is not remembered";

    Form1->cbSimulationFondTransitoire->click();
    EXPECT_TRUE(Form1->dtpSimulationDateDebut->isEnabled());
    // Unticking unlocks the start and returns it to the period start; the end moves to 16/07/2007
    // rather than back to the contract's end.
    EXPECT_EQ(Form1->dtpSimulationDateDebut->date(), QDate(2006, 9, 1));
    EXPECT_EQ(Form1->dtpSimulationDateFin->date(), QDate(2007, 7, 16));
}

TEST_F(UnemploymentPageTest, RecordingTheEstimateAsksThenAddsOnePaymentOnce) {
    fixedClock.set(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    // The French-formatted label holds four decimals. 1234,5649 becomes 1234.56 both in the
    // question and in the stored row.
    Form1->lblPoleEmploiProchaineAllocation->setText("1234,5649");
    Form1->bttnAssedicAjouterVersement->show();
    // Answer 1 is the second button, "Annuler", so nothing may be written.
    scripted.expectChoice(1, "Ajouter un versement de " + formatMoney(1234.56) +
                                 " daté du 10/03/2024 à l'historique des versements ?");
    Form1->bttnAssedicAjouterVersementClick();
    EXPECT_EQ(compteLignes("assedichistorique"), 0) << "« Annuler » writes nothing";
    EXPECT_EQ(scripted.lastCall()->buttons, (QStringList{"Ajouter", "Annuler"}));

    scripted.expectChoice(0);
    scripted.expectInformation("Le versement a bien été ajouté à l'historique.");
    Form1->bttnAssedicAjouterVersementClick();
    SqlStatement rows(Form1->DB, "SELECT ah_date, ah_montant FROM assedichistorique;");
    ASSERT_TRUE(rows.next());
    // The row's date is the fixed clock's day at midnight, in the stored datetime text form.
    EXPECT_EQ(rows.text(0), "2024-03-10 00:00:00.000");
    EXPECT_DOUBLE_EQ(rows.real(1), 1234.56) << "the amount the question named";
    EXPECT_FALSE(rows.next());
    // After recording, the button is disabled, so the same estimate cannot be added a second time.
    EXPECT_FALSE(Form1->bttnAssedicAjouterVersement->isEnabled());

    // Until the declaration shows an estimate again; one without an estimate offers none.
    sql("UPDATE utilisateur SET u_taux_valide = 40;");
    // Changing the month recomputes the declaration. With u_taux_valide at 40 an estimate shows
    // and the button comes back enabled; at 0 the button is hidden.
    Form1->cbActualisationMoisChange();
    EXPECT_FALSE(Form1->bttnAssedicAjouterVersement->isHidden());
    EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isEnabled());
    sql("UPDATE utilisateur SET u_taux_valide = 0;");
    Form1->cbActualisationMoisChange();
    EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isHidden());
}

TEST_F(UnemploymentPageTest, AnEstimateThatCannotBeRecordedSaysSoAndKeepsTheButton) {
    const auto payments = [] { return compteLignes("assedichistorique"); };
    // A label that does not parse as an amount raises an error and writes no row, without stopping
    // the test.
    Form1->lblPoleEmploiProchaineAllocation->setText("douze");
    scripted.expectError();
    EXPECT_NO_FATAL_FAILURE(Form1->bttnAssedicAjouterVersement->click());
    EXPECT_EQ(payments(), 0);

    Form1->lblPoleEmploiProchaineAllocation->setText("12,50");
    // Dropping the table makes the insert fail after the user has agreed. An error is reported and
    // the button stays enabled.
    sql("DROP TABLE assedichistorique;");
    scripted.expectChoice(0);
    scripted.expectError("n'a pas pu être ajouté");
    Form1->bttnAssedicAjouterVersementClick();
    EXPECT_TRUE(Form1->bttnAssedicAjouterVersement->isEnabled());
}

TEST_F(UnemploymentPageTest, TheSwornStatementCarriesTheDeclaredMonthAndTheQuotedIdentity) {
    // The doubled quote escapes the apostrophe in SQL; the report must carry the name with a
    // single apostrophe.
    sql("UPDATE utilisateur SET u_nom = 'L''Hôte', u_commune = 'Saint-Étienne', u_autoentrepreneur_flag = "
        "1;");
    Form1->pagePoleEmploiShow();
    EXPECT_FALSE(followUp(1).isHidden());
    // On 15/01/2024, month index 0 declares the month before, 12/2023, and index 1 declares the
    // current month, 1/2024.
    fixedClock.set(QDateTime(QDate(2024, 1, 15), QTime(10, 0)));
    const struct {
        int month;
        const char* declared;
    } cases[] = {{0, "12 / 2023"}, {1, "1 / 2024"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        Form1->cbActualisationMois->setCurrentIndex(c.month);
        Form1->listPETAskItemClick(1);
        ASSERT_FALSE(scripted.previews().isEmpty());
        const PreparedReport& statement = scripted.previews().last();
        EXPECT_EQ(statement.templateName, "attestationAE.fr3");
        EXPECT_EQ(statement.variables.value("mois"), c.declared);
        EXPECT_EQ(statement.variables.value("nom"), "L'Hôte");
        EXPECT_EQ(statement.variables.value("commune"), "Saint-Étienne");
        EXPECT_EQ(statement.variables.value("civilité"), "Mme");
        EXPECT_TRUE(printedLines(statement).contains("Fait à Saint-Étienne, le ____________________"));
    }
    // Index 0 gives the month before the date passed: 31/03/2024 gives "2 / 2024".
    EXPECT_EQ(moisAttestation(QDate(2024, 3, 31), 0), "2 / 2024");
    // Without a town, it is signed without "à" nor comma.
    sql("UPDATE utilisateur SET u_commune = '' WHERE u_id = 1;");
    Form1->listPETAskItemClick(1);
    EXPECT_FALSE(scripted.previews().last().isShown("Commune"));
    EXPECT_TRUE(printedLines(scripted.previews().last()).contains("Fait le ____________________"));

    leaveNoWorkFileOpen();
    Form1->pagePoleEmploiShow();
    EXPECT_TRUE(followUp(1).isHidden());
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    Form1->listPETAskItemClick(1);
    // No preview is added without a file: two from the month cases and one without a town make
    // three.
    EXPECT_EQ(scripted.previews().size(), 3);
}

TEST_F(UnemploymentPageTest, TheDetailGridsShowTheirValuesInTheSettingsColours) {
    // Period row 4 is blue. Hours rows 2 and 4 and allocation rows 1 and 3 use the FF8080 colour.
    // Allocation row 0 has a look with an invalid, unset colour. Column 1 alone is styled in every
    // case.
    const struct {
        Grid* grid;
        int row;
        QColor colour;
    } cases[] = {
        {Form1->grilleAssedicPeriode, 4, QColor(0x00, 0x80, 0xC0)},
        {Form1->grilleAssedicHeures, 2, QColor(0xFF, 0x80, 0x80)},
        {Form1->grilleAssedicHeures, 4, QColor(0xFF, 0x80, 0x80)},
        {Form1->grilleAssedicAllocations, 1, QColor(0xFF, 0x80, 0x80)},
        {Form1->grilleAssedicAllocations, 3, QColor(0xFF, 0x80, 0x80)},
        {Form1->grilleAssedicAllocations, 0, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString() + " " + std::to_string(c.row));
        const std::optional<RowLook> look = c.grid->rowLook(c.row);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->textColor, c.colour);
        EXPECT_EQ(look->columns, QList<int>{1}) << "the labels keep their look";
    }
    chooseMode(0);
    // In declaration mode, columns 4 to 6 of the declaration grid are right-aligned.
    for (int column : {4, 5, 6})
        EXPECT_EQ(Form1->grilleActualisation->columnAlignment(column), Qt::AlignRight) << column;
    // The colour setting is read each time a row look is asked for. A valid hex value applies, and
    // a value that is not hex falls back to FF8080.
    Form1->fichierPreferences->writeString("CONTRATS", "CouleurMontantsNegatifs", "00FF00");
    EXPECT_EQ(Form1->grilleAssedicHeures->rowLook(2)->textColor, QColor(0, 0xFF, 0));
    Form1->fichierPreferences->writeString("CONTRATS", "CouleurMontantsNegatifs", "vert");
    EXPECT_EQ(Form1->grilleAssedicHeures->rowLook(2)->textColor, QColor(0xFF, 0x80, 0x80));
}

TEST_F(UnemploymentPageTest, EachOpeningLoadsTheProfileTheAnalysesRead) {
    // Form18 shows the opened file's profile. After the SQL changes, reopening the same path must
    // reload the job and the postcode into it.
    EXPECT_EQ(Form18->cbUtilisateurEmploi->currentText(), "Artiste");
    sql("UPDATE utilisateur SET u_codepostal = '67000';");
    setJob("Technicien");
    const QString path = Form1->db_path;
    ASSERT_TRUE(ouvreFichierTravail(path));
    EXPECT_EQ(Form18->cbUtilisateurEmploi->currentText(), "Technicien");
    EXPECT_EQ(Form18->editUtilisateurCP->text(), "67000");
}

} // namespace
