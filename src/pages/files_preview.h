#pragma once

#include <QDate>
#include <QString>
#include <optional>

class SqliteConnection;

// What the files page shows of a work file: its backup state and a quick preview of its owner.

// The two lines of the backup state: the last copy and the next one due.
struct BackupState {
    QString lastCopy;
    QString nextCopy;
};

// The backup state for the last copy's stored date (nothing when no copy was recorded), the days
// between two copies and today. A stored date that cannot be read counts as a copy long overdue.
BackupState backupState(const std::optional<QString>& lastCopyStored, int days, const QDate& today);

// The preview text of the work file open on `connection`: owner, social-security number, birth date,
// address and number of contracts, one item a line. Nothing when the file has no profile row.
std::optional<QString> profilePreviewText(SqliteConnection& connection);

// The preview of a listed file, read on `connection` opened read-only for the time of the reading and
// closed after it: the file is never written. A locked work file shows only that it is locked; an
// earlier product's database and an unknown file say so.
struct FilePreview {
    enum class Kind { WorkFile, Locked, Earlier, Unknown };
    Kind kind = Kind::Unknown;
    QString text;
};
FilePreview readFilePreview(SqliteConnection& connection, const QString& path);
