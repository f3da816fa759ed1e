#include "mainwindow/tform1.h"
#include "pages/page_activation.h"
#include "platform/settings_file.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QFileInfo>
#include <QTabWidget>

namespace {

void showPage(QWidget* page) {
    activeOnglet(page);
    Form1->fichierPreferences->writeInteger(QStringLiteral("CONFIGURATION"), QStringLiteral("LastTabUsed"),
                                            Form1->pageControl->currentIndex());
}

} // namespace

void TForm1::setFileCaption(const QString& path) {
    const QString file =
        path.isEmpty() ? QStringLiteral("Aucun fichier ouvert...") : QFileInfo(path).fileName();
    setWindowTitle(nomLogiciel + u' ' + versionLogiciel() + QStringLiteral(" - ") + file);
}

void TForm1::tbTableauDeBordClick(QObject*) {
    showPage(pageTableauDeBord);
}

void TForm1::tbContratsClick(QObject*) {
    showPage(pageContrats);
}

// The dashboard's figures and the files page's lists are filled here once those pages have their
// controls; until then showing them has nothing to refresh.
void TForm1::pageTableauDeBordShow(QObject*) {}

void TForm1::pageFichiersShow(QObject*) {}
