/*
 * Runs the main window's life: first display, key preview, closing, dropped files, the data
 * folder, the settings file and the update offer. Qt events enter through showEvent, closeEvent
 * and dropEvent, and each hands its work to a Form handler through runGuarded or guarded. FormShow
 * runs once, on the first non-spontaneous show. openSettingsFile sets the settings object shared
 * through fichierPreferences, so it must run before FormShow, FormClose, WMDropFiles or
 * settingText read it. KeyPreview filters every key of the application but acts only on keys aimed
 * at this window, passing them to FormKeyDown before the focused control sees them.
 */
#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/update_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/edit_panels.h"
#include "pages/known_files.h"
#include "pages/navigation_bar_layout.h"
#include "pages/navigation_highlight.h"
#include "pages/page_activation.h"
#include "pages/window_placement.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/html_list_box.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/tagged_tool_button.h"
#include "platform/update_check.h"
#include "store/queries.h"
#include "store/settings_paths.h"
#include "store/system_helpers.h"
#include "store/variables.h"
#include "store/work_file_open.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Section of the settings file that holds most of the program options read here.
const QString configuration = QStringLiteral("CONFIGURATION");

// Sees every key typed in the main window before the control that has the focus.
class KeyPreview : public QObject {
public:
    // Installed on the whole application, so it sees key presses before any widget of the window.
    // It is parented to the window, so its destructor removes the filter when the window goes.
    explicit KeyPreview(TForm1* window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }
    ~KeyPreview() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses that reach a widget are passed on, and only at their first receiver.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && firstReceiver(watched)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            runGuarded([&] { m_window->FormKeyDown(key); });
        }
        // The key goes on to the focused control.
        return false;
    }

private:
    // A key the focused control ignores travels up to its parents: preview it once, at its first stop.
    bool firstReceiver(QObject* watched) const {
        auto* widget = static_cast<QWidget*>(watched);
        // Keys typed in other top-level windows, such as dialogs, are ignored.
        if (widget->window() != m_window) return false;
        const QWidget* focus = QApplication::focusWidget();
        // With no focused widget, the window itself is the first receiver. Example: Enter typed in
        // a line edit inside a panel is previewed when the edit receives it; if the edit ignores
        // it, the panel and then the window receive it, and neither equals the focus widget, so it
        // is not previewed again.
        return focus ? widget == focus : widget == m_window;
    }

    TForm1* m_window;
};

// Enter typed in a text of several lines starts a new line there.
bool focusInMultiLineText() {
    const QWidget* focus = QApplication::focusWidget();
    // A QLineEdit is neither of these types, so Enter typed in it still reaches FormKeyDown.
    return qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QTextEdit*>(focus);
}

QString settingText(const QString& section, const QString& key, const QString& defaultValue = {}) {
    // Reads through the global Form1, so it needs openSettingsFile to have run. The default is
    // empty unless one is given, so an absent Demarrage key never compares equal to "1".
    return Form1->fichierPreferences->readString(section, key, defaultValue);
}

} // namespace

void TForm1::installKeyPreview() {
    // The window becomes the filter's QObject parent and owns it; the pointer is not kept.
    new KeyPreview(this);
}

void TForm1::prepareDataFolder(const QString& documents) {
    const QString dataFolder = documents + QStringLiteral("/Velmora");
    const QString earlierFolder = documents + QStringLiteral("/Brenk");
    // An existing data folder wins even when the earlier folder also exists; the earlier folder is
    // then left as it is.
    if (QFileInfo(dataFolder).isDir()) return;
    // With no earlier folder, the data folder is created together with any missing parents.
    if (!QFileInfo(earlierFolder).isDir()) {
        QDir().mkpath(dataFolder);
        return;
    }
    const MessageAnswer answer = interaction().question(
        QStringLiteral("Version précédente détectée.\r\rPour un meilleur fonctionnement de l'application, le "
                       "dossier 'Brenk', pouvant contenir des fichiers de travail, sera renommé en "
                       "'Velmora'.\r\rSouhaiter-vous continuer ?"),
        {}, QuestionButtons::YesNo, MessageIcon::Information);
    // A refusal neither creates nor renames any folder; quitRequested lets start-up end the
    // program.
    if (answer == MessageAnswer::Yes)
        QDir().rename(earlierFolder, dataFolder);
    else
        quitRequested = true;
}

