/*
 * Tests for TracelessReading, which opens an SQLite file for reading on a SqliteConnection, either
 * in place or from a copy in the temporary folder. After each reading, the source folder, any
 * link's folder and the temporary folder must be exactly as they were. TearDown puts back the
 * TMPDIR value read when the fixture was built.
 */
#include "platform/sqlite_reading.h"

#include "support/write_ahead_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array for a file that cannot be opened.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The temporary folder points at a folder of the test's own, so that a copy made there shows.
struct TracelessReadingTest : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir temporary;
    QByteArray previousTemporary = qgetenv("TMPDIR");

    void SetUp() override { qputenv("TMPDIR", temporary.path().toUtf8()); }
    void TearDown() override { qputenv("TMPDIR", previousTemporary); }

    QStringList temporaryEntries() const {
        // Hidden entries are included, so a leftover file whose name starts with a dot is still
        // caught.
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// The row of a file in use is still in its log: read without the log, the file would lack it.
TEST_F(TracelessReadingTest, AWriteAheadFileIsReadInPlaceUnlessALogStandsBesideIt) {
    const struct {
        const char* name;
        bool keepLog;
        bool throughLink; // opened by a symbolic link in another folder, where no log stands
    } cases[] = {
        {"closed", false, false},
        {"in use", true, false},
        {"closed, by a link", false, true},
        {"in use, by a link", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so files from an earlier case are never counted.
        const QString dir = folder.filePath(QString::fromLatin1(c.name));
        const QString linkDir = dir + QStringLiteral(" (lien)");
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(QDir().mkpath(linkDir));
        // A name made of characters a URI escapes.
        const QString name = QString::fromUtf8("/Relevé 100 % #2.vl4");
        const QString target = dir + name;
        // keepLog leaves the database in use with its log files beside it, which makes three files
        // instead of one.
        ASSERT_TRUE(makeWriteAheadDatabase(target, c.keepLog));
        const QString path = c.throughLink ? linkDir + name : target;
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(target, path));
        }
        const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(entries.size(), c.keepLog ? 3 : 1);
        QList<QByteArray> before;
        // The contents are recorded so the test can show that reading changes no byte.
        for (const QString& entry : entries)
            before.append(bytesOf(dir + '/' + entry));

        SqliteConnection connection;
        {
            // The file is read in place when no log stands beside the target, and from a copy
            // otherwise. Through a link, the log is looked for beside the target, not beside the
            // link.
            const TracelessReading reading(connection, path);
            ASSERT_TRUE(reading.isOpen()) << connection.lastError().toStdString();
            SqlStatement read(connection, "SELECT titre FROM recettes;");
            ASSERT_TRUE(read.next()) << connection.lastError().toStdString();
            EXPECT_EQ(read.text(0), "Tarte");
            // sqlite3_db_filename tells which file SQLite really opened: the target's canonical
            // path for a read in place, another path for a copy.
            const QString opened = QString::fromUtf8(sqlite3_db_filename(connection.handle(), "main"));
            EXPECT_EQ(opened == QFileInfo(target).canonicalFilePath(), !c.keepLog) << opened.toStdString();
            // A copy exists in the temporary folder only while the reading is open.
            EXPECT_EQ(temporaryEntries().isEmpty(), !c.keepLog);
        }
        // Destroying the reading closes the connection it opened.
        EXPECT_FALSE(connection.isOpen());
        EXPECT_EQ(temporaryEntries(), QStringList());
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), entries);
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_EQ(bytesOf(dir + '/' + entries[i]), before[i]) << entries[i].toStdString();
        // The link's folder holds only the link itself, or nothing when no link was made.
        EXPECT_EQ(QDir(linkDir)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  c.throughLink ? 1 : 0);
    }
}

TEST_F(TracelessReadingTest, ALinkToNothingIsRefusedAndLeavesNothingBehind) {
    // The target is never created, so the link points at nothing.
    const QString target = folder.filePath("parti.vl4");
    const QString link = folder.filePath("lien.vl4");
    ASSERT_TRUE(QFile::link(target, link));
    // Both sources must refuse it: reading in place and making a copy.
    for (const auto source : {TracelessReading::Source::FileWhereSafe, TracelessReading::Source::Copy}) {
        SqliteConnection connection;
        EXPECT_FALSE(TracelessReading(connection, link, source).isOpen());
    }
    // Neither attempt may create the missing target.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{"lien.vl4"});
    EXPECT_EQ(temporaryEntries(), QStringList());
}

} // namespace
