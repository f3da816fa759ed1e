/*
 * Implements the test fixtures. TemporaryHomeFixture points HOME and the XDG folders into a
 * temporary directory, installs a fixed clock and moves the program folder there, saving
 * everything it replaced so TearDown can restore it. AppFixture then creates every application
 * window on top of that home. createWorkFile fills the wizard's new-file fields from
 * WorkFileOptions and calls the wizard's own creation routine, so a test's files are made the way
 * a user's are. Teardown runs in the reverse order of setup: the windows go before the environment
 * is restored.
 */
#include "support/app_fixture.h"
#include "dialogs/wizard_work_files.h"

#include "app/application_windows.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "platform/program_folder.h"
#include "platform/sqlite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Each pair is a variable and the suffix appended to the temporary home's path; HOME gets the home
// itself.
const char* const homeVariables[][2] = {
    {"HOME", ""},
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_CACHE_HOME", "/.cache"},
    {"XDG_STATE_HOME", "/.local/state"},
};

} // namespace

QDateTime TemporaryHomeFixture::fixedMoment() {
    return QDateTime(QDate(2026, 12, 12), QTime(10, 0));
}

QString TemporaryHomeFixture::homePath(const QString& relative) const {
    // An empty relative path gives the home folder itself.
    return relative.isEmpty() ? home.path() : QDir(home.path()).filePath(relative);
}

void TemporaryHomeFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
    for (const auto& [name, folder] : homeVariables) {
        // Whether the variable was set is kept apart from its value, so one that was unset is
        // unset again rather than set to empty.
        m_savedEnvironment.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, (home.path() + QString::fromLatin1(folder)).toUtf8());
    }
    // The clock points at a member, so it is uninstalled in TearDown before the fixture goes away.
    installClock(&fixedClock);
    // Files an earlier release kept beside the program are looked for in the temporary home.
    m_savedProgramFolder = programFolder();
    setProgramFolder(homePath(QStringLiteral("programme")));
}

void AppFixture::SetUp() {
    TemporaryHomeFixture::SetUp();
    // The windows are created only after the home is redirected, so they read and write settings
    // there.
    createApplicationWindows();
}

void AppFixture::exec(const QString& sql) {
    ASSERT_EQ(Form1->DB.exec(sql), SQLITE_OK) << sql.toStdString();
}

QString AppFixture::createWorkFile(const WorkFileOptions& options) {
    Form17->NewFileSex->setCurrentIndex(options.civility);
    Form17->NewFileJob->setCurrentIndex(options.job);
    Form17->NewFileLastName->setText(options.lastName);
    Form17->NewFileFirstName->setText(options.firstName);
    Form17->NewFileDate->setDate(options.rightsStart);
    Form17->NewFileAllocation->setText(options.allowance);
    Form17->NewFileAbattement->setChecked(options.renounceAbatement);
    Form17->NewFileAE->setChecked(options.microEnterprise);
    // The secure option is ticked only when a password is given; both password fields get the same
    // text, so confirmation always matches.
    Form17->NewFileSecure->setChecked(!options.password.isEmpty());
    Form17->NewFilePassword->setText(options.password);
    Form17->NewFileConfirm->setText(options.password);
    (options.showContracts ? Form17->radioContrats : Form17->radioProfil)->setChecked(true);

    const QString path = homePath(options.fileName);
    // EXPECT rather than ASSERT, so the path is still returned when creation fails.
    EXPECT_TRUE(creeFichierTravail(path)) << "the work file " << path.toStdString() << " was not created";
    return path;
}

void AppFixture::restartProgram(const std::function<void()>& between) {
    destroyApplicationWindows();
    // between runs while no window exists, for example to change files the next start will read.
    if (between) between();
    createApplicationWindows();
}

void AppFixture::TearDown() {
    // Answers are checked before the windows go, as a user's session ends there.
    scripted.verifyAllAnswered();
    destroyApplicationWindows();
    TemporaryHomeFixture::TearDown();
}

void TemporaryHomeFixture::TearDown() {
    scripted.verifyAllAnswered();
    setProgramFolder(m_savedProgramFolder);
    installClock(nullptr);
    // Restores variables from the list recorded in SetUp, then empties it for the next test.
    for (const SavedVariable& variable : std::as_const(m_savedEnvironment)) {
        if (variable.wasSet)
            qputenv(variable.name.constData(), variable.value);
        else
            qunsetenv(variable.name.constData());
    }
    m_savedEnvironment.clear();
}
