#pragma once

#include "platform/geo_services.h"

#include <QDialog>

class MapView;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The map window ("Cartes"): the selected employer, the person's home and the road routes between
// them, with the chosen route's driving time and distance, and the weather and traffic layers.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    MapView* WebBrowser1 = nullptr;
    QLabel* lblTrajets = nullptr;
    // What the configured services leave out, in one sentence; hidden while nothing is missing.
    QLabel* lblUnavailable = nullptr;
    // The chosen route's time "HH:MM" and distance in kilometres "0000.00".
    QLabel* lblTime = nullptr;
    QLabel* lblKm = nullptr;
    QPushButton* bttnTrajets = nullptr;
    QPushButton* bttnHome = nullptr;
    QPushButton* bttnDestination = nullptr;
    QComboBox* cbTrajets = nullptr;
    QToolButton* AdvMetroButton1 = nullptr;
    QToolButton* AdvMetroButton2 = nullptr;

    int routeIndex = 0;
    double latitudeDomicile = 0.0;
    double longitudeDomicile = 0.0;
    double latitudeEmployeur = 0.0;
    double longitudeEmployeur = 0.0;

    // Centres the map on the employer's stored position with its marker alone.
    void showEmployer(const GeoPoint& position);
    // Shown: only the controls whose service is configured, the banner's invitation with the routes,
    // and what is not available.
    void FormActivate();
    // Closed: the map back on the home, the routes and their list cleared.
    void FormClose();
    // "Domicile": locates the home (stored once found) and shows it.
    void bttnHomeClick();
    // "Destination": locates the employer selected on the employers page and shows it.
    void bttnDestinationClick();
    // "Trajets": locates both, asks for the routes and lists them; from the route list, shows the
    // chosen one without asking again.
    void bttnTrajetsClick(QObject* sender = nullptr);
    void cbTrajetsChange();
    // The weather and traffic layers.
    void AdvMetroButton1Click();
    void AdvMetroButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Locates the home into latitudeDomicile and longitudeDomicile; false (after its message) when
    // it could not.
    bool locateHome();
    // Shows the route routeIndex: its time and distance, its line on the map.
    void showChosenRoute();
    void setBusy(bool busy);

    // The time and distance displays with their units.
    QWidget* m_routeDisplays = nullptr;

    QList<RouteLeg> m_routes;
};

extern TForm9* Form9;
