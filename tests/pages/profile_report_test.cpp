/*
 * Checks the profile report. The profile window's fields and export ticks go into a report
 * prepared by `imprimeProfil`, which the fixture's `scripted` engine records among its previews.
 * Tests read that report's variables, shown parts and filled pictures, or write it to PDF and read
 * the text back.
 */
#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "pages/main_list_report_contents.h"
#include "pages/main_list_reports.h"
#include "platform/optional_date_edit.h"
#include "platform/report_engine.h"
#include "platform/report_pdf.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/app_fixture.h"
#include "support/pdf_text.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class ProfileReportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
    }
    // Stores the path in user 1's u_photo column, which the photo test then prints from.
    void setPhoto(const QString& path) {
        ASSERT_EQ(Form1->DB.exec(QString("UPDATE utilisateur SET u_photo = '%1' WHERE u_id = 1;").arg(path)),
                  SQLITE_OK);
    }
};

TEST_F(ProfileReportTest, PrintsTheWindowsFieldsAsTypedAndItsTickedParts) {
    Form18->editUtilisateurPrenom->setText("Anne-Lise");
    Form18->editUtilisateurNom->setText("D'Aubigné <& Cie>");
    Form18->dtpUtilisateurDOB->setDate(QDate(1980, 2, 29));
    Form18->cbProfilPrelevLiberatoire->setChecked(true);
    Form18->editRibIban->setText("FR76 3000");
    // Unticking action 8 of the export menu leaves out the RIB part.
    Form18->popupExport->actions()[8]->setChecked(false); // RIB
    ASSERT_TRUE(imprimeProfil(-1));

    ASSERT_EQ(scripted.previews().size(), 1);
    const PreparedReport& report = scripted.previews().first();
    EXPECT_EQ(report.templateName, "profil.fr3");
    // Texts pass through as typed, apostrophe and angle brackets included. Ticked boxes print oui
    // and unticked ones non.
    EXPECT_EQ(report.variables.value("prénomNom"), "Anne-Lise D'Aubigné <& Cie>");
    EXPECT_EQ(report.variables.value("dateNaissance"), "29/02/1980");
    EXPECT_EQ(report.variables.value("aePrélèvementLibératoire"), "oui");
    EXPECT_EQ(report.variables.value("peAbattementRenoncer"), "non");
    EXPECT_EQ(report.variables.value("ribIban"), "FR76 3000");
    EXPECT_FALSE(report.isShown("RIB"));
    EXPECT_TRUE(report.isShown("EtatCivil"));
    // Every name set on the report exists in its template.
    EXPECT_TRUE(Form1->frxReport1->unknownNames().isEmpty())
        << Form1->frxReport1->unknownNames().join(", ").toStdString();
    // The profile report has no rows: Master stays as it was.
    EXPECT_EQ(Form1->typeExport, "profil");
}

// Read back from the PDF: the birth line only with a date, its place only when filled.
TEST_F(ProfileReportTest, TheBirthLinePrintsOnlyWhatTheProfileHolds) {
    Form18->editUtilisateurPrenom->setText("Bastien");
    Form18->editUtilisateurNom->setText("Lestrade");
    const struct {
        std::optional<QDate> birth;
        const char* place;
        const char* line;
    } cases[] = {
        {QDate(1980, 2, 29), "Niort", "Né(e) le : 29/02/1980 à Niort"},
        {QDate(1980, 2, 29), " ", "Né(e) le : 29/02/1980"},
        {std::nullopt, "Niort", nullptr},
    };
    // A place of one space counts as empty, and without a date no birth line prints at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // An empty optional clears the date box.
        Form18->dtpUtilisateurDOB->setChosenDate(c.birth);
        Form18->editUtilisateurLieuNaissance->setText(c.place);
        ASSERT_TRUE(imprimeProfil(-1));
        EXPECT_TRUE(Form1->frxReport1->unknownNames().isEmpty())
            << Form1->frxReport1->unknownNames().join(", ").toStdString();
        const QString path = homePath("profil.pdf");
        // Writes the last prepared report as a PDF so its text can be read back line by line.
        ASSERT_TRUE(writeReportPdf(scripted.previews().last(), path, "Profil", ""));
        const QStringList lines = pdfTextLines(path);
        const QStringList birthLines = lines.filter("Né(e)");
        EXPECT_EQ(birthLines, c.line ? QStringList{c.line} : QStringList()) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains("Pseudonyme :")) << "the rest of the civil status stays";
    }
}

TEST_F(ProfileReportTest, OnlyAReadablePhotoFillsThePhotoObject) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString good = homePath("photo.jpg");
    ASSERT_TRUE(image.save(good, "JPG"));
    const QString broken = homePath("cassee.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pas une image");
    file.close();
    const struct {
        QString path;
        bool filled;
    } cases[] = {{good, true}, {broken, false}, {homePath("absente.jpg"), false}, {"", false}};
    // Only the valid JPEG fills the photo. A file holding text, a missing file and an empty path
    // all leave it empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        setPhoto(c.path);
        ASSERT_TRUE(imprimeProfil(-1));
        EXPECT_EQ(scripted.previews().last().filledPictures.contains("Photo"), c.filled);
    }
}

TEST_F(ProfileReportTest, TheExportMenuStoresItsTicks) {
    // Action 7 is the vehicle part. Each trigger toggles its tick and writes it under PROFIL,
    // ImpressionsVehicule.
    QAction* vehicle = Form18->popupExport->actions()[7];
    ASSERT_EQ(vehicle->text(), "Véhicule");
    vehicle->trigger();
    // Each read's default is the opposite of the expected value, so a missing key makes the check
    // fail.
    EXPECT_FALSE(Form1->fichierPreferences->readBool("PROFIL", "ImpressionsVehicule", true));
    vehicle->trigger();
    EXPECT_TRUE(Form1->fichierPreferences->readBool("PROFIL", "ImpressionsVehicule", false));
}

} // namespace
