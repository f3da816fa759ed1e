/*
 * Drives the batch PDF export window through its generate button against the demonstration work
 * file. The fixture's scripted interactions answer the folder dialog, the choices and the
 * messages. SetUp shows the main window and hooks the busy window's Show event, so each test can
 * check afterwards whether the main window was minimised and whether the busy window had a
 * transient parent during the run. Tests tick chosen document boxes with tickOnly, run with
 * runInto, then compare the written files, the last prepared report and the settings with what
 * they were before. TearDown puts the templates folder back, so a test that swaps it affects no
 * other.
 */
#include "dialogs/batch_export_window.h"
#include "dialogs/wizard_work_files.h"

#include "dialogs/progress_window.h"
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "pages/print_menu.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/report_engine.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/sticky_menu.h"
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
                // busyWindowOwned keeps its default until a Show is seen; then it reflects whether
                // the busy window's native window has a transient parent.
                busyWindowOwned = formProgression->windowHandle()->transientParent() != nullptr;
            }
            return false;
        });
    }
    void TearDown() override {
        // Empty first, then the source tree's reports, undoing the temporary templates folder one
        // test installs.
        setReportTemplatesFolder({});
        setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
        AppFixture::TearDown();
    }

    // Fails the test at once if the file cannot be created; tests that call it get past the
    // no-work-file refusal.
    void openDemonstrationFile() { ASSERT_TRUE(creeFichierDemonstration(homePath("Exemple.vl4"))); }

    // Matches each document box by object name: listed names are ticked, all others cleared, so an
    // empty list clears every box.
    static void tickOnly(const QStringList& boxes) {
        for (QCheckBox* box : Form7->documentBoxes())
            box->setChecked(boxes.contains(box->objectName()));
    }

    // The destination of every run; a plain file created at this path makes the folder unusable.
    QString folder() const { return homePath("Exports PDF"); }
    // Only files are listed, in QDir's default name order, which the expected lists follow.
    QStringList written() const { return QDir(folder()).entryList(QDir::Files); }

    // The folder dialog answered with folder(), and the closing message, when the run goes through.
    void runInto(int documents) {
        scripted.expectFolder(folder());
        // The closing message is answered with choice 1 and must contain the count. For example,
        // runInto(2) expects "2 document", which "2 documents" also contains.
        scripted.expectChoice(1, QStringLiteral("%1 document").arg(documents));
        // The click returns only when the run, its messages and the restoring of the pages are
        // done, so the tests check right after it.
        Form7->bttnPDFGenererClick();
    }

    // The main window, its busy window and the PDF filter are as before a run.
    static void expectRestored(QWidget* page) {
        EXPECT_FALSE(Form1->isMinimized());
        EXPECT_FALSE(formProgression->isVisible());
        EXPECT_EQ(Form1->pageControl->currentWidget(), page);
        // Both exporter flags must be true after a run, whatever the run set them to.
        EXPECT_TRUE(Form1->frxPDFExport.ShowDialog);
        EXPECT_TRUE(Form1->frxPDFExport.ShowProgress);
    }

    // Counts contracts whose c_effectue equals done. It returns -1 if the query yields no row,
    // which no real count equals.
    static int countContracts(int done) {
        SqlStatement count(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_effectue = ?;"));
        count.bind(1, done);
        return count.next() ? count.integer(0) : -1;
    }

    // Empty until the busy window is shown, so a run refused before showing it leaves no value.
    std::optional<bool> minimisedDuringRun;
    // Starts true, so the ownership check cannot pass unless a Show has set it.
    bool busyWindowOwned = true;
};

// The window is checked as built, without a work file or a show: 15 boxes, nine ticked in
// documentBoxes order, and an all-or-none box reading partially checked.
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
    // No value means the busy window never appeared.
    EXPECT_FALSE(minimisedDuringRun.has_value());
    Form7->hide();
}

