/*
 * Makes a FIFO at the path and, only when that succeeds, starts a watcher thread that polls every
 * 20 ms until destruction. The destructor stops and joins that thread before the members it reads
 * go away, and only then removes the FIFO.
 */
#include "support/named_pipe.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipe::NamedPipe(const QString& path) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    // mkfifo fails when anything already exists at the path; in that case no watcher runs and
    // nothing is removed on destruction.
    m_made = mkfifo(name.constData(), 0600) == 0;
    if (!m_made) return;
    m_watcher = std::thread([this, name] {
        while (!m_stop) {
            // Opening to write without waiting succeeds only while a reader has the pipe open.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                m_opened = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

NamedPipe::~NamedPipe() {
    m_stop = true;
    if (m_watcher.joinable()) m_watcher.join();
    if (m_made) QFile::remove(m_path);
}
