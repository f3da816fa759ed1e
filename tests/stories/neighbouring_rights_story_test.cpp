/*
 * Exercises the neighbouring-rights page and the expense category window of the demonstration
 * file. A fixture opens the page, and helpers enter a payment through the panel, find a grid row
 * by its note and read the total caption. Each user step is checked against the work file through
 * direct SQL on its path, and against the grids, chart, settings file and scripted report
 * previews. In the main test, later steps depend on the rows added earlier: one payment is edited
 * and the other deleted.
 */
#include "mainwindow/main_window.h"
#include "pages/report_frame.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test starts on the neighbouring-rights page, with the work file path kept for direct
// queries.
class NeighbouringRightsStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
        showPage("tbDroitsVoisins");
    }

    // "Nouveau", the panel's fields, then its save button.
    static void typeNewPayment(QDate date, const QString& amount, const QString& society,
                               const QString& category, const QString& note) {
        // Fields are filled only after "Nouveau" opens the panel, and the payment is saved by the
        // panel's validate button.
        click("bttnAddEverything");
        typeDate("dtpDVDate", date);
        chooseItem("cbDVType", category);
        typeInto("meDVMontant", amount);
        chooseItem("cbDVOrganisme", society);
        typeInto("editDVNote", note);
        click("bttnDVValider");
    }

    // The note cell may hold markup, so its plain text is compared; rows start at 1 past the
    // header, and the result is -1 if the note is not found.
    static int rowOf(const QString& note) {
        const Grid& list = *find<Grid>("grilleDroitsVoisins");
        for (int row = 1; row < list.rowCount(); ++row)
            if (cellPlainText(list.cell(4, row)) == note) return row;
        return -1;
    }

    static QString total() { return find<CaptionPanel>("pnlDVTotal")->caption(); }

    QString path;
};

