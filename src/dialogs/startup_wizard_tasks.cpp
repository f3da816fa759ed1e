/*
 * Handles the wizard's tasks: preparing pages, picking folders, checking names before creating a
 * work or demonstration file, and offering an earlier work file at first launch. Settings are read
 * and written through Form1's preferences file. Creating, opening and backing up files is handed
 * to creeFichierTravail, creeFichierDemonstration, demandeOuvertureFichier and
 * copieSauvegardeFichierTravail. Page turns go through showWizardPage, so each page's preparation
 * runs on every visit, not only on the first.
 */
#include "dialogs/employers_csv_import.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/wizard_work_files.h"
#include "mainwindow/backup_command.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_command.h"
#include "mainwindow/password_panel.h"
#include "platform/clock.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "platform/window_stacking.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Default folder for new and sample files: a fixed subfolder of dossierSpecial(5).
QString dataFolder() {
    return dossierSpecial(5) + QStringLiteral("/Velmora");
}

// A file name must be one a file may bear on every system the work file may travel to (a cloud
// folder shared with Windows, say): neither empty nor holding a folder separator or a reserved sign.
bool acceptFileName(const QString& name) {
    // Control characters below code 32 are refused as well as the listed signs. For example, "a:b"
    // is refused, and "   " is refused as empty after trimming. Leading or trailing spaces are
    // otherwise kept in the name.
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    QString refusal;
    if (name.trimmed().isEmpty())
        refusal = QStringLiteral("Veuillez indiquer le nom du fichier.");
    else if (std::any_of(name.begin(), name.end(),
                         [](QChar c) { return reserved.contains(c) || c.unicode() < 32; }))
        refusal = QStringLiteral("Le nom « ") + name +
                  QStringLiteral(" » ne peut pas être celui d'un fichier : les signes \\ / : * ? \" < > | "
                                 "n'y sont pas admis.");
    if (refusal.isEmpty()) return true;
    interaction().warning(refusal + QStringLiteral("\r\rLe fichier n'a pas été créé."));
    return false;
}

// Adds the extension and joins the result to the folder, so folder "/home/x" and name "paie" give
// "/home/x/paie.vl4".
QString workFilePath(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + u'.' + QStringLiteral("vl4"));
}

} // namespace

void TForm17::FormShow() {
    SettingsFile& settings = *Form1->fichierPreferences;
    // Reads false when the key is absent.
    cbAssistantPlusAfficher->setChecked(
        settings.readBool(QStringLiteral("ASSISTANT"), QStringLiteral("Afficher"), false));
    // The offer is made only while the launch counter reads 1, an absent counter counting as 1,
    // and no work file is open.
    if (settings.readInteger(QStringLiteral("LAUNCHES"), QStringLiteral("Counter"), 1) != 1 ||
        workFileIsOpen())
        return;
    // The later name wins when both files are there.
    const struct {
        const char* name;
        const char* shown;
    } candidates[] = {{"Brenk.bbk", "brenk.bbk"}, {"Brenk.bk3", "brenk.bk3"}};
    bool found = false;
    // Both candidates are checked, and each one found overwrites the label and the path; the label
    // shows a lower-case name rather than the full path.
    for (const auto& candidate : candidates) {
        const QString path = QDir(dataFolder()).filePath(QString::fromLatin1(candidate.name));
        if (!QFileInfo(path).isFile()) continue;
        OldFileLbl->setText(QString::fromLatin1(candidate.shown));
        OldFilePath = path;
        found = true;
    }
    // If neither file exists, the wizard stays on its current page.
    if (found) showWizardPage(OldFile);
}

// The switch happens before preparation. Main, New2 and OldFile have no preparation step and are
// only shown.
void TForm17::showWizardPage(QWidget* page) {
    Tabs->setCurrentWidget(page);
    if (page == New)
        NewShow();
    else if (page == New3)
        New3Show();
    else if (page == Sample)
        SampleShow();
}

void TForm17::W7TaskItem1Click() {
    showWizardPage(New);
}

void TForm17::W7TaskItem2Click() {
    // The wizard closes before the open request, which gets an empty path and true;
    // AdvGlowButton3Click passes the found path and false.
    close();
    demandeOuvertureFichier(QString(), true);
}

