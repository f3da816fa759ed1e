/*
 * Tests Report from template to prepared pages, PDF export and preview. Templates are HTML in
 * which {{#Name}}…{{/Name}} encloses a component or a data band, {{name}} reads a variable,
 * {{{field}}} reads a band field, and <!--page:Name--> starts a named page. The steps run in
 * order: loadFromFile, then setDataSource, setVariable, setComponentVisible and setPageOverlay,
 * then prepareReport, and only then preparedReport or exportTo. The fixture points the templates
 * folder at a temporary folder and puts back the source reports folder afterwards.
 */
#include "platform/report_engine.h"
#include "platform/report_preview_window.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <podofo/podofo.h>

namespace {

// A templates folder of the test's own, put in place for the test's length.
class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // loadFromFile resolves a bare template name against this folder.
        setReportTemplatesFolder(folder.path());
    }
    void TearDown() override {
        setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
        // Fails the test if any scripted answer was left unused.
        scripted.verifyAllAnswered();
    }

    void writeTemplate(const QString& name, const QString& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Serves `rows` (field name → value per row) as a user data set does.
    ReportDataSource sourceOf(const QList<QMap<QString, QString>>& rows) {
        m_rows = rows;
        return {[this] { m_cursor = 0; }, [this] { ++m_cursor; }, [this] { --m_cursor; },
                [this] { return m_cursor > m_rows.size() - 1; },
                [this](const QString& field, QVariant& value) {
                    if (m_rows[m_cursor].contains(field)) value = m_rows[m_cursor].value(field);
                }};
    }

    QTemporaryDir folder;
    ScriptedInteraction scripted;
    Report report;

private:
    QList<QMap<QString, QString>> m_rows;
    int m_cursor = 0;
};

