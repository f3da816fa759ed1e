/*
 * Checks the profile window Form18 against the utilisateur row of a work file created for each
 * test. Tests change the row with exec() and call showWindow() so the window loads it. They then
 * edit controls and call bttnSaveClick, whose bool result says whether the save went through, and
 * stored() reads a column back from the file to see what reached it. Lists, boxes and the photo
 * buttons write their value at once. Typed fields wait for the save, which refuses when a number
 * is unreadable or the person is over 60 while the limit box is unticked.
 */
#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/money_edit.h"
#include "platform/optional_date_edit.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// A new work file of "Camille Dupont" (Mme, Artiste); today is 12/12/2026.
namespace {

class ProfileWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Each test starts from a fresh work file, and its path is kept for stored().
        path = createWorkFile();
    }

    QVariant stored(const char* column) const {
        // Reads one column of the single profile row, u_id 1, from the file itself rather than
        // from the window.
        return readValue(path, QStringLiteral("SELECT %1 FROM utilisateur WHERE u_id = 1").arg(column));
    }
    // The window as the profile button shows it, without waiting on it.
    static void showWindow() {
        // show() runs the load; hide() right after keeps the window from staying open between
        // steps.
        Form18->show();
        Form18->hide();
    }
    SettingsFile& settings() const { return *Form1->fichierPreferences; }

    QString path;
};

TEST_F(ProfileWindowTest, TheWindowShowsTheStoredProfileAndSavesItBackAsTyped) {
    // The apostrophe and the markup in the name check that text is stored and shown as typed. The
    // numeric codes check how stored values map to list items.
    exec("UPDATE utilisateur SET u_nom = 'D''Aubigné <b>', u_vehicule_puissance = 0, "
         "u_autoentrepreneur_periode = 3, u_vehicule_type = 2, u_ae_categoriepro = 3, u_srj_valide = 52.5, "
         "u_nbre_enfants = 2, u_naissance = '1980-02-29 00:00:00.000', u_rib_iban = 'FR76 1234' WHERE u_id = "
         "1");
    showWindow();
    EXPECT_EQ(Form18->editUtilisateurNom->text(), "D'Aubigné <b>");
    // A stored power of 0 shows as 5 CV, and the save below writes that 5.
    EXPECT_EQ(Form18->cbProfilVehiculePuissance->currentText(), "5 CV");
    // Period code 3 is the quarterly item; in the choice test, index 1 also writes 3.
    EXPECT_EQ(Form18->cbProfilAEPeriode->currentText(), "Déclaration trimestrielle");
    EXPECT_EQ(Form18->cbProfilVehiculeType->currentText(), "Deux-roues");
    EXPECT_EQ(Form18->cbProfilAECategoriePro->currentText(), "Profession libérale");
    // 52.5 shows with a comma and two decimals.
    EXPECT_EQ(Form18->meUtilisateurSRJValide->text(), "52,50");
    EXPECT_EQ(Form18->editUtilisateurEnfants->text(), "2");
    EXPECT_EQ(Form18->dtpUtilisateurDOB->date(), QDate(1980, 2, 29));
    EXPECT_EQ(Form18->cbUtilisateurCivilite->currentText(), "Mme");
    EXPECT_EQ(Form18->editRibIban->text(), "FR76 1234");
    // Loading also sets the author of the exported documents to first name and surname.
    EXPECT_EQ(Form1->frxPDFExport.Author, "Camille D'Aubigné <b>") << "the author of the exported documents";

    Form18->editUtilisateurPrenom->setText("Anne \"la\" <i>");
    // The comma input "61,3" is stored as 61.3.
    Form18->meUtilisateurTauxValide->setText("61,3");
    ASSERT_TRUE(Form18->bttnSaveClick());
    EXPECT_EQ(stored("u_vehicule_puissance").toInt(), 5) << "the power shown is the power stored";
    EXPECT_EQ(stored("u_autoentrepreneur_periode").toInt(), 3);
    EXPECT_EQ(stored("u_vehicule_type").toInt(), 2);
    EXPECT_EQ(stored("u_ae_categoriepro").toInt(), 3);
    EXPECT_EQ(stored("u_nom").toString(), "D'Aubigné <b>");
    EXPECT_EQ(stored("u_prenom").toString(), "Anne \"la\" <i>");
    EXPECT_DOUBLE_EQ(stored("u_taux_valide").toDouble(), 61.3);
    EXPECT_DOUBLE_EQ(stored("u_srj_valide").toDouble(), 52.5);
    EXPECT_EQ(stored("u_nbre_enfants").toInt(), 2);
    // The date round-trips in its stored text form, milliseconds included.
    EXPECT_EQ(stored("u_naissance").toString(), "1980-02-29 00:00:00.000");
    EXPECT_EQ(stored("u_rib_iban").toString(), "FR76 1234");
}

