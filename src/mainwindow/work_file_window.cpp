#include "mainwindow/work_file_window.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "store/variables.h"
#include "store/work_file_context.h"
#include "store/work_file_open.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The page on screen shows the file open before: the next activation of any page, that one included,
// fills it again.
void forgetShownPage() {
    Form1->activatedPage = nullptr;
}

// A caller may have closed the connection before a refused opening: the window must not go on
// naming a file whose connection is gone, nor asking for its password.
void forgetClosedFile() {
    if (workFileContext().DB.isOpen() || workFileContext().db_path == extensionFichierTravail) return;
    leaveNoWorkFileOpen();
}

// The files page lists the opened files only while it shows the local disk; its caption tells, even
// when the stored root number is one it does not know.
bool storageRootIsLocal() {
    return Form1->lblFichiersRoot->text() == QStringLiteral("Disque local");
}

void showNavigation() {
    Form1->pnlTop->show();
    Form1->pnlTB->show();
    Form1->pnlPassword->hide();
}

void showPasswordPanel(const QString& path) {
    Form1->pnlTop->hide();
    Form1->pnlTB->hide();
    // The panel lies on the dashboard: that page must show for the panel to be seen.
    Form1->pageControl->setCurrentWidget(Form1->pnlPassword->parentWidget());
    Form1->labelPasswordName->setText(workFileOwnerName(path));
    Form1->pnlPassword->show();
    Form1->editPassword->setFocus();
}

} // namespace

bool ouvreFichierTravail(const QString& path) {
    if (openWorkFile(path, storageRootIsLocal()) != WorkFileOpening::opened) {
        forgetClosedFile();
        return false;
    }
    Form1->OpenDialog.fileName = path;
    Form1->setFileCaption(path);

    // The analyses read the job and the postcode from the profile window: never the previous file's.
    chargeFormulaireProfil();
    forgetShownPage();
    Form1->preparePasswordPanel(QFileInfo(path).fileName());
    if (fichierVerrouille())
        showPasswordPanel(path);
    else
        showNavigation();
    return true;
}

void leaveNoWorkFileOpen() {
    closeWorkFile();
    forgetShownPage();
    Form1->OpenDialog.fileName.clear();
    Form1->setFileCaption({});
    showNavigation();
}
