/*
 * Tests the employers page from the user's side: adding, flagging, editing, deleting and importing
 * employers, and opening the map window. Each test makes the demonstration work file, starts the
 * program and shows the page. It then acts on the grid "grilleEmployeurs" and the panel
 * "pnlEmployeurs", and reads the work file with readValue or readRows to see what was stored. The
 * map test sets the geocoder and routes addresses to a loopback HTTP server for its scope, so the
 * answers the window shows come from that server.
 */
#include "mainwindow/main_window.h"
#include "pages/employers_list.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "support/loopback_http_server.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace {

// The map services on the loopback server for the scope.
struct MapServicesOn {
    // Points the two environment variables at the server's /search and /osrm addresses. The
    // destructor sets both back to empty, so tests that follow see no server address.
    explicit MapServicesOn(const LoopbackHttpServer& server) {
        qputenv("VELMORA_GEOCODER_URL", server.url("/search").toEncoded());
        qputenv("VELMORA_ROUTES_URL", server.url("/osrm").toEncoded());
    }
    ~MapServicesOn() {
        qputenv("VELMORA_GEOCODER_URL", "");
        qputenv("VELMORA_ROUTES_URL", "");
    }
};

class EmployersStory : public UserStory {
protected:
    // The list row whose name shows `name`; -1 when none.
    static int listedRow(const QString& name) {
        // Row 0 is the heading row, so the search starts at 1; name cells hold HTML, so their
        // plain text is compared.
        const Grid& grid = *find<Grid>("grilleEmployeurs");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(employersListNameColumn, row)).plainText == name) return row;
        return -1;
    }
};

TEST_F(EmployersStory, ANewEmployerTypedInThePanelIsSavedAndListed) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    click("bttnAddEverything");
    typeInto("editEmployeursNom", "Theatre d'Ombres");
    typeInto("editEmployeursAdresse", "3 quai Rambaud");
    typeInto("editEmployeursCP", "69002");
    typeInto("editEmployeursCommune", "Lyon");
    click("bttnEmployeursValider");

    // The apostrophe is doubled in the SQL literal, and exactly one row must hold the address,
    // postcode and town that were typed.
    EXPECT_EQ(readRows(path, "SELECT e_adresse, e_codepostal, e_commune FROM employeurs WHERE "
                             "e_raison_sociale = 'Theatre d''Ombres'"),
              QList<QVariantList>({{"3 quai Rambaud", "69002", "Lyon"}}));
    const int row = listedRow("Theatre d'Ombres");
    ASSERT_GT(row, 0);
    // Column 7 shows the town, and the panel closes after a successful save.
    EXPECT_EQ(find<Grid>("grilleEmployeurs")->cell(7, row), "Lyon");
    EXPECT_TRUE(find<QWidget>("pnlEmployeurs")->isHidden());

    // The same employer a second time is refused and nothing more is stored.
    click("bttnAddEverything");
    typeInto("editEmployeursNom", "Theatre d'Ombres");
    typeInto("editEmployeursCP", "69002");
    typeInto("editEmployeursCommune", "Lyon");
    scripted.expectInformation("Cet établissement existe déjà...");
    click("bttnEmployeursValider");
    // The duplicate, with the same name, postcode and town, is refused, so exactly one matching
    // row remains.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM employeurs WHERE e_commune = 'Lyon' AND e_raison_sociale "
                              "LIKE 'Th%Ombres'"),
              1LL);
}

TEST_F(EmployersStory, AnEmployerOfTheListIsFlaggedThenOpenedAndChanged) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    const int row = listedRow("Inconnu");
    ASSERT_GT(row, 0);
    const QString id = find<Grid>("grilleEmployeurs")->cell(employersListIdColumn, row);

    // A click on the GUSO cell writes e_guso = 1 to the file at once, and the cell's picture
    // becomes CHECKED_GUSO.
    clickCell("grilleEmployeurs", employersListGusoColumn, row);
    EXPECT_EQ(readValue(path, "SELECT e_guso FROM employeurs WHERE e_id = " + id), 1LL);
    EXPECT_EQ(parseCellHtml(find<Grid>("grilleEmployeurs")->cell(employersListGusoColumn, row)).pictureName,
              "CHECKED_GUSO");

    // Selecting the name cell and then pressing the edit button opens the panel on that employer.
    clickCell("grilleEmployeurs", employersListNameColumn, row);
    click("EmployeursEditBttn");
    typeInto("editEmployeursCommune", "Nantes");
    click("bttnEmployeursValider");
    EXPECT_EQ(readValue(path, "SELECT e_commune FROM employeurs WHERE e_id = " + id), "Nantes");
    EXPECT_EQ(find<Grid>("grilleEmployeurs")->cell(7, row), "Nantes");
}

TEST_F(EmployersStory, AChangeIsSavedToTheOpenedEmployerAfterAKeyMovedTheListRow) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    Grid& list = *find<Grid>("grilleEmployeurs");
    ASSERT_GT(list.rowCount(), 3);
    const QString opened = list.cell(employersListIdColumn, 1);
    // A snapshot of every other employer's town, used to show that the save touched none of them.
    const QString othersBefore = readValue(path, "SELECT group_concat(e_commune, '|') FROM employeurs "
                                                 "WHERE e_id <> " +
                                                     opened)
                                     .toString();

    clickCell("grilleEmployeurs", employersListNameColumn, 1);
    click("EmployeursEditBttn");
    // PageDown moves the list's current row away while the panel stays open on the employer of row
    // 1.
    QTest::keyClick(list.view(), Qt::Key_PageDown);
    settle();
    ASSERT_GT(list.currentRow(), 1);
    ASSERT_FALSE(find<QWidget>("pnlEmployeurs")->isHidden());
    typeInto("editEmployeursCommune", "Quimper");
    click("bttnEmployeursValider");

    // The save goes to the employer that was opened, not to the row the key moved to. Row 1 shows
    // Quimper, the current row does not, and the other towns are unchanged.
    EXPECT_EQ(readValue(path, "SELECT e_commune FROM employeurs WHERE e_id = " + opened), "Quimper");
    EXPECT_EQ(readValue(path, "SELECT group_concat(e_commune, '|') FROM employeurs WHERE e_id <> " + opened),
              othersBefore);
    EXPECT_EQ(list.cell(7, 1), "Quimper");
    EXPECT_NE(list.cell(7, list.currentRow()), "Quimper");
}

