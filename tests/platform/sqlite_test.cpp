/*
 * Tests for the SQLite wrappers. SqliteConnection opens a file and runs SQL. SqlStatement
 * prepares, binds, steps and reads columns. SqlTransaction rolls back unless committed, and
 * SqlReadScope holds a read transaction in which writes fail. The tests also check how lastError
 * tracks the latest failure and that SqlOrderKey orders values as ORDER BY does.
 */
#include "platform/sql_order_key.h"
#include "platform/sqlite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SqliteTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(SqliteTest, OpeningAMissingFileNeverCreatesIt) {
    SqliteConnection db;
    // With no flags given, open must neither create nor open a missing file, and it must set a
    // message.
    EXPECT_FALSE(db.open(path("absent.vl4")));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(path("absent.vl4")));
    EXPECT_FALSE(db.lastError().isEmpty());
}

TEST_F(SqliteTest, StatementsBindReadAndReportFailedWrites) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("a.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, label VARCHAR, amount REAL);"), SQLITE_OK);

    SqlStatement insert(db, "INSERT INTO t (label, amount) VALUES (?, ?);");
    // bind returns the statement, so binds can be chained. The text holds an apostrophe, angle
    // brackets and an accent to show that values go in as parameters and come back unchanged.
    EXPECT_TRUE(insert.bind(1, QString::fromUtf8("Chef d'orchestre <é>")).bind(2, 45.5).execute());
    // The first row of an empty table with an INTEGER PRIMARY KEY gets rowid 1.
    EXPECT_EQ(db.lastInsertRowId(), 1);

    SqlStatement select(db, "SELECT label, amount, NULL FROM t;");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.text(0), QString::fromUtf8("Chef d'orchestre <é>"));
    EXPECT_DOUBLE_EQ(select.real(1), 45.5);
    // An SQL NULL reads as a null QString, which isNull tells apart.
    EXPECT_EQ(select.text(2), QString());
    EXPECT_TRUE(select.isNull(2));
    EXPECT_FALSE(select.next());

    // Preparing fails on the missing table, and every later call then reports failure or 0.
    SqlStatement broken(db, "INSERT INTO missing VALUES (1);");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.execute());
    EXPECT_FALSE(broken.next());
    EXPECT_EQ(broken.integer(0), 0);
}

TEST_F(SqliteTest, TheLastFailureKeepsItsMessageUntilAnotherStatementRuns) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("e.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    // The trigger aborts every DELETE on t with the message 'refusé'.
    ASSERT_EQ(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY);"
                      "CREATE TRIGGER refuse BEFORE DELETE ON t BEGIN SELECT RAISE(ABORT, 'refusé'); END;"
                      "INSERT INTO t VALUES (1);"),
              SQLITE_OK);
    {
        // Finalizing the statement that ran well, after the one that failed, must not wipe the reason.
        SqlStatement read(db, "SELECT id FROM t;");
        // Declared after read, so it is destroyed first and read is finalized last.
        SqlStatement remove(db, "DELETE FROM t;");
        EXPECT_TRUE(read.next());
        EXPECT_FALSE(remove.execute());
    }
    EXPECT_EQ(db.lastError(), QString::fromUtf8("refusé"));

    SqlStatement preparedWrong(db, "SELECT id FROM nowhere;");
    // A failed prepare replaces the stored message.
    EXPECT_EQ(db.lastError(), "no such table: nowhere");
    // RAISE(ABORT) makes SQLite report SQLITE_CONSTRAINT, and the trigger's message comes back.
    EXPECT_EQ(db.exec("DELETE FROM t;"), SQLITE_CONSTRAINT);
    EXPECT_EQ(db.lastError(), QString::fromUtf8("refusé"));

    SqlStatement read(db, "SELECT id FROM t;");
    EXPECT_TRUE(read.next());
    EXPECT_NE(db.lastError(), QString::fromUtf8("refusé")) << "a statement that runs well forgets the failure";
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("t.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY);");
    {
        // This transaction is never committed, so its insert of 1 is rolled back at the end of the
        // scope.
        SqlTransaction tx(db);
        ASSERT_TRUE(tx.isActive());
        db.exec("INSERT INTO t VALUES (1);");
    }
    {
        SqlTransaction tx(db);
        db.exec("INSERT INTO t VALUES (2);");
        EXPECT_TRUE(tx.commit());
    }
    SqlStatement count(db, "SELECT COUNT(*), MAX(id) FROM t;");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(0), 1);
    // Only row 2 remains: one row, with largest id 2.
    EXPECT_EQ(count.integer(1), 2);
}

