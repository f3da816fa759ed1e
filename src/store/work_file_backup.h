#pragma once

#include <QString>

// The backup copy of the open work file.

// Copies the open work file to `copy` and records today as the last backup (fichiersauvegardes,
// row 1), then says the backup was made. A path naming the open file itself (db_path or
// `openFileName`, whatever way it is written) is refused with an error; a failed copy or a failed
// record is reported and records nothing. Returns true when the copy was made and recorded.
bool saveBackupCopy(const QString& copy, const QString& openFileName);
