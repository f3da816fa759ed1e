/*
 * Exercises the main window's print menu and the profile's export menu. Each export yields a
 * prepared report that scripted.previews() records, so tests read its template, bands, variables,
 * title and subject rather than a printout. One test also opens the report in a preview window and
 * saves it as PDF, checking the written file with PoDoFo. Items unticked in these menus hide
 * report sections, and the tests check that the choice is stored in the settings file.
 */
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/report_preview_window.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <podofo/podofo.h>

namespace {

class PrintMenuStory : public UserStory {
protected:
    // Clicking the button opens the menu, which is then found by name so its items can be
    // triggered.
    StickyMenu* openPrintMenu() {
        click("bttnImpressions");
        return find<StickyMenu>("aspmImpressions");
    }
};

TEST_F(PrintMenuStory, ExportingTheContractsPageShowsItsReportThenSavesItAsPdf) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbContrats");
    triggerMenuItem(openPrintMenu(), "Exporter");

    // A single recorded preview means Exporter built exactly one report.
    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport report = scripted.previews().first();
    EXPECT_EQ(report.templateName, "contrats.fr3");
    const Grid& contracts = *find<Grid>("grilleContrats");
    const PreparedDataBand* rows = report.band("Master");
    ASSERT_NE(rows, nullptr);
    // The grid's row 0 is a header, so the Master band has one row fewer, and band row r matches
    // grid row r+1, with columns 4 and 8 holding start and hours.
    ASSERT_EQ(rows->rowCount(), contracts.rowCount() - 1);
    for (int row = 0; row < rows->rowCount(); ++row) {
        EXPECT_EQ(rows->value(row, "debut"), contracts.cell(4, row + 1));
        EXPECT_EQ(rows->value(row, "heures"), contracts.cell(8, row + 1));
    }
    // The période variable carries the period shown in the page's combo.
    EXPECT_EQ(report.variables.value("période"), find<QComboBox>("cbContratsPeriode")->currentText());

    // What the preview shows: its save button proposes the export folder and writes the PDF where the
    // user says, into a folder that exists: it makes none.
    ReportPreviewWindow preview(report);
    const QString path = homePath("Bureau/contrats.pdf");
    // The first save targets Bureau, which does not exist yet: the preview must report an error
    // naming the folder in native form.
    scripted.expectSaveFile(path);
    scripted.expectError("Le dossier « " + QDir::toNativeSeparators(homePath("Bureau")) + " » n'existe pas.");
    preview.findChild<QPushButton*>("bttnApercuPdf")->click();
    // The save dialog proposes contrats.pdf in Documents, whatever path is then typed.
    EXPECT_EQ(scripted.calls(InteractionKind::SaveFile).last().fileDialog.fileName,
              QDir(homePath("Documents")).filePath("contrats.pdf"));
    // The failed save created neither Bureau nor Desktop.
    EXPECT_FALSE(QFileInfo::exists(homePath("Bureau")));
    EXPECT_FALSE(QFileInfo::exists(homePath("Desktop")));
    // Once the folder exists, the same save goes through.
    ASSERT_TRUE(QDir().mkpath(homePath("Bureau")));
    scripted.expectSaveFile(path);
    preview.findChild<QPushButton*>("bttnApercuPdf")->click();
    // The written PDF must have the report's page count, the title Contrats and the report's
    // subject in its info.
    PoDoFo::PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    EXPECT_EQ(pdf.GetPageCount(), report.pageCount());
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetTitle().GetStringUtf8()), "Contrats");
    EXPECT_EQ(QString::fromStdString(pdf.GetInfo()->GetSubject().GetStringUtf8()), report.subject);
    EXPECT_TRUE(report.subject.startsWith("Liste des contrats")) << report.subject.toStdString();
}

