/*
 * Computes the dashboard's alert flags and the "année blanche" offer from the preferences file and
 * the work file's database, and applies that offer. Settings are read from the CONFIGURATION
 * section with defaults. alertesTableauDeBord then combines tests on today's date with two
 * queries: the last backup's date and the count of unpaid contracts past their delay.
 * appliqueAnneeBlanche writes the profile's flag and the period's new end inside one transaction.
 */
#include "pages/dashboard_alerts.h"

#include "mainwindow/main_window.h"
#include "platform/errors.h"
#include "platform/settings_file.h"
#include "store/queries.h"

namespace {

// The whole days from the last backup to today; nothing when no backup date can be read.
std::optional<qint64> daysSinceLastBackup(const QDate& today) {
    // An empty backup table gives no date, which the caller treats as an active alert.
    if (compteLignes(QStringLiteral("fichiersauvegardes")) == 0) return std::nullopt;
    SqlStatement query(Form1->DB, QStringLiteral("SELECT fs_date FROM fichiersauvegardes WHERE fs_id = 1;"));
    if (!query.next()) return std::nullopt;
    try {
        const QDate last = dateSqlVersDate(query.text(0));
        if (!last.isValid()) return std::nullopt;
        // daysTo is negative when the stored date lies after today, which keeps the alert off.
        return last.daysTo(today);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

int unpaidContractsDue(const QDate& today, int delay) {
    SqlStatement query(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_paye = 0 AND "
                                                 "? >= date(c_fin_contrat, ?);"));
    // With delay 0 the modifier is "+7 days", so a contract ending on the 1st and still unpaid is
    // due from the 8th.
    query.bind(1, today.toString(Qt::ISODate)).bind(2, unpaidContractDelay(delay));
    return query.next() ? query.integer(0) : 0;
}

} // namespace

DashboardAlertSettings dashboardAlertSettingsFromFile() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    const QString section = QStringLiteral("CONFIGURATION");
    DashboardAlertSettings alerts;
    alerts.enabled = settings.readBool(section, QStringLiteral("ActiverAlertes"), true);
    alerts.updateFromDay = settings.readInteger(section, QStringLiteral("AlerteActualisationDebut"), 28);
    alerts.updateToDay = settings.readInteger(section, QStringLiteral("AlerteActualisationFin"), 7);
    alerts.backupDays = settings.readInteger(section, QStringLiteral("FichierSauvegardeJours"), 30);
    alerts.unpaidDelay = settings.readInteger(section, QStringLiteral("AlerteContratDelai"), 0);
    return alerts;
}

QString unpaidContractDelay(int delay) {
    switch (delay) {
    case 1:
        return QStringLiteral("+15 days");
    case 2:
        return QStringLiteral("+1 month");
    case 3:
        return QStringLiteral("+2 month");
    default:
        return QStringLiteral("+7 days");
    }
}

DashboardAlerts alertesTableauDeBord(const QDate& today, const DashboardAlertSettings& settings) {
    DashboardAlerts alerts{};
    if (!workFileIsOpen() || !settings.enabled) return alerts;
    // The test wraps round the month's end: with 28 and 7, days 28 onward and days 1 to 7 raise
    // the alert.
    alerts[0] = today.day() >= settings.updateFromDay || today.day() <= settings.updateToDay;
    alerts[1] = today.month() == 4;
    const std::optional<qint64> sinceBackup = daysSinceLastBackup(today);
    // A missing or unreadable backup date raises the alert as well.
    alerts[2] = !sinceBackup || *sinceBackup >= settings.backupDays;
    alerts[3] = unpaidContractsDue(today, settings.unpaidDelay) >= 1;
    return alerts;
}

AnneeBlancheOffer offreAnneeBlanche(const QDate& extendedEnd, bool flagSet) {
    AnneeBlancheOffer offer;
    // An invalid end, or one before the first threshold, gives neither a reset nor a button.
    if (!extendedEnd.isValid() || extendedEnd < QDate(2020, 3, 1)) return offer;
    offer.resetFlag = extendedEnd < QDate(2021, 12, 31);
    const bool flagAfterReset = flagSet && !offer.resetFlag;
    // While the end is before the last threshold the flag is reset and the button always shows; at
    // that threshold exactly it shows only when the flag is unset.
    offer.showButton = (extendedEnd <= QDate(2021, 8, 31) && !flagSet) ||
                       (extendedEnd <= QDate(2021, 12, 31) && !flagAfterReset);
    return offer;
}

bool appliqueAnneeBlanche(int periodId, const QString& label) {
    // Both updates run inside one transaction, so the flag and the period change together; a
    // failed write returns before commit.
    SqlTransaction transaction(Form1->DB);
    SqlStatement flag(Form1->DB,
                      QStringLiteral("UPDATE utilisateur SET u_annee_blanche = 1 WHERE u_id = 1;"));
    if (!transaction.isActive() || !flag.execute()) return false;
    SqlStatement period(Form1->DB, QStringLiteral("UPDATE periodes SET p_libelle = ?, "
                                                  "p_date_fin = '2021-12-31 00:00:00.000' WHERE p_id = ?;"));
    period.bind(1, label).bind(2, periodId);
    return period.execute() && transaction.commit();
}
