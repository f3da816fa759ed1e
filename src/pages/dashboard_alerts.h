#pragma once

#include <QDate>
#include <QString>
#include <array>

// The dashboard's four alerts: 0 the monthly update, 1 the paid-leave declaration, 2 the backup,
// 3 the contracts waiting for their pay.
inline constexpr int dashboardAlertCount = 4;
using DashboardAlerts = std::array<bool, dashboardAlertCount>;

// The alert settings of CONFIGURATION: ActiverAlertes, AlerteActualisationDebut and Fin (days of
// the month), FichierSauvegardeJours, AlerteContratDelai (0 to 3; any other value counts as 0).
struct DashboardAlertSettings {
    bool enabled = true;
    int updateFromDay = 28;
    int updateToDay = 7;
    int backupDays = 30;
    int unpaidDelay = 0;
};
DashboardAlertSettings dashboardAlertSettingsFromFile();

// The SQLite date modifier of an unpaid-contract delay: "+7 days", "+15 days", "+1 month", "+2 month".
QString unpaidContractDelay(int delay);

// The alerts active on `today` for the open work file; none without a work file or with the alerts
// turned off. A last backup date that cannot be read counts as no backup.
DashboardAlerts alertesTableauDeBord(const QDate& today, const DashboardAlertSettings& settings);

// The "année blanche" offer for the extended end E of the current period and the profile's flag:
// whether the flag is to be reset and whether the button is to be shown.
struct AnneeBlancheOffer {
    bool resetFlag = false;
    bool showButton = false;
};
AnneeBlancheOffer offreAnneeBlanche(const QDate& extendedEnd, bool flagSet);

// Takes the "année blanche": sets the profile's flag and moves the current period to end on
// 31/12/2021 under the label `label`, both or neither. False when a write failed.
bool appliqueAnneeBlanche(int periodId, const QString& label);
