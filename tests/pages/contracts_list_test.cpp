/*
 * Tests the contracts grid that rempliGrilleContrats fills from the work file built by
 * ContractsPageFixture, under each filter the page offers. For each case the filters and the Sens
 * direction setting are set and the grid is filled. Every visible cell is then compared with the
 * expected row, looked up by the contract's note in column 13. The cells carry HTML: pictures for
 * ticks and kinds, coloured fonts for employers, and escaped text everywhere else. Further tests
 * cover the kind colour and icon rules alone, rewriting one row with ecritLigneContrat, and the
 * fill with no work file or with a malformed stored date.
 */
#include "pages/contracts_list.h"

#include "contracts_page_fixture.h"
#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "support/work_file_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <map>

namespace {

// Builds a centred picture cell, as used for the tick columns.
QString picture(const char* name) {
    return QStringLiteral("<P align=\"center\"><IMG src=\"%1\"></P>").arg(QLatin1String(name));
}

// Builds the kind cell: a background colour chosen by the kind rules and the icon given as an idx:
// index.
QString kindCell(const char* colour, int icon) {
    return QStringLiteral("<P align=\"center\" bgcolor=\"#%1\"><IMG src=\"idx:%2\"></P>")
        .arg(QLatin1String(colour))
        .arg(icon);
}

// Builds the employer cell: the name in the employer's colour, written as hex from the stored
// r,g,b triple, so '0,128,255' gives 0080FF.
QString employerCell(const char* colour, const char* name) {
    return QStringLiteral("<FONT color=\"#%1\">%2</FONT>")
        .arg(QLatin1String(colour), QString::fromUtf8(name));
}

const QString ticked = picture("CHECKED");
const QString unticked = picture("UNCHECKED");
// The guso column shows this picture for employer 2, whose e_guso is 1, and unticked for the
// others.
const QString guso = picture("CHECKED_GUSO");
// Markup in the stored name is escaped, not rendered.
const QString salle = employerCell("0080FF", "Salle &lt;Lumière&gt; &amp; &quot;Cie&quot;");
const QString opera = employerCell("FF0000", "Opéra");
const QString inconnu = employerCell("000000", "Inconnu");

// The row of each contract of the fixture that the list may show, by note.
const std::map<QString, ContractRowCells> expectedRows = {
    {"artiste-5j",
     {kindCell("112233", 2), guso, ticked, ticked, "01/03/2026", "05/03/2026", salle, "Artiste", "40",
      formatMoney(1000.5), formatMoney(800.25), ticked, "Rôle &lt;principal&gt; &amp; co", "artiste-5j", "1",
      "1", "5", ticked, formatMoney(700)}},
    {"artiste-4j",
     {kindCell("FFFFFF", 2), unticked, ticked, unticked, "10/03/2026", "13/03/2026", opera, "Artiste", "32",
      formatMoney(400), formatMoney(320), unticked, "", "artiste-4j", "2", "1", "4", unticked,
      formatMoney(300)}},
    {"technicien-5j",
     {kindCell("FFFFFF", 2), unticked, unticked, unticked, "01/04/2026", "05/04/2026", opera, "Technicien",
      "50", formatMoney(600), formatMoney(480), unticked, "", "technicien-5j", "3", "1", "5", ticked,
      formatMoney(450)}},
    {"regime-general",
     {kindCell("445566", 11), unticked, ticked, ticked, "02/05/2026", "02/05/2026", inconnu, "Régime Général",
      "7", formatMoney(150), formatMoney(120), unticked, "", "regime-general", "4", "4", "1", unticked,
      formatMoney(110)}},
    {"micro",
     {kindCell("778899", 14), guso, unticked, ticked, "01/06/2026", "01/06/2026", salle, "Auto Entrepreneur",
      "0", formatMoney(250), formatMoney(250), unticked, "", "micro", "5", "101", "1", unticked,
      formatMoney(250)}},
    {"enseignement",
     {kindCell("FFFFFF", 3), unticked, ticked, ticked, "20/11/2025", "20/11/2025", opera, "Artiste", "6",
      formatMoney(90), formatMoney(72), ticked, "", "enseignement", "6", "2", "1", ticked, formatMoney(70)}},
    {"formation-future",
     {kindCell("FFFFFF", 4), unticked, unticked, unticked, "01/02/2027", "03/02/2027", inconnu, "Ouvrier",
      "21", formatMoney(300), formatMoney(240), unticked, "", "formation-future", "8", "3", "3", unticked,
      formatMoney(230)}},
};

// Each case is one filter state of the page. Unset fields mean every date, both states, no job,
// kind or employer, and ascending order; an empty notes list means nothing should match.
struct ListCase {
    const char* what;
    int period = 0;
    QDate from{};
    QDate to{};
    int done = 0;
    int paid = 0;
    const char* job = nullptr;
    const char* kind = nullptr;
    const char* employer = nullptr;
    const char* sens = "ASC";
    QStringList notes{};
};

// The contracts are in ascending start order. orphelin never appears, because its employer 99 does
// not exist.
const QStringList everyListed = {"enseignement",   "artiste-5j", "artiste-4j",      "technicien-5j",
                                 "regime-general", "micro",      "formation-future"};

// Any Sens text that is not a direction gives ascending order, and the count of eight contracts
// checked after the loop shows the fills never changed the table. Current year drops enseignement,
// which comes before it, and formation-future, which comes after.
const ListCase listCases[] = {
    {.what = "every contract but the one whose employer is gone, oldest first", .notes = everyListed},
    {.what = "no period chosen lists every date", .period = -1, .notes = everyListed},
    {.what = "newest first",
     .sens = "DESC",
     .notes = {"formation-future", "micro", "regime-general", "technicien-5j", "artiste-4j", "artiste-5j",
               "enseignement"}},
    {.what = "a direction that is not one is the ascending one",
     .sens = "DESC; DROP TABLE contrats",
     .notes = everyListed},
    {.what = "current year",
     .period = 2,
     .notes = {"artiste-5j", "artiste-4j", "technicien-5j", "regime-general", "micro"}},
    {.what = "reference period", .period = 1, .notes = {"formation-future"}},
    {.what = "chosen dates",
     .period = 3,
     .from = QDate(2026, 3, 1),
     .to = QDate(2026, 3, 31),
     .notes = {"artiste-5j", "artiste-4j"}},
    {.what = "done only", .done = 1, .notes = {"enseignement", "artiste-5j", "artiste-4j", "regime-general"}},
    {.what = "planned only", .done = 2, .notes = {"technicien-5j", "micro", "formation-future"}},
    {.what = "paid only", .paid = 1, .notes = {"enseignement", "artiste-5j", "regime-general", "micro"}},
    {.what = "unpaid only", .paid = 2, .notes = {"artiste-4j", "technicien-5j", "formation-future"}},
    {.what = "one job", .job = "Technicien", .notes = {"technicien-5j"}},
    {.what = "one kind", .kind = "Régime Général", .notes = {"regime-general"}},
    {.what = "one employer, its name full of markup",
     .employer = "Salle <Lumière> & \"Cie\"",
     .notes = {"artiste-5j", "micro"}},
    {.what = "current year, done, paid, artists, newest first",
     .period = 2,
     .done = 1,
     .paid = 1,
     .job = "Artiste",
     .sens = "desc",
     .notes = {"artiste-5j"}},
    {.what = "nothing matches", .period = 3, .from = QDate(2020, 1, 1), .to = QDate(2020, 12, 31)},
};

class ContractsListTest : public ContractsPageFixture {};

TEST_F(ContractsListTest, ListsEachContractWithItsCellsUnderEveryFilter) {
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.what);
        // Each pass starts from cleared filters, so a case states only what differs.
        clearFilters();
        Form1->cbContratsPeriode->setCurrentIndex(c.period);
        Form1->dtpContratsPeriodeDu->setDate(c.from);
        Form1->dtpContratsPeriodeAu->setDate(c.to);
        setStates(c.done, c.paid);
        setFilter(Form1->checkContratsEmploisTri, Form1->comboContratsEmploisTri, c.job);
        setFilter(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, c.kind);
        setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, c.employer);
        ASSERT_TRUE(Form1->fichierPreferences->writeString("CONTRATS", "Sens", c.sens));

        rempliGrilleContrats();

        const Grid& grid = *Form1->grilleContrats;
        EXPECT_EQ(grid.columnCount(), 19);
        EXPECT_EQ(grid.cell(4, 0), "Début");
        // With nothing to list, the grid still holds its header row and one empty row, with all 19
        // cells blank.
        if (c.notes.isEmpty()) {
            ASSERT_EQ(grid.rowCount(), 2);
            for (int col = 0; col < 19; ++col)
                EXPECT_EQ(grid.cell(col, 1), QString()) << col;
            continue;
        }
        ASSERT_EQ(listedNotes(), c.notes);
        for (int row = 1; row < grid.rowCount(); ++row) {
            // The note in column 13 names the expected row. The columns run: kind, guso, done,
            // paid, start, end, employer, job, hours, gross, net, congés, role, note, id, kind
            // code, days, aemFp tick, net to pay. A row stored without an end shows its start in
            // both date columns.
            const ContractRowCells& expected = expectedRows.at(grid.cell(13, row));
            for (int col = 0; col < 19; ++col)
                EXPECT_EQ(grid.cell(col, row), expected[col])
                    << grid.cell(13, row).toStdString() << " " << col;
        }
        // These three columns stay in the grid but are hidden at zero width.
        for (int hidden : {contractsListIdColumn, contractsListKindColumn, contractsListDaysColumn})
            EXPECT_EQ(grid.columnWidth(hidden), 0) << hidden;
    }
    // The fixture inserted eight rows, so no fill altered the table, whatever its Sens text.
    EXPECT_EQ(compteLignes("contrats"), 8);
}