TEST_F(PrintMenuStory, EachPagesReportIsTitledAfterThePageAndItsCurrentChoice) {
    makeDemonstrationFile();
    startProgram();
    // Each case shows a page, sets its combos in the listed order, exports, and checks the last
    // recorded report; tbPoleEmploi appears twice with different cbAssedic choices and so
    // different subjects.
    const struct {
        const char* page;
        QList<QPair<QString, QString>> choices;
        QString title, subject;
    } pages[] = {
        {"tbTableauDeBord", {}, "Tableau de Bord", "Aperçu de situation"},
        {"tbEmployeurs", {}, "Employeurs", "Liste des employeurs"},
        {"tbFrais", {{"cbFraisPeriode", "Année en cours"}}, "Frais professionnels", "Année en cours"},
        {"tbSecuriteSociale",
         {{"cbSecuriteSocialePeriode", "Période de référence"}},
         "Sécurité Sociale",
         "Périodes durant la période de référence"},
        {"tbConges", {{"cbCongesPeriode", "Période en cours"}}, "Congés Spectacles", "Période en cours"},
        {"tbFiscalite", {{"cbFiscalitePeriode", "Revenus de 2025"}}, "Fiscalité", "Revenus de 2025"},
        {"tbPoleEmploi",
         {{"cbAssedic", "Actualisation mensuelle"}, {"cbActualisationMois", "Mois en cours"}},
         "France Travail",
         "Actualisation - Mois en cours"},
        {"tbPoleEmploi", {{"cbAssedic", "Simulation personnalisée"}}, "France Travail", "Simulation"},
    };
    for (const auto& p : pages) {
        // The trace joins page and subject, so the two tbPoleEmploi cases can be told apart.
        SCOPED_TRACE(p.page + (" " + p.subject).toStdString());
        showPage(p.page);
        for (const auto& [combo, item] : p.choices)
            chooseItem(combo, item);
        triggerMenuItem(openPrintMenu(), "Exporter");
        ASSERT_FALSE(scripted.previews().isEmpty());
        EXPECT_EQ(scripted.previews().last().title, p.title);
        EXPECT_EQ(scripted.previews().last().subject, p.subject);
    }
}

TEST_F(PrintMenuStory, UntickingTheEmployersListLeavesItOutOfTheReportAndIsRemembered) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    // This item unticks the employers list; the menu may stay open afterwards or not, so it is
    // reopened only when hidden.
    triggerMenuItem(openPrintMenu(), "Liste des employeurs");
    StickyMenu* menu = find<StickyMenu>("aspmImpressions");
    if (!menu->isVisible()) menu = openPrintMenu();
    triggerMenuItem(menu, "Exporter");

    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport& report = scripted.previews().first();
    EXPECT_EQ(report.templateName, "employeurs.fr3");
    // The unticked Liste section is hidden, no Master band is built, and ImpressionsListe is
    // stored as false, read with a default of true.
    EXPECT_FALSE(report.isShown("Liste"));
    EXPECT_EQ(report.band("Master"), nullptr);
    EXPECT_FALSE(Form1->fichierPreferences->readBool("EMPLOYEURS", "ImpressionsListe", true));
}

TEST_F(PrintMenuStory, ExportsMultiplesOpensTheBatchWindowFromAnyPage) {
    makeDemonstrationFile();
    startProgram();
    // The batch window must open from three unrelated pages; its modal's object name is compared.
    for (const char* page : {"tbTableauDeBord", "tbFrais", "tbConges"}) {
        SCOPED_TRACE(page);
        showPage(page);
        QString opened;
        onNextModal([&](QWidget* dialog) {
            opened = dialog->objectName();
            dialog->close();
        });
        triggerMenuItem(openPrintMenu(), "Exports multiples...");
        EXPECT_EQ(opened, "Form7");
    }
}

TEST_F(PrintMenuStory, TheProfileWindowExportsItsReport) {
    makeDemonstrationFile();
    startProgram();
    // The pseudonym is typed, RIB is unticked in the export menu, then the report is exported, all
    // while the profile is open.
    onNextModal([this](QWidget* profile) {
        typeInto("editUtilisateurPseudonyme", "L'Atelier <nomade>");
        click("bttnProfilExport");
        triggerMenuItem(find<StickyMenu>("popupExport"), "RIB");
        triggerMenuItem(find<StickyMenu>("popupExport"), "Exporter");
        // The report printed what was typed; the typing itself is not kept.
        scripted.expectChoice(1, "Enregistrer les modifications du profil ?");
        // The save question is expected before this close, as closing the profile is what asks it.
        profile->close();
    });
    click("tbProfil");

    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport& report = scripted.previews().first();
    EXPECT_EQ(report.templateName, "profil.fr3");
    // The report used the typed pseudonym, quote and angle brackets included.
    EXPECT_EQ(report.variables.value("pseudonyme"), "L'Atelier <nomade>");
    // RIB is left out while EtatCivil stays shown, and the unticked RIB is stored as
    // ImpressionsRIB false.
    EXPECT_FALSE(report.isShown("RIB"));
    EXPECT_TRUE(report.isShown("EtatCivil"));
    EXPECT_FALSE(Form1->fichierPreferences->readBool("PROFIL", "ImpressionsRIB", true));
}

} // namespace