void TForm1::openSettingsFile() {
    const QString localFolder = dossierSpecial(28) + QStringLiteral("/Velmora");
    QDir().mkpath(localFolder);
    // The choice depends on the major version that versionWindowsMajeure reports. localFolder is
    // created first, whichever folder is picked here.
    const QString folder =
        versionWindowsMajeure() > 4 ? localFolder : dossierSpecial(26) + QStringLiteral("/Velmora");
    const QString path = folder + u'/' + nomFichierPreferences;

    // The earlier settings beside the program are given up only once they are safely copied.
    const QString legacy = QDir(programFolder()).filePath(QStringLiteral("config.ini"));
    // When the copy fails, the legacy file stays and the next start tries again.
    if (QFileInfo(legacy).isFile() && copieFichier(legacy, path, false)) QFile::remove(legacy);

    m_preferences = std::make_unique<SettingsFile>(path);
    // A file too large to be read is kept as it is: the session runs on the defaults.
    if (QFileInfo(path).isFile() && !m_preferences->isTooLarge() &&
        m_preferences->readString(configuration, QStringLiteral("VersionBrenk"), QStringLiteral("3")) !=
            u"4") {
        QFile::remove(path);
        m_preferences = std::make_unique<SettingsFile>(path);
    }
    // Set only after any reset, so fichierPreferences never points at the discarded object;
    // m_preferences keeps ownership.
    fichierPreferences = m_preferences.get();
}

void TForm1::checkForUpdate() {
    const bool enabled =
        fichierPreferences->readBool(configuration, QStringLiteral("VerifAutoMajEnLigne"), true);
    // The switch is handed to UpdateCheck, which returns an offer or nothing; only an offer opens
    // a window.
    const std::optional<UpdateOffer> offer = UpdateCheck(versionLogiciel()).run(enabled);
    if (offer) showUpdateOffer(*offer);
}

void TForm1::showUpdateOffer(const UpdateOffer& offer) {
    auto* window = new UpdateWindow(offer, this);
    window->setObjectName(QStringLiteral("WebUpdateWizard"));
    // The window deletes itself on close, so the raw pointer is not kept anywhere.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Links clicked in the window are opened by the desktop.
    window->setUrlOpener([](const QUrl& url) { interaction().openOnDesktop(url.toString()); });
    window->open();
}

void TForm1::FormShow() {
    SettingsFile& settings = *fichierPreferences;
    const QString icons =
        settings.readString(QStringLiteral("MENU"), QStringLiteral("Icons"), QStringLiteral("C"));
    // A value other than "M" or "C" leaves the icons unchanged. The lambda captures the choice by
    // reference, so its second call applies the same set.
    const auto applyIcons = [&] {
        if (icons == u"M")
            Icnesmonochromes1Click();
        else if (icons == u"C")
            Icnesencouleurs1Click();
    };
    applyIcons();

    // The dashboard is made current first; showFirstPage later chooses the page that is actually
    // shown.
    pageControl->setCurrentWidget(pageTableauDeBord);
    // Runs before lastWorkFile is read, because it records the default work file as the last one
    // whenever an earlier file was found.
    moveEarlierWorkFile();
    Form19->loadStartBoxes();

    const QString lastFile = lastWorkFile(settings);
    // The file is reopened only when it still exists on disk and Demarrage is "1"; otherwise no
    // file opens and showFirstPage falls back to the files page.
    if (!lastFile.isEmpty() && QFileInfo(lastFile).isFile() &&
        settingText(configuration, QStringLiteral("Demarrage")) == u"1")
        ouvreFichierTravail(lastFile);
    // The profile button then shows the open file's profile (a woman, a photo) in place of the
    // no-file picture.
    if (workFileIsOpen()) applyIcons();

    // The preferences form is loaded first, so its checkbox state decides whether the navigation
    // captions show.
    Form19->chargeFormulairePreferences();
    showNavigationCaptions(Form19->cbPrefsShowMabelTB->isChecked());
    showFirstPage();
    restaurePositionFenetre(this);

    // Counter reads 1 when absent or on the first counted launch, and the start-up wizard shows
    // then. It also shows whenever ASSISTANT/Afficher is true.
    if (settings.readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) == 1 ||
        settings.readBool(QStringLiteral("ASSISTANT"), QStringLiteral("Afficher"), false))
        Form17->show();
    // Cleared so that no page panel starts in the "ajout" or "modif" state.
    etatEditionDonnees.clear();
    // A locked file keeps the bars as its password panel left them until it is unlocked.
    if (!fichierVerrouille()) disposeBarreNavigation();
}