void TForm17::W7TaskItem3Click() {
    showWizardPage(Sample);
}

void TForm17::W7TaskItem4Click() {
    // Form15 runs modally over the wizard, which stays open; control returns here once Form15
    // closes.
    stackAbove(Form15, this);
    Form15->exec();
}

void TForm17::W7TaskItem5Click() {
    copieSauvegardeFichierTravail();
    Form1->pageFichiersShow();
}

void TForm17::HTMLCheckBox1Click() {
    // Written on each user click, so the setting follows the box at once.
    Form1->fichierPreferences->writeBool(QStringLiteral("ASSISTANT"), QStringLiteral("Afficher"),
                                         cbAssistantPlusAfficher->isChecked());
}

void TForm17::SampleShow() {
    SamplePath->setText(dataFolder());
    // The backup copies the work file open now: it is offered, ticked, whenever there is one.
    const bool fileToCopy = workFileIsOpen();
    cbFichierDemo->setChecked(fileToCopy);
    cbFichierDemo->setEnabled(fileToCopy);
}

void TForm17::Button1Click() {
    // The picker starts from the folder shown; a cancelled pick (empty optional) leaves the folder
    // as it was.
    if (const std::optional<QString> folder = interaction().chooseFolder(QString(), SamplePath->text()))
        SamplePath->setText(*folder);
}

void TForm17::generateButtonClick() {
    // An empty folder or name returns silently, before acceptFileName runs. So that function's
    // empty-name warning is reached here only by a name made of spaces.
    if (SamplePath->text().isEmpty() || SampleFilename->text().isEmpty()) return;
    if (!acceptFileName(SampleFilename->text())) return;
    const QString path = workFilePath(SamplePath->text(), SampleFilename->text());
    hide();
    // The wizard stays hidden on success and reappears only when generation fails.
    if (!creeFichierDemonstration(path)) show();
}

void TForm17::NewShow() {
    // Each visit resets civility, job and date, while the names and allowance keep what was typed.
    NewFileSex->setCurrentIndex(0);
    NewFileJob->setCurrentIndex(0);
    NewFileDate->setDate(currentDate());
}

void TForm17::New3Show() {
    // Each visit to step 3 resets the folder to the default, even one chosen earlier.
    NewFilePath->setText(dataFolder());
}

void TForm17::Button3Click() {
    if (const std::optional<QString> folder = interaction().chooseFolder(QString(), NewFilePath->text()))
        NewFilePath->setText(*folder);
}

void TForm17::NewFileSecureClick() {
    // Unticking disables both fields but keeps their text; AdvGlowButton2Click ignores them while
    // the box is unticked.
    NewFilePassword->setEnabled(NewFileSecure->isChecked());
    NewFileConfirm->setEnabled(NewFileSecure->isChecked());
}

void TForm17::NewFileConfirmClick() {
    paintPasswordEdit(NewFileConfirm, Qt::white);
}

void TForm17::AdvGlowButton2Click() {
    // Passwords are compared only while the box is ticked. For example, "abc" against "abd" paints
    // the confirmation and stops before any name check.
    if (NewFileSecure->isChecked() && NewFilePassword->text() != NewFileConfirm->text()) {
        paintPasswordEdit(NewFileConfirm, qColorFromPlatform(couleurErreurMotDePasse));
        return;
    }
    // A match clears any earlier error colour before the name check can stop the creation.
    paintPasswordEdit(NewFileConfirm, Qt::white);
    if (!acceptFileName(NewFileFilename->text())) return;
    const QString path = workFilePath(NewFilePath->text(), NewFileFilename->text());
    // The profile window the creation may open must not show behind a wizard that stays on top.
    hide();
    if (!creeFichierTravail(path)) show();
}

void TForm17::AdvGlowButton3Click() {
    close();
    // OldFilePath was set by FormShow when it offered this file.
    demandeOuvertureFichier(OldFilePath, false);
}

void TForm17::bttnSupportActivateClick() {
    // Declining the earlier file leads back to the task page.
    showWizardPage(Main);
}

void TForm17::homeButtonClick() {
    showWizardPage(Main);
}
