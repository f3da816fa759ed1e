/*
 * Checks how the list pages print. First come the functions that turn grid cells into report rows
 * and report variables, name exported files and choose which bands show. Then come the print
 * routines imprimeContrats, imprimeEmployeurs and imprimeTableauDeBord. Their argument -1 gives a
 * preview that the scripted fixture records, and 0 writes a PDF with no preview. ListReportsTest
 * fills the contracts grid and its statistics before each test, since the reports read both. Other
 * tests check the export folder, the save dialog and that each template uses only names its
 * routine provides.
 */
#include "contracts_page_fixture.h"

#include "mainwindow/main_window.h"
#include "mainwindow/report_components.h"
#include "pages/contracts_list.h"
#include "pages/contracts_statistics.h"
#include "pages/main_list_report_contents.h"
#include "pages/main_list_reports.h"
#include "pages/page_activation.h"
#include "pages/print_menu.h"
#include "pages/report_frame.h"
#include "platform/grid.h"
#include "platform/report_engine.h"
#include "platform/report_preview_window.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <podofo/podofo.h>

namespace {

// Cell markup the grids use for tick images; the report rows turn these into words or drop them.
const QString checked = "<P align=\"center\"><IMG src=\"CHECKED\"></P>";
const QString gusoMark = "<P align=\"center\"><IMG src=\"CHECKED_GUSO\"></P>";
const QString unchecked = "<P align=\"center\"><IMG src=\"UNCHECKED\"></P>";

// A contracts-grid row: kind (column 15), days (16), Guso, done and paid marks (1, 2, 3).
QStringList contractCells(const QString& kind, const QString& days, const QString& guso, const QString& done,
                          const QString& paid) {
    // Nineteen cells like a contracts-grid row. The kind image, date and employer cells are fixed;
    // only the kind, days and the three marks vary by case.
    QStringList cells(19);
    cells[0] = "<P align=\"center\"><IMG src=\"idx:2\"></P>";
    cells[1] = guso;
    cells[2] = done;
    cells[3] = paid;
    cells[4] = "01/03/2026";
    cells[6] = "<FONT color=\"#0080FF\">L'Atelier</FONT>";
    cells[15] = kind;
    cells[16] = days;
    return cells;
}

// Kinds 1 to 4 and 100 get a label; 101 and 103 get none. The CHAINED image counts as paid. Day
// counts of 0 and 12 take the plural, and 1 the singular.
TEST(ContractsReportRows, KindLabelsDaysAndMarksFollowTheCells) {
    const struct {
        QString kind, days, guso, done, paid;
        QString type, effectue, paye, jours, gusoCell;
    } cases[] = {
        {"1", "1", gusoMark, checked, checked, "Prestation", "effectué", "payé", "1 jour", "GUSO"},
        {"2", "0", unchecked, unchecked, unchecked, "Enseignement", "", "en attente", "0 jours", ""},
        {"3", "12", unchecked, checked, unchecked, "Formation", "effectué", "en attente", "12 jours", ""},
        {"4", "2", unchecked, unchecked, "<IMG src=\"CHAINED\">", "Régime Général", "", "payé", "2 jours",
         ""},
        {"100", "1", unchecked, unchecked, unchecked, "Auto Entrepreneur", "", "en attente", "1 jour", ""},
        {"101", "1", unchecked, unchecked, unchecked, "", "", "en attente", "1 jour", ""},
        {"103", "1", unchecked, unchecked, unchecked, "", "", "en attente", "1 jour", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // Nineteen grid columns become seventeen report columns. For example, the date in grid
        // column 4 lands in report column 3, and the employer in 6 lands in 5.
        const GridTable rows = contractsReportRows({contractCells(c.kind, c.days, c.guso, c.done, c.paid)});
        ASSERT_EQ(rows.size(), 1);
        ASSERT_EQ(rows[0].size(), 17);
        EXPECT_EQ(rows[0][0], c.type);
        EXPECT_EQ(rows[0][1], c.effectue);
        EXPECT_EQ(rows[0][2], c.paye);
        EXPECT_EQ(rows[0][3], "01/03/2026");
        EXPECT_EQ(rows[0][5], "<FONT color=\"#0080FF\">L'Atelier</FONT>");
        EXPECT_EQ(rows[0][15], c.jours);
        EXPECT_EQ(rows[0][16], c.gusoCell);
    }
    // An empty list (its header and one empty row) gives one row of empty cells.
    EXPECT_EQ(contractsReportRows({QStringList(19)}), GridTable({QStringList(17)}));
}

// The Guso mark becomes a coloured GUSO label and the agreement tick becomes conventionné or non
// conventionné. The trade name loses its FONT tag but keeps its escapes. Column 13 passes through
// unchanged.
TEST(EmployersReportRows, GusoAgreementAndTradeNameAsPrinted) {
    QStringList guso(15), plain(15);
    guso[1] = gusoMark;
    guso[3] = checked;
    guso[4] = "<FONT color=\"#FF0000\">L'Atelier &amp; &lt;Cie&gt;</FONT>";
    plain[1] = unchecked;
    plain[3] = unchecked;
    plain[4] = "Opéra";
    plain[13] = "3";
    const GridTable rows = employersReportRows({guso, plain});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1], "<FONT color=\"#D65190\">GUSO</FONT>");
    EXPECT_EQ(rows[0][3], "conventionné");
    // The plain text goes in escaped again: the band reads it as markup and prints it as typed.
    EXPECT_EQ(rows[0][4], "L'Atelier &amp; &lt;Cie&gt;");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][3], "non conventionné");
    EXPECT_EQ(rows[1][4], "Opéra");
    EXPECT_EQ(rows[1][13], "3");
}

