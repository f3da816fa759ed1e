#include "mainwindow/main_window.h"
#include "platform/event_hook.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <podofo/podofo.h>

namespace {

struct PdfInfo {
    QString title;
    QString subject;
};

PdfInfo readInfo(const QString& path) {
    PoDoFo::PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    return {QString::fromStdString(pdf.GetInfo()->GetTitle().GetStringUtf8()),
            QString::fromStdString(pdf.GetInfo()->GetSubject().GetStringUtf8())};
}

class BatchExportStory : public UserStory {
protected:
    // Opens the batch window from the print menu and lets `inside` use it while it is open.
    void openBatchWindow(std::function<void()> inside) {
        onNextModal([inside](QWidget*) { inside(); });
        click("bttnImpressions");
        triggerMenuItem(find<StickyMenu>("aspmImpressions"), "Exports multiples...");
    }

    QString exportFolder() const { return homePath("Desktop/Exemple"); }
};

TEST_F(BatchExportStory, EveryTickedDocumentIsWrittenWithItsTitleWhileTheMainWindowWaitsMinimised) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    // What the main window looked like while the busy window showed.
    std::optional<bool> minimisedDuringRun;
    QWidget* busy = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "formProgression") busy = window;
    ASSERT_NE(busy, nullptr);
    new EventHook(busy, [&](QEvent* event) {
        if (event->type() == QEvent::Show) minimisedDuringRun = Form1->isMinimized();
        return false;
    });

    openBatchWindow([] {
        click("cbPdfTousAucun");
        click("bttnPDFGenerer");
    });

    const QMap<QString, PdfInfo> expected = {
        {"Activité dans la période de référence.pdf", {"Tableau de Bord", "Aperçu de situation"}},
        {"profil.pdf", {"Profil", "Informations personnelles"}},
        {"employeurs.pdf", {"Employeurs", "Liste des employeurs"}},
        {"Liste de tous les frais professionnels.pdf", {"Frais professionnels", "Tous"}},
        {"Liste des frais professionnels dans la période de référence.pdf",
         {"Frais professionnels", "Période de référence"}},
        {"Liste des frais professionnels pour l'année 2026.pdf", {"Frais professionnels", "Année en cours"}},
        {"contrats.pdf", {"Contrats", "Liste des contrats à réaliser"}},
        {"Sécurité Sociale - Toutes les périodes.pdf", {"Sécurité Sociale", "Toutes les périodes"}},
        {"Sécurité Sociale - Périodes durant la période de référence.pdf",
         {"Sécurité Sociale", "Périodes durant la période de référence"}},
        {"Sécurité Sociale - Périodes durant l'année 2026.pdf",
         {"Sécurité Sociale", "Périodes durant l'année 2026"}},
        {"conges.pdf", {"Congés Spectacles", ""}},
        {"fiscalite.pdf", {"Fiscalité", "État fiscal"}},
        {"Actualisation - Mois précédent.pdf", {"France Travail", "Actualisation - Mois précédent"}},
        {"Actualisation - Mois en cours.pdf", {"France Travail", "Actualisation - Mois en cours"}},
        {"Analyses.pdf", {"France Travail", "Analyses"}},
    };
    const QStringList written = QDir(exportFolder()).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 15) << written.join(", ").toStdString();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(written.contains(it.key()));
        const PdfInfo info = readInfo(QDir(exportFolder()).filePath(it.key()));
        EXPECT_EQ(info.title, it->title);
        EXPECT_EQ(info.subject, it->subject);
    }

    EXPECT_EQ(minimisedDuringRun, std::optional<bool>(true));
    EXPECT_FALSE(Form1->isMinimized());
    EXPECT_FALSE(busy->isVisible());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);
    ASSERT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).size(), 1);
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).first().text, exportFolder());
    EXPECT_TRUE(Form1->frxPDFExport.ShowDialog);

    // A second run replaces the files.
    const QString dashboard = QDir(exportFolder()).filePath("Activité dans la période de référence.pdf");
    QFile::resize(dashboard, 10);
    openBatchWindow([] { click("bttnPDFGenerer"); });
    EXPECT_GT(QFileInfo(dashboard).size(), 10);
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files).size(), 15);
}

TEST_F(BatchExportStory, EscapeClosesTheWindowWithoutWritingAndEnterRunsIt) {
    makeDemonstrationFile();
    startProgram();
    openBatchWindow([] { pressKey("cbPDFEmployeurs", Qt::Key_Escape); });
    EXPECT_FALSE(QFileInfo::exists(exportFolder()));
    EXPECT_TRUE(scripted.calls(InteractionKind::OpenOnDesktop).isEmpty());

    openBatchWindow([] {
        click("cbPdfTousAucun"); // from grey to ticked
        click("cbPdfTousAucun"); // cleared
        for (const char* box : {"cbPDFCachetsTDB", "cbPDFEmployeurs", "cbPDFProfil"})
            EXPECT_FALSE(find<QCheckBox>(box)->isChecked());
        click("cbPDFEmployeurs");
        pressKey("cbPDFEmployeurs", Qt::Key_Return);
    });
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files), QStringList{"employeurs.pdf"});
    EXPECT_FALSE(find<QWidget>("Form7")->isVisible());
}

} // namespace