// Three refusals in turn: no box ticked stops before the folder dialog, a cancelled folder dialog
// writes nothing, and a folder path taken by a plain file gives an error naming it.
TEST_F(BatchExportTest, NothingIsWrittenWithoutATickedBoxOrAUsableFolderAndTheWindowStaysOpen) {
    openDemonstrationFile();
    Form7->show();
    tickOnly({});
    scripted.expectInformation("Cochez au moins un document");
    Form7->bttnPDFGenererClick();
    EXPECT_TRUE(scripted.calls(InteractionKind::Folder).isEmpty());

    tickOnly({"cbPDFEmployeurs"});
    scripted.expectCancel(InteractionKind::Folder);
    Form7->bttnPDFGenererClick();
    ASSERT_EQ(scripted.calls(InteractionKind::Folder).size(), 1);
    EXPECT_EQ(scripted.calls(InteractionKind::Folder).first().fileDialog.initialFolder, homePath("Documents"))
        << "the documents folder while no folder was chosen";

    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    scripted.expectFolder(folder());
    // The error names the folder between French quotation marks, in native separators.
    scripted.expectError("« " + QDir::toNativeSeparators(folder()) + " »");
    Form7->bttnPDFGenererClick();

    EXPECT_TRUE(Form7->isVisible());
    EXPECT_FALSE(minimisedDuringRun.has_value());
    // A refused folder is not remembered, unlike the successful run in the last test, which writes
    // Dossier.
    EXPECT_FALSE(Form1->fichierPreferences->valueExists("EXPORTS", "Dossier"));
    Form7->hide();
}

// conges.fr3 is left out of a copied templates folder, so the paid-leave document fails. Of four
// ticked documents, two are written and the fiscal one is not.
TEST_F(BatchExportTest, AFailingStepStopsTheRunPutsEverythingBackAndNamesTheDocument) {
    openDemonstrationFile();
    activeOnglet(Form1->pageContrats);
    SettingsFile& settings = *Form1->fichierPreferences;
    // Whatever period the run uses for the year's expenses, this stored value and the page's combo
    // must come back to it.
    settings.writeInteger("FRAIS", "DatesTri", 0);
    // Templates without the paid leave's one.
    QTemporaryDir templates;
    for (const QFileInfo& file : QDir(VELMORA_SOURCE_DIR "/reports").entryInfoList(QDir::Files))
        if (file.fileName() != "conges.fr3") {
            ASSERT_TRUE(QFile::copy(file.filePath(), QDir(templates.path()).filePath(file.fileName())));
        }
    setReportTemplatesFolder(templates.path());
    tickOnly({"cbPDFCachetsTDB", "cbPDFFraisAnnee", "cbPDFConges", "cbPDFFiscalite"});

    scripted.expectFolder(folder());
    // Two errors are expected in this order: the missing template file, then the title of the
    // document that failed.
    scripted.expectError("conges.fr3");
    scripted.expectError("« Congés Spectacles - Période en cours »");
    Form7->bttnPDFGenererClick();

    expectRestored(Form1->pageContrats);
    EXPECT_EQ(written(), QStringList({"Frais professionnels - Année en cours.pdf",
                                      "Tableau de Bord - Aperçu de situation.pdf"}));
    // A failed run opens nothing on the desktop, yet its last message still counts the two files
    // written.
    EXPECT_TRUE(scripted.calls(InteractionKind::OpenOnDesktop).isEmpty());
    EXPECT_TRUE(scripted.calls(InteractionKind::Message).last().text.contains("2 documents PDF ont été"));
    // The expenses page the run prepared is back on the user's period, in the settings too.
    EXPECT_EQ(settings.readInteger("FRAIS", "DatesTri", -1), 0);
    EXPECT_EQ(Form1->cbFraisPeriode->currentIndex(), 0);
}

TEST_F(BatchExportTest, ThePlannedContractsDocumentListsPlannedContractsAndKeepsTheUsersFilters) {
    openDemonstrationFile();
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeInteger("CONTRATS", "EffectueOuNon", 1);
    settings.writeInteger("CONTRATS", "PayesOuNon", 0);
    activeOnglet(Form1->pageContrats);
    // Every third contract becomes planned; the ASSERT_GT below guards that at least one exists.
    ASSERT_EQ(Form1->DB.exec("UPDATE contrats SET c_effectue = 0 WHERE c_id % 3 = 0;"), SQLITE_OK);
    const int planned = countContracts(0);
    ASSERT_GT(planned, 0);
    tickOnly({"cbPDFCachets"});

    runInto(1);

    EXPECT_EQ(written(), QStringList{"Contrats - Liste des contrats à réaliser.pdf"});
    // Only one document is prepared here, so the last prepared report's Master band holds the
    // planned rows.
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
    // Minus the header row, the list holds exactly the done contracts, so the user's EffectueOuNon
    // of 1 filters it again.
    EXPECT_EQ(Form1->grilleContrats->rowCount() - 1, countContracts(1));
}

