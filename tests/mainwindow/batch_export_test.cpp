#include "dialogs/batch_export_window.h"
#include "dialogs/wizard_work_files.h"

#include "dialogs/progress_window.h"
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/report_engine.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

namespace {

class BatchExportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Form1->show();
        // The busy window's show tells what the main window looked like during the run.
        new EventHook(formProgression, [this](QEvent* event) {
            if (event->type() == QEvent::Show) {
                minimisedDuringRun = Form1->isMinimized();
                busyWindowOwned = formProgression->windowHandle()->transientParent() != nullptr;
            }
            return false;
        });
    }
    void TearDown() override {
        setReportTemplatesFolder({});
        setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
        AppFixture::TearDown();
    }

    void openDemonstrationFile() { ASSERT_TRUE(creeFichierDemonstration(homePath("Exemple.vl4"))); }

    static void tickOnly(const QStringList& boxes) {
        for (QCheckBox* box : Form7->documentBoxes())
            box->setChecked(boxes.contains(box->objectName()));
    }

    QStringList written() const { return QDir(homePath("Desktop/Exemple")).entryList(QDir::Files); }

    // The main window, its busy window and the PDF filter are as before a run.
    static void expectRestored(QWidget* page) {
        EXPECT_FALSE(Form1->isMinimized());
        EXPECT_FALSE(formProgression->isVisible());
        EXPECT_EQ(Form1->pageControl->currentWidget(), page);
        EXPECT_TRUE(Form1->frxPDFExport.ShowDialog);
        EXPECT_TRUE(Form1->frxPDFExport.ShowProgress);
    }

    static int countContracts(int done) {
        SqlStatement count(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_effectue = ?;"));
        count.bind(1, done);
        return count.next() ? count.integer(0) : -1;
    }

    std::optional<bool> minimisedDuringRun;
    bool busyWindowOwned = true;
};

TEST_F(BatchExportTest, TheWindowOpensWithItsUsualDocumentsTickedAndAllOrNoneGrey) {
    QStringList ticked;
    for (const QCheckBox* box : Form7->documentBoxes())
        if (box->isChecked()) ticked << box->objectName();
    EXPECT_EQ(Form7->documentBoxes().size(), 15);
    EXPECT_EQ(ticked, QStringList({"cbPDFCachetsTDB", "cbPDFEmployeurs",
                                   "cbPDFActualisationMensuelleMoisPrecedent", "cbPDFAnalyse",
                                   "cbPDFFraisPeriodeReference", "cbPDFSecuriteSocialePeriodeReference",
                                   "cbPDFFiscalite", "cbPDFConges", "cbPDFProfil"}));
    EXPECT_EQ(Form7->cbPdfTousAucun->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Form7->bttnPDFGenerer->toolTip(), "Exporter");
}

TEST_F(BatchExportTest, WithoutAWorkFileTheWindowSaysSoAndStaysOpen) {
    Form7->show();
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    Form7->bttnPDFGenererClick();
    EXPECT_TRUE(Form7->isVisible());
    EXPECT_FALSE(minimisedDuringRun.has_value());
    Form7->hide();
}

TEST_F(BatchExportTest, AnExportFolderThatCannotBeMadeStopsTheRunBeforeItStarts) {
    openDemonstrationFile();
    QDir().mkpath(homePath("Desktop"));
    QFile blocker(homePath("Desktop/Exemple"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form7->show();
    scripted.expectError("Le dossier d'export");
    Form7->bttnPDFGenererClick();
    EXPECT_TRUE(Form7->isVisible());
    EXPECT_FALSE(minimisedDuringRun.has_value());
    Form7->hide();
}

TEST_F(BatchExportTest, NoDocumentTickedStillMinimisesRestoresAndOpensTheFolder) {
    openDemonstrationFile();
    activeOnglet(Form1->pageEmployeurs);
    tickOnly({});
    Form7->bttnPDFGenererClick();
    EXPECT_EQ(minimisedDuringRun, std::optional<bool>(true));
    // A window the minimised main window owned would be hidden with it.
    EXPECT_FALSE(busyWindowOwned);
    expectRestored(Form1->pageEmployeurs);
    EXPECT_TRUE(written().isEmpty());
    ASSERT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).size(), 1);
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).first().text, homePath("Desktop/Exemple"));
}

