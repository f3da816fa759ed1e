// The built program itself, started as a file manager or the desktop starts it, on the files and
// settings that make its start show a message: each start must go on running. The test fixture
// cannot see these faults, since it never goes through the real start with its splash.

#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/settings_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// A start has come to rest (waiting on a message, a window or the user) once its processor time has
// stayed still for that long; it is then watched a while longer, past several ticks of the splash's
// one-second timer, which closes the splash once the windows exist.
constexpr int restMilliseconds = 1500;
constexpr int watchedAfterRestMilliseconds = 3000;
constexpr int longestStartMilliseconds = 120000;

// The processor time the process has used so far, in clock ticks; -1 once it has gone.
long long processorTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which ends with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields[0] == "Z") return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

QProcessEnvironment environmentIn(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELMORA_UPDATE_URL"), QString());
    environment.insert(QStringLiteral("VELMORA_CALCULATOR"), home + QStringLiteral("/aucune-calculatrice"));
    return environment;
}

QString settingsPathIn(const QString& home) {
    return home + QStringLiteral("/.config/Velmora/preferences.ini");
}

// A start of the program in a home of its own.
struct Start {
    QString name;
    QString home;
    QStringList arguments;
    std::unique_ptr<QProcess> process;
};

class ProgramStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One good work file, made by the program's own demonstration maker, and its settings.
        demoHome = std::make_unique<QTemporaryDir>();
        QProcess maker;
        maker.setProcessEnvironment(environmentIn(demoHome->path()));
        maker.start(QStringLiteral(VELMORA_MAKE_DEMO_FILE), {demoHome->filePath(QStringLiteral("Exemple.vl4"))});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { demoHome.reset(); }

    static QString goodFile() { return demoHome->filePath(QStringLiteral("Exemple.vl4")); }
    static QByteArray goodBytes() {
        QFile file(goodFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new home: with no settings, or with the demonstration's settings remembering `lastFile`.
    QString newHome(const QString& lastFile = {}) {
        homes.push_back(std::make_unique<QTemporaryDir>());
        const QString home = homes.back()->path();
        QDir().mkpath(home + QStringLiteral("/.config/Velmora"));
        if (!lastFile.isNull()) {
            QFile::copy(settingsPathIn(demoHome->path()), settingsPathIn(home));
            SettingsFile settings(settingsPathIn(home));
            rememberLastWorkFile(settings, lastFile);
        }
        return home;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    void start(const QString& name, const QString& home, const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environmentIn(home));
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(VELMORA_PROGRAM), arguments);
        starts.push_back({name, home, arguments, std::move(process)});
    }

    // Every start is still running once all have come to rest and a while after; then each is stopped.
    // A busy machine only makes the wait longer, never the test weaker.
    void expectAllStillRunning() {
        for (Start& s : starts) ASSERT_TRUE(s.process->waitForStarted(10000)) << s.name.toStdString();
        waitUntilAllRest();
        QThread::msleep(watchedAfterRestMilliseconds);
        for (Start& s : starts) {
            // The process's end is only seen through a wait: this test runs no event loop.
            const bool running = !s.process->waitForFinished(100);
            s.process->kill();
            s.process->waitForFinished(10000);
            EXPECT_TRUE(running) << s.name.toStdString() << " stopped by itself (status "
                                 << s.process->exitCode() << "):\n"
                                 << s.process->readAll().toStdString();
        }
    }

    void waitUntilAllRest() {
        QElapsedTimer clock;
        clock.start();
        std::vector<long long> ticks(starts.size(), -2);
        std::vector<qint64> stillSince(starts.size(), 0);
        const auto atRest = [&](size_t i) {
            return ticks[i] == -1 || clock.elapsed() - stillSince[i] >= restMilliseconds;
        };
        while (clock.elapsed() < longestStartMilliseconds) {
            bool allAtRest = true;
            for (size_t i = 0; i < starts.size(); ++i) {
                const long long now = processorTicks(starts[i].process->processId());
                if (now != ticks[i]) stillSince[i] = clock.elapsed();
                ticks[i] = now;
                allAtRest = allAtRest && atRest(i);
            }
            if (allAtRest) return;
            QThread::msleep(100);
        }
    }

    static std::unique_ptr<QTemporaryDir> demoHome;
    QTemporaryDir files;
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::vector<Start> starts;
};

