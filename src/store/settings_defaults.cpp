#include "store/settings_defaults.h"

#include "platform/settings_file.h"
#include "store/system_helpers.h"
#include "store/work_file_context.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct SettingKey {
    const char* section;
    const char* key;
};

// Keys of earlier releases that nothing reads any more.
const SettingKey obsoleteKeys[] = {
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

struct DefaultSetting {
    const char* section;
    const char* key;
    const char* value;
};

// Filled in at run time: the storage folder depends on the machine.
constexpr const char* storageFolder = nullptr;

// Every key that must exist, with the value it gets when missing. Booleans are "1" or "0" and
// integers decimal text, as their readers expect.
const DefaultSetting defaultSettings[] = {
    {"CONFIGURATION", "Theme", "Sahara"},
    {"CONFIGURATION", "AlerteActualisationDebut", "28"},
    {"CONFIGURATION", "AlerteActualisationFin", "7"},
    {"CONFIGURATION", "VerifAutoMajEnLigne", "1"},
    {"CONFIGURATION", "FichierSauvegardeJours", "30"},
    {"CONFIGURATION", "FichierSauvegardeAuto", "1"},
    {"CONFIGURATION", "FichierSauvegardeNom", "1"},
    {"CONFIGURATION", "FichierSauvegardeDate", "1"},
    {"CONFIGURATION", "FichierSauvegardePrefixe", "1"},
    {"CONFIGURATION", "EquilibrerCols", "1"},
    {"FICHIERS", "StockageDropbox", ""},
    {"FICHIERS", "StockageGoogleDrive", ""},
    {"FICHIERS", "RootPath", "0"},
    {"LISTE CACHETS", "Sens", "ASC"},
    {"PROFIL", "Stockage", storageFolder},
    {"PROFIL", "LimiteAge", "0"},
    {"PROFIL", "ImpressionsPhoto", "1"},
    {"PROFIL", "ImpressionsEtatCivil", "1"},
    {"PROFIL", "ImpressionsPersonnelles", "1"},
    {"PROFIL", "ImpressionsAdministratives", "1"},
    {"FRAIS", "ImpressionsFiltres", "1"},
    {"FRAIS", "ImpressionsListe", "1"},
    {"FRAIS", "DatesTri", "0"},
    {"FRAIS", "ClassementGrilleFrais", "ASC"},
    {"FRAIS", "Tous", "1"},
    {"FRAIS", "Catégorie", "1"},
    {"FRAIS", "Catégorie_Nouveau", "1"},
    {"CONTRATS", "Sens", "ASC"},
    {"CONTRATS", "ImpressionsFiltres", "1"},
    {"CONTRATS", "ImpressionsCompteRendu", "1"},
    {"CONTRATS", "ImpressionsListeContrats", "1"},
    {"CONTRATS", "EmployeursTriActif", "0"},
    {"CONTRATS", "EmployeursTri", "0"},
    {"CONTRATS", "Types", "0"},
    {"CONTRATS", "TypesTri", "1"},
    {"CONTRATS", "EffectueOuNon", "0"},
    {"CONTRATS", "PayesOuNon", "0"},
    {"CONTRATS", "DatesTri", "0"},
    {"CONTRATS", "CouleurContratsGroupes", "0080C0"},
    {"CONTRATS", "MemoriserEmployeurParDefaut", "1"},
    {"CONGES", "DatesTri", "0"},
    {"CONGES", "ImpressionsCompteRendu", "1"},
    {"CONGES", "ImpressionsListeContrats", "1"},
    {"CONGES", "Historique_Sens", "ASC"},
    {"TDB", "ImpressionsCompteRendu", "1"},
    {"TDB", "ImpressionsJourJ", "1"},
    {"TDB", "ImpressionsListeContrats", "1"},
    {"TDB", "BloquePeriode", "1"},
    {"FISCALITE", "DatesTri", "0"},
    {"FISCALITE", "ImpressionsCompteRendu", "1"},
    {"FISCALITE", "ImpressionsTotauxParEmployeurs", "1"},
    {"FISCALITE", "ImpressionsListeContrats", "1"},
    {"FISCALITE", "Historique_Sens", "ASC"},
    {"FISCALITE", "ToutArrondir", "0"},
    {"FISCALITE", "PrimeEmploi", "0"},
    {"ACTUALISATION", "Mois", "0"},
    {"ACTUALISATION", "ImpressionsCompteRendu", "1"},
    {"ACTUALISATION", "ImpressionsListeContrats", "1"},
    {"SIMULATION", "Contrats", "1"},
    {"SIMULATION", "ImpressionsCompteRendu", "1"},
    {"SIMULATION", "ImpressionsExplications", "1"},
    {"ANALYSES", "ImpressionsCompteRendu", "1"},
    {"ANALYSES", "ImpressionsExplications", "1"},
    {"SECURITE SOCIALE", "DatesTri", "0"},
    {"SECURITE SOCIALE", "ClassementGrillePrestations", "ASC"},
    {"SECURITE SOCIALE", "ImpressionsVerificationDroits", "1"},
    {"SECURITE SOCIALE", "ImpressionsListePeriodes", "1"},
    {"POLE EMPLOI", "Historique_Sens", "ASC"},
    {"POLE EMPLOI", "DatesTri", "0"},
    {"POLE EMPLOI", "SecuriteSociale", "1"},
    {"EMPLOYEURS", "ImpressionsCumuls", "1"},
    {"EMPLOYEURS", "ImpressionsListe", "1"},
    {"COULEURS", "SecuriteSocialeTDB", "0080C0"},
    {"COULEURS", "MontantsNegatifs", "FF8080"},
    {"COULEURS", "RegimeGeneral", "0080C0"},
};

// A yes/no key that earlier releases stored as text. It is read with the marker text as default, as
// earlier releases did, so a missing key comes back as the marker and becomes "1"; the old "Oui"
// becomes `fromOui`; any other value stays.
bool convertOldYesNo(SettingsFile& settings, const QString& key, const QString& missingMarker,
                     const QString& fromOui) {
    const QString configuration = QStringLiteral("CONFIGURATION");
    const QString value = settings.readString(configuration, key, missingMarker);
    if (value == u"Oui") return settings.writeString(configuration, key, fromOui);
    if (value == missingMarker) return settings.writeString(configuration, key, QStringLiteral("1"));
    return true;
}

} // namespace

