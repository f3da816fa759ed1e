#include "app/application_windows.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));

    // Qt's own dialogs speak French whatever the machine's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    createApplicationWindows();
    Form1->show();
    const int result = QApplication::exec();
    destroyApplicationWindows();
    return result;
}
