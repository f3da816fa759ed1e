#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <algorithm>

// A quote of the demonstration file printed from the Manager page, then invoiced; today is 12/12/2026.
namespace {

class ProposalDocumentsStory : public UserStory {
protected:
    // A proposal of three lines (1500, 700 and 200 of travel), charges 100 added, 10 % off: 2250.
    static void addProposal(const QString& path) {
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(
            file.exec(
                "INSERT INTO employeurs (e_id, e_raison_sociale, e_commune, e_qualite_id) VALUES "
                "(950, 'Salle d''Or', 'Lyon', 1);"
                "INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, pl_statut, "
                "pl_charges_montant, pl_charges_flag, pl_heure, pl_duree, pl_heure_flag, pl_duree_flag, "
                "pl_qualite, pl_commune) VALUES (90, 'Gala d''hiver', 950, '2026-11-20', 0, 100, 0, "
                "'21:30:00', '02:00:00', 1, 0, 1, 'Lyon');"
                "INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, p_prestationtype_id, "
                "p_delai_id, p_date, p_nbre_personnes) VALUES (90, 950, 3, 1, 2, '2026-12-24', 1), "
                "(90, 950, 3, 2, 2, '2026-12-24', 1), (90, 950, 3, 10, 2, '2026-12-24', 1);"),
            SQLITE_OK);
    }

    static int listedRow(const QString& title) {
        const Grid& grid = *find<Grid>("grilleProposExistantesNew");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(3, row)).plainText == title) return row;
        return -1;
    }

    void printItem(const QString& caption) {
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), caption);
    }
};

// Runs once the proposals sheet builds its print menu (the Manager page's sheet handlers).
TEST_F(ProposalDocumentsStory, AProposalIsPrintedAsAQuoteThenInvoicedWithItsNumber) {
    const QString path = makeDemonstrationFile();
    addProposal(path);
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    const int row = listedRow("Gala d'hiver");
    ASSERT_GT(row, 0);
    clickCell("grilleProposExistantesNew", 3, row);

    printItem("Proposition");
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport quote = scripted.previews().last();
    EXPECT_EQ(quote.templateName, "proposition.fr3");
    ASSERT_NE(quote.band("Master"), nullptr);
    EXPECT_EQ(quote.band("Master")->rowCount(), 3);
    EXPECT_EQ(quote.variables.value("propositionLibelle"), "Gala d'hiver");
    EXPECT_EQ(quote.variables.value("raisonSocialeEmployeur"), "Salle d'Or");
    EXPECT_EQ(quote.variables.value("propositionFraisDéplacements"), "200");
    EXPECT_EQ(quote.variables.value("propositionAccompte"), "645");

    clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
    printItem("Facture");
    ASSERT_EQ(scripted.previews().size(), 2);
    const PreparedReport invoice = scripted.previews().last();
    EXPECT_EQ(invoice.templateName, "facture.fr3");
    EXPECT_EQ(invoice.band("Master")->rowCount(), 5);
    const QString number =
        readValue(path, "SELECT f_number FROM factures WHERE f_proposition_id = 90").toString();
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(invoice.variables.value("numéro"), number);
    // The mentions a micro-entrepreneur's invoice carries: the own SIRET, the due date.
    EXPECT_EQ(invoice.variables.value("siretEmetteur"),
              readValue(path, "SELECT u_ae_siret FROM utilisateur WHERE u_id = 1").toString());
    EXPECT_EQ(invoice.variables.value("dateEchéance"), "11/01/2027");
    EXPECT_EQ(readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = 90").toInt(), 3);
    const Grid& list = *find<Grid>("grilleProposExistantesNew");
    EXPECT_TRUE(list.cell(0, listedRow("Gala d'hiver")).contains("FACTUREE"));
}

// With two proposals selected, the invoice, its number and the invoiced mark all go to the proposal the
// user clicked last: the one the invoice shows.
TEST_F(ProposalDocumentsStory, WithTwoProposalsSelectedTheInvoiceNumberGoesToTheOnePrinted) {
    const QString path = makeDemonstrationFile();
    addProposal(path);
    {
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(file.exec("INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, "
                            "pl_statut, pl_charges_montant, pl_charges_flag, pl_qualite, pl_commune) VALUES "
                            "(91, 'Bal de printemps', 950, '2026-11-21', 0, 0, 0, 1, 'Lyon');"
                            "INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                            "p_prestationtype_id, p_delai_id, p_date, p_nbre_personnes) VALUES "
                            "(91, 950, 1, 1, 2, '2027-03-20', 1);"),
                  SQLITE_OK);
    }
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    const int gala = listedRow("Gala d'hiver"), bal = listedRow("Bal de printemps");
    ASSERT_GT(gala, 0);
    ASSERT_GT(bal, 0);
    const auto [first, last] = std::minmax(gala, bal);
    // The invoice prints its lines between a header row and an empty row.
    const int printedRows = last == gala ? 5 : 3;
    const QString printedId = last == gala ? "90" : "91", otherId = last == gala ? "91" : "90";
    clickCell("grilleProposExistantesNew", 3, first);
    clickCell("grilleProposExistantesNew", 3, last, Qt::ControlModifier);
    ASSERT_EQ(find<Grid>("grilleProposExistantesNew")->selectedRows().size(), 2);

    printItem("Facture");
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport invoice = scripted.previews().last();
    ASSERT_NE(invoice.band("Master"), nullptr);
    EXPECT_EQ(invoice.band("Master")->rowCount(), printedRows);
    EXPECT_EQ(
        invoice.variables.value("numéro"),
        readValue(path, "SELECT f_number FROM factures WHERE f_proposition_id = " + printedId).toString());
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM factures WHERE f_proposition_id = " + otherId).toInt(),
              0);
    EXPECT_EQ(
        readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = " + printedId).toInt(), 3);
    EXPECT_EQ(readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = " + otherId).toInt(),
              0);
}

} // namespace
