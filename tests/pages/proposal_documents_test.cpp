/*
 * Checks how quotes, contracts and invoices are built from a ProposalDocument, the issuing person
 * and the customer. It covers the printable rows taken from the editor grid, the report variables
 * given as quoted text expressions, the template parts each document shows or hides, and how these
 * fit the template files. Fixture-based tests then check invoice numbering in the factures table
 * and reading the person and the customer back from a work file. Most checks compare variables
 * through `valueOf`.
 */
#include "mainwindow/main_window.h"
#include "pages/proposal_document_contents.h"
#include "platform/report_engine.h"
#include "platform/sqlite.h"
#include "store/proposal_documents_store.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

namespace {

// Returns the expression of the first variable with that name, or a marker no expression equals. A
// missing variable therefore fails differently from an empty one, which reads ''.
QString valueOf(const QList<ReportVariable>& variables, const QString& name) {
    for (const ReportVariable& variable : variables)
        if (variable.name == name) return variable.expression;
    return QStringLiteral("<absente>");
}

// An editor grid: header, `count` lines, the trailing empty row.
GridTable editorLines(int count) {
    // The grid has seven columns: the five printed ones and two untitled ones holding raw values,
    // so editorLines(3) has five rows.
    GridTable lines{{"Date", "Groupe", "Prestation", "Détails", "Montant", "", ""}};
    for (int i = 1; i <= count; ++i)
        lines.append({QString("0%1/06/2026").arg(i), "Concert", "Set", "2 sets", "500,00 €", "500", "1"});
    lines.append(QStringList(7, QString()));
    return lines;
}

// These are the values the worked figures below start from: a total of 1100 discounted to 1000,
// 200 of charges and 50 of travel.
ProposalDocument discountedProposal() {
    ProposalDocument proposal;
    proposal.title = "Fête d'été";
    proposal.customer = "L'Atelier <Sud>";
    proposal.written = QDate(2026, 5, 2);
    proposal.total = 1100;
    proposal.charges = 200;
    proposal.discountedTotal = 1000;
    proposal.travelCosts = 50;
    proposal.discount = "10 %";
    proposal.place = "Saint-Jean-d'Angély";
    proposal.time = QTime(20, 30);
    proposal.lines = editorLines(3);
    return proposal;
}

TEST(ProposalDocumentRows, TheQuoteKeepsTheLinesWithoutAmountsAndTheInvoiceEveryRow) {
    const GridTable lines = editorLines(3);
    // The quote drops the title and trailing blank rows and blanks the amount, keeping five
    // columns. The invoice keeps all five rows, cut to five columns.
    const GridTable quote = proposalDocumentRows(lines);
    ASSERT_EQ(quote.size(), 3);
    EXPECT_EQ(quote[0], QStringList({"01/06/2026", "Concert", "Set", "2 sets", ""}));
    const GridTable invoice = invoiceDocumentRows(lines);
    ASSERT_EQ(invoice.size(), 5);
    EXPECT_EQ(invoice[0][4], "Montant");
    EXPECT_EQ(invoice[3], QStringList({"03/06/2026", "Concert", "Set", "2 sets", "500,00 €"}));
    EXPECT_EQ(invoice[4], QStringList(5, QString()));
    // An editor with no line left (header and empty row) prints no quote row.
    EXPECT_TRUE(proposalDocumentRows(editorLines(0)).isEmpty());
    EXPECT_TRUE(proposalDocumentRows({}).isEmpty());
}

TEST(ProposalDocumentVariables, AmountsAreComputedFromTheValuesAndTextsPrintAsTyped) {
    const ProposalDocument proposal = discountedProposal();
    const DocumentPerson person{"Mme",   "Anne",       "D'Aubigné",        "1 rue <Haute>",
                                "17400", "Saint-Jean", "812 345 678 00019"};
    const DocumentCustomer customer{"2 place", "17000", "La Rochelle", "123", "L-2"};
    const QList<ReportVariable> quote = proposalDocumentVariables(proposal, person, customer);
    // The expected figures fit these rules: net 750 = 1000 − 200 − 50, total without travel 950 =
    // 1000 − 50, and deposit 240 = 30 % of (1000 − 200). Money uses a narrow no-break space
    // between thousands and a no-break space before the euro sign. Texts are quoted, with each
    // apostrophe doubled.
    const struct {
        const char* name;
        const char* expression;
    } expected[] = {
        {"propositionMontant", "'1\u202F100,00\u00A0€'"},
        {"propositionCharges", "'200,00\u00A0€'"},
        {"propositionMontantRemisé", "'1\u202F000,00\u00A0€'"},
        {"propositionSalaireNet", "'750,00\u00A0€'"},
        {"propositionFraisDéplacements", "'50,00\u00A0€'"},
        {"propositionTotalPrestationsSansDéplacements", "'950,00\u00A0€'"},
        {"propositionAccompte", "'240,00\u00A0€'"},
        {"propositionEmployeur", "'L''Atelier <Sud>'"},
        {"propositionCommune", "'Saint-Jean-d''Angély'"},
        {"propositionRemise", "'10 %'"},
        {"propositionHeure", "'20h30'"},
        {"propositionDurée", "''"},
        {"propositionDate", "'02/05/2026'"},
        {"propositionDateEvenement", "'01/06/2026'"},
        {"nomPrenom", "'Anne D''Aubigné'"},
        {"mentionEI", "''"},
        {"cpCommuneEmployeur", "'17000 La Rochelle'"},
        {"raisonSocialeEmployeur", "'L''Atelier <Sud>'"},
    };
    // The event date comes from the first editor line. An unset duration, and a person who is not
    // a micro-entrepreneur, both print ''.
    for (const auto& [name, expression] : expected)
        EXPECT_EQ(valueOf(quote, name), expression) << name;

    const QList<ReportVariable> invoice =
        invoiceDocumentVariables(proposal, person, customer, QDate(2026, 12, 12), "FACT7");
    EXPECT_EQ(valueOf(invoice, "numéro"), "'FACT7'");
    EXPECT_EQ(valueOf(invoice, "date"), "'12/12/2026'");
    // The invoice prints its amounts as money and the discount as chosen.
    EXPECT_EQ(valueOf(invoice, "montantRemisé"), "'1\u202F000,00\u00A0€'");
    EXPECT_EQ(valueOf(invoice, "montant"), "'1\u202F100,00\u00A0€'");
    EXPECT_EQ(valueOf(invoice, "charges"), "'200,00\u00A0€'");
    EXPECT_EQ(valueOf(invoice, "remise"), "'10 %'");
    // The invoice sets no qualiteEmployeur variable.
    EXPECT_EQ(valueOf(invoice, "qualiteEmployeur"), "<absente>");
    // The issuer's own SIRET, and payment due 30 days on, across the month's end.
    EXPECT_EQ(valueOf(invoice, "siretEmetteur"), "'812 345 678 00019'");
    // 12/12/2026 plus 30 days is 19 days to 31 December and 11 more, so 11/01/2027.
    EXPECT_EQ(valueOf(invoice, "dateEchéance"), "'11/01/2027'");

    // Clear boxes and a missing customer row.
    ProposalDocument plain = proposal;
    // With no discount chosen, the discount prints as zero money. With no time, it prints an empty
    // text, and a four-hour duration prints 4h00.
    plain.discount.reset();
    plain.time.reset();
    plain.duration = QTime(4, 0);
    // An empty person and customer give empty name and town lines, not a lone separating space.
    const QList<ReportVariable> bare = proposalDocumentVariables(plain, {}, {});
    EXPECT_EQ(valueOf(bare, "propositionRemise"), "'0,00\u00A0€'");
    EXPECT_EQ(valueOf(bare, "propositionHeure"), "''");
    EXPECT_EQ(valueOf(bare, "propositionDurée"), "'4h00'");
    EXPECT_EQ(valueOf(bare, "cpCommuneEmployeur"), "''");
    EXPECT_EQ(valueOf(bare, "nomPrenom"), "''");
    // French writes "M." where the profile stores "Mr"; the other civilities print as stored.
    for (const auto& [stored, printed] :
         {std::pair("Mr", "'M.'"), std::pair("Mme", "'Mme'"), std::pair("Mlle", "'Mlle'")}) {
        DocumentPerson civil;
        civil.civility = stored;
        EXPECT_EQ(valueOf(proposalDocumentVariables(plain, civil, {}), "civilité"), printed);
    }
    // "EI" follows a micro-entrepreneur's name on the quote.
    DocumentPerson microEntrepreneur;
    microEntrepreneur.microEnterprise = true;
    EXPECT_EQ(valueOf(proposalDocumentVariables(plain, microEntrepreneur, {}), "mentionEI"), "'EI'");
    // The invoice's discount follows the same rule when none is chosen.
    EXPECT_EQ(valueOf(invoiceDocumentVariables(plain, {}, {}, QDate(2026, 1, 1), "1"), "remise"),
              "'0,00\u00A0€'");
}

TEST(ProposalDocumentComponents, EachDocumentLeavesOutTheLinesItsDataLeavesEmpty) {
    using Kind = ProposalDocumentKind;
    // The person has a postcode but no town, address or SIRET. The customer has an address, no
    // postcode or town, and a licence of one space, which stays hidden like an empty one.
    const DocumentPerson person{"Mr", "Bastien", "Lestrade", "", "75001", "", ""};
    const DocumentCustomer customer{"2 place", "", "", "", " "};
    ProposalDocument proposal;
    proposal.duration = QTime(4, 0);
    const struct {
        Kind kind;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {Kind::Quote,
         {"CpCommune", "AdresseEmployeur", "Duree"},
         {"Commune", "Adresse", "CpCommuneEmployeur", "Heure", "SiretEmetteur", "MentionTVA"}},
        {Kind::Contract,
         {"CpCommune", "AdresseEmployeur", "Duree"},
         {"Commune", "Adresse", "CpCommuneEmployeur", "SiretClient", "LicenceClient", "Heure"}},
        {Kind::Invoice,
         {"CpCommune", "AdresseEmployeur"},
         {"Commune", "Adresse", "CpCommuneEmployeur", "SiretClient", "LicenceClient", "SiretEmetteur"}},
    };
    // Visibilities come in the order the function returns them, and the lists compare in that
    // order. The invoice has no Duree entry at all.
    for (const auto& c : cases) {
        QStringList shown, hidden;
        for (const auto& [component, visible] :
             proposalDocumentComponents(c.kind, proposal, person, customer))
            (visible ? shown : hidden).append(component);
        EXPECT_EQ(shown, c.shown) << int(c.kind);
        EXPECT_EQ(hidden, c.hidden) << int(c.kind);
    }
    // A filled SIRET and licence print on the contract and the invoice.
    const DocumentCustomer registered{"", "", "Lyon", "123", "L-2"};
    for (const auto& [component, visible] :
         proposalDocumentComponents(Kind::Invoice, proposal, person, registered)) {
        if (component == "SiretClient" || component == "LicenceClient" || component == "CpCommuneEmployeur") {
            EXPECT_TRUE(visible) << component.toStdString();
        }
    }
}

// Net is the discounted total less the charges, with no travel here. The deposit is 30 % of the
// net, rounded to the cent, so a negative net gives a negative deposit.
TEST(ProposalDocumentVariables, AmountsPrintAsMoneyAndTheDepositToTheCent) {
    const struct {
        double discountedTotal;
        double charges;
        const char* net;
        const char* deposit;
    } cases[] = {
        {1000.1, 200.2, "799,90\u00A0€", "239,97\u00A0€"},       // 799.9 × 0.3 = 239.97
        {1434.57, 200, "1\u202F234,57\u00A0€", "370,37\u00A0€"}, // 370.371
        {0.05, 0, "0,05\u00A0€", "0,02\u00A0€"},                 // 0.015: a half, away from zero
        {100, 300, "-200,00\u00A0€", "-60,00\u00A0€"},
    };
    for (const auto& c : cases) {
        ProposalDocument proposal;
        proposal.discountedTotal = c.discountedTotal;
        proposal.charges = c.charges;
        const QList<ReportVariable> quote = proposalDocumentVariables(proposal, {}, {});
        EXPECT_EQ(valueOf(quote, "propositionSalaireNet"), QString("'%1'").arg(c.net)) << c.discountedTotal;
        EXPECT_EQ(valueOf(quote, "propositionAccompte"), QString("'%1'").arg(c.deposit)) << c.discountedTotal;
    }
}

TEST(ProposalDocumentTemplates, EachTemplateHoldsItsPagesAndEveryVariableSet) {
    const ProposalDocument proposal = discountedProposal();
    const struct {
        const char* name;
        ProposalDocumentKind kind;
        QStringList pages;
        QList<ReportVariable> variables;
    } documents[] = {
        {"proposition.fr3",
         ProposalDocumentKind::Quote,
         {"Proposition"},
         proposalDocumentVariables(proposal, {}, {})},
        {"contratSimple.fr3",
         ProposalDocumentKind::Contract,
         {"Contrat_1", "Contrat_2"},
         proposalDocumentVariables(proposal, {}, {})},
        {"facture.fr3",
         ProposalDocumentKind::Invoice,
         {"Facture"},
         invoiceDocumentVariables(proposal, {}, {}, QDate(2026, 1, 1), "F1")},
    };
    for (const auto& document : documents) {
        Report report;
        // Loads the template file by name. Its pages must then match the expected ones, in order.
        ASSERT_TRUE(report.loadFromFile(document.name)) << document.name;
        EXPECT_EQ(report.loadedTemplate()->pages(), document.pages) << document.name;
        QStringList unset = report.loadedTemplate()->variables();
        for (const auto& [component, shown] : proposalDocumentComponents(document.kind, proposal, {}, {}))
            report.setComponentVisible(component, shown);
        // Every component a document shows or hides is one of its template's.
        EXPECT_TRUE(report.unknownNames().isEmpty())
            << document.name << ": " << report.unknownNames().join(", ").toStdString();
        // Setting each variable removes its name from the template's list, so whatever remains is
        // printed but never set.
        for (const ReportVariable& variable : document.variables) {
            report.setVariable(variable.name, variable.expression);
            unset.removeAll(variable.name);
        }
        // The contract leaves out a few of the quote's figures; nothing it prints is left unset.
        EXPECT_TRUE(unset.isEmpty()) << document.name << ": " << unset.join(", ").toStdString();
        // Only the invoice's variables all belong to its template, so setting them adds no unknown
        // name.
        if (document.kind == ProposalDocumentKind::Invoice) {
            EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
        }
        ASSERT_TRUE(report.prepareReport());
        // Each template page gives one prepared page.
        EXPECT_EQ(report.preparedReport().pageCount(), document.pages.size()) << document.name;
    }
}

class InvoiceNumberTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
    }
    // Returns -1 when the count query yields no row.
    int invoiceRows() {
        SqlStatement count(Form1->DB, "SELECT COUNT(*) FROM factures;");
        return count.next() ? count.integer(0) : -1;
    }
    // Numbers the proposal as of 12/12/2026. A failure is recorded with its error text and gives
    // an empty string.
    QString number(int proposal, const QString& prefix) {
        QString error;
        const auto result = numeroFactureProposition(proposal, prefix, QDate(2026, 12, 12), &error);
        EXPECT_TRUE(result.has_value()) << error.toStdString();
        return result.value_or(QString());
    }
};

