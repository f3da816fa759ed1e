/*
 * Tests the expenses page through user actions: adding, editing, filtering, deleting, duplicating,
 * attaching files, and carrying kilometres to the tax page. The fixture makes the demonstration
 * work file and starts the program on the expenses page with cbFraisTous unticked. It keeps the
 * file's path for readValue and readRows checks. Helpers type into the side panel pnlFrais and
 * save, and tests then compare the list listeFrais, the totals and the stored rows. Dialogs are
 * answered by scripted interactions set just before the click that raises them.
 */
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/report_frame.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/rule_aggregates.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The demonstration file (a car whose power was never chosen, counted as 5 CV); today is 12/12/2026.
namespace {

class ExpensesStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
        showPage("tbFrais");
        // A new settings file lists one category: every expense is wanted here.
        if (find<QCheckBox>("cbFraisTous")->isChecked()) click("cbFraisTous");
    }

    // The list row of the expense, -1 when none shows it.
    static int rowOfExpense(const Grid& grid, qlonglong id) {
        // Column 5 holds the expense id; row 0 is the heading row, so the search starts at 1.
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(5, row) == QString::number(id)) return row;
        return -1;
    }

    static void clickTab(const QString& tabsName, int index) {
        QTabBar* bar = find<QTabWidget>(tabsName)->tabBar();
        // A mouse click at the centre of the tab's rectangle, so the tab bar handles it as it
        // would a user's click.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        settle();
    }

    // The contract templates window has an amount edit of the same name: the panel's own is typed into.
    static void typeAmount(const QString& text) {
        // Looked up inside pnlFrais because another window has an edit with the same name; Ctrl+A
        // then selects the old text so that the typed text replaces it.
        auto* edit = find<CaptionPanel>("pnlFrais")->findChild<QLineEdit*>("meFraisMontant");
        ASSERT_TRUE(edit && edit->isVisible());
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        settle();
    }

    // "Nouveau", then the panel's fields, then the save button.
    static void typeNewExpense(QDate date, const QString& category, const QString& amount,
                               const QString& note) {
        click("bttnAddEverything");
        // An ASSERT here ends only this helper and not the test, so callers check the outcome
        // themselves.
        ASSERT_TRUE(find<CaptionPanel>("pnlFrais")->isVisible());
        typeDate("dtpFraisDate", date);
        chooseItem("cbFraisType", category);
        typeAmount(amount);
        typeInto("editFraisNote", note);
        click("bttnFraisValider");
    }

    // The demonstration work file's path, set in SetUp before the program starts.
    QString path;
};

