#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// The program's own routines run on one input at a time, in a temporary home of their own (HOME and
// the XDG folders point into it), with every message box answered "Non" or closed.
class FuzzTargets {
public:
    FuzzTargets();
    ~FuzzTargets();

    // False when the home or the seeds could not be made; the reason is printed.
    bool ready() const { return m_ready; }

    // The valid inputs mutations start from: the demonstration work file made by the program, the
    // settings file the program wrote while that file was open, and an employers' CSV text.
    const QByteArray& workFileSeed() const { return m_workFileSeed; }
    const QByteArray& settingsSeed() const { return m_settingsSeed; }
    const QByteArray& csvSeed() const { return m_csvSeed; }

    // Where a work-file input is written before it is mutated in place.
    QString workFilePath() const;

    // Opens the work file through the open command's routine and shows every page of the main window;
    // false when the file was refused.
    bool runWorkFile();
    // Ends the program and starts it again on these settings, as a user would: the windows are
    // created, the main window shown (which reopens the last work file), its files page shown, and
    // the window closed.
    void runSettings(const QByteArray& settings);
    // Cuts every line of the text into fields as the program does, with ";" and with ",", and reads each
    // field as the program reads numbers, dates and worked-day lists.
    void runCsv(const QByteArray& csv);

    // The routines that take a path from the user, each given a named pipe in place of a file: the
    // work file's opening, the open command, the files page's preview and its cloud folder's list,
    // the CSV import. `routine` names one of them (namedPipeRoutines()); none may wait on the pipe.
    void runNamedPipe(const QByteArray& routine);
    static QList<QByteArray> namedPipeRoutines();

    // The kill loop on a copy of the work-file seed; prints what it found and returns false on a
    // lost save or when it could not run.
    bool runKills(int runs, quint64 seed);

private:
    QString settingsPath() const;
    bool makeSeeds();

    QTemporaryDir m_home;
    bool m_ready = false;
    QByteArray m_workFileSeed;
    QByteArray m_settingsSeed;
    QByteArray m_csvSeed;
};