// Eleven grid columns become ten report columns, the last grid cell landing in column 9. A month
// heading loses its tick and its cells turn bold. A dated row loses the date's FONT tag and keeps
// the tick and the escapes. A Totaux row is set in grey bold. An empty row stays empty.
TEST(DashboardReportRows, EachKindOfRowPrintsItsOwnWay) {
    auto row = [](const QString& start, const QString& last) {
        QStringList cells(11);
        cells[0] = checked;
        cells[1] = gusoMark;
        cells[2] = start;
        cells[3] = "05/03/2026";
        cells[10] = last;
        return cells;
    };
    const GridTable rows = dashboardReportRows({row("MARS 2026", "Note"),
                                                row("<FONT color=\"red\">01/03/2026</FONT>", "A &amp; B"),
                                                row("Totaux", ""), row("", "")});
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][0], "");
    EXPECT_EQ(rows[0][1], "<B>MARS 2026</B>");
    EXPECT_EQ(rows[0][9], "<B>Note</B>");
    EXPECT_EQ(rows[1][0], checked);
    EXPECT_EQ(rows[1][1], "01/03/2026");
    EXPECT_EQ(rows[1][9], "A &amp; B");
    EXPECT_EQ(rows[2][0], "<FONT COLOR=\"#C0C0C0\"><B>" + checked + "</B></FONT>");
    EXPECT_EQ(rows[2][1], "<FONT COLOR=\"#C0C0C0\"><B>Totaux</B></FONT>");
    EXPECT_EQ(rows[3], QStringList(10));
}

