/*
 * Tests rempliGrilleSecuriteSociale, which lists the securitesociale table in
 * grilleSecuriteSociale. The list is filtered by the period combo, by the single-category box with
 * its type combo, and by an order stored in the settings. Row 0 holds the titles and data starts
 * at row 1; with nothing to list, one blank row remains. The period helper inserts one-day periods
 * with fixed refund fields, and fill sets the filters before refilling.
 */
#include "pages/social_security_list.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

// Today is 12/12/2026.
namespace {

class SocialSecurityListTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        Form1->pageSecuriteSocialeShow();
    }

    static void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    // The start goes into both ss_debut and ss_fin. ss_rembourse 1, ss_total_ij 12.5 and
    // ss_rembourse_mutuelle 0 show as CHECKED, 12,50 € and UNCHECKED in the row.
    static void period(const char* start, int type, int ald = 0, const char* note = "") {
        sql(QStringLiteral(
                "INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_note, ss_rembourse, "
                "ss_total_ij, ss_ald, ss_rembourse_mutuelle) VALUES ('%1', '%1', %2, '%3', 1, 12.5, "
                "%4, 0);")
                .arg(QString::fromUtf8(start))
                .arg(type)
                .arg(QString::fromUtf8(note))
                .arg(ald));
    }

    // Collects column 4, the start date, of every data row.
    static QStringList starts() {
        QStringList cells;
        for (int row = 1; row < Form1->grilleSecuriteSociale->rowCount(); ++row)
            cells.append(Form1->grilleSecuriteSociale->cell(4, row));
        return cells;
    }

    // Ticks cbSSTous only when a category is given, so a ticked box restricts the list to that
    // type.
    static void fill(int periodItem, const QString& oneCategory = {}) {
        Form1->cbSecuriteSocialePeriode->setCurrentIndex(periodItem);
        Form1->cbSSTous->setChecked(!oneCategory.isEmpty());
        if (!oneCategory.isEmpty()) Form1->cbSSTypes->setCurrentText(oneCategory);
        rempliGrilleSecuriteSociale();
    }
};

TEST_F(SocialSecurityListTest, WithoutPeriodsTheListKeepsItsTitlesAndOneEmptyRow) {
    fill(0);
    ASSERT_EQ(Form1->grilleSecuriteSociale->rowCount(), 2);
    EXPECT_EQ(Form1->grilleSecuriteSociale->cell(0, 0), QStringLiteral("Type"));
    EXPECT_EQ(starts(), QStringList{""});
}

// Three periods give row 0 for titles plus three data rows. The note is HTML-escaped, and an
// unparsable start is shown as stored. Column 9 must be filled, and the current row lands on the
// first data row.
TEST_F(SocialSecurityListTest, RowShowsThePeriodAsStoredWithPicturesAndEscapedTexts) {
    period("2026-03-02 00:00:00.000", 2, 1, "Grippe <forte> & \"fièvre\"");
    period("pas une date", 7);
    period("quelque jour", 8);
    fill(0);
    const Grid& grid = *Form1->grilleSecuriteSociale;
    ASSERT_EQ(grid.rowCount(), 4);
    const QStringList first{pictureCell("MALADIE"),
                            pictureCell("CHECKED"),
                            pictureCell("UNCHECKED"),
                            "Maladie",
                            "02/03/2026",
                            "02/03/2026",
                            formatMoney(12.5),
                            pictureCell("CHECKED"),
                            "Grippe &lt;forte&gt; &amp; &quot;fièvre&quot;"};
    for (int col = 0; col < first.size(); ++col)
        EXPECT_EQ(grid.cell(col, 1), first[col]) << col;
    EXPECT_EQ(grid.cell(0, 2), pictureCell("PHARMACIE"));
    EXPECT_EQ(grid.cell(4, 2), QStringLiteral("pas une date"));
    EXPECT_EQ(grid.cell(7, 2), pictureCell("UNCHECKED"));
    // A category the program does not know shows neither picture nor label.
    EXPECT_EQ(grid.cell(0, 3), QString());
    EXPECT_EQ(grid.cell(3, 3), QString());
    EXPECT_FALSE(grid.cell(9, 1).isEmpty());
    EXPECT_EQ(grid.currentRow(), 1);
}

// Today being 12/12/2026, item 2 keeps the 2026 starts. "Accident du travail" matches the type-1
// rows of 2025 and 2027. Item 3 reads the two pickers, and "DESC" reverses the stored order.
TEST_F(SocialSecurityListTest, FiltersByPeriodAndCategoryInTheStoredOrder) {
    period("2025-06-01 00:00:00.000", 1);
    period("2026-01-01 00:00:00.000", 2);
    period("2026-12-31 00:00:00.000", 2);
    period("2027-01-01 00:00:00.000", 1);

    fill(2);
    EXPECT_EQ(starts(), (QStringList{"01/01/2026", "31/12/2026"})) << "the current year";
    fill(0, "Accident du travail");
    EXPECT_EQ(starts(), (QStringList{"01/06/2025", "01/01/2027"})) << "one category, every date";
    fill(2, "Accident du travail");
    // The current year together with that category matches nothing, which leaves the single blank
    // row.
    EXPECT_EQ(starts(), QStringList{""});

    Form1->dtpSecuriteSocialeDu->setDate(QDate(2025, 6, 1));
    Form1->dtpSecuriteSocialeAu->setDate(QDate(2026, 1, 1));
    fill(3);
    EXPECT_EQ(starts(), (QStringList{"01/06/2025", "01/01/2026"})) << "chosen dates, both included";

    ASSERT_TRUE(
        Form1->fichierPreferences->writeString("SECURITE SOCIALE", "ClassementGrillePrestations", "DESC"));
    fill(0);
    EXPECT_EQ(starts(), (QStringList{"01/01/2027", "31/12/2026", "01/01/2026", "01/06/2025"}));
}

// After the restart no work file is open. The refill must clear the seeded "x" and still write the
// titles.
TEST_F(SocialSecurityListTest, WithoutWorkFileTheListIsOnlyTitledAndEmptied) {
    period("2026-03-02 00:00:00.000", 2);
    fill(0);
    ASSERT_EQ(Form1->grilleSecuriteSociale->rowCount(), 2);
    restartProgram();
    Form1->grilleSecuriteSociale->setCell(4, 1, QStringLiteral("x"));
    rempliGrilleSecuriteSociale();
    EXPECT_EQ(Form1->grilleSecuriteSociale->cell(0, 0), QStringLiteral("Type"));
    EXPECT_EQ(starts(), QStringList{""});
}

} // namespace
