/*
 * Tests preferencesParDefaut, which fills the settings file reached through the installed
 * WorkFileContext with default keys, converts older values and drops keys no longer used. The
 * fixture gives each test a temporary home, writes the given text as the ini file, wraps it in a
 * SettingsFile and points the context's fichierPreferences at it. open() must therefore run before
 * preferencesParDefaut. Results are read back through a second SettingsFile on the same path, so
 * they show what reached the disk rather than the in-memory state of the first. The tests cover a
 * fresh file, existing values in any letter case, old-value conversion, key removal, a repeated
 * run and a path that cannot be written.
 */
#include "store/settings_defaults.h"

#include "platform/settings_file.h"
#include "store/work_file_context.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <memory>
#include <ostream>

// Gives googletest a printer for QString, so failing comparisons show the text in quotes instead
// of raw bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Chooses the checks made on a key: Text compares only the stored string, Integer also reads it
// back with readInteger, and Boolean expects "1" or "0" on disk and reads it back with readBool.
enum class Kind { Text, Integer, Boolean };

struct ExpectedDefault {
    const char* section;
    const char* key;
    Kind kind;
    const char* value; // booleans "true" or "false"
};

// Every key a fresh settings file must receive, but the storage folder (checked on its own).
const ExpectedDefault expectedDefaults[] = {
    {"CONFIGURATION", "Theme", Kind::Text, "Sahara"},
    {"CONFIGURATION", "AlerteActualisationDebut", Kind::Text, "28"},
    {"CONFIGURATION", "AlerteActualisationFin", Kind::Text, "7"},
    {"CONFIGURATION", "VerifAutoMajEnLigne", Kind::Text, "1"},
    {"CONFIGURATION", "FichierSauvegardeJours", Kind::Integer, "30"},
    {"CONFIGURATION", "FichierSauvegardeAuto", Kind::Boolean, "true"},
    {"CONFIGURATION", "FichierSauvegardeNom", Kind::Boolean, "true"},
    {"CONFIGURATION", "FichierSauvegardeDate", Kind::Boolean, "true"},
    {"CONFIGURATION", "FichierSauvegardePrefixe", Kind::Boolean, "true"},
    {"CONFIGURATION", "EquilibrerCols", Kind::Boolean, "true"},
    {"FICHIERS", "StockageDropbox", Kind::Text, ""},
    {"FICHIERS", "StockageGoogleDrive", Kind::Text, ""},
    {"FICHIERS", "RootPath", Kind::Integer, "0"},
    {"LISTE CACHETS", "Sens", Kind::Text, "ASC"},
    {"PROFIL", "LimiteAge", Kind::Text, "0"},
    {"PROFIL", "ImpressionsPhoto", Kind::Boolean, "true"},
    {"PROFIL", "ImpressionsEtatCivil", Kind::Boolean, "true"},
    {"PROFIL", "ImpressionsPersonnelles", Kind::Boolean, "true"},
    {"PROFIL", "ImpressionsAdministratives", Kind::Boolean, "true"},
    {"FRAIS", "ImpressionsFiltres", Kind::Boolean, "true"},
    {"FRAIS", "ImpressionsListe", Kind::Boolean, "true"},
    {"FRAIS", "DatesTri", Kind::Integer, "0"},
    {"FRAIS", "ClassementGrilleFrais", Kind::Text, "ASC"},
    {"FRAIS", "Tous", Kind::Text, "1"},
    {"FRAIS", "Catégorie", Kind::Text, "1"},
    {"FRAIS", "Catégorie_Nouveau", Kind::Text, "1"},
    {"CONTRATS", "Sens", Kind::Text, "ASC"},
    {"CONTRATS", "ImpressionsFiltres", Kind::Boolean, "true"},
    {"CONTRATS", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"CONTRATS", "ImpressionsListeContrats", Kind::Boolean, "true"},
    {"CONTRATS", "EmployeursTriActif", Kind::Integer, "0"},
    {"CONTRATS", "EmployeursTri", Kind::Integer, "0"},
    {"CONTRATS", "Types", Kind::Integer, "0"},
    {"CONTRATS", "TypesTri", Kind::Integer, "1"},
    {"CONTRATS", "EffectueOuNon", Kind::Integer, "0"},
    {"CONTRATS", "PayesOuNon", Kind::Integer, "0"},
    {"CONTRATS", "DatesTri", Kind::Integer, "0"},
    {"CONTRATS", "CouleurContratsGroupes", Kind::Text, "0080C0"},
    {"CONTRATS", "MemoriserEmployeurParDefaut", Kind::Integer, "1"},
    {"CONGES", "DatesTri", Kind::Integer, "0"},
    {"CONGES", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"CONGES", "ImpressionsListeContrats", Kind::Boolean, "true"},
    {"CONGES", "Historique_Sens", Kind::Text, "ASC"},
    {"TDB", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"TDB", "ImpressionsJourJ", Kind::Boolean, "true"},
    {"TDB", "ImpressionsListeContrats", Kind::Boolean, "true"},
    {"TDB", "BloquePeriode", Kind::Boolean, "true"},
    {"FISCALITE", "DatesTri", Kind::Integer, "0"},
    {"FISCALITE", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"FISCALITE", "ImpressionsTotauxParEmployeurs", Kind::Boolean, "true"},
    {"FISCALITE", "ImpressionsListeContrats", Kind::Boolean, "true"},
    {"FISCALITE", "Historique_Sens", Kind::Text, "ASC"},
    {"FISCALITE", "ToutArrondir", Kind::Text, "0"},
    {"FISCALITE", "PrimeEmploi", Kind::Boolean, "false"},
    {"ACTUALISATION", "Mois", Kind::Integer, "0"},
    {"ACTUALISATION", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"ACTUALISATION", "ImpressionsListeContrats", Kind::Boolean, "true"},
    {"SIMULATION", "Contrats", Kind::Text, "1"},
    {"SIMULATION", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"SIMULATION", "ImpressionsExplications", Kind::Boolean, "true"},
    {"ANALYSES", "ImpressionsCompteRendu", Kind::Boolean, "true"},
    {"ANALYSES", "ImpressionsExplications", Kind::Boolean, "true"},
    {"SECURITE SOCIALE", "DatesTri", Kind::Integer, "0"},
    {"SECURITE SOCIALE", "ClassementGrillePrestations", Kind::Text, "ASC"},
    {"SECURITE SOCIALE", "ImpressionsVerificationDroits", Kind::Boolean, "true"},
    {"SECURITE SOCIALE", "ImpressionsListePeriodes", Kind::Boolean, "true"},
    {"POLE EMPLOI", "Historique_Sens", Kind::Text, "ASC"},
    {"POLE EMPLOI", "DatesTri", Kind::Integer, "0"},
    {"POLE EMPLOI", "SecuriteSociale", Kind::Boolean, "true"},
    {"EMPLOYEURS", "ImpressionsCumuls", Kind::Boolean, "true"},
    {"EMPLOYEURS", "ImpressionsListe", Kind::Boolean, "true"},
    {"COULEURS", "SecuriteSocialeTDB", Kind::Text, "0080C0"},
    {"COULEURS", "MontantsNegatifs", Kind::Text, "FF8080"},
    {"COULEURS", "RegimeGeneral", Kind::Text, "0080C0"},
};