// The timeline variable is 0 when the only section is Droits épuisés; with a second section it
// takes that text. Text variables are quoted with single quotes and inner apostrophes doubled. A
// done filter of 5 is past the three captions, so the effectués variable is left out. A paid
// filter of 2 picks Non payés.
TEST(ReportVariables, TheEdgeCasesOfTheListReports) {
    DashboardReportInputs dashboard;
    dashboard.periodStart = QDate(2026, 9, 1);
    dashboard.periodEnd = QDate(2027, 8, 31);
    dashboard.today = QDate(2026, 12, 12);
    dashboard.timelineSections = {"Droits épuisés"};
    const QList<ReportVariable> tdb = dashboardReportVariables(dashboard);
    EXPECT_TRUE(tdb.contains(ReportVariable{"timelineJours", "0"}));
    EXPECT_TRUE(tdb.contains(ReportVariable{"periode", "'Du 01/09/2026 au 31/08/2027'"}));
    dashboard.timelineSections.append("243 jours");
    EXPECT_TRUE(dashboardReportVariables(dashboard).contains(ReportVariable{"timelineJours", "'243 jours'"}));

    ContractsReportInputs contracts;
    contracts.period = "Période d'emploi";
    contracts.doneCaptions = {"Tous", "Effectués", "Planifiés"};
    contracts.paidCaptions = {"Tous", "Payés", "Non payés"};
    contracts.doneFilter = 5;
    contracts.paidFilter = 2;
    const QList<ReportVariable> list = contractsReportVariables(contracts);
    EXPECT_TRUE(list.contains(ReportVariable{"période", "'Période d''emploi'"}));
    EXPECT_TRUE(list.contains(ReportVariable{"employeurs", "'Tous'"}));
    EXPECT_TRUE(list.contains(ReportVariable{"activités", "'Toutes'"}));
    EXPECT_TRUE(list.contains(ReportVariable{"payés", "'Non payés'"}));
    EXPECT_FALSE(
        std::any_of(list.begin(), list.end(), [](const ReportVariable& v) { return v.name == "effectués"; }));
}

// The file name is the title, then " - " and the subtitle when there is one, then .pdf. Slashes
// and the characters :"<>|*? and backslash each become a hyphen, as 11 / 2026 giving 11 - 2026
// shows. Trailing dots and spaces are dropped.
TEST(ReportFrame, DocumentFileNamesAndBandTicks) {
    const struct {
        DocumentTitle document;
        QString file;
    } names[] = {
        {{"Facture", "Facture VM-F1"}, "Facture - Facture VM-F1.pdf"},
        {{"Congés Spectacles", ""}, "Congés Spectacles.pdf"},
        {{"Attestation sur l'honneur", "11 / 2026"}, "Attestation sur l'honneur - 11 - 2026.pdf"},
        {{"Frais professionnels", "Du 01/02/2026 au 28/02/2026"},
         "Frais professionnels - Du 01-02-2026 au 28-02-2026.pdf"},
        {{"Proposition", "Gala: \"Été\" <live>|2*?\\"}, "Proposition - Gala- -Été- -live--2---.pdf"},
        {{"Proposition", "Tournée... "}, "Proposition - Tournée.pdf"},
    };
    for (const auto& n : names)
        EXPECT_EQ(documentFileName(n.document), n.file) << n.file.toStdString();

    // With only the third flag set, both list bands show, CompteRendu is hidden, and Filtres still
    // shows.
    const QList<QPair<QString, bool>> shown =
        bandVisibility(contractsReportBands(), {false, false, true, false});
    EXPECT_EQ(shown, (QList<QPair<QString, bool>>{
                         {"Filtres", true}, {"CompteRendu", false}, {"ListeHeader", true}, {"Liste", true}}));
}

class ListReportsTest : public ContractsPageFixture {
protected:
    void SetUp() override {
        ContractsPageFixture::SetUp();
        // The grid is filled before its statistics; the contracts preview reads rows from the
        // first and the jours variable from the second.
        rempliGrilleContrats();
        rempliStatistiquesContrats();
    }

    // The page's choices: the planned contracts of the current year.
    static void choosePlannedOfTheYear() {
        Form1->fichierPreferences->writeInteger("CONTRATS", "EffectueOuNon", 2);
        // The blocker keeps the period combo from emitting a change signal while its index is set.
        const QSignalBlocker blocker(Form1->cbContratsPeriode);
        Form1->cbContratsPeriode->setCurrentIndex(2);
    }
};

