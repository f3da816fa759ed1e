#pragma once

#include <QString>

// Writes at `path` a small database in write-ahead mode (a table "recettes" holding one row, 'Tarte').
// With `keepLog`, it is left as another program leaves it while it runs: its "-wal" and "-shm" beside
// it, the row still in the log; otherwise as a program leaves it once closed, the log gone and the
// header still asking for one. False when it could not be written.
bool makeWriteAheadDatabase(const QString& path, bool keepLog);
