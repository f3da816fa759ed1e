/*
 * Tests the manager page's staff, structures and events sheets, each on a fresh work file that
 * SetUp creates. Rows are written with exec, the window's handlers are called directly (grid
 * clicks, drag start, drop and stop, and button handlers on Form1 and the popup form Form24), and
 * the file is read back with text and count. structureRow and staffRow find rows by scanning the
 * grids; in the structures grid, a node row is followed by its member rows until the next node.
 * Lists of ids are stored as comma-separated text in s_employes, e_structures and ep_payes, and
 * the tests check their exact order.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/manager_grids.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// A new work file with the staff and structures each test writes; today is 12/12/2026.
namespace {

class ManagerPageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The file is created after the base SetUp; text and count read it through this path, not
        // through the window.
        path = createWorkFile();
    }

    QString text(const QString& sql) const { return readValue(path, sql).toString(); }
    qlonglong count(const QString& sql) const { return readValue(path, sql).toLongLong(); }

    // The structures grid row of a structure's node, or of one of its members.
    static int structureRow(const QString& name, int member = 0) {
        const Grid& grid = *Form1->GrilleStructures;
        // Row 0 is the header, so the scan starts at 1. Column 4 holds a node's name and column 3
        // a member's staff id; -1 means not found.
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (!grid.isNode(row) || grid.cell(4, row) != name) continue;
            if (member == 0) return row;
            // Member rows are the non-node rows right below the node, up to the next node.
            for (int below = row + 1; below < grid.rowCount() && !grid.isNode(below); ++below)
                if (grid.cell(3, below) == QString::number(member)) return below;
        }
        return -1;
    }
    static int staffRow(int id) {
        const Grid& grid = *Form1->GrilleEmployes;
        // Column 2 of the staff grid holds the staff id.
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(2, row) == QString::number(id)) return row;
        return -1;
    }

    // A staff drag as the grids report it: started on the staff row, dropped (or not) on a row of the
    // structures grid, ended.
    static void dragStaff(int staffId, int dropRow, bool onStructures = true) {
        TForm1& f = *Form1;
        // The drag starts from the staff member's row; employeIdDnd holds the dragged id until the
        // drag ends, and is 0 afterwards.
        f.GrilleEmployesOleDragStart(staffRow(staffId));
        if (onStructures) {
            // The grid's current row is set to the drop row, as hovering over it would.
            f.GrilleStructures->setCurrentRow(dropRow);
            f.GrilleStructuresOleDragDrop(f.GrilleEmployes, dropRow);
        }
        f.GrilleEmployesOleDragStop(onStructures);
    }

    QString path;
};

TEST_F(ManagerPageTest, AStaffDropJoinsTheStructureOfTheRowItLandsOnAndNothingElse) {
    exec("INSERT INTO structures (s_id, s_nom, s_employes) VALUES (3, 'Trois', '7'), (4, 'Quatre', '8');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (7, 'Sept', 'Anne', '3'),"
         " (8, 'Huit', 'Paul', '4');");
    Form1->tabStructuresShow();
    EXPECT_TRUE(Form1->GrilleStructures->isNodeCollapsed(structureRow("Trois")));

    // Anne is already in Trois, so dropping her there adds no second "3".
    dragStaff(7, structureRow("Trois"));
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 7"), "3");
    // Dropped on Paul's member row: Paul's structure.
    dragStaff(7, structureRow("Quatre", 8));
    // Ids are appended at the end of both lists, giving "3,4" for Anne and "8,7" for Quatre.
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 7"), "3,4");
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 4"), "8,7");
    // Column 2 of a node shows its member count as bold markup.
    EXPECT_EQ(Form1->GrilleStructures->cell(2, structureRow("Quatre")), "<B>2</B>");
    EXPECT_EQ(Form1->employeIdDnd, 0);

    // Dropped elsewhere, or below the last row: nothing.
    exec("INSERT INTO structures (s_id, s_nom) VALUES (5, 'Cinq');");
    Form1->tabStructuresShow();
    Form1->GrilleStructures->setCurrentRow(structureRow("Cinq"));
    // The first drag ends with no drop while Cinq is the current row; the second is dropped at row
    // -1. Neither changes Paul's list or Cinq's.
    dragStaff(8, -1, false);
    dragStaff(8, -1);
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 8"), "4");
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 5"), "");
}

// Membership is matched by whole id: "11,21" does not list staff 1, so the delete goes ahead,
// while "3,1" does list it and the delete is refused.
TEST_F(ManagerPageTest, AStaffMemberListedByAStructureIsNotDeletedAndElevenIsNotOne) {
    const struct {
        const char* members;
        bool deleted;
    } cases[] = {{"11,21", true}, {"3,1", false}};
    for (const auto& c : cases) {
        // Both tables are emptied, so each case starts with one structure and one staff member.
        exec(QString("DELETE FROM employes; DELETE FROM structures;"
                     "INSERT INTO structures (s_nom, s_employes) VALUES ('S', '%1');"
                     "INSERT INTO employes (e_id, e_nom, e_prenom) VALUES (1, 'Un', 'Jean');")
                 .arg(c.members));
        Form1->tabStructuresShow();
        Form1->GrilleEmployes->setCurrentRow(staffRow(1));
        if (!c.deleted) scripted.expectInformation("ne peut pas être supprimé car vous l'utilisez");
        Form1->bttnEmployesDelClick();
        EXPECT_EQ(count("SELECT COUNT(*) FROM employes WHERE e_id = 1"), c.deleted ? 0 : 1) << c.members;
        EXPECT_EQ(staffRow(1) > 0, !c.deleted) << c.members;
    }
}

TEST_F(ManagerPageTest, DeletingAMemberRowOrAStructureRowAsksNothing) {
    exec("INSERT INTO structures (s_id, s_nom, s_employes) VALUES (1, 'Une', '5,6');"
         "INSERT INTO employes (e_id, e_nom, e_prenom, e_structures) VALUES (5, 'E', 'e', '1'), (6, 'F', "
         "'f', '1');");
    Form1->tabStructuresShow();
    Form1->GrilleStructures->setCurrentRow(structureRow("Une", 5));
    // The click selects the member row before the delete handler runs; the member is then removed
    // from both sides, "5,6" becomes "6" and staff 5's list becomes empty.
    Form1->GrilleStructuresClick();
    Form1->AdvMetroButton17Click();
    EXPECT_EQ(text("SELECT s_employes FROM structures WHERE s_id = 1"), "6");
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 5"), "");

    Form1->GrilleStructures->setCurrentRow(structureRow("Une"));
    // Delete on a node removes the structure and clears it from every member's list.
    Form1->GrilleStructuresKeyDown(Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM structures"), 0);
    EXPECT_EQ(text("SELECT e_structures FROM employes WHERE e_id = 6"), "");
}

TEST_F(ManagerPageTest, AStructureKeepsItsNameWhenRenamedToAnothersAndDuplicatesAreDropped) {
    exec("INSERT INTO structures (s_id, s_nom) VALUES (1, 'Une'), (2, 'Deux');");
    Form1->tabStructuresShow();
    Form1->GrilleStructures->setCurrentRow(structureRow("Deux"));
    Form1->GrilleStructuresClick();
    Form1->AdvMetroButton19Click();
    EXPECT_EQ(Form24->structureNom->text(), "Deux");
    Form24->structureNom->setText("Une");
    Form24->AdvMetroButton1Click();
    // Renaming Deux to the existing name Une is refused; the popup then resets, with structureId
    // 0.
    EXPECT_EQ(text("SELECT s_nom FROM structures WHERE s_id = 2"), "Deux");
    EXPECT_EQ(Form24->structureId, 0);

    Form24->structureNom->setText("Une");
    Form24->AdvMetroButton1Click();
    // A new structure with a taken name is not added, so the count stays at 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM structures"), 2);

    Form1->GrilleStructures->setCurrentRow(structureRow("Deux"));
    Form1->GrilleStructuresClick();
    Form24->structureNom->setText("Compagnie <l'Envol>");
    Form24->AdvMetroButton1Click();
    EXPECT_EQ(text("SELECT s_nom FROM structures WHERE s_id = 2"), "Compagnie <l'Envol>");
    // The name is stored raw but shown HTML-escaped, which is why the row is looked up by its
    // escaped text.
    EXPECT_EQ(Form1->GrilleStructures->cell(1, structureRow("Compagnie &lt;l'Envol&gt;")),
              "<B>Compagnie &lt;l'Envol&gt;</B>");
}

TEST_F(ManagerPageTest, AWriteTheFileRefusesIsReportedAndThePopupKeepsWhatWasTyped) {
    // query_only makes every write to the file fail.
    exec("PRAGMA query_only = ON;");
    Form24->structureId = 0;
    Form24->structureNom->setText("Nouvelle");
    scripted.expectError("L'enregistrement n'a pas pu être fait");
    Form24->AdvMetroButton1Click();
    // After the reported failure, the popup still holds what was typed.
    EXPECT_EQ(Form24->structureNom->text(), "Nouvelle");

    Form24->employeId = 0;
    Form24->prenom->setText("Anne");
    Form24->nom->setText("Martin");
    scripted.expectError("L'enregistrement n'a pas pu être fait");
    Form24->bttnEmployeValiderClick();
    EXPECT_EQ(Form24->nom->text(), "Martin");
    exec("PRAGMA query_only = OFF;");
    // Run once writes are allowed again; a total of 0 shows that neither failed save wrote a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM structures") + count("SELECT COUNT(*) FROM employes"), 0);
}

TEST_F(ManagerPageTest, PaymentsShowWhoIsPaidAndAClickTogglesTheStoredList) {
    exec(
        "INSERT INTO structures (s_id, s_nom) VALUES (1, 'Une');"
        "INSERT INTO employes (e_id, e_nom, e_prenom) VALUES (3, 'Trois', 'a'), (5, 'Cinq', 'b'), (8, "
        "'Huit', 'c');"
        "INSERT INTO evenements (e_id, e_date, e_nom, e_employeur_id, e_structure_id) VALUES"
        " (5, '2026-12-20 00:00:00.000', 'Gala', 1, 1);"
        "INSERT INTO evenementspaiements (ep_evenement_id, ep_salaries, ep_payes) VALUES (5, '3,5,8', '5');");
    Form1->tabEvenementsShow();
    const Grid& events = *Form1->GrilleEvenements;
    // Column 6 counts the unpaid staff among ep_salaries: staff 3 and 8 out of 3, 5 and 8, giving
    // 2.
    EXPECT_EQ(events.cell(6, 1), "2");
    Form1->GrilleEvenements->setCurrentRow(1);
    Form1->GrilleEvenementsClick();
    Form1->bttnEvenementsPaiementsClick();
    const Grid& payments = *Form24->GrillePaiements;
    // One header row plus one row per listed staff member.
    ASSERT_EQ(payments.rowCount(), 4);
    const QString ticks[] = {"UNCHECKED", "CHECKED", "UNCHECKED"};
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(payments.cell(0, row),
                  QString("<P align=\"center\"><IMG src=\"%1\"></P>").arg(ticks[row - 1]));

    exec("UPDATE evenementspaiements SET ep_payes = '5,7' WHERE ep_evenement_id = 5;");
    // The popup is reopened so that it reads the updated ep_payes.
    Form1->bttnEvenementsPaiementsClick();
    // Clicking staff 5's row takes 5 out of "5,7", leaving "7"; staff 7 is not listed, so all
    // three staff are now unpaid.
    Form24->GrillePaiementsMouseUp(2);
    EXPECT_EQ(text("SELECT ep_payes FROM evenementspaiements WHERE ep_evenement_id = 5"), "7");
    EXPECT_EQ(events.cell(6, 1), "3");
    Form24->GrillePaiementsMouseUp(2);
    // A second click appends 5 again at the end, and column 4 marks the row as paid.
    EXPECT_EQ(text("SELECT ep_payes FROM evenementspaiements WHERE ep_evenement_id = 5"), "7,5");
    EXPECT_EQ(payments.cell(4, 2), "1");

    // The Delete key deletes the selected event with its payments, asking nothing.
    Form1->GrilleEvenementsKeyDown(Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM evenements"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM evenementspaiements"), 0);
}

TEST_F(ManagerPageTest, TheEventPopupNeedsAStructureAndShowsAnEventAsStored) {
    // Without any structure, the popup refuses to open.
    scripted.expectInformation("Vous n'avez pas encore créé de structures...");
    Form1->bttnEvenementsNewClick();
    EXPECT_FALSE(Form24->EvenementPopup->isVisible());

    // The event's employer shares its trade name with employer 1.
    exec("INSERT INTO structures (s_id, s_nom) VALUES (1, 'Une'), (2, 'Deux');"
         "INSERT INTO employeurs (e_id, e_raison_sociale, e_commune) SELECT 7, e_raison_sociale, 'Brest' "
         "FROM employeurs WHERE e_id = 1;"
         "INSERT INTO evenements (e_id, e_date, e_nom, e_employeur_id, e_structure_id) VALUES"
         " (4, '2026-11-30 00:00:00.000', 'Bal', 7, 2);");
    Form1->tabEvenementsShow();
    Form1->GrilleEvenements->setCurrentRow(1);
    Form1->bttnEvenementsEditClick();
    EXPECT_EQ(Form24->evenementNom->text(), "Bal");
    EXPECT_EQ(Form24->evenementDate->date(), QDate(2026, 11, 30));
    EXPECT_EQ(Form24->evenementStructures->currentText(), "Deux");
    // With no proposal, the link box is unticked and disabled, so the stored e_proposition_id
    // stays 0.
    EXPECT_FALSE(Form24->evenementIsLinked->isChecked());
    EXPECT_FALSE(Form24->evenementIsLinked->isEnabled()) << "no proposal";

    // A changed name is written; the staff and payments stay.
    Form24->evenementNom->setText("Grand bal");
    Form24->AdvMetroButton2Click();
    // Employer 7 has the same trade name as employer 1, yet the saved row keeps 7.
    EXPECT_EQ(text("SELECT e_nom || '|' || e_structure_id || '|' || e_proposition_id || '|' || "
                   "e_employeur_id FROM evenements"),
              "Grand bal|2|0|7");
    EXPECT_EQ(count("SELECT COUNT(*) FROM evenementspaiements"), 0);
    EXPECT_EQ(Form1->GrilleEvenements->cell(1, 1), "Grand bal");
}

TEST_F(ManagerPageTest, TheEventsSheetBuildsItsPrintMenuAndTheSimulatorNeedsAnAddress) {
    QTabBar* tabs = Form1->pageManagerTabs->tabBar();
    Form1->show();
    // A real mouse click on tab 2 of the shown window, so that the tab change runs through the tab
    // bar's signals.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(Form1->pageManagerTabs->currentWidget(), Form1->tabEvenements);
    QStringList captions;
    for (const QAction* item : Form1->aspmImpressions->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions, (QStringList{"DPAE", "Contrat d'engagement", "Mandat", "Feuille de présence", "-",
                                     "Exports multiples..."}));
    EXPECT_FALSE(Form1->bttnAddEverything->isVisibleTo(Form1));

    // With neither the environment url nor the GUSO/Site setting, the simulator reports that it
    // cannot open.
    qunsetenv("VELMORA_GUSO_URL");
    scripted.expectInformation("Le simulateur du GUSO ne peut pas s'ouvrir");
    Form1->AdvSmoothButton1Click();
    Form1->fichierPreferences->writeString("GUSO", "Site", "http://127.0.0.1:9/");
    Form1->AdvSmoothButton1Click();
    ASSERT_FALSE(scripted.calls().isEmpty());
    // The last scripted call is the desktop opening: the Site setting followed by the simulator's
    // path.
    EXPECT_EQ(scripted.calls().last().text,
              "http://127.0.0.1:9/webguso/accueil.layout.header.liensimulercotisations");
}

} // namespace
