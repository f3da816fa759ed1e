/*
 * Tests how desktopCalculator picks a calculator: a VELMORA_CALCULATOR path to an existing
 * executable wins, a path to a missing file gives an empty result and startDesktopCalculator
 * returns false, and with the variable empty a usual calculator name is looked up on PATH alone.
 * EnvironmentValue sets a variable for one scope and, on destruction, puts back the former value
 * or unsets it.
 */
#include "platform/desktop_calculator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the scope of a test.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_saved(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

TEST(DesktopCalculator, TheConfiguredProgramWinsAndAMissingOneGivesNone) {
    QTemporaryDir folder;
    const QString program = folder.filePath("calculette");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // Made executable so the script can count as a program.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    {
        const EnvironmentValue configured("VELMORA_CALCULATOR", program.toUtf8());
        EXPECT_EQ(desktopCalculator(), program);
    }
    {
        const EnvironmentValue configured("VELMORA_CALCULATOR", folder.filePath("absente").toUtf8());
        EXPECT_TRUE(desktopCalculator().isEmpty());
        EXPECT_FALSE(startDesktopCalculator());
    }
    // Without a configured one, a usual calculator is looked for on the search path only.
    const EnvironmentValue none("VELMORA_CALCULATOR", "");
    // PATH names only the temporary folder, so no calculator installed on the host can be found;
    // the objects die in reverse order, restoring PATH before the calculator variable.
    const EnvironmentValue path("PATH", folder.path().toUtf8());
    const QString usual = folder.filePath("galculator");
    // Renaming leaves that one executable, now under a usual calculator name.
    ASSERT_TRUE(QFile::rename(program, usual));
    EXPECT_EQ(desktopCalculator(), usual);
}

} // namespace