// Filtres reads the variables période and heures; Liste encloses the Master band, whose rows read
// the fields debut and heures.
const char* const listTemplate = R"(<html><head><style>h1 { color: navy; }</style></head><body>
<h1>Liste</h1>
{{#Filtres}}<p>Période : {{période}} / heures : {{heures}}</p>{{/Filtres}}
{{#Liste}}
{{#Master}}<tr><td width="30%">{{{debut}}}</td><td>{{{heures}}} h</td></tr>{{/Master}}
{{/Liste}}
</body></html>)";

// reportString quotes a text so that reportExpressionValue reads it back exactly, including
// apostrophes, markup and ampersands. Inside quotes, two apostrophes stand for one; '' is the
// empty text, and unquoted numbers come back as doubles.
TEST(ReportExpressions, QuotedTextsReadBackAndNumbersStayNumbers) {
    const struct {
        QString expression;
        QVariant value;
    } cases[] = {
        {reportString("L'Atelier"), "L'Atelier"},
        {"'L''Atelier'", "L'Atelier"},
        {reportString("<b>&\"x\"</b>"), "<b>&\"x\"</b>"},
        {"''", ""},
        {"'Tous'", "Tous"},
        {"0", 0.0},
        {"12.5", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        EXPECT_EQ(reportExpressionValue(c.expression), c.value);
    }
}

TEST_F(ReportEngineTest, PreparesComponentsVariablesAndTheRowsOfItsBandByField) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    ReportDataSource source = sourceOf(
        {{{"debut", "01/03/2026"}, {"heures", "<B>40</B>"}}, {{"debut", "L&apos;Atelier"}, {"heures", "7"}}});
    report.setDataSource(1, &source);
    // A variable's value is an expression: the quoted text reads back as its plain content, and
    // the number 12 is shown as "12".
    report.setVariable("période", reportString("Tous <les> & 'mois'"));
    report.setVariable("heures", 12);
    ASSERT_TRUE(report.prepareReport());

    const PreparedReport& prepared = report.preparedReport();
    EXPECT_TRUE(prepared.isShown("Filtres"));
    EXPECT_TRUE(prepared.isShown("Liste"));
    EXPECT_EQ(prepared.variables.value("période"), "Tous <les> & 'mois'");
    EXPECT_EQ(prepared.variables.value("heures"), "12");
    const PreparedDataBand* band = prepared.band("Master");
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->rowCount(), 2);
    // The band's "heures" is the row's field, apart from the variable of the same name.
    EXPECT_EQ(band->value(0, "heures"), "<B>40</B>");
    // Field text is kept as given; &apos; is not decoded.
    EXPECT_EQ(band->value(1, "debut"), "L&apos;Atelier");
    EXPECT_EQ(prepared.pageCount(), 1);
    EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
}

TEST_F(ReportEngineTest, AHiddenComponentHidesTheBandInsideAndUnknownNamesAreReported) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    bool walked = false;
    // The next, previous and value callbacks are left empty; the test shows that even the
    // first-row callback is never called once Liste is hidden.
    ReportDataSource source{[&] { walked = true; }, {}, {}, [] { return false; }, {}};
    report.setDataSource(1, &source);
    report.setComponentVisible("Liste", false);
    report.setComponentVisible("Absente", true);
    report.setVariable("inconnue", "'x'");
    ASSERT_TRUE(report.prepareReport());

    EXPECT_FALSE(report.preparedReport().isShown("Liste"));
    EXPECT_EQ(report.preparedReport().band("Master"), nullptr);
    EXPECT_FALSE(walked);
    // Names unknown to the template, whether components or variables, are listed in the order they
    // were set.
    EXPECT_EQ(report.unknownNames(), QStringList({"Absente", "inconnue"}));
}

TEST_F(ReportEngineTest, AMissingOrIllFormedTemplateIsNamedAndNothingIsPrepared) {
    const struct {
        const char* name;
        const char* text; // nullptr: no file
    } cases[] = {
        {"absent.fr3", nullptr},
        {"ouvert.fr3", "<body>{{#Liste}} jamais fermé</body>"},
        {"bande.fr3", "<body>{{#Master}}<p>{{{debut}}}</p>{{/Master}}</body>"},
    };
    // Each case fails to load and shows an error box naming the file: a missing file, an unclosed
    // section, and a band not enclosed in a component. After a failed load, neither prepareReport
    // nor exportTo succeeds, and no PDF is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) writeTemplate(c.name, c.text);
        scripted.expectError(c.name);
        EXPECT_FALSE(report.loadFromFile(c.name));
        EXPECT_FALSE(report.prepareReport());
        // The fields are path, title, subject, two flags and author; the first flag, set to true
        // elsewhere, makes the export ask for the file in a save dialog.
        PdfExport filter{folder.filePath("x.pdf"), {}, {}, false, false, {}};
        EXPECT_FALSE(report.exportTo(filter));
        EXPECT_FALSE(QFile::exists(folder.filePath("x.pdf")));
    }
}

TEST_F(ReportEngineTest, LongBandsRunOverPagesAndTheExportCarriesTitleSubjectAndAuthor) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    QList<QMap<QString, QString>> rows;
    for (int i = 0; i < 300; ++i)
        rows.append({{"debut", QString::number(i)}, {"heures", i % 10 == 0 ? "deux<BR>lignes" : "1"}});
    ReportDataSource source = sourceOf(rows);
    report.setDataSource(1, &source);
    ASSERT_TRUE(report.prepareReport());
    const int pages = report.preparedReport().pageCount();
    EXPECT_GT(pages, 3);

    // The export writes into an existing nested folder; the title, subject and author, with their
    // apostrophes and accents, are read back from the PDF's information dictionary as UTF-8.
    ASSERT_TRUE(QDir(folder.path()).mkpath("sous/dossier"));
    const QString path = QDir(folder.filePath("sous/dossier")).filePath("liste.pdf");
    PdfExport filter{path, "Liste des contrats", "Sujet : l'été", false, false, "Anne-Lise D'Aubigné"};
    ASSERT_TRUE(report.exportTo(filter));
    PoDoFo::PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    EXPECT_EQ(pdf.GetPageCount(), pages);
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetTitle().GetStringUtf8()), "Liste des contrats");
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetSubject().GetStringUtf8()), "Sujet : l'été");
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetAuthor().GetStringUtf8()), "Anne-Lise D'Aubigné");
}

TEST_F(ReportEngineTest, NamedPagesStartNewSheetsAndEachCarriesItsOwnBackground) {
    writeTemplate("recto.fr3", "<body><!--page:Recto--><p>Recto</p><!--page:Verso--><p>Verso</p></body>");
    ASSERT_TRUE(report.loadFromFile("recto.fr3"));
    // pages() lists the page names in template order.
    EXPECT_EQ(report.loadedTemplate()->pages(), QStringList({"Recto", "Verso"}));
    ASSERT_TRUE(report.prepareReport());
    ASSERT_EQ(report.preparedReport().pageCount(), 2);
    EXPECT_EQ(report.preparedReport().pageName(1), "Verso");

    // A long first page runs over several sheets, all of them its own; the mark then turns the sheet.
    writeTemplate("annexe.fr3",
                  QString(listTemplate).replace("</body>", "<!--page:Annexe--><p>Fin</p></body>"));
    ASSERT_TRUE(report.loadFromFile("annexe.fr3"));
    EXPECT_EQ(report.loadedTemplate()->pages(), QStringList({"Page1", "Annexe"}));
    QList<QMap<QString, QString>> rows(300, {{"debut", "1"}, {"heures", "2"}});
    ReportDataSource source = sourceOf(rows);
    report.setDataSource(1, &source);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    report.setPageOverlay("Annexe", red);
    // An overlay for a page the template lacks is only recorded among the unknown names.
    report.setPageOverlay("Absente", red);
    EXPECT_EQ(report.unknownNames(), QStringList({"Absente"}));
    ASSERT_TRUE(report.prepareReport());
    const PreparedReport& prepared = report.preparedReport();
    const int last = prepared.pageCount() - 1;
    ASSERT_GT(last, 1);
    for (int page = 0; page < last; ++page) {
        EXPECT_EQ(prepared.pageName(page), "Page1");
        EXPECT_FALSE(prepared.hasOverlay(page));
    }
    EXPECT_EQ(prepared.pageName(last), "Annexe");
    EXPECT_TRUE(prepared.hasOverlay(last));
    // Paints one prepared page onto an image the size of the page and samples the pixel at (2, 2):
    // red where the overlay lies beneath, white otherwise.
    const auto cornerOf = [&](int page) {
        QImage sheet(prepared.pageSize().toSize(), QImage::Format_RGB32);
        QPainter painter(&sheet);
        prepared.paintPage(painter, page);
        painter.end();
        return sheet.pixelColor(2, 2);
    };
    EXPECT_EQ(cornerOf(last), QColor(Qt::red));
    EXPECT_EQ(cornerOf(0), QColor(Qt::white));

    // A new load forgets the backgrounds.
    ASSERT_TRUE(report.loadFromFile("annexe.fr3"));
    ASSERT_TRUE(report.prepareReport());
    EXPECT_FALSE(report.preparedReport().hasOverlay(report.preparedReport().pageCount() - 1));
}

