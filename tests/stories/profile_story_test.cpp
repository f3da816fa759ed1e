#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

// The work file of "Camille Dupont" (Mme, Artiste), reopened at the start.
class ProfileStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = createWorkFile();
        Form1->fichierPreferences->writeString("CONFIGURATION", "Demarrage", "1");
        startProgram();
    }

    QVariant stored(const char* column) const {
        return readValue(path, QStringLiteral("SELECT %1 FROM utilisateur WHERE u_id = 1").arg(column));
    }

    QString path;
};

TEST_F(ProfileStory, TheProfileButtonOpensTheProfileWhoseChangesReachTheFile) {
    onNextModal([&](QWidget*) {
        EXPECT_EQ(find<QLineEdit>("editUtilisateurNom")->text(), "Dupont");
        EXPECT_EQ(find<QComboBox>("cbUtilisateurCivilite")->currentText(), "Mme");
        typeInto("editUtilisateurNom", "D'Aubigné <Cie>");
        typeInto("editUtilisateurCP", "67000");
        chooseItem("cbUtilisateurEmploi", "Technicien");

        chooseTab("pager", "Informations personnelles");
        EXPECT_EQ(find<QComboBox>("cbProfilVehiculePuissance")->currentText(), "5 CV");
        typeDate("dtpUtilisateurDOB", QDate(1980, 3, 15));
        typeInto("editUtilisateurEnfants", "2");
        chooseItem("cbProfilVehiculePuissance", "4 CV");
        EXPECT_EQ(stored("u_vehicule_puissance").toInt(), 4) << "written at once";

        chooseTab("pager", "France Travail");
        click("cbProfilAbattementRenonciation");
        EXPECT_EQ(stored("u_abattement").toInt(), 1) << "written at once";
        typeInto("meUtilisateurTauxValide", "57,40");

        chooseTab("pager", "Auto-entrepreneur");
        click("cbProfilAutoEntrepreneur");
        chooseItem("cbProfilAEPeriode", "Déclaration trimestrielle");
        click("bttnSave");
    });
    click("tbProfil");

    EXPECT_FALSE(Form18->isVisible());
    EXPECT_EQ(stored("u_nom").toString(), "D'Aubigné <Cie>");
    EXPECT_EQ(stored("u_codepostal").toString(), "67000");
    EXPECT_EQ(stored("u_emploi_id").toInt(), 3);
    EXPECT_EQ(stored("u_naissance").toString(), "1980-03-15 00:00:00.000");
    EXPECT_EQ(stored("u_nbre_enfants").toInt(), 2);
    EXPECT_DOUBLE_EQ(stored("u_taux_valide").toDouble(), 57.4);
    EXPECT_EQ(stored("u_abattement").toInt(), 1);
    EXPECT_EQ(stored("u_vehicule_puissance").toInt(), 4);
    EXPECT_EQ(stored("u_autoentrepreneur_flag").toInt(), 1);
    EXPECT_EQ(stored("u_autoentrepreneur_periode").toInt(), 3);

    // Opened again, the window shows what the file holds.
    onNextModal([&](QWidget* profile) {
        EXPECT_EQ(find<QLineEdit>("editUtilisateurNom")->text(), "D'Aubigné <Cie>");
        EXPECT_EQ(find<QComboBox>("cbUtilisateurEmploi")->currentText(), "Technicien");
        profile->close();
    });
    click("tbProfil");
}

TEST_F(ProfileStory, ChangingTheCivilitySavesTheProfileAndClosesTheWindow) {
    onNextModal([&](QWidget*) {
        chooseTab("pager", "État civil");
        typeInto("editUtilisateurPrenom", "Claude");
        chooseItem("cbUtilisateurCivilite", "Mr");
    });
    click("tbProfil");

    EXPECT_FALSE(Form18->isVisible());
    EXPECT_EQ(stored("u_civilite_id").toInt(), 3);
    EXPECT_EQ(stored("u_prenom").toString(), "Claude");
}

TEST_F(ProfileStory, APersonOverSixtyIsToldSoAndNothingIsSaved) {
    onNextModal([&](QWidget* profile) {
        typeInto("editUtilisateurNom", "Ancien");
        chooseTab("pager", "Informations personnelles");
        typeDate("dtpUtilisateurDOB", QDate(1950, 1, 1));
        scripted.expectInformation("Vous ne pouvez pas constituer de dossier car vous avez plus de 60 ans.");
        click("bttnSave");
        EXPECT_TRUE(profile->isVisible());
        EXPECT_EQ(stored("u_nom").toString(), "Dupont");

        click("cbVerrou60ans");
        click("bttnSave");
    });
    click("tbProfil");
    EXPECT_EQ(Form1->fichierPreferences->readString("PROFIL", "LimiteAge", ""), "1");
    EXPECT_EQ(stored("u_nom").toString(), "Ancien");
}

// A new file holds no made-up value: its profile shows hints in the empty fields and no birth date,
// which is saved empty, printed blank and left out of the files page until the person gives one.
TEST_F(ProfileStory, ANewFilesProfileShowsHintsAndNoBirthDateUntilOneIsGiven) {
    onNextModal([&](QWidget*) {
        const auto* address = find<QLineEdit>("editUtilisateurAdresse");
        EXPECT_EQ(address->text(), "");
        EXPECT_EQ(address->placeholderText(), "Aucune adresse");
        EXPECT_EQ(find<QLineEdit>("editUtilisateurPseudonyme")->placeholderText(), "Anonyme");
        chooseTab("pager", "Informations personnelles");
        EXPECT_EQ(find<QDateEdit>("dtpUtilisateurDOB")->text(), "Non renseignée");
        EXPECT_EQ(find<QLineEdit>("editUtilisateurTelephone")->placeholderText(), "0000000000");
        click("bttnProfilExport");
        triggerMenuItem(find<StickyMenu>("popupExport"), "Exporter");
        // No date, no 60-year question: the profile saves.
        click("bttnSave");
    });
    click("tbProfil");
    EXPECT_FALSE(Form18->isVisible());
    EXPECT_EQ(stored("u_naissance").toString(), "");
    EXPECT_EQ(stored("u_adresse").toString(), "");
    ASSERT_EQ(scripted.previews().size(), 1);
    EXPECT_EQ(scripted.previews().first().variables.value("dateNaissance"), "");
    EXPECT_EQ(scripted.previews().first().variables.value("adresse"), "");
    click("bttnFichiers");
    const QString preview = find<QLabel>("lblFichiersApercu")->text();
    EXPECT_TRUE(preview.startsWith("Camille Dupont")) << preview.toStdString();
    EXPECT_FALSE(preview.contains("Né le")) << preview.toStdString();

    onNextModal([&](QWidget*) {
        chooseTab("pager", "Informations personnelles");
        typeDate("dtpUtilisateurDOB", QDate(1980, 3, 15));
        click("bttnSave");
    });
    click("tbProfil");
    EXPECT_EQ(stored("u_naissance").toString(), "1980-03-15 00:00:00.000");
    showPage("tbTableauDeBord");
    click("bttnFichiers");
    EXPECT_TRUE(find<QLabel>("lblFichiersApercu")->text().contains("\nNé le 15/03/1980\n"))
        << find<QLabel>("lblFichiersApercu")->text().toStdString();
}

} // namespace