TEST_F(ListReportsTest, TheContractsPreviewHoldsTheGridRowsAndTheTitleOfThePagesChoice) {
    activeOnglet(Form1->pageContrats);
    // Values set before printing, so the checks below prove the print replaces the export's title
    // and subject.
    Form1->frxPDFExport.Title = "Titre d'avant";
    Form1->frxPDFExport.Subject = "Sujet d'avant";
    choosePlannedOfTheYear();
    // The preview proposes to save into the folder of the exports, and makes no folder for it.
    const QString exports = homePath("Mes exports");
    ASSERT_TRUE(QDir().mkpath(exports));
    rememberExportFolder(exports);
    EXPECT_TRUE(imprimeContrats(-1));

    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport& report = scripted.previews().first();
    EXPECT_EQ(report.templateName, "contrats.fr3");
    EXPECT_EQ(report.fileName, QDir(exports).filePath("contrats.pdf"));
    // Offering the export folder did not create a desktop folder under the test home.
    EXPECT_FALSE(QFileInfo::exists(homePath("Desktop")));
    EXPECT_EQ(report.title, "Contrats");
    EXPECT_EQ(report.subject, "Liste des contrats à réaliser - Année en cours");
    const PreparedDataBand* rows = report.band("Master");
    ASSERT_NE(rows, nullptr);
    // The band holds one row fewer than the grid: the grid's title row is not printed.
    ASSERT_EQ(rows->rowCount(), Form1->grilleContrats->rowCount() - 1);
    const QStringList notes = listedNotes();
    // listedNotes gives the rows in grid order, so a note locates its row in the band.
    const int micro = static_cast<int>(notes.indexOf("micro"));
    ASSERT_GE(micro, 0);
    EXPECT_EQ(rows->value(micro, "type"), "");
    const int first = static_cast<int>(notes.indexOf("artiste-5j"));
    EXPECT_EQ(rows->value(first, "type"), "Prestation");
    EXPECT_EQ(rows->value(first, "jours"), "5 jours");
    EXPECT_EQ(rows->value(first, "guso"), "GUSO");
    // The employer's name reaches the band escaped, so the report prints its special characters as
    // typed.
    EXPECT_TRUE(rows->value(first, "raisonSociale").contains("Salle &lt;Lumière&gt; &amp; &quot;Cie&quot;"))
        << rows->value(first, "raisonSociale").toStdString();
    EXPECT_EQ(report.variables.value("employeurs"), "Tous");
    EXPECT_EQ(report.variables.value("jours"), cellPlainText(Form1->grilleContratsStats->cell(1, 0)));
    EXPECT_TRUE(report.isShown("Liste"));
}

// The preview's save dialog makes no folder: it is offered the export folder while that exists, else the
// home folder.
TEST_F(ListReportsTest, ThePreviewsSaveDialogIsOfferedAFolderThatExists) {
    activeOnglet(Form1->pageContrats);
    const struct {
        QStringList existing;
        QString remembered; // the folder chosen last
        QString offered;
    } cases[] = {
        {{}, "", ""},
        {{}, "Mes exports", ""},
        {{"Documents"}, "Mes exports", "Documents"},
        {{"Documents", "Mes exports"}, "Mes exports", "Mes exports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.existing.join(", ") + " / " + c.remembered).toStdString());
        // Each case starts from a home with neither folder and then creates only its own folders.
        // For example, the second case remembers Mes exports, which does not exist and there is no
        // Documents either, so the home folder itself is offered.
        for (const char* folder : {"Documents", "Mes exports"})
            ASSERT_TRUE(QDir(homePath(folder)).removeRecursively());
        for (const QString& folder : c.existing)
            ASSERT_TRUE(QDir().mkpath(homePath(folder)));
        rememberExportFolder(c.remembered.isEmpty() ? QString() : homePath(c.remembered));
        ASSERT_TRUE(imprimeContrats(-1));
        // A real preview window is built from the last recorded preview. Clicking its PDF button
        // opens the save dialog, which the script cancels, and the folder and file name it was
        // offered are read back.
        ReportPreviewWindow preview(scripted.previews().last());
        scripted.expectCancel(InteractionKind::SaveFile);
        preview.findChild<QPushButton*>("bttnApercuPdf")->click();
        const FileDialogState offered = scripted.calls(InteractionKind::SaveFile).last().fileDialog;
        EXPECT_EQ(offered.initialFolder, homePath(c.offered));
        EXPECT_EQ(offered.fileName, QDir(homePath(c.offered)).filePath("contrats.pdf"));
    }
}

TEST_F(ListReportsTest, ExportsGoIntoTheExportFolderUnderTheirTitleAndReplaceTheEarlierFile) {
    activeOnglet(Form1->pageContrats);
    choosePlannedOfTheYear();
    // With the dialog and progress off, an export of 0 writes its file directly.
    Form1->frxPDFExport.ShowDialog = false;
    Form1->frxPDFExport.ShowProgress = false;
    const QString name = "Contrats - Liste des contrats à réaliser - Année en cours.pdf";
    ASSERT_TRUE(imprimeContrats(0));
    // No export folder is remembered yet, so the file goes into Documents under the test home.
    EXPECT_TRUE(QFile::exists(QDir(homePath("Documents")).filePath(name))) << "the documents folder at first";

    ASSERT_TRUE(QDir().mkpath(homePath("Exports")));
    rememberExportFolder(homePath("Exports"));
    const QString path = QDir(homePath("Exports")).filePath(name);
    ASSERT_TRUE(imprimeContrats(0));
    ASSERT_TRUE(QFile::exists(path));
    // Overwriting the export with plain text means the third export must replace it. Loading the
    // PDF and reading its title and subject proves a real document took its place.
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    earlier.write("ancien");
    earlier.close();
    ASSERT_TRUE(imprimeContrats(0));

    PoDoFo::PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    EXPECT_GE(pdf.GetPageCount(), 1);
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetTitle().GetStringUtf8()), "Contrats");
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetSubject().GetStringUtf8()),
              "Liste des contrats à réaliser - Année en cours");
    EXPECT_TRUE(scripted.previews().isEmpty());
}

