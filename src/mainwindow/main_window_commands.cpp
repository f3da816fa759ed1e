/*
 * Builds the window caption from the product name, its version and the open work file's name, or a
 * no-file notice.
 */
#include "mainwindow/main_window.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QFileInfo>

void TForm1::setFileCaption(const QString& path) {
    const QString file =
        path.isEmpty() ? QStringLiteral("Aucun fichier ouvert...") : QFileInfo(path).fileName();
    setWindowTitle(nomLogiciel + u' ' + versionLogiciel() + QStringLiteral(" - ") + file);
}

