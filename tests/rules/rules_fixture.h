#pragma once

#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "support/work_file_rows.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A main window, set as Form1, with a fresh work file in a temporary folder: the profile row and one
// reference period (p_id 1), current. A fixed clock shows the chosen day at noon. Everything is undone
// when the test ends.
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
    void add(const ContractRow& row) { insertContract(window->DB, row); }
    void addSocialSecurity(const SocialSecurityRow& row) { insertSocialSecurityPeriod(window->DB, row); }
    // Runs SQL on the work file; the test fails when a statement does not run.
    void sql(const QString& statements);

    QTemporaryDir dir;
    std::unique_ptr<TForm1> window;
    FixedClock clock{QDateTime(QDate(2024, 5, 17), QTime(12, 0))};
};
