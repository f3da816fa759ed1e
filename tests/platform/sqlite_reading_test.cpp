#include "platform/sqlite_reading.h"

#include "support/write_ahead_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(TracelessReadingTest, AWriteAheadFileIsReadInPlaceUnlessALogStandsBesideIt) {
    const struct {
        const char* name;
        bool keepLog;
    } cases[] = {{"closed", false}, {"in use", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(dir));
        // A name made of characters a URI escapes.
        const QString path = dir + QString::fromUtf8("/Relevé 100 % #2.vl4");
        ASSERT_TRUE(makeWriteAheadDatabase(path, c.keepLog));
        const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(entries.size(), c.keepLog ? 3 : 1);
        QList<QByteArray> before;
        for (const QString& entry : entries)
            before.append(bytesOf(dir + '/' + entry));

        SqliteConnection connection;
        {
            const TracelessReading reading(connection, path);
            ASSERT_TRUE(reading.isOpen()) << connection.lastError().toStdString();
            SqlStatement read(connection, "SELECT titre FROM recettes;");
            ASSERT_TRUE(read.next()) << connection.lastError().toStdString();
            EXPECT_EQ(read.text(0), "Tarte");
            const QString opened = QString::fromUtf8(sqlite3_db_filename(connection.handle(), "main"));
            EXPECT_EQ(opened == path, !c.keepLog) << opened.toStdString();
            EXPECT_EQ(temporaryEntries().isEmpty(), !c.keepLog);
        }
        EXPECT_FALSE(connection.isOpen());
        EXPECT_EQ(temporaryEntries(), QStringList());
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), entries);
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_EQ(bytesOf(dir + '/' + entries[i]), before[i]) << entries[i].toStdString();
    }
}

} // namespace
