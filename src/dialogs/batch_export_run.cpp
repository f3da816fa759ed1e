#include "dialogs/batch_export_window.h"

#include "dialogs/batch_export_steps.h"
#include "dialogs/progress_window.h"
#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "pages/report_frame.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <exception>

namespace {

// The main window minimised behind the busy window, the PDF filter without its dialog and progress;
// everything back as it was when the run ends, whether it went through or stopped.
class BatchScene {
public:
    explicit BatchScene(int steps)
        : m_page(Form1->pageControl->currentWidget()), m_state(Form1->windowState()) {
        PdfExport& filter = Form1->frxPDFExport;
        filter.ShowDialog = false;
        filter.ShowProgress = false;
        Form1->showMinimized();
        // Nothing of the minimised window is seen while the pages change under it.
        Form1->setUpdatesEnabled(false);
        formProgression->demarre(QStringLiteral("Création des fichiers PDF"), steps);
    }
    ~BatchScene() {
        formProgression->hide();
        Form1->setUpdatesEnabled(true);
        Form1->setWindowState(m_state & ~Qt::WindowMinimized);
        Form1->show();
        const bool shownAlready = Form1->pageControl->currentWidget() == m_page;
        runGuarded([this] { activeOnglet(m_page); });
        // The contracts list the user comes back to follows their own filter again.
        if (contractsFilterRestored && shownAlready && m_page == Form1->pageContrats)
            runGuarded([] { Form1->cbContratsPeriodeChange(); });
        PdfExport& filter = Form1->frxPDFExport;
        filter.ShowDialog = true;
        filter.ShowProgress = true;
    }
    BatchScene(const BatchScene&) = delete;
    BatchScene& operator=(const BatchScene&) = delete;

    // Set once the planned contracts' step has put the user's done filter back.
    bool contractsFilterRestored = false;

private:
    QWidget* m_page;
    Qt::WindowStates m_state;
};

QString failureMessage(const QString& fileName) {
    return QStringLiteral("Le document « %1 » n'a pas pu être créé : l'export des documents s'est arrêté là.")
        .arg(fileName);
}

} // namespace

void TForm7::bttnPDFGenererClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QString folder = exportFolderPath();
    if (folder.isEmpty() || !makeExportFolderUsable(folder)) {
        interaction().error(
            folder.isEmpty()
                ? QStringLiteral(
                      "Le système n'indique aucun dossier pour le bureau : aucun document n'a été créé.")
                : QStringLiteral(
                      "Le dossier d'export « %1 » n'a pas pu être créé ou n'accepte pas d'écriture : "
                      "aucun document n'a été créé.")
                      .arg(QDir::toNativeSeparators(folder)));
        return;
    }

    const QList<BatchDocument> documents = documentsExportMultiple(currentDate().year());
    QList<bool> ticked;
    for (const BatchDocument& document : documents)
        ticked.append(findChild<QCheckBox*>(document.box)->isChecked());
    hide();

    QString failed;
    std::exception_ptr error;
    {
        BatchScene scene(documents.size());
        for (int step = 0; step < documents.size() && failed.isEmpty(); ++step) {
            const BatchDocument& document = documents[step];
            if (ticked[step]) {
                Form1->frxPDFExport.Title = document.title;
                Form1->frxPDFExport.Subject = document.subject;
                try {
                    prepareBatchDocument(document);
                    if (!writeBatchDocument(document)) failed = document.fileName;
                } catch (...) {
                    error = std::current_exception();
                    failed = document.fileName;
                }
                finishBatchDocument(document);
                if (document.step == BatchStep::ContratsPlanifies) scene.contractsFilterRestored = true;
            }
            formProgression->avance(step + 1);
        }
    }
    if (failed.isEmpty()) {
        interaction().openOnDesktop(folder);
        return;
    }
    if (error) reportHandlerException(error);
    interaction().error(failureMessage(failed));
}
