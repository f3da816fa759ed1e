/*
 * Tests how the contracts page turns its filter controls and two settings into the SQL condition
 * for the contracts list. contractsFilterCondition assembles the condition from plain inputs.
 * construitFiltreContrats reads the period combo, the date pickers, the EffectueOuNon and
 * PayesOuNon settings and the three tick-box-and-combo pairs, then returns the same kind of text.
 * The page tests run that text against a small work file to see which contracts it keeps. The
 * reference period bounds come from two replaceable global functions, which the page fixture saves
 * and restores around each test.
 */
#include "pages/contracts_filter.h"

#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/schema.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <optional>
#include <string>

namespace {

// This is the state clause used when both states are wanted and no period clause comes first. A
// row whose c_effectue is NULL matches neither side, so it is dropped.
const std::string allStates = "((c_effectue=0) OR (c_effectue=1))";
// An unset optional job, kind or employer adds no clause.
constexpr std::nullopt_t off = std::nullopt;
const QDate noDate;
const QDate march1(2023, 3, 1);
const QDate march15(2024, 3, 15);
const QDate newYear(2026, 1, 1);
const QDate newYearsEve(2026, 12, 31);

// The inputs are, in order, the period item, the two dates, the done and paid codes, and the
// optional job, kind and employer ids.
struct ConditionCase {
    const char* what;
    ContractsFilterInputs inputs;
    const char* condition;
};

// Period items -1 and 0 mean every date; 1, 2 and 3 (reference period, current year, chosen dates)
// add a BETWEEN on the given dates. Done code 1 means done and 2 means planned; any other code
// adds no state filter, and paid codes work the same way on c_paye. With no period clause the
// state part falls back to allStates. For example, done 7 with paid 1 gives allStates AND
// (c_paye=1), while done 7 under current year leaves only the BETWEEN. An engaged optional adds
// its clause even with id 0.
const ConditionCase conditionCases[] = {
    {"every contract", {0, noDate, noDate, 0, 0, off, off, off}, "((c_effectue=0) OR (c_effectue=1))"},
    {"no period chosen", {-1, noDate, noDate, 0, 0, off, off, off}, "((c_effectue=0) OR (c_effectue=1))"},
    {"no period chosen, done and paid",
     {-1, noDate, noDate, 1, 1, off, off, off},
     "(c_effectue=1) AND (c_paye=1)"},
    {"done only", {0, noDate, noDate, 1, 0, off, off, off}, "(c_effectue=1)"},
    {"planned only", {0, noDate, noDate, 2, 0, off, off, off}, "(c_effectue=0)"},
    {"paid only",
     {0, noDate, noDate, 0, 1, off, off, off},
     "((c_effectue=0) OR (c_effectue=1)) AND (c_paye=1)"},
    {"planned and unpaid", {0, noDate, noDate, 2, 2, off, off, off}, "(c_effectue=0) AND (c_paye=0)"},
    {"reference period",
     {1, march1, march15, 0, 0, off, off, off},
     "(c_debut_contrat BETWEEN '2023-03-01 00:00:00.000' AND '2024-03-15 00:00:00.000')"},
    {"current year, done only",
     {2, newYear, newYearsEve, 1, 0, off, off, off},
     "(c_debut_contrat BETWEEN '2026-01-01 00:00:00.000' AND '2026-12-31 00:00:00.000') AND (c_effectue=1)"},
    {"chosen dates, planned and paid",
     {3, QDate(2024, 2, 5), QDate(2024, 3, 9), 2, 1, off, off, off},
     "(c_debut_contrat BETWEEN '2024-02-05 00:00:00.000' AND '2024-03-09 00:00:00.000') AND (c_effectue=0) "
     "AND "
     "(c_paye=1)"},
    {"job, kind and employer, always in that order",
     {0, noDate, noDate, 0, 0, 5, 2, 7},
     "((c_effectue=0) OR (c_effectue=1)) AND (c_emploi_id = 5) AND (c_type=2) AND (c_employeur_id=7)"},
    {"every piece",
     {3, march1, march15, 1, 2, 1, 3, 2},
     "(c_debut_contrat BETWEEN '2023-03-01 00:00:00.000' AND '2024-03-15 00:00:00.000') AND (c_effectue=1) "
     "AND "
     "(c_paye=0) AND (c_emploi_id = 1) AND (c_type=3) AND (c_employeur_id=2)"},
    {"employer only, a label no row carries",
     {0, noDate, noDate, 0, 0, off, off, 0},
     "((c_effectue=0) OR (c_effectue=1)) AND (c_employeur_id=0)"},
    {"an unknown done value, every date",
     {0, noDate, noDate, 7, 1, off, off, off},
     "((c_effectue=0) OR (c_effectue=1)) AND (c_paye=1)"},
    {"an unknown done value, dated",
     {2, newYear, newYearsEve, 7, 0, off, off, off},
     "(c_debut_contrat BETWEEN '2026-01-01 00:00:00.000' AND '2026-12-31 00:00:00.000')"},
    {"an unknown paid value", {0, noDate, noDate, 0, 9, off, off, off}, "((c_effectue=0) OR (c_effectue=1))"},
};

TEST(ContractsFilterCondition, AssemblesThePiecesInOrder) {
    for (const ConditionCase& c : conditionCases)
        EXPECT_EQ(contractsFilterCondition(c.inputs).toStdString(), c.condition) << c.what;
}

// The contracts page over a small work file: a current period from 01/03/2023 to 29/02/2024 and
// contracts named by their note.
class ContractsFilterPageTest : public AppFixture {
protected:
    // The reference bound providers are saved before any test replaces them. The user row points
    // u_periode_en_cours at period 1, whose dates become the default reference bounds. sans-etat
    // has a NULL c_effectue, to show which filters let such rows through, and extension starts
    // after the stored period ends.
    void SetUp() override {
        AppFixture::SetUp();
        m_savedStart = contractsFilterReferencePeriodStart;
        m_savedEnd = contractsFilterReferencePeriodEnd;
        const QString path = homePath("essai.vl4");
        ASSERT_TRUE(Form1->DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        ASSERT_EQ(runCreationScript(Form1->DB), SQLITE_OK);
        Form1->db_path = path;
        ASSERT_EQ(Form1->DB.exec(R"(
INSERT INTO utilisateur (u_id, u_nom, u_emploi_id, u_periode_en_cours) VALUES (1, 'Durand', 1, 1);
INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle)
 VALUES ('2023-03-01 00:00:00.000', '2024-02-29 00:00:00.000', 'Période en cours');
INSERT INTO employeurs (e_raison_sociale) VALUES ('Théâtre de l''Aube');
INSERT INTO contrats (c_note, c_debut_contrat, c_effectue, c_paye, c_emploi_id, c_type, c_employeur_id) VALUES
 ('fin-2025', '2025-12-31 00:00:00.000', 1, 1, 1, 1, 1),
 ('debut-2026', '2026-01-01 00:00:00.000', 1, 0, 3, 3, 2),
 ('fin-2026', '2026-12-31 00:00:00.000', 0, 0, 1, 2, 2),
 ('extension', '2024-03-10 00:00:00.000', 1, 1, 5, 101, 1),
 ('sans-etat', '2026-06-01 00:00:00.000', NULL, 1, 1, 1, 1);
)"),
                  SQLITE_OK)
            << Form1->DB.lastError().toStdString();
    }

