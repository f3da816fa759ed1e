/*
 * Builds a WAL-mode database under a temporary name and copies its files to the target name.
 * Depending on keepLog, the copy is made while the connection is still open or after it has
 * closed.
 */
#include "support/write_ahead_files.h"

#include "platform/sqlite.h"

#include <QFile>

bool makeWriteAheadDatabase(const QString& path, bool keepLog) {
    // Written beside, then copied: the log survives only while its connection stays open.
    const QString source = path + ".source";
    const char* const suffixes[] = {"", "-wal", "-shm"};
    bool written = false;
    {
        SqliteConnection db;
        // With automatic checkpoints off, the inserted row stays in the -wal file and is never
        // moved into the main file.
        written = db.open(source, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
                  db.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                          "CREATE TABLE recettes (id INTEGER PRIMARY KEY, titre TEXT);"
                          "INSERT INTO recettes (titre) VALUES ('Tarte');") == SQLITE_OK;
        // Closing the last connection checkpoints and removes the log; with keepLog it stays open,
        // so -wal and -shm are present when the files are copied.
        if (!keepLog) db.close();
        // Only files that exist are copied; once one copy fails, the later copies are skipped.
        for (const char* suffix : suffixes)
            if (written && QFile::exists(source + suffix))
                written = QFile::copy(source + suffix, path + suffix);
    }
    // The temporary files are removed only after the block has ended, which is when the connection
    // gets destroyed.
    for (const char* suffix : suffixes)
        QFile::remove(source + suffix);
    return written && (!keepLog || QFile::exists(path + "-wal"));
}
