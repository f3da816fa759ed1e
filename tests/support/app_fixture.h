#pragma once

#include "platform/clock.h"
#include "support/scripted_interaction.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A test of the whole program: every window created through createApplicationWindows(), offscreen,
// with a temporary home (HOME and the XDG folders point into it, so the documents folder and the
// settings file live there), a fixed clock and the scripted interaction. Everything is destroyed and
// restored after the test; a scripted answer left unused fails it.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the temporary home.
    QString homePath(const QString& relative = {}) const;

    // The moment the clock shows: 12/12/2026 10:00, local time.
    static QDateTime fixedMoment();

    QTemporaryDir home;
    FixedClock fixedClock{fixedMoment()};
    ScriptedInteraction scripted;

private:
    struct SavedVariable {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    QList<SavedVariable> m_savedEnvironment;
};
