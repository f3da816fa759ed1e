/*
 * Checks the SQL helpers against a real SQLite file, and the date conversions that need no file.
 * The fixture installs its own WorkFileContext, opens a new file in a temporary folder and creates
 * two small tables, so every helper that reads the installed context sees that file. TearDown puts
 * back whatever context was installed before. executeSql fills the tables, and compteLignes and
 * dernierIdInsere then read them back.
 */
#include "platform/errors.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A work file context, installed, whose connection holds a fresh file in a temporary folder.
struct QueriesTest : ::testing::Test {
    // Declared before the context, so it is destroyed after it: the folder is removed only once
    // the context holding the open file is gone.
    QTemporaryDir dir;
    WorkFileContext context;
    // Kept so that TearDown can reinstall it, even when a test has installed nullptr in between.
    WorkFileContext* previousContext = nullptr;

    void SetUp() override {
        previousContext = installWorkFileContext(&context);
        const QString path = dir.filePath("essai.vl4");
        ASSERT_TRUE(context.DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        // The path is set as well as the connection, because compteLignes counts nothing when the
        // path is only the extension, even with the file open (see below).
        context.db_path = path;
        ASSERT_TRUE(executeSql("CREATE TABLE employeurs (e_id INTEGER PRIMARY KEY, e_nom VARCHAR NOT NULL);"
                               "CREATE TABLE frais (f_id INTEGER PRIMARY KEY, f_details VARCHAR);"));
    }
    void TearDown() override { installWorkFileContext(previousContext); }
};

// A batch runs statement by statement and is not rolled back: after the second statement fails,
// the 'c' insert stays and 'd' never runs, so the count goes from 2 to 3.
TEST_F(QueriesTest, ExecuteSqlReportsWhetherEveryStatementRan) {
    EXPECT_TRUE(executeSql(
        "INSERT INTO frais (f_details) VALUES ('a'); INSERT INTO frais (f_details) VALUES ('b');"));
    EXPECT_EQ(compteLignes("frais"), 2);

    // Stops at the failing statement: the third never runs.
    EXPECT_FALSE(executeSql("INSERT INTO frais (f_details) VALUES ('c'); INSERT INTO absente VALUES (1);"
                            "INSERT INTO frais (f_details) VALUES ('d');"));
    EXPECT_EQ(compteLignes("frais"), 3);
    // A NOT NULL failure on e_nom also reports false.
    EXPECT_FALSE(executeSql("INSERT INTO employeurs (e_nom) VALUES (NULL);"));

    // Once the connection is closed, even a plain SELECT reports false.
    context.DB.close();
    EXPECT_FALSE(executeSql("SELECT 1;"));
}

TEST_F(QueriesTest, CompteLignesIsZeroWithoutFileTableOrPlainName) {
    EXPECT_EQ(compteLignes("frais"), 0);
    ASSERT_TRUE(executeSql(
        "INSERT INTO frais (f_details) VALUES ('a'); INSERT INTO frais (f_details) VALUES ('b');"));
    EXPECT_EQ(compteLignes("frais"), 2);
    EXPECT_EQ(compteLignes("inconnue"), 0);
    // Names that add a statement or close the quotes count nothing, and frais still holds its 2
    // rows afterwards.
    EXPECT_EQ(compteLignes("frais; DROP TABLE frais"), 0);
    EXPECT_EQ(compteLignes("frais\" WHERE 0 OR \"x"), 0);
    EXPECT_EQ(compteLignes(""), 0);
    EXPECT_EQ(compteLignes("frais"), 2);

    // A path made of the extension alone reads as no work file, although the connection is still
    // open.
    context.db_path = ".vl4";
    EXPECT_EQ(compteLignes("frais"), 0);
    // With no context installed the count is 0; TearDown reinstalls the saved one.
    installWorkFileContext(nullptr);
    EXPECT_EQ(compteLignes("frais"), 0);
}

// The result is the connection's last inserted row id, but only when that row is in the named
// table; otherwise it is 0.
TEST_F(QueriesTest, DernierIdInsereGivesTheNewRowOnly) {
    ASSERT_TRUE(executeSql("INSERT INTO employeurs (e_nom) VALUES ('Opéra');"));
    EXPECT_EQ(dernierIdInsere("employeurs"), 1);
    // Asking again for the same insert gives the same row.
    EXPECT_EQ(dernierIdInsere("employeurs"), 1);

    ASSERT_TRUE(executeSql("INSERT INTO frais (f_id, f_details) VALUES (7, 'x');"));
    ASSERT_TRUE(executeSql("INSERT INTO frais (f_details) VALUES ('y');"));
    // The explicit id 7 makes the next automatic id 8, the largest plus one.
    EXPECT_EQ(dernierIdInsere("frais"), 8);
    // The last insert went into frais: employeurs has no row 8.
    EXPECT_EQ(dernierIdInsere("employeurs"), 0);

    // A failed insert must not hand out the previous row as the new parent.
    EXPECT_FALSE(executeSql("INSERT INTO frais (f_id, f_details) VALUES (8, 'doublon');"));
    EXPECT_EQ(dernierIdInsere("frais"), 0);
    ASSERT_TRUE(executeSql("INSERT INTO employeurs (e_nom) VALUES ('Théâtre');"));
    // 'Théâtre' took id 2, so 0 here shows that the failed NULL insert does not fall back to row
    // 2.
    EXPECT_FALSE(executeSql("INSERT INTO employeurs (e_nom) VALUES (NULL);"));
    EXPECT_EQ(dernierIdInsere("employeurs"), 0);

    EXPECT_EQ(dernierIdInsere("frais; DROP TABLE frais"), 0);
}

TEST_F(QueriesTest, DernierIdInsereIsZeroAfterAFailedFirstInsert) {
    EXPECT_FALSE(executeSql("INSERT INTO employeurs (e_nom) VALUES (NULL);"));
    EXPECT_EQ(dernierIdInsere("employeurs"), 0);
}

// Splitting on '/' and writing the parts in reverse, joined by '-', with a zero time appended,
// fits every case: "5/3/2021" keeps its unpadded fields, and "31.01.2021" has no '/', so it lands
// after two empty parts.
TEST(DateTexts, DisplayDateIsCopiedFieldByField) {
    const struct {
        const char* display;
        const char* stored;
    } cases[] = {
        {"05/03/2021", "2021-03-05 00:00:00.000"},
        {"5/3/2021", "2021-3-5 00:00:00.000"},
        {"31.01.2021", "--31.01.2021 00:00:00.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateTexteVersSql(c.display), c.stored) << c.display;
}

TEST(DateTexts, DateValueIsAlwaysZeroPaddedAndReadsBack) {
    // The year is padded to four digits (987 gives 0987), and an invalid QDate gives empty text.
    EXPECT_EQ(dateVersSql(QDate(2021, 3, 5)), "2021-03-05 00:00:00.000");
    EXPECT_EQ(dateVersSql(QDate(987, 12, 31)), "0987-12-31 00:00:00.000");
    EXPECT_EQ(dateVersSql(QDate()), "");
    EXPECT_EQ(dateSqlVersDate(dateVersSql(QDate(2024, 2, 29))), QDate(2024, 2, 29));
}

TEST(DateTexts, StoredDateReadsWithOrWithoutTime) {
    EXPECT_EQ(dateSqlVersDate("2021-03-05 00:00:00.000"), QDate(2021, 3, 5));
    EXPECT_EQ(dateSqlVersDate("2021-03-05"), QDate(2021, 3, 5));
}

// Only zero-padded year-month-day is read. Unpadded fields, the "--" form that dateTexteVersSql
// produces, month 13 or 00, 31 February, year 0000 and empty text all throw, and the message
// quotes the text unchanged.
TEST(DateTexts, UnreadableStoredDateThrowsAFrenchConversionError) {
    for (const char* text : {"2021-13-05", "2021-02-31 00:00:00.000", "", "2021-3-5 00:00:00.000",
                             "--31.01.2021 00:00:00.000", "2021-00-10", "0000-01-01"}) {
        try {
            dateSqlVersDate(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), QString("« %1 » n'est pas une date valide.").arg(text));
        }
    }
}

} // namespace
