/*
 * Keeps a replacement for the program's folder in a function-local static and falls back to the
 * executable's folder while it is empty.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>

namespace {

QString& replacedFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString programFolder() {
    const QString& replaced = replacedFolder();
    return replaced.isEmpty() ? QCoreApplication::applicationDirPath() : replaced;
}

void setProgramFolder(const QString& folder) {
    replacedFolder() = folder;
}
