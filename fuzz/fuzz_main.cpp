// Feeds the program damaged work files, settings files and CSV texts, and named pipes where it takes
// a file, built with the address and undefined-behaviour sanitizers (make fuzz). A work file the
// program refuses must be left as it was. The inputs run in a worker process of the same program;
// each is written to <out>/current.<kind> before it runs. When the worker ends on a sanitizer report,
// that input is kept as <out>/failure.<kind>; when one input runs longer than the hang limit, as
// <out>/hang.<kind>; a refused work file that was changed, as <out>/changed-<n>.vl4. "--replay <file>"
// runs one kept input again, in this process. "--kills <n>" then runs the kill loop n times.

#include "mutations.h"
#include "platform/errors.h"
#include "targets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>
#include <unistd.h>

extern "C" const char* __asan_default_options() {
    // Qt keeps memory to the end on purpose: leaks are not what this program looks for.
    return "detect_leaks=0:halt_on_error=1:exitcode=70";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1:exitcode=70";
}

namespace {

enum Kind { workFile, settingsFile, csvText, namedPipe };
// A named-pipe input is the name of the routine given the pipe.
const char* const extensions[] = {"vl4", "ini", "csv", "pipe"};
const char* const kindNames[] = {"work files", "settings files", "CSV texts", "named pipes"};

constexpr int sanitizerExitCode = 70;
constexpr int hangExitCode = 71;

// Kept in a plain buffer: the watchdog thread must not allocate.
char currentPath[4096];
std::atomic<qint64> inputStartedAt{0};

qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Only the input running is on disk as current.<kind>.
void setPaths(const QString& out, Kind kind) {
    for (const char* extension : extensions)
        QFile::remove(QDir(out).filePath(QStringLiteral("current.") + QString::fromLatin1(extension)));
    const auto copy = [&](char* buffer, const char* name) {
        const QByteArray path = QFile::encodeName(
            QDir(out).filePath(QString::fromLatin1(name) + u'.' + QString::fromLatin1(extensions[kind])));
        std::snprintf(buffer, sizeof currentPath, "%s", path.constData());
    };
    copy(currentPath, "current");
}

void watchForHangs(int limitSeconds) {
    std::thread([limitSeconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const qint64 started = inputStartedAt.load();
            if (started != 0 && nowMs() - started > qint64(limitSeconds) * 1000) {
                std::fprintf(stderr, "\nvelmora_fuzz: an input ran longer than the hang limit\n");
                _exit(hangExitCode);
            }
        }
    }).detach();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int openedWorkFiles = 0;
int refusedWorkFiles = 0;

// What SQLite may leave beside a database: its journal, or its log and the log's index.
const QStringList besideSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// The files of those that stand beside `path`.
QStringList filesBeside(const QString& path) {
    QStringList present;
    for (const QString& suffix : besideSuffixes)
        if (QFileInfo::exists(path + suffix)) present.append(suffix);
    return present;
}

enum class Outcome { fine, exception, refusedFileChanged };

// Runs one input, timed by the watchdog: whether a routine let an exception out other than the
// French error that a handler's boundary shows, or changed a work file it refused.
Outcome run(FuzzTargets& targets, Kind kind, const QByteArray& input) {
    inputStartedAt = nowMs();
    Outcome outcome = Outcome::fine;
    QStringList besideBefore;
    try {
        switch (kind) {
        case workFile:
            writeFile(targets.workFilePath(), input);
            besideBefore = filesBeside(targets.workFilePath());
            if (targets.runWorkFile()) {
                ++openedWorkFiles;
            } else {
                ++refusedWorkFiles;
                if (readFile(targets.workFilePath()) != input) {
                    std::fprintf(stderr, "\nvelmora_fuzz: a refused work file was changed\n");
                    outcome = Outcome::refusedFileChanged;
                }
                if (filesBeside(targets.workFilePath()) != besideBefore) {
                    std::fprintf(stderr, "\nvelmora_fuzz: a refused work file left or removed files beside it\n");
                    outcome = Outcome::refusedFileChanged;
                }
            }
            break;
        case settingsFile:
            targets.runSettings(input);
            break;
        case csvText:
            targets.runCsv(input);
            break;
        case namedPipe:
            targets.runNamedPipe(input.trimmed());
            break;
        }
    } catch (const UserError&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nvelmora_fuzz: exception \"%s\"\n", error.what());
        outcome = Outcome::exception;
    } catch (...) {
        std::fprintf(stderr, "\nvelmora_fuzz: unknown exception\n");
        outcome = Outcome::exception;
    }
    inputStartedAt = 0;
    return outcome;
}

