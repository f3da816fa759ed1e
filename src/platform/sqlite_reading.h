#pragma once

#include "platform/sqlite.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Reads a database file and leaves its folder as it found it. SQLite creates "-wal" and "-shm"
// files beside a database whose header asks for write-ahead logging, even on a read-only
// connection: such a file is read in place as immutable when no log stands beside it, from a copy in
// a temporary folder (with its "-wal" if it has one) otherwise. Any other file is opened read-only
// where it lies.
class TracelessReading {
public:
    enum class Source {
        // The file itself when reading it leaves no trace, a copy otherwise.
        FileWhereSafe,
        // Always a copy, opened read-write, so that SQLite may roll back a journal left beside the
        // file (the copy of it) before anything can be read.
        Copy,
    };

    // Opens `connection` on `path` (or its copy); isOpen() says whether SQLite accepted it.
    TracelessReading(SqliteConnection& connection, const QString& path, Source source = Source::FileWhereSafe);
    // Closes the connection, then removes the copy.
    ~TracelessReading();
    TracelessReading(const TracelessReading&) = delete;
    TracelessReading& operator=(const TracelessReading&) = delete;

    bool isOpen() const { return m_connection.isOpen(); }

private:
    void openCopy(const QString& path);

    SqliteConnection& m_connection;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
};