TEST_F(ContractsListTest, TypedTextsShowAsTyped) {
    // Markup stored in an employer name, a job, a note and a role must come back as the same plain
    // text, with no bold and no picture. The employer cell keeps the red that employer 3 was
    // given.
    sql("UPDATE employeurs SET e_raison_sociale = 'Caf&eacute; <b>Noir</b>' WHERE e_id = 3;"
        "UPDATE emplois SET e_emploi = 'Artiste & <i>co</i>' WHERE e_id = 1;"
        "UPDATE contrats SET c_note = 'a < b &amp; c > d', c_fonction = '<IMG src=\"CHECKED\">' "
        "WHERE c_id = 2;");
    setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, "Caf&eacute; <b>Noir</b>");
    rempliGrilleContrats();

    int row = 1;
    // Contract 2 is found by its id in column 14, because its note was changed.
    while (row < Form1->grilleContrats->rowCount() && Form1->grilleContrats->cell(14, row) != "2")
        ++row;
    ASSERT_LT(row, Form1->grilleContrats->rowCount());
    const auto shown = [&](int col) { return parseCellHtml(Form1->grilleContrats->cell(col, row)); };
    EXPECT_EQ(shown(6).plainText, "Caf&eacute; <b>Noir</b>");
    EXPECT_FALSE(shown(6).bold);
    EXPECT_EQ(shown(6).textColor, QColor(255, 0, 0));
    EXPECT_EQ(shown(7).plainText, "Artiste & <i>co</i>");
    EXPECT_EQ(shown(13).plainText, "a < b &amp; c > d");
    EXPECT_EQ(shown(12).plainText, "<IMG src=\"CHECKED\">");
    EXPECT_FALSE(shown(12).hasPicture());
}

