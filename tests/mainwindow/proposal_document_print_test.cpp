/*
 * Drives the proposals page's print menu against a work file holding one seeded proposal, then
 * checks the prepared reports and the PDF files written from them. The fixture seeds a customer, a
 * profile and a three-line proposal, fills the proposals list and selects its first proposal row.
 * Each test calls imprimePropositionDepuisMenu with a menu item (0 quote, 1 contract, 3 invoice)
 * and reads what the scripted interaction recorded: previews, questions and messages. Some tests
 * export the last preview to PDF and search its text. Others read invoice and status rows back
 * from the file to show what printing stores.
 */
#include "dialogs/preferences_window.h"
#include "dialogs/proposal_editor.h"
#include "mainwindow/main_window.h"
#include "pages/proposal_documents.h"
#include "pages/proposal_grids.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/report_engine.h"
#include "platform/report_pdf.h"
#include "platform/sqlite.h"
#include "store/proposal_records.h"
#include "support/app_fixture.h"
#include "support/pdf_text.h"
#include "support/printed_lines.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

// A new work file: services 1 "Spectacle de Magie" 1500, 2 "Spectacle de Ballons" 700 and 10 "National"
// 200 (travel), discount 3 (10 %); today is 12/12/2026.
namespace {

// Every test starts from proposal 7, selected as row 1 of the proposals list, so each print call
// acts on it unless the test selects another row.
class ProposalDocumentPrintTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
        // The customer's name and the proposal's town contain apostrophes and angle brackets, so
        // the expected variables show whether such text reaches the report unchanged.
        exec(
            "INSERT INTO employeurs (e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune, e_no_siret, "
            "e_qualite_id) VALUES (50, 'L''Atelier <Sud>', '2 place', '17000', 'La Rochelle', '123', 1);"
            "UPDATE utilisateur SET u_nom = 'Martin', u_prenom = 'Anne', u_commune = 'Niort' WHERE u_id = "
            "1;");
        // Charges 100 added, 10 % off: (1500 + 700 + 200 + 100) × 0.9 = 2250.
        exec("INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, pl_statut, "
             "pl_charges_montant, pl_charges_flag, pl_heure, pl_duree, pl_heure_flag, pl_duree_flag, "
             "pl_qualite, "
             "pl_commune) VALUES (7, 'Fête d''été', 50, '2026-11-20', 0, 100, 0, '21:30:00', '02:00:00', 1, "
             "0, "
             "1, 'Saint-Jean-d''Angély <17>');");
        // The three lines share header 7, customer 50, discount 3, delay 2 and the date
        // 24/12/2026, and differ only by service.
        for (int service : {1, 2, 10})
            exec(QString("INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                         "p_prestationtype_id, "
                         "p_delai_id, p_date, p_nbre_personnes) VALUES (7, 50, 3, %1, 2, '2026-12-24', 1);")
                     .arg(service));
        // The list is filled while its tab is current and row 1 is then selected, because the
        // print entry point acts on the selected row of that list.
        Form1->pageManagerTabs->setCurrentWidget(Form1->tabPropositions);
        rempliGrillePropositions();
        Form1->grilleProposExistantesNew->setCurrentRow(1);
    }

    // Reads one integer from the work file at path, so counts show what the print code wrote.
    qlonglong count(const QString& sql) const { return readValue(path, sql).toLongLong(); }

    // Returns a shared empty report when nothing was previewed, so a test missing its preview
    // fails on its checks instead of reading past an empty list.
    const PreparedReport& lastPreview() {
        static const PreparedReport none;
        return scripted.previews().isEmpty() ? none : scripted.previews().last();
    }

    QString path;
};