    // Restoring the providers and resetting db_path to the bare extension leave the next test with
    // the default bounds and no work file open.
    void TearDown() override {
        contractsFilterReferencePeriodStart = m_savedStart;
        contractsFilterReferencePeriodEnd = m_savedEnd;
        Form1->DB.close();
        Form1->db_path = QStringLiteral(".vl4");
        AppFixture::TearDown();
    }

    // construitFiltreContrats reads these two CONTRATS keys at each call, so writing them here is
    // enough to change its next result.
    static void setSettings(int done, int paid) {
        ASSERT_TRUE(Form1->fichierPreferences->writeInteger("CONTRATS", "EffectueOuNon", done));
        ASSERT_TRUE(Form1->fichierPreferences->writeInteger("CONTRATS", "PayesOuNon", paid));
    }

    // Ticks the box and shows the label in its combo; a null label clears the box.
    static void setFilter(QCheckBox* box, QComboBox* combo, const char* label) {
        // Each call appends the label, so the combo grows over a loop. Only the current text
        // matters, because the page looks the label up to an id.
        box->setChecked(label != nullptr);
        if (!label) return;
        combo->addItem(QString::fromUtf8(label));
        combo->setCurrentIndex(combo->count() - 1);
    }

    // The notes of the contracts the current filter keeps, by start date.
    static QStringList kept() {
        // The built condition is spliced straight into the WHERE clause, so a malformed condition
        // shows up as an invalid statement below.
        SqlStatement query(Form1->DB, "SELECT c_note FROM contrats WHERE " + construitFiltreContrats() +
                                          " ORDER BY c_debut_contrat;");
        EXPECT_TRUE(query.isValid()) << Form1->DB.lastError().toStdString();
        QStringList notes;
        while (query.next())
            notes.append(query.text(0));
        return notes;
    }

private:
    std::function<QDate()> m_savedStart;
    std::function<QDate()> m_savedEnd;
};

TEST_F(ContractsFilterPageTest, ReadsThePageAndTheSettings) {
    // Item 3 takes the range from the two date pickers.
    Form1->cbContratsPeriode->setCurrentIndex(3);
    {
        // The range as a fill sets it: the file made here holds no remembered dates to write.
        const QSignalBlocker from(Form1->dtpContratsPeriodeDu), to(Form1->dtpContratsPeriodeAu);
        Form1->dtpContratsPeriodeDu->setDate(QDate(2024, 2, 5));
        Form1->dtpContratsPeriodeAu->setDate(QDate(2024, 3, 9));
    }
    // Done 1 and paid 2 give (c_effectue=1) AND (c_paye=0). The three labels resolve to job 3,
    // kind 3 and employer 2, which is the employer added in SetUp.
    setSettings(1, 2);
    setFilter(Form1->checkContratsEmploisTri, Form1->comboContratsEmploisTri, "Technicien");
    setFilter(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, "Formations");
    setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, "Théâtre de l'Aube");
    EXPECT_EQ(construitFiltreContrats().toStdString(),
              "(c_debut_contrat BETWEEN '2024-02-05 00:00:00.000' AND '2024-03-09 00:00:00.000') AND "
              "(c_effectue=1) AND (c_paye=0) AND (c_emploi_id = 3) AND (c_type=3) AND (c_employeur_id=2)");
}

