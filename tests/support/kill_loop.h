#pragma once

#include <QString>
#include <QStringList>

// The kill loop: a child process opens a work file as the program does (openWorkFile) and
// writes the remembered period dates one after another (ecritDatePeriodePreferee), reporting each
// write that returned success; the parent kills it (SIGKILL) at a random moment, or right after a
// report, and checks that the file still holds every date reported saved (or a later one).
struct KillLoopOutcome {
    int runs = 0;
    // Writes the children reported saved before they were killed.
    int reportedSaves = 0;
    // Each reported save the file had lost, described.
    QStringList losses;
    // Why the loop could not go on; empty when it ran every run.
    QString failure;
};

// Runs the loop `runs` times on the work file at `path`. A work file context must be installed with
// no work file open: the child is a fork of this process. `seed` makes the moments of the kills repeatable.
KillLoopOutcome runKillLoop(const QString& path, int runs, quint64 seed);