void TForm1::moveEarlierWorkFile() {
    // Copies the earlier default work file into the data folder, removes it only once the target
    // is found on disk, and records the default file as the last one.
    const QString earlier = ancienFichierTravailParDefaut;
    if (!QFileInfo(earlier).isFile()) return;
    interaction().information(
        QStringLiteral("Un fichier de travail existe dans le dossier d'installation du logiciel.\r\rAfin "
                       "d'assurer une meilleure compatibilité d'Velmora avec les systèmes :\r\r- Windows "
                       "Vista\r- Windows 7\r\rce fichier doit être déplacé ou supprimé."));
    // Even after a copy reported as done, the source is removed only if the target really exists.
    if (copieFichier(earlier, fichierTravailParDefaut, true)) {
        interaction().information(
            QStringLiteral("La copie est terminée.\r\rVotre fichier de travail va être ouvert par Velmora."));
        if (QFileInfo(fichierTravailParDefaut).isFile()) QFile::remove(earlier);
    } else if (QFileInfo(fichierTravailParDefaut).exists()) {
        // Only a work file already in place may justify giving up the earlier one; a copy that failed
        // for any other reason keeps it, since it is then the only copy.
        const MessageAnswer answer = interaction().question(
            QStringLiteral("La copie n'a pas pu être réalisée, car vous utilisez déjà un fichier de "
                           "travail.\r\rSouhaitez-vous supprimer l'ancien fichier ?"),
            {}, QuestionButtons::YesNo, MessageIcon::Warning);
        if (answer == MessageAnswer::Yes) QFile::remove(earlier);
    }
    // Reached after every outcome, including a failed copy with no target. The default path is
    // still recorded, and FormShow's reopen then skips it because it is not a file.
    rememberLastWorkFile(*fichierPreferences, fichierTravailParDefaut);
}

void TForm1::showFirstPage() {
    // Without a file: caption with no file name, files page, no highlighted navigation button, and
    // the add button shown.
    if (!workFileIsOpen()) {
        setFileCaption({});
        activeOnglet(pageFichiers);
        surligneBoutonNavigation(nullptr);
        bttnAddEverything->show();
        return;
    }

    chargeFormulaireProfil();
    setFileCaption(OpenDialog.fileName);
    bool isNumber = false;
    // toInt clears isNumber for text that is not a number. Example: LastTabUsed "abc" gives
    // isNumber false and the dashboard; "4" with more than four pages gives navigationCommand(4).
    const int lastPage =
        settingText(configuration, QStringLiteral("LastTabUsed"), QStringLiteral("0")).toInt(&isNumber);
    // A locked file waits on its password panel, which lies on the dashboard: no other page shows
    // before the password. A page index written by hand outside the pages opens the dashboard too.
    const bool reopenLastPage =
        fichierPreferences->readBool(configuration, QStringLiteral("OpenLastTab"), false) &&
        !fichierVerrouille() && isNumber && lastPage >= 0 && lastPage < pageControl->count();
    if (reopenLastPage)
        navigationCommand(lastPage);
    else
        tbTableauDeBordClick(tbTableauDeBord);
}

void TForm1::FormKeyDown(int key) {
    // Both the main Enter key and the keypad Enter count.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    if (!enter && !escape) return;
    // Enter in a text of several lines is left to that text.
    if (enter && focusInMultiLineText()) return;

    // The password panel comes before every page: while it shows, no page handler runs and Escape
    // does nothing.
    if (!pnlPassword->isHidden()) {
        // The password edit unlocks on Enter by itself.
        if (enter && QApplication::focusWidget() != editPassword) bttnPasswordClick();
        return;
    }

    // Each page maps the keys itself. With the edit panel hidden, Enter calls the add button's
    // handler. With it shown, Enter validates, and Escape calls that page's reset handler and
    // focuses the list. Other pages ignore both keys.
    QWidget* page = pageControl->currentWidget();
    if (page == pageEmployeurs) {
        if (pnlEmployeurs->isHidden()) {
            if (enter) bttnAddEverythingClick(bttnAddEverything);
        } else if (enter) {
            bttnEmployeursValider->click();
        } else {
            bttnAddEverythingClick(bttnAddEverything);
            grilleEmployeurs->setFocus();
        }
    } else if (page == pageContrats) {
        // The contracts page has no hidden-panel check: Enter always clicks its validate button,
        // and Escape only focuses the grid.
        if (enter)
            bttnContratsValider->click();
        else
            grilleContrats->setFocus();
    } else if (page == pageFrais) {
        // On the expenses page, Enter does nothing while the edit panel is shown.
        if (pnlFrais->isHidden()) {
            if (enter) bttnAddEverythingClick(bttnAddEverything);
        } else if (escape) {
            bttnAddEverythingClick(bttnAddEverything);
            listeFrais->setFocus();
        }
    } else if (page == pageSecuriteSociale) {
        if (pnlSecuriteSociale->isHidden()) {
            if (enter) bttnAddEverythingClick(bttnAddEverything);
        } else if (enter) {
            bttnSecuriteSocialeValider->click();
        } else {
            reinitialisePanneauEdition(QStringLiteral("securitesociale"));
            grilleSecuriteSociale->setFocus();
        }
    }
}

