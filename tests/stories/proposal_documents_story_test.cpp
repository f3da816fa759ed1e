/*
 * Plays the Manager page's proposals sheet the way a user does. Proposals and employers go into a
 * demonstration work file by SQL before the program starts, and each story then reads back the
 * previews recorded by the scripted printer and the rows left in the file. The fixture's helpers
 * seed the file, find list rows by title, proposal id or customer id, and open the print menu on
 * the selected row. Issuing an invoice waits on a scripted question: answer 0 issues the invoice
 * and answer 1 records nothing.
 */
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
#include "support/printed_lines.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>

// A quote of the demonstration file printed from the Manager page, then invoiced; today is 12/12/2026.
namespace {

// Every story seeds its file before startProgram, and only then looks up rows, because the list is
// filled from the file the program opened.
class ProposalDocumentsStory : public UserStory {
protected:
    // A proposal of three lines (1500, 700 and 200 of travel), charges 100 added, 10 % off: 2250.
    static void addProposal(const QString& path) {
        // Gtest fatal assertions return only from the function they are in, so a failed open or
        // insert ends this helper and not the story calling it.
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        // One exec runs all the statements. Proposal 90 gets three lines, all on employer 950, and
        // the quote's Master band later counts exactly these three rows.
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

    // The order of the list is not fixed, so rows are found by title. Row 0 is skipped, and a
    // column 3 cell holds HTML that is compared by its plain text. Only the first match is
    // returned, or -1 when nothing matches, which is what the ASSERT_GT(row, 0) checks rely on.
    static int listedRow(const QString& title) {
        const Grid& grid = *find<Grid>("grilleProposExistantesNew");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(3, row)).plainText == title) return row;
        return -1;
    }

    // A second employer of the same trade name in another town, quoted under the same title: a file
    // written by an earlier version may hold both.
    static void addNamesake(const QString& path) {
        // Unlike employer 950, employer 951 has an address, a postcode and a SIRET. Its invoice
        // must show them, and it must also show the SiretClient line.
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(
            file.exec("INSERT INTO employeurs (e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune, "
                      "e_no_siret, e_qualite_id) VALUES (951, 'Salle d''Or', '9 quai Ceineray', "
                      "'44000', 'Nantes', '95195195100011', 1);"
                      "INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, "
                      "pl_statut, pl_charges_montant, pl_charges_flag, pl_heure, pl_duree, pl_heure_flag, "
                      "pl_duree_flag, pl_qualite, pl_commune) VALUES (91, 'Gala d''hiver', 951, "
                      "'2026-11-25', 0, 0, 1, '20:00:00', '04:00:00', 1, 1, 1, 'Nantes');"
                      "INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                      "p_prestationtype_id, p_delai_id, p_date, p_nbre_personnes) VALUES "
                      "(91, 951, 1, 2, 2, '2027-01-15', 1);"),
            SQLITE_OK);
    }

    // The proposals list of the demonstration file with the namesake's proposal beside the other one.
    QString showProposalsWithNamesake() {
        // Seeds the file with both proposals before starting, then opens the Propositions tab. The
        // path is returned so the caller can read the file back.
        const QString path = makeDemonstrationFile();
        addProposal(path);
        addNamesake(path);
        startProgram();
        showPage("tbPropositions");
        chooseTab("pageManagerTabs", "Propositions");
        return path;
    }

    // The list row of a proposal, told by the id it carries (column 7) or its customer's (column 2).
    static int rowWhere(int column, const QString& id) {
        // Raw cell text is compared, without parsing HTML, because columns 7 and 2 hold bare ids.
        // When several rows match, the first one is returned.
        const Grid& grid = *find<Grid>("grilleProposExistantesNew");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(column, row) == id) return row;
        return -1;
    }

    void printItem(const QString& caption) {
        // A print only acts on a selected row, so the caller must click a row first. The button
        // pops up the StickyMenu, and the item is then triggered by its caption.
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), caption);
    }
};

