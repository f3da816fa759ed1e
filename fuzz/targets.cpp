/*
 * Drives the program's own code on fuzz inputs inside a temporary home. The constructor points
 * HOME and the XDG folders there, installs an interaction that refuses everything, builds the
 * application windows and makes seeds from a demonstration work file. runWorkFile opens the input
 * work file and shows every page, and runSettings rebuilds the windows over a given settings file.
 * runCsv passes every field to the text parsers, runNamedPipe points file routines at a FIFO, and
 * runKills hands a copy of the work file seed to the kill loop. The global windows carry state
 * between runs, so the file-opening runs end with leaveNoWorkFileOpen, and runSettings ends with
 * fresh windows.
 */
#include "targets.h"
#include "dialogs/wizard_work_files.h"
#include "mainwindow/open_command.h"
#include "mainwindow/work_file_window.h"

#include "app/application_windows.h"
#include "dialogs/employers_csv_import.h"
#include "mainwindow/main_window.h"
#include "pages/files_preview.h"
#include "pages/known_files.h"
#include "pages/page_activation.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/text_helpers.h"
#include "store/work_file_open.h"
#include "support/kill_loop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Answers as a user who refuses everything would: "Non", the cancelling button, no file chosen.
class RefusingInteraction : public UserInteraction {
public:
    void showMessage(MessageIcon, const QString&, const QString&) override {}
    MessageAnswer askQuestion(MessageIcon, const QString&, const QString&, QuestionButtons buttons) override {
        // A YesNoCancel question gets Cancel; every other set of buttons gets No.
        return buttons == QuestionButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    }
    int askChoice(MessageIcon, const QString&, const QString&, const QStringList& buttons) override {
        // Three buttons give 2; an empty list gives -1.
        return int(buttons.size()) - 1;
    }
    bool runOpenFileDialog(FileDialogState&) override { return false; }
    bool runSaveFileDialog(FileDialogState&) override { return false; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool openOnDesktop(const QString&) override { return false; }
    // The clipboard is kept in the object, so a paste after a copy sees the text without the
    // system clipboard.
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }
    // The preview is closed at once: the report was prepared, which is what runs on the input.
    void showReportPreview(const PreparedReport&) override {}

private:
    QString m_clipboard;
};

// Lives at namespace scope, so it outlives every FuzzTargets that installs it.
RefusingInteraction refusing;

// Creates the parent folders first and is true only when every byte was written and flushed. A
// failed mkpath shows up as a failed open.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// An unreadable file gives the same empty array as an empty one; makeSeeds treats both as failure.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Activates the 11 pages in turn so each page's loading code runs on the open file, then lets
// queued events run.
void showEveryPage() {
    for (QWidget* page :
         {Form1->pageTableauDeBord, Form1->pageEmployeurs, Form1->pageContrats, Form1->pageFrais,
          Form1->pageSecuriteSociale, Form1->pageConges, Form1->pageFiscalite, Form1->pagePoleEmploi,
          Form1->pageManager, Form1->pageDroitsVoisins, Form1->pageFichiers})
        activeOnglet(page);
    QApplication::processEvents();
}

// Seed with a doubled quote inside a quoted field, a quoted separator, both decimal commas and
// points, a bare date list and a row of empty fields.
const char* const employersCsv =
    "Raison sociale;Adresse;Code postal;Ville;Téléphone;Siret;Guso;Montant;Dates\n"
    "Théâtre du Rond;12 rue des Lilas;75011;Paris;0143000000;12345678900011;1;1250,50;"
    "3/3/2026,4/3/2026\n"
    "\"Salle \"\"Lumière\"\"\";\"1; place Verte\";69001;Lyon;;;0;80.5;01/12/2026\n"
    "Opéra;;;;;;;;\n";

} // namespace

FuzzTargets::FuzzTargets() {
    if (!m_home.isValid()) {
        std::fprintf(stderr, "velmora_fuzz: no temporary folder\n");
        return;
    }
    const struct {
        const char* name;
        const char* folder;
    } variables[] = {{"HOME", ""},
                     {"XDG_CONFIG_HOME", "/.config"},
                     {"XDG_DATA_HOME", "/.local/share"},
                     {"XDG_CACHE_HOME", "/.cache"},
                     {"XDG_STATE_HOME", "/.local/state"}};
    // Set before any window is built, so settings and data paths resolve inside the temporary
    // home.
    for (const auto& variable : variables)
        qputenv(variable.name, (m_home.path() + QString::fromLatin1(variable.folder)).toUtf8());
    // Nothing outside is contacted and no desktop program is started.
    qputenv("VELMORA_UPDATE_URL", "");
    qputenv("VELMORA_CALCULATOR", "/bin/true");
    setProgramFolder(m_home.filePath(QStringLiteral("programme")));
    installInteraction(&refusing);
    createApplicationWindows();
    m_ready = makeSeeds();
}

// The windows are destroyed while the refusing interaction is still installed, so questions asked
// during teardown still get its answers.
FuzzTargets::~FuzzTargets() {
    destroyApplicationWindows();
    installInteraction(nullptr);
}

QString FuzzTargets::workFilePath() const {
    return m_home.filePath(QStringLiteral("Documents/Velmora/Entree.vl4"));
}

QString FuzzTargets::settingsPath() const {
    // Comes from Form1, so it is valid only while the windows exist.
    return Form1->fichierPreferences->path();
}

