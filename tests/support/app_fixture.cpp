#include "support/app_fixture.h"

#include "app/application_windows.h"

#include <QDir>

namespace {

const char* const homeVariables[][2] = {
    {"HOME", ""},
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_CACHE_HOME", "/.cache"},
    {"XDG_STATE_HOME", "/.local/state"},
};

} // namespace

QDateTime AppFixture::fixedMoment() {
    return QDateTime(QDate(2026, 12, 12), QTime(10, 0));
}

QString AppFixture::homePath(const QString& relative) const {
    return relative.isEmpty() ? home.path() : QDir(home.path()).filePath(relative);
}

void AppFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
    for (const auto& [name, folder] : homeVariables) {
        m_savedEnvironment.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, (home.path() + QString::fromLatin1(folder)).toUtf8());
    }
    installClock(&fixedClock);

    createApplicationWindows();

    // A fresh work file through the program's own creation routine is made here once that routine
    // exists, so that every test starts with the same open file.
}

void AppFixture::TearDown() {
    scripted.verifyAllAnswered();
    destroyApplicationWindows();
    installClock(nullptr);
    for (const SavedVariable& variable : std::as_const(m_savedEnvironment)) {
        if (variable.wasSet)
            qputenv(variable.name.constData(), variable.value);
        else
            qunsetenv(variable.name.constData());
    }
    m_savedEnvironment.clear();
}
