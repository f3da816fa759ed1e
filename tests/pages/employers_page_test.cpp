/*
 * Tests the employers page end to end through the main form. The tests fill the employers table
 * with SQL, open the page, then drive the list grid, the edit panel, the flag cells, the totals
 * selector and the pies. Grid row 0 is the title row, so the helpers look up employers from row 1
 * by their bare-name column. Expected values are read back from the work file with SQL or from the
 * cell HTML, so each check covers both the store and what the list shows. The work file's own
 * employer, listed as Inconnu, is part of every list and every count.
 */
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/caption_panel.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QTableView>
#include <QTest>

namespace {

class EmployersPageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
    }

    // A fatal assertion inside a void helper ends only the helper; the test carries on.
    static void sql(const QString& statements) {
        ASSERT_TRUE(executeSql(statements)) << statements.toStdString();
    }

    // The row of the list whose bare name is `name`; -1 when none.
    static int listedRow(const QString& name) {
        // Row 0 is the title row, so the search starts at 1.
        const Grid& grid = *Form1->grilleEmployeurs;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(employersListBareNameColumn, row) == name) return row;
        return -1;
    }

    static QStringList listedNames() {
        QStringList names;
        const Grid& grid = *Form1->grilleEmployeurs;
        for (int row = 1; row < grid.rowCount(); ++row)
            names << grid.cell(employersListBareNameColumn, row);
        return names;
    }

    // Makes the row current as a click on that column leaves it.
    static void selectCell(int col, int row) {
        Grid& grid = *Form1->grilleEmployeurs;
        grid.setCurrentRow(row);
        // The model index uses row - 1 because the grid counts its title row and the view's model
        // does not.
        grid.view()->setCurrentIndex(grid.view()->model()->index(row - 1, col));
    }

    // Opens the panel for a new employer as "Nouveau" does and types its coordinates.
    static void typeNewEmployer(const QString& name, const QString& postcode, const QString& town) {
        // The test relies on this button opening the closed panel in "ajout" state; the assertion
        // stops the test at once otherwise.
        Form1->bttnAddEverythingClick(nullptr);
        ASSERT_EQ(Form1->etatEditionDonnees, "ajout");
        Form1->editEmployeursNom->setText(name);
        Form1->editEmployeursCP->setText(postcode);
        Form1->editEmployeursCommune->setText(town);
    }

    qlonglong countNamed(const QString& name) const {
        // Single quotes are doubled to form an SQL literal: L'Olympia becomes 'L''Olympia'.
        return readValue(path, "SELECT COUNT(*) FROM employeurs WHERE e_raison_sociale = '" +
                                   QString(name).replace("'", "''") + "'")
            .toLongLong();
    }

    QString path;
};

TEST_F(EmployersPageTest, ListRowsShowColourFlagsAndContractsAsStored) {
    // Colours are stored as text: '-1' stands for none, and the parts may carry spaces as in '12 ,
    // 34 , 56'; only Orange has a contract.
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_codepostal, e_couleur, e_guso, e_conventionne, "
        "e_contratmodele_id, e_prospect) VALUES "
        "(2, 'Orange', '69001', '255,128,0', 1, 0, 3, 0), (3, 'Sans couleur', '', '-1', 0, 1, 0, 1), "
        "(4, 'Espacée <b>', '', '12 , 34 , 56', 0, 0, 0, 1);"
        "INSERT INTO contrats (c_employeur_id) VALUES (2);");
    Form1->tbEmployeursClick();

    // Per employer: the swatch, the guso, model and agreement pictures, and the name colour. '12 ,
    // 34 , 56' reads as #0c2238 once the spaces are dropped. Only Orange, which has a contract,
    // gets a black name. Inconnu is the work file's own employer.
    const struct {
        const char* name;
        const char* swatch;
        const char* guso;
        const char* model;
        const char* agreement;
        const char* nameColour;
    } cases[] = {
        {"Orange", "#ff8000", "CHECKED_GUSO", "CHAINED", "UNCHECKED", "#000000"},
        {"Sans couleur", "#ffffff", "UNCHECKED", "UNCHECKED", "CHECKED", "#cccccc"},
        {"Espacée <b>", "#0c2238", "UNCHECKED", "UNCHECKED", "UNCHECKED", "#cccccc"},
        {"Inconnu", "#000000", "UNCHECKED", "UNCHECKED", "CHECKED", "#cccccc"},
    };
    const Grid& grid = *Form1->grilleEmployeurs;
    // The title row, Inconnu and the three inserted employers.
    ASSERT_EQ(grid.rowCount(), 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = listedRow(QString::fromUtf8(c.name));
        ASSERT_GT(row, 0);
        EXPECT_EQ(parseCellHtml(grid.cell(0, row)).background.name(), c.swatch);
        EXPECT_EQ(parseCellHtml(grid.cell(1, row)).pictureName, c.guso);
        EXPECT_EQ(parseCellHtml(grid.cell(2, row)).pictureName, c.model);
        EXPECT_EQ(parseCellHtml(grid.cell(3, row)).pictureName, c.agreement);
        const CellHtml name = parseCellHtml(grid.cell(4, row));
        // The name is shown as text, so "<b>" is not taken as markup.
        EXPECT_EQ(name.plainText, QString::fromUtf8(c.name));
        EXPECT_EQ(name.textColor.name(), c.nameColour);
    }
    EXPECT_EQ(grid.cell(6, listedRow("Orange")), "69001");
    EXPECT_EQ(grid.cell(12, listedRow("Orange")), "0");
    EXPECT_EQ(grid.cell(employersListIdColumn, listedRow("Orange")), "2");
    // The totals selector stands on the first listed employer.
    EXPECT_EQ(Form1->cbEmployeursCumuls->currentText(), listedNames().first());
}

