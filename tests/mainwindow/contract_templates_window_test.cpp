/*
 * Tests the contract templates window through its buttons, fields and grid, reading results back
 * from the work file with readRows. SetUp creates a work file with two employers, Opéra and
 * Cirque, and shows the window; TearDown hides it. addTemplate fills the panel as a user would,
 * chooseItem emits activated so the combo's handlers run, and rowOfName finds a template by the
 * plain text of column 4's HTML. The tests cover refused saves, saving over the loaded template,
 * and deletion with and without employers naming the template. They also check that adding a
 * template leaves the contracts list as it was.
 */
#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "store/variables.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

// A new work file with two employers; today is 12/12/2026.
namespace {

class ContractTemplatesWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The work file's path, which rows() reads.
        path = createWorkFile();
        // Both employers start with template id 0, the value a deletion puts back.
        sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_contratmodele_id) VALUES (20, 'Opéra', 0), "
            "(21, 'Cirque', 0);");
        window().show();
    }
    void TearDown() override {
        window().hide();
        AppFixture::TearDown();
    }

    static TformContratsModeles& window() { return *formContratsModeles; }
    static void sql(const QString& statements) {
        // Fails the test with the database's last error text when the statements do not return
        // SQLITE_OK.
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }
    QList<QVariantList> rows(const QString& query) const { return readRows(path, query); }

    // "Ajouter", the panel typed in, "Enregistrer".
    static void addTemplate(const QString& name, const QString& job, int typeIndex, int days,
                            const QString& netToPay = "0") {
        TformContratsModeles& w = window();
        w.bttnContratsModelesNouveau->click();
        w.editContratsModelesLibelle->setText(name);
        chooseItem(w.cbContratsModelesEmploi, job);
        w.cbContratsModelesType->setCurrentIndex(typeIndex);
        w.editContratsModelesJours->setValue(days);
        // Hours follow days at eight per day, e.g. 3 days give 24 hours; gross is always 300 and
        // the employer always Opéra.
        w.editContratsModelesHeures->setValue(days * 8);
        w.editContratsModelesBrut->setText("300");
        w.editContratsModelesNetAPayer->setText(netToPay);
        chooseItem(w.cbContratsModelesEmployeur, "Opéra");
        w.bttnContratsModelesValider->click();
    }

    // A user's choice in a combo: its click handler runs.
    static void chooseItem(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // In Qt, setCurrentIndex alone does not emit activated, which comes only from user
        // interaction; emitting it runs the handlers a real choice would.
        Q_EMIT combo->activated(index);
    }

    static int rowOfName(const QString& name) {
        const Grid& grid = *window().grilleContratsModeles;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(4, row)).plainText == name) return row;
        return -1;
    }

    // A click on the template's row: the panel closes, then the template is loaded.
    static void clickTemplate(const QString& name) {
        const int row = rowOfName(name);
        ASSERT_GT(row, 0) << name.toStdString();
        Grid& grid = *window().grilleContratsModeles;
        // The current row is set before cellClicked, so the handler loads that row's template.
        grid.setCurrentRow(row);
        Q_EMIT grid.cellClicked(4, row);
    }

    QString path;
};

// Each case starts a new template and breaks one check: zero days, an empty name, or gross text
// that is not a number, the last with a warning icon.
TEST_F(ContractTemplatesWindowTest, ASaveMissingDaysNameOrAReadableAmountWritesNothing) {
    const struct {
        int days;
        const char* name;
        const char* gross;
        MessageIcon icon;
        const char* message;
    } cases[] = {
        {0, "Tournée", "300", MessageIcon::Information, "Le nombre de jours ne peut pas être égal à zéro."},
        {2, "", "300", MessageIcon::Information, "Veuillez donner un nom à votre modèle."},
        {2, "Tournée", "trois cents", MessageIcon::Warning, "« trois cents » n'est pas un nombre"},
    };
    for (const auto& c : cases) {
        TformContratsModeles& w = window();
        w.bttnContratsModelesNouveau->click();
        w.editContratsModelesLibelle->setText(c.name);
        w.editContratsModelesJours->setValue(c.days);
        w.editContratsModelesBrut->setText(c.gross);
        scripted.expectMessage(c.icon, c.message);
        w.bttnContratsModelesValider->click();
        // The table stays empty after every refused save.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM contratsmodeles"), (QList<QVariantList>{{0}})) << c.message;
        EXPECT_TRUE(w.pnlContratsModeles->isVisibleTo(&w)) << "the panel stays open";
    }
}

