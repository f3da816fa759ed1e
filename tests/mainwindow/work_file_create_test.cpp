/*
 * Tests the creation of a new work file from the startup wizard's answers, checking both the
 * database written on disk and the main window state left once the new file is open. Most tests
 * call the fixture's createWorkFile with WorkFileOptions and then read the file back by path with
 * readRows or readValue. Others fill Form17's fields directly and call creeFichierTravail, to see
 * refusals and the replace question. A scripted message box (expectWarning, expectQuestion) must
 * be queued before the call that shows it. Failure cases check that no file is written and that
 * the file opened before stays open; the last test checks that leftovers of an interrupted
 * creation are removed, both by a new creation and at program start.
 */
#include "dialogs/profile_window.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/wizard_work_files.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/work_file_create.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

using WorkFileCreateTest = AppFixture;

// Civility 2 in the options is stored as u_civilite_id 3, so the option value is not the stored
// id. The name, first name and job come back filled although this options block does not set them,
// so they come from the default answers createWorkFile uses.
TEST_F(WorkFileCreateTest, ANewFileHoldsTheAnswersAndIsOpen) {
    WorkFileOptions options;
    options.civility = 2;
    options.rightsStart = QDate(2021, 9, 1);
    options.microEnterprise = true;
    // createWorkFile returns the path of the file it made. The checks below compare that path with
    // every place the window records the open file.
    const QString path = createWorkFile(options);

    EXPECT_EQ(Form1->db_path, path);
    EXPECT_TRUE(Form1->DB.isOpen());
    EXPECT_EQ(Form1->OpenDialog.fileName, path);
    EXPECT_EQ(Form1->SaveDialog.fileName, path);
    // The title carries only the file name, not the full path.
    EXPECT_EQ(Form1->windowTitle(), "Velmora 4.3.1.0 - Travail.vl4");
    EXPECT_EQ(Form1->fichierPreferences->readString("FICHIER", "Path", {}), path);
    // The Files section is keyed by the full path, and its value is a time stamp string.
    EXPECT_EQ(Form1->fichierPreferences->readString("Files", path, {}), "12/12/2026 10:00:00");
    // "Saisir des contrats": the contracts page, remembered as the last page.
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageContrats);
    // LastTabUsed holds the page index, here 3. Its default of -1 makes a missing key fail the
    // check instead of matching by chance.
    EXPECT_EQ(Form1->fichierPreferences->readInteger("CONFIGURATION", "LastTabUsed", -1), 3);
    // An unlocked file shows the top panel and hides the password panel; the password test below
    // checks the reverse.
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    EXPECT_FALSE(Form1->pnlTop->isHidden());

    // typeof(u_taux_valide) is read beside the value, so the storage class is checked and not only
    // the number.
    const QList<QVariantList> profile = readRows(
        path, "SELECT u_nom, u_prenom, u_civilite_id, u_emploi_id, u_naissance, u_date_debut_dossier, "
              "u_taux_valide, typeof(u_taux_valide), u_abattement, u_periode_en_cours, "
              "u_autoentrepreneur_flag, u_pseudonyme FROM utilisateur");
    ASSERT_EQ(profile.size(), 1);
    // Integer columns come back as qlonglong, hence the LL literals. u_naissance is an empty
    // string here, not NULL.
    EXPECT_EQ(profile[0], (QVariantList{"Dupont", "Camille", 3LL, 1LL, "", "2021-09-01 00:00:00.000", 45.5,
                                        "real", 2LL, 1LL, 1LL, ""}));
    // Nothing the wizard does not ask is made up: no birth date, every other text empty.
    EXPECT_EQ(readValue(path, "SELECT u_pseudonyme || u_telephone || u_nir || u_naissance || u_adresse || "
                              "u_codepostal || u_commune || u_identifiant_assedic || u_conges_spectacles || "
                              "u_guso || u_audiens || u_email || u_lieu_naissance || u_nationalite || u_pays "
                              "|| u_fax || u_carte_identite || u_permis_conduire || u_telephone_mobile FROM "
                              "utilisateur"),
              "");

    // A single initial period runs from the rights start to the day before the same date one year
    // later, and its label spells both dates out.
    EXPECT_EQ(readRows(path, "SELECT p_id, p_date_debut, p_date_fin, p_libelle, p_notes FROM periodes"),
              (QList<QVariantList>{{1LL, "2021-09-01 00:00:00.000", "2022-08-31 00:00:00.000",
                                    "Période du 01/09/2021 au 31/08/2022", "Période initiale"}}));

    // The contracts, simulation and social-security pairs repeat the initial period's bounds.
    // ORDER BY dpp_id makes the comparison depend on the ids as well as on the names and dates.
    const QList<QVariantList> expectedDates{
        {1LL, "contrats_debut", "2021-09-01 00:00:00.000"},
        {2LL, "contrats_fin", "2022-08-31 00:00:00.000"},
        {3LL, "frais_debut", "2026-01-01 00:00:00.000"},
        {4LL, "frais_fin", "2026-12-31 00:00:00.000"},
        {5LL, "conges_debut", "2025-04-01 00:00:00.000"},
        {6LL, "conges_fin", "2026-03-31 00:00:00.000"},
        {7LL, "fiscalite_debut", "2025-01-01 00:00:00.000"},
        {8LL, "fiscalite_fin", "2025-12-31 00:00:00.000"},
        {9LL, "simulation_debut", "2021-09-01 00:00:00.000"},
        {10LL, "simulation_fin", "2022-08-31 00:00:00.000"},
        {11LL, "securite_sociale_verification", "2026-12-12 00:00:00.000"},
        {12LL, "securite_sociale_debut", "2021-09-01 00:00:00.000"},
        {13LL, "securite_sociale_fin", "2022-08-31 00:00:00.000"},
        {14LL, "assedichistorique_debut", "2026-01-01 00:00:00.000"},
        {15LL, "assedichistorique_fin", "2026-12-31 00:00:00.000"},
    };
    EXPECT_EQ(
        readRows(path, "SELECT dpp_id, dpp_element, dpp_date FROM datesPeriodesPreferees ORDER BY dpp_id"),
        expectedDates);

    // A new unlocked file that is not a sample reads f_locked 0, f_password NULL (an invalid
    // QVariant) and f_demo 0.
    EXPECT_EQ(readRows(path, "SELECT f_locked, f_password, f_demo FROM file"),
              (QList<QVariantList>{{0LL, QVariant(), 0LL}}));
    // The opening upgraded the new file.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM pragma_table_info('contrats') "
                              "WHERE name IN ('c_aem_fp', 'c_pas')"),
              2LL);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM pragma_table_info('utilisateur') "
                              "WHERE name IN ('u_pas', 'u_rib_iban')"),
              2LL);
    // Only the work file is left in the home folder: no temporary file or journal remains after
    // creation.
    EXPECT_EQ(folderEntries(homePath()), QStringList{"Travail.vl4"});
}

