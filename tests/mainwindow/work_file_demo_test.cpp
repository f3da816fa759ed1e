/*
 * Tests the sample files: creeFichierDemonstration fills a new work file with a sample person,
 * employers, expenses and contracts chosen by the item selected in Form17->cbFichiersDemoType,
 * then opens it. Its dates depend on the current time, which fixedClock can set. Other tests cover
 * the optional backup copy of the previously open file, made into the storage folder when
 * cbFichierDemo is ticked. The last test checks the question asked before replacing an existing
 * file, which creeFichierTravail shares.
 */
#include "dialogs/startup_wizard.h"
#include "dialogs/wizard_work_files.h"
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "platform/settings_file.h"
#include "store/work_file_create.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class WorkFileDemoTest : public AppFixture {
protected:
    // Generates the sample with the item of "Profil de l'intermittent" into the temporary home.
    QString makeDemo(int item, const QString& name = QStringLiteral("Exemple.vl4")) {
        Form17->cbFichiersDemoType->setCurrentIndex(item);
        const QString path = homePath(name);
        // EXPECT_TRUE rather than ASSERT: a failed creation still returns the path, and the
        // caller's reads then report what is missing.
        EXPECT_TRUE(creeFichierDemonstration(path));
        return path;
    }
};

TEST_F(WorkFileDemoTest, TheArtistSampleIsDatedFromToday) {
    // Moving to the files page first makes the dashboard check below show that the creation itself
    // switched pages.
    activeOnglet(Form1->pageFichiers);
    const QString path = makeDemo(0);

    EXPECT_EQ(Form1->db_path, path);
    // The dashboard is activated as a page: it can be printed.
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
    EXPECT_FALSE(Form1->bttnImpressions->isHidden());
    // f_demo 1 marks the sample, unlike the 0 written by a plain creation.
    EXPECT_EQ(readValue(path, "SELECT f_demo FROM file"), 1LL);
    EXPECT_EQ(
        readRows(
            path,
            "SELECT u_emploi_id, u_date_debut_dossier, u_naissance, u_civilite_id, u_taux_valide, "
            "u_abattement, u_periode_en_cours, u_nbre_enfants, u_commune, u_codepostal FROM utilisateur"),
        (QList<QVariantList>{{1LL, "2026-05-16 00:00:00.000", "1972-11-19 00:00:00.000", 3LL, 48.25, 2LL, 1LL,
                              2LL, "Montpellier", "34000"}}));
    // No zero strings stand for numbers the sample person has not.
    EXPECT_EQ(readValue(path,
                        "SELECT u_carte_identite || '|' || u_permis_conduire || '|' || u_telephone_mobile "
                        "FROM utilisateur"),
              "||");
    // The initial period runs one year less a day from the sample's start.
    EXPECT_EQ(readRows(path, "SELECT p_date_debut, p_date_fin, p_libelle, p_notes FROM periodes"),
              (QList<QVariantList>{{"2026-05-16 00:00:00.000", "2027-05-15 00:00:00.000",
                                    "Période du 16/05/2026 au 15/05/2027", "Période initiale"}}));
    // substr(..., 1, 10) keeps only the date part. Only six of the fifteen ids are checked here;
    // the other nine are covered only by the count below.
    EXPECT_EQ(readRows(path,
                       "SELECT dpp_id, dpp_element, substr(dpp_date, 1, 10) FROM datesPeriodesPreferees "
                       "WHERE dpp_id IN (1, 3, 4, 6, 11, 15) ORDER BY dpp_id"),
              (QList<QVariantList>{{1LL, "contrats_debut", "2026-05-16"},
                                   {3LL, "frais_debut", "2025-01-01"},
                                   {4LL, "frais_fin", "2025-12-31"},
                                   {6LL, "conges_fin", "2026-03-31"},
                                   {11LL, "securite_sociale_verification", "2026-12-12"},
                                   {15LL, "assedichistorique_fin", "2025-12-31"}}));
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM datesPeriodesPreferees"), 15LL);

    // e_id > 1 skips the first employer row. Of the six sample employers only the last is a
    // prospect with a contact person, shown by e_interlocuteur <> '' giving 1.
    EXPECT_EQ(readRows(path, "SELECT e_id, e_codepostal, e_commune, e_prospect, e_couleur, e_conventionne, "
                             "e_interlocuteur <> '' FROM employeurs WHERE e_id > 1 ORDER BY e_id"),
              (QList<QVariantList>{{2LL, "34500", "Béziers", 0LL, "-1", 1LL, 0LL},
                                   {3LL, "75001", "Paris", 0LL, "-1", 1LL, 0LL},
                                   {4LL, "34000", "Montpellier", 0LL, "-1", 1LL, 0LL},
                                   {5LL, "13000", "Marseille", 0LL, "-1", 1LL, 0LL},
                                   {6LL, "31000", "Toulouse", 0LL, "-1", 1LL, 0LL},
                                   {7LL, "17000", "La Rochelle", 1LL, "-1", 1LL, 1LL}}));

    // Rows 4 and 5 compare f_details with itself, read again by id, so only their category, amount
    // and date are really checked.
    EXPECT_EQ(readRows(path, "SELECT f_categorie, f_details, f_montant, substr(f_date, 1, 10) FROM frais "
                             "WHERE f_id <= 6 ORDER BY f_id"),
              (QList<QVariantList>{
                  {10LL, "Ponts", 1879.0, "2026-06-15"},
                  {10LL, "Lights", 324.99, "2026-07-15"},
                  {10LL, "Table de mixage", 2799.0, "2026-08-14"},
                  {7LL, readValue(path, "SELECT f_details FROM frais WHERE f_id = 4"), 2499.0, "2026-09-13"},
                  {9LL, readValue(path, "SELECT f_details FROM frais WHERE f_id = 5"), 479.0, "2026-09-28"},
                  {1LL, "Répétition A/R", 25.0, "2026-07-05"}}));
    // Category 1 holds eight expenses totalling 200.0.
    EXPECT_EQ(readRows(path, "SELECT COUNT(*), SUM(f_montant), MAX(f_date) FROM frais WHERE f_categorie = 1"),
              (QList<QVariantList>{{8LL, 200.0, "2026-12-07 00:00:00.000"}}));

    // Last year: five contracts a month, done and paid. This year up to November the same, and the one
    // contract of 1 December, done and not yet paid.
    EXPECT_EQ(readRows(path,
                       "SELECT c_annee_encaissement, COUNT(*), SUM(c_effectue), SUM(c_paye) FROM contrats "
                       "GROUP BY c_annee_encaissement"),
              (QList<QVariantList>{{2025LL, 60LL, 60LL, 60LL}, {2026LL, 56LL, 56LL, 55LL}}));
    // The December contract is with employer 2 and covers one worked day.
    EXPECT_EQ(readRows(path,
                       "SELECT c_employeur_id, c_debut_contrat, c_effectue, c_paye, c_dates_travaillees "
                       "FROM contrats WHERE c_debut_contrat >= '2026-12-01'"),
              (QList<QVariantList>{{2LL, "2026-12-01 00:00:00.000", 1LL, 0LL, "01/12/2026"}}));
    // One employer-5 contract shows how the list fields relate: c_liste_dates holds the days of
    // the month, c_dates_travaillees the full dates with the month written without a leading zero,
    // and c_nbre_jours their count, 3.
    EXPECT_EQ(
        readRows(path,
                 "SELECT c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_heures, c_salaire_brut, "
                 "c_salaire_net, c_salaire_net_a_payer, c_nbre_jours, c_liste_dates, c_dates_travaillees, "
                 "c_abattement, c_type, c_conges FROM contrats WHERE c_employeur_id = 5 "
                 "AND c_debut_contrat LIKE '2025-03%'"),
        (QList<QVariantList>{{1LL, "2025-03-18 00:00:00.000", "2025-03-22 00:00:00.000", 36LL, 510.0, 365.55,
                              365.55, 3LL, "18,20,22", "18/3/2025,20/3/2025,22/3/2025", 2LL, 1LL, 1LL}}));
}