TEST_F(EmployersPageTest, TheNameTitleSortsAndTheDirectionIsKeptForTheNextFill) {
    sql("INSERT INTO employeurs (e_raison_sociale) VALUES ('Zénith'), ('Arènes');");
    // A stored DESC direction orders the first fill from Z down.
    Form1->fichierPreferences->writeString("EMPLOYEURS", "Sens", "DESC");
    Form1->tbEmployeursClick();
    EXPECT_EQ(listedNames(), QStringList({"Zénith", "Inconnu", "Arènes"}));

    // A click on the name title: ascending now, and remembered.
    Form1->grilleEmployeursFixedCellClick(employersListNameColumn, 0);
    EXPECT_EQ(Form1->fichierPreferences->readString("EMPLOYEURS", "Sens", ""), "ASC");
    EXPECT_EQ(listedNames(), QStringList({"Arènes", "Inconnu", "Zénith"}));
    // A fresh fill reads the remembered ASC and keeps the order.
    rempliGrilleEmployeurs();
    EXPECT_EQ(listedNames(), QStringList({"Arènes", "Inconnu", "Zénith"}));
    // Another title sorts nothing and changes nothing.
    Form1->grilleEmployeursFixedCellClick(7, 0);
    EXPECT_EQ(Form1->fichierPreferences->readString("EMPLOYEURS", "Sens", ""), "ASC");
}

TEST_F(EmployersPageTest, ANewEmployerNeedsANameATownAndNoTwinOfTheSameNamePostcodeAndTown) {
    sql("INSERT INTO employeurs (e_raison_sociale, e_codepostal, e_commune) VALUES ('L''Olympia', '75009', "
        "'Paris');");
    Form1->tbEmployeursClick();
    const struct {
        const char* name;
        const char* postcode;
        const char* town;
        const char* message; // nullptr: saved
        // The TForm1 member the focus must land on; nullptr when the focus is not checked.
        QLineEdit* TForm1::*focus;
    } cases[] = {
        {"L'Olympia", "75009", "Paris", "Cet établissement existe déjà...", nullptr},
        {"", "75009", "Paris", "Veuillez renseigner l'enseigne et la commune.", &TForm1::editEmployeursNom},
        {"Bobino", "75014", "", "Veuillez renseigner l'enseigne et la commune.",
         &TForm1::editEmployeursCommune},
        {"L'Olympia", "69001", "Lyon", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.town);
        typeNewEmployer(QString::fromUtf8(c.name), c.postcode, c.town);
        // Focus is first put on the email field, so finding it on the name or town field shows the
        // validation moved it there.
        Form1->editEmployeursEmail->setFocus();
        if (c.message) scripted.expectInformation(QString::fromUtf8(c.message));
        Form1->bttnEmployeursValiderClick();
        if (c.message) {
            // The panel stays open as typed.
            EXPECT_FALSE(Form1->pnlEmployeurs->isHidden());
            EXPECT_EQ(Form1->editEmployeursNom->text(), QString::fromUtf8(c.name));
            if (c.focus) {
                EXPECT_EQ(Form1->focusWidget(), Form1->*c.focus);
            }
            // With the panel still open, this click closes it, so the next typeNewEmployer opens a
            // fresh one in "ajout" state.
            Form1->bttnAddEverythingClick(nullptr);
        } else {
            EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
        }
    }
    // The twin was refused and the Lyon one saved, since it differs on postcode and town.
    EXPECT_EQ(countNamed("L'Olympia"), 2);
    EXPECT_GT(listedRow("L'Olympia"), 0);
}