TEST_F(ProfileWindowTest, AnUnreadableStoredBirthDateDoesNotStopTheLoad) {
    exec("UPDATE utilisateur SET u_naissance = '1980-02-29 00:00:00.000' WHERE u_id = 1");
    showWindow();
    // The second load meets "hier", which is no date; the rest of the row still loads.
    exec("UPDATE utilisateur SET u_naissance = 'hier', u_nom = 'Martin' WHERE u_id = 1");
    showWindow();
    EXPECT_EQ(Form18->editUtilisateurNom->text(), "Martin");
    EXPECT_EQ(Form18->cbProfilVehiculePuissance->currentText(), "5 CV");
    // Not the date shown before: none.
    EXPECT_EQ(Form18->dtpUtilisateurDOB->chosenDate(), std::nullopt);
}

TEST_F(ProfileWindowTest, WithoutABirthDateTheFieldSaysSoAndTheProfileSavesItEmpty) {
    exec("UPDATE utilisateur SET u_naissance = '1950-01-01 00:00:00.000' WHERE u_id = 1");
    showWindow();
    // An empty stored date shows the "Non renseignée" text and no chosen date.
    exec("UPDATE utilisateur SET u_naissance = '' WHERE u_id = 1");
    showWindow();
    EXPECT_EQ(Form18->dtpUtilisateurDOB->text(), "Non renseignée");
    EXPECT_EQ(Form18->dtpUtilisateurDOB->chosenDate(), std::nullopt);
    // The 60-year limit has no date to check.
    Form18->cbVerrou60ans->setChecked(false);
    Form18->editUtilisateurNom->setText("Martin");
    ASSERT_TRUE(Form18->bttnSaveClick());
    EXPECT_EQ(stored("u_naissance").toString(), "");
    EXPECT_EQ(stored("u_nom").toString(), "Martin");

    // Choosing a date replaces the placeholder text, and the next save writes the date back.
    Form18->dtpUtilisateurDOB->setChosenDate(QDate(1980, 2, 29));
    EXPECT_NE(Form18->dtpUtilisateurDOB->text(), "Non renseignée");
    ASSERT_TRUE(Form18->bttnSaveClick());
    EXPECT_EQ(stored("u_naissance").toString(), "1980-02-29 00:00:00.000");
}

