/*
 * Converts a legacy database into a new work file while driving the files page's progress bar. The
 * path is: read the legacy file, close the current work file, write the converted file, then ask
 * whether to open it. Every failure, refusal or decline ends by reopening the file that was open
 * before, or by leaving none open.
 */
#include "mainwindow/legacy_conversion_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/page_activation.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/legacy_conversion.h"
#include "store/settings_paths.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QProgressBar>

namespace {

// repaint paints at once instead of waiting for the event loop, so each step's value shows during
// the conversion.
void showProgress(int value) {
    Form1->pbProgression->setValue(value);
    Form1->pbProgression->repaint();
}

// The file last opened, as FICHIER/Path names it, or none.
void reopenFormerFile(const QString& former) {
    // The bare default extension, which is db_path's starting value, counts as no file.
    if (!former.isEmpty() && former != extensionFichierTravail && QFileInfo(former).isFile())
        ouvreFichierTravail(former);
    else
        leaveNoWorkFileOpen();
}

} // namespace

void convertitFichierAncien(const QString& legacyPath, const QString& version) {
    QProgressBar& progressBar = *Form1->pbProgression;
    progressBar.setRange(0, 100);
    progressBar.setValue(0);
    progressBar.show();
    showProgress(10);
    // Read before anything is closed, because leaveNoWorkFileOpen runs before the write.
    const QString former = lastWorkFile(*workFileContext().fichierPreferences);

    // The shared exit path: it hides the bar, reports the message unless it is empty, and reopens
    // the former file. The failed write passes an empty message.
    const auto giveUp = [&](const QString& message) {
        progressBar.hide();
        if (!message.isEmpty()) interaction().error(message);
        reopenFormerFile(former);
    };

    const LegacyReading reading = litFichierAncien(legacyPath, version);
    if (!reading.dossier) return giveUp(reading.failure);

    // From here on the current file is closed, so every outcome must open some file or explicitly
    // leave none open.
    leaveNoWorkFileOpen();
    if (!ecritFichierConverti(legacyPath, *reading.dossier, showProgress)) return giveUp({});

    Form1->pnlFichiersEnCours->setTitle(QStringLiteral("Aucun fichier ouvert."));
    Form1->pageFichiersShow();
    progressBar.hide();
    const MessageAnswer answer = interaction().question(
        msgFichierConverti + QStringLiteral("\r\rSouhaitez-vous ouvrir le nouveau fichier "
                                            "maintenant ?"),
        {}, QuestionButtons::YesNo, MessageIcon::Information);
    // If opening the new file fails, the former file is reopened as if the user had said no.
    if (answer == MessageAnswer::Yes && ouvreFichierTravail(fichierConverti(legacyPath)))
        activeOnglet(Form1->pageTableauDeBord);
    else
        reopenFormerFile(former);
}
