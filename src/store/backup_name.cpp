/*
 * Builds the backup name from the ticked parts: the cases with no part, the date alone or the name
 * alone return early, and the rest join the product name, last name and date text with
 * underscores.
 */
#include "store/backup_name.h"

#include "store/variables.h"

#include <QStringList>

QString backupFileName(const BackupNameParts& parts, const QString& lastName, const QDate& today,
                       bool workFileOpen) {
    if (!workFileOpen) return QStringLiteral("aucun fichier ouvert...");
    QString dateText;
    if (parts.dateFormat == 0)
        dateText = today.toString(QStringLiteral("yyyyMMdd"));
    else if (parts.dateFormat == 1)
        dateText = today.toString(QStringLiteral("ddMMyyyy"));

    if (!parts.prefix && !parts.name && !parts.date) return QStringLiteral("sauvegarde");
    // Month 3 and day 5 give the year followed by "35", not "0305".
    if (!parts.prefix && !parts.name)
        return QString::number(today.year()) + QString::number(today.month()) + QString::number(today.day());
    if (!parts.prefix && !parts.date) return lastName.isEmpty() ? QStringLiteral("...") : lastName;

    QStringList pieces;
    if (parts.prefix) pieces.append(nomLogiciel);
    // An empty last name is left out rather than joined as an empty piece.
    if (parts.name && !lastName.isEmpty()) pieces.append(lastName);
    if (parts.date) pieces.append(dateText);
    return pieces.join(u'_');
}
