/*
 * Prepares the dashboard each time it is shown: the period combo, the calendar on the current
 * month, and the gauges, lists and grids reset. It then fills the page only when a work file is
 * open and the password panel is hidden. Control states are restored from the preferences file
 * with their signals blocked. The fill runs last, so the clearing steps before it cannot wipe it.
 */
#include "mainwindow/dashboard_page.h"

#include "mainwindow/main_window.h"
#include "pages/contracts_statistics.h"
#include "pages/dashboard_fill.h"
#include "pages/grid_layouts_records.h"
#include "platform/circular_gauge.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/timeline.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"

#include <QBarSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

void DashboardPage::pageTableauDeBordShow() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    const bool fileOpen = workFileIsOpen();

    rempliComboPeriode(cbArchivesLibelle);
    QString currentPeriod;
    libellePeriodeDepuisId(profilPeriodeEnCours(), currentPeriod);
    selectComboLabel(cbArchivesLibelle, currentPeriod);

    const QDate today = currentDate();
    pcTDB->setCurrentPage(today.year(), today.month());
    {
        // Blocking keeps the combo's handler from writing the setting straight back; the worked
        // days are marked once right after.
        const QSignalBlocker blocker(cbTDBJourneesEnGras);
        cbTDBJourneesEnGras->setCurrentIndex(
            settings.readInteger(QStringLiteral("TDB"), QStringLiteral("DatesASurligner"), 0));
    }
    marqueJoursTravaillesTableauDeBord();

    heuresCircularProgress->setValue(0);
    // With no file open nothing of the last one stays: its period gauge and its chart are emptied.
    if (!fileOpen) {
        praCircularProgress->setValue(0);
        Series13->clear();
    }
    const QString job = profilEmploi();
    // Only these three jobs set the hours maximum to 507; for any other job the gauge keeps the
    // maximum it already had.
    if (fileOpen && (job == QStringLiteral("Artiste") || job == QStringLiteral("Ouvrier") ||
                     job == QStringLiteral("Technicien")))
        heuresCircularProgress->setMaximum(507);

    {
        // Read with true as default, so the lock is on when the key is missing; blocked so its
        // handler's refill does not run here.
        const QSignalBlocker blocker(cbTDBPeriodeBloquee);
        cbTDBPeriodeBloquee->setChecked(
            settings.readBool(QStringLiteral("TDB"), QStringLiteral("BloquePeriode"), true));
    }
    const QString order = storedListOrder();
    showListOrderPicture(*bttnTDBSens, order);
    afficheAlertes();
    lblTdbPeriodeAllongement->setVisible(fileOpen);
    // A locked file shows nothing of its figures until its password is typed, but its extension
    // shows; an unlocked file's fill below writes it.
    const bool fills = fileOpen && Form1->pnlPassword->isHidden();
    if (fileOpen && !fills) ecritAllongementPeriode();

    grilleTDB->clearCells();
    prepareGrillesTableauDeBord();
    timeLineTDB_ARE->clear();
    // The first inner tab is brought forward every time the page is shown.
    pageTableauDeBordTabs->setCurrentWidget(tabTableauDeBord);
    evalueAnneeBlanche();

    if (fills) rempliTableauDeBord(order);
}
