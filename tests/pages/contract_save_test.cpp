/*
 * Tests how contracts are checked and written. The refusal rules are called directly, and the save
 * button is checked for what it writes and the messages it shows. The store's insert and update
 * functions are checked for keeping expense links consistent and for leaving nothing when a write
 * fails, along with editing in place and duplicating. Helpers read single values from the work
 * file and build contract values for employer 2 with inclusive day counts. Others select a list
 * row by its note or open a new contract as the add button does. Message expectations go to the
 * fixture's scripted object before the click that shows them.
 */
#include "contracts_page_fixture.h"

#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/contract_writes.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Works against the fixture's work file and main window.
class ContractSaveTest : public ContractsPageFixture {
protected:
    // Both run a query on the window's work file and read its first value; count reads it as an
    // integer.
    static QVariant value(const QString& sql) { return readValue(Form1->db_path, sql); }
    static qlonglong count(const QString& sql) { return value(sql).toLongLong(); }

    // A contract of employer 2 from the start to the end, counting its calendar days.
    static ContractValues contract(QDate start, QDate end) {
        ContractValues c;
        c.employerId = 2;
        c.jobId = 1;
        c.start = start;
        c.end = end;
        // Days are counted inclusively, e.g. 1 to 6 March gives 6.
        c.days = static_cast<int>(start.daysTo(end) + 1);
        c.kind = 1;
        return c;
    }

    // Shows the page and selects the list row of the contract that carries the note.
    static int selectContract(const QString& note) {
        Form1->pageContratsShow();
        // Grid rows start at 1, so the note's index is shifted by one; a note not listed gives -1
        // + 1 = 0.
        const int row = static_cast<int>(listedNotes().indexOf(note)) + 1;
        Form1->grilleContrats->setCurrentRow(row);
        // Returns the id of the contract on that row, so tests can query it after the list
        // changes.
        return Form1->contractIdOfRow(row);
    }

    // Opens the panel for a new contract as "Nouveau" does.
    static void openNewContract() {
        Form1->pageContratsShow();
        Form1->bttnAddEverything->click();
        ASSERT_EQ(Form1->etatEditionDonnees, "ajout");
    }
};

