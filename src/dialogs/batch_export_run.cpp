#include "dialogs/batch_export_window.h"

#include "dialogs/profile_window.h"
#include "dialogs/progress_window.h"
#include "mainwindow/main_window.h"
#include "pages/batch_documents.h"
#include "pages/main_list_reports.h"
#include "pages/page_activation.h"
#include "pages/report_frame.h"
#include "pages/rule_page_reports.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <exception>

namespace {

// Sets a page's combo as a user's choice would, before the caller runs its handler.
void choose(QComboBox* combo, int index) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

// The main window minimised behind the busy window, the PDF filter without its dialog and progress;
// everything back as it was when the run ends, whether it went through or stopped.
class BatchScene {
public:
    BatchScene() : m_page(Form1->pageControl->currentWidget()), m_state(Form1->windowState()) {
        PdfExport& filter = Form1->frxPDFExport;
        filter.ShowDialog = false;
        filter.ShowProgress = false;
        Form1->showMinimized();
        formProgression->demarre(QStringLiteral("Création des fichiers PDF"), 15);
    }
    ~BatchScene() {
        formProgression->hide();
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

// The profile window's show reloads the profile; shown off screen, nothing flashes.
void prepareProfile() {
    TForm18& profile = *Form18;
    profile.setAttribute(Qt::WA_DontShowOnScreen, true);
    profile.show();
    profile.hide();
    profile.setAttribute(Qt::WA_DontShowOnScreen, false);
    profile.chargeCochesExport();
}

// The planned contracts: the done filter is "Planifiés" for the list and its report only; the user's
// own choice comes back afterwards, in the settings and on its button, even when the report fails.
class PlannedContractsFilter {
public:
    PlannedContractsFilter() {
        m_stored = settings().readInteger(section, key, 0);
        settings().writeInteger(section, key, 2);
        press(2);
    }
    ~PlannedContractsFilter() {
        settings().writeInteger(section, key, m_stored);
        press(m_stored);
    }
    PlannedContractsFilter(const PlannedContractsFilter&) = delete;
    PlannedContractsFilter& operator=(const PlannedContractsFilter&) = delete;

private:
    static SettingsFile& settings() { return *Form1->fichierPreferences; }
    static void press(int filter) {
        if (QAbstractButton* button = Form1->doneFilterButtons->button(filter)) {
            const QSignalBlocker blocker(Form1->doneFilterButtons);
            button->setChecked(true);
        }
    }
    const QString section = QStringLiteral("CONTRATS");
    const QString key = QStringLiteral("EffectueOuNon");
    int m_stored = 0;
};

bool exportPlannedContracts(BatchScene& scene) {
    TForm1& f = *Form1;
    activeOnglet(f.pageContrats);
    scene.contractsFilterRestored = true;
    const PlannedContractsFilter planned;
    choose(f.cbContratsPeriode, 0);
    f.cbContratsPeriodeChange();
    return imprimeContrats(0);
}

bool exportMonthlyDeclaration(int month, const QString& fileName) {
    TForm1& f = *Form1;
    activeOnglet(f.pagePoleEmploi);
    // The month first: the mode's handler lays the declaration out and fills it for that month.
    choose(f.cbActualisationMois, month);
    choose(f.cbAssedic, 0);
    f.cbAssedicChange();
    return imprimePoleEmploi(0, fileName);
}

// Prepares the document's page and writes its report; false when the report was not written.
bool exportDocument(const BatchDocument& document, BatchScene& scene) {
    TForm1& f = *Form1;
    const auto expenses = [&](int period) {
        activeOnglet(f.pageFrais);
        choose(f.cbFraisPeriode, period);
        f.cbFraisPeriodeChange();
        return imprimeFrais(0, document.fileName);
    };
    const auto socialSecurity = [&](int period) {
        activeOnglet(f.pageSecuriteSociale);
        choose(f.cbSecuriteSocialePeriode, period);
        f.cbSecuriteSocialePeriodeChange();
        return imprimeSecuriteSociale(0, document.fileName);
    };
    switch (document.step) {
    case BatchStep::TableauDeBord:
        activeOnglet(f.pageTableauDeBord);
        return imprimeTableauDeBord(0);
    case BatchStep::Profil:
        prepareProfile();
        return imprimeProfil(0);
    case BatchStep::Employeurs:
        activeOnglet(f.pageEmployeurs);
        return imprimeEmployeurs(0);
    case BatchStep::FraisTous:
        return expenses(0);
    case BatchStep::FraisPeriodeReference:
        return expenses(1);
    case BatchStep::FraisAnnee:
        return expenses(2);
    case BatchStep::ContratsPlanifies:
        return exportPlannedContracts(scene);
    case BatchStep::SecuriteSocialeTous:
        return socialSecurity(0);
    case BatchStep::SecuriteSocialePeriodeReference:
        return socialSecurity(1);
    case BatchStep::SecuriteSocialeAnnee:
        return socialSecurity(2);
    case BatchStep::Conges:
        activeOnglet(f.pageConges);
        choose(f.cbCongesPeriode, 0);
        f.cbCongesPeriodeChange();
        return imprimeConges(0);
    case BatchStep::Fiscalite:
        activeOnglet(f.pageFiscalite);
        choose(f.cbFiscalitePeriode, 0);
        f.cbFiscalitePeriodeChange();
        return imprimeFiscalite(0);
    case BatchStep::ActualisationMoisPrecedent:
        return exportMonthlyDeclaration(0, document.fileName);
    case BatchStep::ActualisationMoisEnCours:
        return exportMonthlyDeclaration(1, document.fileName);
    case BatchStep::Analyses:
        activeOnglet(f.pagePoleEmploi);
        choose(f.cbAssedic, 1);
        f.cbAssedicChange();
        f.bttnAssedicGoClick();
        return imprimePoleEmploi(0, document.fileName);
    }
    return false;
}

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

    QList<BatchDocument> documents = documentsExportMultiple(currentDate().year());
    QList<bool> ticked;
    for (const BatchDocument& document : documents)
        ticked.append(findChild<QCheckBox*>(document.box)->isChecked());
    hide();

    QString failed;
    std::exception_ptr error;
    {
        BatchScene scene;
        for (int step = 0; step < documents.size() && failed.isEmpty(); ++step) {
            const BatchDocument& document = documents[step];
            if (ticked[step]) {
                Form1->frxPDFExport.Title = document.title;
                Form1->frxPDFExport.Subject = document.subject;
                try {
                    if (!exportDocument(document, scene)) failed = document.fileName;
                } catch (...) {
                    error = std::current_exception();
                    failed = document.fileName;
                }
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
