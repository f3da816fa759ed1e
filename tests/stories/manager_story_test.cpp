/*
 * Drives the manager page of the demonstration file: employees are created, attached to a
 * structure by dragging a grid row, and an event is created for that structure. The test checks
 * each step both in the work file, read through its path, and in the grids. Employee and structure
 * links are kept as id lists stored as text on both sides. An event's staff and paid staff are
 * stored the same way in its payment row.
 */
#include "platform/grid.h"
#include "support/grid_user_actions.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The demonstration file; today is 12/12/2026.
namespace {

class ManagerStory : public UserStory {
protected:
    // Every test starts on the proposals page of a freshly made demonstration file, and its path
    // is kept so the file can be queried.
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
        showPage("tbPropositions");
    }

    static void newEmployee(const QString& firstName, const QString& lastName) {
        click("bttnEmployesNew");
        typeInto("prenom", firstName);
        typeInto("nom", lastName);
        click("bttnEmployeValider");
    }

    // Row 0 is the header, so the search starts at row 1; it returns -1 when no row holds the
    // text.
    static int rowWith(const Grid& grid, int col, const QString& text) {
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(col, row) == text) return row;
        return -1;
    }

    QString path;
};

TEST_F(ManagerStory, StaffDraggedOntoAStructureMakeUpTheStaffOfItsNewEventWhosePaymentsAreTicked) {
    newEmployee("Anne", "Martin");
    newEmployee("Paul", "Durand");
    click("AdvMetroButton16");
    typeInto("structureNom", "Compagnie l'Envol");
    click("AdvMetroButton1");

    const qlonglong anne = readValue(path, "SELECT e_id FROM employes WHERE e_nom = 'Martin'").toLongLong();
    const qlonglong structure =
        readValue(path, "SELECT s_id FROM structures WHERE s_nom = 'Compagnie l''Envol'").toLongLong();
    ASSERT_GT(anne, 0);
    ASSERT_GT(structure, 0);
    Grid& staff = *find<Grid>("GrilleEmployes");
    Grid& structures = *find<Grid>("GrilleStructures");
    // The staff grid is sorted by last name, so Durand comes before Martin.
    EXPECT_EQ(staff.cell(0, 1), "Durand") << "by last name";
    // Structure names sit in column 4 of the structure tree grid.
    const int node = rowWith(structures, 4, "Compagnie l'Envol");
    ASSERT_GT(node, 0);

    dragGridRow(staff, rowWith(staff, 0, "Martin"), structures, node);
    // The drag records the link on the employee side and on the structure side.
    EXPECT_EQ(
        readValue(path, QString("SELECT e_structures FROM employes WHERE e_id = %1").arg(anne)).toString(),
        QString::number(structure));
    EXPECT_EQ(readValue(path, QString("SELECT s_employes FROM structures WHERE s_id = %1").arg(structure))
                  .toString(),
              QString::number(anne));
    // The structure's row shows its member count in bold, and each member is listed on the rows
    // below it.
    EXPECT_EQ(structures.cell(2, node), "<B>1</B>");
    EXPECT_EQ(structures.cell(2, node + 1), "Martin Anne");

    QTabBar* tabs = find<QTabWidget>("pageManagerTabs")->tabBar();
    // The third tab, at index 2, is clicked with the mouse at its centre, as a user would click
    // it.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    settle();
    click("bttnEvenementsNew");
    typeInto("evenementNom", "Gala d'hiver");
    typeDate("evenementDate", QDate(2026, 12, 20));
    chooseItem("evenementStructures", "Compagnie l'Envol");
    // The map window has a layer button of the same name: the event popup's own save is pressed.
    auto* save = find<QWidget>("EvenementPopup")->findChild<QPushButton*>("AdvMetroButton2");
    ASSERT_TRUE(save && save->isVisible());
    save->click();
    settle();

    const QList<QVariantList> events = readRows(
        path, "SELECT ev.e_id, ev.e_date, ev.e_structure_id, ep.ep_salaries, ep.ep_payes FROM evenements ev "
              "JOIN evenementspaiements ep ON ep.ep_evenement_id = ev.e_id WHERE ev.e_nom = 'Gala d''hiver'");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0][1].toString(), "2026-12-20 00:00:00.000");
    EXPECT_EQ(events[0][2].toLongLong(), structure);
    // The event's staff are the structure's members at save time, so only Anne is listed.
    EXPECT_EQ(events[0][3].toString(), QString::number(anne)) << "Paul belongs to no structure";
    // No one is marked paid when the event is created.
    EXPECT_EQ(events[0][4].toString(), "");
    const Grid& grid = *find<Grid>("GrilleEvenements");
    const int row = rowWith(grid, 1, "Gala d'hiver");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid.cell(0, row), "20/12/2026");
    EXPECT_EQ(grid.cell(2, row), "Compagnie l'Envol");
    // Column 6 counts the staff not yet paid: 1 now, and 0 once Anne is ticked.
    EXPECT_EQ(grid.cell(6, row), "1");

    clickCell("GrilleEvenements", 1, row);
    click("bttnEvenementsPaiements");
    const Grid& payments = *find<Grid>("GrillePaiements");
    ASSERT_EQ(payments.cell(1, 1), "Martin");
    // Clicking the name cell ticks the payment, which stores Anne's id in the paid list.
    clickCell("GrillePaiements", 1, 1);
    EXPECT_EQ(readValue(path, QString("SELECT ep_payes FROM evenementspaiements WHERE ep_evenement_id = %1")
                                  .arg(events[0][0].toLongLong()))
                  .toString(),
              QString::number(anne));
    EXPECT_EQ(payments.cell(4, 1), "1");
    // The row is looked up again because the events grid may be refilled after the payment.
    EXPECT_EQ(grid.cell(6, rowWith(grid, 1, "Gala d'hiver")), "0");
}

} // namespace
