#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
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

        chooseTab("pager", "Pôle Emploi");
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
        chooseTab("pager", "Etat Civil");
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

} // namespace