TEST_F(InvoiceNumberTest, AProposalIsNumberedOnceAndANumberNeverServesTwice) {
    EXPECT_EQ(number(3, "FACT"), "FACT1");
    // A second print keeps the number whatever the prefix now, and adds no row.
    EXPECT_EQ(number(3, "VM"), "FACT1");
    EXPECT_EQ(invoiceRows(), 1);
    SqlStatement stored(Form1->DB, "SELECT f_date, f_proposition_id FROM factures;");
    ASSERT_TRUE(stored.next());
    // The date is stored as SQL text with a midnight time, next to the proposal's id.
    EXPECT_EQ(stored.text(0), "2026-12-12 00:00:00.000");
    EXPECT_EQ(stored.integer(1), 3);

    ASSERT_EQ(
        Form1->DB.exec("INSERT INTO factures (f_id, f_number, f_proposition_id) VALUES (41, 'X41', 9);"),
        SQLITE_OK);
    // Numbers continue after the row with id 41: the next two are 42 and 43, and an empty prefix
    // gives the bare number.
    EXPECT_EQ(number(4, "FACT"), "FACT42");
    EXPECT_EQ(number(5, ""), "43");

    // A deleted proposal's number stays taken and its id, given again, gets a new one.
    ASSERT_TRUE(detacheFacturesProposition(3));
    EXPECT_EQ(number(3, "F"), "F44");
    // There are five rows: FACT1, X41, FACT42, 43 and F44, so detaching deleted no row.
    EXPECT_EQ(invoiceRows(), 5);
}