QByteArray nextInput(FuzzTargets& targets, Kind kind, Random& random) {
    // What an input left beside the work file would be rolled into the next one.
    for (const QString& suffix : besideSuffixes)
        QFile::remove(targets.workFilePath() + suffix);
    switch (kind) {
    case workFile: {
        const QString path = targets.workFilePath();
        if (random() % 5 == 0) return mutateBytes(targets.workFileSeed(), random);
        writeFile(path, targets.workFileSeed());
        mutateWorkFile(path, random);
        // Now and then a kill in the middle of a write: the input is the file; its hot journal stays
        // beside it while it runs (a replay runs the file alone).
        if (random() % 8 == 0) leaveInTheMiddleOfAWrite(path);
        QByteArray bytes = readFile(path);
        // Now and then a header asking for write-ahead logging, which SQLite answers by making
        // files beside the database as soon as it reads it.
        if (random() % 8 == 1) askForWriteAheadLog(bytes);
        return bytes;
    }
    case settingsFile:
        if (random() % 8 == 0)
            return fillWithKnownFiles(targets.settingsSeed(), targets.workFilePath(), random);
        return mutateSettings(targets.settingsSeed(), random);
    case csvText:
        return mutateCsv(targets.csvSeed(), random);
    case namedPipe: {
        const QList<QByteArray> routines = FuzzTargets::namedPipeRoutines();
        return routines.at(int(random() % quint64(routines.size())));
    }
    }
    return {};
}

Kind drawKind(Random& random) {
    const int draw = int(random() % 20);
    return draw < 10 ? workFile : draw < 16 ? settingsFile : draw < 19 ? csvText : namedPipe;
}

// Runs the campaign in a worker process, so that the input that was running when a sanitizer report
// or the hang watchdog ended the worker can be kept.
int superviseWorker(const QString& out) {
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedChannels);
    worker.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)
                                                              << QStringLiteral("--worker"));
    if (!worker.waitForStarted() || !worker.waitForFinished(-1)) {
        std::fprintf(stderr, "velmora_fuzz: the worker could not run\n");
        return 2;
    }
    const int code = worker.exitStatus() == QProcess::NormalExit ? worker.exitCode() : sanitizerExitCode;
    if (code == 0) return 0;
    const QString kept = code == hangExitCode ? QStringLiteral("hang") : QStringLiteral("failure");
    for (const char* extension : extensions) {
        const QString current =
            QDir(out).filePath(QStringLiteral("current.") + QString::fromLatin1(extension));
        if (!QFileInfo::exists(current)) continue;
        const QString target = QDir(out).filePath(kept + u'.' + QString::fromLatin1(extension));
        QFile::remove(target);
        QFile::rename(current, target);
        std::fprintf(stderr, "velmora_fuzz: %s; the input is kept for replay (--replay %s)\n",
                     code == hangExitCode ? "hang" : "the worker ended on a report", qPrintable(target));
    }
    return code;
}

