/*
 * Drives the batch PDF export window through user-level clicks and checks its results: which files
 * land in the export folder, the title and subject stored in each PDF, the prompts shown, and the
 * state of the main window. Each test builds the demonstration work file and starts the program.
 * It then queues scripted answers for the folder picker and the message choices, and opens the
 * batch window through openBatchWindow, whose callback ticks boxes and presses generate. readInfo
 * opens a written PDF with PoDoFo and reads its info title and subject so they can be compared
 * with the expected table. Scripted answers are queued before the window opens, because the run
 * asks for them during the generate click.
 */
#include "mainwindow/main_window.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <podofo/podofo.h>

namespace {

// Title and subject as read back from a written PDF's info dictionary, compared field by field
// with the expected table.
struct PdfInfo {
    QString title;
    QString subject;
};

// Loads the whole file into memory and converts the UTF-8 title and subject to QString, so
// accented text compares equal to the literal expectations. The path is handed over in local 8-bit
// encoding.
PdfInfo readInfo(const QString& path) {
    PoDoFo::PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    return {QString::fromStdString(pdf.GetInfo()->GetTitle().GetStringUtf8()),
            QString::fromStdString(pdf.GetInfo()->GetSubject().GetStringUtf8())};
}

// Fixture adding the two helpers that every batch export test uses on top of UserStory.
class BatchExportStory : public UserStory {
protected:
    // Opens the batch window from the print menu and lets `inside` use it while it is open.
    void openBatchWindow(std::function<void()> inside) {
        // The handler is queued before the clicks so that it is in place when the menu item opens
        // the window.
        onNextModal([inside](QWidget*) { inside(); });
        // The print button shows the sticky menu, and its item opens the batch window.
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exports multiples...");
    }

