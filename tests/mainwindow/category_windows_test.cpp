/*
 * Tests the expense and rights category windows against a fresh work file. They cover row
 * selection, deleting one or several categories, the questions asked when a category is in use,
 * and the rights popup's add and rename. selectRows mimics a Ctrl-click selection, rowOfId finds a
 * category's grid row by the id in column 0, and ids reads a query's first column to compare the
 * database after each action. After each deletion the tests also check the main window's combos
 * and the remembered categories in the settings, which must not keep a category that is gone.
 */
#include "dialogs/expense_categories_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/category_deletions.h"
#include "store/queries.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Selects these rows of the grid, the last one current, as a Ctrl-click does.
void selectRows(Grid& grid, const QList<int>& rows) {
    grid.clearSelection();
    QItemSelectionModel* selection = grid.view()->selectionModel();
    // Grid rows count the fixed rows, so fixedRows is subtracted to reach the model row: with one
    // fixed row, grid row 3 is model row 2. Select|Rows keeps earlier rows selected, and the last
    // one ends current.
    for (const int row : rows)
        selection->setCurrentIndex(grid.view()->model()->index(row - grid.fixedRows(), 1),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int rowOfId(const Grid& grid, int id) {
    // Starts at row 1, past the header, and compares column 0 with the id as text; it returns -1
    // when no row matches.
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cell(0, row) == QString::number(id)) return row;
    return -1;
}

QList<int> ids(const QString& sql) {
    QList<int> found;
    SqlStatement query(Form1->DB, sql);
    // Collects the first column of every row, in the order the query returns them.
    while (query.next())
        found << query.integer(0);
    return found;
}

class CategoryWindowsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Each test starts from a new work file, whose default categories the ids below refer to.
        createWorkFile();
    }
};

// Category 1 alone shows AdvMetroButton12 and hides delete; a selection including it deletes the
// others and keeps it. The rights window has no such rule.
TEST_F(CategoryWindowsTest, OnlyTheExpenseWindowProtectsCategoryOne) {
    TformFraisCategories& expenses = *formFraisCategories;
    expenses.FormShow();
    Grid& expenseList = *expenses.grilleCategoriesFrais;
    selectRows(expenseList, {rowOfId(expenseList, 1)});
    expenses.grilleCategoriesFraisMouseUp();
    EXPECT_FALSE(expenses.AdvMetroButton12->isHidden());
    EXPECT_TRUE(expenses.bttnFraisCategoriesGestionSupprimer->isHidden());
    // A single-row click loads that category's name into the edit field.
    EXPECT_EQ(Form24->editFraisCategoriesGestionCategorie->text(), "Kilométrage");

    selectRows(expenseList, {rowOfId(expenseList, 1), rowOfId(expenseList, 7), rowOfId(expenseList, 8)});
    expenses.grilleCategoriesFraisMouseUp();
    EXPECT_FALSE(expenses.bttnFraisCategoriesGestionSupprimer->isHidden());
    EXPECT_TRUE(expenses.AdvMetroButton12->isHidden());
    expenses.bttnFraisCategoriesGestionSupprimerClick();
    EXPECT_EQ(ids("SELECT ft_id FROM fraistypes WHERE ft_id IN (1, 7, 8);"), QList<int>{1});
    EXPECT_EQ(rowOfId(expenseList, 7), -1);
    EXPECT_GT(rowOfId(expenseList, 1), 0);

    TformDVCategories& rights = *formDVCategories;
    rights.FormShow();
    Grid& rightsList = *rights.grilleDVCategories;
    selectRows(rightsList, {rowOfId(rightsList, 1), rowOfId(rightsList, 7), rowOfId(rightsList, 8)});
    // The Delete key removes all three rights categories, including 1.
    rights.grilleDVCategoriesKeyDown(Qt::Key_Delete);
    EXPECT_TRUE(ids("SELECT dvt_id FROM droitsvoisinstypes WHERE dvt_id IN (1, 7, 8);").isEmpty());
    // One header row plus one row per remaining category.
    EXPECT_EQ(rightsList.rowCount(), 1 + compteLignes("droitsvoisinstypes"));
    // The page's list offers none of them any more: a save would store a category that is gone.
    EXPECT_EQ(Form1->cbDVType->count(), compteLignes("droitsvoisinstypes"));
    EXPECT_EQ(Form1->cbDVType->findText("Artiste-interprète"), -1);
}

