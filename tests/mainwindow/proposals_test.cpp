/*
 * Tests the proposal pages: first the pure total and status helpers, then, on a fresh work file
 * with customer 50, the stored totals, the list grid, deletion, status changes and the remembered
 * sort. The fixture's helpers insert proposals straight into propositionslibelles and their lines
 * into propositions. They then drive the main window through Form1: showProposalsSheet fills the
 * grid, select picks a row by its title and runs the row-click handler, and rowOf finds a title in
 * the grid. Grid rows start at 1 and column 3 holds each title as HTML, so titles are parsed to
 * plain text before any comparison.
 */
#include "dialogs/proposal_editor.h"
#include "mainwindow/main_window.h"
#include "pages/proposal_grids.h"
#include "pages/proposal_totals.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/tagged_tool_button.h"
#include "store/proposal_records.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QTabWidget>

// A new work file: services 1 "Spectacle de Magie" 1500 and 2 "Spectacle de Ballons" 700, discounts
// 3 (10 %) and 6 (50 €); today is 12/12/2026.
namespace {

// Each row traces a total from lines of 2200 and charges of 100: added charges with 10 % give
// (2200 + 100) × 0.9 = 2070, and included charges give 2200 × 0.9 = 1980. A 50 € discount gives
// 2200 + 100 − 50 = 2250. Discount 1 ignores its amount of 10 and gives 2300, and no lines give 0
// even with charges of 100.
TEST(ProposalTotal, LinesChargesAndDiscount) {
    const struct {
        ProposalFigures figures;
        double total;
    } cases[] = {
        {{2200, 2, 100, 0, 3, 10, 0}, 2070}, // charges added, 10 %
        {{2200, 2, 100, 1, 3, 10, 0}, 1980}, // charges included
        {{2200, 2, 100, 0, 6, 50, 1}, 2250}, // 50 €
        {{2200, 2, 100, 0, 1, 10, 0}, 2300}, // "Aucune remise"
        {{0, 0, 100, 0, 3, 10, 0}, 0},       // no line, charges or not
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(proposalTotal(c.figures), c.total)
            << c.figures.linesSum << " " << c.figures.chargesFlag;
    // A per-person line multiplies its amount by the persons, 50 × 4 = 200; otherwise the amount
    // counts once, whatever the persons.
    EXPECT_EQ(proposalLineAmount(50, 4, true), 200);
    EXPECT_EQ(proposalLineAmount(50, 4, false), 50);
}

TEST(ProposalEditorTotals, ChargesAndDiscounts) {
    // French-formatted line amounts are summed with empty text counting as nothing, and the
    // charges of 50 are added only when ticked: 100 + 200 + 50 = 350, or 300 unticked; with no
    // lines the ticked charges alone give 50.
    EXPECT_EQ(totalProposition({"100,00", "200,00", ""}, true, 50), 350);
    EXPECT_EQ(totalProposition({"100,00", "200,00", ""}, false, 50), 300);
    EXPECT_EQ(totalProposition({}, true, 50), 50);
    // The discount applies only when ticked: 10 % of 350 gives 315, and 50 € off 30 gives −20 with
    // no floor at zero. A zero total stays 0, and empty discount text gives no result at all
    // rather than the unchanged total.
    const struct {
        double total;
        bool ticked;
        const char* discount;
        std::optional<double> result;
    } cases[] = {
        {350, true, "10,00 %", 315},  {30, true, "50,00 €", -20},    {0, true, "50,00 €", 0},
        {350, false, "10,00 %", 350}, {350, true, "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(totalRemise(c.total, c.ticked, QString::fromUtf8(c.discount)), c.result) << c.discount;
}

// The list's item order differs from the stored codes, so both directions are checked against one
// table: item 1 stores 2, item 2 stores 1, item 3 stores −1 and item 4 stores 3.
TEST(ProposalStatus, ListItemsAgainstStoredCodes) {
    const int stored[] = {0, 2, 1, -1, 3};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(proposalStatusOfItem(item), stored[item]);
        EXPECT_EQ(proposalItemOfStatus(stored[item]), item);
    }
    EXPECT_EQ(proposalStatusPicture(-1), "REFUSEE");
    EXPECT_EQ(proposalStatusPicture(2), "ENVOYEE");
}

class ProposalsTest : public AppFixture {
protected:
    // Customer 50's name holds angle brackets, so the list test can check that its HTML cell shows
    // them as text.
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
        exec("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune, e_qualite_id) VALUES "
             "(50, 'Salle <Lune>', 'Lyon', 1);");
    }


    // A proposal of customer 50 with lines of the given services (pt_id, persons).
    static void addProposal(int id, const QString& title, int status, double charges, int chargesFlag,
                            int discount, std::initializer_list<std::pair<int, int>> lines) {
        // Titles have their single quotes doubled for the SQL literal; the fixed date 2026-11-20
        // is what the list later shows as 20/11/2026.
        exec(QStringLiteral(
                 "INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, "
                 "pl_statut, pl_charges_montant, pl_charges_flag, pl_heure, pl_duree, pl_heure_flag, "
                 "pl_duree_flag, pl_qualite, pl_commune) VALUES (%1, '%2', 50, '2026-11-20', %3, %4, "
                 "%5, '21:30:00', '02:00:00', 1, 0, 1, 'Lyon');")
                 .arg(id)
                 .arg(QString(title).replace("'", "''"))
                 .arg(status)
                 .arg(charges)
                 .arg(chargesFlag));
        // Each pair becomes one line carrying the proposal's discount, so a proposal's discount
        // lives on its lines, not on its title row.
        for (const auto& [service, persons] : lines)
            addLine(id, discount, service, persons);
    }

    // One more line of the proposal, for customer 50.
    static void addLine(int proposal, int discount, int service, int persons = 0) {
        exec(QStringLiteral("INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                            "p_prestationtype_id, p_delai_id, p_date, p_nbre_personnes) VALUES (%1, 50, %2, "
                            "%3, 2, '2026-12-24', %4);")
                 .arg(proposal)
                 .arg(discount)
                 .arg(service)
                 .arg(persons));
    }

    // Row 0 is the header and is skipped; −1 means no row's parsed title matches, which tests use
    // to check that a row is gone.
    static int rowOf(const QString& title) {
        const Grid& grid = *Form1->grilleProposExistantesNew;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(3, row)).plainText == title) return row;
        return -1;
    }

