/*
 * Tests the employer route search and the address locating on the employers page, against a
 * loopback HTTP server standing in for the geocoder and the routing service. The fixture points
 * both service URLs at that server through environment variables, stores a home in Paris with zero
 * coordinates and an employer 2 in Lyon, and selects that employer's row. Tests script answers per
 * path with `respond` and count the received requests by path prefix, to show when coordinates are
 * stored and reused rather than asked again.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/map_window.h"
#include "pages/employers_list.h"
#include "platform/grid.h"
#include "platform/map_view.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/loopback_http_server.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A routing answer with two routes and empty geometry. Durations are in seconds and distances in
// metres: 5400 s shows as "01:30", 3660 s as "01:01", 12340 m as "0012.34" km and 20000 m as
// "0020.00" km.
const QByteArray twoRoutes = R"({"code": "Ok", "routes": [
    {"legs": [{"summary": "A6", "duration": 5400, "distance": 12340}], "geometry": {"coordinates": []}},
    {"legs": [{"summary": "N7", "duration": 3660, "distance": 20000}], "geometry": {"coordinates": []}}]})";

// The employers page over a work file whose home is in Paris and whose employer 2 is in Lyon, with the
// map services on a loopback server.
class EmployerMapTest : public AppFixture {
protected:
    // Zero home coordinates force the first route search to geocode the home. The employer grid is
    // filled by opening the page, and the row whose id column is "2" becomes current, so the map
    // acts on the Lyon employer.
    void SetUp() override {
        AppFixture::SetUp();
        qputenv("VELMORA_GEOCODER_URL", server.url("/search").toEncoded());
        qputenv("VELMORA_ROUTES_URL", server.url("/osrm").toEncoded());
        path = createWorkFile();
        ASSERT_TRUE(
            executeSql("UPDATE utilisateur SET u_adresse = '1 rue de Rivoli', u_codepostal = '75001', "
                       "u_commune = 'Paris', u_pays = 'France', u_latitude = 0, u_longitude = 0;"
                       "INSERT INTO employeurs (e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune) "
                       "VALUES (2, 'Cirque', '3 quai', '69002', 'Lyon');"));
        Form1->tbEmployeursClick();
        const Grid& grid = *Form1->grilleEmployeurs;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(employersListIdColumn, row) == "2") Form1->grilleEmployeurs->setCurrentRow(row);
    }
    // The service URLs are emptied after the base teardown, so later tests do not reach a server
    // that is gone.
    void TearDown() override {
        AppFixture::TearDown();
        qputenv("VELMORA_GEOCODER_URL", "");
        qputenv("VELMORA_ROUTES_URL", "");
    }

    // The geocoder finds every address at the same place.
    void geocoderFinds(const char* answer) { server.respond("/search", 200, answer); }

    // Counts every request received so far whose path begins with `prefix`, for example "/osrm"
    // for all route requests.
    int requestsTo(const QString& prefix) const {
        int count = 0;
        for (const auto& request : server.requests())
            count += request.path.startsWith(prefix) ? 1 : 0;
        return count;
    }

    LoopbackHttpServer server;
    QString path;
};

// The geocoder gives the same point for both ends, so the route path repeats "4.830000,45.760000"
// (longitude first, six decimals). The first click geocodes both ends (2 searches) and stores
// their coordinates. The third click finds them stored, so only the route is asked again and the
// search count stays 2.
TEST_F(EmployerMapTest, AFirstRouteSearchLocatesAndStoresBothEndsTheSecondReusesThem) {
    geocoderFinds(R"([{"lat": "45.76", "lon": "4.83"}])");
    server.respond("/osrm/route/v1/driving/4.830000,45.760000;4.830000,45.760000", 200, twoRoutes);
    TForm9& map = *Form9;
    map.bttnTrajetsClick(map.bttnTrajets);

    EXPECT_EQ(readRows(path, "SELECT u_latitude, u_longitude FROM utilisateur"),
              QList<QVariantList>({{45.76, 4.83}}));
    EXPECT_EQ(readRows(path, "SELECT e_latitude, e_longitude FROM employeurs WHERE e_id = 2"),
              QList<QVariantList>({{45.76, 4.83}}));
    ASSERT_EQ(map.cbTrajets->count(), 2);
    EXPECT_EQ(map.cbTrajets->itemText(0), "Trajet 1 : par A6");
    EXPECT_EQ(map.cbTrajets->itemText(1), "Trajet 2 : par N7");
    EXPECT_EQ(map.lblTime->text(), "01:30");
    EXPECT_EQ(map.lblKm->text(), "0012.34");
    EXPECT_EQ(map.lblTrajets->text(), "Paris > Lyon");
    EXPECT_EQ(requestsTo("/search"), 2);

    // The second route of the list: the displays change, nothing is asked again.
    map.cbTrajets->setCurrentIndex(1);
    // Changing the chosen route redraws from the routes already received; the route count staying
    // at 1 shows no new request.
    map.cbTrajetsChange();
    EXPECT_EQ(map.lblTime->text(), "01:01");
    EXPECT_EQ(map.lblKm->text(), "0020.00");
    EXPECT_EQ(map.WebBrowser1->shownRoute(), 1);
    EXPECT_EQ(map.cbTrajets->count(), 2);
    EXPECT_EQ(requestsTo("/osrm"), 1);

    map.bttnTrajetsClick(map.bttnTrajets);
    EXPECT_EQ(requestsTo("/search"), 2);
    EXPECT_EQ(requestsTo("/osrm"), 2);
}

// A "NoRoute" answer raises an error and leaves the route list empty and the time at "00:00".
// After the home coordinates are zeroed again, an empty geocoder answer shows a message, stores
// nothing and asks for no route, so "/osrm" still counts only the first request.
TEST_F(EmployerMapTest, RouteSearchesThatFindNothingSaySoAndStoreNothing) {
    TForm9& map = *Form9;
    // No route between the two ends: the list and displays stay.
    geocoderFinds(R"([{"lat": "45.76", "lon": "4.83"}])");
    server.respond("/osrm/route/v1/driving/4.830000,45.760000;4.830000,45.760000", 200,
                   R"({"code": "NoRoute", "routes": []})");
    scripted.expectError(
        "Aucun trajet n'est disponible pour l'adresse de cet employeur. Peut-être est-elle erronnée...");
    map.bttnTrajetsClick(map.bttnTrajets);
    EXPECT_EQ(map.cbTrajets->count(), 0);
    EXPECT_EQ(map.lblTime->text(), "00:00");

    // A home the geocoder cannot find: nothing stored and no route asked.
    ASSERT_TRUE(executeSql("UPDATE utilisateur SET u_latitude = 0, u_longitude = 0;"));
    geocoderFinds("[]");
    scripted.expectMessage(MessageIcon::None, "Impossible de localiser cette adresse...");
    map.bttnTrajetsClick(map.bttnTrajets);
    EXPECT_EQ(readValue(path, "SELECT u_latitude FROM utilisateur"), 0.0);
    EXPECT_EQ(requestsTo("/osrm"), 1);
}

// Starting labels "44,5" and "1,5" show whether a failed lookup touches them. An empty address is
// refused before any request. A 500 status and a non-JSON body both leave the labels as they were.
// Numeric coordinates are accepted too, and are shown with a comma as the decimal mark. An empty
// result list sets the latitude label to "0".
TEST_F(EmployerMapTest, ThePanelsAddressIsLocatedOnlyWhenTheServiceAnswers) {
    Form1->lblEmployeursLatitude->setText("44,5");
    Form1->lblEmployeursLongitude->setText("1,5");
    Form1->editEmployeursAdresse->clear();
    Form1->editEmployeursCP->clear();
    Form1->editEmployeursCommune->clear();
    scripted.expectMessage(MessageIcon::None, "adresse vide");
    Form1->bttnEmployeursLocaliserClick();
    EXPECT_EQ(server.requests().size(), 0);

    Form1->editEmployeursCommune->setText("Lyon");
    for (const QByteArray& failure : {QByteArray("erreur"), QByteArray("pas du JSON")}) {
        server.respond("/search", failure == "erreur" ? 500 : 200, failure);
        scripted.expectMessage(MessageIcon::None, "Impossible de localiser cette adresse...");
        Form1->bttnEmployeursLocaliserClick();
        EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "44,5");
    }

    geocoderFinds(R"([{"lat": 45.76, "lon": 4.83}])");
    Form1->bttnEmployeursLocaliserClick();
    EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "45,76");
    EXPECT_EQ(Form1->lblEmployeursLongitude->text(), "4,83");
    EXPECT_EQ(Form1->GMMap->centre(), (GeoPoint{45.76, 4.83}));

    geocoderFinds("[]");
    Form1->bttnEmployeursLocaliserClick();
    EXPECT_EQ(Form1->lblEmployeursLatitude->text(), "0");
}

TEST_F(EmployerMapTest, WithoutAServiceTheCarteSheetSaysSoAndItsTimerStaysSilent) {
    // Emptying the geocoder URL leaves no map service, so opening the Carte sheet shows a notice
    // and a timer tick sends nothing.
    qputenv("VELMORA_GEOCODER_URL", "");
    Form1->editEmployeursCommune->setText("Lyon");
    Form1->TabsPanelEmployeurs->setCurrentWidget(Form1->tabCarte);
    EXPECT_TRUE(Form1->GMMap->notice().contains("Aucun service de cartographie"));
    Form1->Timer1Timer();
    EXPECT_EQ(server.requests().size(), 0);
}

} // namespace
