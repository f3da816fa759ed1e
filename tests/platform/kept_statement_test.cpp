/*
 * Tests KeptStatement, a prepared statement taken from a SqliteConnection for a given query text
 * and used through ->. The fixture writes throwaway database files into a temporary folder. The
 * sum helper shows the intended use: bind, step once, read, then let the KeptStatement go. The
 * tests check that each use binds afresh and releases its read lock, that a nested use of the same
 * text gets its own statement, that closing frees the file only once running uses end, and that an
 * unpreparable query stays invalid.
 */
#include "platform/kept_statement.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ?1 is the only parameter; TOTAL gives 0.0 rather than NULL when no row passes the filter.
const QString sumAbove = QStringLiteral("SELECT TOTAL(n) FROM t WHERE n > ?1;");

struct KeptStatementTest : ::testing::Test {
    QTemporaryDir dir;

    // EXPECT rather than ASSERT is used because a gtest ASSERT cannot be used in a function that
    // returns a value; rows is a VALUES list such as "(1), (2)".
    QString fileWith(const QString& name, const QString& rows) const {
        const QString path = dir.filePath(name);
        SqliteConnection db;
        EXPECT_TRUE(db.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        EXPECT_EQ(db.exec("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES " + rows + ";"), SQLITE_OK);
        return path;
    }

    static double sum(const SqliteConnection& db, int above) {
        const KeptStatement query(db, sumAbove);
        query->bind(1, above);
        // -1 means no row was produced, as when the connection has been closed.
        return query->next() ? query->real(0) : -1;
    }
};

TEST_F(KeptStatementTest, EachUseBindsAfreshAndLeavesNoReadLockBehind) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(fileWith("a.db", "(1), (2), (3)")));
    // Summing rows above 0 gives 1+2+3 = 6; rows above 1 give 2+3 = 5.
    EXPECT_EQ(sum(db, 0), 6);
    EXPECT_EQ(sum(db, 1), 5);

    // The kept statement stepped to its one row only: unless reset, it would still hold its read
    // transaction and keep a writer of another connection out.
    SqliteConnection writer;
    ASSERT_TRUE(writer.open(dir.filePath("a.db")));
    // With busy_timeout 0, a read lock still held by db would make this insert fail at once
    // instead of waiting.
    EXPECT_EQ(writer.exec("PRAGMA busy_timeout = 0; INSERT INTO t VALUES (10);"), SQLITE_OK);
    // Rows above 2 are now 3 and 10, so the sum is 13.
    EXPECT_EQ(sum(db, 2), 13);
}

TEST_F(KeptStatementTest, AUseWithinAUseOfTheSameTextGetsItsOwnStatement) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(fileWith("a.db", "(1), (2), (3)")));
    const KeptStatement outer(db, sumAbove);
    outer->bind(1, 2);
    // The inner use runs while outer is bound but not yet stepped. Outer still yields 3
    // afterwards, which shows the inner use neither shared nor reset outer's statement.
    EXPECT_EQ(sum(db, 0), 6);
    ASSERT_TRUE(outer->next());
    EXPECT_EQ(outer->real(0), 3);
}

// A statement left unfinalized keeps its closed connection, and the file, open.
int openDescriptorsOf(const QString& path) {
    // Works only where /proc/self/fd lists the process's descriptors as symbolic links, as on
    // Linux.
    int count = 0;
    for (const QFileInfo& descriptor : QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (descriptor.symLinkTarget() == QFileInfo(path).canonicalFilePath()) ++count;
    return count;
}

TEST_F(KeptStatementTest, ClosingLetsTheFileGoAndAnotherFileReadsItsOwnRows) {
    const QString first = fileWith("a.db", "(1)");
    SqliteConnection db;
    ASSERT_TRUE(db.open(first));
    EXPECT_EQ(sum(db, 0), 1);
    ASSERT_EQ(openDescriptorsOf(first), 1);
    db.close();
    EXPECT_EQ(openDescriptorsOf(first), 0);

    // A use running as the connection closes keeps its statement until it ends.
    ASSERT_TRUE(db.open(first));
    {
        const KeptStatement running(db, sumAbove);
        running->bind(1, 0);
        db.close();
        // The descriptor stays open after close() because running still holds its statement.
        EXPECT_EQ(openDescriptorsOf(first), 1);
    }
    EXPECT_EQ(openDescriptorsOf(first), 0);

    // The same connection object, reopened on other files, must not serve statements prepared
    // against an earlier file: b gives 1+2 = 3 and c gives 7.
    ASSERT_TRUE(db.open(fileWith("b.db", "(1), (2)")));
    EXPECT_EQ(sum(db, 0), 3);
    ASSERT_TRUE(db.open(fileWith("c.db", "(7)")));
    EXPECT_EQ(sum(db, 0), 7);
}

TEST_F(KeptStatementTest, AStatementThatCannotBePreparedStaysInvalidAndAClosedConnectionReadsNothing) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(fileWith("a.db", "(1)")));
    const KeptStatement missing(db, QStringLiteral("SELECT x FROM absent;"));
    EXPECT_FALSE(missing->isValid());
    EXPECT_FALSE(missing->next());
    db.close();
    EXPECT_EQ(sum(db, 0), -1);
}

} // namespace