TEST_F(InvoiceNumberTest, AFailedRecordGivesNoNumber) {
    // Without the factures table, both numbering and detaching fail, and numbering fills in the
    // error text.
    ASSERT_EQ(Form1->DB.exec("DROP TABLE factures;"), SQLITE_OK);
    QString error;
    EXPECT_FALSE(numeroFactureProposition(1, "F", QDate(2026, 12, 12), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(detacheFacturesProposition(1));
}

TEST_F(InvoiceNumberTest, ThePersonAndTheCustomerAreReadFromTheWorkFile) {
    ASSERT_EQ(
        Form1->DB.exec("UPDATE utilisateur SET u_nom = 'D''Aubigné', u_prenom = 'Anne', u_commune = 'Niort', "
                       "u_civilite_id = (SELECT MIN(c_id) FROM civilites) WHERE u_id = 1;"
                       "INSERT INTO employeurs (e_raison_sociale, e_adresse, e_codepostal, e_commune, "
                       "e_no_siret) VALUES ('L''Atelier', '2 place', '17000', 'La Rochelle', '123');"),
        SQLITE_OK);
    // The person is user 1, with the civility whose id is lowest in civilites.
    const DocumentPerson person = litPersonneDocument();
    EXPECT_EQ(person.lastName, "D'Aubigné");
    EXPECT_EQ(person.town, "Niort");
    EXPECT_FALSE(person.civility.isEmpty());
    // lastInsertRowId gives the employer just inserted, so atelier + 1 names no employer and reads
    // back an empty town.
    const int atelier = static_cast<int>(Form1->DB.lastInsertRowId());
    EXPECT_EQ(litClientDocument(atelier).siret, "123");
    EXPECT_EQ(litClientDocument(atelier + 1).town, "");
}

} // namespace