TEST_F(ContractSaveTest, RefusalsOfSocialSecurityOverlapKindAndEmployer) {
    // Social security periods run from 5 to 10 March 2024, 10 to 12 June 2025 and 20 to 22 June
    // 2025.
    sql("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id) VALUES "
        "('2024-03-05 00:00:00.000', '2024-03-10 00:00:00.000', 2), "
        "('2025-06-10 00:00:00.000', '2025-06-12 00:00:00.000', 2), "
        "('2025-06-20 00:00:00.000', '2025-06-22 00:00:00.000', 2);");
    using R = ContractRefusal;
    // kindItem is the index of the kind chosen in the panel. The case names show 0 as
    // performances, 1 as teaching and 2 as training. For example, 1 to 29 April is 29 days, which
    // is refused only for performances and never for a micro-enterprise. Teaching is refused as
    // soon as the start and end fall in different months, even over only 4 days at a year's end. A
    // change with the same dates is not checked for overlap, and 1 to 30 June 2025 covers both
    // June periods.
    const struct {
        const char* name;
        QDate start, end;
        bool isNew;
        bool microEnterprise;
        int kindItem;
        int employer;
        R expected;
    } cases[] = {
        {"starts before, ends inside",
         {2024, 3, 1},
         {2024, 3, 6},
         true,
         false,
         2,
         2,
         R::OneSocialSecurityOverlap},
        {"encloses", {2024, 3, 1}, {2024, 3, 31}, true, false, 2, 2, R::OneSocialSecurityOverlap},
        {"after it", {2024, 3, 11}, {2024, 3, 12}, true, false, 2, 2, R::None},
        {"same dates on a change", {2024, 3, 1}, {2024, 3, 6}, false, false, 2, 2, R::None},
        {"two periods", {2025, 6, 1}, {2025, 6, 30}, true, false, 2, 2, R::SeveralSocialSecurityOverlaps},
        {"29 days of performances",
         {2024, 4, 1},
         {2024, 4, 29},
         true,
         false,
         0,
         2,
         R::MoreThan28DaysOfPerformances},
        {"29 days of training", {2024, 4, 1}, {2024, 4, 29}, true, false, 2, 2, R::None},
        {"29 days of micro-enterprise", {2024, 4, 1}, {2024, 4, 29}, true, true, 0, 2, R::None},
        {"teaching over two months",
         {2024, 3, 28},
         {2024, 4, 2},
         true,
         false,
         1,
         2,
         R::TeachingOverTwoMonths},
        {"teaching over two years",
         {2024, 12, 30},
         {2025, 1, 2},
         true,
         false,
         1,
         2,
         R::TeachingOverTwoMonths},
        {"teaching within a month", {2024, 3, 2}, {2024, 3, 28}, false, false, 1, 2, R::None},
        {"no employer", {2024, 4, 1}, {2024, 4, 1}, true, false, 0, 0, R::NoEmployer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the contract, then overrides the employer so the last case can test employer 0.
        ContractValues values = contract(c.start, c.end);
        values.employerId = c.employer;
        EXPECT_EQ(contractRefusal(values, c.isNew, c.microEnterprise, c.kindItem), c.expected);
    }
}

TEST_F(ContractSaveTest, ARefusedOrUnreadableContractWritesNothingAndKeepsThePanelOpen) {
    // The period from 10 to 20 December 2026 contains the date a new contract starts with, so that
    // case is refused for overlap.
    sql("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id) VALUES "
        "('2026-12-10 00:00:00.000', '2026-12-20 00:00:00.000', 2);");
    const qlonglong before = count("SELECT COUNT(*) FROM contrats");
    const struct {
        const char* name;
        const char* hours;
        const char* gross;
        MessageIcon icon;
        const char* message;
    } cases[] = {
        {"overlap (today is inside the period)", "12", "100", MessageIcon::Information,
         "chevauche une période de Sécurité Sociale"},
        {"hours not whole", "12,5", "100", MessageIcon::Error, "doit être un nombre entier"},
        {"amount not a number", "12", "cent euros", MessageIcon::Error, "n'est pas un montant valide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens a fresh new contract so that earlier input does not leak in.
        openNewContract();
        Form1->editDeclaHeures->setText(QString::fromUtf8(c.hours));
        Form1->editDeclaBrut->setText(QString::fromUtf8(c.gross));
        // The expectation is registered before the click that raises the message.
        scripted.expectMessage(c.icon, QString::fromUtf8(c.message));
        Form1->bttnContratsValider->click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM contrats"), before);
        EXPECT_TRUE(Form1->panelContrats->isVisibleTo(Form1));
        EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
    }

    // A write the work file refuses is said, and the panel keeps what was typed.
    sql("DELETE FROM securitesociale;"
        "CREATE TRIGGER refuse BEFORE INSERT ON contrats BEGIN SELECT RAISE(ABORT, 'refus'); END;");
    openNewContract();
    Form1->editContratsNote->setText("gardée");
    scripted.expectError("Le contrat n'a pas pu être enregistré.");
    Form1->bttnContratsValider->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats"), before);
    EXPECT_TRUE(Form1->panelContrats->isVisibleTo(Form1));
    // The typed note survives, so the user can retry without retyping.
    EXPECT_EQ(Form1->editContratsNote->text(), "gardée");
}

TEST_F(ContractSaveTest, LinksFollowTheSavedExpensesAndAnExpenseLosingItsLinkIsFreed) {
    sql("INSERT INTO frais (f_id, f_categorie, f_montant, f_date) VALUES "
        "(12, 1, 10, '2026-03-01 00:00:00.000'), (15, 2, 20, '2026-03-02 00:00:00.000');");
    // The contract carries expenses 12 and 15, which must be written in three places: the comma
    // list, the link table and each expense's own field.
    ContractValues values = contract(QDate(2026, 9, 1), QDate(2026, 9, 2));
    values.expenseIds = {12, 15};
    const std::optional<int> id = insertContract(values);
    ASSERT_TRUE(id);
    const QString ofContract = QStringLiteral(" WHERE c_id = %1").arg(*id);
    EXPECT_EQ(value("SELECT c_frais_lies FROM contrats" + ofContract).toString(), "12,15");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM contrats_frais WHERE contrat_id = %1").arg(*id)), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM frais WHERE f_contrat_lie = '%1'").arg(*id)), 2);

    // Dropping 12 on update removes its link row and frees it, while 15 stays.
    values.expenseIds = {15};
    ASSERT_TRUE(updateContract(*id, values));
    EXPECT_EQ(readRows(Form1->db_path,
                       QStringLiteral("SELECT frais_id FROM contrats_frais WHERE contrat_id = %1").arg(*id)),
              (QList<QVariantList>{{15LL}}));
    EXPECT_EQ(value("SELECT f_contrat_lie FROM frais WHERE f_id = 12").toString(), "");
    EXPECT_EQ(value("SELECT c_frais_lies FROM contrats" + ofContract).toString(), "15");

    // A write that fails half-way leaves nothing behind.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON contrats_frais BEGIN SELECT RAISE(ABORT, 'refus'); END;");
    const qlonglong before = count("SELECT COUNT(*) FROM contrats");
    values.expenseIds = {12};
    // Both writes report failure. The unchanged counts and values show the contract row and
    // earlier links were rolled back too.
    EXPECT_FALSE(insertContract(values));
    EXPECT_FALSE(updateContract(*id, values));
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats"), before);
    EXPECT_EQ(value("SELECT c_frais_lies FROM contrats" + ofContract).toString(), "15");
    EXPECT_EQ(value("SELECT f_contrat_lie FROM frais WHERE f_id = 12").toString(), "");
}