TEST_F(EmployersPageTest, APanelSavedNewStoresEveryFieldAndReopensAsStored) {
    // The only contract model, so its id is 1, the e_contratmodele_id expected below.
    sql("INSERT INTO contratsmodeles (cm_libelle) VALUES ('Concert');");
    Form1->tbEmployeursClick();
    // Quotes and angle brackets check that the name reaches the store and the list cell unchanged.
    typeNewEmployer("Théâtre \"<Nord>\"", "59000", "Lille");
    Form1->editEmployeursAdresse->setText("1 rue d'Arras");
    Form1->editEmployeursEmail->setText("nord@example.org");
    Form1->editEmployeursInterlocuteur->setText("Mme Roux");
    Form1->editEmployeursTelephone->setText("0320");
    Form1->editEmployeursFax->setText("0321");
    Form1->editEmployeurSiret->setText("123");
    Form1->editEmployeurLicenceSpectacle->setText("L-2");
    Form1->editEmployeurGuso->setText("G9");
    Form1->editEmployeurAPE->setText("9001Z");
    Form1->cbEmployeursGuso->setChecked(true);
    Form1->cbEmployeursConventionne->setChecked(false);
    Form1->cbEmployeursAssocierContrat->setChecked(true);
    Form1->cbEmployeursContratModele->setCurrentText("Concert");
    Form1->cbEmployeursQualite->setCurrentIndex(0);
    const QString quality = Form1->cbEmployeursQualite->currentText();
    QPalette swatch = Form1->pnlEmployeursCouleur->palette();
    swatch.setColor(QPalette::Window, QColor(18, 52, 86));
    Form1->pnlEmployeursCouleur->setPalette(swatch);
    Form1->bttnEmployeursValiderClick();

    // e_id > 1 skips the work file's own employer, and the join yields the quality label rather
    // than its id.
    const QVariantList stored = readRows(path, "SELECT e_adresse, e_codepostal, e_commune, e_email, "
                                               "e_interlocuteur, e_telephone, e_fax, e_no_siret, "
                                               "e_no_licence_spectacle, e_no_guso, e_code_ape, e_guso, "
                                               "e_conventionne, e_couleur, e_contratmodele_id, q_libelle, "
                                               "e_latitude, e_prospect FROM employeurs JOIN qualites ON "
                                               "q_id = e_qualite_id WHERE e_id > 1")
                                    .value(0);
    // A new employer is stored with latitude 0 and prospect 1, and the swatch as "18,52,86".
    EXPECT_EQ(stored,
              QVariantList({"1 rue d'Arras", "59000", "Lille", "nord@example.org", "Mme Roux", "0320", "0321",
                            "123", "L-2", "G9", "9001Z", 1LL, 0LL, "18,52,86", 1LL, quality, 0.0, 1LL}));
    const int row = listedRow("Théâtre \"<Nord>\"");
    ASSERT_GT(row, 0);
    EXPECT_EQ(parseCellHtml(Form1->grilleEmployeurs->cell(4, row)).plainText, "Théâtre \"<Nord>\"");

    // Opened again, the panel shows what was stored.
    Form1->editEmployeursFax->clear();
    selectCell(5, row);
    Form1->EmployeursEditBttnClick();
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_EQ(Form1->editEmployeursFax->text(), "0321");
    EXPECT_TRUE(Form1->cbEmployeursAssocierContrat->isChecked());
    EXPECT_TRUE(Form1->cbEmployeursContratModele->isEnabled());
    EXPECT_EQ(Form1->cbEmployeursContratModele->currentText(), "Concert");
    EXPECT_EQ(Form1->pnlEmployeursCouleur->palette().color(QPalette::Window), QColor(18, 52, 86));
}

