#pragma once

#include "platform/clock.h"
#include "store/work_file_context.h"
#include "support/work_file_rows.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A work file context of its own, installed, with no window: a fresh work file in a temporary folder
// holding the profile row and one reference period (p_id 1), current. A fixed clock shows the chosen
// day at noon. Everything is undone when the test ends, which fails if a widget was created.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The day the clock shows.
    void setToday(const QDate& today);
    // The profile's job: 1 Artiste, 2 Ouvrier, 3 Technicien, 4 Régime Général.
    void setJob(int emploiId);
    // The bounds and franchise totals of the current period.
    void setPeriod(const QDate& debut, const QDate& fin, int conges = 0, int franchiseSalaires = 0);
    void add(const ContractRow& row) { insertContract(db(), row); }
    void addSocialSecurity(const SocialSecurityRow& row) { insertSocialSecurityPeriod(db(), row); }
    // Runs SQL on the work file; the test fails when a statement does not run.
    void sql(const QString& statements);
    // Marks the work file as closed, as the main window does (db_path back to ".vl4").
    void closeWorkFile();

    // The context the rules reach while the test runs.
    virtual WorkFileContext& context() { return m_context; }
    SqliteConnection& db() { return context().DB; }

    QTemporaryDir dir;
    FixedClock clock{QDateTime(QDate(2024, 5, 17), QTime(12, 0))};

private:
    WorkFileContext m_context;
    WorkFileContext* m_previousContext = nullptr;
};