    // Folder under the test home that the scripted folder picker returns and whose contents are
    // checked after each run.
    QString exportFolder() const { return homePath("Mes exports"); }
};

// One run with every document ticked writes 15 PDFs, each with its title and subject. The main
// window is minimised while the busy window shows, then restored on the contracts page, and the
// closing prompt's first button opens the folder. A second run then covers the overwrite prompt
// and the "OK" answer.
TEST_F(BatchExportStory, EveryTickedDocumentIsWrittenWithItsTitleWhileTheMainWindowWaitsMinimised) {
    makeDemonstrationFile();
    startProgram();
    // Showing the contracts page first lets the end of the test check that the run returns to the
    // page the user was on.
    showPage("tbContrats");
    // What the main window looked like while the busy window showed.
    std::optional<bool> minimisedDuringRun;
    QWidget* busy = nullptr;
    // The busy window already exists as a top-level widget before the run, so the hook can be
    // attached in advance; its object name is the only thing that identifies it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "formProgression") busy = window;
    ASSERT_NE(busy, nullptr);
    // On each Show of the busy window the hook records whether the main window is minimised at
    // that moment; returning false lets the event go on as usual.
    new EventHook(busy, [&](QEvent* event) {
        if (event->type() == QEvent::Show) minimisedDuringRun = Form1->isMinimized();
        return false;
    });

    // The picker returns the export folder. Choice 0 on the closing message is "Ouvrir le
    // dossier", which is why exactly one open-on-desktop call is expected afterwards.
    scripted.expectFolder(exportFolder());
    scripted.expectChoice(0, "15 documents PDF ont été enregistrés dans « " +
                                 QDir::toNativeSeparators(exportFolder()) + " ».");
    openBatchWindow([] {
        // The all-or-nothing box ticks every document, which gives the 15 files expected below.
        click("cbPdfTousAucun");
        click("bttnPDFGenerer");
    });

    // Keyed by file name. The title is the part before the first " - " and the subject is
    // everything after it. For example, "Frais professionnels - Tous.pdf" gives title "Frais
    // professionnels" and subject "Tous", while a name with two separators keeps the second one
    // inside the subject.
    const QMap<QString, PdfInfo> expected = {
        {"Tableau de Bord - Aperçu de situation.pdf", {"Tableau de Bord", "Aperçu de situation"}},
        {"Profil - Informations personnelles.pdf", {"Profil", "Informations personnelles"}},
        {"Employeurs - Liste des employeurs.pdf", {"Employeurs", "Liste des employeurs"}},
        {"Frais professionnels - Tous.pdf", {"Frais professionnels", "Tous"}},
        {"Frais professionnels - Période de référence.pdf", {"Frais professionnels", "Période de référence"}},
        {"Frais professionnels - Année en cours.pdf", {"Frais professionnels", "Année en cours"}},
        {"Contrats - Liste des contrats à réaliser.pdf", {"Contrats", "Liste des contrats à réaliser"}},
        {"Sécurité Sociale - Toutes les périodes.pdf", {"Sécurité Sociale", "Toutes les périodes"}},
        {"Sécurité Sociale - Périodes durant la période de référence.pdf",
         {"Sécurité Sociale", "Périodes durant la période de référence"}},
        {"Sécurité Sociale - Périodes durant l'année 2026.pdf",
         {"Sécurité Sociale", "Périodes durant l'année 2026"}},
        {"Congés Spectacles - Période en cours.pdf", {"Congés Spectacles", "Période en cours"}},
        {"Fiscalité - Revenus de 2026.pdf", {"Fiscalité", "Revenus de 2026"}},
        {"France Travail - Actualisation - Mois précédent.pdf",
         {"France Travail", "Actualisation - Mois précédent"}},
        {"France Travail - Actualisation - Mois en cours.pdf",
         {"France Travail", "Actualisation - Mois en cours"}},
        {"France Travail - Analyses.pdf", {"France Travail", "Analyses"}},
    };
    // The count is checked apart from the per-name loop so that extra files are caught too; the
    // joined names show what was written when the count is off.
    const QStringList written = QDir(exportFolder()).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 15) << written.join(", ").toStdString();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // ASSERT stops the test before readInfo tries to load a file that is not there.
        ASSERT_TRUE(written.contains(it.key()));
        const PdfInfo info = readInfo(QDir(exportFolder()).filePath(it.key()));
        EXPECT_EQ(info.title, it->title);
        EXPECT_EQ(info.subject, it->subject);
    }

    // The optional stays empty if the busy window never showed, so comparing it with true fails
    // both when no Show happened and when the main window was not minimised.
    EXPECT_EQ(minimisedDuringRun, std::optional<bool>(true));
    EXPECT_FALSE(Form1->isMinimized());
    EXPECT_FALSE(busy->isVisible());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);
    // Exactly one choice prompt is recorded in this run, and its two buttons are checked in order,
    // since the scripted answer 0 picked the first.
    const QList<ScriptedInteraction::Call> closing = scripted.calls(InteractionKind::Choice);
    ASSERT_EQ(closing.size(), 1);
    EXPECT_EQ(closing.first().buttons, QStringList({"Ouvrir le dossier", "OK"}));
    ASSERT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).size(), 1);
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).first().text, exportFolder());
    // The export filter's ShowDialog flag is true once the batch run has ended.
    EXPECT_TRUE(Form1->frxPDFExport.ShowDialog);

    // A second run opens on the folder used last, replaces the files once the user agreed and, with
    // "OK", opens nothing.
    const QString dashboard = QDir(exportFolder()).filePath("Tableau de Bord - Aperçu de situation.pdf");
    // Cutting one file to 10 bytes lets the test see later that the second run rewrote it, because
    // a generated PDF is larger.
    QFile::resize(dashboard, 10);
    scripted.expectFolder(exportFolder());
    // Choice 0 accepts the replacement of all 15 files. Choice 1 then picks "OK" on the closing
    // message, so no folder is opened and the desktop call count stays at 1.
    scripted.expectChoice(0, "15 documents de ce nom existent déjà dans « " +
                                 QDir::toNativeSeparators(exportFolder()) + " ». Les remplacer ?");
    scripted.expectChoice(1, "15 documents PDF");
    openBatchWindow([] { click("bttnPDFGenerer"); });
    // The picker starts in the folder chosen by the first run, as read from the last recorded
    // folder call.
    EXPECT_EQ(scripted.calls(InteractionKind::Folder).last().fileDialog.initialFolder, exportFolder());
    EXPECT_GT(QFileInfo(dashboard).size(), 10);
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files).size(), 15);
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).size(), 1);
}

// The user's "Tous" period on the expenses page, its stored setting and its listed rows survive a
// run that also writes an expense view for the reference period.
TEST_F(BatchExportStory, AfterTheRunTheExpensesPageKeepsTheUsersPeriodAndShowsANewExpense) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbFrais");
    chooseItem("cbFraisPeriode", "Tous");
    const Grid& expenses = *find<Grid>("listeFrais");
    // Row count taken before the export, so the grid can be compared with it once the run ends.
    const int listed = expenses.rowCount();

    scripted.expectFolder(exportFolder());
    // Only the document part of the closing message is given here; the count of documents is not
    // pinned.
    scripted.expectChoice(1, "documents PDF");
    openBatchWindow([] { click("bttnPDFGenerer"); });

    EXPECT_EQ(find<QComboBox>("cbFraisPeriode")->currentText(), "Tous");
    // The stored DatesTri value matches the period the user picked before the run, not the periods
    // the export passed through.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("FRAIS", "DatesTri", -1), 0);
    EXPECT_EQ(expenses.rowCount(), listed);
    // The reference-period view was still written while the page shows "Tous".
    EXPECT_TRUE(
        QFileInfo::exists(QDir(exportFolder()).filePath("Frais professionnels - Période de référence.pdf")));
}