// The field accepts a comma or a point as decimal mark and a space as thousands separator, so "1
// 234,50" becomes 1234.5. An empty field becomes 0.0. In every case the value is stored as a real.
TEST_F(WorkFileCreateTest, TheAllowanceIsReadAsTypedAndStoredAsAReal) {
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"45,50", 45.5}, {"45.50", 45.5}, {"1 234,50", 1234.5}, {"", 0.0}};
    int index = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        WorkFileOptions options;
        options.allowance = QString::fromUtf8(test.typed);
        // index++ gives each case its own file, Allocation0.vl4 to Allocation3.vl4, so one case
        // never reads another's row.
        options.fileName = QStringLiteral("Allocation%1.vl4").arg(index++);
        const QString path = createWorkFile(options);
        EXPECT_EQ(readRows(path, "SELECT u_taux_valide, typeof(u_taux_valide) FROM utilisateur"),
                  (QList<QVariantList>{{test.stored, "real"}}));
    }
}

// Each answer must be refused before any file is made, and without closing the file opened at the
// start.
TEST_F(WorkFileCreateTest, AnswersThatCannotBeStoredCreateNothing) {
    const QString open = createWorkFile();
    const struct {
        const char* allowance;
        const char* password;
        const char* message;
    } cases[] = {
        {"45 euros", "", "« 45 euros » n'est pas un nombre"},
        // Stored in the Windows code page, "✓" would become "?" and the password would never match.
        {"45,50", "Clé✓", "caractères qui ne peuvent pas être enregistrés"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        Form17->NewFileAllocation->setText(QString::fromUtf8(test.allowance));
        // The secure box is ticked only when the case has a password, so the allowance case never
        // reaches the password path.
        Form17->NewFileSecure->setChecked(*test.password != '\0');
        Form17->NewFilePassword->setText(QString::fromUtf8(test.password));
        // The warning has to be queued before creeFichierTravail shows it, or the scripted box has
        // no answer ready.
        scripted.expectWarning(test.message);

        // A refusal returns false, leaves no Autre.vl4 behind and keeps the connection on the file
        // opened first.
        EXPECT_FALSE(creeFichierTravail(homePath("Autre.vl4")));

        EXPECT_FALSE(QFile::exists(homePath("Autre.vl4")));
        EXPECT_EQ(Form1->db_path, open);
        EXPECT_TRUE(Form1->DB.isOpen());
    }
}

// A password sets f_locked to 1 and stores a value that differs from the typed text. The window
// then hides its top and toolbar panels and shows only the password panel.
TEST_F(WorkFileCreateTest, APasswordLocksTheNewFileWhichOpensOnThePasswordPanel) {
    WorkFileOptions options;
    options.password = "Secret";
    // showContracts off keeps the wizard from asking for the contracts page, so the dashboard
    // check below shows what a locked file opens on.
    options.showContracts = false;
    const QString path = createWorkFile(options);

    EXPECT_EQ(readRows(path, "SELECT f_locked, f_password FROM file"),
              (QList<QVariantList>{{1LL, "U2VjcmV0"}}));
    EXPECT_FALSE(Form1->pnlPassword->isHidden());
    EXPECT_TRUE(Form1->pnlTop->isHidden());
    EXPECT_TRUE(Form1->pnlTB->isHidden());
    // Neither the profile window nor the contracts page comes before the password.
    EXPECT_TRUE(Form18->isHidden());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
}

// A zero-delay singleShot runs only once an event loop turns, which a modal exec() inside
// createWorkFile provides. The lambda records the window's state, then rejects it so that
// createWorkFile can return. A window shown without a modal loop would leave shownModally false.
TEST_F(WorkFileCreateTest, TheProfileWindowShowsModallyWhenTheWizardAskedForIt) {
    bool shownModally = false;
    QTimer::singleShot(0, Form18, [&] {
        shownModally = Form18->isVisible() && Form18->isModal();
        Form18->reject();
    });
    WorkFileOptions options;
    options.showContracts = false;
    createWorkFile(options);

    EXPECT_TRUE(shownModally);
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageTableauDeBord);
}

