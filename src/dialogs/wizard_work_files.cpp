/*
 * Turns the start-up wizard's answers into work files. creeFichierTravail reads Form17's new-file
 * fields into answers, builds the file, opens it, and then moves on to the dashboard and, if
 * asked, the profile window or the contracts page. creeFichierDemonstration builds the sample
 * file, copying the open one if asked, and opens it on the dashboard. Both return false at the
 * first step that fails, and nothing is opened after a failed build.
 */
#include "dialogs/wizard_work_files.h"

#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "pages/page_activation.h"
#include "platform/clock.h"
#include "platform/number_input.h"
#include "platform/user_interaction.h"
#include "store/demo_file.h"
#include "store/work_file_create.h"
#include "store/work_file_open.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

namespace {

// The wizard's new-file answers; nothing when the allowance is not a number (the user is told).
std::optional<NewWorkFileAnswers> newFileAnswers(const TForm17& wizard) {
    // A blank allowance is not an error, and the answers keep their default allowance; "12,50" or
    // "12.50" gives 12.5, while text that is not a number stops here with a warning.
    NewWorkFileAnswers answers;
    const QString typedAllowance = wizard.NewFileAllocation->text();
    if (!typedAllowance.trimmed().isEmpty()) {
        const std::optional<double> allowance = parseTypedNumber(typedAllowance);
        if (!allowance) {
            interaction().warning(QStringLiteral("L'allocation journalière « ") + typedAllowance +
                                  QStringLiteral(" » n'est pas un nombre.\r\rLe fichier n'a pas été créé."));
            return std::nullopt;
        }
        answers.allowance = *allowance;
    }
    answers.surname = wizard.NewFileLastName->text();
    answers.firstName = wizard.NewFileFirstName->text();
    // Combo indexes are stored one-based, so the first civility and the first job become 1.
    answers.civility = wizard.NewFileSex->currentIndex() + 1;
    answers.job = wizard.NewFileJob->currentIndex() + 1;
    answers.jobLabel = wizard.NewFileJob->currentText();
    answers.start = wizard.NewFileDate->date();
    answers.renouncesAbatement = wizard.NewFileAbattement->isChecked();
    answers.microEnterprise = wizard.NewFileAE->isChecked();
    // A password typed and then left unticked is no password: the owner did not ask for the lock.
    if (wizard.NewFileSecure->isChecked()) answers.password = wizard.NewFilePassword->text();
    return answers;
}

} // namespace

bool creeFichierTravail(const QString& path) {
    if (path.isEmpty()) return false;
    const TForm17& wizard = *Form17;
    const std::optional<NewWorkFileAnswers> answers = newFileAnswers(wizard);
    if (!answers || !buildNewWorkFile(path, *answers, currentDate())) return false;

    // The save dialog's file name is set to the new path before it is opened, even if opening then
    // fails.
    Form1->SaveDialog.fileName = path;
    if (!ouvreFichierTravail(path)) return false;
    // Preferences are reloaded and the dashboard is shown only once the new file is open.
    Form19->chargeFormulairePreferences();
    Form1->tbTableauDeBordClick();
    // A locked file waits on its password panel, on the dashboard, before anything else shows.
    if (fichierVerrouille()) return true;
    if (wizard.radioProfil->isChecked())
        Form18->exec();
    else if (wizard.radioContrats->isChecked())
        Form1->tbContratsClick();
    return true;
}

bool creeFichierDemonstration(const QString& path) {
    if (path.isEmpty()) return false;
    // The open work file's path is passed only when cbFichierDemo is ticked; otherwise an empty
    // path means there is nothing to copy.
    const QString fileToCopy = Form17->cbFichierDemo->isChecked() ? Form1->OpenDialog.fileName : QString();
    if (!buildDemonstrationFile(path, Form17->cbFichiersDemoType->currentIndex(), fileToCopy) ||
        !ouvreFichierTravail(path))
        return false;

    activeOnglet(Form1->pageTableauDeBord);
    return true;
}