// Cancelling the folder picker writes nothing, creates no folder, stores no folder setting and
// leaves the window open; Escape closes it. A second pass shows that Return on a box runs the
// export with only the ticked document.
TEST_F(BatchExportStory, CancellingTheFolderWritesNothingAndKeepsTheWindowOpenEscapeClosesItEnterRunsIt) {
    makeDemonstrationFile();
    startProgram();
    bool openAfterCancel = false;
    scripted.expectCancel(InteractionKind::Folder);
    openBatchWindow([&] {
        click("bttnPDFGenerer");
        // Visibility is read inside the callback, while the batch window is still up and before
        // Escape is pressed.
        openAfterCancel = find<QWidget>("Form7")->isVisible();
        pressKey("cbPDFEmployeurs", Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterCancel);
    // With no folder stored yet, the picker starts in the Documents folder of the test home.
    EXPECT_EQ(scripted.calls(InteractionKind::Folder).first().fileDialog.initialFolder,
              homePath("Documents"));
    EXPECT_FALSE(QFileInfo::exists(exportFolder()));
    // A cancelled pick leaves no EXPORTS folder key in the settings.
    EXPECT_FALSE(Form1->fichierPreferences->valueExists("EXPORTS", "Dossier"));
    EXPECT_TRUE(scripted.calls(InteractionKind::OpenOnDesktop).isEmpty());
    EXPECT_FALSE(find<QWidget>("Form7")->isVisible());

    scripted.expectFolder(exportFolder());
    scripted.expectChoice(1, "1 document PDF a été enregistré");
    openBatchWindow([] {
        click("cbPdfTousAucun"); // from grey to ticked
        click("cbPdfTousAucun"); // cleared
        // After the two clicks the tri-state box leaves every document unticked; three of the
        // boxes are sampled.
        for (const char* box : {"cbPDFCachetsTDB", "cbPDFEmployeurs", "cbPDFProfil"})
            EXPECT_FALSE(find<QCheckBox>(box)->isChecked());
        click("cbPDFEmployeurs");
        // Return on a checkbox runs the export as the generate button would, so exactly the one
        // ticked document is written and the window closes.
        pressKey("cbPDFEmployeurs", Qt::Key_Return);
    });
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files),
              QStringList{"Employeurs - Liste des employeurs.pdf"});
    EXPECT_FALSE(find<QWidget>("Form7")->isVisible());
}

// Files the run would write over are named first: "Annuler" writes nothing and keeps the window open.
TEST_F(BatchExportStory, FilesOfTheSameNameAreReplacedOnlyOnceTheUserAgreed) {
    makeDemonstrationFile();
    startProgram();
    scripted.expectFolder(exportFolder());
    // The default ticks give 9 documents here, against 15 when the all-or-nothing box ticks
    // everything.
    scripted.expectChoice(1, "9 documents PDF ont été enregistrés");
    openBatchWindow([] { click("bttnPDFGenerer"); });
    const QDir folder(exportFolder());
    const QString removed = folder.filePath("Profil - Informations personnelles.pdf");
    const QString employers = folder.filePath("Employeurs - Liste des employeurs.pdf");
    // Removing one file and shrinking another makes 8 of the 9 names clash on the next run, and
    // the prompt counts them: 9 - 1 = 8.
    ASSERT_TRUE(QFile::remove(removed));
    ASSERT_TRUE(QFile::resize(employers, 10));

    bool openAfterCancel = false;
    scripted.expectFolder(exportFolder());
    // Choice 1 is "Annuler", the second of the two buttons checked below.
    scripted.expectChoice(1, "8 documents de ce nom existent déjà dans « " +
                                 QDir::toNativeSeparators(exportFolder()) + " ». Les remplacer ?");
    openBatchWindow([&] {
        click("bttnPDFGenerer");
        openAfterCancel = find<QWidget>("Form7")->isVisible();
        pressKey("cbPDFEmployeurs", Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(scripted.lastCall()->buttons, QStringList({"Remplacer", "Annuler"}));
    // After "Annuler" the removed file is still absent, the shrunk one is still 10 bytes and the
    // folder still holds 8 files, so nothing was written.
    EXPECT_FALSE(QFileInfo::exists(removed));
    EXPECT_EQ(QFileInfo(employers).size(), 10);
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 8);

    scripted.expectFolder(exportFolder());
    // Only the employers document is ticked this time: one clash, so the singular wording; choice
    // 0 replaces it.
    scripted.expectChoice(0, "1 document de ce nom existe déjà dans « " +
                                 QDir::toNativeSeparators(exportFolder()) + " ». Le remplacer ?");
    scripted.expectChoice(1, "1 document PDF a été enregistré");
    openBatchWindow([] {
        click("cbPdfTousAucun"); // from grey to ticked
        click("cbPdfTousAucun"); // cleared
        click("cbPDFEmployeurs");
        click("bttnPDFGenerer");
    });
    // The shrunk file was rewritten to a full PDF.
    EXPECT_GT(QFileInfo(employers).size(), 10);
}

} // namespace
