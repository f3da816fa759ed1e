/*
 * Checks rempliComboFraisALier, which fills the drop-down cbContratsFraisALier and the plain
 * ComboBox1 with the expenses that can still be linked to a contract. Setup creates a work file
 * with five expenses, one of them already linked through contrats_frais. showLinked puts ids into
 * grilleFraisLies to mimic expenses already listed in the panel. The tests then read back both
 * lists, the drop-down's headers and formatting, and the widths the fill gives the panel's grid.
 */
#include "mainwindow/main_window.h"
#include "pages/edit_panels.h"
#include "platform/grid.h"
#include "platform/multi_column_combo.h"
#include "store/queries.h"
#include "support/app_fixture.h"

#include <QComboBox>

namespace {

class LinkableExpensesTest : public AppFixture {
protected:
    // Expenses 1 to 5: 1 linked to a contract, 2 already in the panel's grid, 5 with an unreadable date.
    void SetUp() override {
        // The work file must exist before the rows can be inserted into its tables.
        AppFixture::SetUp();
        createWorkFile();
        ASSERT_TRUE(executeSql(QStringLiteral(R"(
INSERT INTO frais (f_id, f_categorie, f_montant, f_date) VALUES
 (1, 5, 60, '2026-03-01 00:00:00.000'),
 (2, 1, 45.5, '2026-05-10 00:00:00.000'),
 (3, 8, 1234.5, '2026-06-01 00:00:00.000'),
 (4, 5, 12.3, '2025-12-31 00:00:00.000'),
 (5, 99, -3, 'hier');
INSERT INTO contrats (c_id, c_note) VALUES (1, 'lié');
INSERT INTO contrats_frais (id, contrat_id, frais_id) VALUES (1, 1, 1);
)")));
    }

    // The panel's grid of linked expenses holding these ids in column 0 and an empty last row.
    static void showLinked(const QStringList& ids) {
        // ids.value(row) returns an empty string past the end of the list, so the extra last row
        // ends up empty in every column.
        Grid* grid = Form1->grilleFraisLies;
        grid->setRowCount(ids.size() + 1);
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->columnCount(); ++col)
                grid->setCell(col, row, col == 0 ? ids.value(row) : QString());
    }

    // Reads the four columns of each drop-down row (id, date, category, amount), so a whole offer
    // compares in one check.
    static QList<QStringList> offered() {
        const MultiColumnComboBox* dropDown = Form1->cbContratsFraisALier;
        QList<QStringList> rows;
        for (int row = 0; row < dropDown->count(); ++row)
            rows.append({dropDown->cellText(row, 0), dropDown->cellText(row, 1), dropDown->cellText(row, 2),
                         dropDown->cellText(row, 3)});
        return rows;
    }

    static QStringList lines() {
        QStringList items;
        for (int row = 0; row < Form1->ComboBox1->count(); ++row)
            items.append(Form1->ComboBox1->itemText(row));
        return items;
    }
};

TEST_F(LinkableExpensesTest, OffersTheUnlinkedExpensesNotInTheGridNewestFirst) {
    // A cell that holds no id excludes nothing and breaks nothing.
    showLinked({"2", "3) OR (1=1", ""});
    rempliComboFraisALier();

    // Expense 5 shows its date text as stored and has no category name for 99. Amounts have a
    // decimal comma and two decimals.
    const QList<QStringList> expected = {
        {"5", "hier", "", "-3,00"},
        {"3", "01/06/2026", "Hébergement", "1234,50"},
        {"4", "31/12/2025", "Communication", "12,30"},
    };
    EXPECT_EQ(offered(), expected);
    // ComboBox1 gets the same rows with the four cells joined by " | ", so an empty category
    // leaves two spaces between bars.
    EXPECT_EQ(lines(), QStringList({"5 | hier |  | -3,00", "3 | 01/06/2026 | Hébergement | 1234,50",
                                    "4 | 31/12/2025 | Communication | 12,30"}));

    MultiColumnComboBox* dropDown = Form1->cbContratsFraisALier;
    EXPECT_EQ(dropDown->columnHeaders(), QStringList({"Id", "Date", "Catégorie", "Montant"}));
    EXPECT_TRUE(dropDown->isColumnHidden(0));
    EXPECT_FALSE(dropDown->isColumnHidden(1));
    // Masking off the vertical flags checks only that the amount column is right-aligned.
    EXPECT_EQ(dropDown->columnAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(dropDown->currentIndex(), -1);
    EXPECT_EQ(dropDown->placeholderText(), "Notes de frais");
    // Filling the offer also sets these widths on the panel's grid of linked expenses.
    EXPECT_EQ(Form1->grilleFraisLies->columnWidth(1), 170);
    EXPECT_EQ(Form1->grilleFraisLies->columnWidth(2), 75);
}

TEST_F(LinkableExpensesTest, EachFillReplacesTheOffer) {
    showLinked({});
    rempliComboFraisALier();
    // With nothing in the grid, expenses 2 to 5 are offered; expense 1 stays out because it is
    // linked.
    EXPECT_EQ(Form1->cbContratsFraisALier->count(), 4);

    showLinked({"2", "3", "4", "5"});
    rempliComboFraisALier();
    EXPECT_EQ(Form1->cbContratsFraisALier->count(), 0);
    EXPECT_EQ(Form1->ComboBox1->count(), 0);

    // Removing every link frees expense 1. The grid still lists 2 to 5, so expense 1 alone is
    // offered.
    ASSERT_TRUE(executeSql(QStringLiteral("DELETE FROM contrats_frais;")));
    rempliComboFraisALier();
    EXPECT_EQ(offered(), QList<QStringList>({{"1", "01/03/2026", "Communication", "60,00"}}));
}

TEST_F(LinkableExpensesTest, NothingIsOfferedWithoutAWorkFile) {
    showLinked({});
    rempliComboFraisALier();
    // The first fill left four offers. Both lists must be empty after a fill with this path, so
    // the fill clears the old offer rather than keeping it.
    Form1->db_path = QStringLiteral(".vl4");
    rempliComboFraisALier();
    EXPECT_EQ(Form1->cbContratsFraisALier->count(), 0);
    EXPECT_EQ(Form1->ComboBox1->count(), 0);
}

} // namespace
