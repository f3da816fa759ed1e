/*
 * Tests the expenses page by writing rows straight into the frais, employeurs, contrats and
 * contrats_frais tables, then driving the page's controls and reading back its grids, total label
 * and pie series. Each test starts from a new work file with the page shown, so the ids the tests
 * pick cannot clash with earlier rows. fill() sets the period, the one-category choice and the
 * dates, then calls rempliListeFrais and rempliCumulsFrais, so the list and the cumulative grids
 * reflect the same settings. listed() reads back the ids shown, one per data row.
 */
#include "pages/expenses_list.h"

#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPieSeries>
#include <algorithm>

// A new work file: no contract, no expense; today is 12/12/2026.
namespace {

class ExpensesListTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        Form1->pageFraisShow();
    }

    // ASSERT_EQ in this void helper ends only the helper, not the calling test. The message
    // carries the database's last error, so a malformed statement is easy to spot.
    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // Details and file are left empty, and the date is stored as text with a midnight time part.
    // Category 1 is mileage in these tests, so its amount is read as kilometres.
    static void expense(int id, int category, double amount, const char* date) {
        sql(QStringLiteral(
                "INSERT INTO frais (f_id, f_categorie, f_details, f_montant, f_date, f_fichier) VALUES "
                "(%1, %2, '', %3, '%4 00:00:00.000', '');")
                .arg(id)
                .arg(category)
                .arg(amount)
                .arg(QString::fromLatin1(date)));
    }

    // Links the expense to a new contract of a new employer.
    static void linkToEmployer(int expenseId, int employerId, const char* name) {
        // INSERT OR IGNORE lets two calls with one employer id share that employer's row while
        // each call still adds a new contract. last_insert_rowid() must follow the contract insert
        // so that the link row points to that contract. f_contrat_lie marks the expense as linked.
        sql(QStringLiteral(
                "INSERT OR IGNORE INTO employeurs (e_id, e_raison_sociale) VALUES (%1, '%2');"
                "INSERT INTO contrats (c_employeur_id) VALUES (%1);"
                "INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (last_insert_rowid(), %3);"
                "UPDATE frais SET f_contrat_lie = '1' WHERE f_id = %3;")
                .arg(employerId)
                .arg(QString::fromUtf8(name))
                .arg(expenseId));
    }

    // Fills the page for the period item (3 between the two dates) and, when given, one category.
    static void fill(int periodItem, QDate from = {}, QDate to = {}, int oneCategory = 0) {
        // Combo index 3 is the between-dates period; the other indexes are used as they stand.
        Form1->cbFraisPeriode->setCurrentIndex(periodItem);
        // The category box is checked only for a positive category, and that category is written
        // to the preferences before the page is filled.
        Form1->cbFraisTous->setChecked(oneCategory > 0);
        if (oneCategory > 0)
            Form1->fichierPreferences->writeInteger(QStringLiteral("FRAIS"), QStringLiteral("Catégorie"),
                                                    oneCategory);
        // An invalid date leaves the picker's previous date in place, so tests using items 0 or 2
        // need not pass any dates.
        if (from.isValid()) Form1->dtpFraisDu->setDate(from);
        if (to.isValid()) Form1->dtpFraisAu->setDate(to);
        rempliListeFrais();
        rempliCumulsFrais(QStringLiteral("type"));
    }

    static QStringList listed() {
        QStringList ids;
        // Row 0 holds the titles and column 5 the expense id, so a linked expense appears once per
        // link.
        for (int row = 1; row < Form1->listeFrais->rowCount(); ++row)
            ids << Form1->listeFrais->cell(5, row);
        return ids;
    }
};