TEST_F(ContractsFilterPageTest, TheSettingsAreReadAgainAtEachCall) {
    setSettings(0, 0);
    EXPECT_EQ(construitFiltreContrats().toStdString(), allStates);
    setSettings(2, 1);
    EXPECT_EQ(construitFiltreContrats().toStdString(), "(c_effectue=0) AND (c_paye=1)");
    // With both keys gone the settings read as 0, the same as writing 0.
    ASSERT_TRUE(Form1->fichierPreferences->deleteKey("CONTRATS", "EffectueOuNon"));
    ASSERT_TRUE(Form1->fichierPreferences->deleteKey("CONTRATS", "PayesOuNon"));
    EXPECT_EQ(construitFiltreContrats().toStdString(), allStates);
}

TEST_F(ContractsFilterPageTest, BothReferenceBoundsAreAskedAtEveryCall) {
    int asked = 0;
    // The comma operator counts the call and then returns the date.
    contractsFilterReferencePeriodStart = [&] { return ++asked, QDate(2023, 3, 1); };
    contractsFilterReferencePeriodEnd = [&] { return ++asked, QDate(2024, 3, 15); };
    // Item 0 uses no date, yet both providers are still called, once each per call.
    Form1->cbContratsPeriode->setCurrentIndex(0);
    construitFiltreContrats();
    EXPECT_EQ(asked, 2);
    Form1->cbContratsPeriode->setCurrentIndex(1);
    EXPECT_EQ(construitFiltreContrats().toStdString(),
              "(c_debut_contrat BETWEEN '2023-03-01 00:00:00.000' AND '2024-03-15 00:00:00.000')");
    EXPECT_EQ(asked, 4);
}