TEST_F(ListReportsTest, AnExportFolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
    // A plain file where the Documents folder should be means that folder cannot be created. The
    // error must name it, the routine must return false, and no preview may be made.
    ASSERT_TRUE(QDir(homePath("Documents")).removeRecursively());
    QFile blocker(homePath("Documents"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form1->frxPDFExport.ShowDialog = false;
    scripted.expectError("Documents");
    EXPECT_FALSE(imprimeEmployeurs(0));
    EXPECT_TRUE(scripted.previews().isEmpty());
}

TEST_F(ListReportsTest, UntickingTheEmployersListHidesItsBands) {
    activeOnglet(Form1->pageEmployeurs);
    // The fourth action of the print menu is unticked. Both list bands are then hidden and no
    // Master band is prepared, while the Cumuls band still shows.
    Form1->aspmImpressions->actions()[3]->setChecked(false);
    ASSERT_TRUE(imprimeEmployeurs(-1));
    const PreparedReport& report = scripted.previews().last();
    EXPECT_FALSE(report.isShown("Liste"));
    EXPECT_FALSE(report.isShown("ListeHeader"));
    EXPECT_EQ(report.band("Master"), nullptr);
    EXPECT_TRUE(report.isShown("Cumuls"));
}

// Each template names every component and variable its routine sets, and each field its bands use
// is one the data set serves for that report.
TEST_F(ListReportsTest, EachTemplateNamesWhatItsRoutineUses) {
    const struct {
        const char* name;
        // A pointer to a member of TForm1 picks each routine's page, so the right page is
        // activated before that routine prints.
        QWidget* TForm1::*page;
        bool (*print)(int);
    } routines[] = {
        {"imprimeEmployeurs", &TForm1::pageEmployeurs, imprimeEmployeurs},
        {"imprimeTableauDeBord", &TForm1::pageTableauDeBord, imprimeTableauDeBord},
        {"imprimeContrats", &TForm1::pageContrats, imprimeContrats},
    };
    for (const auto& r : routines) {
        SCOPED_TRACE(r.name);
        activeOnglet(Form1->*r.page);
        ASSERT_TRUE(r.print(-1));
        const Report& report = *Form1->frxReport1;
        // The report collects the component and variable names it was given that its template does
        // not know; any such name fails the check and is listed.
        EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
        for (const ReportDataBand& band : report.loadedTemplate()->bands())
            for (const QString& field : band.fields)
                EXPECT_GE(reportFieldEntry(band.dataSet == "Master2" ? 2 : 1, Form1->typeExport, field), 0)
                    << field.toStdString();
    }
}

} // namespace