TEST_F(ExpensesListTest, MileageCountsInKilometresAndNeverInTheEuroTotalWhichIgnoresThePeriod) {
    expense(1, 1, 12.5, "2026-03-01");
    expense(2, 1, 1230, "2026-04-01");
    expense(3, 4, 7968.49, "2025-06-01");
    // Period item 2 lists expenses 1 and 2 of 2026 but not expense 3 of 2025.
    fill(2);
    // U+202F, a narrow no-break space, is the thousands separator of the French format, and U+00A0
    // goes before the euro sign.
    const QString thousands(QChar(0x202F));
    EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    EXPECT_EQ(Form1->listeFrais->cell(2, 1), QStringLiteral("12,50 km"));
    EXPECT_EQ(Form1->listeFrais->cell(2, 2), "1" + thousands + "230,00 km");
    // Both cumulative grids sum the two mileages: 12.50 + 1230 = 1242.50 km.
    EXPECT_EQ(Form1->advSGFraisCumuls->cell(1, 1), "1" + thousands + "242,50 km");
    EXPECT_EQ(Form1->advSGKmCumuls->cell(1, 1), "1" + thousands + "242,50 km");
    // The euro total is 7968.49, which is expense 3 alone even though it lies outside the listed
    // period. The 1242.50 km never enter it.
    EXPECT_EQ(Form1->pnlFraisTotal->text(), "Total : 7" + thousands + "968,49" + QChar(0xA0) + "€");
    EXPECT_EQ(Form1->Series5->count(), 0) << "kilometres make no slice beside euros";

    // With 2025 as the bounds, only expense 3 is listed. Its euros fill the first cumulative cell,
    // the mileage grid stays blank and the pie gets one slice.
    fill(3, QDate(2025, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(listed(), QStringList{"3"});
    EXPECT_EQ(Form1->advSGFraisCumuls->cell(1, 1), formatMoney(7968.49));
    EXPECT_EQ(Form1->advSGKmCumuls->cell(1, 1), QString()) << "no mileage in 2025";
    EXPECT_EQ(Form1->pnlFraisTotal->text(), "Total : " + formatMoney(7968.49));
    ASSERT_EQ(Form1->Series5->count(), 1);
}

TEST_F(ExpensesListTest, ALinkedExpenseCountsForEachEmployerAndIsHiddenByTheUnlinkedFilter) {
    expense(1, 4, 50, "2026-03-01");
    expense(2, 1, 100, "2026-03-02");
    expense(3, 6, 7, "2026-03-03");
    linkToEmployer(1, 10, "Théâtre A");
    linkToEmployer(1, 11, "Opéra B");
    linkToEmployer(2, 10, "Théâtre A");
    fill(0);
    // Expense 1 is linked to two employers, so it is listed twice; expense 3 is unlinked and
    // listed once.
    EXPECT_EQ(listed(), (QStringList{"1", "1", "2", "3"})) << "one row per link";
    const Grid& employers = *Form1->advSGFraisCumulsEmployeurs;
    // The grid has a title row plus one row per employer, in name order. Opéra B gets expense 1's
    // 50 euros and no mileage; Théâtre A gets the same 50 euros plus the 100 km of expense 2.
    ASSERT_EQ(employers.rowCount(), 3);
    EXPECT_EQ(employers.cell(0, 1), QStringLiteral("Opéra B"));
    EXPECT_EQ(employers.cell(1, 1), QStringLiteral("0,00 km"));
    EXPECT_EQ(employers.cell(2, 1), formatMoney(50));
    EXPECT_EQ(employers.cell(0, 2), QStringLiteral("Théâtre A"));
    EXPECT_EQ(employers.cell(1, 2), QStringLiteral("100,00 km"));
    EXPECT_EQ(employers.cell(2, 2), formatMoney(50));
    EXPECT_EQ(Form1->Series6->count(), 2);

    // With the unlinked-only box checked, the linked expenses 1 and 2 drop out and only expense 3
    // remains.
    Form1->cbFraisNonAssocies->setChecked(true);
    fill(0);
    EXPECT_EQ(listed(), QStringList{"3"});
}

// Two employers may share a trade name, and one expense may be linked to two contracts of one employer.
TEST_F(ExpensesListTest, EachEmployerCountsEachLinkedExpenseOnceAndHomonymsStayApart) {
    // Expenses 1 and 2 are each linked to two contracts of employer 10, and expense 3 to employer
    // 12, which has the same name.
    expense(1, 4, 50, "2026-03-01");
    expense(2, 1, 100, "2026-03-02");
    expense(3, 4, 7, "2026-03-03");
    linkToEmployer(1, 10, "Théâtre A");
    linkToEmployer(1, 10, "Théâtre A");
    linkToEmployer(2, 10, "Théâtre A");
    linkToEmployer(2, 10, "Théâtre A");
    linkToEmployer(3, 12, "Théâtre A");
    fill(0);
    const Grid& employers = *Form1->advSGFraisCumulsEmployeurs;
    QList<QStringList> rows;
    for (int row = 1; row < employers.rowCount(); ++row)
        rows << QStringList{employers.cell(0, row), employers.cell(1, row), employers.cell(2, row)};
    // Two rows share a name, so the rows are sorted before comparing, which leaves the order
    // between homonyms free.
    std::sort(rows.begin(), rows.end());
    // Employer 10 counts its 100 km and 50 euros once each rather than twice, and employer 12
    // keeps its own 7 euros on a separate row.
    EXPECT_EQ(rows, (QList<QStringList>{{"Théâtre A", "0,00 km", formatMoney(7)},
                                        {"Théâtre A", "100,00 km", formatMoney(50)}}));
    EXPECT_EQ(Form1->Series6->count(), 2);
}

TEST_F(ExpensesListTest, OneCategoryFiltersTheListAndTitlesItsAmountColumn) {
    expense(1, 1, 10, "2026-03-01");
    expense(2, 4, 20, "2026-03-02");
    // Sorting by Kilométrage and filling with category 1 lists only the mileage expense and titles
    // column 2 Kilomètres instead of an amount.
    Form1->cbFraisTypesTri->setCurrentText(QStringLiteral("Kilométrage"));
    fill(0, {}, {}, 1);
    EXPECT_EQ(listed(), QStringList{"1"});
    EXPECT_EQ(Form1->listeFrais->cell(2, 0), QStringLiteral("Kilomètres"));
}

TEST_F(ExpensesListTest, WithoutExpensesEachGridKeepsItsTitlesAndOneEmptyRow) {
    // With no expense, each of the four grids keeps its title row plus one empty row, and the
    // total reads zero euros.
    fill(0);
    for (const Grid* grid : {Form1->listeFrais, Form1->advSGFraisCumuls, Form1->advSGFraisCumulsEmployeurs,
                             Form1->advSGKmCumuls}) {
        EXPECT_EQ(grid->rowCount(), 2) << grid->objectName().toStdString();
        EXPECT_EQ(grid->cell(1, 1), QString()) << grid->objectName().toStdString();
    }
    EXPECT_EQ(Form1->advSGFraisCumuls->cell(0, 0), QStringLiteral("Catégorie"));
    EXPECT_EQ(Form1->pnlFraisTotal->text(), "Total : " + formatMoney(0));
}

} // namespace