TEST_F(ContractsListTest, TwoIdenticalContractsAreTwoRows) {
    const ContractRow twin{
        .debut = QDate(2026, 10, 5), .heures = 8, .employeur = 3, .salaireBrut = 120, .note = "jumeau"};
    // Two identical inserts get ids 9 and 10 after the fixture's eight, and the list shows both
    // rather than merging them.
    insertContract(Form1->DB, twin);
    insertContract(Form1->DB, twin);
    setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, "Opéra");
    // Reference period item 1 together with Opéra as employer lists the twins.
    Form1->cbContratsPeriode->setCurrentIndex(1);
    rempliGrilleContrats();

    EXPECT_EQ(listedNotes(), QStringList({"jumeau", "jumeau"}));
    EXPECT_EQ(Form1->grilleContrats->cell(14, 1), "9");
    EXPECT_EQ(Form1->grilleContrats->cell(14, 2), "10");
}

TEST(ContractKindCell, ColourNeedsAnArtistsServiceOfFiveDays) {
    // The three colours are, in order, the one for five-day artist contracts, the one for kind 4
    // and the one for kinds such as 100 and 103.
    const ContractKindColours colours{"111111", "222222", "333333"};
    struct KindCase {
        int kind;
        int job;
        const char* start;
        const char* end;
        const char* colour;
        int icon;
    };
    // Kind 1 with job 1 over five days counted inclusively is coloured: 28/02 to 04/03/2026 is
    // five days, while 01/03 to 04/03 is only four. Job 3, kind 2 or a start not written
    // dd/MM/yyyy gives white. Kind 104 and kind 0 get white and icon 0.
    const KindCase cases[] = {
        {1, 1, "01/03/2026", "05/03/2026", "111111", 2},
        {1, 1, "01/03/2026", "04/03/2026", "FFFFFF", 2},
        {1, 3, "01/03/2026", "05/03/2026", "FFFFFF", 2},
        {2, 1, "01/03/2026", "31/03/2026", "FFFFFF", 3},
        {1, 1, "28/02/2026", "04/03/2026", "111111", 2},
        {1, 1, "2026-03-01", "05/03/2026", "FFFFFF", 2},
        {3, 2, "01/03/2026", "01/03/2026", "FFFFFF", 4},
        {4, 4, "01/03/2026", "01/03/2026", "222222", 11},
        {100, 5, "01/03/2026", "01/03/2026", "333333", 14},
        {103, 5, "01/03/2026", "01/03/2026", "333333", 14},
        {104, 5, "01/03/2026", "01/03/2026", "FFFFFF", 0},
        {0, 1, "01/03/2026", "01/03/2026", "FFFFFF", 0},
    };
    for (const KindCase& c : cases) {
        ContractListRow contract;
        contract.kind = c.kind;
        contract.jobId = c.job;
        contract.start = c.start;
        contract.end = c.end;
        EXPECT_EQ(contractKindColour(contract, colours), c.colour)
            << c.kind << " " << c.start << " " << c.end;
        EXPECT_EQ(contractKindIcon(c.kind), c.icon) << c.kind;
    }
}

