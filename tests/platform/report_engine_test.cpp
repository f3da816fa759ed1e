#include "platform/report_engine.h"
#include "platform/report_preview_window.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QFile>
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
        setReportTemplatesFolder(folder.path());
    }
    void TearDown() override {
        setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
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

const char* const listTemplate = R"(<html><head><style>h1 { color: navy; }</style></head><body>
<h1>Liste</h1>
{{#Filtres}}<p>Période : {{période}} / heures : {{heures}}</p>{{/Filtres}}
{{#Liste}}
{{#Master}}<tr><td width="30%">{{{debut}}}</td><td>{{{heures}}} h</td></tr>{{/Master}}
{{/Liste}}
</body></html>)";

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
    EXPECT_EQ(band->value(1, "debut"), "L&apos;Atelier");
    EXPECT_EQ(prepared.pageCount(), 1);
    EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
}

TEST_F(ReportEngineTest, AHiddenComponentHidesTheBandInsideAndUnknownNamesAreReported) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    bool walked = false;
    ReportDataSource source{[&] { walked = true; }, {}, {}, [] { return false; }, {}};
    report.setDataSource(1, &source);
    report.setComponentVisible("Liste", false);
    report.setComponentVisible("Absente", true);
    report.setVariable("inconnue", "'x'");
    ASSERT_TRUE(report.prepareReport());

    EXPECT_FALSE(report.preparedReport().isShown("Liste"));
    EXPECT_EQ(report.preparedReport().band("Master"), nullptr);
    EXPECT_FALSE(walked);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) writeTemplate(c.name, c.text);
        scripted.expectError(c.name);
        EXPECT_FALSE(report.loadFromFile(c.name));
        EXPECT_FALSE(report.prepareReport());
        PdfExport filter{folder.filePath("x.pdf"), {}, {}, false, false};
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
    // A file where the folder should be: the folder cannot be made.
    QFile blocker(folder.filePath("bloque"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    scripted.expectError("bloque");
    PdfExport intoFile{folder.filePath("bloque/liste.pdf"), {}, {}, false, false};
    EXPECT_FALSE(report.exportTo(intoFile));

    // A folder where the file should be: it cannot be replaced, and stays as it was.
    ASSERT_TRUE(QDir(folder.path()).mkpath("liste.pdf/ancien"));
    scripted.expectError("liste.pdf");
    PdfExport ontoFolder{folder.filePath("liste.pdf"), {}, {}, false, false};
    EXPECT_FALSE(report.exportTo(ontoFolder));
    EXPECT_TRUE(QDir(folder.filePath("liste.pdf/ancien")).exists());
}

TEST_F(ReportEngineTest, TheExportDialogChoosesTheFileOrCancelsTheExport) {
    writeTemplate("liste.fr3", listTemplate);
    ASSERT_TRUE(report.loadFromFile("liste.fr3"));
    ASSERT_TRUE(report.prepareReport());
    PdfExport filter{folder.filePath("propose.pdf"), {}, {}, true, false};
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