TEST_F(SqliteTest, AWriteInsideAReadScopeFailsAtOnceAndLeavesTheFileAsItWas) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("r.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY); INSERT INTO t VALUES (1);"), SQLITE_OK);
    // SQLite is in autocommit mode exactly when no transaction is open.
    const auto inTransaction = [&db] { return sqlite3_get_autocommit(db.handle()) == 0; };
    const auto rows = [](SqliteConnection& connection) {
        SqlStatement count(connection, "SELECT COUNT(*) FROM t;");
        // -1 marks a count that could not be read.
        return count.next() ? count.integer(0) : -1;
    };

    // Another connection reads the file all along: a COMMIT of a write would be refused.
    SqliteConnection reader;
    ASSERT_TRUE(reader.open(path("r.db")));
    // The read transaction left open on reader sees one row throughout.
    ASSERT_EQ(reader.exec("BEGIN;"), SQLITE_OK);
    ASSERT_EQ(rows(reader), 1);
    // Prepared before the scope, to show that the scope also blocks statements prepared earlier.
    SqlStatement preparedBefore(db, "INSERT INTO t VALUES (7);");
    {
        const SqlReadScope reads(db);
        EXPECT_TRUE(inTransaction());
        EXPECT_EQ(rows(db), 1);
        SqlStatement insert(db, "INSERT INTO t VALUES (2);");
        EXPECT_FALSE(insert.execute());
        EXPECT_EQ(db.lastError(), "attempt to write a readonly database");
        EXPECT_FALSE(preparedBefore.execute());
        EXPECT_EQ(db.exec("DELETE FROM t;"), SQLITE_READONLY);
        // A write that follows a read in the same exec string fails too.
        EXPECT_EQ(db.exec("SELECT 1; DELETE FROM t;"), SQLITE_READONLY);
        // A transaction cannot begin inside the scope.
        SqlTransaction refused(db);
        EXPECT_FALSE(refused.isActive());
        EXPECT_EQ(rows(db), 1);
    }
    EXPECT_FALSE(inTransaction());
    // reader's view is unchanged, and its COMMIT then succeeds.
    EXPECT_EQ(rows(reader), 1);
    ASSERT_EQ(reader.exec("COMMIT;"), SQLITE_OK);

    // The scope's end gives writes back; inside a transaction already open it does nothing.
    EXPECT_EQ(db.exec("INSERT INTO t VALUES (2);"), SQLITE_OK);
    {
        SqlTransaction tx(db);
        {
            // Inside a transaction that is already open, the scope neither begins its own nor
            // blocks the write.
            const SqlReadScope reads(db);
            EXPECT_EQ(db.exec("INSERT INTO t VALUES (3);"), SQLITE_OK);
        }
        EXPECT_TRUE(inTransaction());
        EXPECT_TRUE(tx.commit());
    }
    // After the commit, reader sees rows 1, 2 and 3.
    EXPECT_EQ(rows(reader), 3);

    SqliteConnection closed;
    // A scope on a closed connection does nothing and does not open it.
    const SqlReadScope nothing(closed);
    EXPECT_FALSE(closed.isOpen());
}

#ifdef QT_NO_DEBUG
// A debug build stops on the assertion instead.
TEST_F(SqliteTest, AReadScopeWhoseCommitFailsSaysSoAndLeavesTheConnectionWritable) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("c.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    ASSERT_EQ(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY);"), SQLITE_OK);
    // Static so that the lambda, which captures nothing and is turned into a plain function
    // pointer for qInstallMessageHandler, can reach it.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) warnings.append(message);
        });
    {
        const SqlReadScope reads(db);
        // Ended from within: the scope's own COMMIT then finds no transaction.
        EXPECT_EQ(db.exec("COMMIT;"), SQLITE_OK);
    }
    // The handler is put back before the assertions, so a failing check cannot leave it installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("no transaction is active")) << warnings[0].toStdString();
    // The connection is back in autocommit mode, so writes work again.
    EXPECT_NE(sqlite3_get_autocommit(db.handle()), 0);
    EXPECT_EQ(db.exec("INSERT INTO t VALUES (1);"), SQLITE_OK);
}
#endif

} // namespace

// Rows sorted on SqlOrderKey come in the order ORDER BY gives them, whatever the stored types. Integers
// too close for a real to tell apart come in table order where the wrong order shows.
TEST_F(SqliteTest, OrderKeysSortAsOrderByDoes) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path("order.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    // The values mix NULL, text, real, integer and blob. They include 2^53 beside 2^53 + 1 (which
    // no double can hold) and the largest 64-bit integer beside a real just above it.
    ASSERT_EQ(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v);"
                      "INSERT INTO t (v) VALUES ('2017-01-04 00:00:00.000'), ('2017-01-04'), (NULL), (''),"
                      " ('2017-01-04 00:00:00.000 et une suite plus longue'), ('2017-01-04 00:00:00.000 et une'),"
                      " ('Évènement'), ('Zèbre'), ('zèbre'), (12), (3.5), (-7), (X'00FF'), (X''), (NULL),"
                      " ('2016-12-31 00:00:00.000'), ('2017-01-04 00:00:00.000'), (X'616200'), (X'6162'),"
                      " ('2017-01-04 00:00:00.001'), (9223372036854775807), (9223372036854775808.0),"
                      " (9007199254740992), (9007199254740993), (9007199254740992.0), (-9007199254740993),"
                      " (-9007199254740992);"),
              SQLITE_OK);
    const auto ids = [&db](const char* sql) {
        std::vector<std::pair<SqlOrderKey, int>> rows;
        SqlStatement query(db, QString::fromLatin1(sql));
        while (query.next())
            rows.emplace_back(SqlOrderKey(query, 1), query.integer(0));
        // Comparing b < a sorts in descending order, and stable_sort keeps equal keys in table
        // order, which matches the query's tie-break on id.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return b.first < a.first; });
        QList<int> order;
        for (const auto& row : rows)
            order.append(row.second);
        return order;
    };
    QList<int> byOrderBy;
    SqlStatement sorted(db, "SELECT id FROM t ORDER BY v DESC, id;");
    while (sorted.next())
        byOrderBy.append(sorted.integer(0));
    // The count of 27 shows that every inserted row, both NULLs included, was read.
    ASSERT_EQ(byOrderBy.size(), 27);
    EXPECT_EQ(ids("SELECT id, v FROM t;"), byOrderBy);
}