TEST_F(CategoryWindowsTest, ToutTakesAUsedExpenseCategoryWithItsExpensesAndTheirLinks) {
    // Category 3 holds two expenses, the first linked to a contract that lists two others.
    exec("INSERT INTO frais (f_id, f_categorie, f_details, f_montant, f_date) VALUES (41, 3, 'a', 5, "
         "'2026-01-01 00:00:00.000'), (42, 3, 'b', 6, '2026-01-02 00:00:00.000'), (43, 4, 'c', 7, "
         "'2026-01-03 00:00:00.000');");
    // c_frais_lies lists 43, 41 and 5 as text; deleting category 3 must drop only 41, leaving
    // "43,5".
    exec("INSERT INTO contrats (c_id, c_frais_lies) VALUES (9, '43,41,5');");
    exec("INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (9, 41), (9, 43);");
    SettingsFile& settings = *Form1->fichierPreferences;
    // Both remembered categories point at 3, so the test can see them fall back to 1.
    settings.writeString("FRAIS", "Catégorie", "3");
    settings.writeString("FRAIS", "Catégorie_Nouveau", "3");

    TformFraisCategories& window = *formFraisCategories;
    window.FormShow();
    Grid& list = *window.grilleCategoriesFrais;
    // Answers 1 and 2 each leave category 3, its two expenses and its row in place.
    for (const int answer : {1, 2}) {
        selectRows(list, {rowOfId(list, 3)});
        scripted.expectChoice(answer, "Des notes de frais sont attribuées à cette catégorie.");
        window.bttnFraisCategoriesGestionSupprimerClick();
        EXPECT_EQ(ids("SELECT f_id FROM frais WHERE f_categorie = 3;"), (QList<int>{41, 42})) << answer;
        EXPECT_GT(rowOfId(list, 3), 0);
    }

    selectRows(list, {rowOfId(list, 3)});
    // Answer 0 here deletes the category, expenses 41 and 42 and their contract links, while 43 in
    // category 4 stays.
    scripted.expectChoice(0, "Souhaitez-vous tout supprimer, ou ne rien faire ?");
    window.bttnFraisCategoriesGestionSupprimerClick();
    EXPECT_TRUE(ids("SELECT ft_id FROM fraistypes WHERE ft_id = 3;").isEmpty());
    EXPECT_EQ(ids("SELECT f_id FROM frais WHERE f_id > 40;"), QList<int>{43});
    EXPECT_EQ(ids("SELECT frais_id FROM contrats_frais;"), QList<int>{43});
    SqlStatement linked(Form1->DB, "SELECT c_frais_lies FROM contrats WHERE c_id = 9;");
    ASSERT_TRUE(linked.next());
    EXPECT_EQ(linked.text(0), "43,5");
    EXPECT_EQ(rowOfId(list, 3), -1);
    EXPECT_EQ(settings.readString("FRAIS", "Catégorie", ""), "1");
    EXPECT_EQ(settings.readString("FRAIS", "Catégorie_Nouveau", ""), "1");
    EXPECT_EQ(Form1->cbFraisTypesTri->currentText(), "Kilométrage");
    EXPECT_EQ(Form1->cbFraisType->findText("Autoroute"), -1);

    // The protected category is refused by the store function itself, not only by the window's
    // buttons.
    EXPECT_FALSE(deleteExpenseCategoryWithExpenses(categorieFraisProtegee));
}

TEST_F(CategoryWindowsTest, DeletingUnusedExpenseCategoriesResetsTheRememberedOne) {
    Form1->fichierPreferences->writeString("FRAIS", "Catégorie", "8");
    TformFraisCategories& window = *formFraisCategories;
    window.FormShow();
    selectRows(*window.grilleCategoriesFrais, {rowOfId(*window.grilleCategoriesFrais, 8)});
    // The handler reports the key as handled. Deleting the remembered 8 resets the setting to 1
    // and the page's filter to its first category.
    EXPECT_TRUE(window.grilleCategoriesFraisKeyDown(Qt::Key_Delete));
    EXPECT_TRUE(ids("SELECT ft_id FROM fraistypes WHERE ft_id = 8;").isEmpty());
    EXPECT_EQ(Form1->fichierPreferences->readString("FRAIS", "Catégorie", ""), "1");
    EXPECT_EQ(Form1->cbFraisTypesTri->currentText(), "Kilométrage");
}