TEST_F(ProposalDocumentPrintTest, TheQuoteAndTheContractPrintTheLinesAndFiguresOfTheProposal) {
    imprimePropositionDepuisMenu(0);
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport& quote = lastPreview();
    EXPECT_EQ(quote.templateName, "proposition.fr3");
    ASSERT_NE(quote.band("Master"), nullptr);
    ASSERT_EQ(quote.band("Master")->rowCount(), 3);
    // The first Master row carries the line's own date, 24/12/2026, not the header date.
    EXPECT_EQ(quote.band("Master")->value(0, "date"), "24/12/2026");
    // Money uses a narrow no-break space for thousands and a no-break space before the euro sign.
    // The figures agree with 2250 − 200 travel = 2050 and 2050 − 100 charges = 1950. The duration
    // is empty because the header stores its duration flag as 0, while time flag 1 prints 21h30.
    const struct {
        const char* name;
        const char* value;
    } expected[] = {
        {"propositionLibelle", "Fête d'été"},
        {"propositionEmployeur", "L'Atelier <Sud>"},
        {"propositionCommune", "Saint-Jean-d'Angély <17>"},
        {"propositionHeure", "21h30"},
        {"propositionDurée", ""},
        {"propositionRemise", "10,00 %"},
        {"propositionFraisDéplacements", "200,00\u00A0€"},
        {"propositionSalaireNet", "1\u202F950,00\u00A0€"},
        {"propositionTotalPrestationsSansDéplacements", "2\u202F050,00\u00A0€"},
        {"propositionAccompte", "645,00\u00A0€"},
        {"noSiretEmployeur", "123"},
        {"nomPrenom", "Anne Martin"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(quote.variables.value(name), value) << name;
    // A quote preview leaves the shared Master list empty, keeps the editor hidden and writes no
    // invoice row.
    EXPECT_TRUE(Form1->Master.isEmpty()) << "emptied after the preview";
    EXPECT_FALSE(Form14->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures"), 0);

    // Item 1 prints the contract from the same three lines; its last page is named Contrat_2.
    imprimePropositionDepuisMenu(1);
    const PreparedReport& contract = lastPreview();
    EXPECT_EQ(contract.templateName, "contratSimple.fr3");
    ASSERT_NE(contract.band("Master"), nullptr);
    EXPECT_EQ(contract.band("Master")->rowCount(), 3);
    EXPECT_EQ(contract.pageName(contract.pageCount() - 1), "Contrat_2");
}

TEST_F(ProposalDocumentPrintTest, TheInvoiceIsNumberedOnceAndMarksTheProposal) {
    // The prefix chosen in the preferences names the next number: with FACT and no invoice yet,
    // the question offers FACT1.
    Form19->cbPrefsFacturesPrefixe->setCurrentText("FACT");
    // Cancelled, the question leaves the proposal as it was.
    scripted.expectChoice(1, "Émettre la facture FACT1 ?");
    imprimePropositionDepuisMenu(3);
    EXPECT_TRUE(scripted.previews().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures"), 0);
    EXPECT_EQ(count("SELECT pl_statut FROM propositionslibelles WHERE pl_id = 7"), 0);
    const QString siretMissing = "Votre numéro SIRET n'est pas indiqué dans le profil ; il est obligatoire "
                                 "sur une facture.";
    // The first Choice call is the invoice question with buttons Émettre then Annuler, so answer 1
    // cancelled it. With no SIRET in the profile, its text also warns that one is required.
    const ScriptedInteraction::Call asked = scripted.calls(InteractionKind::Choice).first();
    EXPECT_EQ(asked.buttons, (QStringList{"Émettre", "Annuler"}));
    EXPECT_TRUE(asked.text.contains("La proposition passera à l'état « Facturée » et ce numéro lui restera "
                                    "attaché."));
    EXPECT_TRUE(asked.text.contains(siretMissing));

    // With a SIRET stored, answer 0 issues FACT1. The preview uses facture.fr3, the discounted
    // 2250 total and today's date. The proposal's status moves from 0 to 3 both in the file and in
    // the list's status column.
    exec("UPDATE utilisateur SET u_ae_siret = '81234567800019' WHERE u_id = 1;");
    scripted.expectChoice(0, "Émettre la facture FACT1 ?");
    imprimePropositionDepuisMenu(3);
    ASSERT_EQ(scripted.previews().size(), 1);
    EXPECT_EQ(scripted.lastCall()->kind, InteractionKind::ReportPreview);
    const PreparedReport& invoice = lastPreview();
    EXPECT_EQ(invoice.templateName, "facture.fr3");
    EXPECT_EQ(invoice.variables.value("numéro"), "FACT1");
    EXPECT_EQ(invoice.variables.value("montantRemisé"), "2\u202F250,00\u00A0€");
    EXPECT_EQ(invoice.variables.value("date"), "12/12/2026");
    ASSERT_NE(invoice.band("Master"), nullptr);
    // The invoice's Master band holds five rows for the proposal's three lines, two more than the
    // quote's.
    EXPECT_EQ(invoice.band("Master")->rowCount(), 5);
    EXPECT_EQ(count("SELECT pl_statut FROM propositionslibelles WHERE pl_id = 7"), 3);
    EXPECT_EQ(Form1->grilleProposExistantesNew->cell(proposalsListStatusColumn, 1), "3");

    // Invoiced, it prints again with its number and no question.
    Form19->cbPrefsFacturesPrefixe->setCurrentText("VM");
    // Switching the prefix to VM does not renumber: the invoiced proposal prints FACT1 again, the
    // Choice count stays at two and factures keeps its single row.
    imprimePropositionDepuisMenu(3);
    EXPECT_FALSE(scripted.calls(InteractionKind::Choice).last().text.contains(siretMissing));
    EXPECT_EQ(scripted.calls(InteractionKind::Choice).size(), 2);
    EXPECT_EQ(lastPreview().variables.value("numéro"), "FACT1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures"), 1);

    // Deleted, the proposal leaves its number taken and to nobody.
    Form1->grilleProposExistantesNew->setCurrentRow(1);
    // The deletion must report success before the invoice row is checked for a proposal id of 0.
    ASSERT_TRUE(supprimePropositionSelectionnee());
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures WHERE f_number = 'FACT1' AND f_proposition_id = 0"), 1);
}

TEST_F(ProposalDocumentPrintTest, TheTownBeforeTheDatePrintsOnlyWhenTheProfileNamesIt) {
    // Invoiced once, the invoice prints again without a question.
    scripted.expectChoice(0, "Émettre la facture");
    imprimePropositionDepuisMenu(3);
    // Quote and contract dates come from the header date 20/11/2026, and the invoice date from
    // today, 12/12/2026. A blank or whitespace-only town hides the Commune part, and the line
    // starts with Le.
    const struct {
        const char* town;
        int item;
        const char* line;
    } cases[] = {
        {"Niort", 0, "Niort, le 20/11/2026"},
        {"Niort", 1, "Fait en deux exemplaires à Niort, le 20/11/2026."},
        {"Niort", 3, "Niort, le 12/12/2026"},
        {"", 0, "Le 20/11/2026"},
        {"", 1, "Fait en deux exemplaires, le 20/11/2026."},
        {"", 3, "Le 12/12/2026"},
        {"  ", 3, "Le 12/12/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("« %1 », item %2").arg(c.town).arg(c.item).toStdString());
        // The town is written into the profile before each print, so each case sees only its own
        // value.
        exec(QString("UPDATE utilisateur SET u_commune = '%1' WHERE u_id = 1;").arg(c.town));
        imprimePropositionDepuisMenu(c.item);
        const PreparedReport& document = lastPreview();
        EXPECT_EQ(document.isShown("Commune"), QString(c.town) == "Niort");
        const QStringList lines = printedLines(document);
        EXPECT_TRUE(lines.contains(c.line)) << lines.join(" | ").toStdString();
    }
    // One invoice print before the loop plus seven cases make eight previews.
    EXPECT_EQ(scripted.previews().size(), 8);
}

// What an organiser receives, read back from the PDF files: a customer with neither street, SIRET nor
// licence, a proposal with no capacity, charges or discount, from a micro-entrepreneur without a
// postcode.
TEST_F(ProposalDocumentPrintTest, TheDocumentsReadBackFromThePdfCarryNoPlaceholderNorRawValue) {
    // Customer 51 and proposal 8 have an empty street, SIRET and licence, zero charges and
    // discount id 1, and the profile has the micro-entrepreneur flag set and no postcode. This
    // gives each document optional parts to leave out.
    exec(
        "INSERT INTO employeurs (e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune, e_no_siret, "
        "e_no_licence_spectacle, e_qualite_id) VALUES (51, 'Compagnie du Pont-Neuf', '', '75001', 'Paris', "
        "'', '', 0);"
        "UPDATE utilisateur SET u_civilite_id = (SELECT c_id FROM civilites WHERE c_civilite_courte = 'Mr'), "
        "u_prenom = 'Bastien', u_nom = 'Lestrade', u_adresse = '3 rue des Lilas', u_codepostal = '', "
        "u_autoentrepreneur_flag = 1, u_ae_siret = '81234567800019' WHERE u_id = 1;"
        "INSERT INTO propositionslibelles (pl_id, pl_libelle, pl_employeur_id, pl_date, pl_statut, "
        "pl_charges_montant, pl_charges_flag, pl_heure, pl_duree, pl_heure_flag, pl_duree_flag, pl_qualite, "
        "pl_commune) VALUES (8, 'Bal du Pont-Neuf', 51, '2026-11-20', 0, 0, 1, '20:00:00', '04:00:00', 1, 1, "
        "0, 'Paris');"
        "INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, p_prestationtype_id, "
        "p_delai_id, p_date, p_nbre_personnes) VALUES (8, 51, 1, 2, 2, '2027-01-15', 1);");
    rempliGrillePropositions();
    const Grid& list = *Form1->grilleProposExistantesNew;
    // Row 0 holds no proposal, so the search starts at 1 and selects the row of proposal 8; the
    // ASSERT stops the test if none matched.
    for (int row = 1; row < list.rowCount(); ++row)
        if (proposalIdOfListRow(list, row) == 8) Form1->grilleProposExistantesNew->setCurrentRow(row);
    ASSERT_EQ(proposalIdOfListRow(list, list.currentRow()), 8);

    // Each document lists text its PDF must contain: 700 is the single line's amount and the
    // acompte of 210 is 30 % of it.
    const struct {
        int item;
        const char* file;
        QStringList fragments;
    } documents[] = {
        {0,
         "proposition.pdf",
         {"M. Bastien Lestrade EI", "3 rue des Lilas", "Compagnie du Pont-Neuf", "75001 Paris",
          "Heure : 20h00", "Durée : 4h00", "Montant total : 700,00 €", "Dont charges : 0,00 €",
          "Remise : 0,00 €", "Dont frais de déplacement : 0,00 €", "Un acompte de 210,00 € (30 %"}},
        {1,
         "contrat.pdf",
         {"Compagnie du Pont-Neuf, 75001 Paris\nreprésenté(e) par ……………………, en qualité de ……………………, "
          "ci-après dénommé(e) « l'Organisateur »",
          "M. Bastien Lestrade, 3 rue des Lilas, Niort,", "Heure de début : 20h00\nDurée : 4h00",
          "la somme de 700,00 €, soit un salaire net de 700,00 € après\n0,00 € de charges, ainsi que 0,00 € "
          "de "
          "frais de déplacement.",
          "Un acompte de 210,00 € est versé"}},
        {3,
         "facture.pdf",
         {"M. Bastien Lestrade EI", "3 rue des Lilas", "N° SIRET : 81234567800019", "Compagnie du Pont-Neuf",
          "75001 Paris", "Remise : 0,00 €"}},
    };
    // A label left without its value, a comma without its part, a stored code or a raw time.
    const QRegularExpression placeholder(",\\s*,|\\s,|SIRET :(?! \\d)|Licence|Aucune|\\d:\\d\\d:\\d\\d|€ €|"
                                         "Lestrade Bastien|représenté\\(e\\) par son");
    // Answer 0 lets the item-3 print issue the invoice.
    scripted.expectChoice(0, "Émettre la facture");
    for (const auto& document : documents) {
        SCOPED_TRACE(document.file);
        imprimePropositionDepuisMenu(document.item);
        const QString path = homePath(document.file);
        // The last preview is written to a PDF in the home folder and its text read back line by
        // line, so the checks see the exported document rather than the report variables.
        ASSERT_TRUE(writeReportPdf(lastPreview(), path, "titre", "sujet"));
        const QString text = pdfTextLines(path).join('\n');
        for (const QString& fragment : document.fragments)
            EXPECT_TRUE(text.contains(fragment)) << fragment.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(placeholder)) << placeholder.match(text).captured().toStdString() << "\n"
                                                 << text.toStdString();
        // "EI" follows the name on a micro-entrepreneur's quote and invoice, never on the contract.
        EXPECT_EQ(text.contains("Lestrade EI"), document.item != 1);
    }
}

// The issuer's SIRET and the VAT exemption as the profile gives them, read back from the PDF files: the
// quote prints them for a micro-entrepreneur only, the invoice prints any SIRET filled.
TEST_F(ProposalDocumentPrintTest, TheIssuersSiretAndTheVatExemptionFollowTheProfile) {
    // Each row sets the micro-enterprise flag and the SIRET as an SQL literal (NULL or quoted
    // text), then states whether the quote and the invoice must show the SIRET line and the
    // exemption sentence. A whitespace-only SIRET counts as none.
    const struct {
        int microEnterprise;
        const char* siret; // as stored
        bool quoteSiret;
        bool quoteExemption;
        bool invoiceSiret;
    } cases[] = {
        {1, "'81234567800019'", true, true, true},
        {1, "NULL", false, true, false},
        {0, "'81234567800019'", false, false, true},
        {0, "'  '", false, false, false},
    };
    const QString siretLine = "N° SIRET : 81234567800019";
    const QString exemption = "TVA non applicable, art. 293 B du CGI.";
    // The customer's own SIRET (123) prints on the invoice: no SIRET label may stand empty.
    const QRegularExpression emptySiret("SIRET :(?! \\d)");
    // Prints an item, exports it over the same document.pdf and returns its text, checking on the
    // way that no SIRET label stands without digits.
    const auto printedText = [&](int item) {
        imprimePropositionDepuisMenu(item);
        const QString path = homePath("document.pdf");
        EXPECT_TRUE(writeReportPdf(lastPreview(), path, "titre", "sujet"));
        const QString text = pdfTextLines(path).join('\n');
        EXPECT_FALSE(text.contains(emptySiret)) << text.toStdString();
        return text;
    };
    // Answer 0 issues the invoice on the first case's item-3 print.
    scripted.expectChoice(0, "Émettre la facture");
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1, %2").arg(c.microEnterprise).arg(c.siret).toStdString());
        // The SIRET literal goes into the SQL as it stands, which is why the table's strings carry
        // their own quotes.
        exec(QString("UPDATE utilisateur SET u_autoentrepreneur_flag = %1, u_ae_siret = %2 WHERE u_id = 1;")
                 .arg(c.microEnterprise)
                 .arg(c.siret));
        const QString quote = printedText(0);
        EXPECT_EQ(quote.contains(siretLine), c.quoteSiret) << quote.toStdString();
        EXPECT_EQ(quote.contains(exemption), c.quoteExemption) << quote.toStdString();
        const QString invoice = printedText(3);
        EXPECT_EQ(invoice.contains(siretLine), c.invoiceSiret) << invoice.toStdString();
        // The invoice prints the exemption sentence in all four cases, whatever the flag.
        EXPECT_TRUE(invoice.contains(exemption));
    }
}

TEST_F(ProposalDocumentPrintTest, AMissingTemplatePrintsNothingAndMarksNothing) {
    // An empty temporary folder used as the template folder makes every template missing; the
    // error message must mention introuvable.
    QTemporaryDir empty;
    setReportTemplatesFolder(empty.path());
    scripted.expectMessage(MessageIcon::Error, "introuvable");
    imprimePropositionDepuisMenu(3);
    // The usual template folder is restored right after the print so the rest of the test works
    // with it.
    setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
    // No preview, no invoice row and status still 0: the missing template stops the print before
    // anything is stored.
    EXPECT_TRUE(scripted.previews().isEmpty());
    EXPECT_EQ(count("SELECT pl_statut FROM propositionslibelles WHERE pl_id = 7"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures"), 0);
}

TEST_F(ProposalDocumentPrintTest, TheBackgroundLiesUnderEveryPageOnlyWithAPathAndAReadablePicture) {
    // With the background option ticked but no path, the contract's first page has no overlay.
    Form19->cbPrefsImageFond->setChecked(true);
    Form19->editPrefsImageFond->clear();
    imprimePropositionDepuisMenu(1);
    EXPECT_FALSE(lastPreview().hasOverlay(0));

    // A 20 × 20 picture saved as JPEG is a readable background: the two-page contract then has an
    // overlay on each page.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString file = homePath("fond.jpg");
    ASSERT_TRUE(picture.save(file));
    Form19->editPrefsImageFond->setText(file);
    imprimePropositionDepuisMenu(1);
    const PreparedReport& contract = lastPreview();
    ASSERT_EQ(contract.pageCount(), 2);
    for (int page = 0; page < contract.pageCount(); ++page)
        EXPECT_TRUE(contract.hasOverlay(page)) << page;

    // A path to a file that does not exist gives a warning naming the file but still previews,
    // bringing the count to three, without an overlay.
    Form19->editPrefsImageFond->setText(homePath("absente.jpg"));
    scripted.expectMessage(MessageIcon::Warning, "absente.jpg");
    imprimePropositionDepuisMenu(0);
    ASSERT_EQ(scripted.previews().size(), 3);
    EXPECT_FALSE(lastPreview().hasOverlay(0));
}

TEST_F(ProposalDocumentPrintTest, NoProposalListedIsTold) {
    // A list without rows, then one left with its empty row.
    Form1->grilleProposExistantesNew->setRowCount(1);
    for (int item : {0, 1, 3}) {
        scripted.expectMessage(MessageIcon::Information, "Aucune proposition n'est sélectionnée...");
        imprimePropositionDepuisMenu(item);
    }
    // Emptying both tables and refilling the list leaves its empty row, which items 0 and 3 also
    // refuse.
    exec("DELETE FROM propositions; DELETE FROM propositionslibelles;");
    rempliGrillePropositions();
    for (int item : {0, 3}) {
        scripted.expectMessage(MessageIcon::Information, "Aucune proposition n'est sélectionnée...");
        imprimePropositionDepuisMenu(item);
    }
    // None of these calls previewed a document or wrote an invoice row.
    EXPECT_TRUE(scripted.previews().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM factures"), 0);
}

} // namespace