QString defaultStorageFolder() {
    // The program runs on Linux: the path takes the system's separator, "/" here, not a
    // backslash, so that the folder opens as written.
    return QDir::toNativeSeparators(dossierSpecial(5) + QStringLiteral("/Velmora"));
}

bool preferencesParDefaut() {
    SettingsFile& settings = *workFileContext().fichierPreferences;
    SettingsBatch batch(settings);
    bool saved = true;

    for (const SettingKey& obsolete : obsoleteKeys)
        saved &= settings.deleteKey(QString::fromUtf8(obsolete.section), QString::fromUtf8(obsolete.key));

    // Start-up compares this mark with "4" to recognise a settings file of an earlier release.
    saved &= settings.writeString(QStringLiteral("CONFIGURATION"), QStringLiteral("VersionBrenk"),
                                  QStringLiteral("4"));
    saved &= convertOldYesNo(settings, QStringLiteral("Demarrage"),
                             QString::fromUtf8("Ouvrir le dernier fichier utilisé"), QStringLiteral("1"));
    saved &=
        convertOldYesNo(settings, QStringLiteral("Association_fichiers"),
                        QStringLiteral("Ne pas associer les fichiers BBK avec Brenk"), QStringLiteral("0"));

    for (const DefaultSetting& setting : defaultSettings) {
        const QString section = QString::fromUtf8(setting.section);
        const QString key = QString::fromUtf8(setting.key);
        if (settings.valueExists(section, key)) continue;
        const QString value = setting.value ? QString::fromUtf8(setting.value) : defaultStorageFolder();
        saved &= settings.writeString(section, key, value);
    }

    // The empty text names no folder; a folder that was deleted or renamed since is replaced too.
    const QString storage =
        settings.readString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"), QString());
    if (!QFileInfo(storage).isDir())
        saved &= settings.writeString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"),
                                      defaultStorageFolder());

    return batch.finish() && saved;
}
