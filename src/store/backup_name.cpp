#include "store/backup_name.h"

#include "dialogs/preferences_window.h"
#include "platform/clock.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>

QString backupFileName(const BackupNameParts& parts, const QString& lastName, const QDate& today,
                       bool workFileOpen) {
    if (!workFileOpen) return QStringLiteral("aucun fichier ouvert...");
    QString dateText;
    if (parts.dateFormat == 0)
        dateText = today.toString(QStringLiteral("yyyyMMdd"));
    else if (parts.dateFormat == 1)
        dateText = today.toString(QStringLiteral("ddMMyyyy"));

    if (!parts.prefix && !parts.name && !parts.date) return QStringLiteral("sauvegarde");
    if (!parts.prefix && !parts.name)
        return QString::number(today.year()) + QString::number(today.month()) + QString::number(today.day());
    if (!parts.prefix && !parts.date) return lastName.isEmpty() ? QStringLiteral("...") : lastName;

    QStringList pieces;
    if (parts.prefix) pieces.append(nomLogiciel);
    if (parts.name && !lastName.isEmpty()) pieces.append(lastName);
    if (parts.date) pieces.append(dateText);
    return pieces.join(u'_');
}

QString backupFileNameFrom(const TForm19& preferences) {
    const BackupNameParts parts{preferences.cbPrefsFichierSauvegardePrefixe->isChecked(),
                                preferences.cbPrefsFichierSauvegardeNom->isChecked(),
                                preferences.cbPrefsFichierSauvegardeDate->isChecked(),
                                preferences.cbPrefsBackupDateFormat->currentIndex()};
    const bool open = workFileIsOpen();
    return backupFileName(parts, open ? profilNom() : QString(), currentDate(), open);
}

QString nomFichierSauvegarde() {
    return backupFileNameFrom(*Form19);
}
