#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/rich_text_log.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "support/rights_text_lines.h"
#include "support/user_story.h"
#include "support/work_file_rows.h"

#include <QStringList>

namespace {

class RightsStory : public UserStory {
protected:
    // Runs SQL on the closed work file, as the file stands before the program opens it.
    static void changeFile(const QString& path, const std::function<void(SqliteConnection&)>& change) {
        SqliteConnection db;
        ASSERT_TRUE(db.open(path));
        change(db);
    }

    // A demonstration file whose current period is 2008-2009, with an artist's two contracts in it.
    QString makeFileOf2009() {
        const QString path = makeDemonstrationFile();
        changeFile(path, [](SqliteConnection& db) {
            ASSERT_EQ(
                db.exec(
                    "DELETE FROM contrats;"
                    "UPDATE periodes SET p_date_debut = '2008-09-01 00:00:00.000', p_date_fin = "
                    "'2009-08-31 00:00:00.000' WHERE p_id = (SELECT u_periode_en_cours FROM utilisateur);"),
                SQLITE_OK);
            insertContract(db, {.debut = QDate(2008, 10, 6),
                                .fin = QDate(2008, 10, 31),
                                .heures = 300,
                                .jours = 25,
                                .salaireBrut = 4000});
            insertContract(db, {.debut = QDate(2009, 7, 1),
                                .fin = QDate(2009, 7, 15),
                                .heures = 250,
                                .jours = 15,
                                .salaireBrut = 3000});
        });
        return path;
    }
};

TEST_F(RightsStory, TheAnalysisOfTheDemonstrationFileShowsItsRights) {
    makeDemonstrationFile();
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");

    const QStringList lines = rightsTextLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("Vos droits en cours démarrent le "))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("Recherche").size() == 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(find<Grid>("grilleAssedicHeures")->cell(1, 6).endsWith(" h"));
}

TEST_F(RightsStory, AnalysisAndSimulationOfA2009PeriodFollowThe2007Rules) {
    makeFileOf2009();
    startProgram();
    showPage("tbPoleEmploi");

    chooseItem("cbAssedic", "Analyses, bilans et taux");
    click("bttnAssedicGo");
    QStringList lines = rightsTextLines();
    EXPECT_TRUE(
        lines.contains("Vous avez effectué suffisamment d'heures (550) au cours de cette période pour "
                       "prétendre à une réouverture de vos droits."))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Votre différé d'indemnisation est de 0 jours."))
        << lines.join('\n').toStdString();
    EXPECT_EQ(find<Grid>("grilleAssedicPeriode")->cell(1, 1), "15/07/2009");

    chooseItem("cbAssedic", "Simulation personnalisée");
    chooseItem("cbSimulationContrats", "Contrats effectués");
    typeDate("dtpSimulationDateDebut", QDate(2008, 9, 1));
    typeDate("dtpSimulationDateFin", QDate(2009, 7, 16));
    click("bttnAssedicGo");
    lines = rightsTextLines();
    EXPECT_EQ(lines.value(0),
              "Compte tenu de la répartition de vos heures, vous dépendrez de l'annexe 10 (Artistes).");
    EXPECT_TRUE(lines.contains(
        "Recherche des heures sur une période de référence de 319 jours, du 01/09/2008 au 16/07/2009."))
        << lines.join('\n').toStdString();
    EXPECT_EQ(find<Grid>("grilleAssedicHeures")->cell(1, 6), "550 h");
}

TEST_F(RightsStory, AnUnreadableStoredDateIsReportedAndNothingIsWritten) {
    const QString path = makeFileOf2009();
    changeFile(path, [](SqliteConnection& db) {
        ASSERT_EQ(db.exec("UPDATE contrats SET c_fin_contrat = 'bientôt' WHERE c_nbre_heures = 250;"),
                  SQLITE_OK);
    });
    startProgram();
    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Analyses, bilans et taux");
    scripted.expectError();
    click("bttnAssedicGo");
    EXPECT_TRUE(rightsTextLines().isEmpty());
}

} // namespace
