/*
 * Handles the batch PDF export button. It checks that a work file is open, collects the ticked
 * documents, asks for a folder, confirms replacing files already there and makes the folder
 * writable. Then it prepares and writes each ticked document in list order under a BatchScene,
 * stopping at the first failure. The scene is ended before the result is told, so every message
 * shows over the user's window as it was.
 */
#include "dialogs/batch_export_window.h"

#include "dialogs/batch_export_restore.h"
#include "dialogs/batch_export_steps.h"
#include "dialogs/progress_window.h"
#include "mainwindow/main_window.h"
#include "pages/report_frame.h"
#include "platform/handler_guard.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <exception>

namespace {

// The main window minimised behind the busy window, the PDF filter without its dialog and progress;
// everything back as it was when the run ends, whether it went through or stopped: the window, the
// filter, the pages the steps prepared and the settings their handlers stored.
class BatchScene {
public:
    // `pages` is declared before m_page and m_state, so it is built first: the settings and page
    // choices are taken before anything here changes them.
    explicit BatchScene(int steps)
        : m_page(Form1->pageControl->currentWidget()), m_state(Form1->windowState()) {
        PdfExport& filter = Form1->frxPDFExport;
        filter.ShowDialog = false;
        filter.ShowProgress = false;
        Form1->showMinimized();
        // Nothing of the minimised window is seen while the pages change under it.
        Form1->setUpdatesEnabled(false);
        // The bar counts every document of the list, ticked or not, because the loop advances it
        // once per document.
        formProgression->demarre(QStringLiteral("Création des fichiers PDF"), steps);
    }
    ~BatchScene() {
        formProgression->hide();
        Form1->setUpdatesEnabled(true);
        // Dropping the minimised flag from the state taken at the start brings a maximised window
        // back maximised. A window that was only minimised comes back in its normal size.
        Form1->setWindowState(m_state & ~Qt::WindowMinimized);
        Form1->show();
        // The pages are given back after the window is shown again, so the user's page is
        // activated on a visible window.
        pages.giveBack(m_page);
        PdfExport& filter = Form1->frxPDFExport;
        filter.ShowDialog = true;
        filter.ShowProgress = true;
    }
    BatchScene(const BatchScene&) = delete;
    BatchScene& operator=(const BatchScene&) = delete;

    PagesAsLeft pages;

private:
    QWidget* m_page;
    Qt::WindowStates m_state;
};

// The document as the window names it: its group and its box ("Frais professionnels - Tous").
QString documentLabel(const QCheckBox& box) {
    const auto* group = qobject_cast<const QGroupBox*>(box.parentWidget());
    return group ? group->title() + QStringLiteral(" - ") + box.text() : box.text();
}

QString writtenMessage(int written, const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (written == 1) return QStringLiteral("1 document PDF a été enregistré dans « %1 ».").arg(shown);
    return QStringLiteral("%1 documents PDF ont été enregistrés dans « %2 ».").arg(written).arg(shown);
}

QString replaceQuestion(int existing, const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (existing == 1)
        return QStringLiteral("1 document de ce nom existe déjà dans « %1 ». Le remplacer ?").arg(shown);
    return QStringLiteral("%1 documents de ce nom existent déjà dans « %2 ». Les remplacer ?")
        .arg(existing)
        .arg(shown);
}

} // namespace

void TForm7::bttnPDFGenererClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QList<BatchDocument> documents = documentsExportMultiple();
    QList<QCheckBox*> ticked;
    for (const BatchDocument& document : documents) {
        QCheckBox* box = findChild<QCheckBox*>(document.box);
        // One entry per document, null for an unticked box, so the indexes of ticked stay those of
        // documents.
        ticked.append(box->isChecked() ? box : nullptr);
    }
    // Every entry null means nothing is ticked; this also holds for an empty list.
    if (ticked.count(nullptr) == ticked.size()) {
        interaction().information(QStringLiteral("Cochez au moins un document à enregistrer."));
        return;
    }

    const std::optional<QString> chosen = interaction().chooseFolder(
        QStringLiteral("Dossier où enregistrer les documents PDF"), exportFolderPath());
    if (!chosen) return;
    const QString folder = QDir::cleanPath(*chosen);
    int existing = 0;
    // Counts only ticked documents whose file name, as batchDocumentFileName gives it before any
    // page is prepared, already exists in the folder.
    for (qsizetype step = 0; step < documents.size(); ++step)
        if (ticked[step] && QFileInfo::exists(QDir(folder).filePath(batchDocumentFileName(documents[step]))))
            ++existing;
    // Any answer other than index 0 ("Remplacer") cancels the whole run.
    if (existing > 0 && interaction().choice(replaceQuestion(existing, folder),
                                             {QStringLiteral("Remplacer"), QStringLiteral("Annuler")}) != 0)
        return;
    if (!makeExportFolderUsable(folder)) {
        interaction().error(
            QStringLiteral("Le dossier « %1 » n'a pas pu être créé ou n'accepte pas d'écriture : "
                           "aucun document n'a été enregistré.")
                .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // Remembered only once the folder can be written to, so a folder that failed is not
    // remembered.
    rememberExportFolder(folder);
    hide();

    int written = 0;
    QString failed;
    std::exception_ptr error;
    {
        BatchScene scene(documents.size());
        // The loop stops at the first document that fails or throws; the documents after it are
        // not written.
        for (int step = 0; step < documents.size() && failed.isEmpty(); ++step) {
            if (const QCheckBox* box = ticked[step]) {
                const BatchDocument& document = documents[step];
                try {
                    // Marked before preparing, so a step that throws midway still has its page's
                    // choices given back.
                    scene.pages.preparing(document.step);
                    prepareBatchDocument(document);
                    if (writeBatchDocument(document))
                        ++written;
                    else
                        failed = documentLabel(*box);
                } catch (...) {
                    error = std::current_exception();
                    failed = documentLabel(*box);
                }
            }
            formProgression->avance(step + 1);
        }
    }
    if (failed.isEmpty()) {
        if (interaction().choice(writtenMessage(written, folder),
                                 {QStringLiteral("Ouvrir le dossier"), QStringLiteral("OK")}, {},
                                 MessageIcon::Information) == 0)
            interaction().openOnDesktop(folder);
        return;
    }
    if (error) reportHandlerException(error);
    QString message =
        QStringLiteral("Le document « %1 » n'a pas pu être créé : l'export des documents s'est arrêté là.")
            .arg(failed);
    // For example, 3 documents written before the failure add "3 documents PDF ont été enregistrés
    // dans « … »." under the error.
    if (written > 0) message += QLatin1Char('\n') + writtenMessage(written, folder);
    interaction().error(message);
}