// Runs once the proposals sheet builds its print menu (the Manager page's sheet handlers).
TEST_F(ProposalDocumentsStory, AProposalIsPrintedAsAQuoteThenInvoicedWithItsNumber) {
    // Only proposal 90 is added. The Master band rows and the amounts checked below come from its
    // three lines.
    const QString path = makeDemonstrationFile();
    addProposal(path);
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    const int row = listedRow("Gala d'hiver");
    ASSERT_GT(row, 0);
    clickCell("grilleProposExistantesNew", 3, row);

    // A copy of the preview is taken, so the later prints, which append to previews(), do not
    // change what is checked here.
    printItem("Proposition");
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport quote = scripted.previews().last();
    EXPECT_EQ(quote.templateName, "proposition.fr3");
    ASSERT_NE(quote.band("Master"), nullptr);
    EXPECT_EQ(quote.band("Master")->rowCount(), 3);
    EXPECT_EQ(quote.variables.value("propositionLibelle"), "Gala d'hiver");
    EXPECT_EQ(quote.variables.value("raisonSocialeEmployeur"), "Salle d'Or");
    EXPECT_EQ(quote.variables.value("propositionFraisDéplacements"), "200,00\u00A0€");
    // A value formatted as money carries a no-break space before the euro sign.
    EXPECT_EQ(quote.variables.value("propositionAccompte"), "645,00\u00A0€");
    EXPECT_TRUE(printedLines(quote).contains("Montpellier, le 20/11/2026"));
    EXPECT_EQ(quote.title, "Proposition");
    EXPECT_EQ(quote.subject, "Gala d'hiver");

    // Before each print the row is looked up again by title and clicked, so every print starts
    // from a fresh selection of this proposal.
    clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
    printItem("Contrat d'engagement");
    ASSERT_EQ(scripted.previews().size(), 2);
    EXPECT_EQ(scripted.previews().last().templateName, "contratSimple.fr3");
    EXPECT_EQ(scripted.previews().last().title, "Contrat d'engagement");
    EXPECT_EQ(scripted.previews().last().subject, "Gala d'hiver");

    // The invoice's number is given for good: the user is asked first, and "Annuler" records nothing.
    const QString question = "Émettre la facture VM-F1 ? La proposition passera à l'état « Facturée » et ce "
                             "numéro lui restera attaché.";
    clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
    // Answer 1 is "Annuler". The preview count, the factures table, the status and the list mark
    // must all stay as they were before.
    scripted.expectChoice(1, question);
    printItem("Facture");
    EXPECT_EQ(scripted.previews().size(), 2);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM factures").toInt(), 0);
    EXPECT_EQ(readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = 90").toInt(), 0);
    EXPECT_FALSE(
        find<Grid>("grilleProposExistantesNew")->cell(0, listedRow("Gala d'hiver")).contains("FACTUREE"));

    clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
    // Answer 0 issues the invoice. The number given is recorded and previewed in the same step.
    scripted.expectChoice(0, question);
    printItem("Facture");
    ASSERT_EQ(scripted.previews().size(), 3);
    // The demonstration profile names no SIRET: the question says it is needed.
    EXPECT_TRUE(
        scripted.calls(InteractionKind::Choice)
            .last()
            .text.contains(
                "Votre numéro SIRET n'est pas indiqué dans le profil ; il est obligatoire sur une facture."));
    const PreparedReport invoice = scripted.previews().last();
    EXPECT_EQ(invoice.templateName, "facture.fr3");
    // Five rows is the three proposal lines plus the header row and the empty row that the invoice
    // adds around them.
    EXPECT_EQ(invoice.band("Master")->rowCount(), 5);
    EXPECT_EQ(readValue(path, "SELECT f_number FROM factures WHERE f_proposition_id = 90").toString(),
              "VM-F1");
    EXPECT_EQ(invoice.variables.value("numéro"), "VM-F1");
    EXPECT_EQ(invoice.title, "Facture");
    EXPECT_EQ(invoice.subject, "Facture VM-F1");
    // Amounts as money; a customer with neither SIRET nor licence prints neither line.
    EXPECT_EQ(invoice.variables.value("montantRemisé"), "2\u202F250,00\u00A0€");
    EXPECT_EQ(invoice.variables.value("remise"), "10,00 %");
    EXPECT_FALSE(invoice.isShown("SiretClient"));
    EXPECT_FALSE(invoice.isShown("LicenceClient"));
    // The mentions a micro-entrepreneur's invoice carries: the own SIRET, the due date.
    EXPECT_EQ(invoice.variables.value("siretEmetteur"),
              readValue(path, "SELECT u_ae_siret FROM utilisateur WHERE u_id = 1").toString());
    // This due date is thirty days after 12/12/2026, the day the stories run on.
    EXPECT_EQ(invoice.variables.value("dateEchéance"), "11/01/2027");
    // Status 3 is the invoiced state. The list shows it as FACTUREE in column 0.
    EXPECT_EQ(readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = 90").toInt(), 3);
    const Grid& list = *find<Grid>("grilleProposExistantesNew");
    EXPECT_TRUE(list.cell(0, listedRow("Gala d'hiver")).contains("FACTUREE"));

    // Invoiced, it previews again with its number and no question.
    clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
    printItem("Facture");
    ASSERT_EQ(scripted.previews().size(), 4);
    EXPECT_EQ(scripted.previews().last().variables.value("numéro"), "VM-F1");
    // The Choice count is still the two earlier answers: an invoiced proposal previews without
    // asking again and adds no second row to factures.
    EXPECT_EQ(scripted.calls(InteractionKind::Choice).size(), 2);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM factures").toInt(), 1);
}

// A profile without a town, as a new work file holds it, dates the documents without a stray comma or "à".
TEST_F(ProposalDocumentsStory, WithoutATownInTheProfileTheDocumentsAreDatedWithoutIt) {
    const QString path = makeDemonstrationFile();
    addProposal(path);
    {
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(file.exec("UPDATE utilisateur SET u_commune = '' WHERE u_id = 1;"), SQLITE_OK);
    }
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    const struct {
        const char* item;
        const char* line;
    } documents[] = {
        {"Proposition", "Le 20/11/2026"},
        {"Contrat d'engagement", "Fait en deux exemplaires, le 20/11/2026."},
        {"Facture", "Le 12/12/2026"},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.item);
        clickCell("grilleProposExistantesNew", 3, listedRow("Gala d'hiver"));
        // Only the invoice asks the question. Answer 0 is scripted so that the invoice goes on to
        // a preview.
        if (QString(document.item) == "Facture") scripted.expectChoice(0, "Émettre la facture");
        // The count is taken before each print, so every document must add exactly one preview.
        const qsizetype before = scripted.previews().size();
        printItem(document.item);
        ASSERT_EQ(scripted.previews().size(), before + 1);
        const PreparedReport printed = scripted.previews().last();
        EXPECT_FALSE(printed.isShown("Commune"));
        const QStringList lines = printedLines(printed);
        // The quote and the contract are dated with the proposal's date, 20/11/2026, and the
        // invoice with the day it is issued, 12/12/2026. None of these lines may keep a comma or
        // "à" left over from the empty town.
        EXPECT_TRUE(lines.contains(document.line)) << lines.join(" | ").toStdString();
    }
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
    // Both titles belong to employer 950, so only the clicked row can tell which proposal gets the
    // invoice.
    const int gala = listedRow("Gala d'hiver"), bal = listedRow("Bal de printemps");
    ASSERT_GT(gala, 0);
    ASSERT_GT(bal, 0);
    // The list order is unknown. The higher row is always clicked last, with Ctrl, so it is the
    // one the invoice must print.
    const auto [first, last] = std::minmax(gala, bal);
    // The invoice prints its lines between a header row and an empty row.
    const int printedRows = last == gala ? 5 : 3;
    const QString printedId = last == gala ? "90" : "91", otherId = last == gala ? "91" : "90";
    clickCell("grilleProposExistantesNew", 3, first);
    // Ctrl adds the row to the selection instead of replacing it, so two rows end up selected.
    clickCell("grilleProposExistantesNew", 3, last, Qt::ControlModifier);
    ASSERT_EQ(find<Grid>("grilleProposExistantesNew")->selectedRows().size(), 2);

    scripted.expectChoice(0, "Émettre la facture");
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

// Two proposals of one title for two employers of one trade name: the one the user opens is the one
// the editor shows and saves, and its invoice names its own customer.
TEST_F(ProposalDocumentsStory, OfTwoProposalsSharingTitleAndCustomerNameTheOneOpenedIsEditedAndInvoiced) {
    const QString path = showProposalsWithNamesake();
    // Column 7 holds the proposal id, so row 91 is told apart from row 90 even though both share
    // the title and the trade name.
    ASSERT_GT(rowWhere(7, "91"), 0);
    clickCell("grilleProposExistantesNew", 3, rowWhere(7, "91"));

    onNextModal([&](QWidget*) {
        EXPECT_EQ(find<QLineEdit>("editProposCommune")->text(), "Nantes");
        EXPECT_EQ(find<Grid>("grillePropos")->rowCount(), 3);
        // The employer combo's item data is the employer id. 951 shows that the namesake opened,
        // not the Lyon customer.
        EXPECT_EQ(find<QComboBox>("cbProposEmployeurs")->currentData().toInt(), 951);
        EXPECT_EQ(find<QLineEdit>("meProposTotal")->text(), "700,00");
        // The field is cleared first, so after typing it holds only "Rezé".
        find<QLineEdit>("editProposCommune")->clear();
        typeInto("editProposCommune", "Rezé");
        click("bttnAdd");
    });
    click("bttnProposEdit");
    // For each proposal of this title, the subquery counts its lines whose employer matches the
    // proposal's own employer.
    const QList<QVariantList> saved =
        readRows(path, "SELECT pl_id, pl_employeur_id, pl_commune, (SELECT COUNT(*) FROM propositions WHERE "
                       "p_libelle_id = pl_id AND p_employeur_id = pl_employeur_id) FROM propositionslibelles "
                       "WHERE pl_libelle = 'Gala d''hiver' ORDER BY pl_id");
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0], (QVariantList{90LL, 950LL, "Lyon", 3LL})) << "the other one is left as it was";
    // The edited proposal is saved under a new id above 91. It keeps employer 951 and its single
    // line, with the new town.
    EXPECT_GT(saved[1][0].toLongLong(), 91);
    EXPECT_EQ(saved[1].mid(1), (QVariantList{951LL, "Rezé", 1LL}));

    // The save changed the proposal's id, so its row is now found by the customer id in column 2.
    ASSERT_GT(rowWhere(2, "951"), 0);
    clickCell("grilleProposExistantesNew", 3, rowWhere(2, "951"));
    scripted.expectChoice(0, "Émettre la facture");
    printItem("Facture");
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport invoice = scripted.previews().last();
    EXPECT_EQ(invoice.band("Master")->rowCount(), 3);
    EXPECT_EQ(invoice.variables.value("raisonSocialeEmployeur"), "Salle d'Or");
    EXPECT_EQ(invoice.variables.value("adresseEmployeur"), "9 quai Ceineray");
    EXPECT_EQ(invoice.variables.value("cpCommuneEmployeur"), "44000 Nantes");
    EXPECT_EQ(invoice.variables.value("noSiretEmployeur"), "95195195100011");
    EXPECT_TRUE(invoice.isShown("SiretClient"));
    EXPECT_FALSE(invoice.isShown("LicenceClient"));
}