std::unique_ptr<QTemporaryDir> ProgramStart::demoHome;

TEST_F(ProgramStart, ARefusedFileGivenOrRememberedLeavesTheProgramRunning) {
    const QByteArray good = goodBytes();
    ASSERT_GT(good.size(), 8192);
    QByteArray damaged = good;
    damaged.replace(4096, 4096, QByteArray(4096, '\x5A'));
    QByteArray damagedAskingForWal = damaged;
    damagedAskingForWal[18] = 2;
    damagedAskingForWal[19] = 2;

    const QString folder = files.filePath(QStringLiteral("Dossier.vl4"));
    QDir().mkpath(folder);
    const QString pipe = files.filePath(QStringLiteral("Tube.vl4"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString unreadable = writeFile(QStringLiteral("Illisible.vl4"), good);
    QFile::setPermissions(unreadable, {});

    const std::vector<std::pair<QString, QString>> refused = {
        {QStringLiteral("absent"), files.filePath(QStringLiteral("Absent.vl4"))},
        {QStringLiteral("empty"), writeFile(QStringLiteral("Vide.vl4"), {})},
        {QStringLiteral("text"), writeFile(QStringLiteral("Texte.vl4"), "Bonjour\nCeci est un texte.\n")},
        {QStringLiteral("damaged"), writeFile(QStringLiteral("Abime.vl4"), damaged)},
        {QStringLiteral("damaged, asking for a log"), writeFile(QStringLiteral("Journal.vl4"), damagedAskingForWal)},
        {QStringLiteral("cut"), writeFile(QStringLiteral("Coupe.vl4"), good.left(good.size() / 2))},
        {QStringLiteral("folder"), folder},
        {QStringLiteral("named pipe"), pipe},
        {QStringLiteral("unreadable"), unreadable},
    };
    for (const auto& [kind, path] : refused) {
        start(kind + QStringLiteral(" given"), newHome(), {path});
        start(kind + QStringLiteral(" remembered"), newHome(path));
    }
    expectAllStillRunning();
}

TEST_F(ProgramStart, EveryMessageOfTheStartLeavesTheProgramRunning) {
    // A settings file too large to be read: the start warns that nothing will be kept.
    const QString largeSettings = newHome();
    QFile settings(settingsPathIn(largeSettings));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[CONFIGURATION]\nVersionBrenk=4\n[BOURRAGE]\n");
    while (settings.size() <= 1100 * 1024) settings.write("cle=" + QByteArray(200, 'x') + '\n');
    settings.close();
    start(QStringLiteral("settings too large"), largeSettings);

    // The earlier product's data folder: the start asks whether to rename it.
    const QString earlierFolder = newHome();
    QDir().mkpath(earlierFolder + QStringLiteral("/Documents/Brenk"));
    start(QStringLiteral("earlier data folder"), earlierFolder);

    // A file asking for its password, remembered; a good file remembered and given.
    const QString locked = writeFile(QStringLiteral("Protege.vl4"), goodBytes());
    {
        SqliteConnection db;
        ASSERT_TRUE(db.open(locked));
        ASSERT_EQ(db.exec(QStringLiteral("UPDATE file SET f_locked = 1, f_password = 'cGFzc2U=';")), SQLITE_OK);
    }
    start(QStringLiteral("locked file remembered"), newHome(locked));
    start(QStringLiteral("good file remembered"), newHome(goodFile()));
    start(QStringLiteral("good file given"), newHome(), {goodFile()});
    expectAllStillRunning();
}

} // namespace
