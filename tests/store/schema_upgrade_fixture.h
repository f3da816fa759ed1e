#pragma once

#include "store/work_file_context.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

// An installed work file context whose connection holds work files made in a temporary folder.
class SchemaUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a new work file with the creation script and opens it on the context's connection.
    void openNewFile(const QString& name);
    // Runs statements on the open file; the test fails when one of them fails.
    void run(const QString& sql);
    // Takes the open new file back to the layout files had before release `release` (counted from 0
    // in the order of the upgrade's steps): without the tables, columns and reference rows that this
    // release and the later ones added.
    void makeLayoutBeforeRelease(int release);
    // The oldest layout the upgrade knows: without everything an upgrade step adds.
    void makeOldestLayout();
    // The number of releases that changed the layout, one per upgrade step.
    static int releaseCount();

    QTemporaryDir dir;
    WorkFileContext context;

private:
    WorkFileContext* m_previousContext = nullptr;
};

// Names of the tables of the open file, in alphabetical order.
QStringList tableNames();
// Names of the table's columns, in their order.
QStringList columnNames(const QString& table);
// Declared type and default of each column, by column name.
std::map<QString, QString> columnDeclarations(const QString& table);
// The rows of a query, fields joined by "|" and rows by ";", NULL written as "NULL".
QString valuesOf(const QString& sql);
// The rows of every table of the open file (only the given columns of the tables named in
// `columns`), each table's rows in id order.
std::map<QString, QString> contentOfFile(const std::map<QString, QStringList>& columns = {});
// Every table's declaration as the file stores it.
std::map<QString, QString> schemaOfFile();
// The result code of a statement run on the open file (SQLITE_ERROR for a missing table or column).
int resultOf(const QString& sql);