TEST_F(ContractTemplatesWindowTest, AMicroEnterpriseTemplateKeepsItsTypeAndNetToPayThroughAnUpdate) {
    // Quotes and angle brackets stay as typed, type index 1 is stored as type id 101, and "250,5"
    // with a decimal comma is read as 250.5.
    addTemplate("Atelier \"Bois\" <2>", "Auto Entrepreneur", 1, 3, "250,5");
    const QList<QVariantList> stored = rows("SELECT cm_libelle, cm_emploi_id, cm_type_id, cm_employeur, "
                                            "cm_salaire_net_a_payer FROM contratsmodeles");
    ASSERT_EQ(stored.size(), 1);
    // The second micro-enterprise type by label.
    const int type = 101;
    const QString typeLabel = "Prestations de services BIC";
    EXPECT_EQ(stored[0], (QVariantList{"Atelier \"Bois\" <2>", 5, type, 20, 250.5}));
    const Grid& grid = *window().grilleContratsModeles;
    const int row = rowOfName("Atelier \"Bois\" <2>");
    // The only template, so it sits on the first data row.
    ASSERT_EQ(row, 1) << "the name shows as typed";
    EXPECT_EQ(parseCellHtml(grid.cell(7, row)).plainText, typeLabel);
    EXPECT_EQ(grid.cell(12, row), formatMoney(250.5));

    clickTemplate("Atelier \"Bois\" <2>");
    EXPECT_EQ(window().cbContratsModelesType->currentText(), typeLabel);
    // Edit after loading puts the window in "modif"; changing only the days must keep the type and
    // net to pay.
    window().bttnEdit->click();
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    window().editContratsModelesJours->setValue(4);
    window().bttnContratsModelesValider->click();
    EXPECT_EQ(rows("SELECT cm_type_id, cm_nbre_jours, cm_salaire_net_a_payer FROM contratsmodeles"),
              (QList<QVariantList>{{type, 4, 250.5}}));
    EXPECT_EQ(parseCellHtml(grid.cell(7, row)).plainText, typeLabel);
    EXPECT_FALSE(window().pnlContratsModeles->isVisibleTo(&window()));
}

// A is loaded, then the current row moves to B before the save; A must be the one updated, and B
// must stay unchanged.
TEST_F(ContractTemplatesWindowTest, ASaveWritesOverTheTemplateItLoadedAfterTheCurrentRowMoved) {
    addTemplate("A-modèle", "Artiste", 0, 1);
    addTemplate("B-modèle", "Technicien", 2, 2);
    clickTemplate("A-modèle");
    window().bttnEdit->click();
    window().editContratsModelesLibelle->setText("A-renommé");
    window().grilleContratsModeles->setCurrentRow(rowOfName("B-modèle"));
    window().bttnContratsModelesValider->click();
    EXPECT_EQ(rows("SELECT cm_libelle, cm_nbre_jours FROM contratsmodeles ORDER BY cm_libelle"),
              (QList<QVariantList>{{"A-renommé", 1}, {"B-modèle", 2}}));
    EXPECT_GT(rowOfName("A-renommé"), 0);
    EXPECT_GT(rowOfName("B-modèle"), 0);
}

TEST_F(ContractTemplatesWindowTest, DeletingATemplateEmployersNameAsksAndOuiClearsThemInOneGo) {
    addTemplate("Gala", "Artiste", 0, 1);
    addTemplate("Répétition", "Artiste", 0, 1);
    sql("UPDATE employeurs SET e_contratmodele_id = (SELECT cm_id FROM contratsmodeles WHERE cm_libelle = "
        "'Gala');");

    clickTemplate("Gala");
    window().bttnEdit->click();
    // Gala is named by both employers; answer 1 keeps it and leaves the panel open.
    scripted.expectChoice(1, "Des employeurs sont associés à ce modèle de contrat.");
    window().bttnDel->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM contratsmodeles"), (QList<QVariantList>{{2}})) << "\"Non\"";
    EXPECT_TRUE(window().pnlContratsModeles->isVisibleTo(&window()));

    // Answer 0 deletes Gala and sets both employers' template to 0.
    scripted.expectChoice(0, "Souhaitez-vous réellement supprimer ce modèle ?");
    window().bttnDel->click();
    EXPECT_EQ(rows("SELECT cm_libelle FROM contratsmodeles"), (QList<QVariantList>{{"Répétition"}}));
    EXPECT_EQ(rows("SELECT e_contratmodele_id FROM employeurs WHERE e_id IN (20, 21)"),
              (QList<QVariantList>{{0}, {0}}));
    EXPECT_EQ(rowOfName("Gala"), -1);
    EXPECT_FALSE(window().pnlContratsModeles->isVisibleTo(&window())) << "each deletion closes the panel";
    EXPECT_EQ(Form1->etatEditionDonnees, "");

    // A template no employer names goes at once.
    clickTemplate("Répétition");
    // A real key press on the grid's view: Répétition, named by no employer, goes with no scripted
    // question.
    QTest::keyClick(window().grilleContratsModeles->view(), Qt::Key_Delete);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM contratsmodeles"), (QList<QVariantList>{{0}}));
}

TEST_F(ContractTemplatesWindowTest, RefillingTheTemplatesLeavesTheContractsList) {
    sql("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_jours, "
        "c_nbre_heures, c_salaire_brut, c_type, c_effectue, c_paye) VALUES (20, 1, '2026-10-01 "
        "00:00:00.000', "
        "'2026-10-01 00:00:00.000', 1, 8, 100, 1, 1, 1);");
    Form1->cbContratsPeriode->setCurrentIndex(0);
    // The list is filled first, so the contract in row 1 column 14 can be compared after a
    // template is added.
    rempliGrilleContrats();
    ASSERT_FALSE(Form1->grilleContrats->cell(14, 1).isEmpty());
    const QString contract = Form1->grilleContrats->cell(14, 1);
    addTemplate("Concert", "Artiste", 0, 1);
    // Two rows: the header and the one contract, untouched by the templates grid refill.
    EXPECT_EQ(Form1->grilleContrats->rowCount(), 2);
    EXPECT_EQ(Form1->grilleContrats->cell(14, 1), contract);
}

} // namespace