// The status chosen and the Delete key act on the row's own proposal, not on the first of its title.
TEST_F(ProposalDocumentsStory, StatusAndDeletionGoToTheRowsProposalWhenTitlesRepeat) {
    const QString path = showProposalsWithNamesake();
    clickCell("grilleProposExistantesNew", 3, rowWhere(7, "91"));
    // Choosing a status writes it to the file straight away. "Envoyée" is stored as 2 on proposal
    // 91 only.
    chooseItem("cbProposStatuts", "Envoyée");
    const QString statuses = "SELECT pl_id, pl_statut FROM propositionslibelles ORDER BY pl_id";
    EXPECT_EQ(readRows(path, statuses), (QList<QVariantList>{{90LL, 0LL}, {91LL, 2LL}}));

    clickCell("grilleProposExistantesNew", 3, rowWhere(7, "91"));
    // The Delete key goes to the grid's view, as a keypress from the user would. settle() runs
    // before the file is read back.
    QTest::keyClick(find<Grid>("grilleProposExistantesNew")->view(), Qt::Key_Delete);
    settle();
    // Only proposal 91 is gone, both from the file and from the list. Proposal 90 keeps its status
    // and its three lines.
    EXPECT_EQ(readRows(path, statuses), (QList<QVariantList>{{90LL, 0LL}}));
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM propositions WHERE p_libelle_id = 90").toInt(), 3);
    EXPECT_EQ(rowWhere(7, "91"), -1);
    EXPECT_GT(rowWhere(7, "90"), 0);
}

} // namespace