TEST_F(BatchExportTest, AFailingStepStopsTheRunPutsEverythingBackAndNamesTheDocument) {
    openDemonstrationFile();
    activeOnglet(Form1->pageContrats);
    // Templates without the employers' one.
    QTemporaryDir templates;
    for (const QFileInfo& file : QDir(VELMORA_SOURCE_DIR "/reports").entryInfoList(QDir::Files))
        if (file.fileName() != "employeurs.fr3") {
            ASSERT_TRUE(QFile::copy(file.filePath(), QDir(templates.path()).filePath(file.fileName())));
        }
    setReportTemplatesFolder(templates.path());
    tickOnly({"cbPDFCachetsTDB", "cbPDFEmployeurs", "cbPDFConges"});

    scripted.expectError("employeurs.fr3");
    scripted.expectError("« employeurs.pdf »");
    Form7->bttnPDFGenererClick();

    expectRestored(Form1->pageContrats);
    EXPECT_EQ(written(), QStringList{"Activité dans la période de référence.pdf"});
    EXPECT_TRUE(scripted.calls(InteractionKind::OpenOnDesktop).isEmpty());
}

TEST_F(BatchExportTest, ThePlannedContractsDocumentListsPlannedContractsAndKeepsTheUsersFilters) {
    openDemonstrationFile();
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeInteger("CONTRATS", "EffectueOuNon", 1);
    settings.writeInteger("CONTRATS", "PayesOuNon", 0);
    activeOnglet(Form1->pageContrats);
    ASSERT_EQ(Form1->DB.exec("UPDATE contrats SET c_effectue = 0 WHERE c_id % 3 = 0;"), SQLITE_OK);
    const int planned = countContracts(0);
    ASSERT_GT(planned, 0);
    tickOnly({"cbPDFCachets"});

    Form7->bttnPDFGenererClick();

    EXPECT_EQ(written(), QStringList{"contrats.pdf"});
    const PreparedDataBand* rows = Form1->frxReport1->preparedReport().band("Master");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), planned);
    for (int row = 0; row < rows->rowCount(); ++row)
        EXPECT_EQ(rows->value(row, "effectue"), "") << row;
    EXPECT_EQ(Form1->frxReport1->preparedReport().variables.value("effectués"), "Planifiés");

    // The user's own filters are back, on their buttons and in the list they come back to.
    EXPECT_EQ(settings.readInteger("CONTRATS", "EffectueOuNon", -1), 1);
    EXPECT_EQ(settings.readInteger("CONTRATS", "PayesOuNon", -1), 0);
    EXPECT_TRUE(Form1->bttnEffectuesOui->isChecked());
    expectRestored(Form1->pageContrats);
    EXPECT_EQ(Form1->grilleContrats->rowCount() - 1, countContracts(1));
}

TEST_F(BatchExportTest, EachReportFollowsItsOwnPagesPrintOptionsAndPeriod) {
    openDemonstrationFile();
    activeOnglet(Form1->pageTableauDeBord);
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeBool("FRAIS", "ImpressionsListe", true);
    settings.writeBool("SECURITE SOCIALE", "ImpressionsListePeriodes", false);
    tickOnly({"cbPDFFraisTous", "cbPDFSecuriteSocialeAnnee"});

    Form7->bttnPDFGenererClick();

    EXPECT_EQ(written().size(), 2);
    const PreparedReport& report = Form1->frxReport1->preparedReport();
    EXPECT_EQ(report.templateName, "securitesociale.fr3");
    EXPECT_FALSE(report.isShown("Liste"));
    EXPECT_TRUE(report.isShown("Droits"));
    EXPECT_TRUE(report.variables.value("periode").startsWith("Année en cours"))
        << report.variables.value("periode").toStdString();
    // The pages stay in the batch's last modes.
    EXPECT_EQ(Form1->cbFraisPeriode->currentIndex(), 0);
    EXPECT_EQ(Form1->cbSecuriteSocialePeriode->currentIndex(), 2);
}

} // namespace