// Three rounds on the same path: No keeps the old bytes and opens nothing, Yes replaces a plain
// file, and Yes again replaces the file that is currently open.
TEST_F(WorkFileCreateTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const QString path = homePath("Travail.vl4");
    writeFile(path, "les notes de la saison");
    Form17->radioContrats->setChecked(true);
    Form17->NewFileLastName->setText("Durand");

    scripted.expectQuestion(MessageAnswer::No, path + " existe déjà");
    EXPECT_FALSE(creeFichierTravail(path));
    EXPECT_EQ(fileBytes(path), "les notes de la saison");
    // db_path stays at '.vl4', its value when no file is open.
    EXPECT_EQ(Form1->db_path, ".vl4");

    scripted.expectQuestion(MessageAnswer::Yes, path + " existe déjà");
    EXPECT_TRUE(creeFichierTravail(path));
    EXPECT_EQ(readValue(path, "SELECT u_nom FROM utilisateur"), "Durand");
    EXPECT_EQ(Form1->db_path, path);
    // The replacement leaves no second file or temporary beside the work file.
    EXPECT_EQ(folderEntries(homePath()), QStringList{"Travail.vl4"});

    // The open file itself: the connection moves to the new file.
    Form17->NewFileLastName->setText("Martin");
    scripted.expectQuestion(MessageAnswer::Yes, path + " existe déjà");
    EXPECT_TRUE(creeFichierTravail(path));
    // The read goes through Form1->DB rather than the path, which shows the live connection sees
    // the new contents and not the file it replaced.
    SqlStatement profile(Form1->DB, "SELECT u_nom FROM utilisateur;");
    ASSERT_TRUE(profile.next());
    EXPECT_EQ(profile.text(0), "Martin");
    EXPECT_EQ(folderEntries(homePath()), QStringList{"Travail.vl4"});
}