// Qt's notes on the offscreen platform would drown the findings.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the mutations."),
                                        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Inputs to run at most."),
                                         QStringLiteral("n"), QStringLiteral("3000"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds to run at most."), QStringLiteral("s"),
                                           QStringLiteral("240"));
    const QCommandLineOption hangOption(QStringLiteral("hang"),
                                        QStringLiteral("Seconds after which one input counts as a hang."),
                                        QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder of the kept inputs."),
                                       QStringLiteral("folder"), QStringLiteral("fuzz-findings"));
    const QCommandLineOption replayOption(QStringLiteral("replay"),
                                          QStringLiteral("Runs one kept input (.vl4, .ini, .csv or .pipe)."),
                                          QStringLiteral("file"));
    const QCommandLineOption seedsOption(
        QStringLiteral("write-seeds"),
        QStringLiteral("Writes the valid inputs mutations start from, then stops."),
        QStringLiteral("folder"));
    const QCommandLineOption workerOption(
        QStringLiteral("worker"), QStringLiteral("Runs the inputs in this process (used by the campaign)."));
    const QCommandLineOption killsOption(QStringLiteral("kills"),
                                         QStringLiteral("Kills of the kill loop run after the inputs."),
                                         QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({seedOption, countOption, secondsOption, hangOption, outOption, replayOption,
                       seedsOption, workerOption, killsOption});
    parser.process(application);

    const QString out = QFileInfo(parser.value(outOption)).absoluteFilePath();
    QDir().mkpath(out);
    const bool campaign = !parser.isSet(replayOption) && !parser.isSet(seedsOption);
    if (campaign && !parser.isSet(workerOption)) return superviseWorker(out);
    watchForHangs(parser.value(hangOption).toInt());

    FuzzTargets targets;
    if (!targets.ready()) return 2;

    if (parser.isSet(seedsOption)) {
        const QDir folder(parser.value(seedsOption));
        QDir().mkpath(folder.path());
        const bool written = writeFile(folder.filePath(QStringLiteral("seed.vl4")), targets.workFileSeed()) &&
                             writeFile(folder.filePath(QStringLiteral("seed.ini")), targets.settingsSeed()) &&
                             writeFile(folder.filePath(QStringLiteral("seed.csv")), targets.csvSeed());
        return written ? 0 : 2;
    }

    if (parser.isSet(replayOption)) {
        const QString replayed = parser.value(replayOption);
        const QString suffix = QFileInfo(replayed).suffix();
        const Kind kind = suffix == u"ini"    ? settingsFile
                          : suffix == u"csv"  ? csvText
                          : suffix == u"pipe" ? namedPipe
                                              : workFile;
        const QByteArray input = readFile(replayed);
        setPaths(out, kind);
        writeFile(QFile::decodeName(currentPath), input);
        const bool ok = run(targets, kind, input) == Outcome::fine;
        std::printf("velmora_fuzz: %s replayed %s\n", qPrintable(replayed), ok ? "without a finding" : "");
        return ok ? 0 : 1;
    }

    const quint64 seed = parser.value(seedOption).toULongLong();
    const int count = parser.value(countOption).toInt();
    const qint64 limitMs = parser.value(secondsOption).toLongLong() * 1000;
    Random random(seed);
    int ran[4] = {0, 0, 0, 0};
    int exceptions = 0;
    int changedRefusals = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    int index = 0;
    for (; index < count && elapsed.elapsed() < limitMs; ++index) {
        const Kind kind = drawKind(random);
        const QByteArray input = nextInput(targets, kind, random);
        setPaths(out, kind);
        writeFile(QFile::decodeName(currentPath), input);
        const Outcome outcome = run(targets, kind, input);
        if (outcome != Outcome::fine) {
            ++(outcome == Outcome::exception ? exceptions : changedRefusals);
            const QString kept =
                QDir(out).filePath(QStringLiteral("%1-%2.%3")
                                       .arg(outcome == Outcome::exception ? QStringLiteral("exception")
                                                                          : QStringLiteral("changed"))
                                       .arg(index)
                                       .arg(QString::fromLatin1(extensions[kind])));
            QFile::remove(kept);
            QFile::rename(QFile::decodeName(currentPath), kept);
            std::fprintf(stderr, "velmora_fuzz: the input is kept for replay: %s\n", qPrintable(kept));
        }
        ++ran[kind];
        if ((index + 1) % 100 == 0)
            std::printf("velmora_fuzz: %d inputs, %lld s\n", index + 1, elapsed.elapsed() / 1000);
        std::fflush(stdout);
    }
    for (const char* extension : extensions)
        QFile::remove(QDir(out).filePath(QStringLiteral("current.") + QString::fromLatin1(extension)));
    std::printf("velmora_fuzz: seed %llu, %d inputs in %lld s (%d %s, %d of them opened and shown on every "
                "page, %d refused; %d %s; %d %s; %d %s): no sanitizer report, no hang, %d exceptions, %d "
                "refused work files changed\n",
                static_cast<unsigned long long>(seed), index, elapsed.elapsed() / 1000, ran[workFile],
                kindNames[workFile], openedWorkFiles, refusedWorkFiles, ran[settingsFile],
                kindNames[settingsFile], ran[csvText], kindNames[csvText], ran[namedPipe],
                kindNames[namedPipe], exceptions, changedRefusals);
    std::fflush(stdout);
    const int kills = parser.value(killsOption).toInt();
    const bool killsKept = kills <= 0 || targets.runKills(kills, seed);
    return exceptions == 0 && changedRefusals == 0 && killsKept ? 0 : 1;
}
