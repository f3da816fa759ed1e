/*
 * Tests for converting legacy databases of versions 1 and 2 into the work-file format through
 * convertitFichierAncien. Each converted file is checked table by table against expected rows, and
 * the legacy file must stay byte-for-byte unchanged. detecteTypeFichier must recognise both the
 * legacy file and the converted one. The main window's open file (db_path, DB) is checked after
 * each outcome: the former file reopened after a refusal, a failure or a declined offer, and the
 * converted file opened when the user accepts. The user's answers come from queued scripted
 * questions, and expected errors are matched by message fragments.
 */
#include "mainwindow/legacy_conversion_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "platform/settings_file.h"
#include "store/legacy_conversion.h"
#include "store/legacy_database.h"
#include "store/legacy_dossier.h"
#include "store/work_file_open.h"
#include "support/app_fixture.h"
#include "support/legacy_files.h"
#include "support/work_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTabWidget>

namespace {

class LegacyConversionTest : public AppFixture {
protected:
    // Creates the folders for a path under home and writes a legacy database of the given version
    // filled with legacyFixtureRows(version). A creation error is reported but the path is still
    // returned. The default name travail.bbk converts to travail.vl4 beside it.
    QString legacyFile(int version, const QString& name = QStringLiteral("travail.bbk")) {
        const QString path = homePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString error = createLegacyDatabase(path, version, legacyFixtureRows(version));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }
};

struct VersionCase {
    int version;
    QVariantList profile;
    QList<QVariantList> periods;
    QList<QVariantList> contracts;
};

const QList<QVariantList> declaredContracts{
    {"Théâtre de l'Œuvre", 1LL, "2005-01-28 00:00:00.000", 24LL, 300.0, 250.5, 20LL, 3LL, "28,29,30",
     "28/1/2005,29/1/2005,30/1/2005", 1LL, 1LL, 2005LL},
    {"Scène « Nationale »", 3LL, "2003-12-30 00:00:00.000", 32.5, 400.0, 320.0, 0LL, 4LL, "30,31,1,2",
     "30/12/2003,31/12/2003,1/1/2004,2/1/2004", 1LL, 1LL, 2003LL},
    {"Inconnu", 1LL, "2005-03-07 00:00:00.000", 8LL, 120.0, 0.0, 0LL, 1LL, "7", "7/3/2005", 1LL, 1LL, 2005LL},
};

QList<QVariantList> withPlanned(QList<QVariantList> rows) {
    rows.append({"Théâtre de l'Œuvre", 2LL, "2027-02-10 00:00:00.000", 16LL, 500.0, 400.0, 25LL, 2LL, "10,11",
                 "10/2/2027,11/2/2027", 0LL, 0LL, 2027LL});
    return rows;
}

// Version 1 has a birth date and a single period. Version 2 has no birth date but fills in the
// later profile fields. It has two periods in p_id order, the 2008 one first.
const VersionCase versionCases[] = {
    {1,
     {"Lefèvre", "Hélène", "Léna", "1975-01-17 00:00:00.000", "75011", "3 rue de l'Église", 1LL,
      "2026-12-12 00:00:00.000", 3LL, "", "", 0.0, 0.0, ""},
     {{"2026-12-12 00:00:00.000", "2027-12-11 00:00:00.000", "Période du 12/12/2026 au 11/12/2027",
       "Période initiale"}},
     declaredContracts},
    {2,
     {"Lefèvre", "Hélène", "Léna", "", "75011", "3 rue de l'Église", 3LL, "2008-03-01 00:00:00.000", 1LL,
      "G-12", "helene@exemple.fr", 52.3, 48.75, "photo.jpg"},
     {{"2008-03-01 00:00:00.000", "2008-12-29 00:00:00.000", "Période du 01/03/2008 au 29/12/2008",
       "Période initiale"},
      {"2006-01-01 00:00:00.000", "2006-12-31 00:00:00.000", "Période du 01/01/2006 au 31/12/2006", ""}},
     withPlanned(declaredContracts)},
};

TEST_F(LegacyConversionTest, EachVersionIsRecognisedAndConvertedBesideTheUntouchedLegacyFile) {
    for (const VersionCase& c : versionCases) {
        SCOPED_TRACE(c.version);
        // Each version converts inside its own subfolder, so the two travail.vl4 files do not
        // collide.
        const QString legacy = legacyFile(c.version, QStringLiteral("v%1/travail.bbk").arg(c.version));
        const QByteArray legacyBytes = fileBytes(legacy);
        EXPECT_EQ(detecteTypeFichier(legacy), c.version);

        scripted.expectQuestion(MessageAnswer::No, "Souhaitez-vous ouvrir le nouveau fichier maintenant ?");
        convertitFichierAncien(legacy, QString::number(c.version));

        const QString converted = homePath(QStringLiteral("v%1/travail.vl4").arg(c.version));
        EXPECT_EQ(fileBytes(legacy), legacyBytes);
        EXPECT_EQ(detecteTypeFichier(converted), typeFichierTravail);
        // Declined with no file opened before: none is open.
        EXPECT_FALSE(Form1->DB.isOpen());
        EXPECT_TRUE(Form1->OpenDialog.fileName.isEmpty());
        EXPECT_TRUE(Form1->pbProgression->isHidden());

        EXPECT_EQ(readRows(converted,
                           "SELECT u_nom, u_prenom, u_pseudonyme, u_naissance, u_codepostal, u_adresse, "
                           "u_emploi_id, u_date_debut_dossier, u_civilite_id, u_guso, u_email, "
                           "u_srj_valide, u_taux_valide, u_photo FROM utilisateur"),
                  QList<QVariantList>{c.profile});
        // In SQLite a NULL operand makes || yield NULL, so the result "||" proves all three
        // columns are empty strings and not NULL.
        EXPECT_EQ(readValue(converted, "SELECT u_carte_identite || '|' || u_permis_conduire || '|' || "
                                       "u_telephone_mobile FROM utilisateur"),
                  "||");
        EXPECT_EQ(readRows(converted, "SELECT p_date_debut, p_date_fin, p_libelle, p_notes FROM periodes "
                                      "ORDER BY p_id"),
                  c.periods);
        // Employers follow e_id order, with "Inconnu" first even though its contract is listed
        // last. Its town is "Inconnue".
        EXPECT_EQ(readRows(converted,
                           "SELECT e_raison_sociale, e_commune, e_contratmodele_id FROM employeurs "
                           "ORDER BY e_id"),
                  (QList<QVariantList>{{"Inconnu", "Inconnue", 0LL},
                                       {"Théâtre de l'Œuvre", "Paris", 0LL},
                                       {"Scène « Nationale »", "Évry", 0LL}}));
        // Expense types come through the join on fraistypes. The doubled quotes in "Billet dit
        // ''oui''" are part of the stored text. The last row has an empty date and the type
        // "Divers".
        EXPECT_EQ(
            readRows(converted, "SELECT t.ft_type, f_details, f_montant, f_date, f_rembourse FROM frais "
                                "JOIN fraistypes t ON t.ft_id = f_categorie ORDER BY f_id"),
            (QList<QVariantList>{{"Transport", "Billet dit ''oui''", 12.5, "2005-02-03 00:00:00.000", 1LL},
                                 {"Costumes", "L'habit", 12.5, "2005-02-04 00:00:00.000", 1LL},
                                 {"Transport", "Taxi", 0.0, "2005-02-05 00:00:00.000", 1LL},
                                 {"Divers", "Sans catégorie", 7.0, "", 1LL}}));
        EXPECT_EQ(
            readRows(
                converted,
                "SELECT e.e_raison_sociale, c_emploi_id, c_debut_contrat, c_nbre_heures, c_salaire_brut, "
                "c_salaire_net, a.a_pourcentage, c_nbre_jours, c_liste_dates, c_dates_travaillees, "
                "c_effectue, c_paye, c_annee_encaissement FROM contrats "
                "JOIN employeurs e ON e.e_id = c_employeur_id JOIN abattements a ON a.a_id = c_abattement "
                "ORDER BY c_id"),
            c.contracts);
        // The converted file holds 15 remembered period dates. Row 0 starts at the first period's
        // start date, which differs by version (2026-12-12 or 2008-03-01), while rows 4, 11 and 14
        // are the same for both versions.
        const QList<QVariantList> remembered = readRows(
            converted, "SELECT dpp_id, dpp_element, dpp_date FROM datesPeriodesPreferees ORDER BY dpp_id");
        ASSERT_EQ(remembered.size(), 15);
        EXPECT_EQ(remembered[0].mid(1), (QVariantList{"contrats_debut", c.periods[0][0]}));
        EXPECT_EQ(remembered[4].mid(1), (QVariantList{"conges_debut", "2025-04-01 00:00:00.000"}));
        EXPECT_EQ(remembered[11].mid(1), (QVariantList{"securite_sociale_debut", "2026-12-12 00:00:00.000"}));
        EXPECT_EQ(remembered[14].mid(1), (QVariantList{"assedichistorique_fin", "2026-12-31 00:00:00.000"}));
    }
}

TEST_F(LegacyConversionTest, AFileOfTheOlderEngineIsRefusedWithItsReasonAndTheFormerFileReopened) {
    const QString former = createWorkFile();
    const QString older = legacyFile(2, "ancien.bbk");
    // The legacy file is marked as coming from the older engine, which must be refused with
    // msgFichierAncienMoteur.
    ASSERT_TRUE(markAsOlderEngine(older));

    scripted.expectError(msgFichierAncienMoteur);
    convertitFichierAncien(older, "2");

    // The refusal writes no converted file and leaves the former file open with the progress bar
    // hidden.
    EXPECT_FALSE(QFileInfo::exists(homePath("ancien.vl4")));
    EXPECT_EQ(Form1->db_path, former);
    EXPECT_TRUE(Form1->DB.isOpen());
    EXPECT_TRUE(Form1->pbProgression->isHidden());
}

TEST_F(LegacyConversionTest, AnExistingWorkFileIsReplacedOnlyWhenTheUserAgrees) {
    const QString former = createWorkFile();
    const QString legacy = legacyFile(1);
    const QString converted = homePath("travail.vl4");
    // A copy of the work file occupies the name the conversion would write, so the replace
    // question is asked.
    QFile::copy(former, converted);
    const QByteArray before = fileBytes(converted);

    // Answering No leaves the occupying file's bytes and the open file unchanged.
    scripted.expectQuestion(MessageAnswer::No, "existe déjà");
    convertitFichierAncien(legacy, "1");
    EXPECT_EQ(fileBytes(converted), before);
    EXPECT_EQ(Form1->db_path, former);

    // Yes to both questions replaces the file, opens it, and shows the dashboard page.
    scripted.expectQuestion(MessageAnswer::Yes, "existe déjà");
    scripted.expectQuestion(MessageAnswer::Yes, "Souhaitez-vous ouvrir le nouveau fichier maintenant ?");
    convertitFichierAncien(legacy, "1");
    EXPECT_EQ(readValue(converted, "SELECT u_nom FROM utilisateur"), "Lefèvre");
    EXPECT_EQ(Form1->db_path, converted);
    EXPECT_EQ(Form1->OpenDialog.fileName, converted);
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
}

TEST_F(LegacyConversionTest, AFailedConversionLeavesNoFileSaysSoAndReopensTheFormerFile) {
    const QString former = createWorkFile();
    const QString legacy = legacyFile(1);
    const QString converted = homePath("travail.vl4");

    // Read as the later version, the database lacks the planned contracts: nothing is written.
    scripted.expectError("La lecture de la base de données Brenk a échoué");
    // A version 1 file read as version 2 fails on reading, and no file appears.
    convertitFichierAncien(legacy, "2");
    EXPECT_FALSE(QFileInfo::exists(converted));
    EXPECT_EQ(Form1->db_path, former);

    // The new file's name taken by a folder: the write fails, the folder and the legacy file stay.
    ASSERT_TRUE(QDir().mkpath(converted));
    scripted.expectError("n'a pas pu être créé");
    convertitFichierAncien(legacy, "1");
    EXPECT_TRUE(QFileInfo(converted).isDir());
    // Among files, hidden ones included, matching *.vl4* or .travail*, only the former work file
    // remains, so the failed write left nothing behind.
    EXPECT_EQ(QDir(homePath()).entryList({"*.vl4*", ".travail*"}, QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(former).fileName()});
    EXPECT_EQ(Form1->db_path, former);
    EXPECT_TRUE(Form1->DB.isOpen());

    // Declining the offer after a conversion reopens it too.
    QDir(converted).removeRecursively();
    scripted.expectQuestion(MessageAnswer::No, "Souhaitez-vous ouvrir");
    convertitFichierAncien(legacy, "1");
    EXPECT_TRUE(QFileInfo(converted).isFile());
    EXPECT_EQ(Form1->db_path, former);
}

} // namespace