TEST_F(ProfileWindowTest, APersonOverSixtyIsRefusedUnlessTheLimitIsLifted) {
    // The clock is fixed on 15/06/2024, so a birth on 15/06/1964 is exactly 60 that day.
    fixedClock.set(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    showWindow();
    const struct {
        QDate birth;
        bool limitLifted;
        bool saved;
    } cases[] = {{{1964, 6, 15}, false, true}, {{1964, 6, 14}, false, false}, {{1954, 6, 14}, true, true}};
    for (const auto& c : cases) {
        // u_nom is reset to "Avant" each time, so a refused save shows as the old name still
        // stored.
        exec("UPDATE utilisateur SET u_nom = 'Avant' WHERE u_id = 1");
        Form18->editUtilisateurNom->setText("Après");
        Form18->dtpUtilisateurDOB->setDate(c.birth);
        Form18->cbVerrou60ans->setChecked(c.limitLifted);
        if (!c.saved)
            scripted.expectInformation(
                "Vous ne pouvez pas constituer de dossier car vous avez plus de 60 ans.");
        EXPECT_EQ(Form18->bttnSaveClick(), c.saved) << c.birth.toString().toStdString();
        EXPECT_EQ(stored("u_nom").toString(), c.saved ? "Après" : "Avant")
            << c.birth.toString().toStdString();
    }
}

TEST_F(ProfileWindowTest, AFieldThatHoldsNoNumberIsNamedAndNothingIsWritten) {
    showWindow();
    const struct {
        QLineEdit* field;
        const char* text;
        const char* message;
    } cases[] = {{Form18->meUtilisateurSRJValide, "12,5,0", "SRJ validé"},
                 {Form18->meUtilisateurTauxValide, "beaucoup", "Alloc. journalière"},
                 {Form18->editUtilisateurPAS_Taux, "7 %", "Taux du prélèvement à la source"},
                 {Form18->editUtilisateurEnfants, "2,5", "Enfants à charge"}};
    for (const auto& c : cases) {
        // Reloading before each case clears the previous bad text, so only one field is wrong at a
        // time.
        showWindow();
        Form18->editUtilisateurNom->setText("Changé");
        c.field->setText(c.text);
        scripted.expectInformation(QString::fromUtf8(c.message));
        EXPECT_FALSE(Form18->bttnSaveClick()) << c.message;
        // The name change is not written either: a refused save writes no column.
        EXPECT_EQ(stored("u_nom").toString(), "Dupont") << c.message;
    }
}

TEST_F(ProfileWindowTest, EachChoiceIsWrittenAtOnce) {
    showWindow();
    const struct {
        QComboBox* list;
        int index;
        const char* column;
        int value;
    } choices[] = {{Form18->cbProfilAEPeriode, 0, "u_autoentrepreneur_periode", 1},
                   {Form18->cbProfilAEPeriode, 1, "u_autoentrepreneur_periode", 3},
                   {Form18->cbProfilAECategoriePro, 1, "u_ae_categoriepro", 2},
                   {Form18->cbProfilAEActivite, 1, "u_ae_activite", 2},
                   {Form18->cbProfilVehiculeType, 2, "u_vehicule_type", 3},
                   {Form18->cbProfilVehiculePuissance, 0, "u_vehicule_puissance", 7},
                   {Form18->cbProfilVehiculePuissance, 4, "u_vehicule_puissance", 3}};
    for (const auto& c : choices) {
        c.list->setCurrentIndex(c.index);
        // activated is emitted by hand because setCurrentIndex does not emit it.
        Q_EMIT c.list->activated(c.index);
        EXPECT_EQ(stored(c.column).toInt(), c.value) << c.column << " " << c.index;
    }

    // A list left without a choice writes nothing: the power keeps its value.
    Form18->cbProfilVehiculePuissance->setCurrentIndex(-1);
    // With index -1 the handler is called directly and must leave 3. Comparing with a qlonglong
    // QVariant checks the type as well as the value.
    Form18->cbProfilVehiculePuissanceChange();
    EXPECT_EQ(stored("u_vehicule_puissance"), QVariant(qlonglong(3)));

    // Ticking the flag writes 1 and enables the period list.
    Form18->cbProfilAutoEntrepreneur->click();
    EXPECT_EQ(stored("u_autoentrepreneur_flag").toInt(), 1);
    EXPECT_TRUE(Form18->cbProfilAEPeriode->isEnabled());
    Form18->cbProfilPrelevLiberatoire->click();
    EXPECT_EQ(stored("u_ae_prelevementliberatoire").toInt(), 1);

    // The box is unticked first so that the click ticks it. Ticked, it writes 1 and shows 0 as the
    // deduction; unticked, it writes 2 and shows 20.
    Form18->cbProfilAbattementRenonciation->setChecked(false);
    Form18->cbProfilAbattementRenonciation->click();
    EXPECT_EQ(stored("u_abattement").toInt(), 1);
    EXPECT_EQ(Form18->cbUtilisateurAbattement->currentText(), "0");
    Form18->cbProfilAbattementRenonciation->click();
    EXPECT_EQ(stored("u_abattement").toInt(), 2);
    EXPECT_EQ(Form18->cbUtilisateurAbattement->currentText(), "20");

    Form18->cbVerrou60ans->setChecked(false);
    // The age limit box writes "1" to the settings file, not to the profile row.
    Form18->cbVerrou60ans->click();
    EXPECT_EQ(settings().readString("PROFIL", "LimiteAge", ""), "1");
}

TEST_F(ProfileWindowTest, APhotoIsStoredOnlyWhenAReadableJpegIsChosen) {
    showWindow();
    settings().writeString("FICHIERS", "LastPath", homePath("avant"));
    const QString photo = homePath("photos/moi l'artiste.jpg");
    ASSERT_TRUE(QDir().mkpath(homePath("photos")));
    // A real 40x50 JPEG and a text file named .jpg show that the check reads the content, not the
    // extension.
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(photo, "JPEG"));
    const QString notAPicture = homePath("photos/texte.jpg");
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("pas une image");
    text.close();

    scripted.expectCancel(InteractionKind::OpenFile);
    // Cancelling stores nothing and keeps LastPath.
    Form18->imgTroncheClick();
    EXPECT_EQ(stored("u_photo").toString(), "");
    EXPECT_EQ(settings().readString("FICHIERS", "LastPath", ""), homePath("avant")) << "kept on cancel";

    scripted.expectOpenFile(notAPicture);
    scripted.expectInformation("n'est pas une image JPEG lisible");
    // The unreadable file is refused with a message and nothing is stored.
    Form18->imgTroncheClick();
    EXPECT_EQ(stored("u_photo").toString(), "");

    scripted.expectOpenFile(photo);
    // The add button opens the same chooser as the picture click. A good file stores its path,
    // moves LastPath and fills the picture.
    Form18->bttnProfilPhotoAjouter->click();
    EXPECT_EQ(stored("u_photo").toString(), photo);
    EXPECT_EQ(settings().readString("FICHIERS", "LastPath", ""), homePath("photos"));
    EXPECT_EQ(Form18->OpenPictureDialog.fileName, photo);
    EXPECT_FALSE(Form18->imgTronche->pixmap().isNull());

    // Removing the photo clears the column and the dialog's remembered file name.
    Form18->bttnProfilPhotoSupprimer->click();
    EXPECT_EQ(stored("u_photo").toString(), "");
    EXPECT_TRUE(Form18->OpenPictureDialog.fileName.isEmpty());
}