TEST_F(ReportEngineTest, ThePreviewTurnsItsPagesWithinTheReport) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    QList<QMap<QString, QString>> rows(120, {{"debut", "01/03/2026"}, {"heures", "7"}});
    ReportDataSource source = sourceOf(rows);
    report.setDataSource(1, &source);
    ASSERT_TRUE(report.prepareReport());
    const int pages = report.preparedReport().pageCount();
    ASSERT_GT(pages, 1);

    ReportPreviewWindow preview(report.preparedReport());
    auto* next = preview.findChild<QPushButton*>("bttnApercuSuivante");
    auto* previous = preview.findChild<QPushButton*>("bttnApercuPrecedente");
    // Previous on the first page stays at page 0, and pressing next pages + 2 times stops at the
    // last page.
    previous->click();
    EXPECT_EQ(preview.currentPage(), 0);
    for (int i = 0; i < pages + 2; ++i)
        next->click();
    EXPECT_EQ(preview.currentPage(), pages - 1);
    previous->click();
    EXPECT_EQ(preview.currentPage(), pages - 2);
}

TEST_F(ReportEngineTest, AFailedExportIsToldAndKeepsTheEarlierFile) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    ASSERT_TRUE(report.prepareReport());
    // A file where the folder should be, or no folder at all: the export makes none.
    QFile blocker(folder.filePath("bloque"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    scripted.expectError("bloque");
    PdfExport intoFile{folder.filePath("bloque/liste.pdf"), {}, {}, false, false, {}};
    EXPECT_FALSE(report.exportTo(intoFile));
    // A missing folder gets this exact message, with native separators, and the export does not
    // create the folder.
    scripted.expectError("Le dossier « " + QDir::toNativeSeparators(folder.filePath("absent")) +
                         " » n'existe pas.");
    PdfExport intoMissing{folder.filePath("absent/liste.pdf"), {}, {}, false, false, {}};
    EXPECT_FALSE(report.exportTo(intoMissing));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("absent")));

    // A folder where the file should be: it cannot be replaced, and stays as it was.
    ASSERT_TRUE(QDir(folder.path()).mkpath("liste.pdf/ancien"));
    scripted.expectError("liste.pdf");
    PdfExport ontoFolder{folder.filePath("liste.pdf"), {}, {}, false, false, {}};
    EXPECT_FALSE(report.exportTo(ontoFolder));
    EXPECT_TRUE(QDir(folder.filePath("liste.pdf/ancien")).exists());
}

TEST_F(ReportEngineTest, TheExportDialogChoosesTheFileOrCancelsTheExport) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    ASSERT_TRUE(report.prepareReport());
    // With the dialog flag set, a cancelled dialog fails the export. A chosen path is written in
    // place of the proposed one, which the dialog was opened with as its file name.
    PdfExport filter{folder.filePath("propose.pdf"), {}, {}, true, false, {}};
    scripted.expectCancel(InteractionKind::SaveFile);
    EXPECT_FALSE(report.exportTo(filter));
    scripted.expectSaveFile(folder.filePath("choisi.pdf"));
    EXPECT_TRUE(report.exportTo(filter));
    EXPECT_EQ(scripted.calls(InteractionKind::SaveFile).last().fileDialog.fileName,
              folder.filePath("propose.pdf"));
    EXPECT_TRUE(QFile::exists(folder.filePath("choisi.pdf")));
    EXPECT_FALSE(QFile::exists(folder.filePath("propose.pdf")));
}

} // namespace