TEST_F(ContractsFilterPageTest, ByDefaultTheReferenceBoundsAreTheStoredPeriod) {
    Form1->cbContratsPeriode->setCurrentIndex(1);
    EXPECT_EQ(construitFiltreContrats().toStdString(),
              "(c_debut_contrat BETWEEN '2023-03-01 00:00:00.000' AND '2024-02-29 00:00:00.000')");
    // With no work file open, both bounds are today.
    Form1->db_path = QStringLiteral(".vl4");
    // Both bounds are the same day, so only contracts starting at its midnight could match.
    EXPECT_EQ(construitFiltreContrats().toStdString(),
              "(c_debut_contrat BETWEEN '2026-12-12 00:00:00.000' AND '2026-12-12 00:00:00.000')");
}

// Each case is one page state and the notes it should keep. A null label leaves that box unticked,
// and kindEnabled can disable the kind box while it stays ticked.
struct SelectionCase {
    const char* what;
    int periodItem;
    int done;
    int paid;
    const char* job;
    const char* kind;
    bool kindEnabled;
    const char* employer;
    QStringList kept;
};

// These are worked from the SetUp rows. Under every date, allStates drops sans-etat; under current
// year no state clause is added, so sans-etat stays. Done 1 with paid 2 keeps only debut-2026, the
// one done but unpaid. Artiste with Prestations keeps fin-2025, which has job 1 and kind 1. With
// the kind box disabled, Auto Entrepreneur keeps extension even though its kind is 101, so a
// disabled box is ignored even when ticked.
const SelectionCase selectionCases[] = {
    {"every date: a contract neither done nor planned is never kept",
     0,
     0,
     0,
     nullptr,
     nullptr,
     true,
     nullptr,
     {"extension", "fin-2025", "debut-2026", "fin-2026"}},
    {"no period chosen, as every date",
     -1,
     0,
     0,
     nullptr,
     nullptr,
     true,
     nullptr,
     {"extension", "fin-2025", "debut-2026", "fin-2026"}},
    {"current year: its 31 December in, the previous one out",
     2,
     0,
     0,
     nullptr,
     nullptr,
     true,
     nullptr,
     {"debut-2026", "sans-etat", "fin-2026"}},
    {"reference period up to the extended end", 1, 0, 0, nullptr, nullptr, true, nullptr, {"extension"}},
    {"done only", 0, 1, 0, nullptr, nullptr, true, nullptr, {"extension", "fin-2025", "debut-2026"}},
    {"done and unpaid", 0, 1, 2, nullptr, nullptr, true, nullptr, {"debut-2026"}},
    {"one employer", 0, 0, 0, nullptr, nullptr, true, "Théâtre de l'Aube", {"debut-2026", "fin-2026"}},
    {"job and kind", 0, 0, 0, "Artiste", "Prestations", true, nullptr, {"fin-2025"}},
    {"self-employed job: the disabled kind box does not count",
     0,
     0,
     0,
     "Auto Entrepreneur",
     "Prestations",
     false,
     nullptr,
     {"extension"}},
};

TEST_F(ContractsFilterPageTest, KeepsTheContractsOfThePageState) {
    // The end bound is pushed past the stored period end so that the reference-period case keeps
    // extension; the start stays the stored one.
    contractsFilterReferencePeriodEnd = [] { return QDate(2024, 3, 15); };
    // The cases share one page, and every control is set again in each pass, so no filter carries
    // over from the previous case.
    for (const SelectionCase& c : selectionCases) {
        Form1->cbContratsPeriode->setCurrentIndex(c.periodItem);
        setSettings(c.done, c.paid);
        setFilter(Form1->checkContratsEmploisTri, Form1->comboContratsEmploisTri, c.job);
        setFilter(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, c.kind);
        Form1->cbContratsTypesTri->setEnabled(c.kindEnabled);
        setFilter(Form1->cbContratsEmployeursTri, Form1->comboContratsEmployeursTri, c.employer);
        EXPECT_EQ(kept().join(", ").toStdString(), c.kept.join(", ").toStdString()) << c.what;
    }
}

} // namespace
