/*
 * Builds the shared work file for the contracts page tests: two employers with colours and flags,
 * eight contracts covering each kind, state and employer the list tests look at, and the kind
 * colour settings. Helpers set the done and paid settings, tick a filter box with a label, clear
 * every filter back to the page's neutral state, and read the listed notes. Each test starts from
 * this SetUp, so contract and employer ids are fixed.
 */
#include "contracts_page_fixture.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/work_file_rows.h"

#include <QCheckBox>
#include <QComboBox>

// The name holds characters that need escaping in HTML, so the tests can check that the list
// escapes names rather than rendering them.
const QString ContractsPageFixture::employer2 = QStringLiteral("Salle <Lumière> & \"Cie\"");

void ContractsPageFixture::SetUp() {
    AppFixture::SetUp();
    createWorkFile();
    ASSERT_TRUE(Form1->DB.isOpen());
    // Single quotes are doubled before the name goes into the SQL text. Colours are stored as
    // r,g,b triples, and employer 2 has e_guso 1, which the list shows as the guso picture.
    sql(QStringLiteral("INSERT INTO employeurs (e_id, e_raison_sociale, e_couleur, e_guso, e_conventionne) "
                       "VALUES (2, '%1', '0,128,255', 1, 1), (3, 'Opéra', '255,0,0', 0, 0);")
            .arg(QString(employer2).replace(u'\'', QStringLiteral("''"))));
    // Contracts get ids 1 to 8 in this order, which the list tests' id column expects. artiste-5j
    // and artiste-4j, five and four days long, sit on either side of the group colour rule.
    // orphelin points at employer 99, which does not exist, so the list leaves it out.
    const ContractRow contracts[] = {
        {.debut = QDate(2026, 3, 1),
         .fin = QDate(2026, 3, 5),
         .emploi = 1,
         .type = 1,
         .heures = 40,
         .jours = 5,
         .effectue = 1,
         .employeur = 2,
         .salaireBrut = 1000.5,
         .paye = 1,
         .conges = 1,
         .salaireNet = 800.25,
         .salaireNetAPayer = 700,
         .fonction = "Rôle <principal> & co",
         .note = "artiste-5j",
         .aemFp = 1},
        {.debut = QDate(2026, 3, 10),
         .fin = QDate(2026, 3, 13),
         .emploi = 1,
         .type = 1,
         .heures = 32,
         .jours = 4,
         .effectue = 1,
         .employeur = 3,
         .salaireBrut = 400,
         .paye = 0,
         .salaireNet = 320,
         .salaireNetAPayer = 300,
         .note = "artiste-4j",
         .aemFp = 0},
        {.debut = QDate(2026, 4, 1),
         .fin = QDate(2026, 4, 5),
         .emploi = 3,
         .type = 1,
         .heures = 50,
         .jours = 5,
         .effectue = 0,
         .employeur = 3,
         .salaireBrut = 600,
         .paye = 0,
         .salaireNet = 480,
         .salaireNetAPayer = 450,
         .note = "technicien-5j",
         .aemFp = 1},
        {.debut = QDate(2026, 5, 2),
         .emploi = 4,
         .type = 4,
         .heures = 7,
         .jours = 1,
         .effectue = 1,
         .employeur = 1,
         .salaireBrut = 150,
         .paye = 1,
         .salaireNet = 120,
         .salaireNetAPayer = 110,
         .note = "regime-general",
         .aemFp = 0},
        {.debut = QDate(2026, 6, 1),
         .emploi = 5,
         .type = 101,
         .heures = 0,
         .jours = 1,
         .effectue = 0,
         .employeur = 2,
         .salaireBrut = 250,
         .paye = 1,
         .salaireNet = 250,
         .salaireNetAPayer = 250,
         .note = "micro",
         .aemFp = 0},
        {.debut = QDate(2025, 11, 20),
         .emploi = 1,
         .type = 2,
         .heures = 6,
         .jours = 1,
         .effectue = 1,
         .employeur = 3,
         .salaireBrut = 90,
         .paye = 1,
         .conges = 1,
         .salaireNet = 72,
         .salaireNetAPayer = 70,
         .note = "enseignement",
         .aemFp = 1},
        {.debut = QDate(2026, 7, 1),
         .emploi = 1,
         .type = 1,
         .heures = 10,
         .jours = 1,
         .effectue = 1,
         .employeur = 99,
         .salaireBrut = 100,
         .paye = 1,
         .salaireNet = 80,
         .salaireNetAPayer = 75,
         .note = "orphelin",
         .aemFp = 0},
        {.debut = QDate(2027, 2, 1),
         .fin = QDate(2027, 2, 3),
         .emploi = 2,
         .type = 3,
         .heures = 21,
         .jours = 3,
         .effectue = 0,
         .employeur = 1,
         .salaireBrut = 300,
         .paye = 0,
         .salaireNet = 240,
         .salaireNetAPayer = 230,
         .note = "formation-future",
         .aemFp = 0},
    };
    for (const ContractRow& contract : contracts)
        insertContract(Form1->DB, contract);

    // These are the kind colours the list reads: the group colour for five-day artist contracts,
    // and the colours for régime général and self-employed kinds.
    SettingsFile& settings = *Form1->fichierPreferences;
    ASSERT_TRUE(settings.writeString("CONTRATS", "CouleurContratsGroupes", "112233"));
    ASSERT_TRUE(settings.writeString("COULEURS", "RegimeGeneral", "445566"));
    ASSERT_TRUE(settings.writeString("COULEURS", "AutoEntrepreneur", "778899"));
    // SetUp ends in the neutral filter state each test expects.
    clearFilters();
}

void ContractsPageFixture::sql(const QString& statements) {
    ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
}

void ContractsPageFixture::setStates(int done, int paid) {
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("CONTRATS", "EffectueOuNon", done));
    ASSERT_TRUE(Form1->fichierPreferences->writeInteger("CONTRATS", "PayesOuNon", paid));
}

void ContractsPageFixture::setFilter(QCheckBox* box, QComboBox* combo, const char* label) {
    // A null label unticks the box and leaves the combo alone. Otherwise the label is appended and
    // made current, so the combo grows across calls.
    box->setChecked(label != nullptr);
    if (!label) return;
    combo->addItem(QString::fromUtf8(label));
    combo->setCurrentIndex(combo->count() - 1);
}

void ContractsPageFixture::clearFilters() {
    Form1->cbContratsPeriode->setCurrentIndex(0);
    setStates(0, 0);
    setFilter(Form1->checkContratsEmploisTri, Form1->comboContratsEmploisTri, nullptr);
    setFilter(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, nullptr);
    // Re-enabling it means a kind box disabled earlier counts again.
    Form1->cbContratsTypesTri->setEnabled(true);
    setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, nullptr);
    ASSERT_TRUE(Form1->fichierPreferences->writeString("CONTRATS", "Sens", "ASC"));
}

QStringList ContractsPageFixture::listedNotes() {
    const Grid& grid = *Form1->grilleContrats;
    QStringList notes;
    // Row 0 is the header, and column 13 holds the note.
    for (int row = 1; row < grid.rowCount(); ++row)
        notes.append(grid.cell(13, row));
    return notes;
}