TEST_F(ContractsListTest, OneRowIsRewrittenAlone) {
    rempliGrilleContrats();
    Grid& grid = *Form1->grilleContrats;
    const int rows = grid.rowCount();
    ContractListRow edited;
    edited.id = 3;
    edited.kind = 4;
    edited.guso = 1;
    edited.done = 1;
    edited.start = "01/04/2026";
    edited.end = "02/04/2026";
    edited.employerId = 2;
    edited.jobId = 4;
    edited.hours = 9;
    edited.days = 2;
    edited.gross = 210.4;
    edited.role = "Régie";
    edited.note = "modifié";
    // Row 4 holds technicien-5j in ascending order. Only that row is replaced, and rows 3 and 5
    // keep their contracts.
    ecritLigneContrat(4, edited);

    EXPECT_EQ(grid.rowCount(), rows);
    // Fields left unset in edited show as zero money and unticked boxes. The employer cell is
    // employer 2's full cell, built from employerId alone, and job 4 shows as Régime Général.
    const ContractRowCells expected = {kindCell("445566", 11),
                                       guso,
                                       ticked,
                                       unticked,
                                       "01/04/2026",
                                       "02/04/2026",
                                       salle,
                                       "Régime Général",
                                       "9",
                                       formatMoney(210.4),
                                       formatMoney(0),
                                       unticked,
                                       "Régie",
                                       "modifié",
                                       "3",
                                       "4",
                                       "2",
                                       unticked,
                                       formatMoney(0)};
    for (int col = 0; col < 19; ++col)
        EXPECT_EQ(grid.cell(col, 4), expected[col]) << col;
    EXPECT_EQ(grid.cell(13, 3), "artiste-4j");
    EXPECT_EQ(grid.cell(13, 5), "regime-general");
}

TEST_F(ContractsListTest, EachFillResetsTheEditPanel) {
    Form1->editContratsNote->setText(QStringLiteral("brouillon"));
    rempliGrilleContrats();
    EXPECT_EQ(Form1->editContratsNote->text(), QString());
}

TEST_F(ContractsListTest, WithoutAWorkFileSaysSoAndKeepsTheList) {
    rempliGrilleContrats();
    const QString before = Form1->grilleContrats->cell(13, 1);
    // Resetting db_path to the bare extension means no work file is open. The fill then shows the
    // expected information message and leaves the previous eight rows and their cells untouched.
    Form1->db_path = QStringLiteral(".vl4");
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    rempliGrilleContrats();
    EXPECT_EQ(Form1->grilleContrats->rowCount(), 8);
    EXPECT_EQ(Form1->grilleContrats->cell(13, 1), before);
}

TEST_F(ContractsListTest, AStoredDateThatIsNoDateIsShownAsStored) {
    // An end date that is not a date is shown exactly as stored, while the start and the white
    // kind cell stay as before.
    sql("UPDATE contrats SET c_fin_contrat = 'bientôt' WHERE c_id = 2;");
    rempliGrilleContrats();
    ASSERT_EQ(Form1->grilleContrats->cell(13, 3), "artiste-4j");
    EXPECT_EQ(Form1->grilleContrats->cell(4, 3), "10/03/2026");
    EXPECT_EQ(Form1->grilleContrats->cell(5, 3), "bientôt");
    EXPECT_EQ(Form1->grilleContrats->cell(0, 3), kindCell("FFFFFF", 2));
}

} // namespace
