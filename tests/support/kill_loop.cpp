/*
 * Runs the crash test behind runKillLoop: the parent resets every remembered date to an early day,
 * forks a child that writes later and later dates and reports each saved step through a pipe,
 * kills it, drains the pipe and compares the file with the last step reported for each slot.
 * dateSlots fixes the slot order that the child and lossesIn both index by. Each run starts from
 * resetDates, so only that run's writes can pass the check.
 */
#include "support/kill_loop.h"

#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/work_file_open.h"

#include <QDate>
#include <QList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QDate firstWritten(2000, 1, 1);
// Earlier than any date the child writes, so after a reset each slot reads as older than every
// date a report can name.
const QDate before(1990, 1, 1);
// Bounds a child that is never killed: the last date it can write is 19999 days after
// firstWritten.
constexpr int writesAtMost = 20000;

// The child: never returns.
[[noreturn]] void writeDatesUntilKilled(const QString& path, const QList<int>& slots, int reports) {
    // _exit rather than exit, so the forked copy runs none of the parent's exit handlers or static
    // destructors; codes 3, 4 and 5 tell a failed opening, write or report apart, and 0 marks a
    // child that ran out of steps.
    if (openWorkFile(path, false) != WorkFileOpening::opened) _exit(3);
    for (int step = 0; step < writesAtMost; ++step) {
        // Step n writes slot n modulo the slot count with firstWritten plus n days, so each slot
        // only moves to later dates; with 3 slots, step 4 writes the second slot with 2000-01-05.
        if (!ecritDatePeriodePreferee(slots[step % slots.size()], firstWritten.addDays(step))) _exit(4);
        // The report follows the write, so a reported step is one whose write had already returned
        // success.
        if (::write(reports, &step, sizeof step) != sizeof step) _exit(5);
    }
    _exit(0);
}

QList<int> dateSlots(const QString& path) {
    SqliteConnection file;
    QList<int> slots;
    if (!file.open(path)) return slots;
    // Ordered by id, so an index means the same slot in the child and in lossesIn; the list is
    // empty when the file cannot be opened.
    SqlStatement ids(file, QStringLiteral("SELECT dpp_id FROM datesPeriodesPreferees ORDER BY dpp_id;"));
    while (ids.next())
        slots.append(ids.integer(0));
    return slots;
}

bool resetDates(const QString& path) {
    SqliteConnection file;
    if (!file.open(path)) return false;
    SqlStatement reset(file, QStringLiteral("UPDATE datesPeriodesPreferees SET dpp_date = ?;"));
    reset.bind(1, dateVersSql(before));
    return reset.execute();
}

// Reads the reports the child sent: waits for `wanted` of them (0: takes what is there). False when
// the child ended or stayed silent for a minute.
bool readReports(int pipe, QList<int>& steps, int wanted) {
    // Loops until enough reports have arrived or, when draining, until the pipe has nothing more
    // to give.
    for (;;) {
        if (wanted > 0 && steps.size() >= wanted) return true;
        pollfd ready{pipe, POLLIN, 0};
        // A child under the sanitizers on a busy machine may take seconds to open the file.
        const int polled = poll(&ready, 1, wanted > 0 ? 60000 : 0);
        if (polled < 0 && errno == EINTR) continue;
        // A timeout, an error or the end of the pipe ends the wait, which is a success only when
        // draining.
        if (polled <= 0) return wanted == 0;
        int step = 0;
        const ssize_t read = ::read(pipe, &step, sizeof step);
        // Once the child is dead, the read end sees end of file, so a short read ends the
        // draining.
        if (read != sizeof step) return wanted == 0;
        steps.append(step);
    }
}

// The file after the kill: each slot must hold its last reported date or a later one.
QStringList lossesIn(const QString& path, const QList<int>& slots, const QList<int>& steps, int run) {
    QStringList losses;
    SqliteConnection file;
    if (!file.open(path)) return {QStringLiteral("run %1: the file could not be opened").arg(run)};
    for (int index = 0; index < slots.size(); ++index) {
        int last = -1;
        // Steps only grow, so the last match is the latest step written to this slot; with 3 slots
        // and steps 0 to 7, index 1 takes step 7.
        for (int step : steps)
            if (step % slots.size() == index) last = step;
        // A slot that no report reached may hold anything, so it is not checked.
        if (last < 0) continue;
        SqlStatement stored(file,
                            QStringLiteral("SELECT dpp_date FROM datesPeriodesPreferees WHERE dpp_id = ?;"));
        stored.bind(1, slots[index]);
        const QString held = stored.next() ? stored.text(0) : QString();
        const QString reported = dateVersSql(firstWritten.addDays(last));
        // The stored texts are zero-padded: they sort as the dates do.
        if (held < reported)
            losses << QStringLiteral("run %1: date %2 holds %3 after %4 was reported saved")
                          .arg(run)
                          .arg(slots[index])
                          .arg(held, reported);
    }
    return losses;
}

} // namespace

KillLoopOutcome runKillLoop(const QString& path, int runs, quint64 seed) {
    KillLoopOutcome outcome;
    const QList<int> slots = dateSlots(path);
    if (slots.isEmpty()) {
        outcome.failure = QStringLiteral("the file holds no remembered date");
        return outcome;
    }
    // The same seed gives the same sequence of modes, report counts and sleeps, though the child's
    // own speed still varies.
    std::mt19937_64 random(seed);
    for (int run = 0; run < runs; ++run) {
        if (!resetDates(path)) {
            outcome.failure = QStringLiteral("run %1: the dates could not be reset").arg(run);
            return outcome;
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            outcome.failure = QStringLiteral("no pipe");
            return outcome;
        }
        const pid_t child = fork();
        // Only the child gets 0 here; it keeps the write end and never returns from
        // writeDatesUntilKilled.
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeDatesUntilKilled(path, slots, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        if (child < 0) {
            ::close(pipeEnds[0]);
            outcome.failure = QStringLiteral("no child process");
            return outcome;
        }
        // Half the kills come right after a report, half at any moment of the opening or the writes.
        QList<int> steps;
        bool heard = true;
        // Either waits for 1 to 40 reports or sleeps up to 0.2 s, which can end before the child
        // has even opened the file.
        if (random() % 2 == 0)
            heard = readReports(pipeEnds[0], steps, 1 + int(random() % 40));
        else
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 200000));
        kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before draining, so every report it sent is already in the pipe.
        waitpid(child, &status, 0);
        readReports(pipeEnds[0], steps, 0);
        ::close(pipeEnds[0]);
        ++outcome.runs;
        // A child ended by SIGKILL does not count as exited; one that exited with a nonzero code,
        // or fell silent before the wanted reports arrived, stopped for its own reason.
        if (!heard || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) {
            outcome.failure =
                QStringLiteral("run %1: the child stopped on its own (status %2)").arg(run).arg(status);
            return outcome;
        }
        outcome.reportedSaves += int(steps.size());
        // Only runs that lasted until their kill are counted here.
        outcome.losses += lossesIn(path, slots, steps, run);
    }
    return outcome;
}