TEST_F(ExpensesStory, ANewExpenseIsSavedListedTotalledThenEditedInItsRow) {
    const QString note = QStringLiteral("Peage \"A7\" <Lyon> & retour");
    // The note mixes quotes, angle brackets and an ampersand, so it must be stored as typed and
    // shown escaped in its list cell.
    typeNewExpense(QDate(2026, 11, 20), "Autoroute", "45,5", note);

    // Single quotes are doubled for the SQL literal. The typed 45,5 must be stored as 45.5, with
    // no attached file and not reimbursed.
    const QList<QVariantList> saved =
        readRows(path, "SELECT f_id, f_categorie, f_montant, f_date, f_fichier, f_rembourse FROM frais WHERE "
                       "f_details = '" +
                           QString(note).replace("'", "''") + "'");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][2].toDouble(), 45.5);
    EXPECT_EQ(saved[0][3].toString(), "2026-11-20 00:00:00.000");
    EXPECT_EQ(saved[0][4].toString(), "");
    EXPECT_EQ(saved[0][5].toInt(), 0);
    EXPECT_FALSE(find<CaptionPanel>("pnlFrais")->isVisible());

    const Grid& list = *find<Grid>("listeFrais");
    const qlonglong id = saved[0][0].toLongLong();
    const int row = rowOfExpense(list, id);
    ASSERT_GT(row, 0);
    EXPECT_EQ(list.cell(0, row), "20/11/2026");
    EXPECT_EQ(list.cell(2, row), formatMoney(45.5));
    EXPECT_EQ(list.cell(3, row), escapeCellText(note));

    // The total leaves out category 1, the kilometres, and sums the amounts of every other
    // category.
    const double euros = readValue(path, "SELECT SUM(f_montant) FROM frais WHERE f_categorie > 1").toDouble();
    EXPECT_EQ(find<QLabel>("pnlFraisTotal")->text(), "Total : " + formatMoney(euros));

    // The reimbursed mark flips from the list without opening the panel.
    clickCell("listeFrais", 6, row);
    // Column 6 holds the reimbursed mark; the click stores f_rembourse = 1 while the panel stays
    // closed.
    EXPECT_EQ(readValue(path, QString("SELECT f_rembourse FROM frais WHERE f_id = %1").arg(id)).toInt(), 1);
    EXPECT_FALSE(find<CaptionPanel>("pnlFrais")->isVisible());

    // Opened again, a new amount is written to the file and into the same row.
    clickCell("listeFrais", 1, row);
    click("bttnFraisEdit");
    // The reopened panel shows the stored amount with two decimals, 45,50.
    EXPECT_EQ(find<CaptionPanel>("pnlFrais")->findChild<QLineEdit*>("meFraisMontant")->text(), "45,50");
    typeAmount("60");
    click("bttnFraisValider");
    EXPECT_EQ(readValue(path, QString("SELECT f_montant FROM frais WHERE f_id = %1").arg(id)).toDouble(),
              60.0);
    EXPECT_EQ(list.cell(2, row), formatMoney(60));
    // The tick set earlier stays in the row after the new amount is saved.
    EXPECT_EQ(list.cell(6, row), tickCell(1));
}

// A new home lists mileage only: an expense of another category is saved, and the save says that the
// filters hide it. "OK" keeps them; "Afficher tout" clears the period, the category and "Non
// associés" as their own controls do and selects it. One the filters show is saved without a word.
TEST_F(ExpensesStory, ANewExpenseTheFiltersHideIsToldAndShownOnRequest) {
    // SetUp left cbFraisTous unticked. Ticking it restricts the list to the single category of
    // cbFraisTypesTri, Kilométrage here, and the current year and cbFraisNonAssocies add two more
    // filters.
    click("cbFraisTous");
    ASSERT_EQ(find<QComboBox>("cbFraisTypesTri")->currentText(), "Kilométrage");
    chooseItem("cbFraisPeriode", "Année en cours");
    click("cbFraisNonAssocies");
    const Grid& list = *find<Grid>("listeFrais");
    // Looks up an id by its note; the notes used contain no quote, so no escaping is needed.
    const auto idOf = [&](const QString& note) {
        return readValue(path, "SELECT f_id FROM frais WHERE f_details = '" + note + "'").toLongLong();
    };
    const QString told = "Le frais est enregistré, mais les filtres de la liste le masquent.";

    typeNewExpense(QDate(2026, 11, 20), "Kilométrage", "42", "Vu");
    // A mileage expense from this year passes every filter, so it is listed and no choice is
    // offered.
    EXPECT_GT(rowOfExpense(list, idOf("Vu")), 0);

    // The buttons are Afficher tout (0) and OK (1). Answering 1 keeps the filters, so the meal is
    // stored but not listed.
    scripted.expectChoice(1, told);
    typeNewExpense(QDate(2026, 11, 20), "Restauration", "18", "Repas");
    ASSERT_GT(idOf("Repas"), 0);
    EXPECT_EQ(scripted.lastCall()->buttons, QStringList({"Afficher tout", "OK"}));
    EXPECT_EQ(rowOfExpense(list, idOf("Repas")), -1);
    EXPECT_TRUE(find<QCheckBox>("cbFraisTous")->isChecked());
    // The filters, including the stored Tous = 1, are left as they were.
    EXPECT_EQ(Form1->fichierPreferences->readString("FRAIS", "Tous", {}), "1");

    // Answering 0, Afficher tout, for an expense from 2025 that the current year would hide: every
    // filter is cleared and the new row becomes current.
    scripted.expectChoice(0, told);
    typeNewExpense(QDate(2025, 3, 8), "Restauration", "21", "Repas ancien");
    ASSERT_GT(idOf("Repas ancien"), 0);
    ASSERT_GT(rowOfExpense(list, idOf("Repas ancien")), 0);
    EXPECT_EQ(list.currentRow(), rowOfExpense(list, idOf("Repas ancien")));
    EXPECT_GT(rowOfExpense(list, idOf("Repas")), 0);
    // Every stored expense is now listed: the rows minus the heading row equal the count in the
    // file.
    EXPECT_EQ(list.rowCount() - 1, readValue(path, "SELECT COUNT(*) FROM frais").toLongLong());
    EXPECT_EQ(find<QComboBox>("cbFraisPeriode")->currentText(), "Tous");
    EXPECT_FALSE(find<QDateEdit>("dtpFraisDu")->isVisible());
    EXPECT_FALSE(find<QCheckBox>("cbFraisTous")->isChecked());
    EXPECT_FALSE(find<QComboBox>("cbFraisTypesTri")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("cbFraisNonAssocies")->isChecked());
    const SettingsFile& settings = *Form1->fichierPreferences;
    // The cleared filters are also written to the preferences: DatesTri 0, Tous "0",
    // NonAssociesAUnContrat false.
    EXPECT_EQ(settings.readInteger("FRAIS", "DatesTri", -1), 0);
    EXPECT_EQ(settings.readString("FRAIS", "Tous", {}), "0");
    EXPECT_FALSE(settings.readBool("FRAIS", "NonAssociesAUnContrat", true));
}

