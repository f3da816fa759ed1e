#include "app/application_windows.h"
#include "dossier.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "quiet_interaction.h"
#include "store/settings_paths.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

// The start of the program on a settings file at its size limit, filled with work files met once and
// gone since: the windows are created, the defaults checked, the main window shown on the files page,
// whose list forgets every missing file. The start must stay well under a second.

namespace {

// The settings a session leaves, then known files up to the size limit.
QByteArray fullSettingsFile(const QString& path) {
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    content += "\n[Files]\n";
    for (int index = 0;; ++index) {
        const QByteArray next = "/home/utilisateur/Documents/Velmora/Archives/Saison " +
                                QByteArray::number(index).rightJustified(5, '0') +
                                ".vl4=01/01/2026 10:00:00\n";
        if (content.size() + next.size() > SettingsFile::maximumFileSize) break;
        content += next;
    }
    return content;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

static void BM_StartWithAFullSettingsFile(benchmark::State& state) {
    const DossierSession session;
    const QuietInteraction interaction;
    const QString path = Form1->fichierPreferences->path();
    Form1->fichierPreferences->writeString(QStringLiteral("CONFIGURATION"), QStringLiteral("Demarrage"),
                                           QStringLiteral("0"));
    Form1->fichierPreferences->writeBool(QStringLiteral("ASSISTANT"), QStringLiteral("Afficher"), false);
    const QByteArray settings = fullSettingsFile(path);
    for (auto _ : state) {
        state.PauseTiming();
        destroyApplicationWindows();
        if (!writeFile(path, settings)) state.SkipWithError("the settings file could not be written");
        state.ResumeTiming();
        createApplicationWindows();
        Form1->show();
        QApplication::processEvents();
        state.PauseTiming();
        if (!knownFilePaths(*Form1->fichierPreferences).isEmpty())
            state.SkipWithError("the missing files are still listed");
        Form1->close();
        state.ResumeTiming();
    }
    state.counters["settings_bytes"] = double(settings.size());
}
BENCHMARK(BM_StartWithAFullSettingsFile)->Unit(benchmark::kMillisecond)->Iterations(3);