TEST_F(CategoryWindowsTest, ARightsSelectionKeepsItsUsedCategoriesAndToutTakesThePayments) {
    // Category 2 gets two payments and category 5 one; category 3 has none.
    exec("INSERT INTO droitsvoisins (dv_categorie, dv_montant, dv_date, dv_organisme_id) VALUES (2, 10, "
         "'2026-01-01 00:00:00.000', 1), (2, 20, '2026-01-02 00:00:00.000', 1), (5, 7, "
         "'2026-01-03 00:00:00.000', 1);");
    TformDVCategories& window = *formDVCategories;
    window.FormShow();
    Grid& list = *window.grilleDVCategories;
    // The current row (the last selected) has no payment: only the unused ones go.
    selectRows(list, {rowOfId(list, 2), rowOfId(list, 3)});
    // No question is scripted: the window deletes 3 and keeps the used 2 without asking.
    window.bttnDVCategoriesGestionSupprimerClick();
    EXPECT_EQ(ids("SELECT dvt_id FROM droitsvoisinstypes WHERE dvt_id IN (2, 3);"), QList<int>{2});

    selectRows(list, {rowOfId(list, 2)});
    // Answer 1 keeps all three payments and the category.
    scripted.expectChoice(1, "Des versements sont attribués à cette catégorie.");
    window.bttnDVCategoriesGestionSupprimerClick();
    EXPECT_EQ(compteLignes("droitsvoisins"), 3);

    selectRows(list, {rowOfId(list, 2)});
    // Answer 0 takes category 2 with both its payments, leaving only the one in category 5, and
    // resets the page's combo to its first item.
    scripted.expectChoice(0, "Des versements sont attribués à cette catégorie.");
    window.bttnDVCategoriesGestionSupprimerClick();
    EXPECT_EQ(ids("SELECT dv_categorie FROM droitsvoisins;"), QList<int>{5});
    EXPECT_EQ(rowOfId(list, 2), -1);
    EXPECT_EQ(Form1->cbDVType->findText("Cascadeur"), -1);
    EXPECT_EQ(Form1->cbDVType->currentIndex(), 0);
}

TEST_F(CategoryWindowsTest, TheRightsCategoryPopupAddsRenamesAndRefusesAQuickDuplicate) {
    TformDVCategories& window = *formDVCategories;
    window.FormShow();
    Grid& list = *window.grilleDVCategories;
    AnchoredPopup& popup = *Form24->DroitsVoisinsCategoriePopup;

    // Quick add from the page: a name differing only by its letter case is refused.
    popup.setTag(1);
    Form24->editDVAjoutRapideCategorie->setText("CHANTEUR");
    scripted.expectInformation("Cette catégorie existe déjà...");
    // CHANTEUR is refused against a category differing only in letter case; the apostrophe name
    // then saves and becomes the page's choice.
    Form24->AdvMetroButton16Click();
    Form24->editDVAjoutRapideCategorie->setText("Doublure l'été");
    Form24->AdvMetroButton16Click();
    EXPECT_EQ(Form1->cbDVType->currentText(), "Doublure l'été");

    // From the window: a row click puts it in "modif", the save renames that row.
    selectRows(list, {rowOfId(list, 1)});
    window.grilleDVCategoriesMouseUp();
    ASSERT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_EQ(Form24->editDVAjoutRapideCategorie->text(), "Artiste-interprète");
    popup.setTag(0);
    Form24->editDVAjoutRapideCategorie->setText("Interprète <solo>");
    Form24->AdvMetroButton16Click();
    EXPECT_EQ(ids("SELECT dvt_id FROM droitsvoisinstypes WHERE dvt_type = 'Interprète <solo>';"),
              QList<int>{1});
    // The grid shows the name escaped as HTML, while the database and the combo keep the raw text.
    EXPECT_EQ(list.cell(1, rowOfId(list, 1)), "Interprète &lt;solo&gt;");
    // A save leaves the edit state empty again.
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
    EXPECT_GE(Form1->cbDVType->findText("Interprète <solo>"), 0);

    // An empty name is refused from the window.
    Form1->etatEditionDonnees = "ajout";
    Form24->editDVAjoutRapideCategorie->clear();
    scripted.expectInformation("Veuillez saisir un nom pour la nouvelle catégorie.");
    Form24->AdvMetroButton16Click();
    // The count includes the quick add above and nothing from the empty name.
    EXPECT_EQ(compteLignes("droitsvoisinstypes"), 9);
}

} // namespace
