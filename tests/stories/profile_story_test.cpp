#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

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
    // A window a story expected to close and that stayed open fails the story and is hidden, so that
    // the story ends.
    static void failIfStillOpen(QWidget* profile) {
        if (!profile->isVisible()) return;
        ADD_FAILURE() << "the profile window stayed open";
        profile->hide();
    }

    static constexpr const char* saveQuestion = "Enregistrer les modifications du profil ?";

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

// Escape, the title bar, "Fermer" and the pager's close button each ask about unsaved typing:
// "Annuler" keeps the window and the typing, "Ne pas enregistrer" closes it and the fields read by
// the analyses show the file's row again.
TEST_F(ProfileStory, EachWayOfClosingAsksAboutUnsavedTyping) {
    const struct {
        const char* way;
        std::function<void(QWidget*)> close;
    } ways[] = {
        {"Escape", [](QWidget*) { pressKey("editUtilisateurCP", Qt::Key_Escape); }},
        {"title bar", [](QWidget* profile) { profile->close(); }},
        {"Fermer", [](QWidget*) { click("bttnFermer"); }},
        {"pager", [](QWidget*) { click("pagerClose"); }},
    };
    const QString postcode = stored("u_codepostal").toString();
    ASSERT_NE(postcode, "67000");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        onNextModal([&](QWidget* profile) {
            typeInto("editUtilisateurCP", "67000");
            scripted.expectChoice(2, saveQuestion);
            way.close(profile);
            EXPECT_TRUE(profile->isVisible()) << "« Annuler » keeps the window";
            EXPECT_EQ(find<QLineEdit>("editUtilisateurCP")->text(), "67000");
            EXPECT_EQ(scripted.lastCall()->buttons,
                      (QStringList{"Enregistrer", "Ne pas enregistrer", "Annuler"}));

            scripted.expectChoice(1, saveQuestion);
            way.close(profile);
            failIfStillOpen(profile);
        });
        click("tbProfil");
        EXPECT_EQ(stored("u_codepostal").toString(), postcode);
        EXPECT_EQ(find<QLineEdit>("editUtilisateurCP")->text(), postcode);
    }
}

TEST_F(ProfileStory, SavingFromTheQuestionRunsTheSaveWithItsChecks) {
    onNextModal([&](QWidget* profile) {
        typeInto("editUtilisateurNom", "Ancien");
        chooseTab("pager", "Informations personnelles");
        typeDate("dtpUtilisateurDOB", QDate(1950, 1, 1));
        scripted.expectChoice(0, saveQuestion);
        scripted.expectInformation("Vous ne pouvez pas constituer de dossier car vous avez plus de 60 ans.");
        pressKey("editUtilisateurLieuNaissance", Qt::Key_Escape);
        EXPECT_TRUE(profile->isVisible()) << "a refused save keeps the window open";
        EXPECT_EQ(stored("u_nom").toString(), "Dupont");

        typeDate("dtpUtilisateurDOB", QDate(1980, 1, 1));
        scripted.expectChoice(0, saveQuestion);
        click("bttnFermer");
        failIfStillOpen(profile);
    });
    click("tbProfil");
    EXPECT_EQ(stored("u_nom").toString(), "Ancien");
    EXPECT_EQ(stored("u_naissance").toString(), "1980-01-01 00:00:00.000");
}

// Only a field "Enregistrer" writes counts: the choices written at once, and a field typed back to
// what the file holds, close without a question (the scripted interaction fails on one).
TEST_F(ProfileStory, ChoicesWrittenAtOnceAndUndoneTypingCloseWithoutAQuestion) {
    const QString postcode = stored("u_codepostal").toString();
    onNextModal([&](QWidget* profile) {
        typeInto("editUtilisateurCP", "67000");
        typeInto("editUtilisateurCP", postcode);
        chooseTab("pager", "Informations personnelles");
        chooseItem("cbProfilVehiculePuissance", "4 CV");
        chooseTab("pager", "France Travail");
        click("cbProfilAbattementRenonciation");
        chooseTab("pager", "Auto-entrepreneur");
        click("cbProfilAutoEntrepreneur");
        chooseItem("cbProfilAEPeriode", "Déclaration mensuelle");
        click("bttnFermer");
        failIfStillOpen(profile);
    });
    click("tbProfil");
    EXPECT_TRUE(scripted.calls(InteractionKind::Choice).isEmpty());
    EXPECT_EQ(stored("u_vehicule_puissance").toInt(), 4);
    EXPECT_EQ(stored("u_abattement").toInt(), 1);
    EXPECT_EQ(stored("u_autoentrepreneur_flag").toInt(), 1);
    EXPECT_EQ(stored("u_autoentrepreneur_periode").toInt(), 1);
}

// The dashboard under the window follows the job saved there, on the sheet the user left it on: a
// job outside the performing arts counts no hours towards the review of the rights.
TEST_F(ProfileStory, TheDashboardFollowsTheJobSavedInTheProfile) {
    showPage("tbTableauDeBord");
    chooseTab("pageTableauDeBordTabs", "Activité détaillée");
    const auto* status = find<QLabel>("lblDossierValidable");
    ASSERT_EQ(status->text(), "507 heures à réaliser avant le réexamen des droits");

    onNextModal([](QWidget*) {
        chooseItem("cbUtilisateurEmploi", "Régime Général");
        click("bttnSave");
    });
    click("tbProfil");
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(find<QTabWidget>("pageTableauDeBordTabs")->currentWidget()->objectName(), "tabActivite");
}

// The tax page under the window follows the job saved there, on the sheet the user left it on: only
// an artist may count by engagement, leaving the hours out of the statistics.
TEST_F(ProfileStory, TheTaxPageFollowsTheJobSavedInTheProfile) {
    showPage("tbFiscalite");
    click("cbFiscalitePrimeEmploi");
    chooseTab("TabsFiscalite", "Cumuls");
    const Grid& statistics = *find<Grid>("grilleFiscaliteStatistiques");
    ASSERT_EQ(statistics.cell(1, 3), "");

    onNextModal([](QWidget*) {
        chooseItem("cbUtilisateurEmploi", "Technicien");
        click("bttnSave");
    });
    click("tbProfil");
    EXPECT_FALSE(find<QCheckBox>("cbFiscalitePrimeEmploi")->isEnabled());
    EXPECT_EQ(statistics.cell(1, 3), "0");
    const auto* tabs = find<QTabWidget>("TabsFiscalite");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Cumuls");
}

} // namespace