TEST_F(NeighbouringRightsStory, PaymentsAreAddedListedTotalledChartedChangedAndDeleted) {
    typeNewPayment(QDate(2024, 2, 15), "120,50", "Sacem", "Chanteur", "Concert d'été");
    typeNewPayment(QDate(2024, 3, 1), "80", "Adami", "Comédien", "Film");

    // Dates are stored as text with milliseconds and amounts as reals; the joins turn the society
    // and category ids into names.
    EXPECT_EQ(readRows(path,
                       "SELECT dv_date, dv_montant, dvo_nom, dvt_type, dv_details FROM droitsvoisins JOIN "
                       "droitsvoisinsorganismes ON dvo_id = dv_organisme_id JOIN droitsvoisinstypes ON "
                       "dvt_id = dv_categorie ORDER BY dv_date"),
              (QList<QVariantList>{{"2024-02-15 00:00:00.000", 120.5, "Sacem", "Chanteur", "Concert d'été"},
                                   {"2024-03-01 00:00:00.000", 80.0, "Adami", "Comédien", "Film"}}));
    const Grid& list = *find<Grid>("grilleDroitsVoisins");
    // Three rows: the header and the two payments.
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cell(0, 1), "15/02/2024");
    EXPECT_EQ(list.cell(1, 1), "Sacem");
    EXPECT_EQ(list.cell(2, 1), formatMoney(120.5));
    EXPECT_EQ(list.cell(3, 1), "Chanteur");
    // 120,50 + 80 = 200,50.
    EXPECT_EQ(total(), "Total : " + formatMoney(200.5));

    chooseTab("TabsDV", "Cumuls");
    const Grid& totals = *find<Grid>("grilleDVCumuls");
    // The totals grid has no header row: every one of its 8 societies is listed, and those without
    // payments show zero.
    ASSERT_EQ(totals.rowCount(), 8);
    for (int row = 0; row < totals.rowCount(); ++row) {
        const QString society = totals.cell(0, row);
        EXPECT_EQ(totals.cell(1, row), formatMoney(society == "Sacem"   ? 120.5
                                                   : society == "Adami" ? 80
                                                                        : 0))
            << society.toStdString();
    }
    chooseTab("TabsDV", "Graphiques");
    auto* series = qobject_cast<QBarSeries*>(find<QChartView>("chartDV")->chart()->series().at(0));
    // Only the two societies that have payments become bars.
    ASSERT_EQ(series->barSets().at(0)->count(), 2);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(series->attachedAxes().at(0))->categories(),
              (QStringList{"Sacem", "Adami"}));

    // Only Sacem's payments while the filter is on; the total stays the file's.
    chooseTab("TabsDV", "Revenus");
    // Unticking the "all societies" box turns the filter on, so the society list applies.
    click("cbDVOrganismesTous");
    chooseItem("cbDVOrganismesTri", "Sacem");
    // The header plus the one matching payment.
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(1, 1), "Sacem");
    EXPECT_EQ(total(), "Total : " + formatMoney(200.5));
    click("cbDVOrganismesTous");
    EXPECT_EQ(list.rowCount(), 3);

    // The Adami payment changes: its row and the total follow at once.
    clickCell("grilleDroitsVoisins", 1, rowOf("Film"));
    click("bttnDVEdit");
    // The editor loads the stored amount with two decimals and a decimal comma.
    EXPECT_EQ(find<QLineEdit>("meDVMontant")->text(), "80,00");
    typeInto("meDVMontant", "95");
    click("bttnDVValider");
    EXPECT_EQ(readValue(path, "SELECT dv_montant FROM droitsvoisins WHERE dv_details = 'Film'").toDouble(),
              95.0);
    EXPECT_EQ(list.cell(2, rowOf("Film")), formatMoney(95));
    // 120,50 + 95 = 215,50.
    EXPECT_EQ(total(), "Total : " + formatMoney(215.5));

    // A header click reverses the date order, and the next fill keeps it.
    clickHeader("grilleDroitsVoisins", 0);
    EXPECT_EQ(Form1->fichierPreferences->readString("DROITS VOISINS", "ClassementGrilleVersements", ""),
              "DESC");
    EXPECT_EQ(rowOf("Film"), 1);
    clickHeader("grilleDroitsVoisins", 0);
    EXPECT_EQ(Form1->fichierPreferences->readString("DROITS VOISINS", "ClassementGrilleVersements", ""),
              "ASC");

    // "Exporter" previews the page's report.
    click("bttnImpressions");
    triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
    ASSERT_EQ(scripted.previews().size(), 1);
    EXPECT_EQ(scripted.previews().first().fileName,
              QDir(homePath("Documents")).filePath("droitsvoisins.pdf"));
    // The report variables are keyed by society name and carry the edited amount.
    EXPECT_EQ(scripted.previews().first().variables.value("Adami"), formatMoney(95));

    // The Sacem payment goes through the confirmation.
    clickCell("grilleDroitsVoisins", 1, rowOf("Concert d'été"));
    click("bttnDVMultiDel");
    // The delete button only asks for confirmation: both rows remain until the dialog's button is
    // pressed.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM droitsvoisins").toInt(), 2);
    click("AdvGlowButton2");
    EXPECT_EQ(readRows(path, "SELECT dv_details FROM droitsvoisins"), (QList<QVariantList>{{"Film"}}));
    EXPECT_EQ(list.rowCount(), 2);
    // Only the edited payment of 95 is left.
    EXPECT_EQ(total(), "Total : " + formatMoney(95));
}

// The categories window, opened or used, leaves the totals per society on the page and in its report.
TEST_F(NeighbouringRightsStory, TheCategoriesWindowKeepsTheTotalsPerSociety) {
    typeNewPayment(QDate(2024, 2, 15), "120,50", "Sacem", "Chanteur", "Concert d'été");
    chooseTab("TabsDV", "Cumuls");
    const Grid& totals = *find<Grid>("grilleDVCumuls");
    // Rows are scanned from 0 because this grid has no header; an empty string means the society
    // was not found.
    const auto sacemTotal = [&totals] {
        for (int row = 0; row < totals.rowCount(); ++row)
            if (totals.cell(0, row) == "Sacem") return totals.cell(1, row);
        return QString();
    };
    ASSERT_EQ(sacemTotal(), formatMoney(120.5));
    chooseTab("TabsDV", "Revenus");

    bool seen = false;
    onNextModal([&](QWidget* window) {
        // The totals must survive both the window's opening and the refresh that adding a category
        // causes.
        EXPECT_EQ(sacemTotal(), formatMoney(120.5)) << "once the window is open";
        click("bttnDVCategoriesGestionNouveau");
        typeInto("editDVAjoutRapideCategorie", "Doublage");
        click("AdvMetroButton16");
        EXPECT_EQ(
            readValue(path, "SELECT COUNT(*) FROM droitsvoisinstypes WHERE dvt_type = 'Doublage'").toInt(),
            1);
        EXPECT_EQ(sacemTotal(), formatMoney(120.5)) << "once a category is added";
        seen = true;
        window->close();
    });
    click("bttnDVCategories");
    // This makes sure the modal callback actually ran, so its checks were not skipped.
    ASSERT_TRUE(seen);
    chooseTab("TabsDV", "Cumuls");
    EXPECT_EQ(sacemTotal(), formatMoney(120.5));

    click("bttnImpressions");
    triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exporter");
    ASSERT_EQ(scripted.previews().size(), 1);
    // The report built after the window is closed still carries the society's total.
    EXPECT_EQ(scripted.previews().first().variables.value("Sacem"), formatMoney(120.5));
}

