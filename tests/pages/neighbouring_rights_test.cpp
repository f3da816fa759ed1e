/*
 * Tests the neighbouring-rights page: its payment list, per-society totals grid, bar chart and
 * report, plus the add, change, duplicate and delete actions. The fixture gives each test a fresh
 * work file. Its helpers insert payments straight into droitsvoisins by society name, rebuild the
 * societies table in the upgraded order, and read grid columns and chart labels as plain text.
 * Each test first writes rows or settings, then calls the fill functions or page handlers, then
 * checks grids, captions, stored rows or the scripted report previews. The page subclass activates
 * the page in SetUp, so its tests drive the page's buttons and its edit panel.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "mainwindow/report_components.h"
#include "pages/neighbouring_rights_lists.h"
#include "pages/neighbouring_rights_report.h"
#include "pages/page_activation.h"
#include "pages/reference_combo_fills.h"
#include "platform/anchored_popup.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/report_engine.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "store/queries.h"
#include "support/app_fixture.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// Settings section that holds the page's society filter (OrganismesTri) and list order
// (ClassementGrilleVersements), written by the tests below.
const QString section = QStringLiteral("DROITS VOISINS");

// Each test starts on a new work file named mon.dossier.vl4, with an empty droitsvoisins table
// that the test fills itself.
class NeighbouringRightsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WorkFileOptions options;
        options.fileName = QStringLiteral("mon.dossier.vl4");
        createWorkFile(options);
    }

    // Looks up a society's id by exact name. An unknown name gives 0, which addPayment then stores
    // as is, so such a payment points at no society.
    static int societyId(const QString& name) {
        SqlStatement query(Form1->DB, "SELECT dvo_id FROM droitsvoisinsorganismes WHERE dvo_nom = ?;");
        return query.bind(1, name).next() ? query.integer(0) : 0;
    }

    // Inserts one payment without going through the page. By default the date is midnight on
    // 2026-03-01, the details are empty and the category is 1.
    static void addPayment(const QString& society, double amount,
                           const QString& date = "2026-03-01 00:00:00.000", const QString& details = {},
                           int category = 1) {
        SqlStatement insert(Form1->DB,
                            "INSERT INTO droitsvoisins (dv_categorie, dv_details, dv_montant, dv_date, "
                            "dv_organisme_id) VALUES (?, ?, ?, ?, ?);");
        // The binds follow the column order of the INSERT. An ASSERT inside a void helper only
        // returns from the helper, so the calling test keeps running after a failure.
        ASSERT_TRUE(insert.bind(1, category)
                        .bind(2, details)
                        .bind(3, amount)
                        .bind(4, date)
                        .bind(5, societyId(society))
                        .execute());
    }

    // The societies in the order a file made by the schema upgrade holds them.
    static void makeSocietiesAsUpgraded() {
        // Rewrites the whole societies table, so ids 1 to 8 follow the order listed here rather
        // than a new file's order. Callers empty droitsvoisins first, so no payment is left
        // pointing at an old id.
        ASSERT_EQ(Form1->DB.exec("DELETE FROM droitsvoisinsorganismes; INSERT INTO droitsvoisinsorganismes "
                                 "(dvo_id, dvo_nom) VALUES (1, 'Adami'), (2, 'Sacem'), (3, 'Scpp'), (4, "
                                 "'Spedidam'), (5, 'Sppf'), (6, 'Spré'), (7, 'Agessa'), (8, 'SACD');"),
                  SQLITE_OK);
    }

    // Plain text of one column from firstRow to the last row. Pass 1 to skip the title row.
    static QStringList column(const Grid& grid, int col, int firstRow) {
        QStringList cells;
        for (int row = firstRow; row < grid.rowCount(); ++row)
            cells << cellPlainText(grid.cell(col, row));
        return cells;
    }

    // Category labels from the first axis attached to Series3, with every zero-width space
    // (U+200B) removed. The axis keeps one category per bar even when names repeat, so the labels
    // are compared without those characters.
    static QStringList barLabels() {
        auto* axis = qobject_cast<QBarCategoryAxis*>(Form1->Series3->attachedAxes().at(0));
        QStringList labels;
        for (QString label : axis->categories())
            labels << label.remove(QChar(0x200B));
        return labels;
    }
};

// Runs the same checks for a new file and for an upgraded one. The totals grid lists societies in
// id order, so only the expected name order changes between the two passes.
TEST_F(NeighbouringRightsTest, TotalsListEverySocietyInIdOrderAndTheReportFindsEachByName) {
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "upgraded file" : "new file");
        // Only payments are cleared between passes; the upgraded pass also rewrites the societies.
        ASSERT_EQ(Form1->DB.exec("DELETE FROM droitsvoisins;"), SQLITE_OK);
        if (upgraded) makeSocietiesAsUpgraded();
        addPayment("Adami", 100);
        addPayment("Adami", 50);
        addPayment("Sacem", 20);
        rempliGrilleDVCumuls();

        const Grid& totals = *Form1->grilleDVCumuls;
        const QStringList names =
            upgraded ? QStringList{"Adami", "Sacem", "Scpp", "Spedidam", "Sppf", "Spré", "Agessa", "SACD"}
                     : QStringList{"Adami", "Agessa", "SACD", "Sacem", "Scpp", "Spedidam", "Sppf", "Spré"};
        EXPECT_EQ(column(totals, 0, 0), names);
        for (int row = 0; row < totals.rowCount(); ++row) {
            // Adami totals 100 + 50 = 150 and Sacem 20; every other society shows 0, and the
            // caption shows 170.
            const double expected = names[row] == "Adami" ? 150 : names[row] == "Sacem" ? 20 : 0;
            EXPECT_EQ(totals.cell(1, row), formatMoney(expected)) << names[row].toStdString();
        }
        EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(170));

        // The variables come from the totals grid by society name, so the same six entries come
        // out in either grid order: Adami first, Sacem second and Spré sixth, even though the grid
        // has eight rows.
        const QList<ReportVariable> variables = neighbouringRightsReportVariables(gridTable(totals));
        ASSERT_EQ(variables.size(), 6);
        EXPECT_EQ(variables[0], (ReportVariable{"Adami", reportString(formatMoney(150))}));
        EXPECT_EQ(variables[1], (ReportVariable{"Sacem", reportString(formatMoney(20))}));
        EXPECT_EQ(variables[5], (ReportVariable{"Spré", reportString(formatMoney(0))}));
    }
}

// After a real fill, db_path is cut down to the bare extension and both fills run again. This
// checks that they clear what the first fill wrote, as they do with no work file.
TEST_F(NeighbouringRightsTest, WithoutAWorkFileTheListIsTitledAndTheTotalsEmptied) {
    addPayment("Adami", 100);
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();
    Form1->db_path = QStringLiteral(".vl4");
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();

    const Grid& list = *Form1->grilleDroitsVoisins;
    // Only the title row and one blank row remain. The chart has no bars, every totals amount is
    // blank and the caption is empty.
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(0, 0), "Date");
    EXPECT_EQ(column(list, 0, 1), QStringList{""});
    EXPECT_EQ(Form1->Series3->barSets().at(0)->count(), 0);
    for (int row = 0; row < Form1->grilleDVCumuls->rowCount(); ++row)
        EXPECT_EQ(Form1->grilleDVCumuls->cell(1, row), "") << row;
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "");
}

// SACD has id 3 in a new file, so OrganismesTri "3" with cbDVOrganismesTous ticked keeps only its
// two payments, listed by date ascending whatever order they were inserted in. The totals still
// span all eight societies: 60 = 10 + 30 + 20.
TEST_F(NeighbouringRightsTest, TheSocietyFilterNarrowsListAndChartButNotTheTotals) {
    addPayment("Adami", 10, "2026-01-05 00:00:00.000");
    addPayment("SACD", 30, "2026-01-07 00:00:00.000");
    addPayment("SACD", 20, "2026-01-06 00:00:00.000");
    // Guards the setting written below, since that id depends on the new-file society order.
    ASSERT_EQ(societyId("SACD"), 3);
    Form1->fichierPreferences->writeString(section, "OrganismesTri", "3");
    Form1->cbDVOrganismesTous->setChecked(true);
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();

    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 0, 1), (QStringList{"06/01/2026", "07/01/2026"}));
    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 1, 1), (QStringList{"SACD", "SACD"}));
    EXPECT_EQ(barLabels(), (QStringList{"SACD", "SACD"}));
    EXPECT_EQ(Form1->grilleDVCumuls->rowCount(), 8);
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(60));

    // A setting that is no society id is read as no number: the default society, never as SQL.
    Form1->fichierPreferences->writeString(section, "OrganismesTri", "3) OR (1=1");
    rempliGrilleDroitsVoisins();
    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 1, 1), QStringList{"Adami"});

    // Unticked, the list shows every payment, the newest first when so stored.
    Form1->cbDVOrganismesTous->setChecked(false);
    // "DESC" reverses the date order across all three payments: 07, then 06, then 05 January.
    Form1->fichierPreferences->writeString(section, "ClassementGrilleVersements", "DESC");
    rempliGrilleDroitsVoisins();
    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 0, 1),
              (QStringList{"07/01/2026", "06/01/2026", "05/01/2026"}));
}

// With no payment, the list keeps a blank data row, the total is zero and the report's Master band
// still gets one row, whose date is empty.
TEST_F(NeighbouringRightsTest, NoPaymentGivesTheTitleRowOneEmptyRowAndAZeroTotal) {
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();
    EXPECT_EQ(Form1->grilleDroitsVoisins->rowCount(), 2);
    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 4, 0), (QStringList{"Détails", ""}));
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(0));
    EXPECT_EQ(Form1->grilleDVCumuls->rowCount(), 8);

    activeOnglet(Form1->pageDroitsVoisins);
    ASSERT_TRUE(imprimeDroitsVoisins(-1));
    // scripted records every preview, so last() is the one imprimeDroitsVoisins(-1) just made.
    const PreparedDataBand* rows = scripted.previews().last().band("Master");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->value(0, "date"), "");
}

// The chart draws one bar per payment in list order rather than one per society: 10, 5 and 20,
// labelled Adami, Sacem, Adami.
TEST_F(NeighbouringRightsTest, TwoPaymentsOfOneSocietyAreTwoBarsUnderTheSameLabel) {
    addPayment("Adami", 10, "2026-01-01 00:00:00.000");
    addPayment("Sacem", 5, "2026-01-02 00:00:00.000");
    addPayment("Adami", 20, "2026-01-03 00:00:00.000");
    rempliGrilleDroitsVoisins();
    const QBarSet* bars = Form1->Series3->barSets().at(0);
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->at(2), 20);
    EXPECT_EQ(barLabels(), (QStringList{"Adami", "Sacem", "Adami"}));
    auto* axis = qobject_cast<QBarCategoryAxis*>(Form1->Series3->attachedAxes().at(0));
    EXPECT_EQ(axis->count(), 3) << "the axis keeps one category per bar";

    // A new amount under the same labels: the one bar and the amounts' scale follow, the axis stays whole.
    ASSERT_EQ(Form1->DB.exec("UPDATE droitsvoisins SET dv_montant = 400 WHERE dv_montant = 20;"), SQLITE_OK);
    rempliGrilleDroitsVoisins();
    ASSERT_EQ(Form1->Series3->barSets().size(), 1);
    bars = Form1->Series3->barSets().at(0);
    EXPECT_EQ(bars->label(), "Versements");
    EXPECT_EQ((QList<double>{bars->at(0), bars->at(1), bars->at(2)}), (QList<double>{10, 5, 400}));
    EXPECT_EQ(barLabels(), (QStringList{"Adami", "Sacem", "Adami"}));
    EXPECT_EQ(axis->min(), axis->categories().first());
    EXPECT_EQ(axis->max(), axis->categories().last());
    auto* amounts = qobject_cast<QValueAxis*>(Form1->Series3->attachedAxes().at(1));
    EXPECT_GE(amounts->max(), 400);
}

// Society and category names are read through the current society and category tables. Renaming
// either shows the new name on the next fill, and a payment whose ids match nothing shows empty
// cells.
TEST_F(NeighbouringRightsTest, EachRowNamesItsSocietyAndCategoryAsTheyStandAndNoneWhenTheyAreGone) {
    addPayment("Adami", 10, "2026-01-01 00:00:00.000", {}, 1);
    addPayment("Sacem", 5, "2026-01-02 00:00:00.000", {}, 3);
    addPayment("Adami", 20, "2026-01-03 00:00:00.000", {}, 3);
    // "Aucune" is not a society, so this payment gets society id 0; category 99 matches no
    // category either.
    addPayment("Aucune", 1, "2026-01-04 00:00:00.000", {}, 99);
    rempliGrilleDroitsVoisins();
    const Grid& list = *Form1->grilleDroitsVoisins;
    EXPECT_EQ(column(list, 1, 1), (QStringList{"Adami", "Sacem", "Adami", ""}));
    // In a new file, categories 1 and 3 read "Artiste-interprète" and "Chanteur".
    EXPECT_EQ(column(list, 3, 1), (QStringList{"Artiste-interprète", "Chanteur", "Chanteur", ""}));

    ASSERT_EQ(
        Form1->DB.exec("UPDATE droitsvoisinsorganismes SET dvo_nom = 'Adami 2' WHERE dvo_nom = 'Adami'; "
                       "UPDATE droitsvoisinstypes SET dvt_type = 'Choriste' WHERE dvt_id = 3;"),
        SQLITE_OK);
    rempliGrilleDroitsVoisins();
    EXPECT_EQ(column(list, 1, 1), (QStringList{"Adami 2", "Sacem", "Adami 2", ""}));
    EXPECT_EQ(column(list, 3, 1), (QStringList{"Artiste-interprète", "Choriste", "Choriste", ""}));
}

// Argument -1 previews and 0 exports. Details holding markup characters come out of the Master
// band as escapeCellText gives them, and the totals also reach the report as variables named after
// each society.
TEST_F(NeighbouringRightsTest, TheReportPreviewsAndExportsIntoTheExportFolder) {
    addPayment("Adami", 150, "2026-02-01 00:00:00.000", "Tournée <été> & \"live\"");
    addPayment("Sacem", 20, "2026-02-02 00:00:00.000");
    activeOnglet(Form1->pageDroitsVoisins);

    ASSERT_TRUE(imprimeDroitsVoisins(-1));
    const PreparedReport& preview = scripted.previews().last();
    EXPECT_EQ(preview.templateName, "droitsvoisins.fr3");
    EXPECT_EQ(preview.fileName, QDir(homePath("Documents")).filePath("droitsvoisins.pdf"));
    EXPECT_EQ(preview.title, "Droits voisins");
    EXPECT_EQ(preview.subject, "Tous les organismes");
    EXPECT_EQ(Form1->typeExport, "droitsvoisins");
    const PreparedDataBand* rows = preview.band("Master");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->value(0, "organisme"), "Adami");
    EXPECT_EQ(rows->value(0, "montant"), formatMoney(150));
    EXPECT_EQ(rows->value(0, "details"), escapeCellText("Tournée <été> & \"live\""));
    EXPECT_EQ(preview.variables.value("Adami"), formatMoney(150));
    EXPECT_EQ(preview.variables.value("Sacem"), formatMoney(20));
    EXPECT_TRUE(preview.isShown("CompteRendu"));
    EXPECT_TRUE(preview.isShown("Liste"));
    // The loaded report must meet no unknown name, and every field named in any band of its
    // template must have an entry for export type "droitsvoisins" in report field table 1.
    const Report& report = *Form1->frxReport1;
    EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
    for (const ReportDataBand& band : report.loadedTemplate()->bands())
        for (const QString& field : band.fields)
            EXPECT_GE(reportFieldEntry(1, Form1->typeExport, field), 0) << field.toStdString();

    // On this page, menu item 3 is "Liste des versements". Unchecking it hides the Liste and
    // ListeHeader bands but keeps CompteRendu.
    Form1->aspmImpressions->actions()[3]->setChecked(false);
    ASSERT_TRUE(imprimeDroitsVoisins(-1));
    EXPECT_FALSE(scripted.previews().last().isShown("Liste"));
    EXPECT_FALSE(scripted.previews().last().isShown("ListeHeader"));
    EXPECT_TRUE(scripted.previews().last().isShown("CompteRendu"));

    // With the export dialog and progress display turned off, imprimeDroitsVoisins(0) writes the
    // PDF without stopping for input.
    Form1->frxPDFExport.ShowDialog = false;
    Form1->frxPDFExport.ShowProgress = false;
    // Preview count taken before the export, to show that exporting adds no preview.
    const int previews = static_cast<int>(scripted.previews().size());
    ASSERT_TRUE(imprimeDroitsVoisins(0));
    EXPECT_TRUE(
        QFile::exists(QDir(homePath("Documents")).filePath("Droits voisins - Tous les organismes.pdf")));
    EXPECT_EQ(scripted.previews().size(), previews);
}

// Activates the page after the work file exists, so each test starts on the page as a user would.
class NeighbouringRightsPageTest : public NeighbouringRightsTest {
protected:
    void SetUp() override {
        NeighbouringRightsTest::SetUp();
        activeOnglet(Form1->pageDroitsVoisins);
    }

    // Finds the first data row whose details column (4) reads the given text, skipping title row
    // 0. Returns -1 when no row matches.
    static int rowOf(const QString& details) {
        const Grid& grid = *Form1->grilleDroitsVoisins;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (cellPlainText(grid.cell(4, row)) == details) return row;
        return -1;
    }

    // Total stored amount for one details text, read from the table rather than the grid; -1 if
    // the query returns no row.
    static double readSum(const QString& details) {
        SqlStatement query(Form1->DB, "SELECT SUM(dv_montant) FROM droitsvoisins WHERE dv_details = ?;");
        return query.bind(1, details).next() ? query.real(0) : -1;
    }
};

// Covers the add path, from clicking Add to a stored row.
TEST_F(NeighbouringRightsPageTest, AddingStoresTheTypedPaymentAndABadAmountWritesNothing) {
    Form1->bttnAddEverythingClick(Form1->bttnAddEverything);
    ASSERT_EQ(Form1->etatEditionDonnees, "ajout");
    Form1->dtpDVDate->setDate(QDate(2024, 2, 15));
    selectComboLabel(Form1->cbDVType, "Chanteur");
    selectComboLabel(Form1->cbDVOrganisme, "Sacem");
    Form1->editDVNote->setPlainText("L'été");

    // Two commas make no number: a warning is raised, nothing is stored and the panel stays open
    // for another try.
    Form1->meDVMontant->setText("12,5,3");
    scripted.expectWarning("n'est pas un nombre");
    Form1->bttnDVValiderClick();
    EXPECT_EQ(compteLignes("droitsvoisins"), 0);
    EXPECT_TRUE(Form1->pnlDV->isVisibleTo(Form1));

    Form1->meDVMontant->setText("120,50");
    Form1->bttnDVValiderClick();
    SqlStatement query(Form1->DB,
                       "SELECT dv_montant, dv_date, dvt_type, dvo_nom, dv_details FROM droitsvoisins "
                       "JOIN droitsvoisinstypes ON dvt_id = dv_categorie JOIN droitsvoisinsorganismes "
                       "ON dvo_id = dv_organisme_id;");
    ASSERT_TRUE(query.next());
    // The comma is the decimal separator, so "120,50" is stored as 120.5. The date picker's date
    // is stored as text at midnight with milliseconds.
    EXPECT_EQ(query.real(0), 120.5);
    EXPECT_EQ(query.text(1), "2024-02-15 00:00:00.000");
    EXPECT_EQ(query.text(2), "Chanteur");
    EXPECT_EQ(query.text(3), "Sacem");
    EXPECT_EQ(query.text(4), "L'été");
    EXPECT_FALSE(query.next());
    EXPECT_FALSE(Form1->pnlDV->isVisibleTo(Form1));
    EXPECT_EQ(rowOf("L'été"), 1);
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(120.5));

    // A society whose id needs more than a byte keeps it whole.
    ASSERT_EQ(
        Form1->DB.exec("INSERT INTO droitsvoisinsorganismes (dvo_id, dvo_nom) VALUES (256, 'Copie privée');"),
        SQLITE_OK);
    // The page is shown again so the society combo lists the new society, whose id 256 must be
    // stored without being truncated.
    Form1->pageDroitsVoisinsShow();
    Form1->bttnAddEverythingClick(Form1->bttnAddEverything);
    selectComboLabel(Form1->cbDVOrganisme, "Copie privée");
    Form1->editDVNote->setPlainText("Copie");
    Form1->bttnDVValiderClick();
    SqlStatement society(Form1->DB, "SELECT dv_organisme_id FROM droitsvoisins WHERE dv_details = 'Copie';");
    ASSERT_TRUE(society.next());
    EXPECT_EQ(society.integer(0), 256);

    // With no work file, Validate and Duplicate each stop at an information message; the
    // expectation is set before each call.
    Form1->db_path = QStringLiteral(".vl4");
    scripted.expectInformation("Ouvrez un Fichier");
    Form1->bttnDVValiderClick();
    scripted.expectInformation("Ouvrez un Fichier");
    Form1->bttnDVDupliquerClick();
}

// Edit fills the panel from the current row, with the amount formatted as "10,00". Validating
// rewrites the stored row, its grid cell and the total: 15 + 30 = 45.
TEST_F(NeighbouringRightsPageTest, ChangingRewritesTheOpenedPaymentItsRowAndTheTotalsOnlyOnceWritten) {
    addPayment("Adami", 10, "2026-01-01 00:00:00.000", "premier");
    addPayment("Sacem", 30, "2026-01-02 00:00:00.000", "second");
    Form1->pageDroitsVoisinsShow();
    Grid& list = *Form1->grilleDroitsVoisins;
    list.setCurrentRow(rowOf("premier"));
    Form1->bttnDVEditClick();
    ASSERT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_EQ(Form1->meDVMontant->text(), "10,00");
    EXPECT_EQ(Form1->cbDVOrganisme->currentText(), "Adami");

    // The current row moves on while the panel is open: the opened payment is the one rewritten.
    list.setCurrentRow(rowOf("second"));
    Form1->meDVMontant->setText("15");
    Form1->bttnDVValiderClick();
    EXPECT_EQ(readSum("premier"), 15);
    EXPECT_EQ(readSum("second"), 30);
    EXPECT_EQ(list.cell(2, rowOf("premier")), formatMoney(15));
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(45));

    // The trigger makes every UPDATE of droitsvoisins fail. Validating then reports an error, and
    // the grid cell and caption keep 15 and 45.
    ASSERT_EQ(Form1->DB.exec("CREATE TRIGGER refus BEFORE UPDATE ON droitsvoisins BEGIN SELECT RAISE(ABORT, "
                             "'refusé'); END;"),
              SQLITE_OK);
    list.setCurrentRow(rowOf("premier"));
    Form1->bttnDVEditClick();
    Form1->meDVMontant->setText("99");
    scripted.expectError("n'a pas pu être enregistré");
    Form1->bttnDVValiderClick();
    EXPECT_EQ(list.cell(2, rowOf("premier")), formatMoney(15));
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(45));
}

// Duplicating the current row adds a second row whose five columns equal the first, including the
// amount 10.555 and category 4. The list then holds the title row and two data rows, and no edit
// state is left set.
TEST_F(NeighbouringRightsPageTest, DuplicatingCopiesTheFiveColumnsAsStored) {
    addPayment("Spré", 10.555, "2025-07-14 00:00:00.000", "copie", 4);
    Form1->pageDroitsVoisinsShow();
    Form1->grilleDroitsVoisins->setCurrentRow(1);
    Form1->bttnDVDupliquerClick();
    const QList<QVariantList> rows = [] {
        QList<QVariantList> all;
        SqlStatement query(Form1->DB,
                           "SELECT dv_categorie, dv_details, dv_montant, dv_date, dv_organisme_id FROM "
                           "droitsvoisins ORDER BY dv_id;");
        while (query.next())
            all.append({query.integer(0), query.text(1), query.real(2), query.text(3), query.integer(4)});
        return all;
    }();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(Form1->grilleDroitsVoisins->rowCount(), 3);
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
}

// With delete alerts on, the Delete key opens Form24's removal popup, using bttnDVMultiDel as
// sender, and deletes nothing until AdvGlowButton2Click. With DeleteAlerts false, the key deletes
// at once, and the list and total follow.
TEST_F(NeighbouringRightsPageTest, TheDeleteKeyAsksTheConfirmationUnlessAlertsAreOff) {
    addPayment("Adami", 10, "2026-01-01 00:00:00.000", "un");
    addPayment("Adami", 20, "2026-01-02 00:00:00.000", "deux");
    Form1->pageDroitsVoisinsShow();
    Form1->grilleDroitsVoisins->setCurrentRow(rowOf("un"));
    EXPECT_TRUE(Form1->grilleDroitsVoisinsKeyDown(Qt::Key_Delete));
    EXPECT_EQ(Form24->RemoveSender, Form1->bttnDVMultiDel);
    EXPECT_TRUE(Form24->RemovePopup->isVisible());
    EXPECT_EQ(compteLignes("droitsvoisins"), 2);
    Form24->AdvGlowButton2Click();
    EXPECT_EQ(compteLignes("droitsvoisins"), 1);
    EXPECT_EQ(column(*Form1->grilleDroitsVoisins, 4, 1), QStringList{"deux"});
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(20));

    Form1->fichierPreferences->writeBool("CONFIGURATION", "DeleteAlerts", false);
    Form1->grilleDroitsVoisins->setCurrentRow(1);
    Form1->grilleDroitsVoisinsKeyDown(Qt::Key_Delete);
    EXPECT_EQ(compteLignes("droitsvoisins"), 0);
    EXPECT_EQ(Form1->pnlDVTotal->caption(), "Total : " + formatMoney(0));
}

} // namespace
