#pragma once

#include "platform/clock.h"
#include "support/scripted_interaction.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// The answers typed into the wizard's new-file pages by AppFixture::createWorkFile.
struct WorkFileOptions {
    QString fileName = QStringLiteral("Travail.vl4");
    QString lastName = QStringLiteral("Dupont");
    QString firstName = QStringLiteral("Camille");
    // Item indices of the civility ("Mme", "Mlle", "Mr") and job ("Artiste", "Ouvrier", "Technicien",
    // "Régime Général") combos.
    int civility = 0;
    int job = 0;
    QDate rightsStart = QDate(2026, 9, 1);
    QString allowance = QStringLiteral("45,50");
    bool renounceAbatement = false;
    bool microEnterprise = false;
    QString password{};
    // After the creation: the contracts page (no window waits), or the profile window when false.
    bool showContracts = true;
};

// A temporary home (HOME and the XDG folders point into it, so the documents folder and the settings
// file live there; the program's own folder is its sub-folder "programme"), a fixed clock and the
// scripted interaction, with no window. Everything is restored after the test; a scripted answer left
// unused fails it.
class TemporaryHomeFixture : public ::testing::Test {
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
    QString m_savedProgramFolder;
};

// A test of the whole program: the temporary home with every window created through
// createApplicationWindows(), offscreen. Every window is destroyed after the test.
class AppFixture : public TemporaryHomeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the answers into the wizard (Form17) and creates the work file in the temporary home through
    // creeFichierTravail, which leaves it open. Returns its path; fails the test when it was not created.
    // No work file is open until a test calls it, so tests of the start-up state see none.
    QString createWorkFile(const WorkFileOptions& options = {});
    // Runs a statement on the open work file, as a fixture's setup does; fails the test when refused.
    static void exec(const QString& sql);

    // Ends the program and starts it again on the same home, as a user does: every window is destroyed
    // and created anew. `between` runs while no window exists.
    static void restartProgram(const std::function<void()>& between = {});
};