// The clock is set to mid-May, so this year's contracts split into paid, unpaid and planned ones,
// and the sample depends on the item chosen.
TEST_F(WorkFileDemoTest, TheContractsFollowTheSampleAndTheMonth) {
    fixedClock.set(QDateTime(QDate(2026, 5, 15), QTime(9, 0)));
    const struct {
        int item;
        const char* end;
        // Contracts of this year: done and paid, done and unpaid (1 May), planned.
        QVariantList thisYear;
        // Job and hours of employer 5 last year and of employer 4 this year.
        QVariantList employer5LastYear;
        QVariantList employer4ThisYear;
    } cases[] = {
        {0, "2026-10-16 00:00:00.000", {20LL, 1LL, 35LL}, {1LL, 36LL}, {1LL, 36LL}},
        {1, "2026-10-16 00:00:00.000", {24LL, 1LL, 35LL}, {3LL, 24LL}, {3LL, 24LL}},
        {2, "2026-10-16 00:00:00.000", {20LL, 1LL, 35LL}, {3LL, 24LL}, {3LL, 24LL}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item);
        const QString path = makeDemo(test.item, QStringLiteral("Exemple%1.vl4").arg(test.item));
        EXPECT_EQ(readValue(path, "SELECT p_date_fin FROM periodes"), test.end);
        EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM contrats WHERE c_annee_encaissement = 2025"), 60LL);
        EXPECT_EQ(
            readRows(path,
                     "SELECT SUM(c_effectue = 1 AND c_paye = 1), SUM(c_effectue = 1 AND c_paye = 0), "
                     "SUM(c_effectue = 0 AND c_paye = 1) FROM contrats WHERE c_annee_encaissement = 2026")
                .value(0),
            test.thisYear);
        // The only May contract this year starts on the 1st: it is the done and unpaid one.
        EXPECT_EQ(readRows(path, "SELECT DISTINCT c_debut_contrat FROM contrats WHERE c_debut_contrat "
                                 "LIKE '2026-05%'"),
                  (QList<QVariantList>{{"2026-05-01 00:00:00.000"}}));
        EXPECT_EQ(readRows(path, "SELECT DISTINCT c_emploi_id, c_nbre_heures FROM contrats "
                                 "WHERE c_employeur_id = 5 AND c_annee_encaissement = 2025")
                      .value(0),
                  test.employer5LastYear);
        EXPECT_EQ(readRows(path, "SELECT DISTINCT c_emploi_id, c_nbre_heures FROM contrats "
                                 "WHERE c_employeur_id = 4 AND c_annee_encaissement = 2026")
                      .value(0),
                  test.employer4ThisYear);
    }
    // The technician's sixth contract of each past month.
    EXPECT_EQ(
        readRows(homePath("Exemple1.vl4"),
                 "SELECT c_employeur_id, c_liste_dates, c_dates_travaillees, c_nbre_heures FROM contrats "
                 "WHERE c_debut_contrat = '2026-04-26 00:00:00.000'"),
        (QList<QVariantList>{{3LL, "26, 27, 28", "26/4/2026,27/4/2026,28/4/2026", 24LL}}));
}