TEST_F(EmployersStory, AnEmployerWithoutContractsIsDeletedAfterTheConfirmation) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    // A fresh employer has no contracts, so it can be deleted.
    click("bttnAddEverything");
    typeInto("editEmployeursNom", "Salle Provisoire");
    typeInto("editEmployeursCommune", "Brest");
    click("bttnEmployeursValider");
    const int row = listedRow("Salle Provisoire");
    ASSERT_GT(row, 0);
    const int rows = find<Grid>("grilleEmployeurs")->rowCount();

    clickCell("grilleEmployeurs", employersListNameColumn, row);
    click("bttnEmployeursSupprimer");
    ASSERT_TRUE(find<AnchoredPopup>("RemovePopup")->isVisible());
    // AdvGlowButton2 confirms the popup; the employer then leaves the file and the list, which
    // shrinks by one row.
    click("AdvGlowButton2");
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM employeurs WHERE e_raison_sociale = 'Salle Provisoire'"),
              0LL);
    EXPECT_EQ(listedRow("Salle Provisoire"), -1);
    EXPECT_EQ(find<Grid>("grilleEmployeurs")->rowCount(), rows - 1);

    // The Delete key on the list asks the same confirmation.
    clickCell("grilleEmployeurs", employersListNameColumn, 1);
    // The key goes where the grid's focus goes: its table.
    QTest::keyClick(find<Grid>("grilleEmployeurs")->view(), Qt::Key_Delete);
    settle();
    EXPECT_TRUE(find<AnchoredPopup>("RemovePopup")->isVisible());
}

TEST_F(EmployersStory, EmployersOfAnotherWorkFileAreImportedOnce) {
    // A second work file under another name is the source of the import.
    const QString other = makeDemonstrationFile("Autre.vl4");
    ASSERT_EQ(readValue(other, "SELECT COUNT(*) FROM employeurs WHERE e_raison_sociale = 'Inconnu'"), 1LL);
    {
        // The connection lives only in this block, so it is gone before the second file is made
        // and the program starts.
        SqliteConnection db;
        ASSERT_TRUE(db.open(other));
        ASSERT_EQ(
            db.exec("INSERT INTO employeurs (e_raison_sociale, e_codepostal, e_commune) VALUES ('Cirque "
                    "Bleu', '44000', 'Nantes');"),
            SQLITE_OK);
    }
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    const qlonglong before = readValue(path, "SELECT COUNT(*) FROM employeurs").toLongLong();

    // The scripted open-file answer gives Autre.vl4 when the import button asks for a file.
    scripted.expectOpenFile(other);
    click("bttnEmployeursImport");
    EXPECT_EQ(readValue(path, "SELECT e_commune FROM employeurs WHERE e_raison_sociale = 'Cirque Bleu'"),
              "Nantes");
    EXPECT_GT(listedRow("Cirque Bleu"), 0);
    const qlonglong after = readValue(path, "SELECT COUNT(*) FROM employeurs").toLongLong();
    EXPECT_GT(after, before);

    scripted.expectOpenFile(other);
    click("bttnEmployeursImport");
    // A second import of the same file adds nothing, so rows already present are not copied again.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM employeurs").toLongLong(), after);
}

TEST_F(EmployersStory, TheMapWindowOpensOnTheSelectedEmployerAndListsItsRoutes) {
    LoopbackHttpServer server;
    // Every geocoding query gets the same point, so the route is asked from that point to itself.
    // The routes path lists longitude before latitude, with six decimals.
    server.respond("/search", 200, R"([{"lat": "47.2", "lon": "-1.55"}])");
    server.respond(
        "/osrm/route/v1/driving/-1.550000,47.200000;-1.550000,47.200000", 200,
        R"({"code": "Ok", "routes": [{"legs": [{"summary": "A11", "duration": 5400, "distance": 12340}],
                   "geometry": {"coordinates": []}}]})");
    // Set before the program starts and kept until the end of the test.
    const MapServicesOn services(server);
    makeDemonstrationFile();
    startProgram();
    showPage("tbEmployeurs");
    const int row = listedRow("Inconnu");
    ASSERT_GT(row, 0);
    clickCell("grilleEmployeurs", employersListNameColumn, row);

    QString routes;
    QString time;
    // The map window is modal: this callback is set before bttnEmployeursMap, and it copies the
    // route list and the time before closing the window.
    onNextModal([&](QWidget* window) {
        click("bttnTrajets");
        routes = find<QComboBox>("cbTrajets")->currentText();
        time = find<QLabel>("lblTime")->text();
        window->close();
    });
    click("bttnEmployeursMap");
    EXPECT_EQ(routes, "Trajet 1 : par A11");
    // The route's summary gives the label "par A11", and its 5400 seconds show as 01:30, one hour
    // thirty.
    EXPECT_EQ(time, "01:30");
}

} // namespace
