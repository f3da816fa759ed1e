#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe (FIFO) in place of a file, as any user can make one by mistake. Opening it to read
// waits until something opens it to write: while it lives, a watcher opens it to write whenever a
// reader waits, which frees that reader and records that the pipe was opened, so that a test fails
// rather than hangs.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // False when the pipe could not be made.
    bool made() const { return m_made; }
    const QString& path() const { return m_path; }
    // Whether anything opened the pipe to read since it was made.
    bool wasOpened() const { return m_opened; }

private:
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