TEST_F(ExpensesStory, AChangeTheFileRefusesIsReportedAndTheRowAndPanelKeepTheirTexts) {
    typeNewExpense(QDate(2026, 11, 21), "Autoroute", "45,5", "Refusé plus tard");
    const qlonglong id =
        readValue(path, "SELECT f_id FROM frais WHERE f_details = 'Refusé plus tard'").toLongLong();
    const Grid& list = *find<Grid>("listeFrais");
    const int row = rowOfExpense(list, id);
    ASSERT_GT(row, 0);
    // The file refuses every change of an expense from now on.
    ASSERT_EQ(
        Form1->DB.exec("CREATE TRIGGER refus BEFORE UPDATE ON frais BEGIN SELECT RAISE(ABORT, 'refusé'); "
                       "END;"),
        SQLITE_OK);

    // The trigger was made through Form1->DB, the program's own connection, and it aborts every
    // UPDATE of frais while inserts still work.
    clickCell("listeFrais", 1, row);
    click("bttnFraisEdit");
    typeAmount("60");
    // The save must report the failure and keep the panel open.
    scripted.expectError("n'a pas pu être enregistrée");
    click("bttnFraisValider");

    // The file and the list cell keep 45.5, and the typed 60 stays in the open panel.
    EXPECT_EQ(readValue(path, QString("SELECT f_montant FROM frais WHERE f_id = %1").arg(id)).toDouble(),
              45.5);
    EXPECT_EQ(list.cell(2, row), formatMoney(45.5));
    EXPECT_TRUE(find<CaptionPanel>("pnlFrais")->isVisible()) << "the typed change stays in the panel";
}