TEST_F(EmployersPageTest, AnUpdateRewritesTheRowInPlaceWithoutTheDuplicateTest) {
    // Opéra already has the postcode and town Cirque keeps, so renaming Cirque to Opéra makes a
    // twin that an update must still accept.
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_codepostal, e_commune, e_couleur, e_latitude, "
        "e_fax) VALUES (2, 'Cirque', '13001', 'Marseille', '-1', 43.5, '1'), (3, 'Opéra', '13001', "
        "'Marseille', '0,0,0', 0, '');");
    Form1->tbEmployeursClick();
    const int row = listedRow("Cirque");
    selectCell(7, row);
    Form1->EmployeursEditBttnClick();
    // A stored '-1' colour opens as white and is written back as "255,255,255".
    EXPECT_EQ(Form1->pnlEmployeursCouleur->palette().color(QPalette::Window), QColor(Qt::white));
    // The latitude is shown with a decimal comma; the address is left alone, so 43.5 stays in the
    // store.
    EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "43,5");
    Form1->editEmployeursNom->setText("Opéra");
    Form1->bttnEmployeursValiderClick();

    EXPECT_EQ(readRows(path, "SELECT e_raison_sociale, e_couleur, e_latitude FROM employeurs WHERE e_id = 2"),
              QList<QVariantList>({{"Opéra", "255,255,255", 43.5}}));
    const CellHtml name = parseCellHtml(Form1->grilleEmployeurs->cell(4, row));
    EXPECT_EQ(name.plainText, "Opéra");
    // No contract: grey, whatever the fax column holds.
    EXPECT_EQ(name.textColor.name(), "#cccccc");
    // The bare-name column still holds Cirque after the update.
    EXPECT_EQ(Form1->grilleEmployeurs->cell(employersListBareNameColumn, row), "Cirque");
    EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
}

TEST_F(EmployersPageTest, AnEditedAddressOrANewEmployerIsNoLongerLocated) {
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune, e_latitude, e_longitude) VALUES (2, "
        "'Cirque', "
        "'Lyon', 45.5, 4.5);");
    Form1->tbEmployeursClick();
    selectCell(5, listedRow("Cirque"));
    Form1->EmployeursEditBttnClick();
    ASSERT_EQ(Form1->lblEmployeursLatitude->text(), "45,5");
    // Typing into the postcode clears both coordinates at once.
    QTest::keyClicks(Form1->editEmployeursCP, "69001");
    EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "0");
    EXPECT_EQ(Form1->lblEmployeursLongitude->text(), "0");

    // Closing without saving and reopening shows the stored 45,5 again, so the cleared values were
    // never written. The two clicks after it close the panel and open a new one, which starts at
    // 0.
    Form1->bttnAddEverythingClick(nullptr);
    Form1->EmployeursEditBttnClick();
    ASSERT_EQ(Form1->lblEmployeursLatitude->text(), "45,5");
    Form1->bttnAddEverythingClick(nullptr);
    Form1->bttnAddEverythingClick(nullptr);
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
    EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "0");
}

TEST_F(EmployersPageTest, AClickOnAFlagPictureFlipsTheStoredFlagAndNeverOpensThePanel) {
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_guso, e_conventionne) VALUES (2, 'Cirque', 0, "
        "1);");
    Form1->tbEmployeursClick();
    const int row = listedRow("Cirque");
    const struct {
        int column;
        const char* stored;
        const char* after;
        const char* picture;
    } clicks[] = {
        {employersListGusoColumn, "e_guso", "1", "CHECKED_GUSO"},
        {employersListGusoColumn, "e_guso", "0", "UNCHECKED"},
        {employersListAgreementColumn, "e_conventionne", "0", "UNCHECKED"},
        {employersListAgreementColumn, "e_conventionne", "1", "CHECKED"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.stored);
        selectCell(c.column, row);
        // Each click flips the stored 0 or 1 and redraws that cell; the double click that follows
        // must not open the panel.
        Form1->grilleEmployeursClickCell(c.column, row);
        EXPECT_EQ(
            readValue(path, QString("SELECT %1 FROM employeurs WHERE e_id = 2").arg(c.stored)).toString(),
            c.after);
        EXPECT_EQ(parseCellHtml(Form1->grilleEmployeurs->cell(c.column, row)).pictureName, c.picture);
        Form1->grilleEmployeursDblClick();
        EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
    }
}