void TForm1::FormClose() {
    sauvePositionFenetre(this);
    // The placement is saved first, even without a file. With no file open, or with
    // FichierSauvegardeAuto off, nothing else happens.
    if (!workFileIsOpen() ||
        !fichierPreferences->readBool(configuration, QStringLiteral("FichierSauvegardeAuto"), true))
        return;

    QString lastBackup;
    {
        // The scope ends the statement before the later step that may close DB.
        SqlStatement backup(DB, QStringLiteral("SELECT fs_date FROM fichiersauvegardes WHERE fs_id = 1;"));
        if (backup.next()) lastBackup = backup.text(0);
    }
    // The backup copy is the wizard's backup task.
    if (lastBackup.isEmpty()) {
        // With no recorded backup, the user is offered a first one, and the method ends whatever
        // the answer.
        if (interaction().confirm(QStringLiteral(
                "Bien que Velmora enregistre vos informations automatiquement, il est conseillé "
                "d'effectuer régulièrement une copie de sauvegarde de votre fichier de "
                "travail.\r\rSouhaitez-vous en effectuer une maintenant ?")))
            Form17->W7TaskItem5Click();
        return;
    }

    // Example: last backup on the 1st and 30 days gives the 31st. On the 30th that date is later
    // than today, so nothing is asked; on the 31st the backup is offered.
    const int days =
        fichierPreferences->readInteger(configuration, QStringLiteral("FichierSauvegardeJours"), 30);
    if (dateSqlVersDate(lastBackup).addDays(days) > currentDate()) return;
    if (interaction().confirm(
            QStringLiteral("Vous avez planifié une sauvegarde pour aujourd'hui.\rSouhaitez-vous "
                           "l'effectuer maintenant ?"))) {
        Form17->W7TaskItem5Click();
        return;
    }
    // Only when the user declines the due backup is the last work file recorded (empty unless
    // Demarrage is "1") and the database closed.
    const bool reopen = settingText(configuration, QStringLiteral("Demarrage")) == u"1";
    rememberLastWorkFile(*fichierPreferences, reopen ? OpenDialog.fileName : QString());
    DB.close();
}

void TForm1::FormDestroy() {
    // With drops refused, dragEnterEvent and dropEvent are no longer reached.
    setAcceptDrops(false);
}

void TForm1::WMDropFiles(const QStringList& paths) {
    // Switches to the files page first, even when every dropped file is refused.
    bttnFichiersClick(bttnFichiers);
    SettingsFile& settings = *fichierPreferences;
    // The batch lives for the whole loop, around every rememberKnownFile call.
    const SettingsBatch batch(settings);
    for (const QString& path : paths) {
        // Each refused file gets its own message, and the loop goes on with the rest.
        if (!isKnownWorkFileKind(path)) {
            interaction().error(nomLogiciel + QStringLiteral(" ne gère pas ce type de fichier."));
            continue;
        }
        // Dropped files are files of the local disk: the list shows that root from now on.
        Local1Click();
        // A file already known is skipped, so dropping it twice adds one entry.
        if (isKnownFile(settings, path)) continue;
        // The new entry is listed in black and then recorded in the settings.
        listeDesFichiers->addHtmlItem(knownFileItemText(path, QStringLiteral("clBlack")), path);
        rememberKnownFile(settings, path);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shows the system sends (spontaneous ones) are ignored; FormShow runs once, at the first show
    // the application sends.
    if (m_shown || event->spontaneous()) return;
    m_shown = true;
    runGuarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // FormClose runs before the base handler, which accepts the close; the close is never refused
    // here.
    runGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted; the file kinds are checked only in WMDropFiles.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    // Only local files are kept, with native separators; other URLs are dropped without a message.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    event->acceptProposedAction();
    // The drop ends first: a message box shown inside it would keep the dragging program waiting.
    QTimer::singleShot(0, this, guarded([this, paths] { WMDropFiles(paths); }));
}