TEST_F(WorkFileDemoTest, TheBackupCopyGoesToTheStorageFolderAndReplacesAnOldCopySafely) {
    const QString open = createWorkFile();
    const QString copy = homePath("Documents/Velmora/Copie de Travail.vl4");
    {
        QFile old(copy);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancienne copie");
    }
    Form17->cbFichierDemo->setChecked(true);

    makeDemo(0);
    // The old content is gone: the copy now matches the open work file byte for byte.
    EXPECT_EQ(fileBytes(copy), fileBytes(open));

    // A storage folder that does not exist: the copy fails and nothing is made.
    Form1->fichierPreferences->writeString("PROFIL", "Stockage", homePath("Absent"));
    scripted.expectError("Le fichier exemple n'a pas été créé");
    Form17->cbFichiersDemoType->setCurrentIndex(0);
    // creeFichierDemonstration is called directly, not through makeDemo, because makeDemo expects
    // success.
    EXPECT_FALSE(creeFichierDemonstration(homePath("Exemple2.vl4")));
    EXPECT_FALSE(QFile::exists(homePath("Exemple2.vl4")));
    // The sample made in the first round stays open.
    EXPECT_EQ(Form1->db_path, homePath("Exemple.vl4"));
}

TEST_F(WorkFileDemoTest, WithoutAnOpenFileNoCopyIsMade) {
    Form17->cbFichierDemo->setChecked(true);
    makeDemo(0);
    // With no file open there is nothing to copy, so the storage folder stays empty even with the
    // box ticked.
    EXPECT_EQ(QDir(homePath("Documents/Velmora")).entryList(QDir::Files), QStringList{});
}

TEST_F(WorkFileDemoTest, CreatingOverAnExistingFileAsksAndKeepsItOnNo) {
    const QString path = homePath("Saison.vl4");
    const struct {
        const char* name;
        // std::function lets the two lambdas, which have different types, sit in one array.
        std::function<bool()> create;
    } creators[] = {
        {"work file", [&] { return creeFichierTravail(path); }},
        {"demonstration file", [&] { return creeFichierDemonstration(path); }},
    };
    for (const auto& creator : creators) {
        SCOPED_TRACE(creator.name);
        {
            QFile existing(path);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
            existing.write("saison 2026");
        }
        // Answering No makes each creator return false, keep the bytes and open nothing.
        scripted.expectQuestion(MessageAnswer::No, "existe déjà");
        EXPECT_FALSE(creator.create());
        EXPECT_EQ(fileBytes(path), "saison 2026");
        EXPECT_EQ(Form1->db_path, ".vl4");
    }
}

} // namespace