TEST_F(ContractSaveTest, AChangeRewritesTheLoadedContractInPlaceWhereverTheListNowStands) {
    // Keeps the contract's id so the save can be checked whatever row it ends up on.
    const int id = selectContract("artiste-4j");
    Form1->bttnContratsEditClick();
    ASSERT_EQ(Form1->etatEditionDonnees, "modif");
    const int row = Form1->grilleContrats->currentRow();
    // The selection moves before the save; the loaded contract is the one saved.
    Form1->grilleContrats->setCurrentRow(1);
    Form1->editContratsNote->setText("modifié");
    Form1->cbContratsPaye->setChecked(true);
    Form1->bttnContratsValider->click();
    EXPECT_EQ(value(QStringLiteral("SELECT c_note FROM contrats WHERE c_id = %1").arg(id)).toString(),
              "modifié");
    EXPECT_EQ(value(QStringLiteral("SELECT c_paye FROM contrats WHERE c_id = %1").arg(id)).toLongLong(), 1);
    // Column 13 shows the note, updated on the contract's own row only.
    EXPECT_EQ(Form1->grilleContrats->cell(13, row), "modifié");
    EXPECT_NE(Form1->grilleContrats->cell(13, 1), "modifié");
    // A successful save closes the panel.
    EXPECT_FALSE(Form1->panelContrats->isVisibleTo(Form1));
}

TEST_F(ContractSaveTest, ADuplicateCopiesTheContractWithoutItsLinksPlaceOrWithholding) {
    // Contract 1 gains a linked expense, a place, c_aem_fp 0 and c_pas 7.5, none of which a copy
    // should keep.
    sql("INSERT INTO frais (f_id, f_categorie, f_montant) VALUES (12, 1, 10);"
        "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (1, 12);"
        "UPDATE contrats SET c_lieu = 'Lyon', c_aem_fp = 0, c_pas = 7.5 WHERE c_id = 1;");
    selectContract("artiste-5j");
    Form1->bttnContratsDupliquer->click();
    // The copy keeps the note, so the original and the copy are the two rows ordered by id.
    const QList<QVariantList> copies =
        readRows(Form1->db_path,
                 "SELECT c_id, c_debut_contrat, c_fin_contrat, c_salaire_brut, c_effectue, c_paye, c_lieu, "
                 "c_aem_fp, c_pas, c_frais_lies FROM contrats WHERE c_note = 'artiste-5j' ORDER BY c_id");
    ASSERT_EQ(copies.size(), 2);
    const QVariantList& copy = copies[1];
    // Columns 1 to 5, the dates, gross, done and paid, are copied as they are.
    for (int col : {1, 2, 3, 4, 5})
        EXPECT_EQ(copy[col], copies[0][col]) << col;
    EXPECT_EQ(copy[6].toString(), "");
    // The copy gets c_aem_fp 1 and c_pas 0, not the original's 0 and 7.5, and it has no links
    // either way.
    EXPECT_EQ(copy[7].toLongLong(), 1);
    EXPECT_DOUBLE_EQ(copy[8].toDouble(), 0.0);
    EXPECT_EQ(copy[9].toString(), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM contrats_frais WHERE contrat_id = %1")
                        .arg(copy[0].toLongLong())),
              0);

    // With no contract of the list current, nothing is copied.
    const qlonglong before = count("SELECT COUNT(*) FROM contrats");
    Form1->grilleContrats->clearSelection();
    // Calling the handler directly with no row selected must copy nothing.
    Form1->bttnContratsDupliquerClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM contrats"), before);
}

} // namespace