// Sorting the list while an expense is open moves its row: the save still changes that expense, in
// its new row.
TEST_F(ExpensesStory, AnExpenseOpenedThenSortedAwayIsSavedInItsOwnRow) {
    typeNewExpense(QDate(2026, 11, 22), "Autoroute", "7", "Premier");
    const qlonglong id = readValue(path, "SELECT f_id FROM frais WHERE f_details = 'Premier'").toLongLong();
    const Grid& list = *find<Grid>("listeFrais");
    clickCell("listeFrais", 1, rowOfExpense(list, id));
    click("bttnFraisEdit");
    // The row is recorded after opening, before the sort moves it.
    const int openedRow = rowOfExpense(list, id);
    // Two clicks on the header of column 3 reorder the list while the panel stays open on the
    // expense.
    clickHeader("listeFrais", 3);
    clickHeader("listeFrais", 3);
    ASSERT_TRUE(find<CaptionPanel>("pnlFrais")->isVisible());
    typeAmount("8");
    click("bttnFraisValider");

    EXPECT_EQ(readValue(path, QString("SELECT f_montant FROM frais WHERE f_id = %1").arg(id)).toDouble(),
              8.0);
    // Only one row holds 8, so no other expense took the change.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM frais WHERE f_montant = 8").toLongLong(), 1);
    EXPECT_NE(rowOfExpense(list, id), openedRow) << "the sort moved the row";
    EXPECT_EQ(list.cell(2, rowOfExpense(list, id)), formatMoney(8));
}

