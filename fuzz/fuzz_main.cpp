// Feeds the program damaged work files, settings files and CSV texts, built with the address and
// undefined-behaviour sanitizers (make fuzz). The inputs run in a worker process of the same program;
// each is written to <out>/current.<kind> before it runs. When the worker ends on a sanitizer report,
// that input is kept as <out>/failure.<kind>; when one input runs longer than the hang limit, as
// <out>/hang.<kind>. "--replay <file>" runs one kept input again, in this process.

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

enum Kind { workFile, settingsFile, csvText };
const char* const extensions[] = {"vl4", "ini", "csv"};
const char* const kindNames[] = {"work files", "settings files", "CSV texts"};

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

// Runs one input, timed by the watchdog; false when a routine let an exception out other than the
// French error that a handler's boundary shows.
bool run(FuzzTargets& targets, Kind kind, const QByteArray& input) {
    inputStartedAt = nowMs();
    bool ok = true;
    try {
        switch (kind) {
        case workFile:
            writeFile(targets.workFilePath(), input);
            if (targets.runWorkFile()) ++openedWorkFiles;
            break;
        case settingsFile:
            targets.runSettings(input);
            break;
        case csvText:
            targets.runCsv(input);
            break;
        }
    } catch (const UserError&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nvelmora_fuzz: exception \"%s\"\n", error.what());
        ok = false;
    } catch (...) {
        std::fprintf(stderr, "\nvelmora_fuzz: unknown exception\n");
        ok = false;
    }
    inputStartedAt = 0;
    return ok;
}

QByteArray nextInput(FuzzTargets& targets, Kind kind, Random& random) {
    switch (kind) {
    case workFile: {
        const QString path = targets.workFilePath();
        if (random() % 5 == 0) return mutateBytes(targets.workFileSeed(), random);
        writeFile(path, targets.workFileSeed());
        mutateWorkFile(path, random);
        return readFile(path);
    }
    case settingsFile:
        return mutateSettings(targets.settingsSeed(), random);
    case csvText:
        return mutateCsv(targets.csvSeed(), random);
    }
    return {};
}

Kind drawKind(Random& random) {
    const int draw = int(random() % 10);
    return draw < 5 ? workFile : draw < 8 ? settingsFile : csvText;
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
                                          QStringLiteral("Runs one kept input (.vl4, .ini or .csv)."),
                                          QStringLiteral("file"));
    const QCommandLineOption seedsOption(
        QStringLiteral("write-seeds"),
        QStringLiteral("Writes the valid inputs mutations start from, then stops."),
        QStringLiteral("folder"));
    const QCommandLineOption workerOption(
        QStringLiteral("worker"), QStringLiteral("Runs the inputs in this process (used by the campaign)."));
    parser.addOptions({seedOption, countOption, secondsOption, hangOption, outOption, replayOption,
                       seedsOption, workerOption});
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
        const Kind kind = suffix == u"ini" ? settingsFile : suffix == u"csv" ? csvText : workFile;
        const QByteArray input = readFile(replayed);
        setPaths(out, kind);
        writeFile(QFile::decodeName(currentPath), input);
        const bool ok = run(targets, kind, input);
        std::printf("velmora_fuzz: %s replayed %s\n", qPrintable(replayed), ok ? "without a finding" : "");
        return ok ? 0 : 1;
    }

    const quint64 seed = parser.value(seedOption).toULongLong();
    const int count = parser.value(countOption).toInt();
    const qint64 limitMs = parser.value(secondsOption).toLongLong() * 1000;
    Random random(seed);
    int ran[3] = {0, 0, 0};
    int exceptions = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    int index = 0;
    for (; index < count && elapsed.elapsed() < limitMs; ++index) {
        const Kind kind = drawKind(random);
        const QByteArray input = nextInput(targets, kind, random);
        setPaths(out, kind);
        writeFile(QFile::decodeName(currentPath), input);
        if (!run(targets, kind, input)) {
            ++exceptions;
            const QString kept = QDir(out).filePath(
                QStringLiteral("exception-%1.%2").arg(index).arg(QString::fromLatin1(extensions[kind])));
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
                "page; %d %s; %d %s): no sanitizer report, no hang, %d exceptions\n",
                static_cast<unsigned long long>(seed), index, elapsed.elapsed() / 1000, ran[workFile],
                kindNames[workFile], openedWorkFiles, ran[settingsFile], kindNames[settingsFile],
                ran[csvText], kindNames[csvText], exceptions);
    return exceptions == 0 ? 0 : 1;
}