    static void showProposalsSheet() {
        Form1->pageManagerTabs->setCurrentWidget(Form1->tabPropositions);
        Form1->tabPropositionsShow();
    }

    // The row-click handler is called after moving the current row, so the window acts on that row
    // as after a real click.
    static void select(const QString& title) {
        Grid& grid = *Form1->grilleProposExistantesNew;
        grid.setCurrentRow(rowOf(title));
        Form1->grilleProposExistantesNewClick();
    }

    qlonglong count(const QString& sql) const { return readValue(path, sql).toLongLong(); }

    QString path;
};

// Services 1 and 2 make lines of 1500 + 700 = 2200 in the first three proposals, so these stored
// totals must match the pure cases above. Service 9 becomes 50 per person, so proposal 4's line
// with four persons counts 200.
TEST_F(ProposalsTest, StoredTotalsFollowTheirJoinedRows) {
    addProposal(1, "Noël", 0, 100, 0, 3, {{1, 0}, {2, 0}});
    addProposal(2, "Fête", 0, 100, 1, 3, {{1, 0}, {2, 0}});
    addProposal(3, "Bal", 0, 100, 0, 6, {{1, 0}, {2, 0}});
    exec("UPDATE prestationstypes SET pt_montant = 50, pt_par_personne = 1 WHERE pt_id = 9;");
    addProposal(4, "Par personne", 0, 0, 1, 1, {{9, 4}, {10, 4}});
    addProposal(5, "Vide", 0, 100, 0, 1, {});
    const struct {
        int id;
        double total;
    } cases[] = {{1, 2070}, {2, 1980}, {3, 2250}, {4, 400}, {5, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(montantTotalProposition(c.id), c.total) << c.id;

    // Totals come from rows joined with the customer, so once customer 50 is deleted proposal 1
    // has nothing to sum and totals 0.
    exec("DELETE FROM employeurs WHERE e_id = 50;");
    EXPECT_EQ(montantTotalProposition(1), 0) << "a proposal whose customer was deleted";
}

TEST_F(ProposalsTest, TheListShowsEscapedTitlesStatusPicturesTotalsAndTheRememberedSort) {
    addProposal(1, "Alpha", -1, 100, 0, 3, {{1, 0}, {2, 0}});
    addProposal(2, "Bal <\"x\"> & co", 2, 0, 1, 1, {{2, 0}});
    addProposal(3, "Zèbre", 0, 0, 1, 1, {{1, 0}});
    // Sorting by column 3, descending, is stored before the sheet opens, so the titles must appear
    // as Zèbre, Bal, Alpha.
    Form1->fichierPreferences->writeInteger("PROPOSITIONS", "Liste_Col", 3);
    Form1->fichierPreferences->writeString("PROPOSITIONS", "Liste_Sens", "DESC");
    showProposalsSheet();

    const Grid& grid = *Form1->grilleProposExistantesNew;
    // One header row plus the three proposals.
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(parseCellHtml(grid.cell(3, 1)).plainText, "Zèbre");
    EXPECT_EQ(parseCellHtml(grid.cell(3, 2)).plainText, "Bal <\"x\"> & co");
    EXPECT_EQ(parseCellHtml(grid.cell(3, 3)).plainText, "Alpha");
    // Alpha's status −1 shows as the REFUSEE picture, and its total of 2070 matches the case of
    // added charges with 10 % off.
    EXPECT_EQ(parseCellHtml(grid.cell(0, 3)).pictureName, "REFUSEE");
    EXPECT_EQ(parseCellHtml(grid.cell(4, 3)).plainText, "Salle <Lune>");
    EXPECT_EQ(grid.cell(1, 3), "20/11/2026");
    EXPECT_EQ(grid.cell(6, 3), formatMoney(2070));
    EXPECT_EQ(grid.cell(7, 3), "1");
    // Opening the sheet selects no row, so the add button offers a new proposal.
    EXPECT_TRUE(grid.selectedRows().isEmpty());
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Nouvelle");
}

TEST_F(ProposalsTest, TheListTotalsTakeEachProposalsLastDiscountWhenLinesOfProposalsInterleave) {
    addProposal(1, "Un", 0, 100, 0, 3, {{1, 0}});
    addProposal(2, "Deux", 0, 100, 1, 6, {{2, 0}});
    // Later lines of both, written alternately, each with the other discount.
    addLine(1, 6, 2);
    addLine(2, 3, 1);
    showProposalsSheet();

    // Proposal 1 ends with discount 6 (50 €) and added charges: 2200 + 100 − 50 = 2250. Proposal 2
    // ends with discount 3 (10 %) and included charges: 2200 × 0.9 = 1980. The stored total and
    // list column 6 must agree.
    const struct {
        int id;
        const char* title;
        double total;
    } cases[] = {{1, "Un", 2200 + 100 - 50}, {2, "Deux", 2200 * 0.9}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(montantTotalProposition(c.id), c.total) << c.title;
        EXPECT_EQ(Form1->grilleProposExistantesNew->cell(6, rowOf(c.title)), formatMoney(c.total)) << c.title;
    }
}

TEST_F(ProposalsTest, AnEventNamingTheProposalItselfBlocksItsDeletion) {
    addProposal(1, "Un", 0, 0, 1, 1, {{1, 0}});
    addProposal(2, "Deux", 0, 0, 1, 1, {{2, 0}});
    // This event points at proposal 12, not 1, so proposal 1 is deleted together with its lines
    // and leaves the list.
    exec("INSERT INTO evenements (e_nom, e_proposition_id) VALUES ('Gala', 12);");
    showProposalsSheet();
    select("Un");
    EXPECT_TRUE(supprimePropositionSelectionnee());
    EXPECT_EQ(count("SELECT COUNT(*) FROM propositions WHERE p_libelle_id = 1"), 0);
    EXPECT_EQ(rowOf("Un"), -1);

    // Proposal 2 now has an event, so the delete button only shows an information message, and
    // both its line and its row stay.
    exec("INSERT INTO evenements (e_nom, e_proposition_id) VALUES ('Gala 2', 2);");
    select("Deux");
    scripted.expectInformation("liée à un événement");
    Form1->bttnPropositionsDelClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM propositions WHERE p_libelle_id = 2"), 1);
    EXPECT_NE(rowOf("Deux"), -1);
}

TEST_F(ProposalsTest, ARefusedDeletionKeepsBothTablesAndTheRow) {
    addProposal(1, "Un", 0, 0, 1, 1, {{1, 0}, {2, 0}});
    // The trigger aborts every deletion of a title row with the message 'non', which the error
    // dialog must quote.
    exec(
        "CREATE TRIGGER refuse BEFORE DELETE ON propositionslibelles BEGIN SELECT RAISE(ABORT, 'non'); END;");
    showProposalsSheet();
    select("Un");
    scripted.expectError("n'a pas pu être supprimée : non");
    EXPECT_FALSE(supprimePropositionSelectionnee());
    // Both lines still exist, so lines are not removed on their own when their title row cannot
    // be.
    EXPECT_EQ(count("SELECT COUNT(*) FROM propositions WHERE p_libelle_id = 1"), 2) << "rolled back";
    EXPECT_NE(rowOf("Un"), -1);
}

TEST_F(ProposalsTest, StatusItemsStoreTheirCodesAndAnInvoicedProposalStaysAsItIs) {
    addProposal(1, "Un", 0, 0, 1, 1, {{1, 0}});
    showProposalsSheet();
    // Item index to stored code, as in the helper test; each item is tried after reselecting the
    // row.
    const int stored[] = {0, 2, 1, -1, 3};
    for (int item : {1, 2, 3, 4}) {
        select("Un");
        Form1->cbProposStatuts->setCurrentIndex(item);
        Form1->cbProposStatutsChange();
        EXPECT_EQ(count("SELECT pl_statut FROM propositionslibelles WHERE pl_id = 1"), stored[item]) << item;
        // Column 5 shows the raw stored code.
        EXPECT_EQ(Form1->grilleProposExistantesNew->cell(5, rowOf("Un")), QString::number(stored[item]));
    }
    // The last code stored, 3, shows as FACTUREE.
    EXPECT_EQ(parseCellHtml(Form1->grilleProposExistantesNew->cell(0, rowOf("Un"))).pictureName, "FACTUREE");

    select("Un");
    // Once invoiced, the combo shows item 4. Moving back to item 0 only informs the user and keeps
    // status 3, and the edit button reports an error without showing the editor window.
    EXPECT_EQ(Form1->cbProposStatuts->currentIndex(), 4);
    Form1->cbProposStatuts->setCurrentIndex(0);
    scripted.expectInformation("Selon la loi");
    Form1->cbProposStatutsChange();
    EXPECT_EQ(count("SELECT pl_statut FROM propositionslibelles WHERE pl_id = 1"), 3);
    scripted.expectError("Selon la loi");
    Form1->bttnProposEditClick();
    EXPECT_FALSE(Form14->isVisible());
}

TEST_F(ProposalsTest, AHeaderClickRemembersTheSortItAsksFor) {
    addProposal(1, "Un", 0, 0, 1, 1, {{1, 0}});
    showProposalsSheet();
    // The column is first sorted ascending, so the header click asks for descending on column 3,
    // and that is what the preferences keep.
    Form1->grilleProposExistantesNew->sortByColumn(3, Qt::AscendingOrder);
    Form1->grilleProposExistantesNewFixedCellClick(3);
    EXPECT_EQ(Form1->fichierPreferences->readInteger("PROPOSITIONS", "Liste_Col", 0), 3);
    EXPECT_EQ(Form1->fichierPreferences->readString("PROPOSITIONS", "Liste_Sens", ""), "DESC");
}

} // namespace