TEST_F(EmployersPageTest, TotalsAddEveryContractOfTheChosenEmployer) {
    // Employers 2 and 4 share a trade name: each item of the selector stands for its own.
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune) VALUES (2, 'Cirque', 'Lyon'), "
        "(3, 'Vide', 'Lyon'), (4, 'Cirque', 'Nantes');"
        "INSERT INTO contrats (c_employeur_id, c_nbre_jours, c_nbre_heures, c_salaire_brut, c_salaire_net) "
        "VALUES (2, 3, 24, 100.5, 80), (2, 5, 40, 200, 150), (1, 1, 8, 1000, 900), (4, 2, 16, 50, 40);");
    Form1->tbEmployeursClick();
    // Employer 2 sums its two contracts: 3 + 5 = 8 days, 24 + 40 = 64 hours, 100.5 + 200 = 300.5
    // gross, 80 + 150 = 230 net, and employer 1's contract is left out. Employer 3 has no contract
    // and shows empty counts with zero amounts.
    const struct {
        int employer;
        QStringList cells;
    } cases[] = {
        {2,
         {"<FONT>8</FONT>", "<FONT>64</FONT>", "<FONT>" + formatMoney(300.5) + "</FONT>",
          "<FONT>" + formatMoney(230) + "</FONT>"}},
        {4,
         {"<FONT>2</FONT>", "<FONT>16</FONT>", "<FONT>" + formatMoney(50) + "</FONT>",
          "<FONT>" + formatMoney(40) + "</FONT>"}},
        {3,
         {"<FONT></FONT>", "<FONT></FONT>", "<FONT>" + formatMoney(0) + "</FONT>",
          "<FONT>" + formatMoney(0) + "</FONT>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.employer);
        // Items are found by employer id, since the two Cirque employers share a name.
        Form1->cbEmployeursCumuls->setCurrentIndex(Form1->cbEmployeursCumuls->findData(c.employer));
        // The change handler is called by hand after the index is set.
        Form1->cbEmployeursCumulsChange();
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Form1->grilleEmployeursCumulsStats->cell(1, row), c.cells[row]);
    }
    EXPECT_EQ(Form1->grilleEmployeursCumulsStats->cell(0, 0), "<FONT><B>Journées</B></FONT>");
    // Amounts use a decimal comma, two decimals and a non-breaking space before the euro sign.
    EXPECT_EQ(formatMoney(300.5), QString::fromUtf8("300,50\u00a0€"));
}

TEST_F(EmployersPageTest, EmployersOfOneNameShareOneSliceOfEachPie) {
    // Contracts of both Cirque rows fall into one slice: 100 + 50 = 150 gross, 80 + 40 = 120 net,
    // 70 + 30 = 100 to pay. Employer 1 makes the second slice of each pie.
    sql("INSERT INTO employeurs (e_id, e_raison_sociale) VALUES (2, 'Cirque'), (3, 'Cirque');"
        "INSERT INTO contrats (c_employeur_id, c_salaire_brut, c_salaire_net, c_salaire_net_a_payer) "
        "VALUES (2, 100, 80, 70), (3, 50, 40, 30), (1, 10, 8, 7);");
    Form1->tbEmployeursClick();
    // The pies are read after switching to this tab.
    Form1->TabsEmployeurs->setCurrentWidget(Form1->AdvTabSheet29);
    const struct {
        QPieSeries* series;
        double cirque;
    } pies[] = {{Form1->Series7, 150}, {Form1->Series8, 120}, {Form1->Series9, 100}};
    for (const auto& pie : pies) {
        ASSERT_EQ(pie.series->count(), 2);
        EXPECT_EQ(pie.series->slices().at(0)->label(), "Cirque");
        EXPECT_DOUBLE_EQ(pie.series->slices().at(0)->value(), pie.cirque);
    }
    // Of the first two series, only the first is expected visible.
    EXPECT_TRUE(Form1->Series7->isVisible());
    EXPECT_FALSE(Form1->Series8->isVisible());
}

} // namespace