TEST_F(NeighbouringRightsStory, AnExpenseCategoryIsAddedRenamedAndAUsedOneDeletedWithItsExpenses) {
    showPage("tbFrais");
    // Picks the lowest-id category above 1 that has expenses, with its name and count. If no row
    // is returned, value(0) gives an empty list.
    const QVariantList used =
        readRows(path, "SELECT ft_id, ft_type, COUNT(*) FROM frais JOIN fraistypes ON ft_id = "
                       "f_categorie WHERE ft_id > 1 GROUP BY ft_id ORDER BY ft_id LIMIT 1")
            .value(0);
    ASSERT_EQ(used.size(), 3) << "the demonstration file has expenses of a category other than mileage";
    const QString usedName = used[1].toString();

    // Category names are in column 1, compared as plain text; -1 when absent.
    const auto rowNamed = [](const QString& name) {
        const Grid& grid = *find<Grid>("grilleCategoriesFrais");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (cellPlainText(grid.cell(1, row)) == name) return row;
        return -1;
    };
    onNextModal([&](QWidget* window) {
        click("bttnFraisCategoriesGestionNouveau");
        typeInto("editFraisCategoriesGestionCategorie", "Péage");
        // The same button saves both a new category and an edited one.
        click("AdvMetroButton8");
        EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM fraistypes WHERE ft_type = 'Péage'").toInt(), 1);
        ASSERT_GT(rowNamed("Péage"), 0);

        clickCell("grilleCategoriesFrais", 1, rowNamed("Péage"));
        click("AdvMetroButton12");
        EXPECT_EQ(find<QLineEdit>("editFraisCategoriesGestionCategorie")->text(), "Péage");
        typeInto("editFraisCategoriesGestionCategorie", "Péages d'autoroute");
        click("AdvMetroButton8");
        EXPECT_EQ(
            readValue(path, "SELECT COUNT(*) FROM fraistypes WHERE ft_type = 'Péages d''autoroute'").toInt(),
            1);
        EXPECT_GT(rowNamed("Péages d'autoroute"), 0);

        clickCell("grilleCategoriesFrais", 1, rowNamed(usedName));
        // The warning about expenses in this category is answered with its first choice, which
        // lets the deletion go on.
        scripted.expectChoice(0, "Des notes de frais sont attribuées à cette catégorie.");
        click("bttnFraisCategoriesGestionSupprimer");
        window->close();
    });
    click("bttnFraisCategories");

    // The category, its expenses and their links to contracts are all gone.
    EXPECT_EQ(
        readValue(path, QString("SELECT COUNT(*) FROM fraistypes WHERE ft_id = %1").arg(used[0].toInt()))
            .toInt(),
        0);
    EXPECT_EQ(
        readValue(path, QString("SELECT COUNT(*) FROM frais WHERE f_categorie = %1").arg(used[0].toInt()))
            .toInt(),
        0);
    EXPECT_EQ(
        readValue(path, "SELECT COUNT(*) FROM contrats_frais WHERE frais_id NOT IN (SELECT f_id FROM frais)")
            .toInt(),
        0);
    // The window's row click left the tool bar's add button free: "Nouveau" opens the panel at once.
    click("bttnAddEverything");
    EXPECT_TRUE(find<CaptionPanel>("pnlFrais")->isVisible());
}

} // namespace
