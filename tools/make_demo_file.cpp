// Makes a demonstration work file with the program's own routine and leaves the settings asking for it
// to be reopened at the next start: the continuous integration starts the program on it.
// Usage: velmora_make_demo_file PATH (HOME and the XDG folders name the home the program will use).

#include "app/application_windows.h"
#include "dialogs/wizard_work_files.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 || QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: velmora_make_demo_file NEW_FILE_PATH\n");
        return 2;
    }
    createApplicationWindows();
    const bool made = creeFichierDemonstration(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    if (made)
        Form1->fichierPreferences->writeString(QStringLiteral("CONFIGURATION"), QStringLiteral("Demarrage"),
                                               QStringLiteral("1"));
    destroyApplicationWindows();
    return made ? 0 : 1;
}
