/*
 * Locates the employer address typed in the panel with the configured geocoding service and shows
 * it on the map and in the latitude and longitude labels. Showing the map tab sets or clears the
 * map's notice and starts Timer1, whose tick geocodes quietly for the selected employer. The two
 * buttons run the same geocode but show a message when no service is configured.
 * bttnEmployeursMapClick instead opens Form9 on the stored position of the selected employer.
 */
#include "mainwindow/employers_page.h"

#include "mainwindow/main_window.h"
#include "mainwindow/map_window.h"
#include "pages/employers_list.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/map_view.h"
#include "platform/user_interaction.h"
#include "store/employer_records.h"
#include "store/geo_locations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString noService =
    QStringLiteral("Aucun service de cartographie n'est configuré : la localisation des "
                   "adresses n'est pas disponible.");

} // namespace

void EmployersPage::tabCarteShow() {
    GMMap->setNotice(servicesCartographie().geocoderConfigured() ? QString() : noService);
    Timer1->start();
}

void EmployersPage::Timer1Timer() {
    // Stopped first, so each start gives one geocode; row 0 and rows without an employer id are
    // skipped.
    Timer1->stop();
    const int row = grilleEmployeurs->currentRow();
    if (row < 1 || grilleEmployeurs->cell(employersListIdColumn, row).isEmpty()) return;
    geocodePanelAddress(true);
}

void EmployersPage::bttnEmployeursLocaliserClick() {
    geocodePanelAddress(false);
}

void EmployersPage::AdvGlowButton3Click() {
    TabsPanelEmployeurs->setCurrentWidget(tabCarte);
    geocodePanelAddress(false);
}

void EmployersPage::geocodePanelAddress(bool quietWithoutService) {
    const QString address = editEmployeursAdresse->text() + QStringLiteral(" ") + editEmployeursCP->text() +
                            QStringLiteral(" ") + editEmployeursCommune->text();
    // Trimmed because the two joining spaces make the raw string non-empty even when all three
    // fields are empty; three empty fields give "  ", which trims to empty.
    if (address.trimmed().isEmpty()) {
        interaction().showMessage(MessageIcon::None, {}, QStringLiteral("adresse vide"));
        return;
    }
    const GeoServices services = servicesCartographie();
    if (!services.geocoderConfigured()) {
        if (!quietWithoutService) interaction().information(noService);
        return;
    }
    // Both locate buttons are disabled while geocode runs and re-enabled before its result is
    // checked, so every later path leaves them enabled.
    for (QPushButton* button : {bttnEmployeursLocaliser, AdvGlowButton3})
        button->setEnabled(false);
    const GeoResult<QList<GeoPoint>> found = services.geocode(address);
    for (QPushButton* button : {bttnEmployeursLocaliser, AdvGlowButton3})
        button->setEnabled(true);
    if (!found.ok()) {
        // The stored position stays: the service did not answer.
        interaction().showMessage(MessageIcon::None, {},
                                  QStringLiteral("Impossible de localiser cette adresse..."));
        return;
    }
    // The coordinates are zeroed once the service has answered, so an address with no match shows
    // 0 and 0 with the map left where it was; with matches only the first is used.
    lblEmployeursLatitude->setText(QStringLiteral("0"));
    lblEmployeursLongitude->setText(QStringLiteral("0"));
    if (found.value.isEmpty()) return;
    const GeoPoint place = found.value.first();
    GMMap->setCentre(place);
    lblEmployeursLatitude->setText(formatNumber(place.latitude));
    lblEmployeursLongitude->setText(formatNumber(place.longitude));
    GMMap->redraw();
}

void EmployersPage::bttnEmployeursMapClick() {
    const int id = selectedEmployerId();
    // An id of 0 means no employer is selected; a missing record opens the window on a default
    // GeoPoint.
    if (id == 0) return;
    const std::optional<EmployerRecord> employer = litEmployeur(id);
    Form9->showEmployer(employer ? GeoPoint{employer->latitude, employer->longitude} : GeoPoint{});
    Form9->exec();
}