TEST_F(ProfileWindowTest, TheProfileButtonShowsThePhotoOnlyWhenAskedAndTheAvatarOfTheCivilityOtherwise) {
    const QString photo = homePath("moi.jpg");
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture.save(photo, "JPEG"));
    exec(QString("UPDATE utilisateur SET u_photo = '%1' WHERE u_id = 1").arg(photo));
    // Samples the centre pixel of the button icon at 32x32. The photo is pure green, so a strongly
    // green pixel means the photo is showing.
    const auto buttonCentre = [] {
        return Form1->tbProfil->icon().pixmap(32, 32).toImage().pixelColor(16, 16);
    };
    const auto isThePhoto = [&] {
        const QColor centre = buttonCentre();
        return centre.green() > 150 && centre.red() < 60 && centre.blue() < 60;
    };
    // With "0" stored before the load, the avatar shows even though a photo is stored.
    settings().writeString("PROFIL", "IsPhotoOnProfilButton", "0");
    showWindow();
    EXPECT_FALSE(Form18->useImageForProfilButton->isChecked());
    EXPECT_FALSE(isThePhoto());

    Form18->useImageForProfilButton->click();
    EXPECT_EQ(settings().readString("PROFIL", "IsPhotoOnProfilButton", ""), "1");
    EXPECT_TRUE(isThePhoto());
    showWindow();
    EXPECT_TRUE(Form18->useImageForProfilButton->isChecked());
    EXPECT_TRUE(isThePhoto()) << "kept on loading";

    Form18->useImageForProfilButton->click();
    EXPECT_EQ(settings().readString("PROFIL", "IsPhotoOnProfilButton", ""), "0");
    EXPECT_FALSE(isThePhoto());
    // The avatar for the current civility is kept, to compare after the change.
    const QImage woman = Form1->tbProfil->icon().pixmap(32, 32).toImage();
    // A change of civility saves the profile and shows the other avatar.
    Form18->show();
    // Choosing Mr saves the profile and hides the window. Code 3 is stored and the icon changes.
    Form18->cbUtilisateurCivilite->setCurrentText("Mr");
    Form18->cbUtilisateurCiviliteChange();
    EXPECT_FALSE(Form18->isVisible());
    EXPECT_EQ(stored("u_civilite_id").toInt(), 3);
    EXPECT_NE(Form1->tbProfil->icon().pixmap(32, 32).toImage(), woman);
}

TEST_F(ProfileWindowTest, TheReferenceWageShowsOnlyForAPeriodStartedBeforeApril2007) {
    for (const auto& [start, shown] :
         {std::pair{"2007-01-01 00:00:00.000", true}, std::pair{"2007-04-01 00:00:00.000", false}}) {
        // Moves the start of the current period: 01/01/2007 shows the reference wage field and its
        // label, while 01/04/2007 hides them.
        exec(QString("UPDATE periodes SET p_date_debut = '%1' WHERE p_id = "
                     "(SELECT u_periode_en_cours FROM utilisateur WHERE u_id = 1)")
                 .arg(start));
        Form18->show();
        // isHidden reads the widget's own flag, so it gives the answer whether the window is
        // mapped or not.
        EXPECT_EQ(!Form18->meUtilisateurSRJValide->isHidden(), shown) << start;
        EXPECT_EQ(!Form18->lblProfilSRJ->isHidden(), shown) << start;
        Form18->hide();
    }
}

} // namespace
