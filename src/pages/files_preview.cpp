/*
 * Builds the texts the files page shows for a work file. backupState turns the last copy's stored
 * date and the copy interval into two lines. readFilePreview opens the path through a read-only
 * reading on the caller's connection, checks the lock flag, then asks profilePreviewText for the
 * owner summary. Only when that yields nothing does it probe the path as an earlier product's
 * database. The reading is scoped to the first branch, so it is closed before the legacy probe
 * looks at the file.
 */
#include "pages/files_preview.h"

#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "platform/sqlite_reading.h"
#include "store/legacy_database.h"
#include "store/queries.h"
#include "store/stored_date_text.h"
#include "store/work_file_open.h"

#include <QFileInfo>

BackupState backupState(const std::optional<QString>& lastCopyStored, int days, const QDate& today) {
    if (!lastCopyStored)
        return {QStringLiteral("Aucune copie sauvegardée."),
                QStringLiteral("Prochaine sauvegarde le ") + formatDate(today.addDays(days)) + u'.'};
    // An unreadable stored date becomes an invalid QDate: the first line then shows the stored
    // text as it is, and the second falls to the overdue message.
    const QDate last = storedDate(*lastCopyStored).value_or(QDate());
    BackupState state;
    state.lastCopy =
        QStringLiteral("Copie effectuée le ") + (last.isValid() ? formatDate(last) : *lastCopyStored) + u'.';
    // The next copy is due only while strictly after today. With days 7 and a copy made 7 days
    // ago, last + 7 equals today, so the line already says the planned copy was not made.
    state.nextCopy = last.isValid() && last.addDays(days) > today
                         ? QStringLiteral("Prochaine sauvegarde le ") + formatDate(last.addDays(days))
                         : QStringLiteral("Dernière copie prévue non effectuée.");
    return state;
}

std::optional<QString> profilePreviewText(SqliteConnection& connection) {
    SqlStatement profile(connection,
                         QStringLiteral("SELECT u_nom, u_prenom, u_nir, u_naissance, u_adresse, "
                                        "u_codepostal, u_commune FROM utilisateur WHERE u_id = 1;"));
    // No row with u_id 1 means no profile, which sends readFilePreview on to the legacy probe.
    if (!profile.next()) return std::nullopt;
    SqlStatement contracts(connection, QStringLiteral("SELECT COUNT(*) FROM contrats;"));
    const int contractCount = contracts.next() ? contracts.integer(0) : 0;
    // No birth date given leaves its line out.
    const std::optional<QDate> birth = storedDate(profile.text(3));
    return profile.text(1) + u' ' + profile.text(0) + QStringLiteral("\n\nN° SS : ") + profile.text(2) +
           (birth ? QStringLiteral("\nNé le ") + formatDate(*birth) : QString()) +
           QStringLiteral("\n\nAdresse : \n\n") + profile.text(4) + u'\n' + profile.text(5) + u'\t' +
           profile.text(6) + QStringLiteral("\n\nContrats : ") + QString::number(contractCount);
}

FilePreview readFilePreview(SqliteConnection& connection, const QString& path) {
    FilePreview preview;
    if (!QFileInfo::exists(path)) return {FilePreview::Kind::Unknown, missingFileMessage(path)};
    if (const TracelessReading reading(connection, path); reading.isOpen()) {
        bool locked = false;
        {
            SqlStatement lock(connection, QStringLiteral("SELECT f_locked FROM file WHERE f_id = 1;"));
            locked = lock.next() && lock.integer(0) != 0;
        }
        if (locked) {
            preview = {FilePreview::Kind::Locked,
                       QStringLiteral("Ce fichier est protégé par un mot de passe.")};
        } else if (const std::optional<QString> text = profilePreviewText(connection)) {
            preview = {FilePreview::Kind::WorkFile, *text};
        }
    }
    // Reached with Unknown when the path did not open for the reading, or opened unlocked without
    // a profile row.
    if (preview.kind != FilePreview::Kind::Unknown) return preview;

    const int version = legacyDatabaseProbe().detectVersion(path);
    if (version == 1 || version == 2)
        return {FilePreview::Kind::Earlier,
                QStringLiteral("Ce fichier, issu de Brenk ") + QString::number(version) +
                    QStringLiteral(", ne peut pas être consulté rapidement.\n\nIl peut être mis à jour en "
                                   "l'ouvrant avec Velmora.")};
    if (version == legacyOlderEngine) return {FilePreview::Kind::Earlier, msgFichierAncienMoteur};
    return {FilePreview::Kind::Unknown, QStringLiteral("Ce fichier n'est pas reconnu par Velmora.")};
}