// The last prepared report, securitesociale.fr3, follows ImpressionsListePeriodes false by hiding
// Liste while Droits shows; its period variable starts with the year's label.
TEST_F(BatchExportTest, EachReportFollowsItsOwnPagesPrintOptionsAndPeriod) {
    openDemonstrationFile();
    activeOnglet(Form1->pageTableauDeBord);
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeBool("FRAIS", "ImpressionsListe", true);
    settings.writeBool("SECURITE SOCIALE", "ImpressionsListePeriodes", false);
    tickOnly({"cbPDFFraisTous", "cbPDFSecuriteSocialeAnnee"});

    runInto(2);

    EXPECT_EQ(written(), QStringList({"Frais professionnels - Tous.pdf",
                                      "Sécurité Sociale - Périodes durant l'année 2026.pdf"}));
    const PreparedReport& report = Form1->frxReport1->preparedReport();
    EXPECT_EQ(report.templateName, "securitesociale.fr3");
    EXPECT_FALSE(report.isShown("Liste"));
    EXPECT_TRUE(report.isShown("Droits"));
    EXPECT_TRUE(report.variables.value("periode").startsWith("Année en cours"))
        << report.variables.value("periode").toStdString();
}

// Every key of every section, but the export folder the run remembers.
QMap<QString, QString> settingsContent(const SettingsFile& settings) {
    QMap<QString, QString> content;
    for (const QString& section : settings.sections())
        for (const QString& key : settings.sectionKeys(section))
            if (section != "EXPORTS")
                content.insert(section + "/" + key, settings.readString(section, key, {}));
    return content;
}

TEST_F(BatchExportTest, ThePagesComeBackInTheModesPeriodsAndFiltersTheUserLeftWithTheirSettings) {
    openDemonstrationFile();
    SettingsFile& settings = *Form1->fichierPreferences;
    settings.writeInteger("FRAIS", "DatesTri", 0);
    settings.writeInteger("SECURITE SOCIALE", "DatesTri", 2);
    settings.writeBool("POLE EMPLOI", "MemoAction", false);
    // The user's own choices, made on each page.
    activeOnglet(Form1->pageFrais);
    // The user's own page choices, made after the settings above were written, which the run must
    // not overwrite.
    Form1->cbFraisTous->click();
    activeOnglet(Form1->pagePoleEmploi);
    Form1->cbAssedic->setCurrentIndex(2);
    Form1->cbAssedicChange();
    activeOnglet(Form1->pageSecuriteSociale);
    // The snapshot is taken with the social security page current, which expectRestored checks is
    // current again after the run.
    const QMap<QString, QString> before = settingsContent(settings);
    const int expenses = Form1->listeFrais->rowCount();
    const bool oneCategory = Form1->cbFraisTous->isChecked();
    const QString category = Form1->cbFraisTypesTri->currentText();
    for (QCheckBox* box : Form7->documentBoxes())
        box->setChecked(true);

    runInto(15);

    // All fifteen boxes are ticked, and the main window must have been minimised when the busy
    // window appeared.
    EXPECT_EQ(minimisedDuringRun, std::optional<bool>(true));
    // A window the minimised main window owned would be hidden with it.
    EXPECT_FALSE(busyWindowOwned);
    EXPECT_EQ(settingsContent(settings), before);
    EXPECT_EQ(settings.readString("EXPORTS", "Dossier", {}), QDir::toNativeSeparators(folder()));
    expectRestored(Form1->pageSecuriteSociale);
    EXPECT_EQ(Form1->cbSecuriteSocialePeriode->currentIndex(), 2);
    EXPECT_EQ(Form1->cbFraisPeriode->currentIndex(), 0);
    EXPECT_EQ(Form1->cbFraisTous->isChecked(), oneCategory);
    EXPECT_EQ(Form1->cbFraisTypesTri->currentText(), category);
    EXPECT_EQ(Form1->listeFrais->rowCount(), expenses);
    EXPECT_EQ(Form1->cbAssedic->currentIndex(), 2) << "the simulation the user left";
    // The contracts page is not touched here, so its period combo must match its stored DatesTri,
    // or 0 when the key is absent.
    EXPECT_EQ(Form1->cbContratsPeriode->currentIndex(), settings.readInteger("CONTRATS", "DatesTri", 0));
    // The print menu is the page's own again, not the last prepared page's.
    EXPECT_EQ(Form1->aspmImpressions->actions().value(2)->text(),
              printMenuOptions(5, 0).options.value(0).caption);
}

} // namespace
