#pragma once

#include "platform/clock.h"
#include "platform/settings_file.h"
#include "store/work_file_context.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Failure messages show texts, not code units.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// Fails the test when any widget exists: the store and the rules must compute with no window.
void expectNoWidgetExists();

// A work file context of its own, installed, with no window: its connection holds a small work file
// in a temporary folder (the creation script brought up to date as an opening does, and a handful of
// dossier rows listed in the .cpp) and a settings file in the same folder. A fixed clock is installed.
// Everything is undone when the test ends, which fails if a widget was created.
class StoreFixture : public ::testing::Test {
protected:
    // The moment the fixed clock answers.
    static const QDateTime fixedNow;

    void SetUp() override;
    void TearDown() override;

    // The context the store reaches while the test runs.
    virtual WorkFileContext& context() { return m_context; }
    SqliteConnection& db() { return context().DB; }
    // Runs SQL on the work file; the test fails when a statement does not run.
    void sql(const QString& statements);
    // Marks the work file as closed, as the main window does (db_path back to ".vl4").
    void closeWorkFile();

    QTemporaryDir dir;
    std::unique_ptr<SettingsFile> settings;
    FixedClock clock{fixedNow};

private:
    WorkFileContext m_context;
    WorkFileContext* m_previousContext = nullptr;
};