// Sections and keys such as "Catégorie" hold non-ASCII letters, so every literal is decoded
// explicitly as UTF-8.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Runs the defaults on a settings file of the test's own, loaded from the text given, in a temporary
// home with no window.
class SettingsDefaultsTest : public TemporaryHomeFixture {
protected:
    // The base SetUp must run first because it provides the temporary home that every path below
    // is built from.
    void SetUp() override {
        TemporaryHomeFixture::SetUp();
        // The program makes its documents folder at start, before the defaults run.
        ASSERT_TRUE(QDir().mkpath(documentsVelmora()));
        // The context that was installed before is kept so TearDown can put it back.
        m_previousContext = installWorkFileContext(&m_context);
    }

    // The earlier context is restored before settings is destroyed, so the installed context never
    // points at a deleted SettingsFile.
    void TearDown() override {
        installWorkFileContext(m_previousContext);
        settings.reset();
        TemporaryHomeFixture::TearDown();
    }

    // Empty content writes no file, so the SettingsFile starts on a path that may not exist yet.
    // Calling open again replaces settings and repoints the context at the new object.
    void open(const QByteArray& content = {}) {
        if (!content.isEmpty()) {
            // The folder may already exist from an earlier call, so the result is not checked.
            QDir().mkpath(homePath(QStringLiteral("test")));
            // The QFile goes out of scope at the end of this block, so the text is on disk before
            // the SettingsFile below reads it.
            QFile file(iniPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        settings = std::make_unique<SettingsFile>(iniPath);
        m_context.fichierPreferences = settings.get();
    }

    // Returns an empty array when the file is missing, which the idempotence test treats as a
    // failed first save.
    QByteArray fileContent() const {
        QFile file(iniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The value as a later start reads it from the file; "<absent>" for a missing key.
    QString storedValue(const QString& section, const QString& key) const {
        // A new SettingsFile reads the path afresh, so a value that was only changed in memory and
        // never saved reads as absent or old.
        return SettingsFile(iniPath).readString(section, key, QStringLiteral("<absent>"));
    }

    QString documentsVelmora() const { return homePath(QStringLiteral("Documents/Velmora")); }

    // Not const: the unwritable-file test moves it below a regular file before calling open.
    QString iniPath = homePath(QStringLiteral("test/preferences.ini"));
    std::unique_ptr<SettingsFile> settings;

private:
    // Its address is installed for the whole test, and open() fills in its fichierPreferences.
    WorkFileContext m_context;
    WorkFileContext* m_previousContext = nullptr;
};

TEST_F(SettingsDefaultsTest, AFreshFileReceivesEveryKeyWithItsDefaultAndNoOther) {
    open();
    // Called with no file on disk, so every key comes from the defaults.
    EXPECT_TRUE(preferencesParDefaut());

    // Collects "section/key" names to compare with every key actually written, further down.
    QSet<QString> expectedKeys;
    for (const ExpectedDefault& expected : expectedDefaults) {
        const QString section = u8(expected.section), key = u8(expected.key);
        // Adds the section and key to any failure message from this iteration.
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(section, key).toStdString());
        expectedKeys.insert(section + u'/' + key);
        switch (expected.kind) {
        case Kind::Text:
            EXPECT_EQ(storedValue(section, key), u8(expected.value));
            break;
        case Kind::Integer:
            EXPECT_EQ(storedValue(section, key), u8(expected.value));
            // The fallback of -1 matches no integer default in the table, so a missing or
            // unparsable key fails here.
            EXPECT_EQ(settings->readInteger(section, key, -1), QByteArray(expected.value).toInt());
            break;
        case Kind::Boolean:
            // Booleans are stored as digits, so "true" must appear as "1" and "false" as "0".
            EXPECT_EQ(storedValue(section, key), QByteArray(expected.value) == "true" ? "1" : "0");
            // The fallback is the opposite of the expected value, so a missing key fails. For
            // PrimeEmploi, which expects false, the fallback is true.
            EXPECT_EQ(settings->readBool(section, key, QByteArray(expected.value) != "true"),
                      QByteArray(expected.value) == "true");
            break;
        }
    }
    // These four keys are not in the table: the storage folder depends on the home, and the other
    // three come from the conversion rules tested below.
    EXPECT_EQ(storedValue("PROFIL", "Stockage"), documentsVelmora());
    EXPECT_EQ(storedValue("CONFIGURATION", "VersionBrenk"), "4");
    EXPECT_EQ(storedValue("CONFIGURATION", "Demarrage"), "1");
    EXPECT_EQ(storedValue("CONFIGURATION", "Association_fichiers"), "1");
    expectedKeys += {"PROFIL/Stockage", "CONFIGURATION/VersionBrenk", "CONFIGURATION/Demarrage",
                     "CONFIGURATION/Association_fichiers"};

    // Gathered from a reopened file with exact case, so a key written in the wrong case or under
    // an extra name makes the sets differ.
    QSet<QString> writtenKeys;
    const SettingsFile reopened(iniPath);
    for (const QString& section : reopened.sections())
        for (const QString& key : reopened.sectionKeys(section))
            writtenKeys.insert(section + u'/' + key);
    // Set equality fails on an unexpected key as well as on a missing one.
    EXPECT_EQ(writtenKeys, expectedKeys);
}

TEST_F(SettingsDefaultsTest, ExistingKeysKeepTheirValueWhateverTheirCase) {
    const QString otherFolder = homePath(QStringLiteral("Mes dossiers"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    // Sections and keys are written in other cases. Each value would fail a simple check: an empty
    // colour, a non-numeric day count, and a custom but existing storage folder.
    open("[contrats]\nsens=DESC\nCouleurContratsGroupes=FF0000\n"
         "[Fichiers]\nSTOCKAGEDROPBOX=/home/x/Dropbox\nrootpath=1\n"
         "[COULEURS]\nMontantsNegatifs=\n"
         "[FRAIS]\nCatégorie=4\n"
         "[FISCALITE]\nPrimeEmploi=1\n"
         "[Configuration]\nTheme=Nuit\nFichierSauvegardeJours=abc\n"
         "[PROFIL]\nStockage=" +
         otherFolder.toUtf8() + "\n");
    // The value is returned as true here even though nothing is replaced, only added.
    EXPECT_TRUE(preferencesParDefaut());

    const struct {
        const char* section;
        const char* key;
        QString value;
    } kept[] = {
        {"CONTRATS", "Sens", "DESC"},
        {"CONTRATS", "CouleurContratsGroupes", "FF0000"},
        {"FICHIERS", "StockageDropbox", "/home/x/Dropbox"},
        {"FICHIERS", "RootPath", "1"},
        {"COULEURS", "MontantsNegatifs", ""},
        {"FRAIS", "Catégorie", "4"},
        {"FISCALITE", "PrimeEmploi", "1"},
        {"CONFIGURATION", "Theme", "Nuit"},
        {"CONFIGURATION", "FichierSauvegardeJours", "abc"},
        {"PROFIL", "Stockage", otherFolder},
    };
    // An empty MontantsNegatifs must stay empty, so an existing key counts as present whatever its
    // value.
    for (const auto& key : kept)
        EXPECT_EQ(storedValue(u8(key.section), u8(key.key)), key.value) << key.section << " / " << key.key;

    // The keys the file lacked still get their default, in the sections whatever their case.
    EXPECT_EQ(storedValue("CONTRATS", "TypesTri"), "1");
    // The defaults are added to the section the file wrote as "Fichiers" rather than to a second
    // section.
    EXPECT_EQ(storedValue("FICHIERS", "StockageGoogleDrive"), "");
    EXPECT_EQ(storedValue("COULEURS", "RegimeGeneral"), "0080C0");
    // The table lists 13 CONTRATS keys, so this count rules out a duplicate "Sens" beside the
    // "sens" the file already had.
    EXPECT_EQ(SettingsFile(iniPath).sectionKeys("CONTRATS").size(), 13);
}

TEST_F(SettingsDefaultsTest, ConvertsTheOldValuesAndMarksTheFile) {
    const QString deletedFolder = homePath(QStringLiteral("Ancien"));
    // The settings file itself: a path that exists but is a file, not a folder.
    const QString aFile = homePath(QStringLiteral("test/preferences.ini"));
    const struct {
        QByteArray content;
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"[CONFIGURATION]\nDemarrage=Oui\n", "CONFIGURATION", "Demarrage", "1"},
        {"[CONFIGURATION]\nDemarrage=0\n", "CONFIGURATION", "Demarrage", "0"},
        {"[CONFIGURATION]\nDemarrage=Non\n", "CONFIGURATION", "Demarrage", "Non"},
        {"[CONFIGURATION]\nDemarrage=\n", "CONFIGURATION", "Demarrage", ""},
        {"[CONFIGURATION]\nAssociation_fichiers=Oui\n", "CONFIGURATION", "Association_fichiers", "0"},
        {"[CONFIGURATION]\nAssociation_fichiers=0\n", "CONFIGURATION", "Association_fichiers", "0"},
        {"[CONFIGURATION]\nAssociation_fichiers=1\n", "CONFIGURATION", "Association_fichiers", "1"},
        {"[CONFIGURATION]\nAssociation_fichiers=Non\n", "CONFIGURATION", "Association_fichiers", "Non"},
        {"[configuration]\nassociation_fichiers=Oui\n", "CONFIGURATION", "Association_fichiers", "0"},
        {"[CONFIGURATION]\nVersionBrenk=3\n", "CONFIGURATION", "VersionBrenk", "4"},
        {"[PROFIL]\nStockage=\n", "PROFIL", "Stockage", documentsVelmora()},
        {"[PROFIL]\nStockage=" + deletedFolder.toUtf8() + "\n", "PROFIL", "Stockage", documentsVelmora()},
        {"[PROFIL]\nStockage=" + aFile.toUtf8() + "\n", "PROFIL", "Stockage", documentsVelmora()},
        {"[PROFIL]\nStockage=C:\\Users\\x\\Documents\\Velmora\n", "PROFIL", "Stockage", documentsVelmora()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.content.toStdString());
        // Each case starts from its own text alone.
        QFile::remove(iniPath);
        open(testCase.content);
        EXPECT_TRUE(preferencesParDefaut());
        EXPECT_EQ(storedValue(u8(testCase.section), u8(testCase.key)), testCase.expected);
    }
}

TEST_F(SettingsDefaultsTest, RemovesTheKeysNoLongerUsed) {
    // Unused keys appear in several cases: lowercase "boutonsuniformises" and section "[Contrat
    // Type]" must still match. The kept neighbours check that only the listed names go. These are
    // Historique_Sens beside HistoriqueSens, "LISTE CACHETS" beside "LISTE CACHETS REALISES", and
    // an unknown "[Files]" section.
    open("[CONFIGURATION]\nBarre_titre=1\nFichierExemple=1\nSMTPServeur=smtp\nSMTPPort=25\n"
         "RefletBoutons=1\nboutonsuniformises=1\nTheme=Nuit\n"
         "[TDB]\nImpressionsJoursHeures=1\nImpressionsJourJ=0\n"
         "[POLE EMPLOI]\nHistoriqueSens=DESC\nHistorique_Sens=DESC\n"
         "[CONGES]\nHistoriqueSens=DESC\nHistorique_Sens=DESC\n"
         "[FISCALITE]\nHistoriqueSens=DESC\nHistorique_Sens=DESC\n"
         "[LISTE CACHETS REALISES]\nSens=DESC\n"
         "[LISTE CACHETS]\nSens=DESC\n"
         "[PROFIL]\nAbattement=2\nDebut_dossier=01/01/2010\n"
         "[FRAIS]\nListe=1\n"
         "[Contrat Type]\nActif=1\nJours=2\nHeures=24\nEmployeur=3\nSalaireBrut=100\nSalaireNet=80\n"
         "RecalculHeures=1\n"
         "[Files]\n/home/x/a.vl4=01/01/2026 10:00:00\n");
    EXPECT_TRUE(preferencesParDefaut());

    const char* const removed[][2] = {
        {"CONFIGURATION", "Barre_titre"},   {"CONFIGURATION", "FichierExemple"},
        {"CONFIGURATION", "SMTPServeur"},   {"CONFIGURATION", "SMTPPort"},
        {"CONFIGURATION", "RefletBoutons"}, {"CONFIGURATION", "BoutonsUniformises"},
        {"TDB", "ImpressionsJoursHeures"},  {"POLE EMPLOI", "HistoriqueSens"},
        {"CONGES", "HistoriqueSens"},       {"FISCALITE", "HistoriqueSens"},
        {"LISTE CACHETS REALISES", "Sens"}, {"PROFIL", "Abattement"},
        {"PROFIL", "Debut_dossier"},        {"FRAIS", "Liste"},
        {"CONTRAT TYPE", "Actif"},          {"CONTRAT TYPE", "Jours"},
        {"CONTRAT TYPE", "Heures"},         {"CONTRAT TYPE", "Employeur"},
        {"CONTRAT TYPE", "SalaireBrut"},    {"CONTRAT TYPE", "SalaireNet"},
        {"CONTRAT TYPE", "RecalculHeures"},
    };
    // "<absent>" is the fallback from storedValue, so only a key missing from the file passes.
    for (const auto& [section, key] : removed)
        EXPECT_EQ(storedValue(u8(section), u8(key)), "<absent>") << section << " / " << key;

    for (const char* section : {"POLE EMPLOI", "CONGES", "FISCALITE"})
        EXPECT_EQ(storedValue(u8(section), "Historique_Sens"), "DESC") << section;
    EXPECT_EQ(storedValue("LISTE CACHETS", "Sens"), "DESC");
    EXPECT_EQ(storedValue("CONFIGURATION", "Theme"), "Nuit");
    EXPECT_EQ(storedValue("TDB", "ImpressionsJourJ"), "0");
    // The recent-files entries are not among the defaults and survive with their value.
    EXPECT_EQ(storedValue("Files", "/home/x/a.vl4"), "01/01/2026 10:00:00");
}

TEST_F(SettingsDefaultsTest, ASecondRunChangesNothing) {
    for (const QByteArray& content :
         {QByteArray(), QByteArray("[CONFIGURATION]\nDemarrage=Oui\nAssociation_fichiers=Oui\nSMTPPort=25\n"
                                   "[PROFIL]\nStockage=/nulle/part\n[CONTRATS]\nSens=DESC\n")}) {
        SCOPED_TRACE(content.toStdString());
        QFile::remove(iniPath);
        open(content);
        ASSERT_TRUE(preferencesParDefaut());
        const QByteArray afterFirstRun = fileContent();
        // An empty file here would mean the first run saved nothing, which would make the second
        // comparison meaningless.
        ASSERT_FALSE(afterFirstRun.isEmpty());

        // Reopens the file written by the first run without rewriting it.
        open();
        EXPECT_TRUE(preferencesParDefaut());
        // The bytes must match exactly, so the second pass may neither add, convert, reorder nor
        // rewrite anything.
        EXPECT_EQ(fileContent(), afterFirstRun);
    }
}

TEST_F(SettingsDefaultsTest, AFileThatCannotBeWrittenIsReportedAndTheDefaultsHoldForTheRun) {
    // A regular file where the settings folder should be: nothing can be saved below it.
    QDir().mkpath(homePath(QStringLiteral("test")));
    // An empty regular file named like a folder, so nothing can be saved under test/bloque.
    QFile blocker(homePath(QStringLiteral("test/bloque")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set before open so the SettingsFile and the context use the unreachable path.
    iniPath = homePath(QStringLiteral("test/bloque/preferences.ini"));
    open();

    // Saving fails and is reported as false, yet the values read below still come from the same
    // in-memory SettingsFile.
    EXPECT_FALSE(preferencesParDefaut());
    EXPECT_EQ(settings->readString("CONFIGURATION", "Theme", ""), "Sahara");
    EXPECT_EQ(settings->readString("CONFIGURATION", "Demarrage", ""), "1");
    EXPECT_EQ(settings->readString("PROFIL", "Stockage", ""), documentsVelmora());
}

} // namespace
