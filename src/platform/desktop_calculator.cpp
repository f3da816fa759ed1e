/*
 * Finds a calculator, from VELMORA_CALCULATOR or else the first listed program on the search path,
 * and starts it detached.
 */
#include "platform/desktop_calculator.h"

#include <QProcess>
#include <QStandardPaths>

QString desktopCalculator() {
    const QString configured = qEnvironmentVariable("VELMORA_CALCULATOR").trimmed();
    // A configured name that is not found on the path yields empty, and the list is then not
    // tried.
    if (!configured.isEmpty()) return QStandardPaths::findExecutable(configured);
    for (const char* candidate :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(candidate));
        if (!program.isEmpty()) return program;
    }
    return {};
}

bool startDesktopCalculator() {
    const QString program = desktopCalculator();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}