// A deleted expense leaves the list, the total and the category totals at once.
TEST_F(ExpensesStory, ADeletedExpenseLeavesTheTotals) {
    // Finds the category's row in the totals grid by the plain text of its first cell and returns
    // its amount, or an empty string when the category is absent.
    const auto categoryTotal = [](const QString& category) {
        const Grid& totals = *find<Grid>("advSGFraisCumuls");
        for (int row = 1; row < totals.rowCount(); ++row)
            if (cellPlainText(totals.cell(0, row)) == category) return totals.cell(1, row);
        return QString();
    };
    const QString total = find<QLabel>("pnlFraisTotal")->text();
    const QString motorways = categoryTotal("Autoroute");
    // The amount 1234,5 makes sure that both totals visibly change once the expense is added.
    typeNewExpense(QDate(2026, 11, 20), "Autoroute", "1234,5", "Effacée");
    ASSERT_NE(find<QLabel>("pnlFraisTotal")->text(), total);
    ASSERT_NE(categoryTotal("Autoroute"), motorways);

    const qlonglong id = readValue(path, "SELECT f_id FROM frais WHERE f_details = 'Effacée'").toLongLong();
    const Grid& list = *find<Grid>("listeFrais");
    clickCell("listeFrais", 1, rowOfExpense(list, id));
    // The delete button raises the confirmation popup, and AdvGlowButton2 confirms it.
    click("bttnFraisMultiDel");
    click("AdvGlowButton2");

    EXPECT_EQ(readValue(path, QString("SELECT COUNT(*) FROM frais WHERE f_id = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(rowOfExpense(list, id), -1);
    // Both totals return to the values they had before the expense was added.
    EXPECT_EQ(find<QLabel>("pnlFraisTotal")->text(), total);
    EXPECT_EQ(categoryTotal("Autoroute"), motorways);
}

// The amounts show in the colour the preferences give negative amounts, read when painted.
TEST_F(ExpensesStory, AmountsArePaintedInTheColourOfThePreferences) {
    Form1->fichierPreferences->writeString("COULEURS", "MontantsNegatifs", "00AA00");
    // Row 1 of each grid must carry the colour on its amount columns only: column 2 of the list,
    // column 1 of the category totals, and columns 1 and 2 of the employers' totals.
    const QList<std::pair<QString, QList<int>>> grids = {
        {"listeFrais", {2}}, {"advSGFraisCumuls", {1}}, {"advSGFraisCumulsEmployeurs", {1, 2}}};
    for (const auto& [name, columns] : grids) {
        const std::optional<RowLook> look = find<Grid>(name)->rowLook(1);
        ASSERT_TRUE(look) << name.toStdString();
        EXPECT_EQ(look->textColor, QColor("#00AA00")) << name.toStdString();
        EXPECT_EQ(look->columns, columns) << name.toStdString();
    }
}

// With no expense open, "Dupliquer" copies nothing.
TEST_F(ExpensesStory, DuplicatingWithNoExpenseOpenAddsNothing) {
    typeNewExpense(QDate(2026, 11, 23), "Autoroute", "9", "Seul");
    const Grid& list = *find<Grid>("listeFrais");
    // The newest expense, with the highest f_id, is selected so that a row is current before the
    // list empties.
    clickCell("listeFrais", 1,
              rowOfExpense(list, readValue(path, "SELECT MAX(f_id) FROM frais").toLongLong()));
    // A range without expenses empties the list under the shown buttons.
    chooseItem("cbFraisPeriode", "Période définie");
    typeDate("dtpFraisDu", QDate(1990, 1, 1));
    typeDate("dtpFraisAu", QDate(1990, 12, 31));
    // No row is current once the 1990 range hides every expense, so the duplicate button has no
    // expense to copy.
    ASSERT_EQ(list.currentRow(), -1);
    const qlonglong before = readValue(path, "SELECT COUNT(*) FROM frais").toLongLong();
    click("bttnFraisDupliquer");
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM frais").toLongLong(), before);
}

TEST_F(ExpensesStory, AnAmountThatIsNoNumberIsRefusedAndNothingIsWritten) {
    const qlonglong before = readValue(path, "SELECT COUNT(*) FROM frais").toLongLong();
    scripted.expectWarning("n'est pas un nombre");
    // Two decimal commas make the amount no number; the warning comes before any write.
    typeNewExpense(QDate(2026, 11, 20), "Divers", "12,5,3", "Essai");
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM frais").toLongLong(), before);
    EXPECT_TRUE(find<CaptionPanel>("pnlFrais")->isVisible()) << "the typed expense stays in the panel";
}

TEST_F(ExpensesStory, CancellingTheAttachedFileUnticksTheBoxAndSavesNoFile) {
    click("bttnAddEverything");
    // Cancels the open-file dialog that ticking cbFraisFichierJoint raises.
    scripted.expectCancel(InteractionKind::OpenFile);
    click("cbFraisFichierJoint");
    EXPECT_FALSE(find<QCheckBox>("cbFraisFichierJoint")->isChecked());
    // The box is unticked and shows its prompt again.
    EXPECT_EQ(find<QCheckBox>("cbFraisFichierJoint")->text(), "Joindre un fichier...");
    typeAmount("3");
    typeInto("editFraisNote", "Sans piece");
    click("bttnFraisValider");
    // The expense is still saved, with an empty f_fichier.
    EXPECT_EQ(readValue(path, "SELECT f_fichier FROM frais WHERE f_details = 'Sans piece'").toString(), "");
}

TEST_F(ExpensesStory, AMissingAttachedFileIsReportedAndTheExpenseKept) {
    const QString receipt = homePath("ticket.pdf");
    {
        // An empty file is enough, since only its path is stored and opened.
        QFile file(receipt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    click("bttnAddEverything");
    scripted.expectOpenFile(receipt);
    click("cbFraisFichierJoint");
    // The box now shows the chosen file's name instead of its prompt.
    EXPECT_EQ(find<QCheckBox>("cbFraisFichierJoint")->text(), "ticket.pdf");
    typeInto("editFraisNote", "Avec piece");
    click("bttnFraisValider");
    const qlonglong id =
        readValue(path, "SELECT f_id FROM frais WHERE f_details = 'Avec piece'").toLongLong();
    const Grid& list = *find<Grid>("listeFrais");
    const int row = rowOfExpense(list, id);
    ASSERT_GT(row, 0);

    EXPECT_FALSE(list.cellPicture(4, row).isNull()) << "the attached file's picture shows";
    EXPECT_FALSE(list.cellPicture(6, row).isNull()) << "so does the reimbursed mark";
    clickCell("listeFrais", 4, row);
    // Clicking column 4 opens the attached file; the scripted layer records the path it was asked
    // to open.
    EXPECT_EQ(scripted.lastCall()->text, receipt) << "opened on the desktop";

    // Once the file is gone, the same click warns instead, and f_fichier keeps the stored path.
    ASSERT_TRUE(QFile::remove(receipt));
    scripted.expectWarning("Le fichier joint est introuvable.");
    clickCell("listeFrais", 4, row);
    EXPECT_EQ(readValue(path, QString("SELECT f_fichier FROM frais WHERE f_id = %1").arg(id)).toString(),
              receipt);
}

// The greyed dates are those of the period the list shows, also when the page opens again; the dates
// the user chose stay remembered for "Période définie".
TEST_F(ExpensesStory, TheReferencePeriodShowsItsOwnDatesWithoutForgettingTheChosenOnes) {
    // These chosen dates are expected back later, after the reference period has been shown.
    chooseItem("cbFraisPeriode", "Période définie");
    typeDate("dtpFraisDu", QDate(2024, 2, 1));
    typeDate("dtpFraisAu", QDate(2024, 3, 31));
    chooseItem("cbFraisPeriode", "Période de référence");
    // The greyed dates must be the current period's start and its lengthened end, not the dates
    // chosen above.
    const auto showsReferencePeriod = [] {
        const auto* from = find<QDateEdit>("dtpFraisDu");
        const auto* to = find<QDateEdit>("dtpFraisAu");
        EXPECT_EQ(find<QComboBox>("cbFraisPeriode")->currentText(), "Période de référence");
        EXPECT_EQ(from->date(), debutPeriodeEnCours());
        EXPECT_EQ(to->date(), finPeriodeEnCoursAllongee());
        EXPECT_FALSE(from->isEnabled());
        EXPECT_FALSE(to->isEnabled());
    };
    showsReferencePeriod();

    // A second startProgram rebuilds the window, and the reference period and its dates must come
    // back.
    startProgram();
    showPage("tbFrais");
    showsReferencePeriod();
    // The chosen start stays saved in datesperiodespreferees at id 3 while the reference period is
    // shown.
    EXPECT_EQ(readValue(path, "SELECT dpp_date FROM datesperiodespreferees WHERE dpp_id = 3").toString(),
              "2024-02-01 00:00:00.000");

    chooseItem("cbFraisPeriode", "Période définie");
    // Going back to Période définie restores the chosen range, 01/02/2024 to 31/03/2024.
    EXPECT_EQ(find<QDateEdit>("dtpFraisDu")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(find<QDateEdit>("dtpFraisAu")->date(), QDate(2024, 3, 31));
}

// Kilometres typed in the expenses page count on the tax page with the scale of their income year.
TEST_F(ExpensesStory, KilometresOf2024AreTotalledAndValuedOnTheTaxPage) {
    // Two mileage entries in March 2024: 12,5 + 30 = 42,5 km.
    typeNewExpense(QDate(2024, 3, 15), "Kilométrage", "12,5", "Tournee");
    typeNewExpense(QDate(2024, 3, 16), "Kilométrage", "30", "Tournee");
    // Tab 1 of TabsFrais holds the kilometre totals, and its first row must equal the file's sum
    // for category 1, shown in kilometres.
    clickTab("TabsFrais", 1);
    const double km = readValue(path, "SELECT SUM(f_montant) FROM frais WHERE f_categorie = 1").toDouble();
    EXPECT_EQ(find<Grid>("advSGKmCumuls")->cell(1, 1), formatKilometres(km));

    showPage("tbFiscalite");
    chooseItem("cbFiscalitePeriode", "Revenus de 2024");
    const Grid& mileage = *find<Grid>("grilleFiscaliteDroitsVoisins");
    // Row 9 carries the mileage line of the tax page. For 42.5 km, 0.636 × 42.5 = 27.03.
    EXPECT_EQ(mileage.cell(0, 9), QStringLiteral("Frais réels (km)"));
    // 5 CV up to 5,000 km in 2022 to 2025: 0.636 × d.
    EXPECT_EQ(mileage.cell(1, 9), formatMoney(0.636 * 42.5));
}

} // namespace