// The demonstration file is made and every page shown on it before its bytes are read as the work
// file seed. It is then opened and Form1 shown and closed, so a session's settings get written.
bool FuzzTargets::makeSeeds() {
    const QString demo = m_home.filePath(QStringLiteral("Documents/Velmora/Demonstration.vl4"));
    if (!creeFichierDemonstration(demo)) {
        std::fprintf(stderr, "velmora_fuzz: the demonstration work file could not be made\n");
        return false;
    }
    showEveryPage();
    m_workFileSeed = readFile(demo);
    // The settings seed holds what a session writes (the placement, the grid widths) and names the
    // input work file, so that a start reopens it.
    ouvreFichierTravail(demo);
    Form1->show();
    QApplication::processEvents();
    Form1->close();
    // Names the input path, not the demonstration, so runSettings' start reopens the seed written
    // there.
    Form1->fichierPreferences->writeString(QStringLiteral("FICHIER"), QStringLiteral("Path"), workFilePath());
    m_settingsSeed = readFile(settingsPath());
    m_csvSeed = QByteArray(employersCsv);
    leaveNoWorkFileOpen();
    return !m_workFileSeed.isEmpty() && !m_settingsSeed.isEmpty();
}

// Pages are shown only when the file opened; the result tells the caller whether the input was
// accepted.
bool FuzzTargets::runWorkFile() {
    const bool opened = ouvreFichierTravail(workFilePath());
    if (opened) showEveryPage();
    leaveNoWorkFileOpen();
    return opened;
}

void FuzzTargets::runSettings(const QByteArray& settings) {
    // Taken before the windows go, because it comes from Form1.
    const QString path = settingsPath();
    destroyApplicationWindows();
    writeFile(path, settings);
    // The work file a start reopens is a valid one.
    writeFile(workFilePath(), m_workFileSeed);
    createApplicationWindows();
    // A start that asked to quit is not shown, but the windows are still rebuilt.
    if (!Form1->quitRequested) {
        Form1->show();
        // The files page lists, and prunes, the known files the settings name.
        activeOnglet(Form1->pageFichiers);
        QApplication::processEvents();
        Form1->close();
    }
    // Rebuilding leaves fresh windows over the settings this run left, ready for the next run.
    destroyApplicationWindows();
    createApplicationWindows();
}

void FuzzTargets::runCsv(const QByteArray& csv) {
    const QString text = QString::fromUtf8(csv);
    // All three kinds of line end split the text, and each line is cut once with ';' and once with
    // ','. The parsers' results are dropped; only ConversionError is caught, so any other
    // exception escapes.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        for (QChar separator : {QChar(u';'), QChar(u',')}) {
            for (const QString& field : decoupeLigneCsv(line, separator)) {
                // A field that is no number gets its French message at the handler's boundary.
                try {
                    texteVersReel(field);
                } catch (const ConversionError&) {
                }
                parseMoney(field);
                parseDate(field);
                dateTexteVersSql(field);
                dateSqlVersDate(field);
                decodeDatesTravaillees(field);
                parseUnsignedInteger(field);
                try {
                    texteVersCouleur(field);
                } catch (const ConversionError&) {
                }
            }
        }
    }
}

QList<QByteArray> FuzzTargets::namedPipeRoutines() {
    return {"ouverture", "commande", "apercu", "nuage", "import csv"};
}

// A FIFO with mode 0600 replaces any file of that name, so the routines meet something that is not
// a regular file. If mkfifo fails, no routine runs.
void FuzzTargets::runNamedPipe(const QByteArray& routine) {
    const QString folder = m_home.filePath(QStringLiteral("Nuage/Velmora"));
    QDir().mkpath(folder);
    const QString pipe = QDir(folder).filePath(routine == "import csv" ? QStringLiteral("employeurs.csv")
                                                                       : QStringLiteral("Tube.vl4"));
    QFile::remove(pipe);
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) return;
    if (routine == "ouverture") {
        ouvreFichierTravail(pipe);
    } else if (routine == "commande") {
        demandeOuvertureFichier(pipe, false);
    } else if (routine == "apercu") {
        readFilePreview(Form1->DB_Preview, pipe);
    } else if (routine == "nuage") {
        // Lists the folder as a "Dropbox" storage root and previews each path returned.
        for (const QString& path :
             storageRootFiles(*Form1->fichierPreferences, QStringLiteral("Dropbox"), folder))
            readFilePreview(Form1->DB_Preview, path);
    } else if (routine == "import csv") {
        Form15->odCSV.fileName = pipe;
        Form15->rempliGrille();
    }
    leaveNoWorkFileOpen();
    QFile::remove(pipe);
}

// The work file is closed before the loop starts on the seed copy. True only when the loop neither
// stopped early nor reported a loss.
bool FuzzTargets::runKills(int runs, quint64 seed) {
    const QString path = m_home.filePath(QStringLiteral("Documents/Velmora/Tue.vl4"));
    if (!writeFile(path, m_workFileSeed)) return false;
    leaveNoWorkFileOpen();
    const KillLoopOutcome outcome = runKillLoop(path, runs, seed);
    std::printf("velmora_fuzz: kill loop: %d kills, %d saves reported before them, %d lost\n", outcome.runs,
                outcome.reportedSaves, int(outcome.losses.size()));
    for (const QString& loss : outcome.losses)
        std::fprintf(stderr, "velmora_fuzz: %s\n", qPrintable(loss));
    if (!outcome.failure.isEmpty())
        std::fprintf(stderr, "velmora_fuzz: the kill loop stopped: %s\n", qPrintable(outcome.failure));
    return outcome.failure.isEmpty() && outcome.losses.isEmpty();
}
