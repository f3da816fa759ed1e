/*
 * Sets up StoreFixture's work file and defines the gtest printers for QString and QStringList.
 * SetUp installs the fixed clock, the fixture's context and a settings file, creates the work file
 * from the creation script and upgrades its schema, then inserts the dossier rows and one
 * remembered date per slot. TearDown undoes these steps, first checking that no widget was created
 * when the fixture's own context is in use.
 */
#include "support/store_fixture.h"

#include "store/schema.h"
#include "store/schema_upgrade.h"

#include <QApplication>
#include <QWidget>

// gtest calls this when printing a QString, so failures show the quoted text in UTF-8.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Prints, for example, {"a", "b"}; an empty list prints {}.
void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) *out << ", ";
        PrintTo(texts[i], out);
    }
    *out << '}';
}

// Same day as RulesFixture's default clock, but at 14:30:05 instead of noon.
const QDateTime StoreFixture::fixedNow(QDate(2024, 5, 17), QTime(14, 30, 5));

namespace {

// Labels with quotes, apostrophes and markup are there on purpose: lookups must match them as values.
const char* const dossierRows = R"(
INSERT INTO utilisateur (u_id, u_nom, u_prenom, u_naissance, u_codepostal, u_emploi_id, u_civilite_id, u_photo,
 u_taux_valide, u_abattement, u_periode_en_cours, u_pas)
 VALUES (1, 'Durand', 'Élise', '1980-06-15 00:00:00.000', '75011', 1, 1, '/images/élise.png', 56.78, 2, 2, 7.5);
INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes, p_conges, p_franchise_salaires)
 VALUES ('2022-01-01 00:00:00.000', '2022-12-31 00:00:00.000', 'Période du 01/01/2022 au 31/12/2022',
 'Période initiale', 5, 3);
INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_conges, p_franchise_salaires)
 VALUES ('2023-03-01 00:00:00.000', '2024-02-29 00:00:00.000', 'Période d''hiver', 12, 7);
INSERT INTO employeurs (e_raison_sociale, e_couleur) VALUES ('L''Olympia', '0,128,255');
INSERT INTO employeurs (e_raison_sociale, e_couleur) VALUES ('Théâtre "Le Rond-Point" <b>', -1);
INSERT INTO structures (s_nom) VALUES ('Compagnie l''Envol');
INSERT INTO structures (s_nom) VALUES ('Atelier');
INSERT INTO propositionslibelles (pl_libelle, pl_employeur_id, pl_statut) VALUES ('Gala d''hiver', 2, 2);
INSERT INTO propositionslibelles (pl_libelle, pl_employeur_id, pl_statut) VALUES ('Soirée "jazz" <i>', 3, -1);
INSERT INTO contratsmodeles (cm_libelle) VALUES ('Modèle d''été');
INSERT INTO frais (f_categorie, f_montant) VALUES (4, 60);
INSERT INTO frais (f_categorie, f_montant) VALUES (4, 45.5);
INSERT INTO frais (f_categorie, f_montant) VALUES (1, 120);
)";

// SetUp gives each slot name a row in datesPeriodesPreferees, dated 01/09/2023.
const char* const rememberedDateSlots[] = {
    "contrats_debut",
    "contrats_fin",
    "frais_debut",
    "frais_fin",
    "conges_debut",
    "conges_fin",
    "fiscalite_debut",
    "fiscalite_fin",
    "simulation_debut",
    "simulation_fin",
    "securite_sociale_verification",
    "securite_sociale_debut",
    "securite_sociale_fin",
    "assedichistorique_debut",
    "assedichistorique_fin",
};

} // namespace

void StoreFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    installClock(&clock);
    m_previousContext = installWorkFileContext(&context());
    // The settings file lives in the temporary folder and is owned by the fixture; the context
    // only holds its pointer.
    settings = std::make_unique<SettingsFile>(dir.filePath("velmora.ini"));
    context().fichierPreferences = settings.get();

    const QString path = dir.filePath("essai.vl4");
    ASSERT_TRUE(db().open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(runCreationScript(db()), SQLITE_OK);
    context().db_path = path;
    // The upgrade runs after the creation script and before any row, so dossierRows fills the
    // upgraded tables.
    metAJourSchema();
    sql(dossierRows);
    for (const char* slot : rememberedDateSlots)
        sql(QStringLiteral("INSERT INTO datesPeriodesPreferees (dpp_element, dpp_date) "
                           "VALUES ('%1', '2023-09-01 00:00:00.000');")
                .arg(slot));
}

void expectNoWidgetExists() {
    QStringList widgets;
    for (const QWidget* widget : QApplication::allWidgets())
        widgets.append(QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName());
    EXPECT_TRUE(widgets.isEmpty()) << "widgets created: " << widgets.join(u',').toStdString();
}

void StoreFixture::TearDown() {
    if (&context() == &m_context) expectNoWidgetExists();
    context().DB.close();
    // Cleared before the context is given back, since the fixture, not the context, owns the
    // settings file.
    context().fichierPreferences = nullptr;
    installWorkFileContext(m_previousContext);
    installClock(nullptr);
}

void StoreFixture::sql(const QString& statements) {
    ASSERT_EQ(db().exec(statements), SQLITE_OK) << db().lastError().toStdString();
}

void StoreFixture::closeWorkFile() {
    // Writes the literal ".vl4", where RulesFixture uses extensionFichierTravail.
    context().db_path = QStringLiteral(".vl4");
}