TEST_F(WorkFileCreateTest, AReplacedFileTakesNothingOfTheOldOne) {
    // The old file was left by a stopped write: its journal must not be played back into the new file.
    const QString source = createWorkFile({.fileName = "Source.vl4"});
    const QString path = homePath("Travail.vl4");
    // copyInTheMiddleOfAWrite leaves at path a copy of the source together with its journal, as an
    // interrupted write would. ASSERT stops the test if that setup fails.
    ASSERT_TRUE(copyInTheMiddleOfAWrite(source, path));
    Form17->NewFileLastName->setText("Durand");
    scripted.expectQuestion(MessageAnswer::Yes, path + " existe déjà");

    EXPECT_TRUE(creeFichierTravail(path));

    EXPECT_FALSE(QFile::exists(path + "-journal"));
    // Played back, the journal would also have given the new file the old one's size.
    EXPECT_LT(QFileInfo(path).size(), QFileInfo(source).size() / 2);
    // The subquery puts the contract count in the same row, giving exactly one row: the new name
    // and zero contracts.
    EXPECT_EQ(readRows(path, "SELECT u_nom, (SELECT COUNT(*) FROM contrats) FROM utilisateur"),
              (QList<QVariantList>{{"Durand", 0LL}}));
    EXPECT_EQ(Form1->db_path, path);
}

// A creation stopped midway (the program killed) leaves its temporary file and that file's journal
// beside the work file: the next creation in that folder, or the next start, removes them, and only
// them.
TEST_F(WorkFileCreateTest, LeftoversOfAStoppedCreationAreRemovedAndNothingElse) {
    // The length is given explicitly so that the byte array keeps the NUL after the header; built
    // from the literal alone it would stop at the first NUL.
    const QByteArray sqlitePages("SQLite format 3\0 and its pages", 31);
    // Three names are removed: a temporary for the work file, its journal, and an empty one for
    // another .vl4 name. The kept names differ by one feature each: no .vl4 in the base name, a
    // five-character suffix, no leading dot, or no creation marker.
    const struct {
        const char* name;
        QByteArray content;
        bool removed;
    } files[] = {
        {".Travail.vl4.velmora-creation-Ab12Cd", sqlitePages, true},
        {".Travail.vl4.velmora-creation-Ab12Cd-journal", "journal", true},
        {".Ancien.vl4.velmora-creation-zZ9yX8", {}, true},
        {".Notes.velmora-creation-Ab12Cd", "mes notes", false},
        {".Travail.vl4.velmora-creation-Ab12C", sqlitePages, false},
        {"Travail.vl4.velmora-creation-Ab12Cd", sqlitePages, false},
        {".Travail.vl4.Ab12Cd", sqlitePages, false},
    };
    // plant writes every file again, including the ones the first round removed, so the restart
    // round starts from the same set.
    const auto plant = [&] {
        for (const auto& file : files)
            writeFile(homePath(QString::fromLatin1(file.name)), file.content);
    };
    // kept holds the work file plus every name whose removed flag is false, sorted so that it
    // compares with left().
    QStringList kept = {"Travail.vl4"};
    for (const auto& file : files)
        if (!file.removed) kept.append(QString::fromLatin1(file.name));
    kept.sort();
    const auto left = [&] {
        // QDir::Hidden is needed because every planted name except one starts with a dot.
        QStringList names = QDir(homePath()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    };

    plant();
    // A creation in this folder clears the leftovers.
    createWorkFile();
    EXPECT_EQ(left(), kept);

    plant();
    // A restart clears them again, without any creation.
    restartProgram();
    EXPECT_EQ(left(), kept);
}

} // namespace
